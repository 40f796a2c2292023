// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for startup.sh: what any Qt Widgets program costs to show
// its first window. A plain window of the start menu's size with five plain
// buttons in a column, and nothing else: no style, fonts, icon or colours
// of its own.

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare menu"));
    auto *column = new QVBoxLayout(&window);
    for (int b = 1; b <= 5; ++b)
        column->addWidget(new QPushButton(QStringLiteral("Button %1").arg(b)));
    window.resize(312, 275);
    window.show();
    return QApplication::exec();
}
