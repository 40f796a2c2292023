// The outcome banner and the score board: the counts, the percentages and
// what the pupil sees of them while an answer pauses.

#include "support/pupil.h"

#include "exercise/score.h"

#include <QRegularExpression>

#include <limits>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// Picks a pair in concordi: two numbers of the same sign are right, of
// opposite signs wrong.
bool pickPair(ExerciseWindow *window, bool right)
{
    const auto [i, j] = dealUntil(window, [right](int a, int b) { return ((a > 0) == (b > 0)) == right; });
    if (!i)
        return false;
    clickPool(window, i);
    clickPool(window, j);
    return true;
}

bool answer(ExerciseWindow *window, bool right)
{
    if (!pickPair(window, right))
        return false;
    click(window, kOk);
    return true;
}

// A score text is its decimal digits alone.
bool bareDigits(const QString &text)
{
    static const QRegularExpression digits(u"^(0|[1-9][0-9]*)$"_s);
    return digits.match(text).hasMatch();
}

} // namespace

class tst_Score : public QObject
{
    Q_OBJECT
private slots:
    void percentRight_data();
    void percentRight();
    void boardThroughTheWindow_data();
    void boardThroughTheWindow();
    void duringThePauses_data();
    void duringThePauses();
    void wrongCountAtItsLimit();
    void rightCountGoesPast16Bits();
};

void tst_Score::percentRight_data()
{
    QTest::addColumn<score::RightCount>("right");
    QTest::addColumn<score::WrongCount>("wrong");
    QTest::addColumn<double>("percent");
    auto row = [](const char *name, score::RightCount right, int wrong, double percent) {
        QTest::newRow(name) << right << static_cast<score::WrongCount>(wrong) << percent;
    };
    row("1/0", 1, 0, 100);
    row("0/1", 0, 1, 0);
    row("1/1", 1, 1, 50);
    row("2/1: 66.67 rounds down", 2, 1, 66);
    row("1/2: 33.33 rounds down", 1, 2, 33);
    row("1/6", 1, 6, 14);
    // The share is divided first, then scaled: these fall just short of a
    // whole number and round down to the one below.
    row("29/71 gives 28", 29, 71, 28);
    row("29/21 gives 57", 29, 21, 57);
    row("57/43 gives 56", 57, 43, 56);
    row("199/1: 99.5", 199, 1, 99);
    // The right count goes past 16 and 32 bits.
    row("32768/1", 32768, 1, 99);
    row("32768/32767", 32768, 32767, 50);
    row("2^32/0", score::RightCount(1) << 32, 0, 100);
    row("1/32767 at the wrong limit", 1, 32767, 0);
}

void tst_Score::percentRight()
{
    QFETCH(score::RightCount, right);
    QFETCH(score::WrongCount, wrong);
    QFETCH(double, percent);
    QCOMPARE(score::percentRight(right, wrong), percent);
}

void tst_Score::boardThroughTheWindow_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("board");
    QTest::newRow("first right") << u"R"_s << QStringList{u"1"_s, QString(), u"100"_s, u"0"_s};
    QTest::newRow("first wrong") << u"W"_s << QStringList{QString(), u"1"_s, u"0"_s, u"100"_s};
    QTest::newRow("2 right 1 wrong") << u"WRR"_s << QStringList{u"2"_s, u"1"_s, u"66"_s, u"34"_s};
    QTest::newRow("1 right 2 wrong") << u"RWW"_s << QStringList{u"1"_s, u"2"_s, u"33"_s, u"67"_s};
    QTest::newRow("1 right 6 wrong") << u"WWWRWWW"_s << QStringList{u"1"_s, u"6"_s, u"14"_s, u"86"_s};
}

// After every answer: a count box is empty until its own count first rises,
// every text on the board is bare digits, and the percentages add up to 100.
void tst_Score::boardThroughTheWindow()
{
    QFETCH(QString, answers);
    QFETCH(QStringList, board);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QCOMPARE(scoreBoard(window), QStringList(4, QString()));
    QVERIFY(box(window, kBanner)->isHidden());

    int rights = 0;
    int wrongs = 0;
    for (const QChar kind : answers) {
        const bool right = kind == u'R';
        QVERIFY(answer(window, right));
        (right ? rights : wrongs) += 1;
        const QStringList now = scoreBoard(window);
        QCOMPARE(now[0], rights ? QString::number(rights) : QString());
        QCOMPARE(now[1], wrongs ? QString::number(wrongs) : QString());
        QVERIFY2(bareDigits(now[2]) && bareDigits(now[3]), qPrintable(now.join(u" | "_s)));
        QCOMPARE(now[2].toInt() + now[3].toInt(), 100);
    }
    QCOMPARE(scoreBoard(window), board);
}

