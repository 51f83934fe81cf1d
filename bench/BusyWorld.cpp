/*
 * Builds the seeded busy game that the tick benchmarks run on, and puts its moving objects back
 * into one fixed state. MakeBusyGame lays out the cockpit, sets up a new world and adds the fleet
 * once through AddBusyFleet. It then opens the navigation map and turns on time compression as the
 * BusyView asks, and fills the world. FillBusyWorld runs the Fill steps in a set order: the flown
 * ship comes first, because enemies aim shots at its position and the fleet takes its velocity,
 * and enemies come before cargo pods, which read each enemy's explosion and place. FillFleet needs
 * the routes that AddBusyFleet gives the ships.
 */
#include "BusyWorld.h"

#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "flight/NavScreen.h"

#include <cmath>
#include <vector>

namespace kestrov::bench {

namespace {
// The enemies' grid: rows and columns this far apart.
constexpr double RowSpacing = 70;

// The fleet: its size, its stops, and the navigation map's first size.
constexpr std::int32_t FleetShips = 10;
// Route.Current runs from 1 to RouteStops and indexes Waypoints 0 to RouteStops - 1.
constexpr std::int32_t RouteStops = 4;
constexpr double FarFromView = 5000;
constexpr int NavMapSide = 400;

// Planets at least FarFromView from the flown ship, in index order, so no
// routed ship arrives in the few hundred ticks a benchmark lets pass
// between two fills.
std::vector<std::int32_t> FarPlanets(Game& g)
{
    // With no planet beyond FarFromView the list is empty, and every route stop becomes planet 0.
    std::vector<std::int32_t> far;
    const Ship& ship = g.flown();
    for (std::int32_t p = 0; p < PlanetCount; ++p) {
        const Planet& planet = g.Planets[p];
        if (std::hypot(planet.PosY - ship.PosY, planet.PosX - ship.PosX) > FarFromView)
            far.push_back(p);
    }
    return far;
}
} // namespace

std::unique_ptr<Game> MakeBusyGame(const BusyView& view)
{
    auto g = std::make_unique<Game>(std::make_unique<SeededRandom>(2024));
    g->LowResMode = view.lowRes;
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g);
    AddBusyFleet(*g);
    if (view.navMapOpen) {
        LayoutNavMap(*g, NavMapSide, NavMapSide);
        g->NavScreenOpen = True16;
    }
    g->TimeCompression = view.timeCompression ? True16 : False16;
    // Filled last, so the new game already starts in the state each tick is reset to.
    FillBusyWorld(*g);
    return g;
}

std::unique_ptr<Game> MakeBusyGame(std::int32_t lowRes)
{
    BusyView view;
    view.lowRes = lowRes;
    return MakeBusyGame(view);
}

void FillBusyWorld(Game& g)
{
    FillFlownShip(g);
    FillEnemies(g);
    FillPlayerShots(g);
    FillCargoPods(g);
    FillFleet(g);
}

void FillFlownShip(Game& g)
{
    Ship& ship = g.flown();
    ship.VelY = 3;
    ship.VelX = -2;
    ship.Fuel = ship.FuelCapacity;
    ship.Shields = 100;
    ship.Hull = g.ShipModels[ship.Model].MaxHull;
    ship.ThrustMode = ThrustForwardAlt;
    ship.Target = EnemyTargetBase + 5;
}

void FillEnemies(Game& g)
{
    const Ship& ship = g.flown();
    for (std::int32_t j = 0; j < EnemyCount; ++j) {
        Enemy& e = g.Enemies[j];
        e = Enemy{};
        e.Model = static_cast<std::int16_t>(j % 4);
        e.Strength = g.ShipModels[e.Model].MaxHull;
        e.StrengthMax = CLng(e.Strength);
        e.ShotDamage = g.Weapons[g.ShipModels[e.Model].StdWeapon].Force;
        e.Friction = 4;
        // A 10 x 10 grid over the view buffer.
        e.PosY = 50 + (j / 10) * RowSpacing;
        // Slot j sits in row j / 10 and column j % 10, so j = 23 lands at PosY 190, PosX 260.
        e.PosX = 50 + (j % 10) * RowSpacing;
        e.VelY = (j % 5) - 2;
        e.VelX = (j % 3) - 1;
        e.Heading = static_cast<std::int16_t>(1 + j % 48);
        e.WantedHeading = e.Heading;
        // Slots with j % 3 == 0 hunt; the rest head for planet j % 40.
        e.DestPlanet = j % 3 == 0 ? EnemyHunting : static_cast<std::int16_t>(j % 40);
        if (j % 7 == 0) {
            e.Heading = 0;
            e.ExplodeFrame = 1 + j % 46;
        }
        e.ShotLife = static_cast<std::int16_t>(1 + j % 8);
        e.ShotY = e.PosY + 12;
        e.ShotX = e.PosX + 6;
        e.ShotVelY = -5;
        e.ShotVelX = 5;
        if (j % 30 == 1) { // about to hit
            // Slots 1, 31, 61 and so on park a still shot 4 past the flown ship's position on both
            // axes.
            e.ShotY = ship.PosY + 4;
            e.ShotX = ship.PosX + 4;
            e.ShotVelY = e.ShotVelX = 0;
        }
    }
}

