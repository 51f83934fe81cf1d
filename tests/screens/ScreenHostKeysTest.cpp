// Every screen opened or shown over the cockpit takes the keyboard from it:
// the screen host releases the keys held there first, whichever screen it is.
#include "core/Game.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/Shell.h"
#include "flight/CockpitKeys.h"
#include "platform/KeyCodes.h"
#include "support/NullShell.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace kestrov {
namespace {

// What the flight commands were when a screen came up.
struct SeenCommands {
    // Reset to -1 before each opening, so the checks read what note() recorded for that screen and
    // not for an earlier one.
    std::int32_t thrust = -1;
    std::int32_t fire = -1;
    std::int16_t turn = -1;
};

// The host runs over a one-ship game with four screens. Save and Pause are modal dialogs that
// record the commands from a zero-delay timer and then reject. Nav is a kept, modeless full-screen
// widget whose sync records them. Cockpit is a kept, modeless full-screen widget with no sync.
class ScreenHostKeys : public ::testing::Test {
protected:
    test::RecordingUi ui;
    std::unique_ptr<Game> g = test::MakeGame();
    test::NullShell shell;
    std::unique_ptr<ScreenHost> host;
    SeenCommands seen;

    void SetUp() override
    {
        g->setUi(&ui);
        g->Ships.redim(1);
        g->Ships[0].Heading = 1;
        g->CurShip = 0;
        ScreenTable table;
        // A modal dialog that notes the commands and closes at once.
        const auto modal = [this](const ScreenContext&) -> QWidget* {
            auto* dialog = new QDialog;
            // The timer fires inside the dialog's loop, so note() sees the commands as they are
            // while the screen is up. reject ends the loop so open() can return.
            QTimer::singleShot(0, dialog, [this, dialog] {
                note();
                dialog->reject();
            });
            return dialog;
        };
        table.add({.id = ScreenId::Save, .make = modal});
        table.add({.id = ScreenId::Pause, .kind = WindowKind::MinimisableDialog, .make = modal});
        table.add({.id = ScreenId::Nav, .kind = WindowKind::FullScreen,
                   .lifetime = ScreenLifetime::KeptUntilUnloaded, .modality = ScreenModality::Modeless,
                   .make = [](const ScreenContext&) { return new QWidget; },
                   .sync = [this](QWidget&) { note(); }});
        table.add({.id = ScreenId::Cockpit, .kind = WindowKind::FullScreen,
                   .lifetime = ScreenLifetime::KeptUntilUnloaded, .modality = ScreenModality::Modeless,
                   .make = [](const ScreenContext&) { return new QWidget; }});
        host = std::make_unique<ScreenHost>(*g, shell, std::move(table));
    }
    void TearDown() override
    {
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g->setUi(nullptr);
    }
    // Records thrust, fire and turn as they are at this moment.
    void note() { seen = {g->flown().ThrustMode, g->FireKey, g->TurnCmd}; }
    // Presses Up, Right and Space through the cockpit key handler and asserts they took effect, so
    // a later release proves something.
    void holdFlightKeys()
    {
        Form_KeyDown(*g, vk::Up, 0);
        Form_KeyDown(*g, vk::Right, 0);
        Form_KeyDown(*g, vk::Space, 0);
        ASSERT_EQ(g->flown().ThrustMode, ThrustForward);
        ASSERT_EQ(g->TurnCmd, TurnClockwise);
        ASSERT_EQ(g->FireKey, 1);
    }
    void expectAllReleased(const SeenCommands& s) const
    {
        EXPECT_EQ(s.thrust, ThrustOff);
        EXPECT_EQ(s.turn, TurnNone);
        EXPECT_EQ(s.fire, 0);
    }
};

// Each modal screen, the minimisable Pause among them, opens with thrust off, no turn and no fire.
// The held-key set is empty and the engine sound is off.
TEST_F(ScreenHostKeys, AModalScreenOpensWithTheHeldKeysReleased)
{
    for (ScreenId id : {ScreenId::Save, ScreenId::Pause}) {
        holdFlightKeys();
        seen = {};
        host->open(id);
        expectAllReleased(seen);
        EXPECT_TRUE(g->HeldKeys.none());
        EXPECT_EQ(g->EngineSoundOn, False16);
    }
}

// The host releases the keys both when it first opens the modeless map and when it later shows it
// again. Nav's sync records the commands each time.
TEST_F(ScreenHostKeys, AModelessScreenOpensOrShowsWithTheHeldKeysReleased)
{
    holdFlightKeys();
    host->open(ScreenId::Nav); // the N key: the game runs on under the map
    expectAllReleased(seen);
    host->hide(ScreenId::Nav);

    holdFlightKeys();
    seen = {};
    host->show(ScreenId::Nav);
    expectAllReleased(seen);
    EXPECT_TRUE(g->HeldKeys.none());
}

// Showing the cockpit itself releases nothing: thrust, fire and the held Up key all remain.
TEST_F(ScreenHostKeys, ShowingTheCockpitItselfKeepsItsKeys)
{
    holdFlightKeys();
    host->show(ScreenId::Cockpit);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForward);
    EXPECT_EQ(g->FireKey, 1);
    EXPECT_TRUE(g->HeldKeys.test(vk::Up));
}

// Autopilot thrust comes from no held key, so opening a screen leaves it as it was.
TEST_F(ScreenHostKeys, CommandsNoKeyHoldsSurviveAScreen)
{
    g->flown().AutopilotOn = 1;
    g->flown().ThrustMode = ThrustForwardAlt; // the autopilot's thrust
    host->open(ScreenId::Save);
    EXPECT_EQ(seen.thrust, ThrustForwardAlt);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForwardAlt);
}

} // namespace
} // namespace kestrov
