/*
 * Fills the game's engine, weapon and ship-model tables from built-in rows, grows the engine table
 * with random engines, and fits engines into ships. InitEngineCatalogue writes the eleven fixed
 * rows, deriving each engine's fuel use and price factor from its thrust, then calls
 * AddRandomEngine twenty times. Each random engine draws its values in a fixed order from the
 * game's generator. NewShipOfModel reads g.ShipModels and g.Engines, so InitShipModels and
 * InitEngineCatalogue must run before it.
 */
#include "flight/Catalogues.h"

#include "core/Game.h"
#include "core/Names.h"
#include "core/Numbers.h"
#include "core/ShipSprites.h"

namespace kestrov {

namespace {

struct FixedEngine {
    const char* name;
    // This points at one of the three maker strings; the pointed-to text is copied into the
    // engine.
    const QString* maker;
    std::int32_t thrust;
    // Fuel use is thrust divided by this, e.g. P8: 8000 / 5 = 1600.
    double divisor;
};

const FixedEngine kFixedEngines[FixedEngineCount] = {
    {"P8", &MakerNexstar, 8000, 5},
    {"P11", &MakerNexstar, 11000, 5},
    {"P14", &MakerNexstar, 14000, 6},
    {"Lion F12", &MakerEtPlasma, 16000, 4},
    {"Raider 22", &MakerYho, 22000, 5},
    {"Lion F26", &MakerEtPlasma, 26000, 4},
    {"Raider 35", &MakerYho, 35000, 6},
    {"Raider 41", &MakerYho, 41000, 7},
    {"Atlas F50", &MakerEtPlasma, 50000, 5},
    {"Raider 100", &MakerYho, 100000, 8},
    {"Atlas F125", &MakerEtPlasma, 129997, 8},
};

struct WeaponRow {
    const char* name;
    const char* type;
    const char* maker;
    double force;
    double powerUsage;
    std::int32_t priceFactor;
};

constexpr WeaponRow kWeapons[WeaponCount] = {
    {"Anaconda 30", "Plasma Cannon", "Zenel", 0.5, 1.3, 30},
    {"Anaconda 50", "Plasma Cannon", "Zenel", 1.2, 2.5, 40},
    {"Anaconda 80", "Phased Plasma cannon", "Zenel", 3.0, 3.9, 70},
    {"Cobra 120", "Ion Cannon", "Zenel", 7.0, 7.5, 90},
    {"Cobra 180", "Phased Ion Cannon", "Zenel", 18.0, 9.8, 120},
    {"M11", "Tachyon Cannon", "YHO Research", 12.5, 6.3, 96},
    {"M11R", "Low-Drain Tachyon Cannon", "YHO Research", 11.0, 2.8, 150},
};

struct ModelRow {
    const char* name;
    std::int32_t fuelCapacity;
    std::int32_t handling;
    std::int32_t handling2;
    std::int32_t spriteSize;
    std::int32_t maxHull;
    double mass;
    std::int16_t cargoUB;
    // Stored as a price factor of basePrice / ModelPriceUnit.
    double basePrice;
    std::int32_t stdEngine;
    std::int32_t stdWeapon;
};

constexpr ModelRow kModels[ShipModelCount] = {
    {"Econo Trader 1100", 500, 25, 20, 32, 120, 563300, 39, 136000, 0, 0},
    {"SK-111 Star Killer", 250, 25, 5, 32, 340, 93300, 3, 292000, 5, 1},
    {"Elite Trader 2100", 1000, 25, 9, 32, 280, 553300, 59, 252000, 3, 1},
    {"Elite Trader 2200", 2000, 25, 7, 32, 485, 527000, 79, 350000, 4, 1},
    {"Carrier", 20000, 2225, 25, 98, 1200, 2523300, 1299, 12100000, 9, 1},
    {"Heptazoid Advanced Fighter", 1000, 25, 5, 32, 140, 93300, 3, 1290000, 3, 1},
};

// A ship model's price factor: its base price in units of 300.
constexpr double ModelPriceUnit = 300;

} // namespace

QString EngineMakerOf(std::int32_t makerRoll)
{
    // Roll 1 gives YHO, 2 gives ET Plasma, and 3 or any other value gives Nexstar.
    switch (makerRoll) {
    case 1:
        return MakerYho;
    case 2:
        return MakerEtPlasma;
    default:
        return MakerNexstar;
    }
}

QString EngineFamily(const QString& maker, std::int32_t thrust)
{
    // For example, 19999 gives band 0, 20000 and 50000 give band 1, and 50001 gives band 2.
    const int band = thrust < 20000 ? 0 : (thrust <= 50000 ? 1 : 2);
    static const char* const yho[] = {"Raider ", "Panther ", "Tarantula "};
    static const char* const et[] = {"Lion ", "Cheetah ", "Atlas "};
    static const char* const nexstar[] = {"Barracuda ", "Mako ", "Hammerhead "};
    if (maker == MakerYho)
        return QString::fromLatin1(yho[band]);
    if (maker == MakerEtPlasma)
        return QString::fromLatin1(et[band]);
    if (maker == MakerNexstar)
        return QString::fromLatin1(nexstar[band]);
    return QString();
}

std::int32_t EngineFuelUse(std::int32_t thrust, double divisor)
{
    return CLng(thrust / divisor);
}

std::int32_t EnginePriceFactor(std::int32_t thrust, std::int32_t fuelUse)
{
    const double t = thrust;
    // The thrust is a double so neither quotient is cut to an integer; for P8, (8000 / 1600) x
    // (8000 / 2000) = 5 x 4 = 20.
    return CLng((t / fuelUse) * (t / 2000));
}

QString MakeEngineName(Game& g, const QString& maker, std::int32_t thrust)
{
    const QString family = EngineFamily(maker, thrust);
    // Thrust 45000 with letter B and maker ET gives "Cheetah B45"; 129997 gives 129.
    return family + RandomCapitalLetter(g) + PlainText(Int(thrust / 1000.0));
}

void InitEngineCatalogue(Game& g)
{
    // The generator is re-seeded before the twenty random engines are drawn.
    g.Randomize();
    // An upper bound of 10 gives rows 0..10 for the eleven fixed engines.
    g.Engines.redim(FixedEngineCount - 1);
    for (std::int32_t i = 0; i < FixedEngineCount; ++i) {
        const FixedEngine& row = kFixedEngines[i];
        Engine& e = g.Engines[i];
        e.Name = QString::fromLatin1(row.name);
        e.Maker = *row.maker;
        e.Thrust = row.thrust;
        e.FuelUse = EngineFuelUse(e.Thrust, row.divisor);
        e.PriceFactor = EnginePriceFactor(e.Thrust, e.FuelUse);
    }
    // Each call appends one row, so these become rows 11..30.
    for (std::int32_t n = 0; n < RandomEngineCount; ++n)
        AddRandomEngine(g, CatalogueThrustSpan);
}

Engine& AddRandomEngine(Game& g, double thrustSpan)
{
    // The table grows by one while keeping its rows, and the new engine is the last row.
    g.Engines.redimPreserve(g.EnginesUB() + 1);
    Engine& e = g.Engines[g.EnginesUB()];
    // With a draw below 1 and a span of 100, thrust runs from 9 to 108 thousand in whole
    // thousands.
    e.Thrust = static_cast<std::int32_t>(Int(g.Rnd() * thrustSpan + 9)) * 1000;
    // The divisor is 5, 6 or 7, so fuel use runs from thrust / 7 to thrust / 5.
    e.FuelUse = EngineFuelUse(e.Thrust, Int(g.Rnd() * 3.0 + 5));
    e.PriceFactor = EnginePriceFactor(e.Thrust, e.FuelUse);
    e.Maker = EngineMakerOf(static_cast<std::int32_t>(Int(g.Rnd() * 3.0 + 1)));
    // The name draws after the three draws above; under one seed, changing this order changes
    // which value each field gets.
    e.Name = MakeEngineName(g, e.Maker, e.Thrust);
    return e;
}

void InitWeaponCatalogue(Game& g)
{
    // The table is reset and then rows 0..6 are filled from kWeapons.
    g.Weapons.reset();
    for (std::int32_t i = 0; i < WeaponCount; ++i) {
        const WeaponRow& row = kWeapons[i];
        Weapon& w = g.Weapons[i];
        w.Name = QString::fromLatin1(row.name);
        w.Type = QString::fromLatin1(row.type);
        w.Maker = QString::fromLatin1(row.maker);
        w.Force = row.force;
        w.PowerUsage = row.powerUsage;
        w.PriceFactor = row.priceFactor;
    }
}

void InitShipModels(Game& g)
{
    g.ShipModels.reset();
    for (std::int32_t i = 0; i < ShipModelCount; ++i) {
        const ModelRow& row = kModels[i];
        ShipModel& m = g.ShipModels[i];
        m.Name = QString::fromLatin1(row.name);
        m.FuelCapacity = row.fuelCapacity;
        m.Handling = row.handling;
        m.Handling2 = row.handling2;
        m.SpriteSize = row.spriteSize;
        m.MaxHull = row.maxHull;
        m.Mass = row.mass;
        m.CargoUB = row.cargoUB;
        // For example, the Econo Trader gets 136000 / 300 = 453.33...
        m.PriceFactor = Currency::fromDouble(row.basePrice / ModelPriceUnit);
        m.StdEngine = row.stdEngine;
        m.StdWeapon = row.stdWeapon;
    }
}

void FitEngine(Ship& ship, const Engine& engine)
{
    // Only thrust, fuel use, maker and name are copied; the engine's price factor is not.
    ship.EngineThrust = engine.Thrust;
    ship.EngineFuelUse = engine.FuelUse;
    ship.EngineMaker = engine.Maker;
    ship.EngineName = engine.Name;
}

void FitStandardEngine(const Game& g, Ship& ship, const ShipModel& model)
{
    // If the catalogue has no row of that index, the ship keeps the engine fields it already has.
    if (g.Engines.contains(model.StdEngine))
        FitEngine(ship, g.Engines[model.StdEngine]);
}

Ship NewShipOfModel(const Game& g, std::int32_t model)
{
    const ShipModel& md = g.ShipModels[model];
    Ship ship;
    ship.Model = model;
    // -1 means no pilot; the cockpit keys test it this way.
    ship.Pilot = -1;
    // A non-zero heading marks the fleet slot in use; the cockpit's slot keys check Heading != 0.
    ship.Heading = 1;
    ship.Hull = md.MaxHull;
    ship.Shields = 100;
    ship.WeaponCharge = 100;
    ship.PosX = g.ViewSize / 2.0 - HalfSpriteWhole(md) + 100; // 100: the view margin
    ship.PosY = ship.PosX;
    ship.CargoUB = md.CargoUB;
    // An upper bound of CargoUB gives CargoUB + 1 slots, e.g. 40 for the Econo Trader's 39.
    ship.Cargo.redim(ship.CargoUB); // every slot empty
    ship.FuelCapacity = md.FuelCapacity;
    ship.Fuel = md.FuelCapacity;
    FitStandardEngine(g, ship, md);
    ship.Mass = md.Mass;
    ship.Weapon = md.StdWeapon;
    // The shot kind is one above the weapon row, e.g. standard weapon 1 gives shot kind 2.
    ship.ShotKind = ship.Weapon + 1;
    return ship;
}

} // namespace kestrov
