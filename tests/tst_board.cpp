// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows at the classroom board: the zoom steps and their keys, full
// screen, a finger's taps and pinch, and the keypad for typed answers. CTest
// runs this on a 4K screen and on a projector's 1024 x 768, so every
// expectation is worked out from the screen the test finds.

#include "support/pupil.h"

#include "core/random.h"
#include "kit/layout.h"
#include "board/presentation.h"
#include "board/scaled_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QGroupBox>
#include <QLoggingCategory>
#include <QPointingDevice>
#include <QProcess>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// The largest zoom step, up to `asked`, at which `twips` fits the screen.
int largestFitting(QSize twips, int asked)
{
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    int best = Presentation::kSteps.front();
    for (int step : Presentation::kSteps) {
        if (step <= asked && std::lround(twips.width() * step / 1500.0) <= room.width()
            && std::lround(twips.height() * step / 1500.0) <= room.height())
            best = step;
    }
    return best;
}

// Every control placed from the table is where the table puts it at
// `factor`, moved by `origin` when it belongs to the window itself, to
// within a pixel at each edge.
QStringList misplaced(const QWidget *window, double factor, QPoint origin = {})
{
    QStringList wrong;
    int placed = 0;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const std::optional<layout::Rect> twips = layout::Sheet::placeOf(control);
        if (!twips)
            continue;
        ++placed;
        QRectF expected(twips->at.x, twips->at.y, twips->size.width, twips->size.height);
        expected = QRectF(expected.topLeft() * factor / 15, expected.size() * factor / 15);
        if (control->parentWidget() == window)
            expected.translate(origin);
        const QRect got = control->geometry();
        const bool near = std::abs(got.left() - expected.left()) <= 1 && std::abs(got.top() - expected.top()) <= 1
                          && std::abs(got.x() + got.width() - expected.right()) <= 1
                          && std::abs(got.y() + got.height() - expected.bottom()) <= 1;
        if (!near)
            wrong << u"%1 at %2,%3 %4x%5, not %6,%7 %8x%9"_s.arg(control->objectName())
                         .arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())
                         .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height());
    }
    if (placed < 7)
        wrong << u"only %1 controls placed"_s.arg(placed);
    return wrong;
}

// The font sizes of every control, to compare two moments.
QMap<QString, double> fontSizes(const QWidget *window)
{
    QMap<QString, double> sizes;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (layout::Sheet::placeOf(control))
            sizes[control->objectName()] = control->font().pointSizeF();
    }
    return sizes;
}

void zoomKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(to, key, modifiers);
}

ScaledWindow *scaled(QWidget *window)
{
    return qobject_cast<ScaledWindow *>(window);
}

// For each pixel of `a`, a pixel of `b` within one pixel of it (one of the
// window's pixels: more of the screen's on a screen that Qt scales) shows
// nearly the same colour: the share of pixels for which that holds, and the
// share that are exactly the same.
struct Likeness {
    double near = 0;
    double exact = 0;
};
Likeness likeness(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return {};
    auto close = [](QRgb p, QRgb q) {
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))})
               <= 48;
    };
    const int reach = std::max(1, int(std::ceil(a.devicePixelRatio())));
    qint64 near = 0;
    qint64 exact = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            exact += p == b.pixel(x, y);
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy) {
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int xx = x + dx;
                    const int yy = y + dy;
                    found = xx >= 0 && yy >= 0 && xx < b.width() && yy < b.height() && close(p, b.pixel(xx, yy));
                }
            }
            near += found;
        }
    }
    const double all = double(a.width()) * a.height();
    return {near / all, exact / all};
}

// Each window in a few states, the same each time: the start menu with the
// keyboard's focus mark, and each exercise with a row from a fixed seed, a
// pair and its answer, and the focus mark on a control.
QMap<QString, QImage> pictures(Run &run)
{
    QMap<QString, QImage> taken;
    QWidget *menu = run.menu();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    taken[u"menu"_s] = menu->grab().toImage();
    for (Exercise e : todaysExercises()) {
        ExerciseWindow *window = run.open(e);
        if (!window)
            return {};
        shared_random::seed(20261224);
        click(window, kAncora);
        taken[nameOf(e)] = window->grab().toImage();
        // The empty boxes alone, their frames and fills with no text on them.
        for (const QString &name : {kFirstSlot, kSecondSlot, u"Text16"_s, u"Text19"_s})
            taken[nameOf(e) + u" box "_s + name] = control(window, name)->grab().toImage();
        if (!preparePair(window, e, true))
            return {};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        taken[nameOf(e) + u" with a pair"_s] = window->grab().toImage();
        click(window, kOk);
        if (!pausesOver())
            return {};
        run.backToMenu(window);
    }
    return taken;
}

} // namespace
// What Qt's X11 platform says each time it makes a window's backing store
// new shared memory, while a test listens.
QStringList *storesMade = nullptr;
QtMessageHandler otherHandler = nullptr;

void noteStoreMade(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (storesMade && qstrcmp(context.category, "qt.qpa.xcb") == 0) {
        if (message.contains(u"creating shared memory"_s))
            *storesMade << message;
        return;
    }
    if (otherHandler)
        otherHandler(type, context, message);
}

