// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus mark on the flat buttons and the pool boxes: once the
// pupil moves the focus with Tab, the focused control shows a frame that
// stands out from its own fill and from the window around it; with the
// mouse alone, nothing of it shows.

#include "support/pupil.h"
#include "support/colours.h"

#include "kit/flat_button.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// The pixels of the ring `from` to `to` pixels in from the control's edge.
QList<QColor> ring(const QImage &image, int from, int to)
{
    QList<QColor> pixels;
    const int w = image.width();
    const int h = image.height();
    for (int d = from; d <= to; ++d) {
        for (int x = d; x < w - d; ++x)
            pixels << QColor(image.pixel(x, d)) << QColor(image.pixel(x, h - 1 - d));
        for (int y = d + 1; y < h - 1 - d; ++y)
            pixels << QColor(image.pixel(d, y)) << QColor(image.pixel(w - 1 - d, y));
    }
    return pixels;
}

// The share of `pixels` that stands out from `against` by at least `ratio`.
double shareStandingOut(const QList<QColor> &pixels, const QColor &against, double ratio)
{
    int out = 0;
    for (const QColor &c : pixels)
        out += contrast(c, against) >= ratio ? 1 : 0;
    return pixels.isEmpty() ? 0 : double(out) / pixels.size();
}

// The mark's dashes are black: no fill or frame of the windows is.
int markPixels(const QList<QColor> &pixels)
{
    return int(std::count(pixels.begin(), pixels.end(), QColor(Qt::black)));
}

// A flat button's fill is what its face shows, edge to edge, without the
// focus; a box's is its base colour.
QColor fillOf(const QWidget *control, const QImage &unfocused)
{
    if (qobject_cast<const FlatButton *>(control))
        return unfocused.pixelColor(3, 3);
    return control->palette().color(QPalette::Base);
}

bool tabTo(const QWidget *target)
{
    for (int tab = 0; tab < 40; ++tab) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return false;
}

// The start menu, or an exercise window opened from it.
QWidget *show(Run &run, const QString &window)
{
    if (window == u"iniziorel")
        return run.menu();
    for (Exercise e : todaysExercises()) {
        if (nameOf(e) == window)
            return run.open(e);
    }
    return nullptr;
}

} // namespace

class tst_FocusMark : public QObject
{
    Q_OBJECT
private slots:
    void standsOut_data();
    void standsOut();
    void notWithTheMouse_data();
    void notWithTheMouse();
};

void tst_FocusMark::standsOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // The menu's buttons, Command1 down, one for each exercise.
    for (int b = 1; b <= todaysExercises().size(); ++b)
        QTest::addRow("start menu, Command%d", b) << u"iniziorel"_s << u"Command%1"_s.arg(b);
    for (Exercise e : todaysExercises()) {
        for (const QString &control : {kOk, kAncora, kMenu, poolName(1)})
            QTest::addRow("%s, %s", qPrintable(nameOf(e)), qPrintable(control)) << nameOf(e) << control;
    }
    for (const QString &symbol : {u">"_s, u"<"_s, u"="_s})
        QTest::addRow("Confronto, %s", qPrintable(symbol)) << nameOf(Exercise::Confronto) << symbolButton(symbol);
}

// Half the mark, at least, is a colour that stands out by 3 to 1 or more
// from the control's fill and from the window's background; where the mark
// runs, the control without the focus shows its plain fill.
void tst_FocusMark::standsOut()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    Run run;
    QWidget *shown = show(run, window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget *target = pupil::control(shown, control);
    QVERIFY(target);

    // The keyboard moves the focus off the control first (the first control
    // of a window holds it when the window opens).
    do
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    while (QApplication::focusWidget() == target);
    const QImage withoutFocus = target->grab().toImage();
    const QList<QColor> unfocused = ring(withoutFocus, 1, 2);
    QVERIFY(tabTo(target));
    const QList<QColor> mark = ring(target->grab().toImage(), 1, 2);

    const QColor fill = fillOf(target, withoutFocus);
    const QColor background = shown->palette().color(QPalette::Window);
    const double againstFill = shareStandingOut(mark, fill, 3.0);
    const double againstWindow = shareStandingOut(mark, background, 3.0);
    QVERIFY2(againstFill >= 0.45, qPrintable(u"%1 % of the mark stands out from the fill"_s.arg(againstFill * 100)));
    QVERIFY2(againstWindow >= 0.45,
             qPrintable(u"%1 % of the mark stands out from the window"_s.arg(againstWindow * 100)));
    // Without the focus the same pixels show no mark at all.
    QCOMPARE(markPixels(unfocused), 0);
    QVERIFY(markPixels(mark) > mark.size() / 4);
}

void tst_FocusMark::notWithTheMouse_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("control");
    QTest::newRow("concordi, Ok") << Exercise::Concordi << kOk;
    QTest::newRow("concordi, a pool box") << Exercise::Concordi << poolName(6);
    QTest::newRow("Somma, Ancora") << Exercise::Somma << kAncora;
}

// A pupil who only uses the mouse never sees the mark on whatever a click
// gave the focus. (A pool box takes the focus as the button goes down; the
// release is kept outside it, so that nothing is picked and the box stays
// enabled.)
void tst_FocusMark::notWithTheMouse()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, control);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QWidget *target = pupil::control(window, control);
    QVERIFY(target);
    const bool poolBox = control.startsWith(u"Text"_s);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    if (poolBox) {
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(markPixels(ring(target->grab().toImage(), 1, 2)), 0);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    } else {
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }
    QVERIFY(pausesOver());
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(markPixels(ring(target->grab().toImage(), 1, 2)), 0);
}

QTEST_MAIN(tst_FocusMark)
#include "tst_focus_mark.moc"
