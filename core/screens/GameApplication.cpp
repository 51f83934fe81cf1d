#include "core/screens/GameApplication.h"

#include "core/ErrorBoundary.h"
#include "core/screens/ScreenStyle.h"

namespace kestrov {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallGameLook(*this);
}

bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handle(&e);
    } catch (...) {
        handle(nullptr);
    }
    return true; // the event is taken: the handler that failed has been dealt with
}

void GameApplication::handle(const std::exception* error)
{
    if (handler_)
        handler_("a screen's handler", error);
    else
        ReportError("a screen's handler", error);
}

} // namespace kestrov
