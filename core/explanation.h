// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the number line under a window's table shows of the round, when the
// teacher has turned explanations on: the picks marked as they are made,
// and after "Ok" the arrows of the method and one sentence that says it.
// Everything comes from the round (its pair, its outcome, the try it is
// at), never from what a box shows. The sentences are one table, here.

#include "core/round.h"
#include "core/rules.h"

#include <QString>

#include <optional>
#include <vector>

namespace explanation {

// One move along the line, drawn as an arrow.
struct Arrow {
    int from = 0;
    int to = 0;

    friend bool operator==(const Arrow &, const Arrow &) = default;
};

// The sign rule of a product or a quotient, with the pair's case: the line
// shows its four cases, that one marked.
struct SignRule {
    QChar operation;         // "×" or ":"
    bool firstNegative = false;
    bool secondNegative = false;

    friend bool operator==(const SignRule &, const SignRule &) = default;
};

struct Picture {
    std::optional<int> first;    // marked "1°"
    std::optional<int> second;   // marked "2°"
    std::vector<Arrow> arrows;   // the first from 0, each next from where the last ended
    std::optional<int> landing;  // where they end, marked and written
    std::optional<SignRule> signRule;
    // The sentence of method, every number with its sign ("−7", "+12",
    // "0"); empty while there is nothing to explain.
    QString sentence;

    friend bool operator==(const Picture &, const Picture &) = default;
};

// What the line shows while the pupil picks: the numbers in the schema.
Picture ofPicks(std::optional<int> first, std::optional<int> second);

// What it shows once "Ok" has judged the pair `first`, `second`.
Picture ofAnswer(const rules::Rule &rule, int first, int second, const Outcome &outcome);

// A number as the sentences write it: "+12", "−7" with the minus sign
// that speech reads as "meno", "0".
QString signedText(int number);

// How far the line reaches either side of 0: the preset's range, or
// further where a picture's points lie beyond it.
int reach(const Picture &picture, int range);

// The round step between ticks (1, 2, 5, 10, 20, 50, …) for a line that
// reaches `reach` either side of 0 over `length` pixels, with labels of
// `labelLength` pixels at the most that must not touch: the smallest step
// whose ticks stand at least `labelLength` plus a gap apart.
int tickStep(int reach, double length, double labelLength);

} // namespace explanation
