// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/keypad.h"

#include "kit/controls.h"
#include "kit/flat_button.h"

using namespace Qt::Literals::StringLiterals;
using layout::Face;

namespace {

// Twips from the band's top left corner; a key is 44 pixels square at 100 %,
// as large as a finger needs.
constexpr int kKey = 660;
constexpr int kGap = 60;
constexpr int kFirstColumn = 120;
constexpr int kFirstRow = 240;
constexpr layout::Font kDigitFont{Face::SansSerif, 18};
constexpr layout::Font kDeleteFont{Face::SansSerif, 12};
// "Ok" as the window's own: red, in its font, where a finger that has typed
// the answer is, not some 75 cm away across a board.
constexpr layout::Font kOkFont{Face::SansSerif, 12};
constexpr std::uint32_t kOkFill = 0x000000FF;

struct Key { const char16_t *caption; int key; int column; int row; int wide; };
constexpr Key kKeys[] = {
    {u"7", Qt::Key_7, 0, 0, 1}, {u"8", Qt::Key_8, 1, 0, 1}, {u"9", Qt::Key_9, 2, 0, 1},
    {u"4", Qt::Key_4, 0, 1, 1}, {u"5", Qt::Key_5, 1, 1, 1}, {u"6", Qt::Key_6, 2, 1, 1},
    {u"1", Qt::Key_1, 0, 2, 1}, {u"2", Qt::Key_2, 1, 2, 1}, {u"3", Qt::Key_3, 2, 2, 1},
    {u"-", Qt::Key_Minus, 0, 3, 1}, {u"0", Qt::Key_0, 1, 3, 1}, {u"+", Qt::Key_Plus, 2, 3, 1},
    // Deletes what lies before the cursor, as the keyboard's backspace does.
    {u"Cancella", Qt::Key_Backspace, 0, 4, 2},
    // Confirms, as "Ok" does: no key of the keyboard's.
    {u"Ok", 0, 2, 4, 1},
};

} // namespace

Keypad::Keypad(layout::Sheet &sheet, QWidget *window, int left, std::uint32_t fill) : QObject(window)
{
    for (const Key &key : kKeys) {
        const QString caption = QString::fromUtf16(key.caption);
        const layout::Rect where{{left + kFirstColumn + key.column * (kKey + kGap), kFirstRow + key.row * (kKey + kGap)},
                                 {key.wide * kKey + (key.wide - 1) * kGap, kKey}};
        const bool deletes = key.key == Qt::Key_Backspace;
        const bool confirms = key.key == 0;
        FlatButton *button = controls::button(sheet, window, "", caption, caption, where,
                                              confirms ? kOkFont : deletes ? kDeleteFont : kDigitFont,
                                              confirms ? kOkFill : fill);
        button->setObjectName(u"Tasto"_s + caption);
        button->setFocusPolicy(Qt::NoFocus);
        button->setVisible(false);
        if (confirms) {
            connect(button, &QPushButton::clicked, this, &Keypad::confirmed);
        } else {
            const int code = key.key;
            const QString text = deletes ? QString() : caption;
            connect(button, &QPushButton::clicked, this, [this, code, text] { emit typed(code, text); });
        }
        m_keys.push_back(button);
    }
}

void Keypad::setVisible(bool visible)
{
    for (FlatButton *key : m_keys)
        key->setVisible(visible);
}
