// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A control in a corner of the screen, outside a full-screen window's
// table, for a board answered by touch alone: a flat square with a drawn
// sign, since no caption of its words would fit a finger's square.

#include "kit/flat_button.h"

class CornerButton : public FlatButton
{
    Q_OBJECT
public:
    enum class Sign {
        LeaveFullScreen, // four corners pointing in
        Close,           // a cross
    };
    CornerButton(Sign sign, const QString &name, const QString &accessibleName, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Sign m_sign;
};
