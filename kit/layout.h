// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Geometry is written in twips (1/1440 inch), the unit of every window's
// layout table; toPixels() is the one place that knows how twips map to
// Qt's device-independent pixels, at a window's zoom. Qt's high-DPI scaling
// comes on top of that.

#include "numeri_facts.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace layout {

constexpr double kTwipsPerPixel = facts::kTwipsPerPixel;

struct Point { int x = 0; int y = 0; };
struct Size  { int width = 0; int height = 0; };
struct Rect  { Point at; Size size; };

// How large a window is drawn: `factor` times its table (1 at 100 %), its
// own controls moved right and down by `origin` pixels (full screen centres
// the table on the screen).
struct Scale {
    double factor = 1.0;
    QPoint origin;
};

int toPixels(int twips, double factor = 1.0);
QSize toPixels(Size size, double factor = 1.0);
QRect toPixels(Rect rect, double factor = 1.0);

// Colours are written as 0x00BBGGRR, red in the low byte.
QColor bgr(std::uint32_t value);

// Fonts are bold throughout. A face the machine lacks is stood in for by
// one of the same widths, or else by a close sans serif.
enum class Face { SansSerif, Arial };
struct Font { Face face = Face::SansSerif; double points = 8.25; };
QFont toFont(Font font, double factor = 1.0);

// Whether `font` has the widths the layout tables were drawn for: every
// text then fits its box by design.
bool hasDesignedWidths(const QFont &font);

// The controls of one window, each with its row of the window's table, and
// the one scale the window is drawn at. The window lays them all out again
// whenever its scale changes.
class Sheet
{
public:
    // Whether the control's text fits it at a font, for a face of other
    // widths than the tables'; the font is then made smaller until it does.
    using Fits = std::function<bool(const QFont &)>;

    // `control` at `where` within its parent (the window, or the score
    // board), in `font`; laid out at once at the sheet's scale.
    void place(QWidget *control, Rect where, std::optional<Font> font = std::nullopt, Fits fits = {});
    // A control placed before, somewhere else in the table from now on.
    void move(const QWidget *control, Rect where);
    void apply(const Scale &scale);
    const Scale &scale() const { return m_scale; }

    // The sheet that `control`'s window lays it out on; none for a control
    // of a window without one.
    static const Sheet *of(const QWidget *control);
    // Where `control` was placed, in twips; nothing if it is not placed.
    static std::optional<Rect> placeOf(const QWidget *control);
    // The size `control` has at 100 %; an empty size if it is not placed.
    static QSize unscaledSize(const QWidget *control);

private:
    struct Row {
        QPointer<QWidget> control;
        Rect where;
        std::optional<Font> font;
        Fits fits;
    };
    void lay(const Row &row) const;
    const Row *rowOf(const QWidget *control) const;

    std::vector<Row> m_rows;
    QHash<const QWidget *, std::size_t> m_rowOf;
    Scale m_scale;
};

// A window whose controls stand on a sheet; they ask it for the scale they
// are drawn at.
class OnSheet
{
public:
    virtual const Sheet &sheet() const = 0;

protected:
    ~OnSheet() = default;
};

// The factor a control's window is drawn at now (1 at 100 %), for what is
// drawn in pixels rather than laid out from the table: frames, marks, pens.
double factorOf(const QWidget *control);

} // namespace layout
