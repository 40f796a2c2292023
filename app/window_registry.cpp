// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_registry.h"

#include "app/start_menu.h"
#include "exercise/exercise_window.h"

#include "numeri_facts.h"

#include <QCoreApplication>

#include <chrono>

WindowRegistry::WindowRegistry(pausing::Clock &clock, const preset::Values &preset)
    : m_pauses(clock, std::chrono::milliseconds(facts::kPauseMs)), m_preset(preset),
      m_startMenu(std::make_unique<StartMenu>(preset)), m_exercises(exerciseList().size())
{
    connect(m_startMenu.get(), &StartMenu::exerciseChosen, this, &WindowRegistry::showExercise);
    connect(m_startMenu.get(), &StartMenu::closing, this, &WindowRegistry::endProgram);
    m_startMenu->follow(&m_presentation);
}

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::showStartMenu()
{
    m_startMenu->bringUp();
}

void WindowRegistry::showExercise(Exercise which)
{
    auto &window = m_exercises[static_cast<std::size_t>(which)];
    if (!window) {
        window = entryFor(which).make(m_pauses);
        // Before its first row is dealt, as the window is first shown.
        window->setRange({m_preset.range, m_preset.zero});
        if (m_preset.explain)
            window->explainAnswers();
        connect(window.get(), &ExerciseWindow::menuRequested, this, &WindowRegistry::showStartMenu);
        window->follow(&m_presentation);
    }
    // The first showing runs the window's Load step before it appears.
    window->bringUp();
}

// Closing the start menu ends the program, even while an answer is still
// pausing in a hidden window: nothing would be left on screen otherwise.
// What still waits in a pause is dropped with the windows.
void WindowRegistry::endProgram()
{
    for (auto &window : m_exercises) {
        if (window)
            window->hide();
    }
    QCoreApplication::exit(0);
}
