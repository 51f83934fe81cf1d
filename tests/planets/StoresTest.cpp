/*
 * Checks how BuildPlanetStores fills each planet's fixed row of store slots. The first test
 * scripts every random draw the build consumes, in order, and compares the industrial planet's
 * names slot by slot. The second runs seeded worlds and checks each slot's kind, picture and maker
 * filter against a per-kind layout, plus the centre and casino rules. The third checks the trade
 * slot's name for three colony kinds. SetUpWorld gives the scripted tests one industrial centre at
 * planet 0 and farming colonies elsewhere, which fixes the draw order the script relies on.
 */
#include "planets/Stores.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::DrawFor;

namespace {

// Draws for MakeLastName giving capital `letter` (index in the capital
// table) & "obar".
void PushSurname(ScriptedRandom& s, int letter)
{
    s.push({DrawFor(6, 15), DrawFor(letter, 26), DrawFor(4, 6), DrawFor(1, 8), DrawFor(1, 4)});
}

// Planet 0 Industrial and a centre; every other planet a Farming Colony.
void SetUpWorld(Game& g)
{
    SetPlanetNames(g);
    for (Planet& p : g.Planets) {
        p.Kind = ColonyFarming;
        p.IsSystemCenter = False16;
    }
    g.Planets[0].Kind = ColonyIndustrial;
    g.Planets[0].IsSystemCenter = True16;
}

// Expected kind, picture and maker filter of one slot. A negative kind marks a slot the layout
// loop skips because it is checked separately below.
struct Front { std::int32_t kind, picture, filter; };

} // namespace

TEST(Stores, IndustrialNamesInDrawOrder)
{
    // Capital-table indices. B at 2 yields "Bobar" in slot 0, so each slot's capital shows which
    // surname draw landed there.
    enum { B = 2, C = 3, D = 4, E = 5, G = 7, H = 8, K = 11, L = 12, M = 13, N = 14, O = 15 };
    struct Case { int form; int casino; const char* weapons; const char* casinoName; };
    const Case cases[] = {
        {1, 2, "Eobar Weapons Shop", "Lucky Hobar Casino"},
        {2, 1, "Nexus Weapons Shop", ""},
        {3, 3, "Weapons by Eobar", ""},
        {4, 2, "Hharilee Eobar Weapons", "Lucky Hobar Casino"},
    };
    for (const Case& c : cases) {
        auto g = test::MakeScriptedGame();
        SetUpWorld(*g);
        auto& s = test::Script(*g);
        PushSurname(s, B);
        PushSurname(s, C);
        PushSurname(s, D);
        // The form draw picks one of four weapons-shop names. Form 2 uses the planet's own name
        // and draws no surname, form 4 draws a first name before the surname, and forms 1 and 3
        // draw only the surname.
        s.push(DrawFor(c.form, 4));
        if (c.form == 4)
            s.push({DrawFor(4, 10), DrawFor(3, 10), DrawFor(8, 26), DrawFor(3, 6)}); // "Hharilee"
        if (c.form != 2)
            PushSurname(s, E);
        PushSurname(s, G);
        // Only casino draw 2 opens a casino and draws its surname. Draws 1 and 3 leave slot 6
        // empty with an empty name, as the expected table shows.
        s.push(DrawFor(c.casino, 3));
        if (c.casino == 2)
            PushSurname(s, H);
        for (int letter : {K, L, M, N, O})
            PushSurname(s, letter);
        // Farming Colonies: three surnames of five draws each.
        for (int i = 0; i < (PlanetCount - 1) * 3 * 5; ++i)
            s.push(0.5f);
        BuildPlanetStores(*g);
        // A leftover draw means the build consumed fewer draws than scripted, which would also
        // have shifted every later name.
        EXPECT_EQ(s.remaining(), 0u) << c.form;

        const auto& st = g->Planets[0].Stores;
        const char* expected[StoresPerPlanet] = {
            "Bobar Ship Sales", "Cobar Ship Repairs", "Dobar Fuel Station", "Nexus Trade Center", c.weapons,
            "Gobar Hiring Agency", c.casinoName, "Information Center", "Kobar Engine Sales",
            "Lobar Cargo Upgrades", "Mobar Fuel Tanks", "Nobar Engine Sales", "Oobar Engine Sales", "", ""};
        for (int slot = 0; slot < StoresPerPlanet; ++slot)
            EXPECT_EQ(st[slot].Name, expected[slot]) << c.form << " slot " << slot;
        EXPECT_EQ(st[6].Kind, c.casino == 2 ? StoreCasino : StoreEmpty);
        EXPECT_EQ(st[6].Picture, c.casino == 2 ? StorePicCasino : StorePicEmpty);
        EXPECT_EQ(g->Planets[1].Stores[1].Name, "Noth Ship Repairs");
    }
}

