/*
 * Checks the catalogues built on a Game: the fixed engine rows, the random engines, the weapons
 * and the ship models, along with the engine family names, the fuel-use and price-factor helpers,
 * and how a ship takes its model's standard engine. The random engines are tested twice: once with
 * a scripted generator whose draws are queued beforehand, and once with seeded games.
 */
#include "flight/Catalogues.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::DrawFor;

namespace {

// A generator that counts re-seeds and always draws the middle.
class SpyRandom final : public RandomSource {
public:
    // The counter belongs to the test, so the count can still be read after the generator moves
    // into the Game.
    int* randomizeCalls;
    explicit SpyRandom(int* calls) : randomizeCalls(calls) {}
    // A constant 0.5 keeps the draws fixed; only the Randomize calls matter to the test.
    float Rnd() override { return 0.5f; }
    void Randomize() override { ++*randomizeCalls; }
};

} // namespace

TEST(Catalogues, FixedEngineRowsRoundHalvesToEven)
{
    struct Row { const char* name; const char* maker; int thrust, fuelUse, priceFactor; };
    // Fuel use and price factor are rounded half to even, so P11's 27.5 and Raider 41's 143.5 both
    // go up to the even neighbour. The EnginesUB of 30 leaves twenty random entries after these
    // eleven.
    const Row rows[FixedEngineCount] = {
        {"P8", "Nexstar Aerospace", 8000, 1600, 20},
        {"P11", "Nexstar Aerospace", 11000, 2200, 28},      // 27.5 -> 28
        {"P14", "Nexstar Aerospace", 14000, 2333, 42},
        {"Lion F12", "ET Plasma Inc.", 16000, 4000, 32},
        {"Raider 22", "YHO Research", 22000, 4400, 55},
        {"Lion F26", "ET Plasma Inc.", 26000, 6500, 52},
        {"Raider 35", "YHO Research", 35000, 5833, 105},
        {"Raider 41", "YHO Research", 41000, 5857, 144},    // 143.5 -> 144
        {"Atlas F50", "ET Plasma Inc.", 50000, 10000, 125},
        {"Raider 100", "YHO Research", 100000, 12500, 400},
        {"Atlas F125", "ET Plasma Inc.", 129997, 16250, 520}, // 16249.625 -> 16250
    };
    auto g = test::MakeGame();
    InitEngineCatalogue(*g);
    ASSERT_EQ(g->EnginesUB(), 30);
    for (int i = 0; i < FixedEngineCount; ++i) {
        const Engine& e = g->Engines[i];
        EXPECT_EQ(e.Name, rows[i].name);
        EXPECT_EQ(e.Maker, rows[i].maker) << i;
        EXPECT_EQ(e.Thrust, rows[i].thrust) << i;
        EXPECT_EQ(e.FuelUse, rows[i].fuelUse) << i;
        EXPECT_EQ(e.PriceFactor, rows[i].priceFactor) << i;
    }
    EXPECT_EQ(EnginePriceFactor(41000, 5857), 144);
    EXPECT_EQ(EngineFuelUse(55, 2), 28); // 27.5
    EXPECT_EQ(EngineFuelUse(53, 2), 26); // 26.5
}

TEST(Catalogues, RandomEnginesDrawThrustDivisorMakerLetterInOrder)
{
    struct Row { int thousands; int divisor; int maker; int letter; const char* name; int fuelUse; };
    // Each row gives one random engine's thrust in thousands, its fuel-use divisor, its maker and
    // its name letter. Fuel use is thrust over the divisor, rounded: 45000/6 = 7500, and 20000/7 ≈
    // 2857.1 gives 2857.
    const Row rows[] = {
        {45, 6, 3, 2, "Mako B45", 7500},
        {19, 5, 1, 26, "Raider Z19", 3800},
        {20, 7, 2, 1, "Cheetah S20", 2857},
        {50, 5, 3, 3, "Mako C50", 10000},
        {51, 5, 1, 4, "Tarantula D51", 10200},
        {9, 7, 2, 5, "Lion E9", 1286},
        {108, 5, 3, 6, "Hammerhead J108", 21600},
    };
    auto g = test::MakeScriptedGame();
    auto& s = test::Script(*g);
    // Each random engine uses four queued draws in this order, cycling through the seven rows. A
    // remaining() of 0 shows the builder used exactly these draws.
    for (int n = 0; n < RandomEngineCount; ++n) {
        const Row& r = rows[n % std::size(rows)];
        s.push({DrawFor(r.thousands, 100, 9), DrawFor(r.divisor, 3, 5), DrawFor(r.maker, 3), DrawFor(r.letter, 26)});
    }
    InitEngineCatalogue(*g);
    EXPECT_EQ(s.remaining(), 0u);
    EXPECT_EQ(g->EnginesUB(), 30);
    for (int n = 0; n < RandomEngineCount; ++n) {
        const Row& r = rows[n % std::size(rows)];
        const Engine& e = g->Engines[FixedEngineCount + n];
        EXPECT_EQ(e.Name, r.name);
        EXPECT_EQ(e.Thrust, r.thousands * 1000);
        EXPECT_EQ(e.FuelUse, r.fuelUse) << r.name;
        EXPECT_EQ(e.Maker, EngineMakerOf(r.maker));
        EXPECT_EQ(e.PriceFactor, EnginePriceFactor(e.Thrust, e.FuelUse));
    }
    EXPECT_EQ(g->Engines[11].PriceFactor, 135); // 6 x 22.5
}

