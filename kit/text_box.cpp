// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/text_box.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// A line edit keeps this much clear on either side of its text.
constexpr int kTextMargin = 2;
} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::showFromStart);
}

// A box the pupil cannot type into shows its text from the first character:
// if a text is ever wider than its box, the sign stays in view rather than
// scrolling out on the left as it would behind a cursor at the end.
void TextBox::showFromStart()
{
    if (isReadOnly() || !isEnabled())
        setCursorPosition(0);
}

// Tabbing into a line edit selects its text and puts the cursor at the end;
// a box with nothing to type keeps showing its text from the start instead.
void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (isReadOnly()) {
        deselect();
        setCursorPosition(0);
    }
}

void TextBox::showText(const QString &shown, const QString &read)
{
    m_read = read;
    m_readFor = shown;
    setText(shown);
}

QString TextBox::readText() const
{
    const QString shown = text();
    return shown == m_readFor && !m_read.isEmpty() ? m_read : shown;
}

void TextBox::empty()
{
    setText(QString());
}

QRect TextBox::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
}

bool TextBox::fits(const QString &text, const QFont &font) const
{
    return fits(QFontMetricsF(font).horizontalAdvance(text), font);
}

bool TextBox::fits(qreal width, const QFont &font) const
{
    const QRect room = textRoom();
    // One pixel more for the cursor.
    return qRound(width) + 1 <= room.width() && QFontMetricsF(font).height() <= room.height();
}