class tst_Board : public QObject
{
    Q_OBJECT
private slots:
    void eachStep_data();
    void eachStep();
    void keys_data();
    void keys();
    void stopsAtTheScreensEdge_data();
    void stopsAtTheScreensEdge();
    void oneZoomForAllWindows();
    void zoomChangesNothingElse_data();
    void zoomChangesNothingElse();
    void zoomDuringAPause();
    void zoomStepsFindTheStoreReady();
    void fullScreen_data();
    void fullScreen();
    void taps_data();
    void taps();
    void tapsDuringAPause();
    void pinch();
    void keypadShowsAtTheBoardOnly();
    void textInkedAtTheBoardsSizes_data();
    void textInkedAtTheBoardsSizes();
    void keypadTypesAtTheCursor_data();
    void keypadTypesAtTheCursor();
    void wayOutByTouch();
    void keypadOkConfirms_data();
    void keypadOkConfirms();
    void twoHundredPercentLooksLikeScaleFactorTwo();
    void picturesAtScaleFactorTwo();
};

void tst_Board::eachStep_data()
{
    QTest::addColumn<Which>("window");
    QTest::addColumn<int>("step");
    for (Which w : allWindows()) {
        for (int step : Presentation::kSteps)
            QTest::addRow("%s at %d %%", qPrintable(rowName(w)), step) << w << step;
    }
}

// At each step a window is its table times the zoom, size, every control
// and every font; a step too large for the screen gives the largest that
// fits, and the window stays on the screen.
void tst_Board::eachStep()
{
    QFETCH(Which, window);
    QFETCH(int, step);
    Run run;
    QWidget *shown = showWindow(run, window);
    QVERIFY(shown);
    const QMap<QString, double> atFirst = fontSizes(shown);
    run.presentation().setZoom(step);

    const int expected = largestFitting(clientTwips(window), step);
    QCOMPARE(scaled(shown)->zoomShown(), expected);
    const double factor = expected / 100.0;
    const QSize twips = clientTwips(window);
    QVERIFY(std::abs(shown->width() - twips.width() * factor / 15) <= 1);
    QVERIFY(std::abs(shown->height() - twips.height() * factor / 15) <= 1);
    const QStringList wrong = misplaced(shown, factor);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
    const QMap<QString, double> now = fontSizes(shown);
    for (auto it = atFirst.cbegin(); it != atFirst.cend(); ++it)
        QVERIFY2(std::abs(now[it.key()] - it.value() * factor) < 0.26 * factor, qPrintable(it.key()));
    QVERIFY(shown->screen()->availableGeometry().contains(shown->frameGeometry()));
}

void tst_Board::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << 150 << 175;
    QTest::newRow("Ctrl+Shift++") << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << 150 << 175;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 150 << 175;
    QTest::newRow("Ctrl with the keypad's +") << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 150 << 175;
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << 150 << 125;
    QTest::newRow("Ctrl with the keypad's -") << int(Qt::Key_Minus) << int(ctrl | Qt::KeypadModifier) << 150 << 125;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 250 << 100;
    QTest::newRow("nothing below 100 %") << int(Qt::Key_Minus) << ctrl << 100 << 100;
    QTest::newRow("+ without Ctrl is typing") << int(Qt::Key_Plus) << 0 << 150 << 150;
    QTest::newRow("Alt++ is no zoom") << int(Qt::Key_Plus) << int(Qt::AltModifier) << 150 << 150;
    // The wheel: one notch either way.
    QTest::newRow("Ctrl with the wheel up") << -1 << ctrl << 150 << 175;
    QTest::newRow("Ctrl with the wheel down") << -2 << ctrl << 150 << 125;
    QTest::newRow("the wheel without Ctrl") << -1 << 0 << 150 << 150;
}

// Every form of the zoom keys, on the control that has the keyboard, in the
// window where typing happens.
void tst_Board::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(int, to);
    Run run;
    QWidget *window = showWindow(run, Exercise::Somma);
    QVERIFY(window);
    run.presentation().setZoom(from);
    click(window, kText20);
    if (key >= 0) {
        zoomKey(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        QWidget *under = control(window, kText20);
        const QPoint at = under->rect().center();
        QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, key == -1 ? 120 : -120), Qt::NoButton,
                          Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
    }
    QCOMPARE(run.presentation().zoom(), to);
    QCOMPARE(scaled(window)->zoomShown(), largestFitting(clientTwips(Exercise::Somma), to));
}

void tst_Board::stopsAtTheScreensEdge_data()
{
    QTest::addColumn<Which>("window");
    for (Which w : allWindows())
        QTest::newRow(qPrintable(rowName(w))) << w;
}

