// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests read of a window that no control shows, and the counts
// brought near their limits. A friend of the window and its score board;
// nothing of it is in the program.

#include "core/score.h"

#include <cstdint>

class QWidget;
class ExerciseWindow;

class WindowProbe
{
public:
    // `window` is an exercise window; anything else fails the current test.
    explicit WindowProbe(const QWidget *window);

    int pickCount() const;
    int firstPick() const;
    int secondPick() const;

    score::RightCount rightCount() const;
    score::WrongCount wrongCount() const;
    void setRightCount(score::RightCount count) const;
    void setWrongCount(score::WrongCount count) const;

private:
    ExerciseWindow *m_window = nullptr;
};
