#include "core/ErrorBoundary.h"

#include "core/Game.h"
#include "core/GameEnd.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace kestrov {

namespace {

constexpr double SecondsPerDay = 86400.0;

std::string MessageOf(const std::exception* error)
{
    return error ? error->what() : "unknown error";
}

QString BoxText(const char* text, const std::exception* error)
{
    QString box = QString::fromLatin1(text);
    if (error)
        box += QStringLiteral("\r\n\r\n") + QString::fromLocal8Bit(error->what());
    return box;
}

// The last error dealt with had this message, less than a second ago.
bool Repeated(const GameClock& clock, const std::string& message, double now)
{
    return clock.ErrorMet && clock.LastError == message
        && std::abs(now - clock.LastErrorAt) * SecondsPerDay < RepeatedErrorSeconds;
}

void Remember(Game& g, const std::string& message)
{
    g.Clock.ErrorMet = true;
    g.Clock.LastError = message;
    g.Clock.LastErrorAt = g.ui().Now();
}

// Runs step; what it throws is only reported.
template <class F>
void OnlyReportingErrors(const char* where, F&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        ReportError(where, &e);
    } catch (...) {
        ReportError(where, nullptr);
    }
}

// One message, then the program's way out.
void Quit(Game& g, const std::exception* error)
{
    g.Clock.Quitting = true;
    OnlyReportingErrors("while quitting", [&] {
        g.ui().MessageBoxWithIcon(BoxText(FatalErrorText, error), MsgButtons::Ok, MsgIcon::Critical);
    });
    OnlyReportingErrors("while quitting", [&] { g.ui().QuitProgram(); });
}

} // namespace

void ReportError(const char* where, const std::exception* error)
{
    std::fprintf(stderr, "Kestrovan: %s: %s\n", where, MessageOf(error).c_str());
    std::fflush(stderr);
}

void EndGameAfterError(Game& g, const char* where, const std::exception* error)
{
    ReportError(where, error);
    if (g.Clock.Quitting)
        return; // the one message is out
    const std::string message = MessageOf(error);
    const bool fatal = g.Clock.GameEnding || dynamic_cast<const GameEndError*>(error) != nullptr
        || Repeated(g.Clock, message, g.ui().Now());
    if (fatal) {
        Quit(g, error);
        return;
    }
    static bool handling = false; // an error inside the message box below
    if (handling)
        return;
    handling = true;
    Remember(g, message);
    try {
        ReturnToMenu(g);
        if (!g.Clock.Quitting) { // an error inside the end has quit the program
            g.ui().MessageBoxWithIcon(BoxText(InternalErrorText, error), MsgButtons::Ok, MsgIcon::Critical);
            Remember(g, message); // the box has closed: a second from now
        }
    } catch (const GameEndError& e) {
        ReportError("while ending the game", &e);
        Quit(g, &e);
    } catch (const std::exception& e) {
        ReportError("while ending the game", &e);
    } catch (...) {
        ReportError("while ending the game", nullptr);
    }
    handling = false;
}

} // namespace kestrov
