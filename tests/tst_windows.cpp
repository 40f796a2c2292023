// The exercise windows as a pupil finds them: what the first showing looks
// like, where the keyboard focus goes, that the layout holds together, the
// fonts and colours on screen, and what "Menu" and "Ancora" leave alone.

#include "support/pupil.h"

#include "exercise/random.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>

using namespace pupil;
using namespace Qt::Literals::StringLiterals;

namespace {

// Tables that cover the start menu as well as the five exercises.
constexpr int kStartMenu = 5;
const char *const kWindowNames[] = {"concordi", "discordi", "Confronto", "Somma", "Differenza", "iniziorel"};

const QRegularExpression kPoolNumber(u"^[+-] [1-9][0-9]?$"_s);

QStringList names(const QString &prefix, int from, int to)
{
    QStringList list;
    const int step = from <= to ? 1 : -1;
    for (int n = from; n != to + step; n += step)
        list << prefix + QString::number(n);
    return list;
}

// Opens a window from the start menu (or just the menu) and waits until it
// has the keyboard, as it does for a pupil.
QWidget *showWindow(Run &run, int which)
{
    QWidget *window = which == kStartMenu ? static_cast<QWidget *>(&run.menu()) : run.open(Exercise(which));
    if (window && !QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(window->windowTitle()));
    return window;
}

bool isPoolBox(const QString &name)
{
    static const QRegularExpression pool(u"^Text([1-9]|1[0-2])$"_s);
    return pool.match(name).hasMatch();
}

// Everything a pupil could see change in a window, a line a control, then
// the picking state and the counts. Pool texts can be left out, for a deal.
QStringList describe(const ExerciseWindow *window, bool withPoolTexts = true)
{
    QStringList lines;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty())
            continue;
        QString shows;
        if (auto *box = qobject_cast<QLineEdit *>(w))
            shows = box->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            shows = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            shows = button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            shows = frame->title();
        if (!withPoolTexts && isPoolBox(name))
            shows = u"(dealt)"_s;
        lines << u"%1 \"%2\" %3 %4"_s.arg(name, shows, w->isEnabled() ? u"enabled"_s : u"disabled"_s,
                                          w->isVisibleTo(window) ? u"shown"_s : u"hidden"_s);
    }
    lines.sort();
    lines << u"picks %1, first %2, second %3"_s.arg(window->pickCount()).arg(window->firstPick()).arg(window->secondPick());
    lines << u"right %1, wrong %2"_s.arg(window->rightCount()).arg(window->wrongCount());
    return lines;
}

// A pupil's steps: a control's name is a click on it, "type:..." types into
// whatever has the focus.
void act(const ExerciseWindow *window, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(u"type:"_s))
            type(step.mid(5));
        else
            click(window, step);
    }
}

QColor pixelAt(const QImage &image, QPoint at)
{
    return QColor(image.pixel(at));
}

// Relative luminance and contrast ratio as accessibility guidelines define them.
double luminance(const QColor &c)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest pixel inside `area` (window coordinates) of a window's picture:
// on a light background, the core of the text drawn there.
QColor darkestIn(const QImage &image, const QRect &area)
{
    QColor darkest = Qt::white;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = pixelAt(image, {x, y});
            if (luminance(c) < luminance(darkest))
                darkest = c;
        }
    }
    return darkest;
}

QRect inWindow(const QWidget *control, const QRect &local)
{
    return local.translated(control->mapTo(control->window(), QPoint(0, 0)));
}

QRect groupBoxTitle(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = QStyleOptionFrame::None;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

// The part of a text box in which its text is drawn without scrolling.
QRect textRoom(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // A text box keeps two pixels clear on either side of its text.
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
}

// True when `text` shows whole in the box: a text wider than the room (one
// pixel kept for the cursor) is scrolled and loses its first characters.
bool fitsBox(const QLineEdit *box, const QString &text)
{
    const QFontMetricsF metrics(box->font());
    const QRect room = textRoom(box);
    return qRound(metrics.horizontalAdvance(text)) + 1 <= room.width() && metrics.height() <= room.height();
}

QString widestPoolText(const QFont &font)
{
    const QFontMetricsF metrics(font);
    QString widest;
    for (int magnitude = 1; magnitude <= 99; ++magnitude) {
        for (const QString &sign : {u"+"_s, u"-"_s}) {
            const QString text = sign + u" "_s + QString::number(magnitude);
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
                widest = text;
        }
    }
    return widest;
}

// Where a colour is looked for: along a button's edges, just inside a box's
// frame, or in the strokes of its text.
enum class Where { Face, Fill, Text };

} // namespace

