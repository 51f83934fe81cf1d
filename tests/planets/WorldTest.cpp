/*
 * Tests world creation: planet kinds, draw sizes, positions, system centres, gate and sun markers,
 * and names. Scripted games (test::Script) feed every random draw in a fixed order, so exact
 * values can be checked. Seeded games check only the shape every seed must keep. Planet 0 is the
 * home at the origin, and planets 1..40 fall into four clusters of ten. From planet 36 on, a rogue
 * roll can found a new system that the planets after it join. RevealPlanet replaces a numbered
 * placeholder name with the planet's true name.
 */
#include "planets/Discovery.h"
#include "planets/World.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::DrawFor;

namespace {

// Draws for planets 1..40: kind Farming, the given draw-size pick (big
// planets only), no rogue roll, positions at the middle of the cluster;
// then plenty for the stores.
void ScriptPlainWorld(Game& g, bool big)
{
    // Each planet draws in this order: kind, size (big planets only), rogue roll (planets 36 and
    // later), then Y and X fractions.
    auto& s = test::Script(g);
    for (int i = 1; i < PlanetCount; ++i) {
        // The second of three choices, which the tests expect to give ColonyFarming.
        s.push(DrawFor(2, 3));
        if (big)
            s.push(DrawFor(i % 3 + 1, 3));
        if (i >= 36)
            s.push(DrawFor(1, 6));
        // A fraction of 0.5 puts each planet half way across its 60000-pixel span, at the cluster
        // corner plus 30000.
        s.push({0.5f, 0.5f});
    }
    // Later creation steps draw too, so plenty of neutral draws are queued for them.
    for (int i = 0; i < 4000; ++i)
        s.push(0.5f);
}

struct Cluster { int first, last; double y, x; };
// Top-left corners of the four clusters. With no rogue system, planets 36..40 stay in the last
// cluster.
constexpr Cluster kClusters[] = {
    {1, 10, -30000, -30000},
    {11, 20, 200000, -200000},
    {21, 30, 200000, -500000},
    {31, 40, 300000, 300000},
};

} // namespace

TEST(World, ScriptedDrawOrderGivesKindsSizesAndPositions)
{
    for (bool big : {false, true}) {
        auto g = test::MakeScriptedGame();
        g->options.BigPlanets = big ? 1 : 0;
        ScriptPlainWorld(*g, big);
        CreateWorld(*g);
        // The home planet takes the largest size, 294 with big planets and 98 otherwise.
        EXPECT_EQ(g->Planets[0].DrawSize, big ? 294 : 98);
        for (const Cluster& c : kClusters)
            for (int i = c.first; i <= c.last; ++i) {
                const Planet& p = g->Planets[i];
                EXPECT_EQ(p.Kind, ColonyFarming);
                EXPECT_EQ(p.DrawSize, big ? (i % 3 + 1) * 98 : 98) << i;
                EXPECT_EQ(p.PosY, c.y + 30000) << i;
                EXPECT_EQ(p.PosX, c.x + 30000) << i;
            }
    }
}

TEST(World, RogueRollFoundsASystemTheFollowingPlanetsJoin)
{
    auto g = test::MakeScriptedGame();
    auto& s = test::Script(*g);
    for (int i = 1; i < PlanetCount; ++i) {
        s.push(DrawFor(2, 3));
        // Roll 3 of 6 founds a rogue system. Fractions 0.25 and 0.75 across the range from
        // -2000000 give base (-1000000, 1000000), and the 0.5 offsets then add 30000 to each.
        if (i == 38)
            s.push({DrawFor(3, 6), 0.25f, 0.75f, 0.5f, 0.5f}); // base (-1000000, 1000000)
        else if (i >= 36)
            s.push({DrawFor(1, 6), 0.0f, 0.0f});
        else
            s.push({0.0f, 0.0f});
    }
    for (int i = 0; i < 4000; ++i)
        s.push(0.5f);
    CreateWorld(*g);
    const auto at = [&](int i) { return std::pair(g->Planets[i].PosY, g->Planets[i].PosX); };
    EXPECT_EQ(at(36), std::pair(300000.0, 300000.0));
    EXPECT_EQ(at(37), std::pair(300000.0, 300000.0));
    EXPECT_EQ(at(38), std::pair(-970000.0, 1030000.0));
    // Planets 39 and 40, with zero offsets, land on the rogue base rather than on the founder's
    // own position, so they joined planet 38's system.
    EXPECT_EQ(at(39), std::pair(-1000000.0, 1000000.0));
    EXPECT_EQ(at(40), std::pair(-1000000.0, 1000000.0));
    for (int i = 1; i < PlanetCount; ++i)
        EXPECT_EQ(g->Planets[i].IsSystemCenter, (i == 11 || i == 21 || i == 31 || i == 38) ? True16 : False16) << i;
}

