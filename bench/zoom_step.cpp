// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a zoom step costs: from the step until the window has been laid out
// again and painted, for each window, every step up from 100 % to 500 %
// and back, each once the last has settled. Run by zoom_step.sh on a screen
// that takes a window at 500 %.
//
//   zoom_step ROUNDS
//
// prints a line for each step, the same for every window: where it goes
// from and to, in per cent, then over all windows and rounds the median
// and the largest processor time and wall time, in microseconds, and the
// median of the page faults. Under
// callgrind, each step is a profile of its own, named by the step.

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

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define NUMERI_STEP_PROFILES 1
#endif

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::Span;

// The page faults so far: a new backing store shows here, page by page.
long long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

struct Step {
    Span span;
    long long faults;
};

Q_NEVER_INLINE Step stepAndPaint(Presentation &presentation, QWidget *window, int percent)
{
    QEventLoop loop;
    const int from = presentation.zoom();
    QElapsedTimer wall;
    long long faultsBefore = 0;
    long long before = 0;
    Step step{};
    // Until the step is on the screen; what the windows do after it, once
    // nothing else waits, is not the step's.
    const bench::Painted painted(loop, window, [&] {
        step = {{bench::processorMicroseconds() - before, wall.nsecsElapsed() / 1000}, pageFaults() - faultsBefore};
#ifdef NUMERI_STEP_PROFILES
        CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("step %1 %2").arg(from).arg(percent)));
#endif
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
#ifdef NUMERI_STEP_PROFILES
    CALLGRIND_ZERO_STATS;
#else
    Q_UNUSED(from);
#endif
    faultsBefore = pageFaults();
    before = bench::processorMicroseconds();
    wall.start();
    presentation.setZoom(percent);
    loop.exec();
    return step;
}

long long median(std::vector<long long> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

long long largest(const std::vector<long long> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Up from 100 % to the largest step, then down again.
std::vector<int> roundOfSteps()
{
    std::vector<int> steps(Presentation::kSteps.begin() + 1, Presentation::kSteps.end());
    steps.insert(steps.end(), Presentation::kSteps.rbegin() + 1, Presentation::kSteps.rend());
    return steps;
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

    const std::vector<int> steps = roundOfSteps();
    // For each step of the round, the times of all windows and rounds.
    std::vector<std::vector<long long>> processor(steps.size());
    std::vector<std::vector<long long>> wall(steps.size());
    std::vector<std::vector<long long>> faults(steps.size());
    auto measure = [&](QWidget *window) {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t step = 0; step < steps.size(); ++step) {
                const Step taken = stepAndPaint(windows.presentation(), window, steps[step]);
                processor[step].push_back(taken.span.processor);
                wall[step].push_back(taken.span.wall);
                faults[step].push_back(taken.faults);
                // The next press comes once this one has been handled, as
                // a pupil's do: what the program does after a step is not
                // the next step's.
                bench::settle(20);
            }
        }
    };
    measure(menu);
    for (const ExerciseEntry &entry : exerciseList()) {
        windows.showExercise(entry.exercise);
        bench::settle();
        QWidget *shown = QApplication::activeWindow();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != menu && w->isVisible())
                shown = w;
        }
        measure(shown);
        windows.presentation().setZoom(100);
        shown->hide();
    }
    int from = Presentation::kSteps.front();
    for (std::size_t step = 0; step < steps.size(); ++step) {
        std::printf("%d\t%d\t%lld\t%lld\t%lld\t%lld\t%lld\n", from, steps[step], median(processor[step]),
                    largest(processor[step]), median(wall[step]), largest(wall[step]), median(faults[step]));
        from = steps[step];
    }
    return 0;
}