class tst_Windows : public QObject
{
    Q_OBJECT
private slots:
    void firstShowing_data();
    void firstShowing();
    void focusOrder_data();
    void focusOrder();
    void enterAndEscapeDoNothing_data() { focusOrder_data(); }
    void enterAndEscapeDoNothing();
    void controlsStayInsideAndApart_data();
    void controlsStayInsideAndApart();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void fonts_data();
    void fonts();
    void colours_data();
    void colours();
    void disabledBoxesStayReadable_data();
    void disabledBoxesStayReadable();
    void scoreBoardIsNotGreyed_data();
    void scoreBoardIsNotGreyed();
    void instructions_data();
    void instructions();
    void schemaSigns_data();
    void schemaSigns();
    void menuAndBackKeepsEverything_data();
    void menuAndBackKeepsEverything();
    void ancoraDealsAndTouchesNothingElse_data();
    void ancoraDealsAndTouchesNothingElse();
    void ancoraDuringTheBanner();
    void eachWindowKeepsItsOwnPoolAndScores();
};

void tst_Windows::firstShowing_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<bool>("hasText20");
    QTest::newRow("concordi") << Exercise::Concordi << u"Scelta di Numeri Relativi Concordi"_s << QSize(7410, 4635) << false;
    QTest::newRow("discordi") << Exercise::Discordi << u"Scelta Numeri Relativi Discordi"_s << QSize(8250, 5100) << false;
    QTest::newRow("Confronto") << Exercise::Confronto << u"Confronto di Numeri Relativi"_s << QSize(7755, 5040) << true;
    QTest::newRow("Somma") << Exercise::Somma << u"Somma di Numeri Relativi"_s << QSize(7635, 4470) << true;
    QTest::newRow("Differenza") << Exercise::Differenza << u"Differenza di Numeri Relativi"_s << QSize(8205, 4650) << true;
}

void tst_Windows::firstShowing()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, caption);
    QFETCH(QSize, clientTwips);
    QFETCH(bool, hasText20);
    Run run;
    auto *window = static_cast<ExerciseWindow *>(showWindow(run, int(exercise)));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), QSize(clientTwips.width() / 15, clientTwips.height() / 15));

    const QStringList pool = poolTexts(window);
    QCOMPARE(pool.size(), 12);
    for (const QString &number : pool)
        QVERIFY2(kPoolNumber.match(number).hasMatch(), qPrintable(number));

    for (const QString &name : names(u"Text"_s, 13, 19))
        QVERIFY2(text(window, name).isEmpty(), qPrintable(name));
    QVERIFY(!box(window, u"Text13"_s)->isEnabled());
    QVERIFY(!box(window, u"Text14"_s)->isEnabled());
    QVERIFY(box(window, u"Text15"_s)->isHidden());
    QCOMPARE(bool(window->findChild<QLineEdit *>(u"Text20"_s)), hasText20);
    if (hasText20)
        QVERIFY(text(window, u"Text20"_s).isEmpty());
    for (const QLineEdit *any : window->findChildren<QLineEdit *>())
        QVERIFY2(any->placeholderText().isEmpty(), qPrintable(any->objectName()));

    QCOMPARE(button(window, u"Command1"_s)->text(), u"Ok"_s);
    QCOMPARE(button(window, u"Command2"_s)->text(), u"Ancora"_s);
    QCOMPARE(button(window, u"Command3"_s)->text(), u"Menu"_s);
    auto *frame = window->findChild<QGroupBox *>(u"Frame1"_s);
    QVERIFY(frame);
    QCOMPARE(frame->title(), u"Esito"_s);
    QVERIFY(!frame->isEnabled());
    QCOMPARE(window->pickCount(), 0);
    QCOMPARE(window->rightCount(), 0u);
    QCOMPARE(window->wrongCount(), 0);
}

void tst_Windows::focusOrder_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QStringList>("order");
    const QStringList row = names(u"Text"_s, 1, 12);
    QTest::newRow("concordi") << Exercise::Concordi << QStringList{u"Command1"_s} + row + QStringList{u"Command2"_s, u"Command3"_s};
    QTest::newRow("discordi") << Exercise::Discordi
                              << QStringList{u"Command2"_s, u"Command1"_s} + names(u"Text"_s, 12, 1) + QStringList{u"Command3"_s};
    QTest::newRow("Confronto") << Exercise::Confronto
                               << QStringList{u"Command3"_s} + row
                                      + QStringList{u"Command1"_s, u"Command2"_s, u"Command4"_s, u"Command5"_s, u"Command6"_s};
    QTest::newRow("Somma") << Exercise::Somma
                           << QStringList{u"Command3"_s, u"Text20"_s, u"Command1"_s} + row + QStringList{u"Command2"_s};
    QTest::newRow("Differenza") << Exercise::Differenza
                                << QStringList{u"Command3"_s} + row + QStringList{u"Command1"_s, u"Command2"_s, u"Text20"_s};
}

// Tab from the first control runs through the order and comes back round;
// the slots, the hidden banner and the score board are never reached.
void tst_Windows::focusOrder()
{
    QFETCH(Exercise, exercise);
    QFETCH(QStringList, order);
    Run run;
    QWidget *window = showWindow(run, int(exercise));
    QVERIFY(window);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());

    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->window(), window);
        visited << focus->objectName();
    }
    QCOMPARE(visited, order + QStringList{order.first()});
}

