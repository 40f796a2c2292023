#pragma once

#include "app/iniziorel.h"

#include <QObject>

#include <array>
#include <memory>

class ExerciseWindow;

// The program's six windows, one of each for the whole run. The start menu
// is made at once; an exercise window the first time it is asked for.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Exercise = iniziorel::Exercise;

    WindowRegistry();
    ~WindowRegistry() override;

    iniziorel &startMenu() { return *m_startMenu; }

    // The exercise window, or nullptr while it has not been shown yet.
    ExerciseWindow *exercise(Exercise which) const;

    void showStartMenu();
    void showExercise(Exercise which);

private:
    void endProgram();

    std::unique_ptr<iniziorel> m_startMenu;
    std::array<std::unique_ptr<ExerciseWindow>, 5> m_exercises;
};
