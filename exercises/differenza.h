// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/answer_window.h"

// Differenza: subtracting the second number from the first.
class Differenza : public AnswerWindow
{
    Q_OBJECT
public:
    explicit Differenza(pausing::Pauses &pauses, QWidget *parent = nullptr);
};
