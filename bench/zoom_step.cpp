// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a zoom step costs: from the step until the window has been laid out
// again and painted, for each window, every step up from 100 % to 500 %
// and back. Run by zoom_step.sh on a screen that takes a window at 500 %.
//
//   zoom_step ROUNDS
//
// prints a line for each window: its name, then the median processor time
// and wall time of one step, in microseconds. Under callgrind,
// --toggle-collect=*stepAndPaint* counts the steps' instructions.

#include "app/application.h"
#include "app/exercise_list.h"
#include "app/window_registry.h"
#include "exercise/exercise_window.h"
#include "exercise/presentation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

long long processorMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Ends `loop` once `window` has been painted and what the paint left behind
// has been handled too.
class Painted : public QObject
{
public:
    Painted(QWidget *window, QEventLoop &loop) : m_window(window), m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_window && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    QWidget *m_window;
    QEventLoop &m_loop;
    bool m_seen = false;
};

struct Span {
    long long processor;
    long long wall;
};

Q_NEVER_INLINE Span stepAndPaint(Presentation &presentation, QWidget *window, int percent)
{
    QEventLoop loop;
    Painted painted(window, loop);
    window->installEventFilter(&painted);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const long long before = processorMicroseconds();
    wall.start();
    presentation.setZoom(percent);
    loop.exec();
    const Span span{processorMicroseconds() - before, wall.nsecsElapsed() / 1000};
    window->removeEventFilter(&painted);
    return span;
}

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

long long median(std::vector<long long> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc == 2 ? std::atoi(argv[1]) : 0;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: zoom_step ROUNDS\n");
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

    auto measure = [&](const char *name, QWidget *window) {
        std::vector<long long> processor;
        std::vector<long long> wall;
        for (int round = 0; round < rounds; ++round) {
            std::vector<int> steps(Presentation::kSteps.begin() + 1, Presentation::kSteps.end());
            steps.insert(steps.end(), Presentation::kSteps.rbegin() + 1, Presentation::kSteps.rend());
            for (int percent : steps) {
                const Span span = stepAndPaint(windows.presentation(), window, percent);
                processor.push_back(span.processor);
                wall.push_back(span.wall);
            }
        }
        std::printf("%s\t%lld\t%lld\n", name, median(processor), median(wall));
    };
    measure("start menu", menu);
    for (const ExerciseEntry &entry : exerciseList()) {
        windows.showExercise(entry.exercise);
        settle();
        QWidget *shown = QApplication::activeWindow();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != menu && w->isVisible())
                shown = w;
        }
        measure(qPrintable(QString::fromUtf16(entry.caption)), shown);
        windows.presentation().setZoom(100);
        static_cast<ExerciseWindow *>(shown)->hide();
    }
    return 0;
}
