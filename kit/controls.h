// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Labels, buttons and boxes built from a row of a window's layout table,
// named and given an accessible name, the same way in every window, and
// placed on the window's sheet, which lays them out at its scale.

#include "kit/layout.h"

#include <QPalette>
#include <QStringList>

#include <cstdint>
#include <optional>

class FlatButton;
class QLabel;
class QWidget;
class TextBox;

namespace controls {

// Every label, button and box keeps the font size of its table row unless
// the font the system substitutes is too wide for the box: then only that
// control's font is made smaller, as far as needed. `Fit::None` is for a
// label drawn partly under its neighbour by design.
enum class Fit { Whole, None };

QLabel *label(layout::Sheet &sheet, QWidget *parent, const char *name, const QString &text, layout::Rect where,
              layout::Font font, Qt::Alignment alignment, bool wrap = false, Fit fit = Fit::Whole);

FlatButton *button(layout::Sheet &sheet, QWidget *parent, const char *name, const QString &caption,
                   const QString &accessibleName, layout::Rect where, layout::Font font, std::uint32_t fill);

// A single-line box with its text centred; its fill and text colour are the
// theme's unless given. `made` is a box of a kind of its own (a pool box),
// made without a parent; by default a plain TextBox.
// `shows` are the widest texts the box must show whole.
struct BoxLook {
    layout::Font font;
    std::optional<std::uint32_t> fill = std::nullopt;
    std::optional<std::uint32_t> text = std::nullopt;
    QStringList shows = {};
};
TextBox *box(layout::Sheet &sheet, QWidget *parent, const char *name, const QString &accessibleName,
             layout::Rect where, const BoxLook &look, TextBox *made = nullptr);

// A control that is disabled for input's sake only keeps the colours it has
// when enabled.
void sameLookWhenDisabled(QPalette &palette);

} // namespace controls
