#include "app/iniziorel.h"

#include "exercise/controls.h"
#include "exercise/flat_button.h"
#include "exercise/layout.h"

#include <QCloseEvent>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;
using layout::Face;

namespace {

// Twips, 0x00BBGGRR colours, bold fonts.
constexpr layout::Size kClientArea{4680, 4125};

struct MenuButton { const char *name; const char16_t *caption; layout::Point at; std::uint32_t fill; iniziorel::Exercise shows; };
constexpr layout::Size kButton{1455, 375};
constexpr layout::Font kButtonFont{Face::SansSerif, 9.75};
const MenuButton kButtons[] = {
    {"Command1", u"Concordi", {1613, 1320}, 0x000000FF, iniziorel::Exercise::Concordi},
    {"Command2", u"Discordi", {1613, 1800}, 0x00FF0000, iniziorel::Exercise::Discordi},
    {"Command3", u"Confronto", {1613, 2280}, 0x0000FF00, iniziorel::Exercise::Confronto},
    {"Command4", u"Somma", {1613, 2760}, 0x0000FFFF, iniziorel::Exercise::Somma},
    {"Command5", u"Differenza", {1613, 3240}, 0x00FFFF00, iniziorel::Exercise::Differenza},
};

struct MenuLabel { const char *name; const char16_t *text; layout::Rect where; layout::Font font; Qt::Alignment alignment; bool wrap; };
const MenuLabel kTitle{"Label1", u"ESERCIZI CON NUMERI RELATIVI", {{600, 240}, {3615, 855}},
                       {Face::SansSerif, 13.5}, Qt::AlignHCenter | Qt::AlignTop, true};
constexpr std::uint32_t kTitleColour = 0x000000FF;
const MenuLabel kCredit{"Label2", u"Versione 1.0", {{120, 3840}, {1455, 255}},
                        {Face::SansSerif, 8.25}, Qt::AlignLeft | Qt::AlignTop, false};

QLabel *makeLabel(QWidget *parent, const MenuLabel &row)
{
    return controls::label(parent, row.name, QString::fromUtf16(row.text), row.where, row.font, row.alignment, row.wrap);
}

} // namespace

iniziorel::iniziorel(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"iniziorel"_s);
    setWindowTitle(u"Numeri Relativi"_s);
    resize(layout::toPixels(kClientArea));

    Label1 = makeLabel(this, kTitle);
    QPalette title = Label1->palette();
    title.setColor(QPalette::WindowText, layout::bgr(kTitleColour));
    Label1->setPalette(title);
    Label2 = makeLabel(this, kCredit);

    FlatButton *buttons[5];
    int i = 0;
    for (const MenuButton &row : kButtons) {
        const QString caption = QString::fromUtf16(row.caption);
        FlatButton *button = controls::button(this, row.name, caption, caption, {row.at, kButton}, kButtonFont, row.fill);
        const Exercise shows = row.shows;
        connect(button, &QPushButton::clicked, this, [this, shows] { choose(shows); });
        buttons[i++] = button;
    }
    Command1 = buttons[0];
    Command2 = buttons[1];
    Command3 = buttons[2];
    Command4 = buttons[3];
    Command5 = buttons[4];

    // The focus runs down the column; "Concordi" has it when the menu opens.
    for (int b = 1; b < 5; ++b)
        QWidget::setTabOrder(buttons[b - 1], buttons[b]);
    Command1->setFocus(Qt::OtherFocusReason);
}

void iniziorel::choose(Exercise exercise)
{
    hide();
    emit exerciseChosen(exercise);
}

void iniziorel::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closing();
}
