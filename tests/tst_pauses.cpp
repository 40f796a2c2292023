// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pauses as a table, without a window: handlers started in the windows
// at given moments, each with its pauses, and the moments at which each step
// after a pause runs. A handler that pauses while another pause waits nests
// inside it: it runs to its end first, and the pause below goes on once its
// own time has passed, read from its window's latest start.

#include "core/pauses.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using pausing::Time;

namespace {

constexpr Time kPause = 300ms;

// A clock that moves only when the table's next moment comes.
class TableClock : public pausing::Clock
{
public:
    Time now() const override { return m_now; }
    void wakeAt(Time when, std::function<void()> wake) override { m_wake = {when, std::move(wake)}; }
    void cancelWake() override { m_wake.reset(); }

    // Runs every wake-up due by `until`, then stands at `until`.
    void moveTo(Time until)
    {
        while (m_wake && m_wake->first <= until) {
            m_now = std::max(m_now, m_wake->first);
            auto wake = std::move(m_wake->second);
            m_wake.reset();
            wake();
        }
        m_now = until;
    }
    bool waking() const { return m_wake.has_value(); }

private:
    Time m_now{};
    std::optional<std::pair<Time, std::function<void()>>> m_wake;
};

qint64 ms(Time t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t).count();
}

// "A2@0 B1@100 -B@200": at 0 ms window A starts a handler that pauses twice,
// at 100 ms window B one that pauses once; at 200 ms window B is gone.
struct Event {
    Time at;
    QChar window;
    int pauses = 0;
    bool gone = false;
};

QList<Event> events(const QString &script)
{
    static const QRegularExpression word(u"^(-?)([A-Z])(\\d?)@(\\d+)$"_s);
    QList<Event> list;
    for (const QString &item : script.split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = word.match(item);
        if (!m.hasMatch()) {
            qWarning("bad item %s", qPrintable(item));
            return {};
        }
        list.push_back({std::chrono::milliseconds(m.captured(4).toInt()), m.captured(2).front(),
                        m.captured(3).toInt(), !m.captured(1).isEmpty()});
    }
    return list;
}

} // namespace

class tst_Pauses : public QObject
{
    Q_OBJECT
private slots:
    void nesting_data();
    void nesting();
    void theLatestStartCounts();
};

void tst_Pauses::nesting_data()
{
    QTest::addColumn<QString>("handlers");
    QTest::addColumn<QString>("steps");
    // A step is named by its window and its pause: "A1" is what A's handler
    // does after its first pause; "B0", a handler of B that never pauses.
    QTest::newRow("one pause") << u"A1@0"_s << u"A1@300"_s;
    QTest::newRow("an answer's two pauses") << u"A2@0"_s << u"A1@300 A2@600"_s;
    QTest::newRow("a handler without a pause, inside one") << u"A1@0 B0@100"_s << u"B0@100 A1@300"_s;
    QTest::newRow("a pick inside an answer's first pause")
        << u"A2@0 B1@100"_s << u"B1@400 A1@400 A2@700"_s;
    QTest::newRow("an answer inside a pick's pause") << u"A1@0 B2@100"_s << u"B1@400 B2@700 A1@700"_s;
    QTest::newRow("a pick inside an answer's second pause")
        << u"A2@0 B1@400"_s << u"A1@300 B1@700 A2@700"_s;
    QTest::newRow("five deep, one in each window")
        << u"A1@0 B1@50 C1@100 D1@150 E1@200"_s << u"E1@500 D1@500 C1@500 B1@500 A1@500"_s;
    QTest::newRow("two answers, one inside the other")
        << u"A2@0 B2@100"_s << u"B1@400 B2@700 A1@700 A2@1000"_s;
    QTest::newRow("after the pause, on its own") << u"A1@0 B1@350"_s << u"A1@300 B1@650"_s;
    QTest::newRow("two side by side inside one")
        << u"A2@0 B1@50 C1@400"_s << u"B1@350 A1@350 C1@700 A2@700"_s;
    QTest::newRow("a window gone while its pause waits") << u"A1@0 B1@100 -B@200"_s << u"A1@300"_s;
}

void tst_Pauses::nesting()
{
    QFETCH(QString, handlers);
    QFETCH(QString, steps);
    TableClock clock;
    QStringList ran;
    {
        pausing::Pauses pauses(clock, kPause);
        std::map<QChar, std::unique_ptr<pausing::Steps>> windows;
        auto windowOf = [&](QChar name) -> pausing::Steps & {
            auto &made = windows[name];
            if (!made)
                made = std::make_unique<pausing::Steps>(pauses);
            return *made;
        };
        // A handler that pauses `left` more times, telling each step it runs.
        std::function<void(QChar, int, int)> handler = [&](QChar window, int done, int left) {
            if (left == 0) {
                if (done == 0)
                    ran << u"%1%2@%3"_s.arg(window).arg(0).arg(ms(clock.now()));
                return;
            }
            windowOf(window).pause([&, window, done, left] {
                ran << u"%1%2@%3"_s.arg(window).arg(done + 1).arg(ms(clock.now()));
                handler(window, done + 1, left - 1);
            });
        };
        const QList<Event> script = events(handlers);
        QVERIFY(!script.isEmpty());
        for (const Event &event : script) {
            clock.moveTo(event.at);
            if (event.gone)
                windows.erase(event.window);
            else
                handler(event.window, 0, event.pauses);
        }
        clock.moveTo(10s);
        QVERIFY(!clock.waking());
    }
    QCOMPARE(ran.join(u' '), steps);
}

// A pause that starts inside another of the same window moves the start for
// both: the one below goes on as soon as the inner one is over, 300 ms after
// the later start and not after its own.
void tst_Pauses::theLatestStartCounts()
{
    TableClock clock;
    pausing::Pauses pauses(clock, kPause);
    pausing::Steps window(pauses);
    QStringList ran;
    window.pause([&] { ran << u"outer@%1"_s.arg(ms(clock.now())); });
    clock.moveTo(100ms);
    window.pause([&] { ran << u"inner@%1"_s.arg(ms(clock.now())); });
    clock.moveTo(350ms);
    QVERIFY(ran.isEmpty());
    clock.moveTo(10s);
    QCOMPARE(ran, (QStringList{u"inner@400"_s, u"outer@400"_s}));
}

QTEST_GUILESS_MAIN(tst_Pauses)
#include "tst_pauses.moc"
