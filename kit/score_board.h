// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The score board of an exercise window: the frame "Esito" with the right
// and wrong counts and their percentages, as bare digits ("7", "66").

#include "core/score.h"
#include "kit/layout.h"

#include <QGroupBox>

class TextBox;

class ScoreBoard : public QGroupBox
{
    Q_OBJECT
public:
    // Frame1, with its top-left corner at `at` in the window, laid out with
    // its controls on the window's sheet.
    ScoreBoard(layout::Point at, layout::Sheet &sheet, QWidget *parent = nullptr);

    // One box each: a count box stays empty until its own count first rises.
    void showRight(const score::Score &score);
    void showWrong(const score::Score &score);
    // Both percentages, from both counts as they are now.
    void showPercentages(const score::Score &score);
    // The whole board in words, with the figures it shows once the answer
    // is counted: "Esatte 3, errate 1, 75 per cento".
    static QString inWords(const score::Score &score);

private:
    TextBox *m_rightCount = nullptr;    // Text16
    TextBox *m_wrongCount = nullptr;    // Text17
    TextBox *m_rightPercent = nullptr;  // Text18
    TextBox *m_wrongPercent = nullptr;  // Text19
};
