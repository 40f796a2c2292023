#include "app/application.h"

#include "exercise/accessible_box.h"
#include "exercise/layout.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

void setUpApplication()
{
    accessibility::install();
    QApplication::setApplicationName(QStringLiteral("numeri-relativi"));
    QApplication::setDesktopFileName(QStringLiteral("numeri-relativi"));
    // One style everywhere, so that every school computer shows the windows
    // the same and the flat fills are not shaded by a theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    layout::installFontSubstitutes();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/numeri-relativi-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/numeri-relativi-32.png"), QSize(32, 32));
    QApplication::setWindowIcon(icon);
}
