// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise_window.h"

// Choosing two numbers of the same sign.
class concordi : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit concordi(QWidget *parent = nullptr);
};