// Zooming in as far as the keys go ends at the largest step at which the
// window still fits its screen; the window stays whole on the screen.
void tst_Board::stopsAtTheScreensEdge()
{
    QFETCH(Which, window);
    Run run;
    QWidget *shown = showWindow(run, window);
    QVERIFY(shown);
    for (std::size_t press = 0; press < Presentation::kSteps.size() + 2; ++press)
        zoomKey(shown, Qt::Key_Plus);
    const int largest = largestFitting(clientTwips(window), Presentation::kSteps.back());
    QCOMPARE(run.presentation().zoom(), largest);
    QCOMPARE(scaled(shown)->zoomShown(), largest);
    QVERIFY(shown->screen()->availableGeometry().contains(shown->frameGeometry()));
    zoomKey(shown, Qt::Key_0);
    QCOMPARE(scaled(shown)->zoomShown(), 100);
    QCOMPARE(shown->size(), QSize(int(std::lround(clientTwips(window).width() / 15.0)),
                                  int(std::lround(clientTwips(window).height() / 15.0))));
}

// The zoom set in one window holds for the start menu and for every window
// shown later, each as large as its screen allows.
void tst_Board::oneZoomForAllWindows()
{
    Run run;
    QWidget *menu = showWindow(run, std::nullopt);
    QVERIFY(menu);
    zoomKey(menu, Qt::Key_Plus);
    zoomKey(menu, Qt::Key_Plus);
    QCOMPARE(run.presentation().zoom(), 150);
    for (Exercise e : todaysExercises()) {
        ExerciseWindow *window = run.open(e);
        QVERIFY(window);
        QCOMPARE(window->zoomShown(), largestFitting(clientTwips(e), 150));
        const QStringList wrong = misplaced(window, window->zoomShown() / 100.0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
        run.backToMenu(window);
    }
    QCOMPARE(scaled(menu)->zoomShown(), 150);
}

void tst_Board::zoomChangesNothingElse_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : todaysExercises())
        QTest::newRow(qPrintable(nameOf(e))) << e;
}

// The numbers, the picks, the answer typed and its cursor, the focus and the
// scores are the same after a step up and a step down.
void tst_Board::zoomChangesNothingElse()
{
    QFETCH(Exercise, exercise);
    Run run;
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(answerPair(window, exercise, false));
    QVERIFY(preparePair(window, exercise, true));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    auto *answerBox = window->findChild<QLineEdit *>(kText20);
    const int cursor = answerBox ? answerBox->cursorPosition() : 0;
    const QStringList before = everything(window);
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
        zoomKey(window, key);
        QCOMPARE(everything(window), before);
        QCOMPARE(QApplication::focusWidget(), focus);
        if (answerBox)
            QCOMPARE(answerBox->cursorPosition(), cursor);
    }
}

// A step taken while an answer pauses: the pauses run their time out, the
// banner shows through them at the new size, and the answer ends as ever.
void tst_Board::zoomDuringAPause()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    QVERIFY(preparePair(window, Exercise::Concordi, true));
    QList<int> zoomDuring;
    QStringList bannerDuring;
    WhilePausing look([&] {
        if (zoomDuring.isEmpty())
            zoomKey(window, Qt::Key_Plus);
        zoomDuring << window->zoomShown();
        bannerDuring << (box(window, kBanner)->isVisible() ? text(window, kBanner) : u"hidden"_s);
        return true;
    });
    const qint64 started = elapsedMs();
    click(window, kOk);
    QVERIFY(pausesOver());
    QVERIFY(elapsedMs() - started >= 2 * facts::kPauseMs);
    QVERIFY(zoomDuring.size() > 1);
    QCOMPARE(zoomDuring.last(), largestFitting(clientTwips(Exercise::Concordi), 125));
    QCOMPARE(bannerDuring, QStringList(bannerDuring.size(), u"ESATTO!!"_s));
    QCOMPARE(scoreBoard(window), kRightFirst);
    QVERIFY(box(window, kBanner)->isHidden());
    const QStringList wrong = misplaced(window, window->zoomShown() / 100.0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
}

void tst_Board::fullScreen_data()
{
    QTest::addColumn<Which>("window");
    for (Which w : allWindows())
        QTest::newRow(qPrintable(rowName(w))) << w;
}

// Everything a pupil could see in an exercise window but the keypad, which
// shows in full screen.
// All but what shows at the board alone: the keypad and the corner's
// controls.
QStringList withoutKeypad(const QWidget *window)
{
    QStringList lines = everything(window);
    lines.removeIf([](const QString &line) {
        return line.startsWith(u"Tasto"_s) || line.startsWith(u"EsciSchermoIntero "_s) || line.startsWith(u"Chiudi "_s);
    });
    return lines;
}

