#include "BusyWorld.h"

#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "platform/Display.h"

namespace kestrov::bench {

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
    const double span = g.ViewSize + 2.0 * g.ViewMargin - 100;
    for (std::int32_t j = 0; j < EnemyCount; ++j) {
        Enemy& e = g.Enemies[j];
        e = Enemy{};
        e.Model = static_cast<std::int16_t>(j % 4);
        e.Strength = g.ShipModels[e.Model].MaxHull;
        e.StrengthMax = CLng(e.Strength);
        e.ShotDamage = g.Weapons[g.ShipModels[e.Model].StdWeapon].Force;
        e.Friction = 4;
        // A 10 x 10 grid over the view buffer.
        e.PosY = 50 + (j / 10) * span / 10;
        e.PosX = 50 + (j % 10) * span / 10;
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

} // namespace kestrov::bench
