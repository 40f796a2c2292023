// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise_window.h"

#include <array>
#include <optional>

// Confronto: comparing two numbers with ">", "<" or "=".
class Confronto : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit Confronto(pausing::Pauses &pauses, QWidget *parent = nullptr);

protected:
    rules::Answer answer() const override;
    // Right or wrong, the symbol leaves with the pair.
    void resetAnswer(const Outcome &outcome, bool keyboard) override;
    // The symbol buttons take clicks again with the pool.
    void reopenAnswer() override;
    // "più 16 e meno 68", told by the symbols too; once a symbol is chosen,
    // "Ok" tells "più 16 maggiore di meno 68".
    QString spokenPair(const QWidget *control, int first, int second) const override;
    QList<QWidget *> tellingThePair() const override;
    // The symbol comes before "Ok".
    QWidget *focusAfterPair() const override;

private:
    // ChooseSymbol: the symbol into the box between the slots; the buttons
    // stay locked until the pool is unlocked.
    void chooseSymbol(rules::Symbol symbol);

    std::optional<rules::Symbol> m_symbol;       // the pupil's choice, shown in the symbol box
    TextBox *m_symbolBox = nullptr;              // Text20
    std::array<FlatButton *, 3> m_symbolButtons{};  // Command4 ">", Command5 "<", Command6 "="
};