TEST(World, SeededWorldsKeepTheirShape)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        auto g = test::MakeGame(seed);
        // Odd seeds turn big planets on, so both size modes are covered.
        g->options.BigPlanets = seed % 2;
        CreateWorld(*g);
        const Planet& home = g->Planets[0];
        EXPECT_EQ(home.PosY, 0);
        EXPECT_EQ(home.PosX, 0);
        EXPECT_EQ(home.Kind, ColonyIndustrial);
        EXPECT_EQ(home.IsSystemCenter, True16);
        EXPECT_EQ(home.Name, "Nexus");
        EXPECT_EQ(home.DrawSize, seed % 2 ? 294 : 98);
        for (int i = 0; i < PlanetCount; ++i) {
            const Planet& p = g->Planets[i];
            EXPECT_EQ(p.Active, 1);
            EXPECT_EQ(p.NavImage, 1);
            EXPECT_EQ(p.Spare, 0);
            EXPECT_GE(p.Kind, 1);
            EXPECT_LE(p.Kind, 3);
            if (seed % 2) {
                EXPECT_TRUE(p.DrawSize == 98 || p.DrawSize == 196 || p.DrawSize == 294);
            } else {
                EXPECT_EQ(p.DrawSize, 98);
            }
            if (i > 0) {
                EXPECT_EQ(p.Name, UnknownPlanetName(i));
            }
        }
        // Planets 1..35 in their clusters; 36..40 in the latest cluster, or
        // founding a rogue one anywhere within two million pixels.
        double baseY = 300000, baseX = 300000;
        for (const Cluster& c : kClusters)
            for (int i = c.first; i <= std::min(c.last, 35); ++i) {
                const Planet& p = g->Planets[i];
                EXPECT_GE(p.PosY, c.y);
                EXPECT_LE(p.PosY, c.y + 59999);
                EXPECT_GE(p.PosX, c.x);
                EXPECT_LE(p.PosX, c.x + 59999);
                EXPECT_EQ(p.IsSystemCenter, ToBool16(i == 11 || i == 21 || i == 31));
            }
        for (int i = 36; i < PlanetCount; ++i) {
            const Planet& p = g->Planets[i];
            // A rogue centre's Y is its base, from -2000000 to 1999999, plus its own offset of up
            // to 59999.
            if (p.IsSystemCenter == True16) {
                baseY = p.PosY;
                baseX = p.PosX;
                EXPECT_GE(p.PosY, -2000000);
                EXPECT_LE(p.PosY, 1999999 + 59999);
            }
            // The margin is ±59999 rather than 0..59999, because a base taken from a founder
            // already includes that founder's offset.
            EXPECT_GE(p.PosY, baseY - 59999);
            EXPECT_LE(p.PosY, baseY + 59999);
            EXPECT_GE(p.PosX, baseX - 59999);
            EXPECT_LE(p.PosX, baseX + 59999);
        }
    }
}

TEST(World, GatesSitAtTheirCentresAndTheSunNearHome)
{
    auto g = test::MakeGame(5);
    CreateWorld(*g);
    const int centres[] = {0, 11, 21, 31};
    for (int m = 0; m < 4; ++m) {
        const SystemMarker& gate = g->SystemMarkers[m];
        // Gates 0..3 sit 150 pixels above and left of home and the centres 11, 21 and 31.
        EXPECT_EQ(gate.PosY, g->Planets[centres[m]].PosY - 150);
        EXPECT_EQ(gate.PosX, g->Planets[centres[m]].PosX - 150);
        EXPECT_EQ(gate.Frame, 1);
        EXPECT_EQ(gate.Kind, MarkerGate);
        EXPECT_EQ(gate.FrameCount, 10);
    }
    const SystemMarker& sun = g->SystemMarkers[4];
    EXPECT_EQ(sun.PosY, -250);
    EXPECT_EQ(sun.PosX, 0);
    EXPECT_EQ(sun.Frame, 1);
    EXPECT_EQ(sun.Kind, MarkerSun);
    EXPECT_EQ(sun.FrameCount, 2);
    // Only five markers are set; the sixth stays default.
    EXPECT_EQ(g->SystemMarkers[5], SystemMarker{});
}

TEST(World, TrueNamesAreFixedAndPlaceholdersNumbered)
{
    const std::pair<int, const char*> names[] = {
        {0, "Nexus"}, {4, "Summa-Khar"}, {11, "Spaddus"}, {15, "Avalon-Prime"}, {20, "Avalon Minor"},
        {21, "Essex"}, {28, "Esher"}, {31, "Panzala"}, {36, "Inthmar-Talia"}, {40, "Ender"},
    };
    // True names come from a fixed table, so two seeds must agree.
    for (std::uint32_t seed : {1u, 2u}) {
        auto g = test::MakeGame(seed);
        CreateWorld(*g);
        for (const auto& [i, name] : names)
            EXPECT_EQ(g->Planets[i].RealName, name);
    }
    // Placeholders number the planet in three digits with leading zeros.
    EXPECT_EQ(UnknownPlanetName(1), "Unknown #001");
    EXPECT_EQ(UnknownPlanetName(40), "Unknown #040");

    auto g = test::MakeGame();
    // SetPlanetNames fills RealName but keeps a Name already given.
    g->Planets[3].Name = "kept";
    SetPlanetNames(*g);
    EXPECT_EQ(g->Planets[3].Name, "kept");
    EXPECT_EQ(g->Planets[3].RealName, "Zimpow");
}

TEST(World, RevealPlanetGivesTheTrueNameOnce)
{
    auto g = test::MakeWorldGame();
    EXPECT_EQ(g->Planets[28].Name, "Unknown #028");
    RevealPlanet(*g, 28); // no fleet yet: nothing else to refresh
    EXPECT_EQ(g->Planets[28].Name, "Esher");
    // A second reveal leaves the true name in place.
    RevealPlanet(*g, 28);
    EXPECT_EQ(g->Planets[28].Name, "Esher");

    // With a flown ship targeting planet 5 and the nav screen open, the reveal still renames only
    // planet 5.
    g->Ships.redim(1);
    g->flown().Target = 5;
    g->NavScreenOpen = True16;
    RevealPlanet(*g, 5);
    EXPECT_EQ(g->Planets[5].Name, "Aarkan");
    EXPECT_EQ(g->Planets[6].Name, "Unknown #006");
}