// F11 makes every window fill its screen with its table as large as fits,
// centred; F11 again brings it back as a window at the zoom in force.
void tst_Board::fullScreen()
{
    QFETCH(Which, window);
    Run run;
    QWidget *shown = showWindow(run, window);
    QVERIFY(shown);
    run.presentation().setZoom(125);
    const int zoom = scaled(shown)->zoomShown();
    const QStringList before = qobject_cast<ExerciseWindow *>(shown) ? withoutKeypad(shown) : QStringList();

    zoomKey(shown, Qt::Key_F11, Qt::NoModifier);
    QVERIFY(run.presentation().fullScreen());
    const QRect screen = shown->screen()->geometry();
    QTRY_COMPARE(shown->geometry(), screen);
    // The keypad stands beside the table of the two windows that take typed
    // answers, or under it, in two rows, on a screen held upright.
    QSize twips = clientTwips(window);
    const bool upright = screen.height() > screen.width();
    if (window && hasAnswerBox(*window)) {
        if (upright)
            twips = QSize(std::max(twips.width(), 5940), twips.height() + 1740);
        else
            twips.rwidth() += 2460;
    }
    // As large as fits, but for the margin the corner's controls need, at
    // the top or the right: a finger's square (44 pixels at the least)
    // with a quarter of it round it.
    double factor = std::min(screen.width() * 15.0 / twips.width(), screen.height() * 15.0 / twips.height());
    const int side = std::max(44, int(std::lround(330 * factor / 2 / 15)));
    const int needed = side + 2 * (side / 4);
    if ((screen.width() - twips.width() * factor / 15) / 2 < needed
        && (screen.height() - twips.height() * factor / 15) / 2 < needed)
        factor = std::min(factor, std::max((screen.width() - 2.0 * needed) * 15 / twips.width(),
                                           (screen.height() - 2.0 * needed) * 15 / twips.height()));
    const QPoint origin((screen.width() - int(std::lround(twips.width() * factor / 15))) / 2,
                        (screen.height() - int(std::lround(twips.height() * factor / 15))) / 2);
    QTRY_VERIFY2(misplaced(shown, factor, origin).isEmpty(), qPrintable(misplaced(shown, factor, origin).join(u"; "_s)));
    // Centred: the margins on either side differ by a pixel at most.
    const QSize table(int(std::lround(twips.width() * factor / 15)), int(std::lround(twips.height() * factor / 15)));
    QVERIFY(std::abs(origin.x() * 2 + table.width() - screen.width()) <= 1);
    QVERIFY(std::abs(origin.y() * 2 + table.height() - screen.height()) <= 1);
    // The corner's controls: in the screen, square, a finger's size, outside
    // the table and apart; "Chiudi" on the start menu alone.
    const QList<QWidget *> corner = scaled(shown)->cornerControls();
    QCOMPARE(corner.size(), window ? 1 : 2);
    QRegion cornerArea;
    for (QWidget *control : corner) {
        QVERIFY(control->isVisible());
        const QRect at = control->geometry();
        QVERIFY2(QRect(QPoint(), screen.size()).contains(at), qPrintable(control->objectName()));
        QVERIFY(at.width() == at.height() && at.width() >= 44);
        QVERIFY2(!at.intersects(QRect(origin, table)), qPrintable(control->objectName()));
        QVERIFY(!cornerArea.intersects(at));
        cornerArea += at.adjusted(-1, -1, 1, 1);
    }
    // On the screen itself: nothing but the window's own background
    // outside the table and the corner's controls.
    QTest::qWait(100);
    const QImage onScreen = shown->screen()->grabWindow(0).toImage();
    QCOMPARE(onScreen.size(), screen.size());
    const QRgb background = shown->palette().color(QPalette::Window).rgb();
    const QRect inside = QRect(origin, table).adjusted(-1, -1, 1, 1);
    int outsideTable = 0;
    int notBackground = 0;
    for (int y = 0; y < onScreen.height(); y += 3) {
        for (int x = 0; x < onScreen.width(); x += 3) {
            if (inside.contains(x, y) || cornerArea.contains(QPoint(x, y)))
                continue;
            ++outsideTable;
            notBackground += (onScreen.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        }
    }
    QCOMPARE(notBackground, 0);
    QVERIFY(outsideTable > 0);
    if (!before.isEmpty())
        QCOMPARE(withoutKeypad(shown), before);
    // A zoom key changes nothing in full screen.
    zoomKey(shown, Qt::Key_Plus);
    QVERIFY(misplaced(shown, factor, origin).isEmpty());

    // The windows shown later fill the screen too.
    if (window) {
        run.backToMenu(shown);
        QTRY_COMPARE(run.menu()->geometry(), screen);
        QCOMPARE(run.open(*window), shown);
        QTRY_COMPARE(shown->geometry(), screen);
    }

    zoomKey(shown, Qt::Key_F11, Qt::NoModifier);
    QVERIFY(!run.presentation().fullScreen());
    QTRY_VERIFY(shown->size() != screen.size());
    for (QWidget *control : corner)
        QVERIFY(control->isHidden());
    QCOMPARE(scaled(shown)->zoomShown(), zoom);
    QTRY_VERIFY(misplaced(shown, zoom / 100.0).isEmpty());
    if (!before.isEmpty())
        QCOMPARE(withoutKeypad(shown), before);
}

// At a board answered by touch alone: the corner's "Esci dallo schermo
// intero" leaves full screen for every window, and the start menu's
// "Chiudi" ends the program as closing the menu does. Both are reached by
// Tab too, after every other control.
// On X11, where a larger window needs new memory for its store, a zoom
// step after the last has settled paints into memory made ready for it, up
// to the largest step and back down; and that store holds what the window
// draws, whole.
void tst_Board::zoomStepsFindTheStoreReady()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("only X11's stores are remade as a window grows");
    QStringList made;
    storesMade = &made;
    otherHandler = qInstallMessageHandler(noteStoreMade);
    QLoggingCategory::setFilterRules(u"qt.qpa.xcb.debug=true"_s);
    const auto stopListening = qScopeGuard([] {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(otherHandler);
        storesMade = nullptr;
    });
    Run run;
    QWidget *menu = showWindow(run, Which());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QString mine = u"name=\"%1\""_s.arg(menu->windowHandle()->objectName());
    auto madeForMenu = [&] {
        return std::count_if(made.cbegin(), made.cend(), [&](const QString &line) { return line.contains(mine); });
    };
    QTRY_VERIFY2(madeForMenu() > 0, "Qt said nothing of the menu's store");

    // The store, all of it sent to the screen, is what the window draws.
    auto storeDrawn = [menu] {
        menu->backingStore()->flush(QRegion(menu->rect()), menu->windowHandle());
        const QImage onScreen = menu->screen()->grabWindow(menu->winId()).toImage();
        return onScreen.convertToFormat(QImage::Format_RGB32)
               == menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QList<int> steps(Presentation::kSteps.begin() + 1, Presentation::kSteps.end());
    steps.append(QList<int>(Presentation::kSteps.rbegin() + 1, Presentation::kSteps.rend()));
    QStringList remade;
    QStringList spoilt;
    for (int step : steps) {
        if (!scaled(menu)->fitsAt(step))
            continue;
        made.clear();
        run.presentation().setZoom(step);
        // The step's paint, now: the store is resized in it.
        menu->repaint();
        QCOMPARE(menu->backingStore()->size(), menu->size());
        if (madeForMenu() && step != steps.front())
            remade << u"%1 %"_s.arg(step);
        // Settled: the store readied for the next step.
        QTest::qWait(50);
        if (!storeDrawn())
            spoilt << u"%1 %"_s.arg(step);
    }
    QVERIFY2(remade.isEmpty(), qPrintable(u"new memory at the step to "_s + remade.join(u", "_s)));
    QVERIFY2(spoilt.isEmpty(), qPrintable(u"the store holds something else after "_s + spoilt.join(u", "_s)));
}

void tst_Board::wayOutByTouch()
{
    Run run;
    run.presentation().setFullScreen(true);
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    tap(window, u"EsciSchermoIntero"_s);
    QVERIFY(!run.presentation().fullScreen());
    QTRY_VERIFY(window->size() != window->screen()->geometry().size());
    QVERIFY(control(window, u"EsciSchermoIntero"_s)->isHidden());

    run.presentation().setFullScreen(true);
    run.backToMenu(window);
    QWidget *menu = run.menu();
    QTRY_COMPARE(menu->geometry(), menu->screen()->geometry());
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QVERIFY(tabTo(menu, u"Command5"_s));
    press(Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), u"EsciSchermoIntero"_s);
    press(Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), u"Chiudi"_s);
    tap(menu, u"Chiudi"_s);
    QVERIFY(!menu->isVisible());
    QCOMPARE(visibleWindows(), QList<QWidget *>{});
}