// No button is bound to Enter or Escape: pressed on any control of the
// focus order they neither answer, deal, nor leave the window.
void tst_Windows::enterAndEscapeDoNothing()
{
    QFETCH(Exercise, exercise);
    QFETCH(QStringList, order);
    Run run;
    auto *window = static_cast<ExerciseWindow *>(showWindow(run, int(exercise)));
    QVERIFY(window);
    const QStringList before = describe(window);
    for (const QString &name : order) {
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(QApplication::focusWidget(), key);
        QVERIFY(pausesOver());
        QCOMPARE(describe(window), before);
        QVERIFY(window->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void tst_Windows::controlsStayInsideAndApart_data()
{
    QTest::addColumn<int>("window");
    // Pairs that may touch by a pixel or two, as the layout draws them.
    QTest::addColumn<QStringList>("touching");
    const QStringList scoreBoard{u"Label1/Text16"_s, u"Label2/Text17"_s, u"Label3/Text18"_s, u"Label4/Text19"_s};
    const QStringList schema{u"Label6/Text13"_s, u"Label8/Text13"_s, u"Label10/Label8"_s, u"Label10/Label7"_s,
                             u"Label7/Text14"_s,  u"Label9/Text14"_s, u"Label11/Label9"_s, u"Label11/Text20"_s};
    for (int w = 0; w < 3; ++w)
        QTest::newRow(kWindowNames[w]) << w << scoreBoard;
    QTest::newRow("Somma") << int(Exercise::Somma) << scoreBoard + schema;
    QTest::newRow("Differenza") << int(Exercise::Differenza) << scoreBoard + schema;
    QTest::newRow("iniziorel") << kStartMenu << QStringList{};
}

void tst_Windows::controlsStayInsideAndApart()
{
    QFETCH(int, window);
    QFETCH(QStringList, touching);
    Run run;
    QWidget *shown = showWindow(run, window);
    QVERIFY(shown);

    // Each group of controls that share a parent: the window's own, and the
    // score board's with the frame's caption.
    struct Placed { QString name; QRect rect; };
    QList<QList<Placed>> groups(1);
    for (QWidget *control : shown->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(shown->rect().contains(control->geometry()), qPrintable(control->objectName()));
        groups[0] << Placed{control->objectName(), control->geometry()};
        if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            QList<Placed> board{{u"caption of Frame1"_s, groupBoxTitle(frame)}};
            for (QWidget *inside : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(frame->contentsRect().contains(inside->geometry()), qPrintable(inside->objectName()));
                board << Placed{inside->objectName(), inside->geometry()};
            }
            groups << board;
        }
    }
    QVERIFY(groups[0].size() >= 7);

    for (const QList<Placed> &group : groups) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            for (qsizetype j = i + 1; j < group.size(); ++j) {
                const QRect common = group[i].rect & group[j].rect;
                if (common.isEmpty())
                    continue;
                const QString pair = group[i].name + u"/"_s + group[j].name;
                const QString reversed = group[j].name + u"/"_s + group[i].name;
                QVERIFY2(touching.contains(pair) || touching.contains(reversed),
                         qPrintable(u"%1 overlap by %2x%3 px"_s.arg(pair).arg(common.width()).arg(common.height())));
                QVERIFY2(std::min(common.width(), common.height()) <= 2, qPrintable(pair));
            }
        }
    }

    // The pool row: one height, boxes 40 px apart, each 33 x 26.
    if (window != kStartMenu) {
        const QRect first = control(shown, u"Text1"_s)->geometry();
        for (int k = 1; k <= 12; ++k) {
            const QRect box = control(shown, u"Text%1"_s.arg(k))->geometry();
            QCOMPARE(box, QRect(first.x() + 40 * (k - 1), first.y(), 33, 26));
        }
    }
}

void tst_Windows::textsFitTheirBoxes_data()
{
    QTest::addColumn<int>("window");
    for (int w = 0; w <= kStartMenu; ++w)
        QTest::newRow(kWindowNames[w]) << w;
}

