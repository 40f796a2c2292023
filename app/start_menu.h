// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exercise_list.h"
#include "board/scaled_window.h"
#include "core/preset.h"

// iniziorel, the start menu: the title, one coloured button for each
// exercise and the credit line. An exercise the teacher's preset does not
// offer keeps its button, greyed out and out of reach.
class StartMenu : public ScaledWindow
{
    Q_OBJECT
public:
    explicit StartMenu(const preset::Values &preset = {}, QWidget *parent = nullptr);

signals:
    // A menu button has hidden the menu; its exercise is to be shown.
    void exerciseChosen(Exercise exercise);
    // The pupil closed the menu through its frame: the program ends.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(Exercise exercise);
};
