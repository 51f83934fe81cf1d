#include "fleet/Autopilot.h"

#include "core/CargoHold.h"
#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/SaveGame.h"
#include "core/Settings.h"
#include "core/WorldInvariants.h"
#include "fleet/Pilots.h"
#include "flight/CockpitKeys.h"
#include "flight/NavScreen.h"
#include "planets/Prices.h"
#include "planets/ShipSales.h"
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
    // Saves the game as "aimed" in dir, the flown ship aimed at the home
    // planet with its landing system on; a crafted file's destination point
    // lies pointOffset off the planet's on both axes.
    void SaveAimedAtHome(const QTemporaryDir& dir, double pointOffset = 0)
    {
        g->AppFolder = dir.path() + '/';
        Ship& s = g->flown();
        s.Target = 0;
        UpdateNavVector(*g);
        ASSERT_GT(Range(), 300);
        s.DestY -= pointOffset;
        s.DestX += pointOffset;
        s.IlsOn = 1;
        ASSERT_TRUE(SaveGame(*g, QStringLiteral("aimed"), false).saved());
    }
    // Starts the game "aimed" as the load dialog does.
    void LoadAimed()
    {
        g->LoadFileName = QStringLiteral("aimed.kessave");
        g->LoadRequested = True16;
        ASSERT_TRUE(StartGame(*g));
    }
    // Presses P and flies until a screen opens (the landing's), each tick
    // followed by `afterTick`; the ticks taken, MaxLandingTicks when none
    // opened.
    static constexpr int MaxLandingTicks = 3000;
    template <class AfterTick>
    int PressPAndFly(const AfterTick& afterTick)
    {
        ui.screens.clear();
        Form_KeyDown(*g, vk::LetterCode('P'), 0);
        Form_KeyUp(*g, vk::LetterCode('P'), 0);
        EXPECT_EQ(g->flown().AutopilotOn, 1);
        int ticks = 0;
        for (; ticks < MaxLandingTicks && ui.screens.empty(); ++ticks) {
            GameTick(*g);
            afterTick();
        }
        return ticks;
    }
    int PressPAndFly()
    {
        return PressPAndFly([] {});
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
    ASSERT_NO_FATAL_FAILURE(SaveAimedAtHome(dir));
    ASSERT_NO_FATAL_FAILURE(LoadAimed());
    EXPECT_LT(PressPAndFly(), MaxLandingTicks);
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Planet});
    EXPECT_EQ(g->CurPlanet, 0);
    EXPECT_EQ(g->flown().Target, 0);
}

namespace {

struct LoadedPlanetTargetCase {
    const char* name;
    std::int16_t lowResAtSave; // the "Low-Res Mode" option when the game is saved
    std::int16_t lowResAtLoad; // and when it is loaded
    double pointOffset;        // added to the saved destination points: a crafted file's
    friend void PrintTo(const LoadedPlanetTargetCase& c, std::ostream* os) { *os << c.name; }
};

class LoadedPlanetTarget : public AutopilotFlight, public testing::WithParamInterface<LoadedPlanetTargetCase> {};

} // namespace

