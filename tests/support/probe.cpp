// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/probe.h"

#include "exercise/exercise_window.h"
#include "exercise/score_board.h"

#include <QtTest>

// Gives tests a window's picks and its score counts, all through m_window, which the constructor
// fills once. The const is cast away because the setters write to the window's Frame1.
// qobject_cast yields null for a null pointer or another kind of widget; the failure is recorded
// there, and later calls stay harmless: reads return -1, or 0 for the right count, and setters do
// nothing.
WindowProbe::WindowProbe(const QWidget *window)
    : m_window(qobject_cast<ExerciseWindow *>(const_cast<QWidget *>(window)))
{
    if (!m_window)
        QTest::qFail("not an exercise window", __FILE__, __LINE__);
}

int WindowProbe::pickCount() const
{
    return m_window ? m_window->PickCount : -1;
}

int WindowProbe::firstPick() const
{
    return m_window ? m_window->FirstPick : -1;
}

int WindowProbe::secondPick() const
{
    return m_window ? m_window->SecondPick : -1;
}

score::RightCount WindowProbe::rightCount() const
{
    return m_window ? m_window->Frame1->RightCount : 0;
}

score::WrongCount WindowProbe::wrongCount() const
{
    return m_window ? m_window->Frame1->WrongCount : score::WrongCount(-1);
}

void WindowProbe::setRightCount(score::RightCount count) const
{
    if (m_window)
        m_window->Frame1->RightCount = count;
}

void WindowProbe::setWrongCount(score::WrongCount count) const
{
    if (m_window)
        m_window->Frame1->WrongCount = count;
}
