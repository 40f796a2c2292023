// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/concordi.h"

#include "exercise/flat_button.h"
#include "exercise/text_box.h"
#include "core/rules.h"

namespace {
constexpr ExerciseLayout kConcordiLayout{
    .caption = u"Scelta di Numeri Relativi Concordi",
    .clientArea = {7410, 4635},
    .pool = {120, 240},
    .firstSlot = {2400, 1680},
    .secondSlot = {3720, 1680},
    .banner = {{2520, 840}, {1815, 465}},
    .ok = {3000, 2400},
    .ancora = {5640, 3480},
    .menu = {360, 3480},
    .scoreBoard = {2198, 3000},
    .instructions = {{5040, 1080}, {2175, 1575}},
    .instructionText = u"Devi scegliere fra quelli riportati sopra due numeri concordi.(Basta selezionarli con un "
                       u"click del  mouse per portarli nello schema e poi confermare con Ok)",
};
} // namespace

concordi::concordi(QWidget *parent) : ExerciseWindow(kConcordiLayout, parent)
{
    setFocusOrder({Command1, PoolRow::LeftToRight, Command2, Command3});
}

void concordi::Command1_Click()
{
    if (Judging() || !PairInSchema())
        return;
    // No pick may land in the schema while the answer is judged.
    LockPool();
    if (rules::sameSign(Text13->text(), Text14->text())) {
        // A right pair is used up: its boxes stay empty until "Ancora".
        RecordRight();
        Pause();
        Pause();
        Text13->clear();
        Text14->clear();
    } else {
        // A wrong pair goes back where it came from, for another try.
        RecordWrong();
        Pause();
        ReturnPicks();
        Pause();
    }
    HideBanner();
    UnlockPool();
    UpdatePercentages();
}
