// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for pause_cpu.sh: a window whose one big button, when
// clicked, waits as long as an answer's two pauses by polling the event loop
// without ever sleeping, the way a wait written as "process events until the
// time is up" does.

#include "numeri_facts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("Ok"));
    button.setWindowTitle(QStringLiteral("busy pause"));
    button.setGeometry(0, 0, 400, 300);
    QObject::connect(&button, &QPushButton::clicked, [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2 * facts::kPauseMs)
            QCoreApplication::processEvents();
    });
    button.show();
    return QApplication::exec();
}
