// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise_window.h"

// Comparing two numbers with ">", "<" or "=".
class Confronto : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit Confronto(QWidget *parent = nullptr);

protected:
    void Command1_Click() override;
    void UnlockPool() override;

private:
    void ChooseSymbol(const QString &symbol);

    TextBox *Text20 = nullptr;       // symbol box
    FlatButton *Command4 = nullptr;  // ">"
    FlatButton *Command5 = nullptr;  // "<"
    FlatButton *Command6 = nullptr;  // "="

    QString CorrectSymbol;
};
