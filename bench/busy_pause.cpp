// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for pause_cpu.sh: a window whose one big button, when
// clicked, waits 0.6 s by polling the event loop without ever sleeping, the
// way a wait written as "process events until the time is up" does.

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
        while (clock.elapsed() < 600)
            QCoreApplication::processEvents();
    });
    button.show();
    return QApplication::exec();
}
