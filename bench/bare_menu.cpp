// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The references for startup.sh: what any Qt Widgets program costs to show
// its first window. A plain window of the start menu's size with five plain
// buttons in a column, and nothing else: no style, fonts, icon or colours
// of its own.
//
//   bare_menu [--fonts-and-icon]
//
// With --fonts-and-icon the window has what the start menu cannot do
// without, done the plain way: its title, its credit line and its buttons
// in the menu's three bold sizes of the menu's face, and the program's
// window icon at all its sizes.

#include "numeri_facts.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

namespace {

QFont bold(double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool dressed = argc == 2 && std::strcmp(argv[1], "--fonts-and-icon") == 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare menu"));
    auto *column = new QVBoxLayout(&window);
    if (dressed) {
        QIcon icon;
        for (int size : facts::kWindowIconSizes)
            icon.addFile(QStringLiteral(":/icons/numeri-relativi-%1.png").arg(size));
        QApplication::setWindowIcon(icon);
        auto *title = new QLabel(QStringLiteral("ESERCIZI CON NUMERI RELATIVI"));
        title->setFont(bold(13.5));
        column->addWidget(title);
    }
    for (int b = 1; b <= 5; ++b) {
        auto *button = new QPushButton(QStringLiteral("Button %1").arg(b));
        if (dressed)
            button->setFont(bold(9.75));
        column->addWidget(button);
    }
    if (dressed) {
        auto *credit = new QLabel(QStringLiteral("Versione ") + QString::fromLatin1(facts::kShortVersion));
        credit->setFont(bold(8.25));
        column->addWidget(credit);
    }
    window.resize(312, 275);
    window.show();
    return QApplication::exec();
}
