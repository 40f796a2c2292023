// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader learns about a text box, and how it reads the text.
//
// Qt 6.4's own interface for a line edit can spin for ever when asked for
// the word at the end of "12", or at offset 0 of "- 57" (its default
// textAtOffset walks past the last boundary and never stops). This one
// finds the boundaries of the text once per question, with
// QTextBoundaryFinder, and answers from them: every question takes time in
// proportion to the text, at every offset, the end and beyond included.

#include <QAccessibleWidget>
#include <QFont>
#include <QString>
#include <QTextLayout>

class QLineEdit;

class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface
{
public:
    explicit BoxAccessible(QLineEdit *box);

    // QAccessibleInterface
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    // The editable-text interface only while the box takes typing.
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface. Offsets count UTF-16 code units, as
    // everywhere in Qt; by Qt's convention an offset of -1 stands for the
    // end of the text and -2 for the cursor. A question about an offset off
    // the text gets an empty answer, with start and end -1.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // The rectangle that holds the characters from startOffset up to, not
    // including, endOffset (-1: the end), in screen coordinates; the range
    // is cut to the text first. Empty when no character is in it.
    QRect rangeRect(int startOffset, int endOffset) const;

    // QAccessibleEditableTextInterface: as if typed, so that the box's
    // validator and length limit apply. Nothing happens in a box that takes
    // no typing (read-only or disabled), which is told as read-only.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *box() const;
    // What assistive technology reads of the box: a pool number's sign as a
    // word (TextBox::readText), else what the box shows. Offsets everywhere
    // count in it; what is read and what is shown end alike (a number's
    // digits), and the parts before differ, so a position in one is found
    // in the other through them.
    QString read() const;
    struct Spelling {
        int readPrefix = 0;
        int shownPrefix = 0;
    };
    Spelling spelling() const;
    int toShown(int readOffset) const;
    int toRead(int shownOffset) const;
    // The characters shown for those read from startOffset up to endOffset.
    std::pair<int, int> shownRange(int startOffset, int endOffset) const;
    // Whether the pupil can type into the box: enabled and not read-only.
    bool takesTyping() const;
    // The offset a question means (-1 and -2 resolved); -1 if it is off the text.
    int resolve(int offset) const;
    // The item of the given kind before (-1), at (0) or after (1) offset.
    QString item(int offset, QAccessible::TextBoundaryType boundaryType, int step, int *startOffset,
                 int *endOffset) const;
    // The box's one line of text, laid out as the box lays it out.
    QTextLine line() const;
    // Where that line lies in the box: its origin and height.
    QRect placedLine() const;
    // The rectangle of the character at offset, in the box's coordinates;
    // empty where there is no character.
    QRect localCharacterRect(int offset) const;
    // The rectangle of the characters from startOffset up to endOffset, two
    // offsets on the text, in the box's coordinates.
    QRect localRangeRect(int startOffset, int endOffset) const;

    // Kept for the questions a reader asks one after another, character by
    // character or point by point: the text is laid out again only when it
    // or the font change.
    mutable QTextLayout m_layout;
    mutable QString m_laidOutText;
    mutable QFont m_laidOutFont;
};

namespace accessibility {

// What Qt is to use for the program's text boxes (TextBox, PoolBox and
// OutcomeBanner): a QAccessible interface factory.
QAccessibleInterface *boxInterface(const QString &className, QObject *object);

// What AT-SPI's GetRangeExtents answers for the range: the rectangle of the
// characters in it, in screen coordinates, found in time that grows with
// the text and not with the offsets asked for.
QRect rangeExtents(QAccessibleInterface *iface, int startOffset, int endOffset);

} // namespace accessibility