void tst_Windows::textsFitTheirBoxes()
{
    QFETCH(int, window);
    Run run;
    QWidget *shown = showWindow(run, window);
    QVERIFY(shown);

    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        // ")(" is wider than its box in the schema; the box beside it covers the rest.
        if (label->objectName() == u"Label9"_s)
            continue;
        const QFontMetrics metrics(label->font());
        const QString name = label->objectName();
        if (label->wordWrap()) {
            const QRect needs = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                                     int(label->alignment()) | Qt::TextWordWrap, label->text());
            QVERIFY2(needs.width() <= label->width() && needs.height() <= label->height(),
                     qPrintable(u"%1 needs %2x%3"_s.arg(name).arg(needs.width()).arg(needs.height())));
        } else {
            // A one-line sign may be taller than its box as a line; what
            // counts is that the ink of it is inside.
            const int left = label->alignment() & Qt::AlignHCenter
                                 ? (label->width() - metrics.horizontalAdvance(label->text())) / 2 : 0;
            const QRect ink = metrics.tightBoundingRect(label->text()).translated(left, metrics.ascent());
            QVERIFY2(label->rect().contains(ink),
                     qPrintable(u"%1: ink %2,%3 %4x%5 in %6x%7"_s.arg(name).arg(ink.x()).arg(ink.y())
                                    .arg(ink.width()).arg(ink.height()).arg(label->width()).arg(label->height())));
        }
    }

    for (const QPushButton *button : shown->findChildren<QPushButton *>()) {
        const QFontMetrics metrics(button->font());
        QVERIFY2(metrics.horizontalAdvance(button->text()) + 4 <= button->width()
                     && metrics.height() <= button->height(),
                 qPrintable(button->objectName()));
    }

    if (window == kStartMenu)
        return;
    // What each box is given to show at most: any pool number in the row and
    // the schema, the banner's two words, a full percentage, and the widest
    // sum or difference of two pool numbers as an answer.
    QList<QPair<QString, QString>> shows;
    for (int k = 1; k <= 14; ++k)
        shows << std::pair{u"Text%1"_s.arg(k), widestPoolText(box(shown, u"Text%1"_s.arg(k))->font())};
    shows << std::pair{u"Text15"_s, u"ESATTO!!"_s} << std::pair{u"Text15"_s, u"ERRATO!!"_s};
    for (int k = 16; k <= 19; ++k)
        shows << std::pair{u"Text%1"_s.arg(k), u"100"_s};
    if (window == int(Exercise::Confronto))
        shows << std::pair{u"Text20"_s, u">"_s};
    if (window == int(Exercise::Somma) || window == int(Exercise::Differenza))
        shows << std::pair{u"Text20"_s, u"-198"_s};
    for (const auto &[name, text] : shows) {
        const QLineEdit *target = box(shown, name);
        QVERIFY(target);
        QVERIFY2(fitsBox(target, text), qPrintable(u"\"%1\" in %2"_s.arg(text, name)));
    }
}

void tst_Windows::fonts_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("points");
    struct Size { QString control; double points; };
    QList<Size> common;
    for (const QString &name : names(u"Text"_s, 1, 12))
        common << Size{name, 9.75};
    common << Size{u"Text13"_s, 14.25} << Size{u"Text14"_s, 14.25} << Size{u"Text15"_s, 13.5}
           << Size{u"Command1"_s, 12} << Size{u"Command2"_s, 9.75} << Size{u"Command3"_s, 13.5}
           << Size{u"Frame1"_s, 9.75} << Size{u"Label5"_s, 8.25} << Size{u"Label1"_s, 8.25} << Size{u"Label2"_s, 8.25}
           << Size{u"Label3"_s, 9.75} << Size{u"Label4"_s, 9.75};
    for (const QString &name : names(u"Text"_s, 16, 19))
        common << Size{name, 9.75};
    const QList<Size> confronto{{u"Text20"_s, 18}, {u"Command4"_s, 13.5}, {u"Command5"_s, 13.5}, {u"Command6"_s, 13.5}};
    const QList<Size> brackets{{u"Text20"_s, 14.25}, {u"Label6"_s, 18}, {u"Label7"_s, 18}, {u"Label8"_s, 18},
                               {u"Label9"_s, 18}, {u"Label11"_s, 24}};
    const QList<Size> menu{{u"Label1"_s, 13.5}, {u"Label2"_s, 8.25}, {u"Command1"_s, 9.75}, {u"Command2"_s, 9.75},
                           {u"Command3"_s, 9.75}, {u"Command4"_s, 9.75}, {u"Command5"_s, 9.75}};

    auto add = [](int window, const QList<Size> &sizes) {
        for (const Size &size : sizes)
            QTest::addRow("%s %s", kWindowNames[window], qPrintable(size.control)) << window << size.control << size.points;
    };
    for (int w = 0; w < 5; ++w)
        add(w, common);
    add(int(Exercise::Confronto), confronto);
    add(int(Exercise::Somma), brackets + QList<Size>{{u"Label10"_s, 24}});
    add(int(Exercise::Differenza), brackets + QList<Size>{{u"Label10"_s, 33}});
    add(kStartMenu, menu);
}

