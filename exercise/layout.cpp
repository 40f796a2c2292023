// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/layout.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace layout {

int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QSize toPixels(Size size)
{
    return {toPixels(size.width), toPixels(size.height)};
}

QRect toPixels(Rect rect)
{
    return {toPixels(rect.at.x), toPixels(rect.at.y), toPixels(rect.size.width), toPixels(rect.size.height)};
}

QColor bgr(std::uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace {
const char *familyOf(Face face)
{
#ifdef Q_OS_WIN
    // Windows' own "MS Sans Serif" is a bitmap face of a few sizes, blurred
    // or stepped at any other zoom; "Microsoft Sans Serif" is its outline
    // twin, with the same widths, on every Windows.
    return face == Face::Arial ? "Arial" : "Microsoft Sans Serif";
#else
    return face == Face::Arial ? "Arial" : "MS Sans Serif";
#endif
}
} // namespace

QFont toFont(Font font)
{
    QFont f(QString::fromLatin1(familyOf(font.face)));
    f.setPointSizeF(font.points);
    f.setBold(true);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void installFontSubstitutes()
{
    // Liberation Sans has the metrics of Arial; it is also the nearest
    // widely installed match for MS Sans Serif, a sans serif of the same
    // width at these sizes.
    const QStringList fallbacks{u"Liberation Sans"_s, u"Arimo"_s, u"Helvetica"_s, u"DejaVu Sans"_s};
    QFont::insertSubstitutions(u"Arial"_s, fallbacks);
    QFont::insertSubstitutions(u"MS Sans Serif"_s, QStringList{u"Microsoft Sans Serif"_s} + fallbacks);
    QFont::insertSubstitutions(u"Microsoft Sans Serif"_s, fallbacks);
}

} // namespace layout
