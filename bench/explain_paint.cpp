// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What "Ok" costs until the window has been painted, with the teacher's
// explanations on or off: Somma, a pair picked and a wrong sum typed, then
// "Ok" clicked, ROUNDS times, each once the last answer is over. Run by
// explain_paint.sh, on and off in turn.
//
//   explain_paint ROUNDS on|off
//
// prints one line a round: the processor time and the wall time in
// microseconds from the click to the window's first paint after it, and,
// with explanations on, whether the number line had painted the answer's
// explanation by then (1) or not (0): in the same frame as the banner.

#include "app/application.h"
#include "app/exercise_list.h"
#include "app/window_registry.h"
#include "bench/painted.h"

#include <QTimer>
#include "core/steady_clock.h"
#include "exercise/exercise_window.h"
#include "kit/number_line.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Which frame each of the window's controls was last painted in: a frame
// is one of the window's update requests, which paints what has changed
// since the last.
class Frames : public QObject
{
public:
    Frames(QWidget *window, QWidget *banner, QWidget *line) : m_banner(banner), m_line(line)
    {
        window->installEventFilter(this);
        banner->installEventFilter(this);
        if (line)
            line->installEventFilter(this);
    }
    int frame = 0;
    int bannerPainted = -1;
    int linePainted = -1;
    std::function<void()> afterPaint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == parent())
            ++frame;
        if (event->type() == QEvent::Paint && (watched == m_banner || watched == m_line)) {
            (watched == m_banner ? bannerPainted : linePainted) = frame;
            if (afterPaint)
                QTimer::singleShot(0, this, afterPaint);
        }
        return false;
    }

private:
    QWidget *m_banner;
    QWidget *m_line;
};

void clickOn(QWidget *widget)
{
    const QPointF at = widget->rect().center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

ExerciseWindow *shownSomma()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ExerciseWindow *>(w); window && window->isVisible())
            return window;
    }
    std::fprintf(stderr, "explain_paint: Somma is not shown\n");
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc == 3 ? std::atoi(argv[1]) : 0;
    if (rounds <= 0 || (std::strcmp(argv[2], "on") != 0 && std::strcmp(argv[2], "off") != 0)) {
        std::fprintf(stderr, "usage: explain_paint ROUNDS on|off\n");
        return 2;
    }
    setUpApplication();
    preset::Values values;
    values.explain = std::strcmp(argv[2], "on") == 0;
    pausing::SteadyClock clock;
    WindowRegistry windows(clock, values);
    windows.showExercise(Exercise::Somma);
    bench::settle(300);
    ExerciseWindow *somma = shownSomma();
    auto *ok = somma->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    auto *ancora = somma->findChild<QAbstractButton *>(QStringLiteral("Command2"));
    auto *answer = somma->findChild<QLineEdit *>(QStringLiteral("Text20"));
    auto *line = const_cast<NumberLine *>(somma->numberLine());
    auto *banner = somma->findChild<QWidget *>(QStringLiteral("Text15"));
    Frames frames(somma, banner, line);
    frames.setParent(somma);

    for (int round = 0; round < rounds; ++round) {
        ancora->click();
        bench::settle(50);
        clickOn(somma->findChild<QWidget *>(QStringLiteral("Text1")));
        bench::settle(450);
        clickOn(somma->findChild<QWidget *>(QStringLiteral("Text2")));
        bench::settle(50);
        answer->setText(QStringLiteral("1000"));
        bench::settle(50);

        // Until the banner and, with explanations, the line have been painted.
        frames.bannerPainted = frames.linePainted = -1;
        QEventLoop loop;
        long long processor = 0;
        long long wallTime = 0;
        QElapsedTimer wall;
        frames.afterPaint = [&] {
            if (frames.bannerPainted < 0 || (line && frames.linePainted < 0) || wallTime)
                return;
            processor = bench::processorMicroseconds() - processor;
            wallTime = wall.nsecsElapsed() / 1000;
            loop.quit();
        };
        processor = bench::processorMicroseconds();
        wall.start();
        clickOn(ok);
        loop.exec();
        frames.afterPaint = {};
        std::printf("%lld\t%lld\t%d\n", processor, wallTime, !line || frames.linePainted == frames.bannerPainted);
        // The answer's two pauses.
        bench::settle(1400);
    }
    return 0;
}