TEST(Stores, LayoutFollowsKindAndCentre)
{
    const Front industrial[StoresPerPlanet] = {
        {1, 2, 0}, {2, 3, 0}, {3, 8, 0}, {4, 3, 0}, {5, 9, 0}, {6, 4, 0}, {-1, 0, 0}, {-1, 0, 0},
        {9, 6, 1}, {10, 3, 0}, {11, 3, 0}, {9, 10, 2}, {9, 11, 3}, {0, 1, 0}, {0, 1, 0}};
    const Front colony[StoresPerPlanet] = {
        {0, 1, 0}, {2, 3, 0}, {3, 8, 0}, {4, 3, 0}, {0, 1, 0}, {6, 4, 0}, {0, 1, 0}, {-1, 0, 0},
        {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    int casinos = 0, industrials = 0;
    // Each of ten seeds builds a whole random world, so the layout rules are checked on many
    // planets and not just a scripted one.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        auto g = test::MakeWorldGame(seed);
        for (int p = 0; p < PlanetCount; ++p) {
            const Planet& planet = g->Planets[p];
            const bool isIndustrial = planet.Kind == ColonyIndustrial;
            const Front* layout = isIndustrial ? industrial : colony;
            for (int s = 0; s < StoresPerPlanet; ++s) {
                const Store& st = planet.Stores[s];
                if (layout[s].kind < 0)
                    continue;
                EXPECT_EQ(st.Kind, layout[s].kind) << p << "/" << s;
                EXPECT_EQ(st.Picture, layout[s].picture) << p << "/" << s;
                EXPECT_EQ(st.MakerFilter, layout[s].filter) << p << "/" << s;
                EXPECT_EQ(st.Name.isEmpty(), st.Kind == StoreEmpty) << p << "/" << s;
            }
            const Store& info = planet.Stores[7];
            if (planet.IsSystemCenter == True16) {
                EXPECT_EQ(info.Kind, StoreInformation);
                EXPECT_EQ(info.Picture, StorePicInformation);
                EXPECT_EQ(info.Name, "Information Center");
            } else {
                EXPECT_EQ(info, (Store{QString(), StorePicEmpty, StoreEmpty, 0}));
            }
            const Store& casino = planet.Stores[6];
            if (isIndustrial) {
                ++industrials;
                if (casino.Kind == StoreCasino) {
                    ++casinos;
                    EXPECT_TRUE(casino.Name.startsWith("Lucky ") && casino.Name.endsWith(" Casino"));
                } else {
                    EXPECT_EQ(casino.Kind, StoreEmpty);
                }
            } else {
                EXPECT_EQ(casino.Kind, StoreEmpty);
            }
            EXPECT_TRUE(planet.Stores[1].Name.endsWith(" Ship Repairs"));
            EXPECT_TRUE(planet.Stores[2].Name.endsWith(" Fuel Station"));
            EXPECT_TRUE(planet.Stores[5].Name.endsWith(" Hiring Agency"));
        }
        EXPECT_EQ(g->Planets[0].Stores[7].Kind, StoreInformation);
        // Planets 11, 21 and 31 hold the information centre in every seeded world, alongside
        // planet 0.
        for (int centre : {11, 21, 31})
            EXPECT_EQ(g->Planets[centre].Stores[7].Kind, StoreInformation);
    }
    // Casinos are random, so the count over all ten worlds only has to fall strictly between a
    // sixth and a half of the industrial planets. Both bounds use integer division.
    EXPECT_GT(casinos, industrials / 6);
    EXPECT_LT(casinos, industrials / 2);
}

TEST(Stores, TradeStoreTakesTheTrueNameAndFarmersMarketOnFarms)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {ColonyFarming, "Esher Farmers Market"},
        {ColonyIndustrial, "Esher Trade Center"},
        {ColonyMining, "Esher Trade Center"},
    };
    for (const auto& [kind, name] : cases) {
        auto g = test::MakeGame();
        SetUpWorld(*g);
        // Only planet 28's kind changes between cases and nothing is scripted, so the "Esher" part
        // stays the same and only the suffix depends on the kind.
        g->Planets[28].Kind = kind;
        BuildPlanetStores(*g);
        EXPECT_EQ(g->Planets[28].Stores[3].Name, name);
    }
}