// A game saved with planet targets, the flown ship's and another own
// ship's, loaded in a view of another size or from a file whose points lie
// far from those planets: each point is the one a pick of the planet gives
// in the loaded world, the world is sound, and P lands the flown ship on its
// planet.
TEST_P(LoadedPlanetTarget, IsPickedAgainAndPLandsOnIt)
{
    const LoadedPlanetTargetCase& c = GetParam();
    QTemporaryDir dir;
    SetLowResBox(*g, c.lowResAtSave);
    SetUpNewGameWorld(*g);
    // The home planet far off across the line of the points' error, so a
    // flight to a stale point never passes over it.
    ShiftWorld(*g, 800, -800, WorldShift::Jump);
    const std::int32_t savedView = g->ViewSize;
    g->Ships[1] = g->flown();
    Ship& other = g->Ships[1];
    other.Name = QStringLiteral("Wren");
    other.Target = 5;
    SetPlanetDestination(*g, 1);
    other.DestY += c.pointOffset;
    other.DestX -= c.pointOffset;
    ASSERT_NO_FATAL_FAILURE(SaveAimedAtHome(dir, c.pointOffset));

    SetLowResBox(*g, c.lowResAtLoad);
    ASSERT_NO_FATAL_FAILURE(LoadAimed());
    EXPECT_EQ(g->ViewSize != savedView, c.lowResAtSave != c.lowResAtLoad);
    Ship& flown = g->flown();
    ASSERT_EQ(flown.Target, 0);
    const double loadedY = flown.DestY;
    const double loadedX = flown.DestX;
    UpdateNavVector(*g); // the point a pick gives
    EXPECT_EQ(loadedY, flown.DestY);
    EXPECT_EQ(loadedX, flown.DestX);
    flown.DestY = loadedY; // P flies to the loaded point
    flown.DestX = loadedX;
    ASSERT_EQ(g->Ships[1].Target, 5);
    const AutopilotPoint picked = PlanetPoint(*g, 5);
    EXPECT_EQ(g->Ships[1].DestY, picked.Y);
    EXPECT_EQ(g->Ships[1].DestX, picked.X);
    EXPECT_EQ(CheckWorldInvariants(*g).join('\n').toStdString(), "");

    QString broken;
    const int ticks = PressPAndFly([&] {
        if (broken.isEmpty())
            broken = CheckWorldInvariants(*g).join('\n');
    });
    EXPECT_LT(ticks, MaxLandingTicks) << "speed " << flown.Speed << ", range " << Range();
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Planet});
    EXPECT_EQ(g->CurPlanet, 0);
    EXPECT_EQ(broken.toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(SavedGames, LoadedPlanetTarget, testing::Values(
    LoadedPlanetTargetCase{"view_600_loaded_in_400", 0, 1, 0},
    LoadedPlanetTargetCase{"view_400_loaded_in_600", 1, 0, 0},
    LoadedPlanetTargetCase{"points_far_from_the_planets", 0, 0, 4000}),
    [](const testing::TestParamInfo<LoadedPlanetTargetCase>& info) { return std::string(info.param.name); });

namespace {

// How the second ship came to head for its planet before its helm is taken.
enum class TargetSetBy {
    PickAtItsHelm, // picked on the map at its helm, which was then left
    ShipSales,     // bought at that planet's shipyard, as a ship not flown
    PilotsRoute,   // flown there by its pilot on a route, as a ship not flown
};

struct HelmTakenCase {
    const char* name;
    std::int16_t lowRes; // the "Low-Res Mode" option: 1 for the 400-pixel view
    TargetSetBy setBy;
    bool reloaded;       // saved and loaded before its helm is taken
    friend void PrintTo(const HelmTakenCase& c, std::ostream* os) { *os << c.name; }
};

class HelmTakenOver : public AutopilotFlight, public testing::WithParamInterface<HelmTakenCase> {
protected:
    static constexpr std::int32_t Target = 5;

    void Press(int key)
    {
        Form_KeyDown(*g, key, 0);
        Form_KeyUp(*g, key, 0);
    }
    // A second ship in slot 1, waiting beside the flown one and heading for
    // planet Target as the row says.
    void GiveSecondShipItsTarget(TargetSetBy by)
    {
        switch (by) {
        case TargetSetBy::PickAtItsHelm:
            test::SecondShip(*g);
            Press(vk::Key0 + 2);
            ASSERT_EQ(g->CurShip, 1);
            NavNodeClicked(*g, Target);
            Press(vk::Key0 + 1);
            ASSERT_EQ(g->CurShip, 0);
            break;
        case TargetSetBy::ShipSales:
            // The shipyard of planet Target: the new ship waits at the view
            // centre, beside the flown one.
            g->Cash = Currency(1000000);
            g->CurPlanet = Target;
            LoadShipSales(*g);
            ShowShipModel(*g, 0);
            ASSERT_TRUE(BuyShip(*g));
            break;
        case TargetSetBy::PilotsRoute: {
            // A pilot hired at its helm gets a route there and starts it.
            Ship& ship = test::SecondShip(*g);
            Press(vk::Key0 + 2);
            LoadHiringAgency(*g);
            ASSERT_TRUE(HirePilot(*g, 0));
            ship.Route.Count = 2;
            ship.Route.Waypoints.redim(1);
            ship.Route.Waypoints[0] = Waypoint{Target, 0, 0, 0};
            ship.Route.Waypoints[1] = Waypoint{0, 0, 0, 0};
            ship.Route.Current = 1;
            Press(vk::LetterCode('X'));
            ASSERT_EQ(ship.Route.Running, True16);
            Press(vk::Key0 + 1);
            for (int tick = 0; tick < 11 && ship.Target != Target; ++tick)
                GameTick(*g);
            break;
        }
        }
        ASSERT_EQ(g->Ships[1].Target, Target);
    }
    // The distance of the view centre from planet p's centre.
    double FromPlanetCentre(std::int32_t p) const
    {
        const Planet& planet = g->Planets[p];
        const double centre = g->ViewSize / 2.0;
        return Distance(planet.PosY + planet.DrawSize / 2.0, planet.PosX + planet.DrawSize / 2.0, centre, centre);
    }
};

} // namespace

// A ship that takes the helm heads for its planet target where a pick at
// its helm points, in either view, however its target was set: with the
// landing system on and the autopilot engaged it lands on that planet (a
// routed ship trades there and flies on), and the world stays sound.
TEST_P(HelmTakenOver, LandsOnItsPlanet)
{
    const HelmTakenCase& c = GetParam();
    QTemporaryDir dir;
    g->AppFolder = dir.path() + '/';
    SetLowResBox(*g, c.lowRes);
    SetUpNewGameWorld(*g);
    ASSERT_EQ(g->ViewSize, c.lowRes == 1 ? 400 : 600);
    // The planet far below and right of the ships: a flight to a point above
    // and left of it stops short of it and never passes over it.
    const Planet& planet = g->Planets[Target];
    ASSERT_NE(planet.Active, 0);
    const double centre = g->ViewSize / 2.0;
    ShiftWorld(*g, centre + 700 - planet.PosY, centre + 500 - planet.PosX, WorldShift::Jump);
    ASSERT_NO_FATAL_FAILURE(GiveSecondShipItsTarget(c.setBy));
    if (c.reloaded) {
        ASSERT_TRUE(SaveGame(*g, QStringLiteral("helm"), false).saved());
        g->LoadFileName = QStringLiteral("helm.kessave");
        g->LoadRequested = True16;
        ASSERT_TRUE(StartGame(*g));
    }

    Press(vk::Key0 + 2);
    ASSERT_EQ(g->CurShip, 1);
    ASSERT_EQ(g->flown().Target, Target);
    Press(vk::LetterCode('L'));
    EXPECT_EQ(g->flown().IlsOn, 1);
    const bool routed = c.setBy == TargetSetBy::PilotsRoute;
    if (!routed) // a pilot's route has the autopilot engaged already
        Press(vk::LetterCode('P'));
    EXPECT_EQ(g->flown().AutopilotOn, 1);

    ui.screens.clear();
    const std::int32_t waypoint = g->flown().Route.Current;
    QString broken;
    int ticks = 0;
    for (; ticks < MaxLandingTicks && ui.screens.empty() && g->flown().Route.Current == waypoint; ++ticks) {
        GameTick(*g);
        if (broken.isEmpty())
            broken = CheckWorldInvariants(*g).join('\n');
    }
    EXPECT_LT(ticks, MaxLandingTicks) << "speed " << g->flown().Speed;
    EXPECT_EQ(g->CurShip, 1);
    // Over its planet: landed there, or its waypoint there done within a
    // route's arrival distance of its point, which lies a few pixels off
    // the planet's centre.
    EXPECT_LT(FromPlanetCentre(Target), RouteArrivalDistance + 10);
    if (routed) {
        EXPECT_TRUE(ui.screens.empty());
        EXPECT_EQ(g->flown().Route.Current, 2);
    } else {
        EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Planet});
        EXPECT_EQ(g->CurPlanet, Target);
    }
    EXPECT_EQ(broken.toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(SecondShips, HelmTakenOver, testing::Values(
    HelmTakenCase{"view_600_picked_at_its_helm", 0, TargetSetBy::PickAtItsHelm, false},
    HelmTakenCase{"view_600_picked_at_its_helm_reloaded", 0, TargetSetBy::PickAtItsHelm, true},
    HelmTakenCase{"view_600_bought_there", 0, TargetSetBy::ShipSales, false},
    HelmTakenCase{"view_600_bought_there_reloaded", 0, TargetSetBy::ShipSales, true},
    HelmTakenCase{"view_600_on_a_pilots_route", 0, TargetSetBy::PilotsRoute, false},
    HelmTakenCase{"view_600_on_a_pilots_route_reloaded", 0, TargetSetBy::PilotsRoute, true},
    HelmTakenCase{"view_400_picked_at_its_helm", 1, TargetSetBy::PickAtItsHelm, false},
    HelmTakenCase{"view_400_picked_at_its_helm_reloaded", 1, TargetSetBy::PickAtItsHelm, true},
    HelmTakenCase{"view_400_bought_there", 1, TargetSetBy::ShipSales, false},
    HelmTakenCase{"view_400_bought_there_reloaded", 1, TargetSetBy::ShipSales, true},
    HelmTakenCase{"view_400_on_a_pilots_route", 1, TargetSetBy::PilotsRoute, false},
    HelmTakenCase{"view_400_on_a_pilots_route_reloaded", 1, TargetSetBy::PilotsRoute, true}),
    [](const testing::TestParamInfo<HelmTakenCase>& info) { return std::string(info.param.name); });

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