// Each control's face resolves to a bold sans serif that the machine has, at
// the size of the drawings.
void tst_Windows::fonts()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(double, points);
    Run run;
    QWidget *shown = showWindow(run, window);
    QVERIFY(shown);
    QWidget *target = pupil::control(shown, control);
    QVERIFY(target);

    QCOMPARE(target->font().pointSizeF(), points);
    const QFontInfo info(target->font());
    QVERIFY2(QFontDatabase::families().contains(info.family()), qPrintable(info.family()));
    QVERIFY(info.bold());
    QVERIFY(!info.fixedPitch());
    QVERIFY2(std::abs(info.pointSizeF() - points) < 0.5, qPrintable(QString::number(info.pointSizeF())));
    // Where neither face of the drawings is installed, the metric twin of
    // Arial stands in for both when the machine has it.
    const bool originals = QFontDatabase::hasFamily(u"Arial"_s) || QFontDatabase::hasFamily(u"MS Sans Serif"_s)
                           || QFontDatabase::hasFamily(u"Microsoft Sans Serif"_s);
    if (!originals && QFontDatabase::hasFamily(u"Liberation Sans"_s))
        QCOMPARE(info.family(), u"Liberation Sans"_s);
}

void tst_Windows::colours_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<Where>("where");
    struct Look { QString control; QColor colour; Where where; };
    const QColor red(255, 0, 0);
    const QColor lightBlue(128, 128, 255);
    const QColor green(0, 192, 0);
    const QColor paleBlue(192, 192, 255);
    const QList<Look> common{
        {u"Command1"_s, red, Where::Face},
        {u"Command2"_s, lightBlue, Where::Face},
        {u"Command3"_s, green, Where::Face},
        {u"Text13"_s, QColor(128, 255, 128), Where::Fill},
        {u"Text14"_s, QColor(255, 128, 128), Where::Fill},
        {u"Text16"_s, QColor(192, 255, 192), Where::Fill},
        {u"Text17"_s, QColor(255, 224, 192), Where::Fill},
        {u"Text18"_s, paleBlue, Where::Fill},
        {u"Text19"_s, paleBlue, Where::Fill},
        {u"Text1"_s, QColor(0, 0, 192), Where::Text},
    };
    const QList<Look> symbols{{u"Command4"_s, red, Where::Face}, {u"Command5"_s, lightBlue, Where::Face},
                              {u"Command6"_s, green, Where::Face}};
    const QList<Look> answer{{u"Text20"_s, QColor(192, 255, 255), Where::Fill}};
    const QList<Look> menu{{u"Command1"_s, red, Where::Face},
                           {u"Command2"_s, QColor(0, 0, 255), Where::Face},
                           {u"Command3"_s, QColor(0, 255, 0), Where::Face},
                           {u"Command4"_s, QColor(255, 255, 0), Where::Face},
                           {u"Command5"_s, QColor(0, 255, 255), Where::Face},
                           {u"Label1"_s, red, Where::Text}};

    auto add = [](int window, const QList<Look> &looks) {
        for (const Look &look : looks)
            QTest::addRow("%s %s", kWindowNames[window], qPrintable(look.control))
                << window << look.control << look.colour << look.where;
    };
    for (int w = 0; w < 5; ++w)
        add(w, common);
    add(int(Exercise::Confronto), symbols);
    add(int(Exercise::Somma), answer);
    add(int(Exercise::Differenza), answer);
    add(kStartMenu, menu);
}

// Sampled in the window's own picture, so whatever lies on top counts: a
// button's face along its edges (one even fill, no shading), a box's fill
// just inside its frame, away from any text; a text by its full strokes.
void tst_Windows::colours()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    QFETCH(Where, where);
    Run run;
    QWidget *shown = showWindow(run, window);
    QVERIFY(shown);
    QWidget *target = pupil::control(shown, control);
    QVERIFY(target);
    const QImage picture = shown->grab().toImage();

    if (where == Where::Text) {
        // Antialiasing blends the edges of the strokes; their cores show the colour itself.
        const QRect area = inWindow(target, target->rect());
        int strokes = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                strokes += pixelAt(picture, {x, y}) == colour;
        }
        QVERIFY2(strokes >= 8, qPrintable(QString::number(strokes)));
        return;
    }
    const int in = where == Where::Face ? 1 : 3;
    const QRect r = target->rect().adjusted(in, in, -in, -in);
    QList<QPoint> samples{r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                          {r.left(), r.center().y()}, {r.right(), r.center().y()}};
    if (where == Where::Face)
        samples << QPoint(r.center().x(), r.top()) << QPoint(r.center().x(), r.bottom());
    for (const QPoint &sample : samples) {
        const QPoint at = target->mapTo(shown, sample);
        QVERIFY2(pixelAt(picture, at) == colour,
                 qPrintable(u"%1 at %2,%3 is %4"_s.arg(control).arg(sample.x()).arg(sample.y())
                                .arg(pixelAt(picture, at).name())));
    }
}

void tst_Windows::disabledBoxesStayReadable_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxes");
    const QStringList pair{u"Text1"_s, u"Text2"_s};
    const QStringList schema{u"Text13"_s, u"Text14"_s};
    QTest::newRow("concordi") << Exercise::Concordi << pair << schema;
    QTest::newRow("discordi") << Exercise::Discordi << pair << schema;
    QTest::newRow("Confronto") << Exercise::Confronto << pair + QStringList{u"Command4"_s} << schema + QStringList{u"Text20"_s};
    QTest::newRow("Somma") << Exercise::Somma << pair << schema;
    QTest::newRow("Differenza") << Exercise::Differenza << pair << schema;
}

