// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prodotto and Quoziente, offered by the school: the start menu with their
// two rows, their rows of numbers, what a pair that does not divide does,
// what a screen reader hears of the pair, and why a pair is wrong, with
// the teacher's explanations on.

#include "support/pupil.h"

#include "kit/layout.h"
#include "kit/number_line.h"

#include <QAccessible>
#include <QApplication>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton *menuButton(const QWidget *menu, const QString &caption)
{
    for (QPushButton *b : menu->findChildren<QPushButton *>()) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

// Whether the row holds three pairs of boxes, no box in two of them, whose
// quotient is whole.
bool threeExactPairs(const QList<std::optional<int>> &row)
{
    std::vector<std::pair<int, int>> exact;
    for (int i = 0; i < row.size(); ++i) {
        for (int j = 0; j < row.size(); ++j) {
            if (i != j && row[i] && row[j] && rules::dividesExactly(*row[i], *row[j]))
                exact.emplace_back(i, j);
        }
    }
    auto apart = [](std::pair<int, int> x, std::pair<int, int> y) {
        return x.first != y.first && x.first != y.second && x.second != y.first && x.second != y.second;
    };
    for (std::size_t x = 0; x < exact.size(); ++x) {
        for (std::size_t y = x + 1; y < exact.size(); ++y) {
            for (std::size_t z = y + 1; z < exact.size(); ++z) {
                if (apart(exact[x], exact[y]) && apart(exact[x], exact[z]) && apart(exact[y], exact[z]))
                    return true;
            }
        }
    }
    return false;
}

QList<std::optional<int>> rowOf(const QWidget *window)
{
    QList<std::optional<int>> row;
    for (const QString &shown : poolTexts(window))
        row << poolValue(shown);
    return row;
}

} // namespace

class tst_ProductQuotient : public QObject
{
    Q_OBJECT
private slots:
    void menuOfSeven_data();
    void menuOfSeven();
    void factorsUpToTen_data();
    void factorsUpToTen();
    void threeExactPairsInEveryRow();
    void aPairThatDoesNotDivideGoesBack_data();
    void aPairThatDoesNotDivideGoesBack();
    void thePairHeard_data();
    void thePairHeard();
    void whyThatPairIsWrong();
};

void tst_ProductQuotient::menuOfSeven_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QStringList>("usable");
    QTest::newRow("all") << u"all"_s
                         << QStringList{u"Concordi"_s, u"Discordi"_s, u"Confronto"_s, u"Somma"_s, u"Differenza"_s,
                                        u"Prodotto"_s, u"Quoziente"_s};
    QTest::newRow("prodotto alone") << u"prodotto"_s << QStringList{u"Prodotto"_s};
    QTest::newRow("somma and quoziente") << u"somma,quoziente"_s << QStringList{u"Somma"_s, u"Quoziente"_s};
}

// Offered, the two stand under Differenza in the menu's column, its
// spacing and its style, each in its own colour, and the menu is as much
// taller; the keyboard goes down the column. A row not offered is greyed,
// as any other.
void tst_ProductQuotient::menuOfSeven()
{
    QFETCH(QString, offered);
    QFETCH(QStringList, usable);
    preset::Values values;
    values.exercises = *preset_values::exercises(offered.toStdString());
    Run run(values);
    QWidget *menu = run.menu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(menu->size(), layout::toPixels(layout::Size{4680, 4125 + 2 * 480}));
    const QPushButton *differenza = menuButton(menu, u"Differenza"_s);
    QVERIFY(differenza);
    const QPushButton *above = differenza;
    const QImage picture = menu->grab().toImage();
    for (const QString &caption : {u"Prodotto"_s, u"Quoziente"_s}) {
        const QPushButton *button = menuButton(menu, caption);
        QVERIFY(button);
        QCOMPARE(button->size(), differenza->size());
        QCOMPARE(button->x(), differenza->x());
        QCOMPARE(button->y() - above->y(), layout::toPixels(480));
        QCOMPARE(button->font(), differenza->font());
        QCOMPARE(button->isEnabled(), usable.contains(caption));
        const QColor fill = picture.pixelColor(button->x() + 4, button->geometry().center().y());
        QCOMPARE(fill == layout::bgr(entryFor(caption == u"Prodotto" ? Exercise::Prodotto : Exercise::Quoziente).fill),
                 usable.contains(caption));
        above = button;
    }
    // The credit line moved down with the rows.
    const QWidget *credit = control(menu, u"Label2"_s);
    QCOMPARE(credit->y(), layout::toPixels(3840 + 2 * 480));

    // Tab from the first usable button runs down the usable ones.
    QCOMPARE(static_cast<QPushButton *>(QApplication::focusWidget())->text(), usable.first());
    QStringList reached{usable.first()};
    for (int tab = 1; tab < usable.size(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << static_cast<QPushButton *>(QApplication::focusWidget())->text();
    }
    QCOMPARE(reached, usable);

    if (usable.contains(u"Quoziente"_s)) {
        ExerciseWindow *window = run.open(Exercise::Quoziente);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Quoziente di Numeri Relativi"_s);
    }
}

void tst_ProductQuotient::factorsUpToTen_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("largest");
    QTest::newRow("the program's range: up to 10") << 99 << 10;
    QTest::newRow("range 20: up to 10") << 20 << 10;
    QTest::newRow("range 5: up to 5") << 5 << 5;
}

