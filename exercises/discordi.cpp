// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/discordi.h"

#include "exercise/flat_button.h"
#include "exercise/text_box.h"
#include "core/rules.h"

namespace {
constexpr ExerciseLayout kDiscordiLayout{
    .caption = u"Scelta Numeri Relativi Discordi",
    .clientArea = {8250, 5100},
    .pool = {458, 360},
    .firstSlot = {2738, 1800},
    .secondSlot = {4058, 1800},
    .banner = {{2858, 960}, {1815, 480}},
    .ok = {3338, 2520},
    .ancora = {5978, 3600},
    .menu = {698, 3600},
    .scoreBoard = {2543, 3120},
    .instructions = {{5618, 1200}, {2175, 1575}},
    .instructionText = u"Devi scegliere fra quelli riportati sopra due numeri discordi.(Basta selezionarli con un "
                       u"click del  mouse per portarli nello schema e poi confermare con Ok)",
};
} // namespace

discordi::discordi(QWidget *parent) : ExerciseWindow(kDiscordiLayout, parent)
{
    setFocusOrder({Command2, Command1, PoolRow::RightToLeft, Command3});
}

void discordi::Command1_Click()
{
    if (Judging() || !PairInSchema())
        return;
    // No pick may land in the schema while the answer is judged.
    LockPool();
    if (rules::differentSign(Text13->text(), Text14->text())) {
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
