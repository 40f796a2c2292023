#include "exercise/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

namespace pausing {

namespace {

// A nesting level costs a few kilobytes of stack (measured by the tests);
// this keeps even the deepest nesting far inside the usual 8 MiB.
constexpr int kDefaultNestingLimit = 200;

int s_limit = kDefaultNestingLimit;
int s_depth = 0;
bool s_ending = false;
int s_deepest = 0;
long s_deepestStack = 0;
std::uintptr_t s_outermostFrame = 0;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Holds back input while the innermost pause sits at the nesting limit and
// hands it back, in the order it came, when that pause is over.
class InputHold : public QObject
{
public:
    static InputHold &instance()
    {
        static InputHold *hold = [] {
            auto *h = new InputHold;
            QCoreApplication::instance()->installEventFilter(h);
            return h;
        }();
        return *hold;
    }

    bool holding = false;

    void release()
    {
        holding = false;
        std::deque<Held> pending;
        pending.swap(m_held);
        for (Held &held : pending) {
            if (held.receiver)
                QCoreApplication::postEvent(held.receiver, held.event.release());
        }
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!holding || !isUserInput(event->type()))
            return false;
        m_held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> m_held;
};

class Level
{
public:
    Level() : m_atLimit(++s_depth >= s_limit)
    {
        const char here = 0;
        const auto frame = reinterpret_cast<std::uintptr_t>(&here);
        if (s_depth == 1)
            s_outermostFrame = frame;
        s_deepest = std::max(s_deepest, s_depth);
        if (s_outermostFrame > frame)
            s_deepestStack = std::max(s_deepestStack, static_cast<long>(s_outermostFrame - frame));
        if (m_atLimit)
            InputHold::instance().holding = true;
    }
    ~Level()
    {
        --s_depth;
        if (m_atLimit)
            InputHold::instance().release();
    }
    Level(const Level &) = delete;
    Level &operator=(const Level &) = delete;

private:
    bool m_atLimit;
};

} // namespace

double clockSeconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void waitFrom(const double &start)
{
    Level level;
    // A timer wakes the event loop when the time is up, so the wait sleeps
    // instead of spinning between events.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const double left = kSeconds - (clockSeconds() - start);
        if (left <= 0 || s_ending)
            return;
        wake.start(static_cast<int>(std::ceil(left * 1000.0)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

int nestingLimit()
{
    return s_limit;
}

void setNestingLimit(int limit)
{
    s_limit = limit < 1 ? 1 : limit;
}

int nestingDepth()
{
    return s_depth;
}

int deepestNesting()
{
    return s_deepest;
}

long deepestStackBytes()
{
    return s_deepestStack;
}

void endAll()
{
    s_ending = true;
}

} // namespace pausing
