#include "exercise/text_box.h"

// The line edit is made without a parent and joins its window only here,
// once the object is a TextBox: Qt may look up a widget's accessible
// interface as soon as it has a parent, keeps the first one it finds, and
// while the base class is still being made the name it asks for is
// "QLineEdit", which would give Qt's own interface instead of ours.
TextBox::TextBox(QWidget *parent) : QLineEdit(nullptr)
{
    if (parent)
        setParent(parent);
}
