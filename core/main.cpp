// kestrov: the game's executable.
#include "core/screens/App.h"
#include "core/screens/GameApplication.h"

int main(int argc, char** argv)
{
    kestrov::GameApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Kestrovan"));
    application.setQuitOnLastWindowClosed(false); // the program ends only through QuitGame
    kestrov::App app; // installs its error handler on the application
    app.Main();
    return application.exec();
}
