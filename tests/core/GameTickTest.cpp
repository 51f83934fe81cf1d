/*
 * Runs whole game ticks on a freshly started game and checks what they change: the day step every
 * 160 ticks with its date and payroll, the eleven-tick phase, yielding to the UI, presenting the
 * view, scrolling messages, the destruction countdown and one-tick joystick commands. Later tests
 * check that a tick started inside a tick's own yield is dropped, that ending the game during a
 * yield stops the rest of that tick, and how the main loop and cockpit timer act when paused or
 * stopped.
 */
#include "core/CockpitLayout.h"
#include "core/GameStart.h"
#include "core/GameEnd.h"
#include "core/GameTick.h"
#include "core/Messages.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kestrov;

namespace {

// Each test gets a new game wired to the recorder ui; TearDown detaches it so the game keeps no
// pointer to the recorder once the test ends.
class Running : public testing::Test {
protected:
    void SetUp() override
    {
        g = test::MakeGame();
        g->setUi(&ui);
        LayoutCockpit(*g);
        SetUpNewGameWorld(*g);
    }
    void TearDown() override
    {
        g->setUi(nullptr);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            GameTick(*g);
    }

    test::RecordingUi ui;
    std::unique_ptr<Game> g;
};

} // namespace

// Before any tick the date label still holds its setup text; the first tick is already a day step.
TEST_F(Running, FirstTickRunsTheDayStep)
{
    EXPECT_EQ(g->Cockpit.lblDate, "[9999.999]");
    GameTick(*g);
    EXPECT_DOUBLE_EQ(g->GameDate, 3000.001);
    EXPECT_EQ(g->Cockpit.lblDate, "[3000.001]");
    EXPECT_EQ(g->DayCountdown, 160);
    EXPECT_EQ(g->PayrollDay, 2);
    EXPECT_EQ(g->RateDayCounter, 1);
}

// A day step is seen as the countdown reading 160 just after a tick; over 961 ticks that happens
// seven times, on ticks 1, 161, 321 and every 160 after.
TEST_F(Running, DaysComeEvery160TicksAndPayrollEverySixthDay)
{
    std::vector<int> dayTicks;
    std::vector<int> payrollDays;
    for (int tick = 1; tick <= 6 * 160 + 1; ++tick) {
        GameTick(*g);
        if (g->DayCountdown == 160) {
            dayTicks.push_back(tick);
            payrollDays.push_back(g->PayrollDay);
        }
    }
    ASSERT_GE(dayTicks.size(), 3u);
    EXPECT_EQ(dayTicks[0], 1);
    EXPECT_EQ(dayTicks[1], 161);
    EXPECT_EQ(dayTicks[2], 321);
    // The payroll runs on the day step that brings PayrollDay to 7 and back to 1.
    EXPECT_EQ(payrollDays, (std::vector<int>{2, 3, 4, 5, 6, 1, 2}));
}

// The phase reads 1 after tick 1 and wraps from 10 to 0, so 0 falls on every eleventh tick.
TEST_F(Running, LidarPhaseComesEvery11thTick)
{
    std::vector<int> zeroTicks;
    for (int tick = 1; tick <= 33; ++tick) {
        GameTick(*g);
        EXPECT_GE(g->TickPhase, 0);
        EXPECT_LE(g->TickPhase, 10);
        if (g->TickPhase == 0)
            zeroTicks.push_back(tick);
    }
    EXPECT_EQ(zeroTicks, (std::vector<int>{11, 22, 33}));
}

// The recorder counts doEvents calls: ticks 1 to 5 do not yield and ticks 6 to 8 yield once each.
TEST_F(Running, YieldsOncePerTickFromTheSixthTickOfTheRun)
{
    Ticks(5);
    EXPECT_EQ(ui.doEventsCalls, 0);
    Ticks(3);
    EXPECT_EQ(ui.doEventsCalls, 3);
    // A second game of the run yields from its first tick.
    SetUpNewGameWorld(*g);
    GameTick(*g);
    EXPECT_EQ(ui.doEventsCalls, 4);
}

