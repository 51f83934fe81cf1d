// The dashboard's click handlers (the cockpit keys share several of them).
#include "flight/Dashboard.h"

#include "core/Game.h"
#include "flight/Catalogues.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kestrov {
namespace {

using test::RecordingUi;

class DashboardTest : public ::testing::Test {
protected:
    // Declared before g, so the recording UI is built first and destroyed after the game that
    // holds a pointer to it.
    RecordingUi ui;
    std::unique_ptr<Game> g = test::MakeGame();

    void SetUp() override
    {
        g->setUi(&ui);
        // redim(1) sets the upper bound to 1, giving slots 0 and 1. A nonzero Heading marks slot 0
        // as in use.
        g->Ships.redim(1);
        g->Ships[0].Heading = 1;
        g->CurShip = 0;
    }
    // Shorthand for the ship the game reports as flown, which is slot 0 after SetUp.
    Ship& ship() { return g->flown(); }
};

// Turning the autopilot off also cuts the thrust and stops a running route. The cockpit label
// takes the clicked colour, while the navigation screen's label stays at the off colour because
// NavScreenOpen is false.
TEST_F(DashboardTest, AutoWhileEngagedStopsAutopilotThrustAndRoute)
{
    ship().AutopilotOn = 1;
    ship().ThrustMode = ThrustForwardAlt;
    ship().Route.Running = True16;
    ToggleAutopilotSwitch(*g);
    EXPECT_EQ(ship().AutopilotOn, 0);
    EXPECT_EQ(ship().ThrustMode, ThrustOff);
    EXPECT_EQ(ship().Route.Running, False16);
    EXPECT_EQ(g->Cockpit.lblAutopilotColor, SwitchClickedColor);
    EXPECT_EQ(g->NavScreen.lblAutopilotColor, SwitchOffColor); // navigation screen closed
}

// With the navigation screen open, both labels take the clicked colour. Engaging keeps whatever
// thrust mode was already set.
TEST_F(DashboardTest, AutoWhileOffEngagesAndMarksBothLabels)
{
    g->NavScreenOpen = True16;
    ship().ThrustMode = ThrustForward;
    ToggleAutopilotSwitch(*g);
    EXPECT_EQ(ship().AutopilotOn, 1);
    EXPECT_EQ(ship().ThrustMode, ThrustForward);
    EXPECT_EQ(g->Cockpit.lblAutopilotColor, SwitchClickedColor);
    EXPECT_EQ(g->NavScreen.lblAutopilotColor, SwitchClickedColor);
}

// Route execution toggles on its own: two toggles bring Running back to false, while the autopilot
// and thrust mode set beforehand stay as they were.
TEST_F(DashboardTest, ExecuteTwiceRestoresTheRouteWithoutTouchingTheAutopilot)
{
    ship().AutopilotOn = 1;
    ship().ThrustMode = ThrustForwardAlt;
    ToggleRouteExecution(*g);
    EXPECT_EQ(ship().Route.Running, True16);
    ToggleRouteExecution(*g);
    EXPECT_EQ(ship().Route.Running, False16);
    EXPECT_EQ(ship().AutopilotOn, 1);
    EXPECT_EQ(ship().ThrustMode, ThrustForwardAlt);
}

// The landing system's state is shown through lblGearColor: the on colour while IlsOn is 1, the
// off colour after the second toggle.
TEST_F(DashboardTest, IlsLabelFollowsTheLandingSystem)
{
    ToggleLandingSystem(*g);
    EXPECT_EQ(ship().IlsOn, 1);
    EXPECT_EQ(g->Cockpit.lblGearColor, SwitchOnColor);
    ToggleLandingSystem(*g);
    EXPECT_EQ(ship().IlsOn, 0);
    EXPECT_EQ(g->Cockpit.lblGearColor, SwitchOffColor);
}

TEST_F(DashboardTest, LidarOffClearsTheScannerAndHidesTheSelector)
{
    // The scanner image is flooded with blip colour so a cleared image can be told apart from an
    // untouched one.
    g->Cockpit.lscr = QImage(200, 200, QImage::Format_RGB32);
    g->Cockpit.lscr.fill(qRgb(0, 255, 0)); // blips everywhere
    const auto changes = g->Cockpit.LidarScreenChanges;
    ToggleLidarPower(*g);
    EXPECT_EQ(g->LidarPower, 0);
    EXPECT_NE(g->Cockpit.LidarScreenChanges, changes); // the scanner repaints now, not at the next blit
    // The power picture uses index 2 for off and index 1 for on, and the range selector is hidden
    // while the power is off.
    EXPECT_EQ(g->Cockpit.imgPower, (PictureRef{QStringLiteral("imgPower"), 2}));
    EXPECT_FALSE(g->Cockpit.imgLidarRangeVisible);
    // Cleared: the empty backdrop, no blip left.
    EXPECT_EQ(g->Cockpit.lscr.size(), QSize(200, 200));
    // Two corners and the centre are sampled. None may keep the blip colour.
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(199, 199)})
        EXPECT_NE(g->Cockpit.lscr.pixel(p), qRgb(0, 255, 0));

    ToggleLidarPower(*g);
    EXPECT_EQ(g->LidarPower, 1);
    EXPECT_EQ(g->Cockpit.imgPower, (PictureRef{QStringLiteral("imgPower"), 1}));
    EXPECT_TRUE(g->Cockpit.imgLidarRangeVisible);
}

