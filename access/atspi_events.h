// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;

namespace accessibility {

enum class Property { Name, Description };

// Tells assistive technology over AT-SPI that the name or description of
// `iface` is now `text`, with the text itself in the event, as AT-SPI
// means it. Qt 6.4's bridge puts a reference to the object there instead,
// and a screen reader then has no text to say (Orca 43 says nothing of a
// changed description). The object's own name or description is not
// changed. False where no AT-SPI bridge is on the bus: nothing was told.
bool tellChange(QAccessibleInterface *iface, Property property, const QString &text);

} // namespace accessibility