TEST_F(Running, TickCountNeverOverflows)
{
    // Two ticks from the int32 maximum must not wrap into the non-yielding range: the count stays
    // above SilentTicks and both ticks yield.
    g->TickCount = std::numeric_limits<std::int32_t>::max();
    Ticks(2);
    EXPECT_GT(g->TickCount, SilentTicks);
    EXPECT_EQ(ui.doEventsCalls, 2);
}

TEST_F(Running, TheViewIsPresentedUnlessTheNavigationMapIsOpen)
{
    GameTick(*g);
    EXPECT_EQ(g->Cockpit.FramesPresented, 1u);
    EXPECT_EQ(g->Cockpit.scr.width(), g->ViewSize);
    // While the navigation map is open the tick presents no frame, so the count stays at 1.
    g->NavScreenOpen = True16;
    GameTick(*g);
    EXPECT_EQ(g->Cockpit.FramesPresented, 1u);
}

TEST_F(Running, MessagesScrollOnceADayAt9TicksLeft)
{
    // Tick 1 is a day step (160 left); 9 are left after tick 152.
    AddMessage(*g, "second");
    // Tick n leaves 161 - n on the countdown, so after 151 ticks 10 are left, one tick short of
    // the scroll.
    Ticks(151);
    EXPECT_EQ(g->MessageQueue[0], "[3000.000] Game Start...");
    GameTick(*g);
    EXPECT_EQ(g->MessageQueue[0], "second");
    EXPECT_EQ(g->MessageQueue[1], "");
    // The next scroll, 160 ticks on, moves up whatever the day has brought
    // (the world's news and radio talk depend on the draws).
    Ticks(159);
    // Read 159 ticks later, when the countdown is again at 10.
    const QString next = g->MessageQueue[1];
    GameTick(*g);
    EXPECT_EQ(g->MessageQueue[0], next);
}

struct DestructionCase {
    double hull;
    std::int16_t counterBefore;
    bool starts; // the tick sets the countdown to 22
};

class Destruction : public Running, public testing::WithParamInterface<DestructionCase> {};

// In the listed cases the countdown starts only for a negative hull with the counter at 20 or
// below; a hull of exactly 0 does not start it.
TEST_P(Destruction, StartsOnceWhenTheHullIsGone)
{
    const DestructionCase& c = GetParam();
    g->flown().Hull = c.hull;
    g->ExplosionCounter = c.counterBefore;
    GameTick(*g);
    if (c.starts)
        EXPECT_EQ(g->ExplosionCounter, 22);
    else
        EXPECT_GE(g->ExplosionCounter, c.counterBefore); // never set back
}

INSTANTIATE_TEST_SUITE_P(Hulls, Destruction, testing::Values(
    DestructionCase{-1, 0, true},
    DestructionCase{-0.01, 20, true},
    DestructionCase{-1, 21, false},
    DestructionCase{-1, 23, false},   // a running sequence is not restarted
    DestructionCase{0, 0, false}));

// Turn and thrust commands survive a tick while InputChanged is 0; with it at 1 the tick clears
// both and resets the flag.
TEST_F(Running, JoystickCommandsLastOneTick)
{
    g->TurnCmd = TurnClockwise;
    g->flown().ThrustMode = ThrustForward;
    GameTick(*g); // from the keyboard: they stay
    EXPECT_EQ(g->TurnCmd, TurnClockwise);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForward);
    g->InputChanged = 1; // from the joystick: they end with the tick
    GameTick(*g);
    EXPECT_EQ(g->TurnCmd, TurnNone);
    EXPECT_EQ(g->flown().ThrustMode, ThrustOff);
    EXPECT_EQ(g->InputChanged, 0);
}

// The inner GameTick runs during the outer tick's yield; it is counted in TicksDropped and does
// not touch the phase, which moves by one only.
TEST_F(Running, TicksNeverNest)
{
    Ticks(5); // from now on every tick yields
    int nested = 0;
    ui.onDoEvents = [&] {
        ++nested;
        GameTick(*g); // a timer event during the yield
    };
    const std::int32_t phase = g->TickPhase;
    GameTick(*g);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(g->TickPhase, phase + 1);
    EXPECT_EQ(g->Clock.TicksDropped, 1u);
    EXPECT_FALSE(g->Clock.TickInProgress);
}

