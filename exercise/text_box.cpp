#include "exercise/text_box.h"

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {}
