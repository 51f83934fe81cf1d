// Every number a saved game holds, at either end of its bound, makes a world
// that plays on and saves again: loaded through the game start, flown for a
// game month with the map closed and open, through a change of ship and
// back, a landing and a launch and a hit, the world check holding after
// every tick, and saved at the end (a game over, the last ship lost, is an
// ordinary end). One step past either end, the loader refuses the file with
// its reason. Pairs of numbers that meet in one sum or difference (the two
// rates, hull and shields, a place and a velocity) are rows of their own.
#include "core/CargoHold.h"
#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/SaveGame.h"
#include "core/WorldBounds.h"
#include "core/WorldInvariants.h"
#include "flight/NavScreen.h"
#include "flight/OwnShips.h"
#include "planets/Landing.h"
#include "planets/PlanetScreen.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace kestrov;

namespace {

constexpr std::int32_t LongMin = std::numeric_limits<std::int32_t>::min();

// Which end of a number's bound a row puts it at.
enum class End { Low, High, PastLow, PastHigh };

// One row: what the file holds, and whether the loader takes it.
struct Row {
    std::string name;
    std::function<void(Game&)> craft;
    bool accepted = true;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The ships a row sets a ship's number on: the flown one and the other.
template <class Set>
void BothShips(Game& g, Set set)
{
    set(g.Ships[0]);
    set(g.Ships[1]);
}

// The four rows of a number with the ends low..high: at each end, and one
// step past each (where its record can hold such a step).
template <class T, class Field>
void AddRows(std::vector<Row>& rows, const std::string& name, T low, T high, Field field)
{
    const auto add = [&](const char* end, T v, bool accepted) {
        rows.push_back({name + "_" + end, [field, v](Game& g) { field(g, v); }, accepted});
    };
    add("low", low, true);
    add("high", high, true);
    if constexpr (std::is_floating_point_v<T>) {
        add("past_low", std::nextafter(low, -std::numeric_limits<T>::infinity()), false);
        add("past_high", std::nextafter(high, std::numeric_limits<T>::infinity()), false);
    } else {
        if (low > std::numeric_limits<T>::min())
            add("past_low", static_cast<T>(low - 1), false);
        if (high < std::numeric_limits<T>::max())
            add("past_high", static_cast<T>(high + 1), false);
    }
}

template <class Field>
void AddBounded(std::vector<Row>& rows, const std::string& name, Bound kind, Field field)
{
    AddRows<double>(rows, name, -LimitOf(kind), LimitOf(kind), field);
}

template <class Field>
void AddMoney(std::vector<Row>& rows, const std::string& name, Field field)
{
    AddRows<std::int64_t>(rows, name, -Currency::MaxRaw, Currency::MaxRaw,
                          [field](Game& g, std::int64_t raw) { field(g, Currency::fromRaw(raw)); });
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    // The world.
    AddBounded(rows, "date", Bound::Date, [](Game& g, double v) { g.GameDate = v; });
    AddBounded(rows, "lending_rate", Bound::Rate, [](Game& g, double v) { g.LendingRate = v; });
    AddBounded(rows, "inflation", Bound::Rate, [](Game& g, double v) { g.Inflation = v; });
    AddMoney(rows, "cash", [](Game& g, Currency v) { g.Cash = v; });

    // Both ships' numbers.
    const auto ships = [&](const std::string& name, Bound kind, double Ship::*field) {
        AddBounded(rows, name, kind, [field](Game& g, double v) { BothShips(g, [&](Ship& s) { s.*field = v; }); });
    };
    ships("position_y", Bound::Place, &Ship::PosY);
    ships("position_x", Bound::Place, &Ship::PosX);
    ships("velocity_y", Bound::Velocity, &Ship::VelY);
    ships("velocity_x", Bound::Velocity, &Ship::VelX);
    ships("destination_y", Bound::Destination, &Ship::DestY);
    ships("destination_x", Bound::Destination, &Ship::DestX);
    ships("hull", Bound::ShipAmount, &Ship::Hull);
    ships("shields", Bound::ShipAmount, &Ship::Shields);
    ships("fuel", Bound::ShipAmount, &Ship::Fuel);
    ships("weapon_charge", Bound::ShipAmount, &Ship::WeaponCharge);
    ships("purchase_date", Bound::Date, &Ship::PurchaseDate);
    // A mass is at least what the hull and cargo weigh.
    rows.push_back({"mass_high", [](Game& g) { BothShips(g, [](Ship& s) { s.Mass = MassLimit; }); }});
    rows.push_back({"mass_past_high",
                    [](Game& g) { g.Ships[1].Mass = std::nextafter(MassLimit, 2 * MassLimit); }, false});
    const auto longs = [&](const std::string& name, std::int32_t low, std::int32_t high,
                           std::int32_t Ship::*field) {
        AddRows<std::int32_t>(rows, name, low, high,
                              [field](Game& g, std::int32_t v) { BothShips(g, [&](Ship& s) { s.*field = v; }); });
    };
    longs("fuel_tank", 0, LongLimit, &Ship::FuelCapacity);
    constexpr auto MaxTargetVelocity = static_cast<std::int32_t>(VelocityLimit);
    longs("target_velocity_y", -MaxTargetVelocity, MaxTargetVelocity, &Ship::TargetVelY);
    longs("target_velocity_x", -MaxTargetVelocity, MaxTargetVelocity, &Ship::TargetVelX);
    longs("speed", 0, LongLimit, &Ship::Speed);
    longs("engine_thrust", 0, LongLimit, &Ship::EngineThrust);
    longs("engine_fuel_use", 0, QuantityLimit, &Ship::EngineFuelUse);
    AddMoney(rows, "cargo_price", [](Game& g, Currency v) { g.Ships[0].Cargo[0].PaidPrice = v; });
    AddRows<std::int32_t>(rows, "waypoint_amount", LongMin, LongLimit,
                          [](Game& g, std::int32_t v) { g.Ships[1].Route.Waypoints[0].Amount = v; });
    AddRows<std::int32_t>(rows, "route_current", LongMin, LongLimit,
                          [](Game& g, std::int32_t v) { g.Ships[1].Route.Current = v; });

    // The planets and gates.
    AddBounded(rows, "planet_position", Bound::Place, [](Game& g, double v) {
        g.Planets[3].PosY = v;
        g.Planets[3].PosX = -v;
    });
    AddBounded(rows, "gate_position", Bound::Place, [](Game& g, double v) {
        g.SystemMarkers[1].PosY = -v;
        g.SystemMarkers[1].PosX = v;
    });

    // The market, the pilots and the engines.
    // A price is never below zero.
    AddRows<std::int64_t>(rows, "price", 0, Currency::MaxRaw, [](Game& g, std::int64_t raw) {
        for (Currency& p : g.Commodities[2].Price)
            p = Currency::fromRaw(raw);
    });
    AddRows<std::int32_t>(rows, "stock", -QuantityLimit, QuantityLimit, [](Game& g, std::int32_t v) {
        for (std::int32_t& s : g.Commodities[2].Stock)
            s = v;
    });
    AddRows<std::int32_t>(rows, "unit_mass", 0, QuantityLimit, [](Game& g, std::int32_t v) {
        // Both holds carry it: they weigh what its unit weighs.
        g.Commodities[g.Ships[0].Cargo[0].Item].UnitMass = v;
        BothShips(g, [](Ship& s) { s.Mass = MassLimit; });
    });
    AddBounded(rows, "pilot_birth_date", Bound::Date, [](Game& g, double v) { g.Pilots[0].BirthDate = v; });
    AddBounded(rows, "pilot_hire_date", Bound::Date, [](Game& g, double v) { g.Pilots[0].HireDate = v; });
    AddMoney(rows, "pilot_salary", [](Game& g, Currency v) { g.Pilots[0].Salary = v; });
    for (const auto& [name, field] : {std::pair{"pilot_ethics", &Pilot::Ethics},
                                      std::pair{"pilot_intelligence", &Pilot::Intelligence},
                                      std::pair{"pilot_kills", &Pilot::Kills}, std::pair{"pilot_mass", &Pilot::Mass},
                                      std::pair{"pilot_morale", &Pilot::Morale},
                                      std::pair{"pilot_trade_experience", &Pilot::TradeExperience}}) {
        AddRows<std::int32_t>(rows, name, -QuantityLimit, QuantityLimit,
                              [field](Game& g, std::int32_t v) { g.Pilots[0].*field = v; });
    }
    AddRows<std::int32_t>(rows, "engines_thrust", 0, LongLimit, [](Game& g, std::int32_t v) {
        for (Engine& e : g.Engines)
            e.Thrust = v;
    });
    AddRows<std::int32_t>(rows, "engines_fuel_use", 0, QuantityLimit, [](Game& g, std::int32_t v) {
        for (Engine& e : g.Engines)
            e.FuelUse = v;
    });
    AddRows<std::int32_t>(rows, "engines_price_factor", 0, QuantityLimit, [](Game& g, std::int32_t v) {
        for (Engine& e : g.Engines)
            e.PriceFactor = v;
    });

    // The pairs that meet in one sum or difference.
    for (const double s : {1.0, -1.0}) {
        const std::string sign = s > 0 ? "plus" : "minus";
        rows.push_back({"rates_apart_" + sign, [s](Game& g) {
                            g.LendingRate = s * RateLimit;
                            g.Inflation = -s * RateLimit;
                        }});
        rows.push_back({"hull_and_shields_" + sign, [s](Game& g) {
                            BothShips(g, [s](Ship& ship) { ship.Hull = ship.Shields = s * ShipAmountLimit; });
                        }});
        // The planets at the edge, the flown ship flying further out.
        rows.push_back({"planet_at_the_edge_flown_outwards_" + sign, [s](Game& g) {
                            g.Planets[3].PosY = g.Planets[3].PosX = s * PlaceLimit;
                            g.Ships[0].VelY = g.Ships[0].VelX = s * VelocityLimit;
                        }});
        // The other ship at the edge, flying further out by itself.
        rows.push_back({"other_ship_at_the_edge_flying_outwards_" + sign, [s](Game& g) {
                            Ship& other = g.Ships[1];
                            other.PosY = other.PosX = s * PlaceLimit;
                            other.VelY = other.VelX = -s * VelocityLimit;
                            other.Route.Running = False16;
                        }});
        // A ship at one edge and a planet at the other: taking its helm
        // moves the planets and gates twice the bound.
        rows.push_back({"ship_and_planet_at_opposite_edges_" + sign, [s](Game& g) {
                            g.Ships[1].PosY = g.Ships[1].PosX = s * PlaceLimit;
                            g.Planets[3].PosY = g.Planets[3].PosX = -s * PlaceLimit;
                            g.SystemMarkers[1].PosY = -s * PlaceLimit;
                        }});
        // The flown ship's own place and velocity at the ends.
        rows.push_back({"flown_place_and_velocity_" + sign, [s](Game& g) {
                            Ship& f = g.Ships[0];
                            f.PosY = f.PosX = s * PlaceLimit;
                            f.VelY = f.VelX = s * VelocityLimit;
                        }});
    }
    return rows;
}

class SavedNumberBounds : public ::testing::TestWithParam<Row> {
protected:
    void TearDown() override
    {
        for (auto& g : games)
            g->setUi(nullptr);
    }

