// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/preset_places.h"

#include "core/preset.h"

#include <QDir>
#include <QString>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

void preset_places::gather(preset::Preset &preset)
{
    // As XDG's base directories have it: relative folders are ignored.
    QStringList folders;
    for (const QString &folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    }
    if (folders.isEmpty())
        folders << u"/etc/xdg"_s;
    for (const QString &folder : folders)
        preset::readFile(QDir::cleanPath(folder + u"/NumeriRelativi/NumeriRelativi.conf"_s), preset::Strength::Default,
                         preset);
}
