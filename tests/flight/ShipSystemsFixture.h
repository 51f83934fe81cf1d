#pragma once
// A world to fly in: the world of a game start with ship 0 as a new game has
// it (model 0, at the view centre, heading 1, full tanks), and ships added
// to the fleet in any slot.
//   auto g = kestrov::test::MakeFlightGame();
//   Ship& b = kestrov::test::AddShip(*g, 2, 4);  // a Carrier in slot 2 (a later
//   AddShip that grows the table moves it: add every ship first)
#include "support/RecordingUi.h"
#include "support/WorldFixture.h"

namespace kestrov::test {

// Ship `slot` made a live ship of the model with its standard engine; the
// fleet grows to hold it.
inline Ship& AddShip(Game& g, std::int32_t slot, std::int32_t model, double posX = 500, double posY = 500)
{
    if (g.ShipsUB() < slot)
        g.Ships.redimPreserve(slot);
    Ship& s = g.Ships[slot];
    s = Ship{};
    const ShipModel& m = g.ShipModels[model];
    const Engine& e = g.Engines[m.StdEngine];
    s.Name = QStringLiteral("Ship in slot ") + QString::number(slot);
    s.Model = model;
    s.FuelCapacity = m.FuelCapacity;
    s.Fuel = m.FuelCapacity;
    s.Mass = m.Mass;
    s.Hull = m.MaxHull;
    s.Shields = 100;
    s.WeaponCharge = 100;
    s.Heading = 1;
    s.EngineThrust = e.Thrust;
    s.EngineFuelUse = e.FuelUse;
    s.EngineName = e.Name;
    s.EngineMaker = e.Maker;
    s.PosX = posX;
    s.PosY = posY;
    s.CargoUB = m.CargoUB;
    s.Cargo.redim(s.CargoUB);
    return s;
}

// The world of a game start with ship 0 flown at the centre of the 600-pixel
// view; slot 1 free, as a new game leaves it.
inline std::unique_ptr<Game> MakeFlightGame(std::uint32_t seed = 12345)
{
    auto g = MakeWorldGame(seed);
    g->Ships.redim(1);
    Ship& s = AddShip(*g, 0, 0);
    s.Name = QStringLiteral("Rocinante");
    s.PosX = g->ViewSize / 2.0 - 16 + 100;
    s.PosY = s.PosX;
    g->CurShip = 0;
    g->Cash = Currency(4000);
    return g;
}

// Replaces the game's generator by a script of draws.
inline ScriptedRandom& ScriptDraws(Game& g, std::initializer_list<float> draws = {})
{
    auto rng = std::make_unique<ScriptedRandom>(draws);
    ScriptedRandom& ref = *rng;
    g.setRng(std::move(rng));
    return ref;
}

} // namespace kestrov::test
