#include "exercise/text_box.h"

// Made without a parent and parented once the object is a TextBox: any
// look-up of its accessible interface that joining a window sets off then
// asks for a TextBox, which gets the program's own interface, and never for
// the QLineEdit still being made, which would get Qt's.
TextBox::TextBox(QWidget *parent) : QLineEdit(nullptr)
{
    if (parent)
        setParent(parent);
}
