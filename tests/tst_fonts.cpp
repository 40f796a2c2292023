// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under whatever fonts the machine has. CTest runs this once
// with the system's fonts, where Liberation Sans stands in for the faces the
// windows ask for, and once under a font configuration that offers DejaVu
// only, a wider face: NUMERI_EXPECTED_FACE names the face each run expects.
// Either way every box shows its text from the first character, so a sign
// is never scrolled out of view.

#include "support/pupil.h"

#include "kit/score_board.h"
#include "kit/text_box.h"

#include <limits>

#include <QFontInfo>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// The box shows its text from the first character: the text fits whole,
// or the text cursor, which a line edit always scrolls into view, stands at
// the start.
bool showsFromTheStart(const QLineEdit *box)
{
    auto *textBox = qobject_cast<const TextBox *>(box);
    return textBox && (textBox->fits(box->text(), box->font()) || box->cursorPosition() == 0);
}

QString describe(const QLineEdit *box)
{
    auto *textBox = qobject_cast<const TextBox *>(box);
    return u"%1 \"%2\": cursor at %3, %4 px wide in a room of %5 px"_s.arg(box->objectName(), box->text())
        .arg(box->cursorPosition())
        .arg(QFontMetrics(box->font()).horizontalAdvance(box->text()))
        .arg(textBox ? textBox->textRoom().width() : -1);
}

} // namespace

class tst_Fonts : public QObject
{
    Q_OBJECT
private slots:
    void facesInUse();
    void boxesShowTheirFirstCharacter_data();
    void boxesShowTheirFirstCharacter();
    void aCountWiderThanItsBoxShowsItsFirstDigit();
};

// The face this run expects is the one the windows get.
void tst_Fonts::facesInUse()
{
    const QString expected = qEnvironmentVariable("NUMERI_EXPECTED_FACE");
    if (expected.isEmpty())
        QSKIP("NUMERI_EXPECTED_FACE is not set: run through CTest");
    Run run;
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    for (const QString &name : {poolName(1), kFirstSlot, kBanner, kText20, u"Text16"_s})
        QCOMPARE(QFontInfo(box(window, name)->font()).family(), expected);
    QCOMPARE(QFontInfo(button(window, kOk)->font()).family(), expected);
}

void tst_Fonts::boxesShowTheirFirstCharacter_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : todaysExercises())
        QTest::newRow(qPrintable(nameOf(e))) << e;
}

// Through an answer, every box the pupil cannot type into (the pool, the
// slots, the banner, the score board, the symbol box) shows its text from
// the first character.
void tst_Fonts::boxesShowTheirFirstCharacter()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QStringList wrong;
    auto look = [&] {
        for (QLineEdit *b : window->findChildren<QLineEdit *>()) {
            // The answer box follows the pupil's typing instead.
            const bool typedInto = !b->isReadOnly() && b->isEnabled();
            if (!typedInto && !b->text().isEmpty() && b->isVisibleTo(window) && !showsFromTheStart(b))
                wrong << describe(b);
        }
    };
    look();
    const Pair pair = preparePair(window, exercise, true);
    QVERIFY(pair);
    look();
    WhilePausing during([&] {
        look();
        return true;
    });
    click(window, kOk);
    QVERIFY(pausesOver());
    look();
    wrong.removeDuplicates();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
}

// A count grown wider than its box still shows its first digit.
void tst_Fonts::aCountWiderThanItsBoxShowsItsFirstDigit()
{
    layout::Sheet sheet;
    ScoreBoard board({0, 0}, sheet);
    board.showRight(score::Score{std::numeric_limits<score::RightCount>::max(), 0});
    const QLineEdit *count = box(&board, u"Text16"_s);
    QVERIFY(count);
    QVERIFY2(!qobject_cast<const TextBox *>(count)->fits(count->text(), count->font()), qPrintable(describe(count)));
    QVERIFY2(showsFromTheStart(count), qPrintable(describe(count)));
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
