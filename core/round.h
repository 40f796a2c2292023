// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One exercise window's round, apart from any widget: the twelve boxes of
// the pool as numbers, the two slots of the schema, which boxes the latest
// picks came from, and the score. The window shows what the round holds
// and runs its steps; the round decides.

#include "core/deal.h"
#include "core/rules.h"
#include "core/score.h"

#include <array>
#include <cstdint>
#include <optional>

// What "Ok" decided about a pair.
struct Outcome {
    bool right = false;
    // A wrong pair that stays in the schema for another try; otherwise a
    // wrong pair goes back to the pool.
    bool keepPair = false;
    // Which try at this pair the answer was: 1 for a pair just picked, 2
    // for the first correction of a kept one, and so on.
    int attempt = 1;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

class Round
{
public:
    static constexpr int kPoolSize = pool::kSize;

    // Pool box k, 1 to 12: its number, or nothing once it has been picked.
    std::optional<int> number(int box) const;
    // The slots of the schema.
    std::optional<int> first() const { return m_first; }
    std::optional<int> second() const { return m_second; }
    bool pairInSchema() const { return m_first && m_second; }
    // A first number waits in the schema for its second: the next pick
    // goes to the second slot.
    bool awaitsSecond() const { return m_pickCount == 1; }

    // The box the latest first pick came from (0 before any).
    int firstPick() const { return m_firstPick; }

    const score::Score &score() const { return m_score; }

    // A new number in every box; the schema and the picks stay as they are.
    void deal(const pool::Numbers &numbers);

    // Box k's number into the next slot. An empty box gives nothing: no pick.
    // A first pick while a kept pair stands gives that pair back first.
    enum class Pick { None, First, Second };
    Pick pick(int box);

    // Each slot's number back to the box it came from, if that box is still
    // empty (after "Ancora" it holds a number of the new row, and keeps it);
    // both slots emptied.
    void returnPicks();
    // A right pair is used up: both slots emptied, its boxes left empty.
    void useUpPair();

    // Judges the pair in the schema by the rule and counts the answer, once;
    // nothing, and nothing counted, without a whole pair.
    std::optional<Outcome> judge(const rules::Rule &rule, const rules::Answer &answer = {});

private:
    bool inPool(int box) const { return box >= 1 && box <= kPoolSize; }

    std::array<std::optional<int>, kPoolSize> m_pool{};
    std::optional<int> m_first;
    std::optional<int> m_second;
    std::int16_t m_pickCount = 0;
    std::int16_t m_firstPick = 0;
    std::int16_t m_secondPick = 0;
    std::int16_t m_attempts = 0;  // answers given to the pair in the schema
    score::Score m_score;
};
