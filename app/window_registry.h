// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exercise_list.h"
#include "board/board_input.h"
#include "board/presentation.h"
#include "core/pauses.h"
#include "core/preset.h"

#include <QObject>

#include <memory>
#include <vector>

class ExerciseWindow;
class StartMenu;

// The program's six windows, one of each for the whole run. The start menu
// is made at once; an exercise window the first time it is asked for. Their
// pauses wait on `clock`, which outlives the registry. The teacher's preset
// says which exercises the menu offers and how far the windows deal.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    explicit WindowRegistry(pausing::Clock &clock, const preset::Values &preset = {});
    ~WindowRegistry() override;

    void showStartMenu();
    void showExercise(Exercise which);

    // How large all six windows are shown: the zoom and full screen.
    Presentation &presentation() { return m_presentation; }

private:
    void endProgram();

    // Declared before the windows, whose pauses it holds: it goes last.
    pausing::Pauses m_pauses;
    preset::Values m_preset;
    Presentation m_presentation;
    BoardInput m_boardInput{m_presentation};
    std::unique_ptr<StartMenu> m_startMenu;
    std::vector<std::unique_ptr<ExerciseWindow>> m_exercises;  // by Exercise; empty until first shown
};