void tst_Board::taps_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : todaysExercises())
        QTest::newRow(qPrintable(nameOf(e))) << e;
}

// A finger's tap on each kind of control does what a click does: the menu's
// buttons, the pool boxes with their pause and lock, the symbols, Ok with its
// banner and count, Ancora and Menu.
void tst_Board::taps()
{
    QFETCH(Exercise, exercise);
    Run run;
    QPushButton *opens = nullptr;
    for (QPushButton *b : run.menu()->findChildren<QPushButton *>()) {
        if (b->text() == nameOf(exercise))
            opens = b;
    }
    QVERIFY(opens);
    tap(opens);
    ExerciseWindow *window = nullptr;
    for (ExerciseWindow *w : exerciseWindows()) {
        if (w->isVisible())
            window = w;
    }
    QVERIFY(window);
    QVERIFY(run.menu()->isHidden());

    const auto [i, j] = dealUntil(window, [exercise](int a, int b) {
        return !judgesSigns(exercise) || ((a > 0) == (b > 0)) == (exercise == Exercise::Concordi);
    });
    QVERIFY(i);
    const QStringList pool = poolTexts(window);
    QList<int> lockedDuring;
    WhilePausing look([&] {
        lockedDuring << enabledPoolBoxes(window);
        return true;
    });
    tap(window, poolName(i));
    QVERIFY(pausesOver());
    QVERIFY(!lockedDuring.isEmpty());
    QCOMPARE(lockedDuring, QList<int>(lockedDuring.size(), 0));
    QCOMPARE(text(window, kFirstSlot), pool[i - 1]);
    tap(window, poolName(j));
    QCOMPARE(text(window, kSecondSlot), pool[j - 1]);
    QCOMPARE(enabledPoolBoxes(window), 0);

    const int a = *poolValue(pool[i - 1]);
    const int b = *poolValue(pool[j - 1]);
    if (exercise == Exercise::Confronto) {
        tap(window, symbolButton(trueSymbol(a, b)));
        QCOMPARE(text(window, kText20), trueSymbol(a, b));
    }
    if (hasAnswerBox(exercise)) {
        // The focus elsewhere first: the tap must give it to the box, as a
        // click would, for the typing to land there.
        press(Qt::Key_Tab);
        QVERIFY(!box(window, kText20)->hasFocus());
        tap(window, kText20);
        QVERIFY(box(window, kText20)->hasFocus());
        type(QString::number(result(exercise, a, b)));
        QCOMPARE(text(window, kText20), QString::number(result(exercise, a, b)));
    }
    QStringList banner;
    WhilePausing during([&] {
        banner << text(window, kBanner);
        return false;
    });
    tap(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(banner, QStringList{u"ESATTO!!"_s});
    QCOMPARE(scoreBoard(window), kRightFirst);

    const QStringList used = poolTexts(window);
    tap(window, kAncora);
    QCOMPARE(poolNumbers(window), ExerciseWindow::kPoolSize);
    QVERIFY(poolTexts(window) != used);
    tap(window, kMenu);
    QVERIFY(window->isHidden());
    QVERIFY(run.menu()->isVisible());
}

// A tap on Ancora inside Ok's pause runs inside it, as a click does; a
// finger that slides off a button before it lifts presses nothing.
void tst_Board::tapsDuringAPause()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    QVERIFY(preparePair(window, Exercise::Concordi, true));
    int pausesAtTap = 0;
    WhilePausing look([&] {
        pausesAtTap = pausesRunning();
        tap(window, kAncora);
        return false;
    });
    const QStringList rowBefore = poolTexts(window);
    click(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(pausesAtTap, 1);
    QVERIFY(poolTexts(window) != rowBefore);

    QWidget *ancora = control(window, kAncora);
    const QStringList row = poolTexts(window);
    const QPoint on = ancora->mapTo(window, ancora->rect().center());
    const QPoint off = ancora->mapTo(window, QPoint(-20, -20));
    QTest::touchEvent(window, touchScreen()).press(0, on, window);
    QTest::touchEvent(window, touchScreen()).move(0, off, window);
    QTest::touchEvent(window, touchScreen()).release(0, off, window);
    QCOMPARE(poolTexts(window), row);
}

// Two fingers spreading zoom in a step each time their distance has grown
// by a quarter, closing zoom out the same way; the box under the first
// finger is not picked.
void tst_Board::pinch()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    run.presentation().setZoom(150);
    QWidget *first = control(window, poolName(3));
    const QPoint a = first->mapTo(window, first->rect().center());
    const QPoint b = a + QPoint(40, 0);
    const QStringList pool = poolTexts(window);

    QTest::touchEvent(window, touchScreen()).press(0, a, window);
    QTest::touchEvent(window, touchScreen()).move(0, a, window).press(1, b, window);
    QTest::touchEvent(window, touchScreen()).move(0, a - QPoint(10, 0), window).move(1, b + QPoint(10, 0), window);
    QTest::touchEvent(window, touchScreen()).release(0, a - QPoint(10, 0), window).release(1, b + QPoint(10, 0), window);
    QCOMPARE(run.presentation().zoom(), largestFitting(clientTwips(Exercise::Somma), 175) == 175 ? 175 : 150);
    QCOMPARE(poolTexts(window), pool);
    QCOMPARE(text(window, kFirstSlot), QString());
    QVERIFY(pausesOver());

    // Closing in two moves: a step out for each.
    const int zoomed = run.presentation().zoom();
    const QPoint c = control(window, poolName(3))->mapTo(window, QPoint(5, 5));
    const QPoint d = c + QPoint(200, 0);
    QTest::touchEvent(window, touchScreen()).press(0, c, window).press(1, d, window);
    QTest::touchEvent(window, touchScreen()).move(0, c + QPoint(30, 0), window).move(1, d - QPoint(30, 0), window);
    QTest::touchEvent(window, touchScreen()).move(0, c + QPoint(60, 0), window).move(1, d - QPoint(60, 0), window);
    QTest::touchEvent(window, touchScreen()).release(0, c + QPoint(60, 0), window).release(1, d - QPoint(60, 0), window);
    QCOMPARE(run.presentation().zoom(), zoomed == 175 ? 125 : 100);
    QCOMPARE(poolTexts(window), pool);
}