// Calling ReturnToMenu twice during the yield still shows the menu and unloads the cockpit once
// each.
TEST_F(Running, GameEndingInsideATickStopsThatTick)
{
    Ticks(5);
    const auto frames = g->Cockpit.FramesPresented;
    ui.onDoEvents = [&] {
        ReturnToMenu(*g); // the pause dialog's exit during the yield
        ReturnToMenu(*g); // the cockpit's own unload handler
    };
    GameTick(*g);
    EXPECT_EQ(g->GameStopped, 1);
    EXPECT_EQ(g->Cockpit.FramesPresented, frames); // nothing after the yield ran
    EXPECT_EQ(ui.screenOps.count("menu"), 1);
    EXPECT_EQ(ui.screenOps.count("unload Cockpit"), 1);
    EXPECT_FALSE(g->Clock.TickInProgress);
}

TEST_F(Running, ReturnToMenuEndsTheGameInOrder)
{
    // Cleared so that only this call's screen operations are compared.
    ui.screenOps.clear();
    ReturnToMenu(*g);
    EXPECT_EQ(ui.screenOps, (QStringList{"unload Client", "unload World", "unload PlanetTrade",
                                         "unload Planet", "unload Nav", "unload Cargo", "menu",
                                         "hide Cockpit", "unload Cockpit"}));
    EXPECT_EQ(g->GameStopped, 1);
}

// MainLoopPass returns false once the game is stopped during its pass; a paused pass only yields
// through the UI, an unpaused one runs a tick.
TEST_F(Running, MainLoopOnlyYieldsWhilePaused)
{
    Ticks(5);
    g->GamePaused = True16;
    const std::int32_t phase = g->TickPhase;
    EXPECT_TRUE(MainLoopPass(*g));
    EXPECT_EQ(g->TickPhase, phase);
    EXPECT_EQ(ui.doEventsCalls, 1);
    g->GamePaused = False16;
    EXPECT_TRUE(MainLoopPass(*g));
    EXPECT_EQ(g->TickPhase, phase + 1);
    ui.onDoEvents = [&] { ReturnToMenu(*g); };
    EXPECT_FALSE(MainLoopPass(*g)); // the loop ends after this pass
}

// A given yield function replaces the UI's doEvents for the paused wait; the unpaused pass does
// not call it.
TEST_F(Running, MainLoopYieldsThroughTheGivenYieldWhilePaused)
{
    Ticks(5);
    g->GamePaused = True16;
    const std::int32_t phase = g->TickPhase;
    int yields = 0;
    EXPECT_TRUE(MainLoopPass(*g, [&] { ++yields; }));
    EXPECT_EQ(yields, 1);
    EXPECT_EQ(ui.doEventsCalls, 0);
    EXPECT_EQ(g->TickPhase, phase);
    g->GamePaused = False16;
    EXPECT_TRUE(MainLoopPass(*g, [&] { ++yields; }));
    EXPECT_EQ(yields, 1);
    EXPECT_EQ(g->TickPhase, phase + 1);
}

// After ReturnToMenu the timer event runs no tick and sets Timer1Interval to 0.
TEST_F(Running, CockpitTimerStopsWithTheGame)
{
    g->Clock.Timer1Interval = 20;
    g->GamePaused = True16;
    CockpitTimerEvent(*g);
    EXPECT_EQ(g->TickPhase, 0);
    g->GamePaused = False16;
    CockpitTimerEvent(*g);
    EXPECT_EQ(g->TickPhase, 1);
    EXPECT_EQ(g->Clock.Timer1Interval, 20);
    ReturnToMenu(*g);
    CockpitTimerEvent(*g);
    EXPECT_EQ(g->TickPhase, 1);
    EXPECT_EQ(g->Clock.Timer1Interval, 0);
}