// The slots and the symbol box are always disabled; their numbers and the
// symbol must still read clearly on their fills.
void tst_Windows::disabledBoxesStayReadable()
{
    QFETCH(Exercise, exercise);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    Run run;
    auto *window = static_cast<ExerciseWindow *>(showWindow(run, int(exercise)));
    QVERIFY(window);
    act(window, steps);
    const QImage picture = window->grab().toImage();
    for (const QString &name : boxes) {
        const QLineEdit *target = box(window, name);
        QVERIFY(target);
        QVERIFY(!target->isEnabled());
        QVERIFY2(!target->text().isEmpty(), qPrintable(name));
        const QPalette &palette = target->palette();
        const double paletteContrast =
            contrast(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(paletteContrast >= 4.5, qPrintable(u"%1: %2"_s.arg(name).arg(paletteContrast)));

        const QRect inside = inWindow(target, target->rect().adjusted(3, 3, -3, -3));
        const QColor fill = pixelAt(picture, inside.topLeft());
        QCOMPARE(fill, palette.color(QPalette::Disabled, QPalette::Base));
        const double drawn = contrast(darkestIn(picture, inside), fill);
        QVERIFY2(drawn >= 4.5, qPrintable(u"%1 as drawn: %2"_s.arg(name).arg(drawn)));
    }
}

void tst_Windows::scoreBoardIsNotGreyed_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (int w = 0; w < 5; ++w)
        QTest::newRow(kWindowNames[w]) << Exercise(w);
}

// The board is disabled only to keep it from input: its caption, labels and
// figures read like any other text, on the boxes' own fills.
void tst_Windows::scoreBoardIsNotGreyed()
{
    QFETCH(Exercise, exercise);
    Run run;
    auto *window = static_cast<ExerciseWindow *>(showWindow(run, int(exercise)));
    QVERIFY(window);
    // One answer, whatever it is judged, fills the board.
    click(window, u"Command1"_s);
    QVERIFY(pausesOver());
    auto *frame = window->findChild<QGroupBox *>(u"Frame1"_s);
    QVERIFY(frame);
    QVERIFY(!frame->isEnabled());

    const QImage picture = window->grab().toImage();
    const QColor face = window->palette().color(QPalette::Active, QPalette::Window);
    const double caption = contrast(darkestIn(picture, inWindow(frame, groupBoxTitle(frame))), face);
    QVERIFY2(caption >= 4.5, qPrintable(QString::number(caption)));
    for (const QString &name : names(u"Label"_s, 1, 4)) {
        const QWidget *label = control(frame, name);
        const double drawn = contrast(darkestIn(picture, inWindow(label, label->rect())), face);
        QVERIFY2(drawn >= 4.5, qPrintable(u"%1: %2"_s.arg(name).arg(drawn)));
    }
    int figures = 0;
    for (const QString &name : names(u"Text"_s, 16, 19)) {
        const QLineEdit *figure = box(frame, name);
        if (figure->text().isEmpty())
            continue;
        ++figures;
        const QRect inside = inWindow(figure, figure->rect().adjusted(3, 3, -3, -3));
        const double drawn = contrast(darkestIn(picture, inside), pixelAt(picture, inside.topLeft()));
        QVERIFY2(drawn >= 4.5, qPrintable(u"%1: %2"_s.arg(name).arg(drawn)));
    }
    QCOMPARE(figures, 3);
}

void tst_Windows::instructions_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("text");
    const QString howTo = u"(Basta selezionarli con un click del  mouse per portarli nello schema"_s;
    QTest::newRow("concordi") << Exercise::Concordi
                              << u"Devi scegliere fra quelli riportati sopra due numeri concordi."_s + howTo
                                     + u" e poi confermare con Ok)"_s;
    QTest::newRow("discordi") << Exercise::Discordi
                              << u"Devi scegliere fra quelli riportati sopra due numeri discordi."_s + howTo
                                     + u" e poi confermare con Ok)"_s;
    QTest::newRow("Confronto") << Exercise::Confronto
                               << u"Scegli due numeri ed il simbolo corretto da interporre tra  loro. "_s + howTo
                                      + u" e poi confermare con Ok)"_s;
    QTest::newRow("Somma") << Exercise::Somma
                           << u"Scegli due numeri e calcola la loro Somma."_s + QString(2, u' ') + howTo
                                  + u", scrivere la loro somma e confermare con Ok)"_s;
    QTest::newRow("Differenza") << Exercise::Differenza
                                << u"Scegli due numeri e calcola la loro Differenza."_s + QString(9, u' ') + howTo
                                       + u", scrivere la loro differenza e confermare con Ok)"_s;
}

void tst_Windows::instructions()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, text);
    Run run;
    QWidget *window = showWindow(run, int(exercise));
    QVERIFY(window);
    auto *label = window->findChild<QLabel *>(u"Label5"_s);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(label->wordWrap());
}

