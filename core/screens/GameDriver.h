#pragma once
// Drives a running game from the Qt event loop.
//
//  - "Run Wide Open (MAX speed)": a zero-interval timer runs one pass of the
//    main loop per event (a tick, or nothing while paused), so ticks run back
//    to back with the event loop served between them and inside each tick's
//    yield.
//  - "Limit:": the cockpit timer Timer1 with the slider's interval runs
//    frmMain.Timer1_Timer.
//  - Ticks never nest: an event that comes while a tick is in progress
//    (inside its yield or under a modal screen it opened) is dropped.
//  - An exception thrown by a tick ends the game with a message
//    (core/ErrorBoundary.h); the program runs on.
//  - After each tick the screens whose unload waited for it go (the cockpit
//    of a game that ended in it) and the cockpit mirrors its state record.

#include <QObject>
#include <QTimer>

namespace kestrov {

class Game;
class ScreenHost;

class GameDriver : public QObject {
    Q_OBJECT
public:
    GameDriver(Game& g, ScreenHost& screens, QObject* parent = nullptr);
    ~GameDriver() override;

    // StartGame, then the ticks in the chosen timing mode. False when no
    // game started (a saved game that could not be read).
    bool startGame();
    // True while ticks are being driven.
    bool running() const { return timer_.isActive(); }

    // One timer event (public for tests).
    void onTimer();

    // While paused in the "Run Wide Open" mode the loop only polls.
    static constexpr int PausedPollMs = 15;

private:
    void pass();
    void afterTick();

    Game& g_;
    ScreenHost& screens_;
    QTimer timer_;
    bool wideOpen_ = false;
};

} // namespace kestrov
