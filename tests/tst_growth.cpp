// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing grows with use: a lesson of ten thousand answers, typed and
// confirmed as a pupil does, leaves the program holding no more memory than
// after the first hundred, but for what its caches take as the counts grow
// a digit (under 1 %). The boxes that the program empties or refills keep
// no undo history of what was typed into them: when they did, the heap
// grew by some 200 bytes an answer, nearly doubling it.

#include "support/pupil.h"

#include <malloc.h>

// Under the address checker, malloc is the checker's, which glibc's counts
// know nothing of: the checker's own count instead.
#if defined(__SANITIZE_ADDRESS__)
#define NUMERI_CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMERI_CHECKED_HEAP 1
#endif
#endif
#ifdef NUMERI_CHECKED_HEAP
#include <sanitizer/allocator_interface.h>
#endif

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// Bytes of the heap in use now, the large blocks that malloc maps apart
// included.
std::size_t heapInUse()
{
#ifdef NUMERI_CHECKED_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// One answer in the window: two numbers picked, the answer typed key by key
// (a wrong one every third time, then corrected), "Ok". A row with fewer
// than two numbers left is dealt anew.
void answerOnce(ExerciseWindow *window, Exercise exercise, int n)
{
    if (poolNumbers(window) < 2)
        click(window, kAncora);
    int boxes[2] = {0, 0};
    for (int k = 1, found = 0; k <= ExerciseWindow::kPoolSize && found < 2; ++k) {
        if (poolValueAt(window, k) != 0)
            boxes[found++] = k;
    }
    const int a = poolValueAt(window, boxes[0]);
    const int b = poolValueAt(window, boxes[1]);
    clickPool(window, boxes[0]);
    if (!poolUnlocked(window))
        return;
    clickPool(window, boxes[1]);
    const int right = result(exercise, a, b);
    if (n % 3 == 0) {
        type(QString::number(right + 1));
        click(window, kOk);
        if (!pausesOver())
            return;
        // The wrong answer stays selected: typed over.
    }
    type(QString::number(right));
    click(window, kOk);
    if (!pausesOver())
        QTest::qFail("the answer's pauses did not end", __FILE__, __LINE__);
}

} // namespace

class tst_Growth : public QObject
{
    Q_OBJECT
private slots:
    void tenThousandAnswers_data();
    void tenThousandAnswers();
};

void tst_Growth::tenThousandAnswers_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::newRow("Somma") << Exercise::Somma;
    QTest::newRow("Differenza") << Exercise::Differenza;
}

void tst_Growth::tenThousandAnswers()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address checker keeps the heap's figures to itself");
#endif
    QFETCH(Exercise, exercise);
    constexpr int kWarmUp = 100;
    constexpr int kLesson = 10000;
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    for (int n = 0; n < kWarmUp; ++n) {
        answerOnce(window, exercise, n);
        if (QTest::currentTestFailed())
            return;
    }
    const std::size_t after100 = heapInUse();
    for (int n = kWarmUp; n < kLesson; ++n) {
        answerOnce(window, exercise, n);
        if (QTest::currentTestFailed())
            return;
    }
    const std::size_t after10000 = heapInUse();
    const double ratio = static_cast<double>(after10000) / static_cast<double>(after100);
    const double perAnswer = (static_cast<double>(after10000) - static_cast<double>(after100)) / (kLesson - kWarmUp);
    qInfo("heap in use: %zu bytes after %d answers, %zu after %d: %.3f times, %.1f bytes an answer", after100,
          kWarmUp, after10000, kLesson, ratio, perAnswer);
    QCOMPARE(static_cast<qint64>(window->round().score().right), static_cast<qint64>(kLesson));
    QVERIFY2(ratio < 1.02, qPrintable(u"the heap grew %1 times, %2 bytes an answer"_s.arg(ratio).arg(perAnswer)));
}

QTEST_MAIN(tst_Growth)
#include "tst_growth.moc"
