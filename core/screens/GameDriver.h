#pragma once
// Drives a running game from the Qt event loop and keeps its cockpit.
//
//  - "Run Wide Open (MAX speed)": a zero-interval timer runs one pass of the
//    main loop per event (a tick, or nothing while paused), so ticks run back
//    to back with the event loop served between them and inside each tick's
//    yield.
//  - "Limit:": the cockpit timer Timer1 with the slider's interval runs
//    frmMain.Timer1_Timer.
//  - Ticks never nest: an event that comes while a tick is in progress
//    (inside its yield or under a modal screen it opened) is dropped.
//  - The cockpit is unloaded only after the tick in which the game ended.

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace kestrov {

class Game;
class frmMain;

class GameDriver : public QObject {
    Q_OBJECT
public:
    explicit GameDriver(Game& g, QObject* parent = nullptr);
    ~GameDriver() override;

    // StartGame, then the ticks in the chosen timing mode. False when no
    // game started (a saved game that could not be read).
    bool startGame();
    // True while ticks are being driven.
    bool running() const { return timer_.isActive(); }

    // The cockpit (created on first use), shown maximised.
    frmMain& cockpit();
    bool cockpitLoaded() const { return !cockpit_.isNull(); }
    void showCockpit();
    void hideCockpit();
    // Unloads the cockpit: hidden at once, destroyed (and its state record
    // back to its design values) once no tick is in progress.
    void unloadCockpit();
    // Mirrors the cockpit's state record now.
    void refreshCockpit();

    // One timer event (public for tests).
    void onTimer();

    // While paused in the "Run Wide Open" mode the loop only polls.
    static constexpr int PausedPollMs = 15;

private:
    void afterTick();
    void finishUnload();

    Game& g_;
    QTimer timer_;
    bool wideOpen_ = false;
    bool unloadPending_ = false;
    QPointer<frmMain> cockpit_;
};

} // namespace kestrov
