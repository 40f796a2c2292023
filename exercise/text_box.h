#pragma once

#include <QLineEdit>

// A text box of the program: a slot, the answer box, a score box. Its
// accessible interface is the program's own (exercise/accessible_box.h),
// which Qt finds by this class's name.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
};