void FillPlayerShots(Game& g)
{
    for (std::int32_t i = 0; i < ShotCount; ++i) {
        Shot& s = g.Shots[i];
        s = Shot{};
        s.Active = True16;
        s.Age = 1 + i % 20;
        s.Heading = 1 + (i * 7) % 48;
        s.WantedHeading = s.Heading;
        // In the lanes between the rows of enemies: flying, drawn and
        // tested against every enemy, without a hit (a hit is an event the
        // tests cover; here it would come again every tick).
        s.PosY = 50 + (i % 10) * RowSpacing + 60;
        // Columns are 175 apart: i = 12 lies at PosY 250, PosX 260, which is 10 above the enemy
        // row at 260.
        s.PosX = 50 + (i / 10) * RowSpacing * 2.5 + 35;
        if (i % 3 == 0) {
            s.Kind = WeaponMissile;
            // Missiles home on enemy (i * 5) % EnemyCount, so i = 3 homes on enemy 15.
            s.Target = EnemyTargetBase + (i * 5) % EnemyCount;
            s.VelY = 2;
            s.VelX = -2;
        } else {
            s.Kind = 1 + i % 7;
            s.Target = TargetNone;
            s.VelY = 10;
            s.VelX = 1;
        }
    }
}

void FillCargoPods(Game& g)
{
    for (std::int32_t j = 0; j < PodCount; ++j) {
        const bool dropped = g.Enemies[j].ExplodeFrame != 0;
        // Needs FillEnemies first: slot 7 explodes, so its pod gets 1 + 7 % 9 = 8, while other
        // slots stay at 0.
        g.PodActive[j] = dropped ? 1 + j % 9 : 0;
        g.PodY[j] = g.Enemies[j].PosY - 100;
        g.PodX[j] = g.Enemies[j].PosX - 100;
        g.PodVelY[j] = 0.5;
        g.PodVelX[j] = -0.5;
    }
}

void AddBusyFleet(Game& g)
{
    const std::vector<std::int32_t> far = FarPlanets(g);
    const Ship flown = g.flown();
    g.Ships.redimPreserve(FleetShips);
    g.Pilots.redim(FleetShips - 1);
    for (std::int32_t i = 1; i <= FleetShips; ++i) {
        Ship& ship = g.Ships[i];
        ship = flown;
        ship.Name = QStringLiteral("Freighter %1").arg(i);
        ship.Pilot = i - 1;
        ship.Route.Count = RouteStops;
        ship.Route.Waypoints.redim(RouteStops - 1);
        for (std::int32_t w = 0; w < RouteStops; ++w) {
            // Stop w of ship i uses far[(i + 3w) % size]; with 20 far planets, ship 2's second
            // stop is far[5].
            const std::int32_t planet = far.empty() ? 0 : far[static_cast<std::size_t>(i + 3 * w) % far.size()];
            ship.Route.Waypoints[w] = {planet, w % 2 ? ActionSell : ActionBuy, AmountMax, (i + w) % CommodityCount};
        }
        ship.Route.Running = True16;

        Pilot& pilot = g.Pilots[i - 1];
        pilot = Pilot{};
        pilot.Active = True16;
        pilot.Ship = i;
        pilot.Portrait = i;
        pilot.Intelligence = 50 + i;
        pilot.Morale = 60;
        pilot.RealName = QStringLiteral("Pilot %1").arg(i);
        pilot.NickName = QStringLiteral("P%1").arg(i);
        pilot.HireDate = g.GameDate;
        pilot.Salary = Currency(300);
    }
    // The fleet is placed at once, so it is in view even before FillBusyWorld runs.
    FillFleet(g);
}

void FillFleet(Game& g)
{
    const Ship& flown = g.flown();
    for (std::int32_t i = 1; i <= FleetShips && i <= g.ShipsUB(); ++i) {
        Ship& ship = g.Ships[i];
        // Two rows of five across the view, drifting with the flown ship.
        ship.PosY = 150 + (i / 6) * 250;
        ship.PosX = 120 + (i % 5) * 90;
        // Each ship is one unit off the flown ship's velocity on each axis, so FillFlownShip must
        // run first.
        ship.VelY = flown.VelY + 1;
        ship.VelX = flown.VelX - 1;
        ship.Heading = static_cast<std::int16_t>(1 + (i * 5) % 48);
        ship.WantedHeading = ship.Heading;
        ship.Fuel = ship.FuelCapacity;
        ship.Hull = g.ShipModels[ship.Model].MaxHull;
        ship.AutopilotOn = 1;
        ship.ThrustMode = ThrustOff;
        // Ship 3 gets stop 4 and ship 4 gets stop 1; Target is that stop's planet.
        ship.Route.Current = 1 + i % RouteStops;
        ship.Target = ship.Route.Waypoints[ship.Route.Current - 1].Planet;
        SetPlanetDestination(g, i);
    }
}

} // namespace kestrov::bench
