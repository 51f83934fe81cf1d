#include "BusyWorld.h"

#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "platform/Display.h"

namespace kestrov::bench {

namespace {
// The enemies' grid: rows and columns this far apart.
constexpr double RowSpacing = 70;
} // namespace

std::unique_ptr<Game> MakeBusyGame(std::int32_t lowRes)
{
    SetDisplayOverride(DisplayInfo{24, 1280, 1024});
    auto g = std::make_unique<Game>(std::make_unique<SeededRandom>(2024));
    g->LowResMode = lowRes;
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g);
    FillBusyWorld(*g);
    return g;
}

void FillBusyWorld(Game& g)
{
    FillFlownShip(g);
    FillEnemies(g);
    FillPlayerShots(g);
    FillCargoPods(g);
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
        e.PosX = 50 + (j % 10) * RowSpacing;
        e.VelY = (j % 5) - 2;
        e.VelX = (j % 3) - 1;
        e.Heading = static_cast<std::int16_t>(1 + j % 48);
        e.WantedHeading = e.Heading;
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
        s.PosX = 50 + (i / 10) * RowSpacing * 2.5 + 35;
        if (i % 3 == 0) {
            s.Kind = WeaponMissile;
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
        g.PodActive[j] = dropped ? 1 + j % 9 : 0;
        g.PodY[j] = g.Enemies[j].PosY - 100;
        g.PodX[j] = g.Enemies[j].PosX - 100;
        g.PodVelY[j] = 0.5;
        g.PodVelX[j] = -0.5;
    }
}

} // namespace kestrov::bench