TEST(Catalogues, SeededRandomEnginesStayInRangeAndFamily)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        auto g = test::MakeGame(seed);
        InitEngineCatalogue(*g);
        for (int i = FixedEngineCount; i <= 30; ++i) {
            const Engine& e = g->Engines[i];
            EXPECT_EQ(e.Thrust % 1000, 0);
            EXPECT_GE(e.Thrust, 9000);
            EXPECT_LE(e.Thrust, 108000);
            EXPECT_GE(e.FuelUse, EngineFuelUse(e.Thrust, 7));
            EXPECT_LE(e.FuelUse, EngineFuelUse(e.Thrust, 5));
            EXPECT_TRUE(e.Maker == MakerYho || e.Maker == MakerEtPlasma || e.Maker == MakerNexstar);
            const QString family = EngineFamily(e.Maker, e.Thrust);
            const QString digits = QString::number(e.Thrust / 1000);
            ASSERT_TRUE(e.Name.startsWith(family)) << e.Name.toStdString();
            ASSERT_TRUE(e.Name.endsWith(digits));
            ASSERT_EQ(e.Name.size(), family.size() + 1 + digits.size());
            const QChar letter = e.Name[family.size()];
            EXPECT_TRUE(letter.isUpper() && !QStringLiteral("AFIQ").contains(letter));
        }
    }
}

TEST(Catalogues, FamiliesByMakerAndThrustBand)
{
    // The cases sit on band edges: YHO changes from Raider to Panther at 20000, and ET Plasma
    // gives Cheetah at 50000 but Atlas at 50001. An unknown maker gets an empty family.
    const std::tuple<QString, int, const char*> cases[] = {
        {MakerYho, 19999, "Raider "},     {MakerYho, 20000, "Panther "},      {MakerYho, 51000, "Tarantula "},
        {MakerEtPlasma, 19000, "Lion "},  {MakerEtPlasma, 50000, "Cheetah "}, {MakerEtPlasma, 50001, "Atlas "},
        {MakerNexstar, 9000, "Barracuda "}, {MakerNexstar, 45000, "Mako "},   {MakerNexstar, 118000, "Hammerhead "},
        {"Zenel", 30000, ""},
    };
    for (const auto& [maker, thrust, family] : cases)
        EXPECT_EQ(EngineFamily(maker, thrust), family) << thrust;
}

