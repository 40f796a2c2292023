// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// Every single-line box of the program: the pool, the schema, the banner,
// the score board and the answer or symbol box. A class of its own, so that
// what the program tells assistive technology about its boxes is decided in
// one place.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // Shows `shown`, which assistive technology reads as `read`: a pool
    // number shown "- 48" is read "meno 48", a sign that speech says at
    // every punctuation level. Typing into the box leaves the two alike.
    void showText(const QString &shown, const QString &read);
    // What assistive technology reads of the box now.
    QString readText() const;

    // Empties the box as the program does, not as an edit of the pupil's:
    // QLineEdit::clear() is an edit that can be undone, and keeps every key
    // typed before it in the box's undo history, for good.
    void empty();

    // Where the box draws its text without scrolling it.
    QRect textRoom() const;
    // Whether `text`, or a text `width` pixels wide, shows whole in the box
    // at `font`.
    bool fits(const QString &text, const QFont &font) const;
    bool fits(qreal width, const QFont &font) const;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void showFromStart();

    QString m_read;
    QString m_readFor;  // the text shown when m_read was given with it
};
