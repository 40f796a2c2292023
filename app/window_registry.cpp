#include "app/window_registry.h"

#include "exercise/pause.h"
#include "exercises/concordi.h"
#include "exercises/confronto.h"
#include "exercises/differenza.h"
#include "exercises/discordi.h"
#include "exercises/somma.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<ExerciseWindow> create(iniziorel::Exercise which)
{
    using E = iniziorel::Exercise;
    switch (which) {
    case E::Concordi: return std::make_unique<concordi>();
    case E::Discordi: return std::make_unique<discordi>();
    case E::Confronto: return std::make_unique<Confronto>();
    case E::Somma: return std::make_unique<Somma>();
    case E::Differenza: return std::make_unique<Differenza>();
    }
    return nullptr;
}

void bringUp(QWidget *window)
{
    window->show();
    window->activateWindow();
}

} // namespace

WindowRegistry::WindowRegistry() : m_startMenu(std::make_unique<iniziorel>())
{
    connect(m_startMenu.get(), &iniziorel::exerciseChosen, this, &WindowRegistry::showExercise);
    connect(m_startMenu.get(), &iniziorel::closing, this, &WindowRegistry::endProgram);
}

WindowRegistry::~WindowRegistry() = default;

ExerciseWindow *WindowRegistry::exercise(Exercise which) const
{
    return m_exercises[static_cast<std::size_t>(which)].get();
}

void WindowRegistry::showStartMenu()
{
    bringUp(m_startMenu.get());
}

void WindowRegistry::showExercise(Exercise which)
{
    auto &window = m_exercises[static_cast<std::size_t>(which)];
    if (!window) {
        window = create(which);
        connect(window.get(), &ExerciseWindow::menuRequested, this, &WindowRegistry::showStartMenu);
    }
    // The first showing runs the window's Load step before it appears.
    bringUp(window.get());
}

// Closing the start menu ends the program, even while an answer is still
// pausing in a hidden window: nothing would be left on screen otherwise.
void WindowRegistry::endProgram()
{
    for (auto &window : m_exercises) {
        if (window)
            window->hide();
    }
    pausing::endAll();
    QCoreApplication::exit(0);
}
