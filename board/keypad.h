// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys a finger types an answer with at the classroom board, where
// there is no keyboard: "0" to "9", "+", "-", "Cancella", and "Ok" to
// confirm it. They stand in a
// band of their own beside the window's table, so that they cover nothing
// of it. Push buttons that never take the focus: a pupil at the keyboard
// never meets them.

#include "kit/layout.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class FlatButton;
class QWidget;

class Keypad : public QObject
{
    Q_OBJECT
public:
    // The band's width, in twips; it is as tall as any window's table.
    static constexpr int kBandWidth = 2460;

    // The keys as controls of `window`, in the band that starts `left`
    // twips from the window's left edge, filled as the box they type into.
    Keypad(layout::Sheet &sheet, QWidget *window, int left, std::uint32_t fill);

    void setVisible(bool visible);

signals:
    // A key was pressed: the key a keyboard would send, and its text.
    void typed(int key, const QString &text);
    // "Ok" was pressed.
    void confirmed();

private:
    std::vector<FlatButton *> m_keys;
};
