// The world's drift past the flown ship: far out, where the doubles lie an
// eighth of a pixel apart, the planets and gates keep their places among
// themselves however long the world drifts; in ordinary play each of them
// adds the flown ship's velocity as it is.
#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/JumpGates.h"
#include "core/SaveGame.h"
#include "core/WorldBounds.h"
#include "core/WorldInvariants.h"
#include "planets/Landing.h"
#include "support/StartedGames.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace kestrov;

namespace {

constexpr double TwoTo40 = 1099511627776.0;
constexpr double TwoTo49 = 562949953421312.0;

// Where the planets and gates of a row lie: the coordinates, each taken on
// Y by one object and on X by another (the list backwards). The last two
// are gates, the others planets.
struct Places {
    std::string name;
    std::vector<double> coordinates;
};

void PrintTo(const Places& p, std::ostream* os) { *os << p.name; }

// The places around a base, and the same mirrored through the origin.
std::vector<Places> PlaceRows()
{
    const std::vector<double> around = {-2500.3, -700.7, -0.45, 0, 0.4, 1800.9, 33333.3, 60000.1};
    struct Base {
        const char* name;
        double base;
    };
    static const Base bases[] = {
        {"two_to_40_straddled", TwoTo40},
        {"two_to_40_above", TwoTo40 + 3e5},
        {"two_to_49_straddled", TwoTo49},
        {"two_to_49_below", TwoTo49 - 3e5},
        {"at_the_bound", PlaceLimit - 1e5},
    };
    std::vector<Places> rows;
    for (const Base& b : bases) {
        for (const double sign : {1.0, -1.0}) {
            std::vector<double> c;
            for (const double offset : around)
                c.push_back(sign * (b.base + offset));
            rows.push_back({std::string(b.name) + (sign > 0 ? "_plus" : "_minus"), c});
        }
    }
    // Both edges at once, and home planets beside one planet far out.
    rows.push_back({"both_edges", {-PlaceLimit + 9000.5, -TwoTo49 - 3.3, -TwoTo49 + 7.1, 1500.25, TwoTo49 - 2.9,
                                   TwoTo49 + 4.4, PlaceLimit - 12000.75}});
    rows.push_back({"home_and_one_far_out", {-3100.3, -42.7, 0, 999.9, 4512.1, TwoTo49 - 1000, TwoTo49}});
    return rows;
}

// Pixels a tick on Y; X drifts the other way.
const double Drifts[] = {0.05, 0.3, 0.7, 12.345, -0.05, -0.3, -0.7, -12.345};

// The largest difference between two of the objects' moves since start, on
// one axis.
double LargestSpread(const std::vector<double*>& now, const std::vector<double>& start)
{
    double least = *now[0] - start[0];
    double most = least;
    for (std::size_t i = 1; i < now.size(); ++i) {
        least = std::min(least, *now[i] - start[i]);
        most = std::max(most, *now[i] - start[i]);
    }
    return most - least;
}

class WorldDrift : public testing::TestWithParam<Places> {};

} // namespace

// 20,000 ticks of each steady drift (the tick's steps that move the planets
// and gates): every planet and gate has moved as every other has, to within
// the doubles' spacing at the places' bound, and none has passed the bound.
TEST_P(WorldDrift, ThePlanetsAndGatesKeepTheirPlacesAmongThemselves)
{
    const std::vector<double>& c = GetParam().coordinates;
    for (const double drift : Drifts) {
        SCOPED_TRACE(testing::Message() << "drift " << drift << " px a tick on Y, " << -drift << " on X");
        auto g = test::MakeGame();
        g->Ships.redim(0);
        g->CurShip = 0;
        g->TickPhase = 3; // no lidar tick: nothing lands
        const std::size_t n = c.size();
        const std::size_t planets = n - 2;
        std::vector<double*> ys, xs;
        for (std::size_t i = 0; i < n; ++i) {
            if (i < planets) {
                Planet& p = g->Planets[static_cast<std::int32_t>(i)];
                p.Active = 1;
                ys.push_back(&p.PosY);
                xs.push_back(&p.PosX);
            } else {
                SystemMarker& m = g->SystemMarkers[static_cast<std::int32_t>(i - planets)];
                m.Kind = MarkerGate;
                m.FrameCount = 10;
                m.Frame = 1;
                ys.push_back(&m.PosY);
                xs.push_back(&m.PosX);
            }
            *ys.back() = c[i];
            *xs.back() = c[n - 1 - i];
        }
        std::vector<double> startY, startX;
        for (std::size_t i = 0; i < n; ++i) {
            startY.push_back(*ys[i]);
            startX.push_back(*xs[i]);
        }

        bool inside = true;
        for (int tick = 0; tick < 20000; ++tick) {
            g->flown().VelY = drift;
            g->flown().VelX = -drift;
            KeepTheWorldInside(*g);
            UpdatePlanets(*g);
            UpdateJumpGates(*g);
            for (std::size_t i = 0; i < n; ++i)
                inside = inside && IsWithin(Bound::Place, *ys[i]) && IsWithin(Bound::Place, *xs[i]);
        }
        EXPECT_TRUE(inside);
        EXPECT_LE(LargestSpread(ys, startY), 0.125);
        EXPECT_LE(LargestSpread(xs, startX), 0.125);
    }
}

