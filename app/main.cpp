#include "app/application.h"
#include "app/window_registry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    WindowRegistry windows;
    windows.showStartMenu();
    return QApplication::exec();
}
