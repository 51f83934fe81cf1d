#include "core/screens/GameDriver.h"

#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/screens/App.h"
#include "core/screens/frmMain.h"

namespace kestrov {

GameDriver::GameDriver(Game& g, QObject* parent) : QObject(parent), g_(g)
{
    connect(&timer_, &QTimer::timeout, this, &GameDriver::onTimer);
}

GameDriver::~GameDriver()
{
    delete cockpit_;
}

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
    if (unloadPending_)
        finishUnload();
    else if (cockpit_)
        cockpit_->syncFromState();
}

frmMain& GameDriver::cockpit()
{
    if (!cockpit_)
        cockpit_ = new frmMain(g_);
    return *cockpit_;
}

void GameDriver::showCockpit()
{
    frmMain& window = cockpit();
    window.syncFromState();
    App::showMaximised(window);
    window.raise();
    window.activateWindow();
}

void GameDriver::hideCockpit()
{
    if (cockpit_)
        cockpit_->hide();
}

void GameDriver::unloadCockpit()
{
    hideCockpit();
    if (g_.Cockpit.TickInProgress)
        unloadPending_ = true; // the rest of the tick may still write to it
    else
        finishUnload();
}

void GameDriver::finishUnload()
{
    unloadPending_ = false;
    if (cockpit_) {
        cockpit_->hide();
        cockpit_->deleteLater();
        cockpit_ = nullptr;
    }
    // A cockpit loaded anew shows its design values; the tick bookkeeping stays.
    CockpitState fresh;
    fresh.TicksDropped = g_.Cockpit.TicksDropped;
    fresh.FramesPresented = g_.Cockpit.FramesPresented;
    g_.Cockpit = std::move(fresh);
}

void GameDriver::refreshCockpit()
{
    if (cockpit_ && !unloadPending_)
        cockpit_->syncFromState();
}

} // namespace kestrov
