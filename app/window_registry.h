// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exercise_list.h"
#include "exercise/board_input.h"
#include "exercise/presentation.h"

#include <QObject>

#include <memory>
#include <vector>

class ExerciseWindow;
class iniziorel;

// The program's six windows, one of each for the whole run. The start menu
// is made at once; an exercise window the first time it is asked for.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    WindowRegistry();
    ~WindowRegistry() override;

    void showStartMenu();
    void showExercise(Exercise which);

    // How large all six windows are shown: the zoom and full screen.
    Presentation &presentation() { return m_presentation; }

private:
    void endProgram();

    Presentation m_presentation;
    BoardInput m_boardInput{m_presentation};
    std::unique_ptr<iniziorel> m_startMenu;
    std::vector<std::unique_ptr<ExerciseWindow>> m_exercises;  // by Exercise; empty until first shown
};
