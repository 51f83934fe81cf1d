#include "core/screens/GameDriver.h"

#include "core/ErrorBoundary.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/screens/ScreenHost.h"

namespace kestrov {

GameDriver::GameDriver(Game& g, ScreenHost& screens, QObject* parent)
    : QObject(parent), g_(g), screens_(screens)
{
    connect(&timer_, &QTimer::timeout, this, &GameDriver::onTimer);
}

GameDriver::~GameDriver() = default;

bool GameDriver::startGame()
{
    timer_.stop();
    if (!StartGame(g_))
        return false;
    wideOpen_ = g_.Clock.RunWideOpen;
    timer_.start(wideOpen_ ? 0 : g_.Clock.Timer1Interval);
    return true;
}

void GameDriver::onTimer()
{
    // The error boundary of the ticks: a failed step ends the game with a
    // message, and the program runs on.
    try {
        pass();
    } catch (const std::exception& e) {
        timer_.stop();
        EndGameAfterError(g_, "a game tick", &e);
        afterTick();
    } catch (...) {
        timer_.stop();
        EndGameAfterError(g_, "a game tick", nullptr);
        afterTick();
    }
}

void GameDriver::pass()
{
    if (g_.Clock.TickInProgress) {
        ++g_.Clock.TicksDropped; // the tick in progress waits in its yield or a modal screen
        return;
    }
    if (wideOpen_) {
        if (g_.GameStopped == 1) {
            timer_.stop();
            return;
        }
        // No events while the tick runs: one that came would be dropped.
        // While paused the pass only yields: back to the event loop, which
        // polls again a little later.
        timer_.stop();
        bool yielded = false;
        const bool goOn = MainLoopPass(g_, [&yielded] { yielded = true; });
        if (!yielded)
            afterTick();
        if (goOn)
            timer_.start(yielded ? PausedPollMs : 0);
        return;
    }
    // frmMain.Timer1_Timer
    CockpitTimerEvent(g_);
    afterTick();
    if (g_.Clock.Timer1Interval == 0)
        timer_.stop();
}

void GameDriver::afterTick()
{
    screens_.finishPendingUnloads();
    screens_.refresh(ScreenId::Cockpit);
}

} // namespace kestrov
