// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What opening an exercise window costs, from the click on its button in the
// start menu until the window has been painted: the first time, when the
// window is made, laid out and loaded, and once more after "Menu", when it is
// only shown again. Run by first_open.sh, one process per exercise, so that
// each first time is a first time.
//
//   first_open EXERCISE       (0 for Concordi ... 4 for Differenza)
//
// prints one line: the exercise, then for the first time and the second the
// processor time in microseconds and the wall time in microseconds. Under
// callgrind, --toggle-collect=*openFirst* or --toggle-collect=*openAgain*
// counts the instructions of one of the two spans.

#include "app/application.h"
#include "app/exercise_list.h"
#include "app/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long processorMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Ends `loop` once `window` has been painted and everything the paint left
// behind has been handled too.
class PaintedOnce : public QObject
{
public:
    PaintedOnce(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop &m_loop;
    bool m_seen = false;
};

struct Span {
    long long processor;
    long long wall;
};

// Clicks `button` and waits for the first paint of whichever window it shows.
Q_NEVER_INLINE Span openAndPaint(QAbstractButton *button)
{
    QEventLoop loop;
    PaintedOnce painted(loop);
    qApp->installEventFilter(&painted);
    QElapsedTimer wall;
    const long long before = processorMicroseconds();
    wall.start();
    button->click();
    loop.exec();
    const Span span{processorMicroseconds() - before, wall.nsecsElapsed() / 1000};
    qApp->removeEventFilter(&painted);
    return span;
}

// Two spans by two names for callgrind; each names itself, so that the
// compiler cannot fold the two into one.
Q_NEVER_INLINE Span openFirst(QAbstractButton *button, const char *&span)
{
    span = "first";
    return openAndPaint(button);
}

Q_NEVER_INLINE Span openAgain(QAbstractButton *button, const char *&span)
{
    span = "again";
    return openAndPaint(button);
}

// Lets the windows settle: whatever is pending now is handled.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

QAbstractButton *buttonOf(const QWidget *window, const QString &caption)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->text() == caption)
            return b;
    }
    std::fprintf(stderr, "first_open: no button \"%s\"\n", qPrintable(caption));
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int which = argc == 2 ? std::atoi(argv[1]) : -1;
    if (which < 0 || which >= int(exerciseList().size())) {
        std::fprintf(stderr, "usage: first_open EXERCISE (0 to %d)\n", int(exerciseList().size()) - 1);
        return 2;
    }
    setUpApplication();
    WindowRegistry windows;
    windows.showStartMenu();
    settle();

    QWidget *menu = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("iniziorel"))
            menu = w;
    }
    const ExerciseEntry &entry = exerciseList()[std::size_t(which)];
    QAbstractButton *opens = buttonOf(menu, QString::fromUtf16(entry.caption));
    const char *span = nullptr;
    const Span first = openFirst(opens, span);
    settle();
    QWidget *exercise = QApplication::activeWindow();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != menu && w->isVisible())
            exercise = w;
    }
    buttonOf(exercise, QStringLiteral("Menu"))->click();
    settle();
    const Span again = openAgain(opens, span);
    std::printf("%s\t%lld\t%lld\t%lld\t%lld\n", qPrintable(QString::fromUtf16(entry.caption)), first.processor,
                first.wall, again.processor, again.wall);
    return 0;
}
