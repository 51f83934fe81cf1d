// kestrov: the game's executable.
#include "core/screens/App.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Kestrovan"));
    application.setQuitOnLastWindowClosed(false); // the program ends only through QuitGame
    kestrov::App app;
    app.Main();
    return application.exec();
}
