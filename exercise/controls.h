#pragma once

// Labels and buttons built from a row of a window's layout table, named and
// given an accessible name, the same way in every window.

#include "exercise/layout.h"

#include <cstdint>

class FlatButton;
class QLabel;
class QWidget;

namespace controls {

QLabel *label(QWidget *parent, const char *name, const QString &text, layout::Rect where, layout::Font font,
              Qt::Alignment alignment, bool wrap = false);

FlatButton *button(QWidget *parent, const char *name, const QString &caption, const QString &accessibleName,
                   layout::Rect where, layout::Font font, std::uint32_t fill);

} // namespace controls