    // A new game as the game start makes it, with a second own ship on a
    // running route and a pilot of its own, and cargo in the flown ship.
    Game& NewGame(std::uint32_t seed)
    {
        games.push_back(test::MakeGame(seed));
        Game& g = *games.back();
        g.setUi(&ui);
        g.AppFolder = dir.path() + '/';
        LayoutCockpit(g);
        EXPECT_TRUE(StartGame(g));
        LayoutNavMap(g, 700, 500);

        AddCargo(g, 1, 3, false, 0, Currency(20));
        g.Ships.redimPreserve(1);
        Ship& other = g.Ships[1];
        other = g.Ships[0];
        other.Name = QStringLiteral("Kite");
        other.Heading = 13;
        other.Route.Count = 2;
        other.Route.Waypoints.redim(1);
        other.Route.Waypoints[0] = {4, ActionBuy, 5, 2};
        other.Route.Waypoints[1] = {6, ActionSell, AmountMax, 2};
        other.Route.Current = 1;
        other.Route.Running = True16;
        other.Target = 4;
        other.AutopilotOn = 1;
        SetPlanetDestination(g, 1);
        g.Pilots.redim(0);
        Pilot& p = g.Pilots[0];
        p.Active = True16;
        p.Ship = 1;
        p.Portrait = 3;
        p.RealName = QStringLiteral("Ada Vance");
        p.NickName = QStringLiteral("Vane");
        p.Salary = Currency(400);
        p.BirthDate = 2960;
        p.HireDate = g.GameDate;
        other.Pilot = 0;
        return g;
    }

