#include "core/ErrorBoundary.h"

#include "core/Game.h"
#include "core/GameTick.h"

#include <cstdio>

namespace kestrov {

void ReportError(const char* where, const std::exception* error)
{
    std::fprintf(stderr, "Kestrovan: %s: %s\n", where, error ? error->what() : "unknown error");
    std::fflush(stderr);
}

void EndGameAfterError(Game& g, const char* where, const std::exception* error)
{
    ReportError(where, error);
    static bool handling = false; // an error inside the message box below
    if (handling)
        return;
    handling = true;
    try {
        ReturnToMenu(g);
        QString text = QString::fromLatin1(InternalErrorText);
        if (error)
            text += QStringLiteral("\r\n\r\n") + QString::fromLocal8Bit(error->what());
        g.ui().MessageBoxWithIcon(text, MsgButtons::Ok, MsgIcon::Critical);
    } catch (const std::exception& e) {
        ReportError("while ending the game", &e);
    } catch (...) {
        ReportError("while ending the game", nullptr);
    }
    handling = false;
}

} // namespace kestrov
