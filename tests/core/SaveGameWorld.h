#pragma once
// Worlds for the saved-game tests, built here so the tests do not depend on
// the world builders: a fresh game as the game start leaves it (ship 0 and a
// free slot, 41 planets with stores, markers, 15 commodities, 31 engines, one
// free pilot slot, the cleared presets, the "Game Start..." news line), and a
// game played for a while (more ships, cargo, routes, pilots, news, targets).
// Numbers vary with the seed, so two worlds of different seeds differ. The
// largest game, and the world a file is loaded over as the game loads it,
// start from a new game the game start builds itself: their ships are of the
// game's own models, which the loader holds a ship's mass to.
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/Headings.h"
#include "core/RecordFile.h"
#include "flight/Catalogues.h"
#include "planets/HullUpgrades.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QtEndian>
#include <cstring>

namespace kestrov::test {

inline std::int32_t Roll(Game& g, int n) { return static_cast<std::int32_t>(g.Rnd() * n); }

// What a ship weighs as play keeps it: its hull and the cargo in its hold.
inline double HullAndCargoMass(const Game& g, const Ship& s)
{
    double mass = g.ShipModels[s.Model].Mass;
    for (std::int32_t k = 0; k <= s.CargoUB; ++k) {
        if (g.Commodities.contains(s.Cargo[k].Item))
            mass += g.Commodities[s.Cargo[k].Item].UnitMass;
    }
    return mass;
}

inline std::unique_ptr<Game> MakeFreshSaveWorld(std::uint32_t seed, const QString& folder)
{
    auto gp = MakeGame(seed);
    Game& g = *gp;
    g.AppFolder = folder.endsWith('/') ? folder : folder + '/';
    g.PlayerName = QStringLiteral("Rook");
    g.Cash = Currency(4000);
    g.GameDate = 3000.001;
    g.Inflation = 11 + Roll(g, 6);
    g.LendingRate = 11 + Roll(g, 6);
    g.PayrollDay = 1;

    const std::int32_t stdEngine[ShipModelCount] = {0, 5, 3, 4, 9, 3};
    const std::int16_t cargoUB[ShipModelCount] = {39, 3, 59, 79, 1299, 3};
    for (int m = 0; m < ShipModelCount; ++m) {
        ShipModel& model = g.ShipModels[m];
        model.Name = QStringLiteral("Model %1").arg(m);
        model.FuelCapacity = 500 * (m + 1);
        model.MaxHull = 120 + 100 * m;
        model.Mass = 563300 + 1000 * m;
        model.CargoUB = cargoUB[m];
        model.StdEngine = stdEngine[m];
        model.StdWeapon = m == 0 ? 0 : 1;
    }
    for (int w = 0; w < WeaponCount; ++w)
        g.Weapons[w].Name = QStringLiteral("Gun %1").arg(w);

    g.Engines.redim(30);
    for (int e = 0; e <= 30; ++e) {
        Engine& engine = g.Engines[e];
        engine.Thrust = (9 + Roll(g, 100)) * 1000;
        engine.FuelUse = engine.Thrust / (5 + Roll(g, 3));
        engine.PriceFactor = 20 + Roll(g, 500);
        engine.Maker = e % 2 ? QStringLiteral("ET Plasma Inc.") : QStringLiteral("Nexstar Aerospace");
        engine.Name = QStringLiteral("Lion %1%2").arg(QChar('A' + e % 26)).arg(engine.Thrust / 1000);
    }

    g.Ships.redim(1);
    g.CurShip = 0;
    Ship& s = g.Ships[0];
    const ShipModel& m0 = g.ShipModels[0];
    s.Name = QStringLiteral("Wren");
    s.FuelCapacity = m0.FuelCapacity;
    s.Fuel = m0.FuelCapacity;
    s.PosX = s.PosY = 384;
    s.Shields = s.WeaponCharge = 100;
    s.Heading = 1;
    s.Hull = m0.MaxHull;
    s.CargoUB = m0.CargoUB;
    s.Cargo.redim(s.CargoUB);
    s.PurchaseDate = FirstShipPurchaseDate;
    s.Mass = m0.Mass;
    s.EngineThrust = g.Engines[0].Thrust;
    s.EngineFuelUse = g.Engines[0].FuelUse;
    s.EngineMaker = g.Engines[0].Maker;
    s.EngineName = g.Engines[0].Name;
    s.Weapon = m0.StdWeapon;
    s.ShotKind = s.Weapon + 1;
    s.Target = TargetNone;

    for (int p = 0; p < PlanetCount; ++p) {
        Planet& planet = g.Planets[p];
        planet.PosY = Roll(g, 20000) - 10000;
        planet.PosX = Roll(g, 20000) - 10000;
        planet.Active = 1;
        planet.RealName = QStringLiteral("Planet %1").arg(p);
        planet.Name = p == 0 ? planet.RealName : QStringLiteral("Unknown #%1").arg(p, 3, 10, QChar('0'));
        planet.IsSystemCenter = ToBool16(p == 0 || p == 11 || p == 21 || p == 31);
        planet.Kind = p == 0 ? ColonyIndustrial : 1 + Roll(g, 3);
        planet.DrawSize = 98 * (1 + Roll(g, 3));
        planet.NavImage = 1;
        for (int k = 0; k < StoresPerPlanet; ++k) {
            Store& store = planet.Stores[k];
            store.Picture = 1;
            if (k < 13 && Roll(g, 2)) {
                store.Kind = 1 + Roll(g, StoreKindMax);
                store.Picture = 2 + Roll(g, 10);
                store.Name = QStringLiteral("Store %1-%2").arg(p).arg(k);
                store.MakerFilter = store.Kind == StoreEngines ? 1 + Roll(g, 3) : 0;
            }
        }
    }
    for (int i = 0; i < SystemMarkersUsed; ++i) {
        SystemMarker& mk = g.SystemMarkers[i];
        mk.Kind = i < 4 ? MarkerGate : MarkerSun;
        mk.FrameCount = i < 4 ? 10 : 2;
        mk.Frame = 1;
        mk.PosY = g.Planets[i * 10].PosY - 150;
        mk.PosX = g.Planets[i * 10].PosX - 150;
    }

    for (int c = 0; c < CommodityCount; ++c) {
        Commodity& cm = g.Commodities[c];
        cm.Name = QStringLiteral("Goods %1").arg(c);
        cm.Category = QStringLiteral("food");
        cm.Icon = static_cast<std::int16_t>(c + 1);
        cm.ProducerKind = 1 + c % 3;
        cm.UnitMass = 2000 + 1000 * c;
        cm.Price[0] = cm.Price[2] = Currency(10 + 20 * c);
        for (int p = 0; p < PlanetCount; ++p) {
            cm.Price[p + PriceFactorOffset] = Currency::fromDouble(0.5 + g.Rnd());
            cm.Stock[p + PriceFactorOffset] = Roll(g, 500);
        }
    }

    g.Pilots.redim(0);
    for (Route& preset : g.Presets) {
        preset.Count = 0;
        preset.Waypoints.redim(0);
        preset.Current = -1;
        preset.Running = False16;
    }
    g.NewsLog.redim(1);
    g.NewsLog[1] = QStringLiteral("[3000.000] Game Start...");
    return gp;
}

// A fresh world played on: four ships (one free slot between), cargo, routes,
// a preset, pilots, a changed engine catalogue and more news.
inline std::unique_ptr<Game> MakePlayedSaveWorld(std::uint32_t seed, const QString& folder)
{
    auto gp = MakeFreshSaveWorld(seed, folder);
    Game& g = *gp;
    g.PlayerName = QStringLiteral("Captain Zoë");
    g.Cash = Currency::fromDouble(123456.7891);
    g.GameDate = 3002.117;
    g.Inflation = 13.457;
    g.LendingRate = 17;
    g.PayrollDay = 4;

    g.Ships.redimPreserve(3);
    Ship& s0 = g.Ships[0];
    s0.Cargo[0] = {CommodityMissile, Currency(3000)};
    s0.Cargo[1] = {CommodityPlasma, Currency::fromDouble(101.25)};
    s0.Cargo[39] = {0, Currency(0)};
    s0.CargoUpgrades = 3;
    s0.EngineValue = 144;
    s0.Target = 5;
    s0.DestY = -1234.5;
    s0.DestX = 987.25;
    s0.VelY = 1.75;
    s0.VelX = -0.5;
    s0.ThrustMode = ThrustForwardAlt;
    s0.Speed = 2;
    s0.Pilot = 1;

    Ship& s2 = g.Ships[2];
    s2 = s0;
    s2.Name = QStringLiteral("Heron");
    s2.Model = 2;
    s2.CargoUB = 59;
    s2.Cargo.redim(59);
    s2.Cargo[58] = {4, Currency::fromDouble(19.5)};
    s2.Route.Count = 3;
    s2.Route.Waypoints.redim(2);
    s2.Route.Waypoints[0] = {3, ActionBuy, AmountMax, 4};
    s2.Route.Waypoints[1] = {40, ActionSell, 25, 4};
    s2.Route.Waypoints[2] = {11, ActionFuel, 0, FuelStopItem};
    s2.Route.Running = True16;
    s2.Route.Current = 2;
    s2.AutopilotOn = 1;
    s2.IlsOn = 1;
    s2.Target = PodTargetBase + 7; // cleared on load
    s2.Pilot = 0;
    s2.PurchaseDate = 3001.2;

    Ship& s3 = g.Ships[3];
    s3 = s0;
    s3.Name = QStringLiteral("Kite");
    s3.Pilot = -1;
    s3.Target = EnemyTargetBase + 90; // cleared on load
    s3.Heading = 17;
    s3.WantedHeading = 30;
    for (const int i : {0, 2, 3})
        g.Ships[i].Mass = HullAndCargoMass(g, g.Ships[i]);

    g.CurShip = 2;

    g.Presets[1].Count = 1;
    g.Presets[1].Waypoints.redim(0);
    g.Presets[1].Waypoints[0] = {7, ActionSell, AmountMax, 2};

    g.Pilots.redim(2);
    for (int i = 0; i < 2; ++i) {
        Pilot& p = g.Pilots[i];
        p.Active = True16;
        p.Ship = i == 0 ? 2 : 0;
        p.Portrait = 3 + 13 * i;
        p.Intelligence = 50 + i;
        p.Morale = 60 + i;
        p.Female = ToBool16(i == 1);
        p.Ethics = 70 + i;
        p.BirthDate = 2960 + i;
        p.Mass = 80 + i;
        p.RealName = QStringLiteral("Ada Quill %1").arg(i);
        p.NickName = QStringLiteral("Ada%1").arg(i);
        p.Kills = i;
        p.TradeExperience = 12 + i;
        p.HireDate = 3001.5;
        p.Salary = Currency::fromDouble(350.5 + i);
    }
    // Slot 2 is a pilot who quit: not hired, no ship.
    g.Pilots[2].Portrait = 5;
    g.Pilots[2].RealName = QStringLiteral("Gone Away");

    g.Planets[7].Name = g.Planets[7].RealName; // discovered
    g.SystemMarkers[4].Frame = 2;
    g.Commodities[3].Price[0] = Currency::fromDouble(17.1234);
    g.Commodities[3].Price[1] = Currency::fromDouble(18); // not saved
    g.Commodities[3].Stock[PriceFactorOffset + 40] = 999;

    g.Engines.redimPreserve(31);
    g.Engines[31] = {88000, QStringLiteral("Mako Q88"), QStringLiteral("Nexstar Aerospace"), 14667, 500};
    g.Engines[4].Name = QStringLiteral("Raider 22X");

    g.NewsLog.redimPreserve(3);
    g.NewsLog[2] = QStringLiteral("[3001.200] Beer Shortage! Prices are up by 12.00");
    g.NewsLog[3] = QStringLiteral("[3002.010] Café crème € news"); // Windows-1252 text
    return gp;
}

// A big game: ten ships of every model, each hold full, each ship on a
// running route of eight waypoints with a pilot of its own, all five presets
// set, and a long news log. The saved game at size (the benchmark's too).
constexpr int BigGameShips = 10;
constexpr int BigGameNewsLines = 5000;
inline std::unique_ptr<Game> MakeBigSaveWorld(std::uint32_t seed, const QString& folder)
{
    auto gp = MakePlayedSaveWorld(seed, folder);
    Game& g = *gp;
    g.Ships.redim(BigGameShips - 1);
    g.Pilots.redim(BigGameShips - 1);
    for (int i = 0; i < BigGameShips; ++i) {
        Ship& s = g.Ships[i];
        const int model = i % ShipModelCount;
        const ShipModel& m = g.ShipModels[model];
        const Engine& e = g.Engines[Roll(g, g.Engines.size())];
        s.Name = QStringLiteral("Freighter %1").arg(i + 1);
        s.Model = model;
        s.Heading = static_cast<std::int16_t>(1 + Roll(g, HeadingCount));
        s.WantedHeading = s.Heading;
        s.PosX = Roll(g, 20000) - 10000;
        s.PosY = Roll(g, 20000) - 10000;
        s.VelX = g.Rnd() * 4 - 2;
        s.VelY = g.Rnd() * 4 - 2;
        s.Hull = m.MaxHull;
        s.Shields = s.WeaponCharge = 100;
        s.FuelCapacity = m.FuelCapacity;
        s.Fuel = m.FuelCapacity * g.Rnd();
        s.Mass = m.Mass;
        s.EngineThrust = e.Thrust;
        s.EngineFuelUse = e.FuelUse;
        s.EngineMaker = e.Maker;
        s.EngineName = e.Name;
        s.Weapon = m.StdWeapon;
        s.ShotKind = s.Weapon + 1;
        s.PurchaseDate = 3000.5 + i;
        s.Target = TargetNone;
        s.CargoUB = m.CargoUB;
        s.Cargo.redim(s.CargoUB);
        for (int k = 0; k <= s.CargoUB; ++k)
            s.Cargo[k] = {Roll(g, CommodityCount), Currency::fromDouble(10 + Roll(g, 5000) / 4.0)};
        s.Mass = HullAndCargoMass(g, s);
        s.Route.Count = 8;
        s.Route.Waypoints.redim(7);
        for (int w = 0; w < 8; ++w) {
            const std::int32_t action = w % 2 ? ActionSell : ActionBuy;
            s.Route.Waypoints[w] = {Roll(g, PlanetCount), action, AmountMax, Roll(g, CommodityCount)};
        }
        s.Route.Current = Roll(g, 8);
        s.Route.Running = True16;
        s.AutopilotOn = 1;
        s.Pilot = i;

        Pilot& p = g.Pilots[i];
        p = Pilot{};
        p.Active = True16;
        p.Ship = i;
        p.Portrait = 1 + i;
        p.Intelligence = 40 + Roll(g, 60);
        p.Morale = 40 + Roll(g, 60);
        p.Ethics = Roll(g, 100);
        p.Female = ToBool16(i % 2 == 1);
        p.BirthDate = 2950 + Roll(g, 30);
        p.Mass = 60 + Roll(g, 40);
        p.RealName = QStringLiteral("Pilot Number %1").arg(i);
        p.NickName = QStringLiteral("P%1").arg(i);
        p.HireDate = 3001;
        p.Salary = Currency(300 + i);
    }
    g.CurShip = 0;
    for (int k = 0; k < PresetCount; ++k) {
        Route& preset = g.Presets[k];
        preset.Count = 5;
        preset.Waypoints.redim(4);
        for (int w = 0; w < 5; ++w)
            preset.Waypoints[w] = {Roll(g, PlanetCount), ActionBuy, 10 + w, Roll(g, CommodityCount)};
        preset.Current = -1;
        preset.Running = False16;
    }
    g.NewsLog.redim(BigGameNewsLines);
    for (int n = 1; n <= BigGameNewsLines; ++n)
        g.NewsLog[n] = QStringLiteral("[%1] Beer Shortage on Planet %2! Prices are up by %3.00")
                           .arg(3000 + n / 10.0, 0, 'f', 3)
                           .arg(Roll(g, PlanetCount))
                           .arg(Roll(g, 40));
    return gp;
}

// A new game as the game start builds it (core/GameStart.h): the game's own
// ship models, weapons, engines, planets and economy. A saved game is loaded
// over such a world, as the game does.
inline std::unique_ptr<Game> MakeNewGameSaveWorld(std::uint32_t seed, const QString& folder)
{
    auto gp = MakeGame(seed);
    gp->AppFolder = folder.endsWith('/') ? folder : folder + '/';
    SetUpNewGameWorld(*gp);
    return gp;
}

// The largest game the limits allow (core/WorldRecords.h), on what the game
// ships: a new game's world (MakeNewGameSaveWorld: the game's ship models,
// weapons, engines, commodities and planets) with every fleet slot a ship of
// the game's models as the shipyard hands it over (NewShipOfModel), its hold
// grown by the cargo outfitter to the most cargo spaces and full, and a
// route of the most waypoints (the last slot sold, as a sold ship leaves its
// slot); a hired pilot on each ship and every pilot slot taken, the five
// presets full, the news log and the engine catalogue at their limits. Every
// ship weighs what play makes it weigh: its hull, the outfitter's spaces and
// its cargo. Its file is the largest saved game (MaxSaveFileBytes). The
// saved-game test and the benchmark both build it here.
inline std::unique_ptr<Game> MakeLargestSaveWorld(std::uint32_t seed, const QString& folder)
{
    auto gp = MakeNewGameSaveWorld(seed, folder);
    Game& g = *gp;
    g.Ships.redim(MaxFleetSlots - 1);
    g.Pilots.redim(MaxPilotSlots - 1);
    for (std::int32_t i = 0; i < MaxFleetSlots; ++i) {
        Ship& s = g.Ships[i];
        s = NewShipOfModel(g, i % ShipModelCount);
        s.Name = QStringLiteral("Freighter %1").arg(i + 1);
        s.PurchaseDate = FirstShipPurchaseDate;
        s.Target = TargetNone;
        s.Heading = static_cast<std::int16_t>(i == MaxFleetSlots - 1 ? 0 : 1 + i % HeadingCount);
        s.PosX = s.PosY = 1000.0 * i;
        const std::int32_t hullSpaces = s.CargoUB + 1;
        s.CargoUB = MaxCargoSlots - 1;
        s.Cargo.redim(s.CargoUB);
        for (std::int32_t k = 0; k <= s.CargoUB; ++k)
            s.Cargo[k] = {(i + k) % CommodityCount, Currency(10 + k % 500)};
        s.Mass = HullAndCargoMass(g, s) + double(CargoUpgradeMass) * (MaxCargoSlots - hullSpaces);
        s.Route.Count = MaxRouteWaypoints;
        s.Route.Waypoints.redim(MaxRouteWaypoints - 1);
        for (std::int32_t w = 0; w < MaxRouteWaypoints; ++w)
            s.Route.Waypoints[w] = {(i + w) % PlanetCount, 1 + w % 3, w % 2 ? AmountMax : w, (i + w) % CommodityCount};
        s.Route.Current = 1 + i % MaxRouteWaypoints;
        s.Route.Running = True16;
        s.AutopilotOn = 1;
        s.Pilot = s.inUse() ? i : -1;
    }
    g.CurShip = 0;
    for (std::int32_t i = 0; i < MaxPilotSlots; ++i) {
        Pilot& p = g.Pilots[i];
        p.Active = ToBool16(g.Ships[i].inUse());
        p.Ship = g.Ships[i].inUse() ? i : -1;
        p.Portrait = 1 + i % 25;
        p.RealName = QStringLiteral("Pilot Number %1").arg(i);
        p.NickName = QStringLiteral("P%1").arg(i);
        p.BirthDate = 2950;
        p.HireDate = 3001;
        p.Salary = Currency(300);
    }
    for (Route& preset : g.Presets) {
        preset.Count = MaxRouteWaypoints;
        preset.Waypoints.redim(MaxRouteWaypoints - 1);
        for (std::int32_t w = 0; w < MaxRouteWaypoints; ++w)
            preset.Waypoints[w] = {w % PlanetCount, ActionBuy, 10, w % CommodityCount};
    }
    g.NewsLog.redim(MaxNewsLogLines - 1);
    for (std::int32_t n = 1; n < MaxNewsLogLines; ++n)
        g.NewsLog[n] = QStringLiteral("[%1] Beer Shortage! Prices are up by %2.00").arg(3000 + n / 1000.0, 0, 'f', 3).arg(n % 40);
    const std::int32_t catalogue = g.Engines.size();
    g.Engines.redimPreserve(MaxEngines - 1);
    for (std::int32_t e = catalogue; e < MaxEngines; ++e)
        g.Engines[e] = {9000 + e, QStringLiteral("Mako Q%1").arg(e), MakerNexstar, 1500 + e % 100, 40};
    return gp;
}

// ---- Reading the bytes of a file record by record ---------------------------

inline const char* RecordAt(const QByteArray& bytes, std::int64_t n)
{
    return bytes.constData() + (n - 1) * RecordSize;
}
inline std::int16_t IntegerAt(const QByteArray& b, std::int64_t n)
{
    return qFromLittleEndian<std::int16_t>(RecordAt(b, n));
}
inline std::int32_t LongAt(const QByteArray& b, std::int64_t n)
{
    return qFromLittleEndian<std::int32_t>(RecordAt(b, n));
}
inline double DoubleAt(const QByteArray& b, std::int64_t n)
{
    double d;
    std::memcpy(&d, RecordAt(b, n), 8);
    return d;
}
inline std::int64_t MoneyAt(const QByteArray& b, std::int64_t n)
{
    return qFromLittleEndian<std::int64_t>(RecordAt(b, n));
}
inline QString StringAt(const QByteArray& b, std::int64_t n)
{
    const char* r = RecordAt(b, n);
    return DecodeAnsi(r + 2, qFromLittleEndian<std::uint16_t>(r));
}
inline void PutLong(QByteArray& b, std::int64_t n, std::int32_t v)
{
    qToLittleEndian(v, b.data() + (n - 1) * RecordSize);
}
inline void PutInteger(QByteArray& b, std::int64_t n, std::int16_t v)
{
    qToLittleEndian(v, b.data() + (n - 1) * RecordSize);
}
inline void PutDouble(QByteArray& b, std::int64_t n, double v)
{
    std::memcpy(b.data() + (n - 1) * RecordSize, &v, 8);
}

// Record numbers of the blocks of a fresh world's file (ship 0 with 40
// cargo slots, the free slot, presets without waypoints, no hired pilot, two
// news lines, 31 engines).
struct FreshLayout {
    static constexpr std::int64_t Ship0 = 9;
    static constexpr std::int64_t FreeSlot = Ship0 + 35 + 40;
    static constexpr std::int64_t Presets = FreeSlot + 35;
    static constexpr std::int64_t Planet0 = Presets + 5 * 3;
    static constexpr std::int64_t Markers = Planet0 + 41 * 67;
    static constexpr std::int64_t Commodity0 = Markers + 5 * 3;
    static constexpr std::int64_t PilotsUB = Commodity0 + 15 * 89;
    static constexpr std::int64_t NewsLogUB = PilotsUB + 2 + 15;
    static constexpr std::int64_t EnginesUB = NewsLogUB + 1 + 2;
    static constexpr std::int64_t Records = EnginesUB + 31 * 5; // the last record
};

// A fresh world whose program folder is a new temporary folder, with a
// recording UI installed: the fixture of the save, load and pause tests.
template <std::uint32_t Seed>
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g = MakeFreshSaveWorld(Seed, dir.path());
        g->setUi(&ui);
    }
    void TearDown() override { g->setUi(nullptr); }
    // Puts a file of the given bytes into the program folder.
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(g->AppFolder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    std::unique_ptr<Game> g;
    RecordingUi ui;
};

} // namespace kestrov::test
