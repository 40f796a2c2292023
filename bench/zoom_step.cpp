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
#include "core/steady_clock.h"
#include "bench/painted.h"
#include "board/presentation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::Span;

Q_NEVER_INLINE Span stepAndPaint(Presentation &presentation, QWidget *window, int percent)
{
    QEventLoop loop;
    const bench::Painted painted(loop, window);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const long long before = bench::processorMicroseconds();
    wall.start();
    presentation.setZoom(percent);
    loop.exec();
    return {bench::processorMicroseconds() - before, wall.nsecsElapsed() / 1000};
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
    pausing::SteadyClock clock;
    WindowRegistry windows(clock);
    windows.showStartMenu();
    bench::settle();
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
        bench::settle();
        QWidget *shown = QApplication::activeWindow();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != menu && w->isVisible())
                shown = w;
        }
        measure(qPrintable(QString::fromUtf16(entry.caption)), shown);
        windows.presentation().setZoom(100);
        shown->hide();
    }
    return 0;
}
