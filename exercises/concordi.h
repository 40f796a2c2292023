// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise_window.h"

// concordi: choosing two numbers of the same sign.
class Concordi : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit Concordi(pausing::Pauses &pauses, QWidget *parent = nullptr);
};