TEST_F(DashboardTest, RangeCellsSetRangeAndMarkTheirCell)
{
    // Cells 0, 1 and 2 map to ranges 120, 280 and 800, and each marks picture index cell + 1.
    const std::int32_t ranges[] = {120, 280, 800};
    for (int cell = 0; cell < 3; ++cell) {
        SelectLidarRange(*g, cell);
        EXPECT_EQ(g->LidarRange, ranges[cell]);
        EXPECT_EQ(g->Cockpit.imgLidarRange, (PictureRef{QStringLiteral("imgLidarRange"), cell + 1}));
    }
}

// With the lidar off, choosing a cell still stores the range and picture index, but the selector
// is not shown.
TEST_F(DashboardTest, RangeCellWhileLidarOffStaysHidden)
{
    ToggleLidarPower(*g);
    SelectLidarRange(*g, 0);
    EXPECT_EQ(g->LidarRange, 120);
    EXPECT_EQ(g->Cockpit.imgLidarRange.index, 1);
    EXPECT_FALSE(g->Cockpit.imgLidarRangeVisible);
}

TEST_F(DashboardTest, LinksOpenTheirScreens)
{
    // Each handler should open exactly its own screen, and none of them pauses the game.
    const std::vector<std::pair<void (*)(Game&), ScreenId>> links = {
        {OpenCargoList, ScreenId::Cargo},        {OpenNavScreen, ScreenId::Nav},
        {OpenPriceIndex, ScreenId::World},       {OpenNewsDesk, ScreenId::NewsDesk},
        {OpenPilotList, ScreenId::ListPilots},   {OpenShipList, ScreenId::ListShips},
        {OpenRouteEditor, ScreenId::RouteEditor}, {OpenShipStats, ScreenId::ShipStats},
        {OpenSaveDialog, ScreenId::Save},
    };
    for (const auto& [open, screen] : links) {
        // Cleared per link so that each expectation sees only the screens opened by that one
        // handler.
        ui.screens.clear();
        open(*g);
        EXPECT_EQ(ui.screens, std::vector<ScreenId>{screen}) << test::RecordingUi::Name(screen).toStdString();
    }
    EXPECT_EQ(g->GamePaused, False16);
}

TEST_F(DashboardTest, MenuButtonPausesModallyMinimiseHidesTheCockpit)
{
    // The pause dialog goes through the modal path, so it is recorded in screens, and it pauses
    // the game.
    ShowPauseDialog(*g);
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Pause});
    EXPECT_EQ(g->GamePaused, True16);

    // The pause flag is reset so the second half shows that MinimiseAndPause sets it by itself.
    g->GamePaused = False16;
    ui.screens.clear();
    MinimiseAndPause(*g);
    EXPECT_TRUE(ui.screens.empty()); // modeless
    EXPECT_EQ(ui.screenOps, (QStringList{QStringLiteral("hide Cockpit"), QStringLiteral("show Pause")}));
    EXPECT_EQ(g->GamePaused, True16);
}

// Activation clears the open-navigation flag.
TEST_F(DashboardTest, ActivationShowsTheSpaceViewAgain)
{
    g->NavScreenOpen = True16;
    CockpitActivated(*g);
    EXPECT_EQ(g->NavScreenOpen, False16);
}

// Types a name into the ship-name prompt when it opens.
class TypingUi final : public GameUi {
public:
    // Must be set before a GetName screen opens, because OpenScreen writes through this pointer.
    Game* game = nullptr;
    QString typed;
    // Every message box is answered Ok.
    MsgResult MessageBox(const QString&, MsgButtons) override { return MsgResult::Ok; }
    // Plays the user's part: when the name prompt opens, it writes typed into the prompt's text
    // box, and the rename handler then reads it back.
    void OpenScreen(ScreenId s) override
    {
        if (s == ScreenId::GetName)
            game->GetName.txtName = typed;
    }
    void DoEvents() override {}
    double Now() override { return 0; }
};

TEST_F(DashboardTest, RenamingTheFlownShipShowsNameAndEngine)
{
    // The three catalogues are loaded before the rename. Afterwards the type label shows the
    // ship's EngineName.
    InitEngineCatalogue(*g);
    InitWeaponCatalogue(*g);
    InitShipModels(*g);
    ship().Name = QStringLiteral("Old");
    ship().EngineName = QStringLiteral("Turbo 9");
    TypingUi typing;
    typing.game = g.get();
    typing.typed = QStringLiteral("Nova");
    g->setUi(&typing);
    RenameFlownShip(*g);
    EXPECT_EQ(ship().Name, QStringLiteral("Nova"));
    EXPECT_EQ(g->Cockpit.lblShipName, QStringLiteral("Nova"));
    EXPECT_EQ(g->Cockpit.lblShipType, QStringLiteral("Turbo 9"));
}

} // namespace
} // namespace kestrov