// The keypad: at a desktop none; once a finger touches the answer box, and
// in full screen, its keys beside the table, each at least 44 pixels square,
// covering none of the controls a pupil needs, and out of the tab order.
void tst_Board::textInkedAtTheBoardsSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a keypad key") << u"Tasto7"_s;
    QTest::newRow("Cancella") << u"TastoCancella"_s;
    QTest::newRow("the schema's +") << u"Label10"_s;
    QTest::newRow("Ok") << u"Command1"_s;
    QTest::newRow("the instructions") << u"Label5"_s;
}

// In full screen, on however large a board, every text is drawn: the
// larger sizes from the letters' outlines (Qt keeps no pictures of glyphs
// that large, and draws none where it is told to keep them).
void tst_Board::textInkedAtTheBoardsSizes()
{
    QFETCH(QString, name);
    // The share of the control's pixels its text blackens, in thousandths,
    // at the least: a few times less than any of these texts covers.
    constexpr int least = 20;
    Run run;
    run.presentation().setFullScreen(true);
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    tap(window, kText20);
    QWidget *shown = control(window, name);
    QVERIFY(shown && shown->isVisible());
    const QImage picture = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qsizetype inked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            inked += qGray(picture.pixel(x, y)) < 64;
    }
    const qsizetype area = qsizetype(picture.width()) * picture.height();
    QVERIFY2(inked * 1000 >= area * least,
             qPrintable(u"%1 of %2 pixels inked at %3 pt"_s.arg(inked).arg(area).arg(shown->font().pointSizeF())));
}

