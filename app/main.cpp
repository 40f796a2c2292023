// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/command_line.h"
#include "app/preset_places.h"
#include "app/start_up.h"
#include "app/tell.h"
#include "app/window_registry.h"
#include "core/preset.h"
#include "core/steady_clock.h"

#include <QApplication>
#include <QString>

namespace {

// The school's preset, with the start options over it.
preset::Resolved presetInForce(const command_line::Reading &reading, preset::Preset &preset)
{
    preset_places::gather(preset);
    for (const command_line::PresetOption &option : reading.presetOptions) {
        const std::string_view name = preset_values::nameOf(option.key);
        preset.add({QString::fromLatin1(name.data(), qsizetype(name.size())), QString::fromStdString(option.value),
                    QString::fromStdString(option.given), preset::Strength::Option});
    }
    return preset.resolve();
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line first: its texts and its mistakes need no display.
    const command_line::Reading reading = command_line::read(argc, argv);
    if (reading.status != 0 || reading.action == command_line::Action::Help
        || reading.action == command_line::Action::Version) {
        tell::print(reading.text, reading.status != 0 ? tell::Stream::Error : tell::Stream::Output, reading.boxText);
        return reading.status;
    }
    // The preset next, from files and the registry: it needs no display
    // either, and --preset opens none.
    preset::Preset preset;
    const preset::Resolved resolved = presetInForce(reading, preset);
    if (reading.action == command_line::Action::Preset) {
        tell::print(preset::report(preset, resolved).toStdString(), tell::Stream::Output);
        return 0;
    }
    for (const QString &fault : resolved.faults)
        tell::warn("numeri-relativi: " + fault.toStdString());
    start_up::withoutAbsentSessionBus();
    const auto app = start_up::application(argc, argv);
    setUpApplication();
    pausing::SteadyClock clock;
    WindowRegistry windows(clock, resolved.values);
    windows.presentation().setZoom(resolved.values.zoom);
    windows.presentation().setFullScreen(resolved.values.fullScreen);
    windows.showStartMenu();
    return QApplication::exec();
}
