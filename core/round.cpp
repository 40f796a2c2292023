// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/round.h"

#include <algorithm>

std::optional<int> Round::number(int box) const
{
    return inPool(box) ? m_pool[static_cast<std::size_t>(box - 1)] : std::nullopt;
}

void Round::deal(const pool::Numbers &numbers)
{
    for (std::size_t k = 0; k < m_pool.size(); ++k)
        m_pool[k] = numbers[k];
}

Round::Pick Round::pick(int box)
{
    if (!number(box))
        return Pick::None;
    std::optional<int> &picked = m_pool[static_cast<std::size_t>(box - 1)];
    m_pickCount = static_cast<std::int16_t>(m_pickCount + 1);
    if (m_pickCount == 1) {
        // A pair kept after a wrong answer goes back to the pool when the
        // pupil starts a new one, instead of being lost.
        if (pairInSchema())
            returnPicks();
        m_firstPick = static_cast<std::int16_t>(box);
        m_attempts = 0;
        m_first = picked;
        picked.reset();
        return Pick::First;
    }
    m_secondPick = static_cast<std::int16_t>(box);
    m_second = picked;
    picked.reset();
    m_pickCount = 0;
    return Pick::Second;
}

void Round::returnPicks()
{
    auto giveBack = [this](int box, std::optional<int> &slot) {
        if (slot && inPool(box) && !number(box))
            m_pool[static_cast<std::size_t>(box - 1)] = slot;
        slot.reset();
    };
    giveBack(m_firstPick, m_first);
    giveBack(m_secondPick, m_second);
    m_attempts = 0;
}

void Round::useUpPair()
{
    m_first.reset();
    m_second.reset();
    m_attempts = 0;
}

std::optional<Outcome> Round::judge(const rules::Rule &rule, const rules::Answer &answer)
{
    if (!pairInSchema())
        return std::nullopt;
    const bool right = rule.isRight(*m_first, *m_second, answer);
    if (right)
        m_score.recordRight();
    else
        m_score.recordWrong();
    m_attempts = static_cast<std::int16_t>(std::min(m_attempts + 1, 1000));
    const bool kept = !right && rule.wrongPair == rules::WrongPair::Kept
        && (!rule.keepsPair || rule.keepsPair(*m_first, *m_second));
    return Outcome{right, kept, m_attempts};
}