    // Ticks with the world check after each; false once the game is over.
    bool Fly(Game& g, int ticks, bool mapOpen, QString& broken)
    {
        g.NavScreenOpen = mapOpen ? True16 : False16;
        for (int tick = 0; tick < ticks; ++tick) {
            GameTick(g);
            if (g.GameStopped == 1)
                return false;
            const QStringList problems = CheckWorldInvariants(g);
            if (broken.isEmpty() && !problems.isEmpty())
                broken = QStringLiteral("day %1, map %2, tick %3: ").arg(g.GameDate).arg(mapOpen).arg(tick)
                    + problems.front();
        }
        return true;
    }

    QTemporaryDir dir;
    test::RecordingUi ui;
    std::vector<std::unique_ptr<Game>> games;
};

TEST_P(SavedNumberBounds, PlaysOnAndSavesAgainOrIsRefusedWithItsReason)
{
    const Row& row = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build plays a sample: the pairs, and about every fifth
    // number at its ends.
    const bool pair = row.name.find("_low") == std::string::npos && row.name.find("_high") == std::string::npos;
    if (row.accepted && !pair && std::hash<std::string>{}(row.name) % 5 != 0)
        GTEST_SKIP() << "played in the normal build";
#endif
    Game& made = NewGame(3);
    row.craft(made);
    {
        QFile file(dir.path() + QStringLiteral("/crafted.kessave"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(EncodeSavedGame(made));
    }

    Game& g = NewGame(4);
    g.LoadFileName = QStringLiteral("crafted.kessave");
    g.LoadRequested = True16;
    ui.messages.clear();
    const bool loaded = StartGame(g);
    ASSERT_EQ(loaded, row.accepted) << (ui.messages.isEmpty() ? std::string() : ui.messages.front().toStdString());
    if (!loaded) {
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages.front().startsWith(LoadErrorPrefix)) << ui.messages.front().toStdString();
        return;
    }

    // A hit at once (the shields first, the hull the rest), then a game
    // month: 30 days of 160 ticks.
    TakeDamage(g.flown(), 12);
    QString broken;
    const bool played = [&] {
        if (!Fly(g, 1200, false, broken))
            return false;
        if (g.Ships[1].inUse())
            SwitchToShip(g, 1);
        if (!Fly(g, 1200, true, broken))
            return false;
        if (g.Ships[0].inUse())
            SwitchToShip(g, 0);
        LandOnPlanet(g, 3);
        LaunchFromPlanet(g);
        return Fly(g, 2400, false, broken);
    }();
    EXPECT_TRUE(broken.isEmpty()) << broken.toStdString();
    if (!played)
        return; // the last ship lost: an ordinary end, nothing to save
    const SaveResult r = SaveGame(g, QStringLiteral("again"), false);
    EXPECT_TRUE(r.saved()) << r.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, SavedNumberBounds, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

} // namespace
