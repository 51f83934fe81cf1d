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
    wideOpen_ = g_.Cockpit.RunWideOpen;
    timer_.start(wideOpen_ ? 0 : g_.Cockpit.Timer1Interval);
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
    if (g_.Cockpit.TickInProgress) {
        ++g_.Cockpit.TicksDropped; // the tick in progress waits in its yield or a modal screen
        return;
    }
    if (wideOpen_) {
        if (g_.GameStopped == 1) {
            timer_.stop();
            return;
        }
        if (g_.GamePaused != False16) {
            timer_.setInterval(PausedPollMs); // only yields while paused
            return;
        }
        // No events while the tick runs: one that came would be dropped.
        timer_.stop();
        GameTick(g_);
        afterTick();
        if (g_.GameStopped != 1)
            timer_.start(0);
        return;
    }
    // frmMain.Timer1_Timer
    CockpitTimerEvent(g_);
    afterTick();
    if (g_.Cockpit.Timer1Interval == 0)
        timer_.stop();
}

void GameDriver::afterTick()
{
    screens_.finishPendingUnloads();
    screens_.refresh(ScreenId::Cockpit);
}

} // namespace kestrov
