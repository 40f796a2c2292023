// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise_window.h"

// discordi: choosing two numbers of opposite signs.
class Discordi : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit Discordi(pausing::Pauses &pauses, QWidget *parent = nullptr);
};
