// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/somma.h"

#include "exercise/flat_button.h"
#include "core/read_number.h"
#include "exercise/text_box.h"
#include "core/rules.h"

using namespace Qt::Literals::StringLiterals;
using layout::Face;

namespace {
constexpr ExerciseLayout kSommaLayout{
    .caption = u"Somma di Numeri Relativi",
    .clientArea = {7635, 4470},
    .pool = {240, 240},
    .firstSlot = {2520, 1680},
    .secondSlot = {3840, 1680},
    .banner = {{2640, 840}, {1815, 480}},
    .ok = {3120, 2400},
    .ancora = {5760, 3480},
    .menu = {480, 3480},
    .scoreBoard = {2325, 3000},
    .instructions = {{120, 1080}, {2055, 1575}},
    .instructionText = u"Scegli due numeri e calcola la loro Somma.  (Basta selezionarli con un click del  mouse per "
                       u"portarli nello schema, scrivere la loro somma e confermare con Ok)",
};

constexpr AnswerLayout kSommaAnswer{
    .answerBox = {{5040, 1680}, {855, 495}},
    .answerText = 0x00000000,
    .openFirst = {{2400, 1680}, {135, 495}},
    .closeFirst = {{3240, 1680}, {135, 495}},
    .operatorSign = {{3360, 1680}, {375, 495}},
    .operatorFont = {Face::SansSerif, 24},
    .operatorAlignment = Qt::AlignLeft | Qt::AlignTop,
    .openSecond = {{3720, 1680}, {135, 495}},
    .closeSecond = {{4560, 1680}, {135, 495}},
    .equals = {{4680, 1680}, {375, 495}},
};
} // namespace

Somma::Somma(QWidget *parent) : AnswerWindow(kSommaLayout, kSommaAnswer, u"+"_s, parent)
{
    setFocusOrder({Command3, Text20, Command1, PoolRow::LeftToRight, Command2});
}

void Somma::Command1_Click()
{
    if (Judging() || !PairInSchema())
        return;
    // No pick may land in the schema while the answer is judged.
    LockPool();
    if (rules::sumIsRight(ReadNumber(Text13->text()), ReadNumber(Text14->text()), Text20->text())) {
        RecordRight();
        Pause();
        Pause();
        Text13->clear();
        Text14->clear();
        Text20->clear();
        HideBanner();
        UnlockPool();
    } else {
        // The pair and the answer stay for another try; the answer is
        // selected, so the correction is typed over it.
        RecordWrong();
        Pause();
        Pause();
        HideBanner();
        UnlockPool();
        SelectAnswer();
    }
    UpdatePercentages();
}
