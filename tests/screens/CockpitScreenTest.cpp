// The cockpit window: its controls, the key preview feeding the key table,
// the clicks reaching their entry points, and the layout it mirrors.
#include "flight/screens/frmMain.h"

#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/screens/ScreenHost.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>

namespace kestrov {
namespace {

using test::RecordingUi;

// Each test gets one cockpit over a one-ship game. SetUp fills the game state and runs
// LayoutCockpit before frmMain is constructed, so the window starts from a finished layout.
// TearDown destroys the window before it detaches the recording UI from the game.
class CockpitScreen : public ::testing::Test {
protected:
    // Records what the cockpit asks of the player's side; the link tests read the screens it was
    // asked to open from ui.screens.
    RecordingUi ui;
    std::unique_ptr<Game> g = test::MakeGame();
    // Held by pointer so TearDown can destroy the window while the game and its UI are still
    // attached.
    std::unique_ptr<frmMain> cockpit;

    void SetUp() override
    {
        // A 24-bit 1024 by 768 display, the size the window is resized to below; the layout
        // expectations (side panel at 1024 - 202, cash label at 768 - 20) are measured against it.
        ui.display = DisplayInfo{24, 1024, 768};
        g->setUi(&ui);
        g->Ships.redim(1);
        g->Ships[0].Heading = 1;
        // Shields start at 50 so the held-S test can count steps: one press and one auto-repeated
        // press end at 70, ten per press.
        g->Ships[0].Shields = 50;
        g->Ships[0].WeaponCharge = 50;
        g->CurShip = 0;
        // The layout goes into the game state first; frmMain and syncFromState mirror it rather
        // than compute it.
        LayoutCockpit(*g);
        cockpit = std::make_unique<frmMain>(*g);
        // Gives the window the frame the screen host would give the cockpit, since the test builds
        // it directly.
        ApplyScreenFrame(*cockpit, ScreenId::Cockpit);
        cockpit->resize(1024, 768);
    }
    void TearDown() override
    {
        cockpit.reset();
        g->setUi(nullptr);
    }