void tst_Windows::schemaSigns_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("operation");
    QTest::newRow("Somma") << Exercise::Somma << u"+"_s;
    QTest::newRow("Differenza") << Exercise::Differenza << u"-"_s;
}

// Left to right the schema reads "( first ) op ( second ) = answer".
void tst_Windows::schemaSigns()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, operation);
    Run run;
    QWidget *window = showWindow(run, int(exercise));
    QVERIFY(window);
    const QStringList reading{u"Label6"_s, u"Text13"_s, u"Label8"_s, u"Label10"_s, u"Label7"_s,
                              u"Text14"_s, u"Label9"_s, u"Label11"_s, u"Text20"_s};
    QStringList byPlace = reading;
    std::sort(byPlace.begin(), byPlace.end(), [window](const QString &a, const QString &b) {
        return control(window, a)->x() < control(window, b)->x();
    });
    QCOMPARE(byPlace, reading);

    QStringList signs;
    for (const QString &name : names(u"Label"_s, 6, 11))
        signs << window->findChild<QLabel *>(name)->text();
    QCOMPARE(signs, (QStringList{u"("_s, u"("_s, u")"_s, u")("_s, operation, u"="_s}));
}

void tst_Windows::menuAndBackKeepsEverything_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QStringList>("steps");
    // Boxes the steps must have filled, so there is something to keep.
    QTest::addColumn<QStringList>("filled");
    QTest::newRow("concordi: an answer, then a pick") << Exercise::Concordi
        << QStringList{u"Text1"_s, u"Text2"_s, u"Command1"_s, u"Text5"_s}
        << QStringList{u"Text13"_s, u"Text18"_s, u"Text19"_s};
    QTest::newRow("discordi: a pair in the schema") << Exercise::Discordi
        << QStringList{u"Text12"_s, u"Text1"_s} << QStringList{u"Text13"_s, u"Text14"_s};
    QTest::newRow("Confronto: a pair and its symbol") << Exercise::Confronto
        << QStringList{u"Text1"_s, u"Text2"_s, u"Command6"_s} << QStringList{u"Text13"_s, u"Text14"_s, u"Text20"_s};
    QTest::newRow("Somma: a pair and a typed answer") << Exercise::Somma
        << QStringList{u"Text1"_s, u"Text2"_s, u"type:12"_s} << QStringList{u"Text13"_s, u"Text14"_s, u"Text20"_s};
    QTest::newRow("Differenza: an answer, a pick and typing") << Exercise::Differenza
        << QStringList{u"Command1"_s, u"Text7"_s, u"type:-3"_s} << QStringList{u"Text13"_s, u"Text18"_s, u"Text20"_s};
}

void tst_Windows::menuAndBackKeepsEverything()
{
    QFETCH(Exercise, exercise);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, filled);
    Run run;
    auto *window = static_cast<ExerciseWindow *>(showWindow(run, int(exercise)));
    QVERIFY(window);
    act(window, steps);
    QVERIFY(pausesOver());
    for (const QString &name : filled)
        QVERIFY2(!text(window, name).isEmpty(), qPrintable(name));
    const QStringList before = describe(window);

    // A Load would seed the generator again and deal from it.
    shared_random::seed(7);
    const double untouched = shared_random::next();
    shared_random::seed(7);

    run.backToMenu(window);
    QVERIFY(window->isHidden());
    QCOMPARE(showWindow(run, int(exercise)), window);
    QCOMPARE(describe(window), before);
    QCOMPARE(shared_random::next(), untouched);
}

void tst_Windows::ancoraDealsAndTouchesNothingElse_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("concordi: an answer, then a pair") << Exercise::Concordi
        << QStringList{u"Command1"_s, u"Text3"_s, u"Text4"_s};
    QTest::newRow("discordi: one pick") << Exercise::Discordi << QStringList{u"Text5"_s};
    QTest::newRow("Confronto: a pair and its symbol") << Exercise::Confronto
        << QStringList{u"Text1"_s, u"Text2"_s, u"Command5"_s};
    QTest::newRow("Somma: one pick and typing") << Exercise::Somma << QStringList{u"Text6"_s, u"type:7"_s};
    QTest::newRow("Differenza: an answer, a pair and typing") << Exercise::Differenza
        << QStringList{u"Command1"_s, u"Text1"_s, u"Text12"_s, u"type:-3"_s};
}