INSTANTIATE_TEST_SUITE_P(Steady, WorldDrift, testing::ValuesIn(PlaceRows()),
                         [](const auto& info) { return info.param.name; });

namespace {

// Games as the game start makes them.
class DriftedGame : public test::StartedGames {};

} // namespace

// A saved game with two planets a thousand pixels apart on either side of
// 2^49 px, another own ship heading for the farther one, and the flown ship
// drifting slowly: for 16,000 ticks the planets keep apart and the world
// stays sound, and it saves again.
TEST_F(DriftedGame, PlanetsFarOutStayApartWhileTheShipDrifts)
{
    Game& made = StartNewGame(3);
    made.Planets[3].PosY = TwoTo49 - 1000;
    made.Planets[3].PosX = TwoTo49;
    made.Planets[4].PosY = TwoTo49;
    made.Planets[4].PosX = TwoTo49;
    Ship& other = test::SecondShip(made);
    other.Name = QStringLiteral("Kite");
    other.Target = 4;
    other.AutopilotOn = 1;
    SetPlanetDestination(made, 1);
    made.flown().VelY = 0.05;
    made.flown().VelX = 0.3;
    ASSERT_NO_FATAL_FAILURE(WriteSavedGame(made, QStringLiteral("drifting.kessave")));

    Game& g = StartNewGame(4);
    ASSERT_TRUE(StartSavedGame(g, QStringLiteral("drifting.kessave")));
    ASSERT_EQ(g.Ships[1].Target, 4);
    const double apartY = g.Planets[4].PosY - g.Planets[3].PosY;
    QString broken;
    for (int tick = 0; tick < 16000 && broken.isEmpty(); ++tick) {
        GameTick(g);
        ASSERT_NE(g.GameStopped, 1);
        const QStringList problems = CheckWorldInvariants(g);
        if (!problems.isEmpty())
            broken = QStringLiteral("tick %1: ").arg(tick) + problems.front();
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.toStdString();
    EXPECT_NEAR(g.Planets[4].PosY - g.Planets[3].PosY, apartY, 0.125);
    const SaveResult r = SaveGame(g, QStringLiteral("again"), false);
    EXPECT_TRUE(r.saved()) << r.message.toStdString();
}

// In ordinary play every planet and gate adds the flown ship's velocity as
// it is, bit for bit; a landing on the way stops the ship, and the planets
// after it and the gates stay where they are.
TEST_F(DriftedGame, InOrdinaryPlayEachPlanetAndGateAddsTheVelocity)
{
    Game& g = StartNewGame(5);
    const auto places = [&g] {
        std::vector<double> p;
        for (const Planet& planet : g.Planets) {
            p.push_back(planet.PosY);
            p.push_back(planet.PosX);
        }
        for (std::int32_t k = 0; k < SystemMarkersUsed; ++k) {
            p.push_back(g.SystemMarkers[k].PosY);
            p.push_back(g.SystemMarkers[k].PosX);
        }
        return p;
    };
    // What the planets and gates are after a tick: each of the first
    // `moving` planets (all when -1) and, with no landing, the gates plus
    // the velocity; the others as they were.
    const auto expected = [&g](const std::vector<double>& before, double vy, double vx, std::int32_t moving) {
        std::vector<double> p = before;
        for (std::int32_t i = 0; i < PlanetCount; ++i) {
            if (g.Planets[i].Active != 0 && (moving < 0 || i < moving)) {
                p[2 * i] += vy;
                p[2 * i + 1] += vx;
            }
        }
        for (std::int32_t k = 0; k < SystemMarkersUsed && moving < 0; ++k) {
            if (g.SystemMarkers[k].Frame != 0) {
                p[2 * PlanetCount + 2 * k] += vy;
                p[2 * PlanetCount + 2 * k + 1] += vx;
            }
        }
        return p;
    };

    g.flown().VelY = 0.3;
    g.flown().VelX = -0.7;
    for (int tick = 0; tick < 200; ++tick) {
        const std::vector<double> before = places();
        const double vy = g.flown().VelY;
        const double vx = g.flown().VelX;
        GameTick(g);
        ASSERT_EQ(places(), expected(before, vy, vx, -1)) << "tick " << tick;
    }

    // A landing on planet 7 on the next lidar tick.
    constexpr std::int32_t Landed = 7;
    g.TickPhase = TickPhases - 1;
    g.flown().IlsOn = 1;
    g.Planets[Landed].Active = 1;
    g.Planets[Landed].PosY = g.Planets[Landed].PosX = 240;
    const std::vector<double> before = places();
    const double vy = g.flown().VelY;
    const double vx = g.flown().VelX;
    ui.screens.clear();
    GameTick(g);
    ASSERT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Planet});
    EXPECT_EQ(g.CurPlanet, Landed);
    EXPECT_EQ(places(), expected(before, vy, vx, Landed + 1));
}