void tst_Board::keypadShowsAtTheBoardOnly()
{
    Run run;
    ExerciseWindow *window = run.open(Exercise::Differenza);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList keys{u"Tasto0"_s, u"Tasto5"_s, u"Tasto9"_s, u"Tasto+"_s, u"Tasto-"_s, u"TastoCancella"_s};
    click(window, kText20);
    QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
    for (const QString &key : keys)
        QVERIFY2(control(window, key)->isHidden(), qPrintable(key));
    const QSize desktop = window->size();

    tap(window, kText20);
    QVERIFY(control(window, u"Tasto5"_s)->isVisible());
    QVERIFY(window->width() > desktop.width());
    QCOMPARE(window->height(), desktop.height());
    QCOMPARE(text(window, kText20), u"12"_s);

    auto checkKeys = [&] {
        const QStringList needed{kFirstSlot, kSecondSlot, kText20, kOk, kBanner, u"Frame1"_s};
        for (QPushButton *key : window->findChildren<QPushButton *>()) {
            if (!key->objectName().startsWith(u"Tasto"_s))
                continue;
            QVERIFY2(key->isVisible(), qPrintable(key->objectName()));
            QVERIFY2(key->width() >= 44 && key->height() >= 44,
                     qPrintable(u"%1 %2x%3"_s.arg(key->objectName()).arg(key->width()).arg(key->height())));
            QCOMPARE(key->accessibleName(), key->text());
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            QVERIFY(window->rect().contains(key->geometry()));
            for (const QString &name : needed)
                QVERIFY2(!key->geometry().intersects(control(window, name)->geometry()),
                         qPrintable(key->objectName() + u" over "_s + name));
            for (int k = 1; k <= ExerciseWindow::kPoolSize; ++k)
                QVERIFY(!key->geometry().intersects(control(window, poolName(k))->geometry()));
        }
    };
    checkKeys();
    // Tab goes round the window's own order, never to a key.
    for (int tabs = 0; tabs < 20; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!QApplication::focusWidget()->objectName().startsWith(u"Tasto"_s));
    }

    // In full screen in a window never touched, too.
    run.backToMenu(window);
    ExerciseWindow *somma = run.open(Exercise::Somma);
    QVERIFY(somma);
    QVERIFY(control(somma, u"Tasto5"_s)->isHidden());
    zoomKey(somma, Qt::Key_F11, Qt::NoModifier);
    QTRY_COMPARE(somma->geometry(), somma->screen()->geometry());
    window = somma;
    QTRY_VERIFY(control(somma, u"Tasto5"_s)->isVisible());
    checkKeys();
    // Under the table on a screen held upright, so that the window takes
    // the height; beside it otherwise.
    const QRect answer = control(somma, kText20)->geometry();
    const bool upright = somma->screen()->geometry().height() > somma->screen()->geometry().width();
    for (const QString &key : keys) {
        const QRect at = control(somma, key)->geometry();
        QVERIFY2(upright ? at.top() > control(somma, u"Frame1"_s)->geometry().bottom() : at.left() > answer.right(),
                 qPrintable(key));
    }
    zoomKey(somma, Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(somma->size() != somma->screen()->geometry().size());
    QVERIFY(control(somma, u"Tasto5"_s)->isHidden());
}

void tst_Board::keypadTypesAtTheCursor_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("digits at the end") << u""_s << 0 << QStringList{u"1"_s, u"2"_s} << u"12"_s;
    QTest::newRow("a sign in front") << u"5"_s << 0 << QStringList{u"-"_s} << u"-5"_s;
    QTest::newRow("in the middle") << u"18"_s << 1 << QStringList{u"0"_s} << u"108"_s;
    QTest::newRow("Cancella deletes before the cursor") << u"123"_s << 2 << QStringList{u"Cancella"_s} << u"13"_s;
    QTest::newRow("Cancella at the start deletes nothing") << u"7"_s << 0 << QStringList{u"Cancella"_s} << u"7"_s;
    QTest::newRow("+ and digits") << u""_s << 0 << QStringList{u"+"_s, u"9"_s, u"9"_s} << u"+99"_s;
}

