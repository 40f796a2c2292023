// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/confronto.h"

#include "exercise/controls.h"
#include "exercise/flat_button.h"
#include "core/read_number.h"
#include "exercise/text_box.h"
#include "core/rules.h"

using namespace Qt::Literals::StringLiterals;
using layout::Face;

namespace {
constexpr ExerciseLayout kConfrontoLayout{
    .caption = u"Confronto di Numeri Relativi",
    .clientArea = {7755, 5040},
    .pool = {360, 360},
    .firstSlot = {2400, 1800},
    .secondSlot = {4200, 1800},
    .banner = {{2760, 960}, {1815, 480}},
    .ok = {3240, 2520},
    .ancora = {5880, 3600},
    .menu = {600, 3600},
    .scoreBoard = {2445, 3120},
    .instructions = {{5280, 1200}, {2175, 1575}},
    .instructionText = u"Scegli due numeri ed il simbolo corretto da interporre tra  loro. (Basta selezionarli con "
                       u"un click del  mouse per portarli nello schema e poi confermare con Ok)",
};

constexpr layout::Rect kSymbolBox{{3240, 1800}, {855, 495}};
constexpr layout::Font kSymbolBoxFont{Face::SansSerif, 18};
// The theme colour of an active window's border, as classic desktops
// paint it: a light grey.
constexpr std::uint32_t kSymbolBoxFill = 0x00C8D0D4;
constexpr std::uint32_t kSymbolBoxText = 0x00000000;

struct SymbolButton { const char *name; const char16_t *symbol; const char16_t *accessibleName; layout::Point at; std::uint32_t fill; };
constexpr layout::Size kSymbolButton{495, 375};
constexpr layout::Font kSymbolButtonFont{Face::SansSerif, 13.5};
const SymbolButton kSymbolButtons[] = {
    {"Command4", u">", u"Maggiore", {960, 1440}, 0x000000FF},
    {"Command5", u"<", u"Minore", {960, 1920}, 0x00FF8080},
    {"Command6", u"=", u"Uguale", {960, 2400}, 0x0000C000},
};
} // namespace

Confronto::Confronto(QWidget *parent) : ExerciseWindow(kConfrontoLayout, parent)
{
    Text20 = controls::box(this, "Text20", u"Simbolo"_s, kSymbolBox, {kSymbolBoxFont, kSymbolBoxFill, kSymbolBoxText, {u">"_s, u"<"_s, u"="_s}});
    Text20->setFrame(false);
    Text20->setEnabled(false);

    FlatButton *buttons[3];
    int i = 0;
    for (const SymbolButton &row : kSymbolButtons) {
        const QString symbol = QString::fromUtf16(row.symbol);
        FlatButton *button = controls::button(this, row.name, symbol, QString::fromUtf16(row.accessibleName),
                                       {row.at, kSymbolButton}, kSymbolButtonFont, row.fill);
        connect(button, &QPushButton::clicked, this, [this, symbol] { ChooseSymbol(symbol); });
        buttons[i++] = button;
    }
    Command4 = buttons[0];
    Command5 = buttons[1];
    Command6 = buttons[2];

    setFocusOrder({Command3, PoolRow::LeftToRight, Command1, Command2, Command4, Command5, Command6});
}

void Confronto::ChooseSymbol(const QString &symbol)
{
    Text20->setText(symbol);
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(false);
}

void Confronto::UnlockPool()
{
    Command4->setEnabled(true);
    Command5->setEnabled(true);
    Command6->setEnabled(true);
    ExerciseWindow::UnlockPool();
}

void Confronto::Command1_Click()
{
    if (Judging() || !PairInSchema())
        return;
    // No pick may land in the schema while the answer is judged.
    LockPool();
    CorrectSymbol = rules::correctSymbol(ReadNumber(Text13->text()), ReadNumber(Text14->text()));
    if (Text20->text() == CorrectSymbol) {
        RecordRight();
        Pause();
        Pause();
        HideBanner();
        UnlockPool();
    } else {
        RecordWrong();
        Pause();
        ReturnPicks();
        Pause();
        HideBanner();
        UnlockPool();
    }
    // Used up or given back, the pair leaves the schema with its symbol.
    Text13->clear();
    Text14->clear();
    Text20->clear();
    UpdatePercentages();
}
