// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/answer_window.h"

// Prodotto: multiplying two numbers, factors up to 10.
class Prodotto : public AnswerWindow
{
    Q_OBJECT
public:
    explicit Prodotto(pausing::Pauses &pauses, QWidget *parent = nullptr);
};
