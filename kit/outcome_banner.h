// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kit/text_box.h"

// The outcome banner, "ESATTO!!" or "ERRATO!!": shown for the two pauses of
// every judged answer, hidden in between. A class of its own, so that
// assistive technology is told it is a notification: screen readers speak a
// notification as it appears, without the focus going there.
class OutcomeBanner : public TextBox
{
    Q_OBJECT
public:
    explicit OutcomeBanner(QWidget *parent = nullptr);
};
