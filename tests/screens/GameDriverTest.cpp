/*
 * Runs the GameDriver over a real ScreenHost and checks ticking in the timer-paced and
 * back-to-back modes, no ticks while paused, the dropping of a timer event that arrives while a
 * tick yields, and the end of the game when the cockpit is closed inside or between ticks.
 * DriverUi passes show, hide, unload and refresh requests to the host and counts menu returns. Its
 * DoEvents first serves pending Qt events, then runs the test's hook, which lets a test act in the
 * middle of a tick. The fixture builds the host before the driver and tears them down in reverse.
 */
#include "core/Game.h"
#include "core/GameTick.h"
#include "core/screens/GameDriver.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/Shell.h"
#include "flight/screens/frmMain.h"
#include "support/NullShell.h"
#include "support/TestWorld.h"
#include "core/CockpitLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

using namespace kestrov;

namespace {

// Shows only the cockpit, so any other screen a tick asks for stays hidden. Message boxes always
// answer OK, and the clock is fixed.
class DriverUi final : public GameUi {
public:
    ScreenHost* screens = nullptr;
    std::function<void()> onDoEvents;
    int menus = 0;

    MsgResult MessageBox(const QString&, MsgButtons) override { return MsgResult::Ok; }
    void OpenScreen(ScreenId) override {}
    // A tick's yield runs through here, so the hook fires from inside the tick.
    void DoEvents() override
    {
        QCoreApplication::processEvents();
        if (onDoEvents)
            onDoEvents();
    }
    // A fixed time: the game sees no time passing between calls.
    double Now() override { return 45000.0; }
    void ShowScreen(ScreenId s) override
    {
        if (s == ScreenId::Cockpit)
            screens->show(s);
    }
    void HideScreen(ScreenId s) override { screens->hide(s); }
    void UnloadScreen(ScreenId s) override { screens->unload(s); }
    void RefreshScreen(ScreenId s) override { screens->refresh(s); }
    // Counts returns to the menu, so the tests can check the next tip is shown once.
    void ShowMenuWithNextTip() override { ++menus; }
};

class Driven : public testing::Test {
protected:
    void SetUp() override
    {
        g = test::MakeGame();
        // The driver is given the host, so the host must exist first; both are made after the
        // game.
        screens = std::make_unique<ScreenHost>(*g, shell, MakeScreenTable());
        driver = std::make_unique<GameDriver>(*g, *screens);
        ui.screens = screens.get();
        g->setUi(&ui);
        LayoutCockpit(*g);
        g->FirstShipName = "Pelican";
    }
    void TearDown() override
    {
        driver.reset();
        screens.reset();
        // Widgets queued for deletion are destroyed here, while the game they refer to still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g->setUi(nullptr);
    }
    // Runs the event loop until the condition holds; the generous limit only
    // stops a broken test from hanging a loaded machine.
    bool RunUntil(const std::function<bool()>& done)
    {
        // Serves events in 10 ms slices until the condition holds or 30 seconds pass.
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Checks once more, so a timeout returns false and the caller's ASSERT fails.
        return done();
    }

    frmMain& cockpit() { return screens->get<frmMain>(ScreenId::Cockpit); }
    bool cockpitLoaded() const { return screens->loaded(ScreenId::Cockpit) != nullptr; }

    test::NullShell shell;
    DriverUi ui;
    std::unique_ptr<Game> g;
    std::unique_ptr<ScreenHost> screens;
    std::unique_ptr<GameDriver> driver;
};

} // namespace

TEST_F(Driven, LimitModeTicksOnTheTimerAndTheDateAdvances)
{
    // Timer-paced mode with the shortest interval: a frame is presented on a timer tick.
    g->options.RunWideOpen = false;
    g->options.SpeedInterval = 1;
    ASSERT_TRUE(driver->startGame());
    ASSERT_TRUE(cockpitLoaded());
    EXPECT_TRUE(cockpit().isVisible());
    EXPECT_EQ(cockpit().lblShipName()->text(), "Pelican");
    // By the time startGame returns, the cockpit shows the first ship's name and the starting
    // cash.
    EXPECT_EQ(cockpit().lblCash()->text(), "$4,000.00");
    ASSERT_TRUE(RunUntil([&] { return g->Cockpit.FramesPresented >= 1; }));
    // After the first presented frame, the date reads day 1 of year 3000.
    EXPECT_EQ(cockpit().lblDate()->text(), "[3000.001]");
}

