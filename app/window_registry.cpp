// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_registry.h"

#include "app/iniziorel.h"
#include "exercise/exercise_window.h"

#include <QCoreApplication>

WindowRegistry::WindowRegistry()
    : m_startMenu(std::make_unique<iniziorel>()), m_exercises(exerciseList().size())
{
    connect(m_startMenu.get(), &iniziorel::exerciseChosen, this, &WindowRegistry::showExercise);
    connect(m_startMenu.get(), &iniziorel::closing, this, &WindowRegistry::endProgram);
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
        window = entryFor(which).make();
        connect(window.get(), &ExerciseWindow::menuRequested, this, &WindowRegistry::showStartMenu);
        window->follow(&m_presentation);
    }
    // The first showing runs the window's Load step before it appears.
    window->bringUp();
}

// Closing the start menu ends the program, even while an answer is still
// pausing in a hidden window: nothing would be left on screen otherwise.
// Leaving the event loop also ends every running pause at once.
void WindowRegistry::endProgram()
{
    for (auto &window : m_exercises) {
        if (window)
            window->hide();
    }
    QCoreApplication::exit(0);
}
