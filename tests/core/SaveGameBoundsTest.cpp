// Every number a saved game holds, at either end of its bound, makes a world
// that plays on and saves again: loaded through the game start, flown for a
// game month with the map closed and open, through a change of ship and
// back, a landing and a launch and a hit, the world check holding after
// every tick, and saved at the end (a game over, the last ship lost, is an
// ordinary end). One step past either end, the loader refuses the file with
// its reason, which names the field and the very number the file holds
// there. Pairs of numbers that meet in one sum or difference (the two rates,
// hull and shields, a place and a velocity) are rows of their own. A hull
// below zero is the flown ship's alone: it is lost at once, and the other
// ship flies the month.
#include "core/CargoHold.h"
#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Numbers.h"
#include "core/SaveGame.h"
#include "core/WorldBounds.h"
#include "core/WorldInvariants.h"
#include "flight/NavScreen.h"
#include "flight/OwnShips.h"
#include "planets/Landing.h"
#include "planets/PlanetScreen.h"
#include "support/StartedGames.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

using namespace kestrov;

namespace {

constexpr std::int32_t LongMin = std::numeric_limits<std::int32_t>::min();

// Which end of a number's bound a row puts it at.
enum class End { Low, High, PastLow, PastHigh };

// One row: what the file holds, and whether the loader takes it; a row it
// refuses names the field its reason names first and the number there, as
// the reason prints it.
struct Row {
    std::string name;
    std::function<void(Game&)> craft;
    bool accepted = true;
    QString field{};
    QString value{};
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The ships a row sets a ship's number on: the flown one and the other.
template <class Set>
void BothShips(Game& g, Set set)
{
    set(g.Ships[0]);
    set(g.Ships[1]);
}

// Money as a reason prints it: every one of its four decimals.
QString MoneyText(std::int64_t raw)
{
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    return QStringLiteral("%1%2.%3")
        .arg(raw < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / Currency::Scale)
        .arg(magnitude % Currency::Scale, 4, 10, QLatin1Char('0'));
}

// A number as a reason prints it.
template <class T>
QString NumberText(T v)
{
    if constexpr (std::is_floating_point_v<T>)
        return RoundTripText(v);
    else
        return QString::number(v);
}

// The four rows of a number with the ends low..high: at each end, and one
// step past each (where its record can hold such a step). The rows past an
// end name the field the reason names (field) and the number set there
// (its text by text, NumberText by default).
template <class T, class Field, class Text = QString (*)(T)>
void AddRows(std::vector<Row>& rows, const std::string& name, const char* fieldName, T low, T high, Field field,
             Text text = &NumberText<T>)
{
    const auto add = [&](const char* end, T v, bool accepted) {
        rows.push_back({name + "_" + end, [field, v](Game& g) { field(g, v); }, accepted,
                        QLatin1String(fieldName), text(v)});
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
void AddBounded(std::vector<Row>& rows, const std::string& name, const char* fieldName, Bound kind, Field field)
{
    AddRows<double>(rows, name, fieldName, -LimitOf(kind), LimitOf(kind), field);
}

// Money from least (raw) to the top of its range.
template <class Field>
void AddMoney(std::vector<Row>& rows, const std::string& name, const char* fieldName, Field field,
              std::int64_t least = -Currency::MaxRaw)
{
    AddRows<std::int64_t>(
        rows, name, fieldName, least, Currency::MaxRaw,
        [field](Game& g, std::int64_t raw) { field(g, Currency::fromRaw(raw)); }, &MoneyText);
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    // The world.
    AddBounded(rows, "date", "the date", Bound::Date, [](Game& g, double v) { g.GameDate = v; });
    AddBounded(rows, "lending_rate", "the lending rate", Bound::Rate, [](Game& g, double v) { g.LendingRate = v; });
    AddBounded(rows, "inflation", "the inflation", Bound::Rate, [](Game& g, double v) { g.Inflation = v; });
    AddMoney(rows, "cash", "the cash", [](Game& g, Currency v) { g.Cash = v; });

    // Both ships' numbers (the reason names ship 0's), or the flown ship's.
    const auto ships = [&](const std::string& name, const char* fieldName, Bound kind, double Ship::*field) {
        AddBounded(rows, name, fieldName, kind,
                   [field](Game& g, double v) { BothShips(g, [&](Ship& s) { s.*field = v; }); });
    };
    const auto flown = [&](const std::string& name, const char* fieldName, Bound kind, double Ship::*field) {
        AddBounded(rows, name, fieldName, kind, [field](Game& g, double v) { g.Ships[0].*field = v; });
    };
    ships("position_y", "ship 0 position", Bound::Place, &Ship::PosY);
    ships("position_x", "ship 0 position", Bound::Place, &Ship::PosX);
    ships("velocity_y", "ship 0 velocity", Bound::Velocity, &Ship::VelY);
    ships("velocity_x", "ship 0 velocity", Bound::Velocity, &Ship::VelX);
    ships("destination_y", "ship 0 destination", Bound::Destination, &Ship::DestY);
    ships("destination_x", "ship 0 destination", Bound::Destination, &Ship::DestX);
    flown("hull", "ship 0 hull", Bound::ShipAmount, &Ship::Hull);
    ships("shields", "ship 0 shields", Bound::ShipAmount, &Ship::Shields);
    ships("fuel", "ship 0 fuel", Bound::ShipAmount, &Ship::Fuel);
    ships("weapon_charge", "ship 0 weapon charge", Bound::ShipAmount, &Ship::WeaponCharge);
    ships("purchase_date", "ship 0 purchase date", Bound::Date, &Ship::PurchaseDate);
    // A mass is at least what the hull and cargo weigh.
    rows.push_back({"mass_high", [](Game& g) { BothShips(g, [](Ship& s) { s.Mass = MassLimit; }); }});
    const double pastMass = std::nextafter(MassLimit, 2 * MassLimit);
    rows.push_back({"mass_past_high", [pastMass](Game& g) { g.Ships[1].Mass = pastMass; }, false,
                    QStringLiteral("ship 1 mass"), RoundTripText(pastMass)});
    const auto longs = [&](const std::string& name, const char* fieldName, std::int32_t low, std::int32_t high,
                           std::int32_t Ship::*field) {
        AddRows<std::int32_t>(rows, name, fieldName, low, high,
                              [field](Game& g, std::int32_t v) { BothShips(g, [&](Ship& s) { s.*field = v; }); });
    };
    longs("fuel_tank", "ship 0 fuel tank", 0, LongLimit, &Ship::FuelCapacity);
    constexpr auto MaxTargetVelocity = static_cast<std::int32_t>(VelocityLimit);
    longs("target_velocity_y", "ship 0 target velocity", -MaxTargetVelocity, MaxTargetVelocity, &Ship::TargetVelY);
    longs("target_velocity_x", "ship 0 target velocity", -MaxTargetVelocity, MaxTargetVelocity, &Ship::TargetVelX);
    longs("speed", "ship 0 speed", 0, LongLimit, &Ship::Speed);
    longs("engine_thrust", "ship 0 engine thrust", 0, LongLimit, &Ship::EngineThrust);
    longs("engine_fuel_use", "ship 0 engine fuel use", 0, QuantityLimit, &Ship::EngineFuelUse);
    AddMoney(rows, "cargo_price", "ship 0 cargo price", [](Game& g, Currency v) { g.Ships[0].Cargo[0].PaidPrice = v; });
    // (Every number of their records is sound: no row past an end.)
    AddRows<std::int32_t>(rows, "waypoint_amount", "", LongMin, LongLimit,
                          [](Game& g, std::int32_t v) { g.Ships[1].Route.Waypoints[0].Amount = v; });
    AddRows<std::int32_t>(rows, "route_current", "", LongMin, LongLimit,
                          [](Game& g, std::int32_t v) { g.Ships[1].Route.Current = v; });

    // The planets and gates.
    AddBounded(rows, "planet_position", "planet 3 position", Bound::Place, [](Game& g, double v) {
        g.Planets[3].PosY = v;
        g.Planets[3].PosX = -v;
    });
    AddBounded(rows, "gate_position", "marker 1 position", Bound::Place, [](Game& g, double v) {
        g.SystemMarkers[1].PosY = v;
        g.SystemMarkers[1].PosX = -v;
    });

    // The market, the pilots and the engines.
    // A price is never below zero.
    AddMoney(
        rows, "price", "commodity 2 price",
        [](Game& g, Currency v) {
            for (Currency& p : g.Commodities[2].Price)
                p = v;
        },
        0);
    AddRows<std::int32_t>(rows, "stock", "commodity 2 stock", -QuantityLimit, QuantityLimit,
                          [](Game& g, std::int32_t v) {
                              for (std::int32_t& s : g.Commodities[2].Stock)
                                  s = v;
                          });
    AddRows<std::int32_t>(rows, "unit_mass", "commodity 1 unit mass", 0, QuantityLimit, [](Game& g, std::int32_t v) {
        // Both holds carry it: they weigh what its unit weighs.
        g.Commodities[g.Ships[0].Cargo[0].Item].UnitMass = v;
        BothShips(g, [](Ship& s) { s.Mass = MassLimit; });
    });
    AddBounded(rows, "pilot_birth_date", "pilot 0 birth date", Bound::Date,
               [](Game& g, double v) { g.Pilots[0].BirthDate = v; });
    AddBounded(rows, "pilot_hire_date", "pilot 0 hire date", Bound::Date,
               [](Game& g, double v) { g.Pilots[0].HireDate = v; });
    AddMoney(rows, "pilot_salary", "pilot 0 salary", [](Game& g, Currency v) { g.Pilots[0].Salary = v; });
    struct PilotField {
        const char* name;
        const char* field;
        std::int32_t Pilot::*member;
    };
    for (const PilotField& f : {PilotField{"pilot_ethics", "pilot 0 ethics", &Pilot::Ethics},
                                PilotField{"pilot_intelligence", "pilot 0 intelligence", &Pilot::Intelligence},
                                PilotField{"pilot_kills", "pilot 0 kills", &Pilot::Kills},
                                PilotField{"pilot_mass", "pilot 0 mass", &Pilot::Mass},
                                PilotField{"pilot_morale", "pilot 0 morale", &Pilot::Morale},
                                PilotField{"pilot_trade_experience", "pilot 0 trade experience",
                                           &Pilot::TradeExperience}}) {
        AddRows<std::int32_t>(rows, f.name, f.field, -QuantityLimit, QuantityLimit,
                              [member = f.member](Game& g, std::int32_t v) { g.Pilots[0].*member = v; });
    }
    AddRows<std::int32_t>(rows, "engines_thrust", "engine 0 thrust", 0, LongLimit, [](Game& g, std::int32_t v) {
        for (Engine& e : g.Engines)
            e.Thrust = v;
    });
    AddRows<std::int32_t>(rows, "engines_fuel_use", "engine 0 fuel use", 0, QuantityLimit,
                          [](Game& g, std::int32_t v) {
                              for (Engine& e : g.Engines)
                                  e.FuelUse = v;
                          });
    AddRows<std::int32_t>(rows, "engines_price_factor", "engine 0 price factor", 0, QuantityLimit,
                          [](Game& g, std::int32_t v) {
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
                            g.Ships[0].Hull = g.Ships[0].Shields = s * ShipAmountLimit;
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

class SavedNumberBounds : public test::StartedGames, public ::testing::WithParamInterface<Row> {
protected:
    // A new game as the game start makes it, with a second own ship on a
    // running route and a pilot of its own, and cargo in the flown ship.
    Game& NewGame(std::uint32_t seed)
    {
        Game& g = StartNewGame(seed);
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
    ASSERT_NO_FATAL_FAILURE(WriteSavedGame(made, QStringLiteral("crafted.kessave")));

    Game& g = NewGame(4);
    ui.messages.clear();
    const bool loaded = StartSavedGame(g, QStringLiteral("crafted.kessave"));
    ASSERT_EQ(loaded, row.accepted) << (ui.messages.isEmpty() ? std::string() : ui.messages.front().toStdString());
    if (!loaded) {
        ASSERT_EQ(ui.messages.size(), 1);
        const QString& message = ui.messages.front();
        ASSERT_TRUE(message.startsWith(LoadErrorPrefix)) << message.toStdString();
        // The reason names the field, and the number there whole: neither
        // the bound nor a number rounded onto it.
        const QString reason = message.mid(LoadErrorPrefix.size());
        EXPECT_TRUE(reason.startsWith(row.field + QStringLiteral(" is "))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1Char(' ') + row.value + QLatin1Char(' '))
                    || reason.contains(QLatin1Char(' ') + row.value + QLatin1Char(',')))
            << row.value.toStdString() << " in " << reason.toStdString();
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