TEST_F(Driven, RunWideOpenTicksBackToBack)
{
    ASSERT_TRUE(driver->startGame());
    // Back-to-back is the default mode. Reaching day 2 with no dropped ticks shows the ticks run
    // in turn without overlapping.
    ASSERT_TRUE(RunUntil([&] { return g->Cockpit.lblDate == "[3000.002]"; }));
    EXPECT_EQ(cockpit().lblDate()->text(), "[3000.002]");
    EXPECT_EQ(g->Clock.TicksDropped, 0u);
}

TEST_F(Driven, NoTicksWhilePaused)
{
    ASSERT_TRUE(driver->startGame());
    g->GamePaused = True16;
    // The phase the ticks advance. It stays the same through 20 slices of events while paused and
    // moves once the pause ends.
    const auto phase = g->TickPhase;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(g->TickPhase, phase);
    g->GamePaused = False16;
    ASSERT_TRUE(RunUntil([&] { return g->TickPhase != phase; }));
}

TEST_F(Driven, AnEventDuringATickIsDropped)
{
    ASSERT_TRUE(driver->startGame());
    g->TickCount = 10; // ticks yield
    int nested = 0;
    ui.onDoEvents = [&] {
        // Only the first yield calls onTimer again, so the nested call cannot start a chain of
        // nested ticks.
        if (nested++ == 0)
            driver->onTimer(); // a timer event while the tick waits in its yield
    };
    const auto phase = g->TickPhase;
    driver->onTimer();
    // Exactly one tick ran, and the nested timer event was counted as dropped rather than run.
    EXPECT_EQ(g->TickPhase, phase + 1);
    EXPECT_GE(g->Clock.TicksDropped, 1u);
}

TEST_F(Driven, ClosingTheCockpitInsideATickUnloadsItAfterTheTick)
{
    ASSERT_TRUE(driver->startGame());
    g->TickCount = 10;
    bool loadedInsideTick = false;
    ui.onDoEvents = [&] {
        // Acts once, while the game runs and the cockpit is loaded; closing stops the game, so
        // later yields do nothing.
        if (g->GameStopped == 0 && cockpitLoaded()) {
            cockpit().close();      // Form_Unload: ReturnToMenu
            cockpit().close();      // a second close changes nothing more
            loadedInsideTick = cockpitLoaded();
        }
    };
    driver->onTimer();
    // Inside the tick the cockpit stays loaded after closing; it is unloaded only after the tick
    // ends. Then the menu shows once, the driver stops, and the date label returns to its design
    // value.
    EXPECT_TRUE(loadedInsideTick);          // the rest of the tick still had it
    EXPECT_EQ(g->GameStopped, 1);
    EXPECT_EQ(ui.menus, 1);                 // the next tip, once
    EXPECT_FALSE(cockpitLoaded());
    EXPECT_FALSE(driver->running());
    EXPECT_EQ(g->Cockpit.lblDate, "[9999.999]"); // back to its design values
}

TEST_F(Driven, ClosingTheCockpitBetweenTicksEndsTheGame)
{
    g->options.RunWideOpen = false;
    g->options.SpeedInterval = 1;
    ASSERT_TRUE(driver->startGame());
    ASSERT_TRUE(RunUntil([&] { return g->Cockpit.FramesPresented >= 1; }));
    // Between ticks, closing ends the game at once. The driver's stop is awaited, since it may
    // come later from the event loop.
    cockpit().close();
    EXPECT_EQ(g->GameStopped, 1);
    EXPECT_EQ(ui.menus, 1);
    EXPECT_FALSE(cockpitLoaded());
    ASSERT_TRUE(RunUntil([&] { return !driver->running(); }));
}
