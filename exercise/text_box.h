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
};
