#pragma once

// What a pupil does with the windows, for the tests: open an exercise from
// the start menu, click controls, type, and wait for pauses to run out.

#include "app/window_registry.h"
#include "exercise/exercise_window.h"
#include "exercise/pause.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

namespace pupil {

using Exercise = iniziorel::Exercise;

// The controls every exercise window has, by name.
inline const QString kFirstSlot = QStringLiteral("Text13");
inline const QString kSecondSlot = QStringLiteral("Text14");
inline const QString kBanner = QStringLiteral("Text15");
inline const QString kOk = QStringLiteral("Command1");
inline const QString kAncora = QStringLiteral("Command2");
inline const QString kMenu = QStringLiteral("Command3");

// Pool box k is "Text<k>".
QString poolName(int k);
// How many pool boxes take clicks.
int enabledPoolBoxes(const QWidget *window);
// The number that pool box k shows, 0 when it is empty.
int poolValueAt(const QWidget *window, int k);

// A control of a window by its name; fails the current test when missing.
QWidget *control(const QWidget *window, const QString &name);
QLineEdit *box(const QWidget *window, const QString &name);
QPushButton *button(const QWidget *window, const QString &name);
QString text(const QWidget *window, const QString &name);
QStringList poolTexts(const QWidget *window);

// A real left click in the middle of a widget, as the mouse gives it.
void click(QWidget *widget);
void click(const QWidget *window, const QString &name);
void clickPool(const QWidget *window, int k);
// Types into whichever control has the keyboard focus.
void type(const QString &keys);

// Schedules a click that lands `ms` milliseconds from now, inside whatever
// pause is running then.
void clickLater(int ms, const QWidget *window, const QString &name);

// Waits until every pause has run out; false if they have not within 60 s.
[[nodiscard]] bool pausesOver();

// One run of the program: the start menu, shown, and the windows it opens.
class Run
{
public:
    Run();
    ~Run();

    WindowRegistry windows;

    iniziorel &menu() { return windows.startMenu(); }
    // Presses the exercise's button in the start menu and returns its window.
    ExerciseWindow *open(Exercise exercise);
    // Presses "Menu" in the window.
    void backToMenu(ExerciseWindow *window);
};

} // namespace pupil

#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

namespace pupil {

// The value of a pool number text such as "+ 7" or "- 45"; nothing for an
// empty box or any other text.
std::optional<int> poolValue(const QString &text);

// Presses "Ancora" until the pool shows, in two different boxes i and j, two
// numbers a and b with wanted(a, b); the row already shown counts too.
// Returns {i, j}, or {0, 0} if thousands of deals brought no such pair.
std::pair<int, int> dealUntil(const QWidget *window, const std::function<bool(int, int)> &wanted);

// The score board as it reads: Text16 to Text19.
QStringList scoreBoard(const QWidget *window);

// Looks at the windows every few milliseconds while a pause runs, from now
// until `look` returns false or this goes out of scope. What a pupil does
// inside a pause (a click, typing) can be done from `look`.
class WhilePausing
{
public:
    explicit WhilePausing(std::function<bool()> look);
    // How many times `look` ran.
    int looks() const { return m_looks; }

private:
    void tick();

    std::function<bool()> m_look;
    QTimer m_timer;
    int m_looks = 0;
    bool m_looking = false;
};

} // namespace pupil
