#pragma once
// The ship, weapon and engine catalogues built at every game start: six ship
// models and seven weapons of fixed data, and an engine catalogue of eleven
// fixed engines followed by twenty random ones (engine news extends it).

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;
struct Engine;
struct Ship;
struct ShipModel;

// The three engine makers, by maker roll 1..3.
inline const QString MakerYho = QStringLiteral("YHO Research");
inline const QString MakerEtPlasma = QStringLiteral("ET Plasma Inc.");
inline const QString MakerNexstar = QStringLiteral("Nexstar Aerospace");

constexpr std::int32_t FixedEngineCount = 11;  // rows 0..10
constexpr std::int32_t RandomEngineCount = 20; // rows 11..30

// Re-seeds the generator, then builds Engines 0..30 (EnginesUB 30).
void InitEngineCatalogue(Game& g);
void InitWeaponCatalogue(Game& g);
void InitShipModels(Game& g);

// Maker of maker roll 1..3.
QString EngineMakerOf(std::int32_t makerRoll);
// The name family of an engine by maker and thrust band (below 20000,
// 20000 to 50000, above 50000), ending in one blank; "" for another maker.
QString EngineFamily(const QString& maker, std::int32_t thrust);
// Fuel use at full thrust: thrust / divisor, rounded.
std::int32_t EngineFuelUse(std::int32_t thrust, double divisor);
// Price factor: (thrust / fuel use) x (thrust / 2000), rounded.
std::int32_t EnginePriceFactor(std::int32_t thrust, std::int32_t fuelUse);
// Family, a random capital letter and the thrust in thousands (cut, not
// rounded): "Mako B45". Draws one letter.
QString MakeEngineName(Game& g, const QString& maker, std::int32_t thrust);

// A random engine appended to the catalogue: thrust Int(r x thrustSpan + 9)
// thousand kg, fuel use thrust / Int(r x 3 + 5), its price factor, a maker
// by roll and a name (MakeEngineName). The game start's twenty draw over a
// span of 100, the engines engine news brings out over 110.
Engine& AddRandomEngine(Game& g, double thrustSpan);
constexpr double CatalogueThrustSpan = 100.0;
constexpr double NewsThrustSpan = 110.0;

// The engine goes into the ship: its thrust, fuel use, maker and name.
void FitEngine(Ship& ship, const Engine& engine);
// The model's standard engine goes into the ship, if the catalogue has it.
void FitStandardEngine(const Game& g, Ship& ship, const ShipModel& model);

// A ship of model `model` (a row of ShipModels) as it leaves the yard, the
// one fitting that the game start's first ship and the shipyard's share. It
// starts from a blank record, so nothing of a ship that had its slot before
// survives: no name, pilot, target or route; autopilot and landing system
// off; at rest with its thrust off, no wanted heading, target velocity or
// speed; no cargo upgrades and no engine value. It then gets heading 1 (in
// use), the model's full hull, tank, shields and weapon charge, its empty
// hold, mass, standard engine and weapon, and sits at the view centre, where
// the flown ship is drawn. Name, purchase date and target are the caller's.
Ship NewShipOfModel(const Game& g, std::int32_t model);

} // namespace kestrov
