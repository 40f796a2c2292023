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

bool atLimit()
{
    return s_depth >= s_limit;
}

// Holds back input while the innermost pause sits at the nesting limit, and
// hands it back one event at a time, in the order it came, once the pauses
// are below the limit again. Input that arrives while earlier input is still
// held back queues up behind it, so nothing overtakes.
class InputHold : public QObject
{
public:
    // Made the first time a pause reaches the limit; until then no filter
    // looks at the program's events.
    static InputHold &instance()
    {
        if (!s_instance) {
            s_instance = new InputHold;
            QCoreApplication::instance()->installEventFilter(s_instance);
        }
        return *s_instance;
    }
    static InputHold *existing() { return s_instance; }

    // Called whenever a pause ends: the held input may go on now.
    void resume()
    {
        if (m_scheduled || m_held.empty() || atLimit())
            return;
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            m_scheduled = false;
            deliverNext();
        });
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!isUserInput(event->type()))
            return false;
        // The held event itself on its way in, and what the toolkit makes of
        // it, until its handler starts a pause of its own.
        if (m_delivering && s_depth == m_deliveryDepth)
            return false;
        if (!atLimit() && m_held.empty())
            return false;
        m_held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    void deliverNext()
    {
        if (m_held.empty() || atLimit())
            return;
        Held next = std::move(m_held.front());
        m_held.pop_front();
        // The rest goes on from inside whatever pause this event's handler
        // starts, as it would have if it had come in then.
        resume();
        if (!next.receiver)
            return;
        const bool wasDelivering = std::exchange(m_delivering, true);
        const int outerDepth = std::exchange(m_deliveryDepth, s_depth);
        QCoreApplication::sendEvent(next.receiver, next.event.get());
        m_delivering = wasDelivering;
        m_deliveryDepth = outerDepth;
    }

    static inline InputHold *s_instance = nullptr;

    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> m_held;
    bool m_scheduled = false;
    bool m_delivering = false;
    int m_deliveryDepth = 0;
};

class Level
{
public:
    Level()
    {
        ++s_depth;
        const char here = 0;
        const auto frame = reinterpret_cast<std::uintptr_t>(&here);
        if (s_depth == 1)
            s_outermostFrame = frame;
        s_deepest = std::max(s_deepest, s_depth);
        if (s_outermostFrame > frame)
            s_deepestStack = std::max(s_deepestStack, static_cast<long>(s_outermostFrame - frame));
        // From here on input may have to wait; the filter must be in place.
        if (atLimit())
            InputHold::instance();
    }
    ~Level()
    {
        --s_depth;
        if (InputHold *hold = InputHold::existing(); hold && !atLimit())
            hold->resume();
    }
    Level(const Level &) = delete;
    Level &operator=(const Level &) = delete;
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
