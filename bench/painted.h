// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks that drive the program's own windows share: the
// processor time, a wait until a window has been painted, and a wait for
// the windows to settle.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <functional>
#include <utility>

namespace bench {

// A span of a run: processor time and wall time, in microseconds.
struct Span {
    long long processor;
    long long wall;
};

inline long long processorMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Ends `loop` once a window (`window`, or any of the program's) has been
// painted and what the paint left behind has been handled too. `atPainted`,
// if given, runs first, as soon as the paint has reached the screen, before
// what the program puts off until it has nothing else to do.
class Painted : public QObject
{
public:
    Painted(QEventLoop &loop, QObject *window = nullptr, std::function<void()> atPainted = {})
        : m_loop(loop), m_window(window), m_atPainted(std::move(atPainted))
    {
        (m_window ? m_window : qApp)->installEventFilter(this);
    }
    ~Painted() override { (m_window ? m_window : qApp)->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool aWindow = m_window ? watched == m_window
                                      : watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow();
        if (event->type() == QEvent::Paint && aWindow && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, &m_loop, [this] {
                if (m_atPainted)
                    m_atPainted();
                m_loop.quit();
            });
        }
        return false;
    }

private:
    QEventLoop &m_loop;
    QObject *m_window;
    std::function<void()> m_atPainted;
    bool m_seen = false;
};

// Lets the windows settle: whatever is pending now is handled.
inline void settle(int ms = 100)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