// Each key types into the answer box as the keyboard does, where its cursor
// stands; the answer then counts as any typed one.
void tst_Board::keypadTypesAtTheCursor()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    Run run;
    ExerciseWindow *window = run.open(Exercise::Somma);
    QVERIFY(window);
    tap(window, kText20);
    QLineEdit *answer = box(window, kText20);
    answer->setText(before);
    answer->setCursorPosition(cursor);
    for (const QString &key : keys)
        tap(window, u"Tasto"_s + key);
    QCOMPARE(answer->text(), after);
    QCOMPARE(QApplication::focusWidget(), answer);

    // A right sum typed on the keypad is judged right.
    const auto [i, j] = dealUntil(window, [](int a, int b) { return a + b >= 0 && a + b <= 9; });
    QVERIFY(i);
    const int sum = poolValueAt(window, i) + poolValueAt(window, j);
    tap(window, poolName(i));
    QVERIFY(pausesOver());
    tap(window, poolName(j));
    tap(window, u"Tasto"_s + QString::number(sum));
    QCOMPARE(answer->text(), QString::number(sum));
    tap(window, kOk);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), kRightFirst);
}

void tst_Board::keypadOkConfirms_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("right");
    for (Exercise e : {Exercise::Somma, Exercise::Differenza}) {
        QTest::addRow("%s, right", qPrintable(nameOf(e))) << e << true;
        QTest::addRow("%s, wrong", qPrintable(nameOf(e))) << e << false;
    }
}

// The keypad's "Ok" is "Ok": it judges the pair once, with its banner and
// its pauses, and does nothing without a whole pair.
void tst_Board::keypadOkConfirms()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, right);
    Run run;
    run.presentation().setFullScreen(true);
    ExerciseWindow *window = run.open(exercise);
    QVERIFY(window);
    QTRY_VERIFY(control(window, u"TastoOk"_s)->isVisible());
    const QStringList before = everything(window);
    tap(window, u"TastoOk"_s);
    QCOMPARE(everything(window), before);

    const Pair pair = preparePair(window, exercise, right);
    QVERIFY(pair);
    const QString typed = text(window, kText20);
    tap(window, u"TastoOk"_s);
    QCOMPARE(text(window, kBanner), right ? u"ESATTO!!"_s : u"ERRATO!!"_s);
    QVERIFY(!box(window, kBanner)->isHidden());
    tap(window, u"TastoOk"_s);
    QVERIFY(pausesOver());
    QCOMPARE(scoreBoard(window), right ? kRightFirst : kWrongFirst);
    QCOMPARE(text(window, kFirstSlot), right ? QString() : pool::text(pair.a));
    QCOMPARE(text(window, kText20), right ? QString() : typed);
}

// At 200 % a window looks as it does under Qt's own scale factor of 2:
// nearly every pixel the same, the rest within a pixel of a close colour
// (the fonts' hinting differs a little between the two).
void tst_Board::twoHundredPercentLooksLikeScaleFactorTwo()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QSKIP("run by CTest without a scale factor of its own");
    for (Which w : allWindows()) {
        if (largestFitting(clientTwips(w), 200) != 200)
            QSKIP("the screen is too small for every window at 200 %");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess twin;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
    environment.insert(u"NUMERI_PICTURES"_s, folder.path());
    twin.setProcessEnvironment(environment);
    twin.start(QCoreApplication::applicationFilePath(), {u"picturesAtScaleFactorTwo"_s});
    QVERIFY(twin.waitForFinished(120000));
    QVERIFY2(twin.exitCode() == 0, twin.readAllStandardOutput().constData());

    Run run;
    run.presentation().setZoom(200);
    const QMap<QString, QImage> ours = pictures(run);
    QVERIFY(!ours.isEmpty());
    for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
        const QImage theirs(folder.filePath(it.key() + u".png"_s));
        QVERIFY2(!theirs.isNull(), qPrintable(it.key()));
        if (it.key().contains(u" box "_s)) {
            // A box may be a pixel wider or taller one way than the other,
            // its edges rounded once or twice: its top left quarter, frame,
            // shadow and fill, is the same to the pixel.
            const QSize quarter(std::min(it->width(), theirs.width()) / 2, std::min(it->height(), theirs.height()) / 2);
            const QImage mine = it->copy(QRect(QPoint(), quarter)).convertToFormat(QImage::Format_RGB32);
            const QImage same = theirs.copy(QRect(QPoint(), quarter)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(likeness(mine, same).exact >= 0.99, qPrintable(it.key()));
            continue;
        }
        QCOMPARE(it->size(), theirs.size());
        const Likeness like = likeness(it->convertToFormat(QImage::Format_RGB32),
                                       theirs.convertToFormat(QImage::Format_RGB32));
        qInfo("%s: %.2f %% the same, %.2f %% within a pixel", qPrintable(it.key()), like.exact * 100, like.near * 100);
        QVERIFY2(like.near >= 0.995, qPrintable(it.key()));
        QVERIFY2(like.exact >= 0.95, qPrintable(it.key()));
    }
}

// The twin of the test above, in a process of its own under Qt's scale
// factor of 2: the same pictures at 100 %.
void tst_Board::picturesAtScaleFactorTwo()
{
    const QString folder = qEnvironmentVariable("NUMERI_PICTURES");
    if (folder.isEmpty())
        QSKIP("run by twoHundredPercentLooksLikeScaleFactorTwo");
    Run run;
    const QMap<QString, QImage> taken = pictures(run);
    QVERIFY(!taken.isEmpty());
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        QVERIFY(it->save(folder + u"/"_s + it.key() + u".png"_s));
}

QTEST_MAIN(tst_Board)
#include "tst_board.moc"
