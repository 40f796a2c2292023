// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/answer_window.h"

// Quoziente: dividing the first number picked by the second.
class Quoziente : public AnswerWindow
{
    Q_OBJECT
public:
    explicit Quoziente(pausing::Pauses &pauses, QWidget *parent = nullptr);
};
