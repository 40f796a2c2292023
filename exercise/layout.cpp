// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/layout.h"

#include <QFontDatabase>
#include <QStringList>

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

// The faces the windows are drawn for, each with the faces of the same
// widths that stand in for it, nearest first: Liberation Sans and Arimo have
// the metrics of Arial, and Liberation Sans is also the nearest widely
// installed match for MS Sans Serif at these sizes. Microsoft Sans Serif is
// MS Sans Serif drawn in outlines, which every size and zoom needs.
const QStringList &sameWidths(Face face)
{
    static const QStringList arial{u"Arial"_s, u"Liberation Sans"_s, u"Arimo"_s};
    static const QStringList sansSerif{u"Microsoft Sans Serif"_s, u"MS Sans Serif"_s, u"Liberation Sans"_s,
                                       u"Arimo"_s};
    return face == Face::Arial ? arial : sansSerif;
}

// Wider faces that still look close, for a machine with none of those.
const QStringList kStandIns{u"Helvetica"_s, u"DejaVu Sans"_s};

// The first of the faces that the machine has, asked for by its own name:
// through Qt's substitution every font would first be matched, and fail,
// under the name the tables give.
QString familyFor(Face face)
{
    // Looked up in the list of the installed families: asking Qt whether
    // it has a family makes it resolve the name as an alias first, which
    // costs as much as the whole start of the program.
    static const auto firstInstalled = [](Face f) {
        const QStringList installed = QFontDatabase::families();
        for (const QStringList *list : {&sameWidths(f), &kStandIns}) {
            for (const QString &family : *list) {
                if (installed.contains(family))
                    return family;
            }
        }
        return sameWidths(f).constFirst();
    };
    static const QString arial = firstInstalled(Face::Arial);
    static const QString sansSerif = firstInstalled(Face::SansSerif);
    return face == Face::Arial ? arial : sansSerif;
}

} // namespace

QFont toFont(Font font)
{
    QFont f(familyFor(font.face));
    f.setPointSizeF(font.points);
    f.setBold(true);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

bool hasDesignedWidths(const QFont &font)
{
    return sameWidths(Face::Arial).contains(font.family()) || sameWidths(Face::SansSerif).contains(font.family());
}

} // namespace layout
