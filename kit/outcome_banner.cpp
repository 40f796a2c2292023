// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/outcome_banner.h"

OutcomeBanner::OutcomeBanner(QWidget *parent) : TextBox(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}