    // Finds a child label by object name. EXPECT_NE only records a failure naming the missing
    // control and still returns null, so a caller that goes on using the result must ASSERT first.
    QLabel* control(const char* name) const
    {
        auto* label = cockpit->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    // A full left click at the widget's centre: a press with the left button held, then a release
    // with no buttons held. The clickable labels count a click only on a left release over them,
    // so both events are needed.
    static void Click(QWidget* w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    // Sends a key event with no text straight to the given widget. autoRepeat marks the events a
    // platform generates for a held key.
    static void Key(QWidget* to, QEvent::Type type, int key, bool autoRepeat = false,
                    Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The scan-code, virtual-key and native-modifier arguments are all 0; the cockpit's key
        // handling is driven by the Qt key code and modifiers alone.
        QKeyEvent event(type, key, mods, 0, 0, 0, QString(), autoRepeat);
        QApplication::sendEvent(to, &event);
    }
    Ship& ship() { return g->flown(); }
};

// One expected control: its object name, its exact label text, and its exact tool tip.
struct Caption {
    const char* name;
    const char* text;   // as shown (rich text for the access keys)
    const char* tip;
};

TEST_F(CockpitScreen, ControlsCarryTheirCaptionsAndTips)
{
    // Picture controls expect empty text; a few plain captions expect an empty tip. Every
    // comparison is exact, so a changed caption or tip fails here.
    const Caption captions[] = {
        {"lblCargo", "<u>C</u>ARGO", "View Cargo Hold"},
        {"Label5", "<u>N</u>AV", "Click for Navigation Window"},
        {"lblGear", "I<u>L</u>S", "Toggles ILS on/off (on to land)"},
        {"Label6", "PNDX", "View the Daily Price Index"},
        {"lblAutopilot", "AUTO", "Toggles Autopilot on/off"},
        {"lblLOG", "NEWS", "View News Log"},
        {"Label10", "PILOTS", "View list of your Pilots"},
        {"Label11", "SHIPS", "View list of your Ships"},
        {"lblORDERS", "ORDERS", "Issue Pilot Orders [Cntrl-X]"},
        {"lblAction", "EXECUTE", "Toggles execution of orders on/off [X]"},
        {"lblShipStats", "stats", ""},
        {"lblShipName", "SHIPNAME", "Ship Name -- click to change"},
        {"lblShipType", "engine type", "ship engine type"},
        {"Label1", "<u>s</u>hields:", ""},
        {"Label3", "<u>w</u>eapons:", ""},
        {"Label2", "fuel:", ""},
        {"Label7", "damage:", ""},
        {"Label4", "speed:", ""},
        {"Label9", "date:", "Shows the Date -- [YEAR.DAY]"},
        {"lblDate", "[9999.999]", "Shows the Date -- [YEAR.DAY]"},
        {"lblCashL", "cash:", ""},
        {"lblNAV", "[no target]", ""},
        {"lblRange", "range:", "Range to target"},
        {"lblViewPortcap", "Viewport:", "Viewport Size (use ALT -/+ to change)"},
        {"lblZoomcap", "Zoom:", "Zoom (use  -/+ to change)"},
        {"imgMin", "", "Minimize and pause the game"},
        {"imgExit", "", "Show in-game menu, and pause the game"},
        {"imgTarget", "", "Click for Navigation Window"},
        {"cmdShip", "", "Ship Stats"},
        {"imgPilot", "", "Issue Pilot Orders [Cntrl-X]"},
    };
    // ASSERT ends the test at the first missing control, before its text is read through a null
    // pointer.
    for (const Caption& c : captions) {
        QLabel* label = control(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(label->toolTip(), QString::fromLatin1(c.tip)) << c.name;
    }
    EXPECT_EQ(cockpit->windowTitle(), QStringLiteral("Kestrovan"));
    // The pilot's controls show only while the flown ship has a pilot.
    EXPECT_TRUE(control("lblORDERS")->isHidden());
    EXPECT_TRUE(control("lblAction")->isHidden());
    EXPECT_TRUE(control("imgPilot")->isHidden());
}

// An ampersand underlines the letter after it as rich text. A doubled ampersand gives a literal
// one, and characters special to rich text are escaped: "A&&B<" becomes "A&amp;B&lt;".
TEST(AccessKeys, AmpersandUnderlinesTheNextLetter)
{
    EXPECT_EQ(AccessKeyCaption(QStringLiteral("&CARGO")), QStringLiteral("<u>C</u>ARGO"));
    EXPECT_EQ(AccessKeyCaption(QStringLiteral("I&LS")), QStringLiteral("I<u>L</u>S"));
    EXPECT_EQ(AccessKeyCaption(QStringLiteral("A&&B<")), QStringLiteral("A&amp;B&lt;"));
}

TEST_F(CockpitScreen, LinkLabelsReachTheirEntryPoints)
{
    // More than one control can open the same screen: the target picture and NAV both open Nav,
    // and ORDERS and the pilot picture both open the route editor.
    const std::pair<const char*, ScreenId> links[] = {
        {"lblCargo", ScreenId::Cargo},         {"Label5", ScreenId::Nav},
        {"imgTarget", ScreenId::Nav},          {"Label6", ScreenId::World},
        {"lblLOG", ScreenId::NewsDesk},        {"Label10", ScreenId::ListPilots},
        {"Label11", ScreenId::ListShips},      {"lblORDERS", ScreenId::RouteEditor},
        {"imgPilot", ScreenId::RouteEditor},   {"lblShipStats", ScreenId::ShipStats},
        {"cmdShip", ScreenId::ShipStats},      {"imgExit", ScreenId::Pause},
    };
    for (const auto& [name, screen] : links) {
        // Cleared before each click, so each link must open exactly one screen, and nothing else.
        ui.screens.clear();
        Click(control(name));
        EXPECT_EQ(ui.screens, std::vector<ScreenId>{screen}) << name;
    }
}

TEST_F(CockpitScreen, SwitchLabelsShowTheirState)
{
    Click(control("lblGear"));
    EXPECT_EQ(ship().IlsOn, 1);
    // A switch that is on is shown by its text colour: ILS in red 255,0,0 and the autopilot in
    // 155,0,0.
    EXPECT_EQ(control("lblGear")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    Click(control("lblAutopilot"));
    EXPECT_EQ(ship().AutopilotOn, 1);
    EXPECT_EQ(control("lblAutopilot")->palette().color(QPalette::WindowText), QColor(155, 0, 0));
}

TEST_F(CockpitScreen, LidarSwitchAndRangeCells)
{
    // The three range cells share one object name, so they are found together and ordered left to
    // right by x.
    auto zones = cockpit->findChildren<QLabel*>(QStringLiteral("imgRangeclick"));
    ASSERT_EQ(zones.size(), 3);
    std::sort(zones.begin(), zones.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    // The rightmost cell sets the lidar range to 800. The leftmost sets it to 120.
    Click(zones[2]);
    EXPECT_EQ(g->LidarRange, 800);
    // Switching the lidar off sets LidarPower to 0 and hides the range selector picture.
    Click(control("imgPower"));
    EXPECT_EQ(g->LidarPower, 0);
    EXPECT_TRUE(control("imgLidarRange")->isHidden());
    Click(zones[0]); // the cells answer while the selector is hidden
    EXPECT_EQ(g->LidarRange, 120);
}

TEST_F(CockpitScreen, KeyPreviewFeedsTheKeyTableFromAnyControl)
{
    // The cash label is a child control, not the window. The key reaching the key table from there
    // shows the window previews keys sent to any of its controls.
    QLabel* cash = control("lblCash");
    Key(cash, QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(ship().ThrustMode, ThrustForward);
    // X11 sends a held key as release+press pairs flagged auto-repeat.
    Key(cash, QEvent::KeyRelease, Qt::Key_Up, true);
    // Neither the flagged release nor the flagged press changes thrust or the engine sound. Only
    // the plain release that follows ends them.
    Key(cash, QEvent::KeyPress, Qt::Key_Up, true);
    EXPECT_EQ(ship().ThrustMode, ThrustForward);
    EXPECT_EQ(g->EngineSoundOn, True16);
    Key(cockpit.get(), QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(ship().ThrustMode, ThrustOff);
    EXPECT_EQ(g->EngineSoundOn, False16);

    // A held S repeats its press.
    Key(cockpit.get(), QEvent::KeyPress, Qt::Key_S);
    Key(cockpit.get(), QEvent::KeyPress, Qt::Key_S, true);
    EXPECT_EQ(ship().Shields, 70);

    // L toggles ILS exactly as a click on lblGear does, and the label turns red the same way.
    Key(cockpit.get(), QEvent::KeyPress, Qt::Key_L);
    EXPECT_EQ(control("lblGear")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Escape opens the pause screen, the same entry point as the exit picture.
    Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Pause});
}

TEST_F(CockpitScreen, ZoomAndViewportKeysShowOnTheirLabels)
{
    // With DrawSolid off, the layout is recomputed and mirrored, and the zoom label shows. With
    // the SetUp state it stays hidden.
    g->DrawSolid = False16;
    LayoutCockpit(*g);
    cockpit->syncFromState();
    EXPECT_FALSE(control("lblZoom")->isHidden());
    g->ZoomHeight = g->ZoomWidth = 700;
    // Plus shrinks the zoom square by 4: 700 becomes 696. The label shows it padded with a leading
    // space.
    Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Plus);
    EXPECT_EQ(control("lblZoom")->text(), QStringLiteral(" 696"));
    // Alt with minus changes the viewport rather than the zoom. The new side, 766, appears on the
    // label and as the size of the space view, which is placed at 1,1.
    Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Minus, false, Qt::AltModifier);
    EXPECT_EQ(control("lblViewPort")->text(), QStringLiteral("766"));
    EXPECT_EQ(cockpit->scr()->geometry(), QRect(1, 1, 766, 766));
}

TEST_F(CockpitScreen, MirrorsTheLayout)
{
    // In the default layout, the 600-pixel space view sits at the top left, and the 202-wide side
    // panel fills the height at the right edge, x = 822.
    EXPECT_EQ(cockpit->scr()->geometry(), QRect(0, 0, 600, 600));
    EXPECT_EQ(cockpit->picGTS()->geometry(), QRect(1024 - 202, 0, 202, 768));
    EXPECT_EQ(control("lblCash")->y(), 768 - 20);
    EXPECT_TRUE(control("lblZoom")->isHidden());

    // Putting the side panel on the left moves the space view to 1024 - 600 - 4 = 420 and the
    // panel to 0. syncFromState is what moves the widgets.
    AlignSidePanel(*g, 1);
    cockpit->syncFromState();
    EXPECT_EQ(cockpit->scr()->geometry(), QRect(1024 - 600 - 4, 0, 600, 600));
    EXPECT_EQ(cockpit->picGTS()->x(), 0);
}

TEST_F(CockpitScreen, ClosingTheCockpitEndsTheGame)
{
    cockpit->close();
    EXPECT_EQ(g->GameStopped, 1);
}

TEST_F(CockpitScreen, ActivationShowsTheSpaceView)
{
    // Activating the cockpit clears NavScreenOpen.
    g->NavScreenOpen = True16;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(cockpit.get(), &activate);
    EXPECT_EQ(g->NavScreenOpen, False16);
}

// Up, Left and Space held in the cockpit; the window then loses the
// keyboard, and the releases go to another window.
TEST_F(CockpitScreen, LosingTheKeyboardReleasesTheHeldKeys)
{
    // One way the window can lose the keyboard: a label for the trace and the event that carries
    // it.
    struct Way {
        const char* name;
        QEvent::Type type;
    };
    for (const Way way : {Way{"deactivated", QEvent::WindowDeactivate}, Way{"hidden", QEvent::Hide},
                          Way{"focus gone", QEvent::FocusOut}}) {
        SCOPED_TRACE(way.name);
        // Up, Left and Space are held, and Up also gets a platform auto-repeat pair, so the
        // release handling meets repeats that are still pending.
        Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Up);
        Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Left);
        Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Space);
        Key(cockpit.get(), QEvent::KeyRelease, Qt::Key_Up, true); // X11's auto-repeat pair
        Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Up, true);
        ASSERT_EQ(ship().ThrustMode, ThrustForward);
        ASSERT_EQ(g->TurnCmd, TurnCounterClockwise);
        ASSERT_EQ(g->FireKey, 1);
        ASSERT_EQ(g->EngineSoundOn, True16);

        // FocusOut needs a QFocusEvent with a reason. ActiveWindowFocusReason means the keyboard
        // went to another window; the next test uses OtherFocusReason for focus moving inside the
        // cockpit.
        if (way.type == QEvent::FocusOut) {
            QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(cockpit.get(), &lost);
        } else {
            QEvent lost(way.type);
            QApplication::sendEvent(cockpit.get(), &lost);
        }
        EXPECT_EQ(ship().ThrustMode, ThrustOff);
        EXPECT_EQ(g->TurnCmd, TurnNone);
        EXPECT_EQ(g->FireKey, 0);
        EXPECT_EQ(g->EngineSoundOn, False16);

        // The autopilot takes over; a release that reaches the cockpit after
        // all leaves the commands as they are.
        ship().ThrustMode = ThrustForwardAlt;
        // With no key held any more, a further deactivation leaves alone the thrust mode the
        // autopilot set.
        QEvent again(QEvent::WindowDeactivate);
        QApplication::sendEvent(cockpit.get(), &again);
        EXPECT_EQ(ship().ThrustMode, ThrustForwardAlt);
        Key(cockpit.get(), QEvent::KeyRelease, Qt::Key_Space);
        Key(cockpit.get(), QEvent::KeyRelease, Qt::Key_Left);
        EXPECT_EQ(g->FireKey, 0);
        EXPECT_EQ(g->TurnCmd, TurnNone);
        // Put back so the next way of losing the keyboard starts from thrust off.
        ship().ThrustMode = ThrustOff;
    }
}

// Focus moving between the cockpit's own controls keeps the keys: their
// releases still come here.
TEST_F(CockpitScreen, FocusInsideTheCockpitKeepsTheHeldKeys)
{
    // The window must really hold keyboard focus, so it is shown, activated and its events
    // processed. Where the platform gives no focus, the test is skipped rather than failed.
    cockpit->show();
    cockpit->activateWindow();
    QCoreApplication::processEvents();
    cockpit->setFocus(Qt::OtherFocusReason);
    if (QApplication::focusWidget() != cockpit.get())
        GTEST_SKIP() << "the platform gives no keyboard focus";
    Key(cockpit.get(), QEvent::KeyPress, Qt::Key_Up);
    // OtherFocusReason stands for focus moving to another of the cockpit's own controls. Up stays
    // held until its release arrives.
    QFocusEvent moved(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(cockpit.get(), &moved);
    EXPECT_EQ(ship().ThrustMode, ThrustForward);
    Key(cockpit.get(), QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(ship().ThrustMode, ThrustOff);
}

} // namespace
} // namespace kestrov
