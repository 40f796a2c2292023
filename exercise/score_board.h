// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The score board of an exercise window: the frame "Esito" with the right
// and wrong counts and their percentages, and the counts themselves.

#include "exercise/layout.h"
#include "core/score.h"

#include <QGroupBox>

#include <optional>

class TextBox;

class ScoreBoard : public QGroupBox
{
    Q_OBJECT
public:
    // Frame1, with its top-left corner at `at` in the window.
    ScoreBoard(layout::Point at, QWidget *parent);

    // The Load step's part: both counts back to 0, the boxes left as they are.
    void ResetCounts();
    // Count an answer and show the new count; nothing else changes.
    void RecordRight();
    void RecordWrong();
    // Both percentages again from the two counts, shown in their boxes.
    void UpdatePercentages();

private:
    TextBox *Text16 = nullptr;    // right count
    TextBox *Text17 = nullptr;    // wrong count
    TextBox *Text18 = nullptr;    // right percentage
    TextBox *Text19 = nullptr;    // wrong percentage

    score::RightCount RightCount = 0;
    score::WrongCount WrongCount = 0;
    std::optional<double> PercentRight;
    std::optional<double> PercentWrong;

    // Brings the counts near their limits for the tests, which have no
    // time for thirty thousand answers; defined in the tests only.
    friend class WindowProbe;
};