// "Ancora" rewrites all twelve boxes, emptied ones too, and nothing else:
// slots, picks, the pool's lock, symbol, answer, counts and banner stay.
void tst_Windows::ancoraDealsAndTouchesNothingElse()
{
    QFETCH(Exercise, exercise);
    QFETCH(QStringList, steps);
    Run run;
    auto *window = static_cast<ExerciseWindow *>(showWindow(run, int(exercise)));
    QVERIFY(window);
    // The row that a known seed deals, and a different one to start from.
    shared_random::seed(12);
    click(window, u"Command2"_s);
    const QStringList dealt = poolTexts(window);
    for (const QString &number : dealt)
        QVERIFY2(kPoolNumber.match(number).hasMatch(), qPrintable(number));
    shared_random::seed(11);
    click(window, u"Command2"_s);

    act(window, steps);
    QVERIFY(pausesOver());
    QVERIFY(poolTexts(window).contains(QString()));
    const QStringList before = describe(window, false);

    shared_random::seed(12);
    click(window, u"Command2"_s);
    QCOMPARE(poolTexts(window), dealt);
    QCOMPARE(describe(window, false), before);

    if (window->pickCount() == 1) {
        // After a single pick the box it came from holds a new number, and
        // picking it fills the second slot.
        const QString box = u"Text%1"_s.arg(window->firstPick());
        const QString number = text(window, box);
        click(window, box);
        QCOMPARE(text(window, u"Text14"_s), number);
        QVERIFY(text(window, box).isEmpty());
    } else {
        // A pair stands: the new numbers are shown in a locked pool.
        QVERIFY(!text(window, u"Text14"_s).isEmpty());
        const QStringList locked = describe(window);
        click(window, u"Text8"_s);
        QCOMPARE(describe(window), locked);
    }
}

// "Ancora" pressed while "Ok" shows its verdict deals at once and leaves the
// banner, slots and counts as they are; the answer then runs to its end.
void tst_Windows::ancoraDuringTheBanner()
{
    Run run;
    auto *window = static_cast<ExerciseWindow *>(showWindow(run, int(Exercise::Concordi)));
    QVERIFY(window);
    clickPool(window, 1);
    clickPool(window, 2);
    const QString first = text(window, u"Text13"_s);
    const QString second = text(window, u"Text14"_s);

    QStringList during;
    QStringList afterAncora;
    QStringList pool;
    bool pairStood = false;
    QTimer::singleShot(100, window, [&] {
        during = describe(window, false);
        pairStood = text(window, u"Text13"_s) == first;
        click(window, u"Command2"_s);
        afterAncora = describe(window, false);
        pool = poolTexts(window);
    });
    click(window, u"Command1"_s);
    QVERIFY(pausesOver());

    QVERIFY(!during.isEmpty());
    QVERIFY(during.filter(u"Text15 "_s).value(0).endsWith(u" shown"_s));
    QCOMPARE(afterAncora, during);
    QVERIFY(box(window, u"Text15"_s)->isHidden());
    for (const QString &number : pool)
        QVERIFY2(kPoolNumber.match(number).hasMatch(), qPrintable(number));

    // A wrong pair that was still in the schema goes back over the new
    // numbers in its own boxes; a right one leaves the new row whole.
    QStringList expected = pool;
    if (window->wrongCount() == 1 && pairStood) {
        expected[0] = first;
        expected[1] = second;
    }
    QCOMPARE(window->rightCount() + quint64(window->wrongCount()), 1u);
    QCOMPARE(poolTexts(window), expected);
}

// Each window deals its own row and counts only its own answers.
void tst_Windows::eachWindowKeepsItsOwnPoolAndScores()
{
    Run run;
    auto *concordi = static_cast<ExerciseWindow *>(showWindow(run, int(Exercise::Concordi)));
    QVERIFY(concordi);
    click(concordi, u"Command1"_s);
    click(concordi, u"Command1"_s);
    QVERIFY(pausesOver());
    QCOMPARE(concordi->rightCount() + quint64(concordi->wrongCount()), 2u);
    const QStringList concordiBefore = describe(concordi);
    run.backToMenu(concordi);

    auto *confronto = static_cast<ExerciseWindow *>(showWindow(run, int(Exercise::Confronto)));
    QVERIFY(confronto);
    for (const QString &name : names(u"Text"_s, 16, 19))
        QVERIFY2(text(confronto, name).isEmpty(), qPrintable(name));
    QVERIFY(poolTexts(confronto) != poolTexts(concordi));
    click(confronto, u"Command1"_s);
    QVERIFY(pausesOver());
    // The first answer here counts as the first, whatever was answered there.
    const QStringList counts{text(confronto, u"Text16"_s), text(confronto, u"Text17"_s)};
    QVERIFY2(counts == QStringList({u"1"_s, QString()}) || counts == QStringList({QString(), u"1"_s}),
             qPrintable(counts.join(u'|')));
    click(confronto, u"Command2"_s);
    run.backToMenu(confronto);

    QCOMPARE(showWindow(run, int(Exercise::Concordi)), concordi);
    QCOMPARE(describe(concordi), concordiBefore);
    // and its counts go on from where they were.
    click(concordi, u"Command1"_s);
    QVERIFY(pausesOver());
    QCOMPARE(text(concordi, u"Text16"_s).toInt() + text(concordi, u"Text17"_s).toInt(), 3);
}

QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"
