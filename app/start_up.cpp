// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_up.h"

#include "app/command_line.h"

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace start_up {

void withoutAbsentSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return;
    // An address of no known kind: D-Bus fails to connect at once, and
    // starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

namespace {

struct Held {
    QtMsgType type;
    std::string category;
    QString message;
};

std::vector<Held> *held = nullptr;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // The one thing that can go wrong while the application is made:
        // no platform plugin could open its display.
        const std::string said = command_line::noDisplayMessage();
        std::fputs(said.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held->push_back({type, context.category ? context.category : "", message});
}

} // namespace

std::unique_ptr<QApplication> application(int &argc, char **argv)
{
    std::vector<Held> messages;
    held = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    held = nullptr;
    for (const Held &m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        // Qt hands back its own default handler when there was none before.
        previous(m.type, context, m.message);
    }
    return app;
}

} // namespace start_up
