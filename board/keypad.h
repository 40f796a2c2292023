// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys a finger types an answer with at the classroom board, where
// there is no keyboard: "0" to "9", "+", "-", "Cancella", and "Ok" to
// confirm it. They stand in a band of their own beside the window's table,
// or under it on a screen held upright, so that they cover nothing of it.
// Push buttons that never take the focus: a pupil at the keyboard never
// meets them.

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
    enum class Band {
        Beside, // three keys wide, to the right of the table, as tall as it
        Below,  // two rows under the table, on a screen held upright
    };
    // The band's size, in twips; beside the table it is as tall as any
    // window's table.
    static layout::Size bandSize(Band band);

    // The keys as controls of `window`, beside a table `table` twips large,
    // filled as the box they type into.
    Keypad(layout::Sheet &sheet, QWidget *window, layout::Size table, std::uint32_t fill);

    void setVisible(bool visible);
    // The keys beside the table or under it, the table `table` twips large
    // now (the number line makes it taller).
    void arrange(Band band, layout::Size table);

signals:
    // A key was pressed: the key a keyboard would send, and its text.
    void typed(int key, const QString &text);
    // "Ok" was pressed.
    void confirmed();

private:
    layout::Sheet &m_sheet;
    std::vector<FlatButton *> m_keys;
};