TEST(Catalogues, WeaponsAndShipModelsAreFixed)
{
    auto g = test::MakeGame();
    InitWeaponCatalogue(*g);
    InitShipModels(*g);
    struct W { const char* name; const char* type; const char* maker; double force, power; int pf; };
    const W weapons[WeaponCount] = {
        {"Anaconda 30", "Plasma Cannon", "Zenel", 0.5, 1.3, 30},
        {"Anaconda 50", "Plasma Cannon", "Zenel", 1.2, 2.5, 40},
        {"Anaconda 80", "Phased Plasma cannon", "Zenel", 3.0, 3.9, 70},
        {"Cobra 120", "Ion Cannon", "Zenel", 7.0, 7.5, 90},
        {"Cobra 180", "Phased Ion Cannon", "Zenel", 18.0, 9.8, 120},
        {"M11", "Tachyon Cannon", "YHO Research", 12.5, 6.3, 96},
        {"M11R", "Low-Drain Tachyon Cannon", "YHO Research", 11.0, 2.8, 150},
    };
    for (int i = 0; i < WeaponCount; ++i) {
        const Weapon& w = g->Weapons[i];
        EXPECT_EQ(w.Name, weapons[i].name);
        EXPECT_EQ(w.Type, weapons[i].type);
        EXPECT_EQ(w.Maker, weapons[i].maker);
        EXPECT_EQ(w.Force, weapons[i].force);
        EXPECT_EQ(w.PowerUsage, weapons[i].power);
        EXPECT_EQ(w.PriceFactor, weapons[i].pf);
    }
    struct M { const char* name; int fuel, handling, handling2, sprite, hull; double mass; int cargoUB;
               std::int64_t priceRaw; int engine, weapon; };
    // Model prices are compared through raw(), the Currency's stored integer.
    const M models[ShipModelCount] = {
        {"Econo Trader 1100", 500, 25, 20, 32, 120, 563300, 39, 4533333, 0, 0},
        {"SK-111 Star Killer", 250, 25, 5, 32, 340, 93300, 3, 9733333, 5, 1},
        {"Elite Trader 2100", 1000, 25, 9, 32, 280, 553300, 59, 8400000, 3, 1},
        {"Elite Trader 2200", 2000, 25, 7, 32, 485, 527000, 79, 11666667, 4, 1},
        {"Carrier", 20000, 2225, 25, 98, 1200, 2523300, 1299, 403333333, 9, 1},
        {"Heptazoid Advanced Fighter", 1000, 25, 5, 32, 140, 93300, 3, 43000000, 3, 1},
    };
    for (int i = 0; i < ShipModelCount; ++i) {
        const ShipModel& m = g->ShipModels[i];
        EXPECT_EQ(m.Name, models[i].name);
        EXPECT_EQ(m.FuelCapacity, models[i].fuel) << i;
        EXPECT_EQ(m.Handling, models[i].handling) << i;
        EXPECT_EQ(m.Handling2, models[i].handling2) << i;
        EXPECT_EQ(m.SpriteSize, models[i].sprite) << i;
        EXPECT_EQ(m.MaxHull, models[i].hull) << i;
        EXPECT_EQ(m.Mass, models[i].mass) << i;
        EXPECT_EQ(m.CargoUB, models[i].cargoUB) << i;
        EXPECT_EQ(m.PriceFactor.raw(), models[i].priceRaw) << i;
        EXPECT_EQ(m.StdEngine, models[i].engine) << i;
        EXPECT_EQ(m.StdWeapon, models[i].weapon) << i;
    }
}

TEST(Catalogues, OnlyTheEngineBuilderReseeds)
{
    int calls = 0;
    Game g(std::make_unique<SpyRandom>(&calls));
    InitWeaponCatalogue(g);
    InitShipModels(g);
    // Building weapons and ship models never reseeds; the engine builder reseeds exactly once.
    EXPECT_EQ(calls, 0);
    InitEngineCatalogue(g);
    EXPECT_EQ(calls, 1);
}

// A ship gets its model's standard engine whole, and keeps the engine it has
// when the catalogue holds no such engine.
TEST(Catalogues, AShipGetsItsModelsStandardEngineIfTheCatalogueHasIt)
{
    auto g = test::MakeGame();
    InitEngineCatalogue(*g);
    ShipModel model;
    Ship ship;
    ship.EngineThrust = 1;
    ship.EngineFuelUse = 2;
    ship.EngineMaker = QStringLiteral("old maker");
    ship.EngineName = QStringLiteral("old name");
    const Ship before = ship;
    // One past EnginesUB names no engine, so the ship keeps all its old engine fields.
    model.StdEngine = g->EnginesUB() + 1;
    FitStandardEngine(*g, ship, model);
    EXPECT_EQ(ship.EngineThrust, before.EngineThrust);
    EXPECT_EQ(ship.EngineName, before.EngineName);

    model.StdEngine = 14; // a random one: every value its own
    FitStandardEngine(*g, ship, model);
    const Engine& e = g->Engines[14];
    EXPECT_EQ(ship.EngineThrust, e.Thrust);
    EXPECT_EQ(ship.EngineFuelUse, e.FuelUse);
    EXPECT_EQ(ship.EngineMaker, e.Maker);
    EXPECT_EQ(ship.EngineName, e.Name);
    EXPECT_EQ(ship.EngineValue, before.EngineValue); // the engine store sets the value itself
}
