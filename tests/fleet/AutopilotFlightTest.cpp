#include "fleet/Autopilot.h"

#include "core/CargoHold.h"
#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/SaveGame.h"
#include "flight/CockpitKeys.h"
#include "planets/Prices.h"
#include "platform/KeyCodes.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kestrov;

namespace {

class AutopilotFlight : public testing::Test {
protected:
    void SetUp() override
    {
        g = test::MakeGame(77);
        g->setUi(&ui);
        g->FirstShipName = QStringLiteral("Kite");
        LayoutCockpit(*g);
        SetUpNewGameWorld(*g);
    }
    void TearDown() override
    {
        g->setUi(nullptr);
    }
    double Range()
    {
        const Ship& s = g->flown();
        return Distance(150 - g->Planets[0].PosY, 150 - g->Planets[0].PosX, s.DestY, s.DestX);
    }

    test::RecordingUi ui;
    std::unique_ptr<Game> g;
};

} // namespace

// P on the home planet: the ship turns, flies and brakes until the landing
// takes it (an engaged autopilot lands on its own target planet).
TEST_F(AutopilotFlight, FlownShipFliesToItsPlanetAndLands)
{
    Ship& s = g->flown();
    s.Target = 0;
    UpdateNavVector(*g);
    const double start = Range();
    ASSERT_GT(start, 300);
    s.AutopilotOn = 1;
    int ticks = 0;
    double fastest = 0;
    for (; ticks < 2000 && g->flown().AutopilotOn == 1; ++ticks) {
        GameTick(*g);
        fastest = std::max(fastest, std::abs(g->flown().VelY) + std::abs(g->flown().VelX));
    }
    EXPECT_LT(ticks, 2000);
    EXPECT_GT(fastest, 1); // it did fly
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Planet});
    EXPECT_EQ(g->CurPlanet, 0);
    EXPECT_LT(Range(), 80);
    EXPECT_EQ(g->flown().VelY, 0);
    EXPECT_EQ(g->flown().VelX, 0);
    EXPECT_EQ(g->flown().ThrustMode, ThrustOff);
}

// A game saved with a planet target and the landing system on, loaded: P
// flies the ship to that planet and it lands there, as before the save.
TEST_F(AutopilotFlight, ALoadedGameLandsOnItsSavedPlanetTarget)
{
    QTemporaryDir dir;
    g->AppFolder = dir.path() + '/';
    Ship& s = g->flown();
    s.Target = 0;
    UpdateNavVector(*g);
    ASSERT_GT(Range(), 300);
    s.IlsOn = 1;
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("aimed"), false).saved());

    g->LoadFileName = QStringLiteral("aimed.kessave");
    g->LoadRequested = True16;
    ASSERT_TRUE(StartGame(*g));
    ui.screens.clear();
    Form_KeyDown(*g, vk::LetterCode('P'), 0);
    Form_KeyUp(*g, vk::LetterCode('P'), 0);
    ASSERT_EQ(g->flown().AutopilotOn, 1);
    int ticks = 0;
    for (; ticks < 3000 && ui.screens.empty(); ++ticks)
        GameTick(*g);
    EXPECT_LT(ticks, 3000);
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Planet});
    EXPECT_EQ(g->CurPlanet, 0);
    EXPECT_EQ(g->flown().Target, 0);
}

// A routed flown ship trades at its waypoint planet without a screen and
// flies on to the next waypoint.
TEST_F(AutopilotFlight, RoutedShipTradesAtItsWaypointAndFliesOn)
{
    std::int32_t item = 0; // something the home planet has in stock
    while (PlanetStock(*g, item, 0) < 3)
        ++item;
    Ship& s = g->flown();
    s.Route.Count = 2;
    s.Route.Waypoints.redim(1);
    s.Route.Waypoints[0] = Waypoint{0, ActionBuy, 3, item};
    s.Route.Waypoints[1] = Waypoint{1, 0, 0, 0};
    s.Route.Current = 1;
    s.Route.Running = True16;
    int ticks = 0;
    for (; ticks < 2000 && g->flown().Route.Current == 1; ++ticks)
        GameTick(*g);
    EXPECT_LT(ticks, 2000);
    EXPECT_TRUE(ui.screens.empty());
    EXPECT_EQ(CountCargoItem(*g, item, g->CurShip), 3);
    EXPECT_EQ(g->flown().Route.Current, 2);
    EXPECT_EQ(g->flown().Target, 1);
    EXPECT_EQ(g->flown().AutopilotOn, 1);
    EXPECT_EQ(g->Cockpit.lblNAV, g->Planets[1].Name);
}