void tst_Score::duringThePauses_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("during");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("first answer, right")
        << QString() << true << QStringList{u"1"_s, QString(), QString(), QString()}
        << QStringList{u"1"_s, QString(), u"100"_s, u"0"_s};
    QTest::newRow("right after a wrong one")
        << u"W"_s << true << QStringList{u"1"_s, u"1"_s, u"0"_s, u"100"_s}
        << QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s};
    QTest::newRow("wrong after a right one")
        << u"R"_s << false << QStringList{u"1"_s, u"1"_s, u"100"_s, u"0"_s}
        << QStringList{u"1"_s, u"1"_s, u"50"_s, u"50"_s};
}

// While the banner is up the count box already shows the new count and the
// percentages still show the previous answer; then the banner goes.
void tst_Score::duringThePauses()
{
    QFETCH(QString, earlier);
    QFETCH(bool, right);
    QFETCH(QStringList, during);
    QFETCH(QStringList, after);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    for (const QChar kind : earlier)
        QVERIFY(answer(window, kind == u'R'));

    struct Seen {
        bool bannerShown;
        QString banner;
        QStringList board;
        bool locked;
    };
    QVERIFY(pickPair(window, right));
    QList<Seen> seen;
    WhilePausing look([&] {
        seen << Seen{box(window, kBanner)->isVisible(), text(window, kBanner), scoreBoard(window), enabledPoolBoxes(window) == 0};
        return true;
    });
    click(window, kOk);

    const QString banner = right ? u"ESATTO!!"_s : u"ERRATO!!"_s;
    bool firstPause = false;
    bool secondPause = false;
    for (const Seen &s : std::as_const(seen)) {
        QVERIFY(s.bannerShown);
        QCOMPARE(s.banner, banner);
        QCOMPARE(s.board, during);
        // The pool is locked in the first pause, unlocked in the second.
        (s.locked ? firstPause : secondPause) = true;
    }
    QVERIFY(firstPause);
    QVERIFY(secondPause);

    QVERIFY(!box(window, kBanner)->isVisible());
    QCOMPARE(text(window, kBanner), banner); // hidden with its last text
    QCOMPARE(scoreBoard(window), after);
}

// At its limit the wrong count stays put; the answer is still judged and
// handled as wrong in every other way.
void tst_Score::wrongCountAtItsLimit()
{
    constexpr auto kLimit = std::numeric_limits<score::WrongCount>::max();
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    click(window, kOk); // two empty slots agree: right
    QCOMPARE(scoreBoard(window), QStringList({u"1"_s, QString(), u"100"_s, u"0"_s}));
    window->setWrongCountForTesting(kLimit);

    for (int answer = 1; answer <= 2; ++answer) {
        const auto [i, j] = dealUntil(window, [](int a, int b) { return a > 0 && b < 0; });
        QVERIFY(i);
        const QStringList pool = poolTexts(window);
        clickPool(window, i);
        clickPool(window, j);
        QStringList banners;
        WhilePausing look([&] {
            banners << (box(window, kBanner)->isVisible() ? text(window, kBanner) : u"hidden"_s);
            return true;
        });
        click(window, kOk);

        QVERIFY(!banners.isEmpty());
        QCOMPARE(banners, QStringList(banners.size(), u"ERRATO!!"_s));
        QCOMPARE(window->wrongCount(), kLimit);
        QCOMPARE(window->rightCount(), 1u);
        QCOMPARE(poolTexts(window), pool); // the pair went back
        QCOMPARE(scoreBoard(window), QStringList({u"1"_s, u"32767"_s, u"0"_s, u"100"_s}));
        QVERIFY(!box(window, kBanner)->isVisible());
    }

    // Right answers still count alongside.
    click(window, kOk);
    QCOMPARE(window->rightCount(), 2u);
    QCOMPARE(window->wrongCount(), kLimit);
    QCOMPARE(scoreBoard(window), QStringList({u"2"_s, u"32767"_s, u"0"_s, u"100"_s}));
}

// Empty slots agree in concordi, so every "Ok" there is a right answer.
void tst_Score::rightCountGoesPast16Bits()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    window->setRightCountForTesting(32766);
    click(window, kOk);
    QCOMPARE(text(window, u"Text16"_s), u"32767"_s);
    click(window, kOk);
    QCOMPARE(text(window, u"Text16"_s), u"32768"_s);
    QCOMPARE(text(window, u"Text18"_s), u"100"_s);
    window->setRightCountForTesting(std::numeric_limits<std::uint32_t>::max());
    click(window, kOk);
    QCOMPARE(text(window, u"Text16"_s), u"4294967296"_s);
    QCOMPARE(window->rightCount(), score::RightCount(1) << 32);
}

QTEST_MAIN(tst_Score)
#include "tst_score.moc"