// Prodotto deals factors up to 10, or the preset's range where it is less;
// Ancora after Ancora, every row stays there, and reaches it.
void tst_ProductQuotient::factorsUpToTen()
{
    QFETCH(int, range);
    QFETCH(int, largest);
    preset::Values values = offeringEvery();
    values.range = range;
    Run run(values);
    ExerciseWindow *window = run.open(Exercise::Prodotto);
    QVERIFY(window);
    int furthest = 0;
    for (int row = 0; row < 200; ++row) {
        for (const std::optional<int> &n : rowOf(window)) {
            QVERIFY(n && *n != 0);
            QVERIFY2(std::abs(*n) <= largest, qPrintable(QString::number(*n)));
            furthest = std::max(furthest, std::abs(*n));
        }
        click(window, kAncora);
    }
    QCOMPARE(furthest, largest);
}

// Every row of Quoziente's window has three disjoint exact pairs.
void tst_ProductQuotient::threeExactPairsInEveryRow()
{
    Run run(offeringEvery());
    ExerciseWindow *window = run.open(Exercise::Quoziente);
    QVERIFY(window);
    for (int row = 0; row < 300; ++row) {
        QVERIFY2(threeExactPairs(rowOf(window)), qPrintable(poolTexts(window).join(u", "_s)));
        click(window, kAncora);
    }
}

void tst_ProductQuotient::aPairThatDoesNotDivideGoesBack_data()
{
    QTest::addColumn<bool>("zero");
    QTest::newRow("a quotient that is not whole") << false;
    QTest::newRow("a divisor 0") << true;
}

// Quoziente: a pair with no whole quotient is wrong whatever is typed, and
// goes back to its boxes, as a wrong pair does in Concordi.
void tst_ProductQuotient::aPairThatDoesNotDivideGoesBack()
{
    QFETCH(bool, zero);
    preset::Values values = offeringEvery();
    values.zero = zero;
    Run run(values);
    ExerciseWindow *window = run.open(Exercise::Quoziente);
    QVERIFY(window);
    const Pair pair = pickPairWhere(window, [zero](int a, int b) {
        return zero ? b == 0 && a != 0 : b != 0 && !rules::dividesExactly(a, b);
    });
    QVERIFY(pair);
    QStringList pool = poolTexts(window);
    pool[pair.first - 1] = pool::text(pair.a);
    pool[pair.second - 1] = pool::text(pair.b);
    type(u"0"_s);
    click(window, kOk);
    QCOMPARE(text(window, kBanner), u"ERRATO!!"_s);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kWrongFirst);
    QCOMPARE(poolTexts(window), pool);
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(text(window, kSecondSlot), QString());
}

void tst_ProductQuotient::thePairHeard_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("word");
    QTest::newRow("Prodotto") << Exercise::Prodotto << u"per"_s;
    QTest::newRow("Quoziente") << Exercise::Quoziente << u"diviso"_s;
}

// With the pair in the schema, "Ok" and the answer box tell it with its
// operation as a word, and each number's sign: "meno 6 per più 4".
void tst_ProductQuotient::thePairHeard()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, word);
    Run run(offeringEvery());
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    const Pair pair = preparePair(window, exercise, true);
    QVERIFY(pair);
    const QString heard = pool::spoken(pair.a) + u' ' + word + u' ' + pool::spoken(pair.b);
    QCOMPARE(control(window, kOk)->accessibleDescription(), heard);
    QCOMPARE(control(window, kText20)->accessibleDescription(), heard);
    QCOMPARE(control(window, u"Label10"_s)->property("text").toString(),
             exercise == Exercise::Prodotto ? u"\u00D7"_s : u":"_s);
    click(window, kOk);
    QVERIFY(box(window, kBanner)->accessibleName().startsWith(u"ESATTO!! Esatte 1"_s));
    QVERIFY(pausesOver());
}

// What a teacher tries first: with explanations on, a pupil who picks a
// pair that does not divide, -35 and +4, sees and hears why it is wrong.
void tst_ProductQuotient::whyThatPairIsWrong()
{
    preset::Values values = offeringEvery();
    values.explain = true;
    Run run(values);
    ExerciseWindow *window = run.open(Exercise::Quoziente);
    QVERIFY(window);
    const auto [i, j, a, b] = pickPairWhere(window, [](int x, int y) {
        return x < 0 && y > 1 && !rules::dividesExactly(x, y);
    });
    QVERIFY(i);
    type(QString::number(a / b));
    click(window, kOk);
    const QString why = u"%1 : %2 non dà un numero intero."_s.arg(explanation::signedText(a), explanation::signedText(b));
    QCOMPARE(window->numberLine()->picture().sentence, why);
    QCOMPARE(box(window, kBanner)->accessibleName(), u"ERRATO!! Esatte 0, errate 1, 0 per cento. "_s + why);
    QVERIFY(pausesOver());
    // The pair is back in the pool; the line keeps the reason.
    QCOMPARE(text(window, kFirstSlot), QString());
    QCOMPARE(window->numberLine()->picture().sentence, why);
}

QTEST_MAIN(tst_ProductQuotient)
#include "tst_product_quotient.moc"
