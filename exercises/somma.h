// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/answer_window.h"

// Somma: adding two numbers.
class Somma : public AnswerWindow
{
    Q_OBJECT
public:
    explicit Somma(pausing::Pauses &pauses, QWidget *parent = nullptr);
};
