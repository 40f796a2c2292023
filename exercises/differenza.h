// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/answer_window.h"

// Subtracting the second number from the first.
class Differenza : public AnswerWindow
{
    Q_OBJECT
public:
    explicit Differenza(QWidget *parent = nullptr);
};
