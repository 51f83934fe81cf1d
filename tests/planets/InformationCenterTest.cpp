/*
 * Tests the information centre's sector map. Undiscover hides every planet name but planet 0's and
 * flags only GateCentres as system centres. Known lists the planets whose shown name equals their
 * real one, and Buy loads the centre at a planet and calls BuySystemMap. The expected results have
 * a map reveal the planets after its centre up to the next system centre or the end of the list. A
 * sale takes $800 after a Yes; a No or too little cash changes nothing.
 */
#include "planets/InformationCenter.h"

#include "planets/OutfitterFixture.h"
#include "planets/World.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::Money;

namespace {

// Every planet but the home planet undiscovered; the four gate centres and
// no rogue system.
void Undiscover(Game& g)
{
    // Planet 0 is skipped, so it stays known and keeps its own centre flag.
    for (std::int32_t p = 1; p < PlanetCount; ++p) {
        g.Planets[p].Name = UnknownPlanetName(p);
        g.Planets[p].IsSystemCenter = False16;
    }
    // Only the gate centres are flagged afterwards, so they alone bound each sector.
    for (std::int32_t centre : GateCentres)
        g.Planets[centre].IsSystemCenter = True16;
}

QStringList Known(const Game& g)
{
    QStringList names;
    for (const Planet& p : g.Planets) {
        // A planet counts as known only when its shown name equals its real name.
        if (p.Name == p.RealName)
            names << p.Name;
    }
    return names;
}

bool Buy(test::Outfitter& o, std::int32_t at)
{
    o.g->CurPlanet = at;
    InformationCenterLoaded(*o.g);
    return BuySystemMap(*o.g);
}

} // namespace

TEST(InformationCenter, TheNexusMapRevealsItsSystemAndCloses)
{
    // Cash equal to the $800 price: the sale goes through and leaves exactly zero.
    test::Outfitter o(800);
    Undiscover(*o.g);
    EXPECT_TRUE(Buy(o, 0));
    EXPECT_EQ(Known(*o.g), QStringList({"Nexus", "Cambria", "Natulia", "Zimpow", "Summa-Khar", "Aarkan",
                                        "Chrystalia", "Lizzard", "Carolynia", "Nutouche", "Sarass"}));
    EXPECT_EQ(o.ui.messages, QStringList({"Yes, we have a map of this sector for $800, you want it?",
                                          "All the planets in this sector will now be listed on NAV and PNDX menus."}));
    EXPECT_EQ(o.g->Cash, Currency());
    EXPECT_EQ(o.g->Cockpit.lblCash, QStringLiteral("$.00"));
    EXPECT_FALSE(o.g->Outfitters.InformationCenter.MapEnabled);
    EXPECT_TRUE(o.g->Outfitters.InformationCenter.MapVisible);
}

TEST(InformationCenter, TheLastSystemsMapRunsToTheEndAndStaysOpen)
{
    test::Outfitter o;
    Undiscover(*o.g);
    // From centre 31 no later centre exists, so the reveal runs to the last planet; BuySystemMap
    // still returns false here, and the map button ends disabled.
    EXPECT_FALSE(Buy(o, 31));
    QStringList expected{"Nexus"};
    for (std::int32_t p = 32; p < PlanetCount; ++p)
        expected << TruePlanetName(p);
    EXPECT_EQ(Known(*o.g), expected);
    EXPECT_FALSE(o.g->Outfitters.InformationCenter.MapEnabled);

    // A rogue centre ends the walk before it.
    test::Outfitter rogue;
    Undiscover(*rogue.g);
    // Flagging 37 as a centre stops the reveal at 36, and Buy then returns true.
    rogue.g->Planets[37].IsSystemCenter = True16;
    EXPECT_TRUE(Buy(rogue, 31));
    EXPECT_EQ(Known(*rogue.g), QStringList({"Nexus", "Kyote", "Manchuia", "Dantona", "Igopyp", "Inthmar-Talia"}));
}

TEST(InformationCenter, NoOrTooLittleCashChangesNothing)
{
    struct Case { MsgResult answer; double cash; QStringList messages; };
    const Case cases[] = {
        {MsgResult::No, 4000, {"Yes, we have a map of this sector for $800, you want it?"}},
        {MsgResult::Yes, 799.99, {"Yes, we have a map of this sector for $800, you want it?", "You don't have enough cash."}},
    };
    for (const Case& c : cases) {
        test::Outfitter o(c.cash);
        Undiscover(*o.g);
        // The recorded answer replies to the offer: the first case declines, and the second
        // accepts but is one cent short.
        o.ui.answers = {c.answer};
        EXPECT_FALSE(Buy(o, 11));
        EXPECT_EQ(o.ui.messages, c.messages);
        EXPECT_EQ(o.g->Cash, Money(c.cash));
        EXPECT_EQ(Known(*o.g), QStringList{"Nexus"});
        EXPECT_TRUE(o.g->Outfitters.InformationCenter.MapEnabled);
    }
}

TEST(InformationCenter, ASecondMapCostsAgainAndChangesNoNames)
{
    test::Outfitter o;
    Undiscover(*o.g);
    ASSERT_TRUE(Buy(o, 21));
    const QStringList known = Known(*o.g);
    EXPECT_TRUE(Buy(o, 21));
    // The fixture's default $4000 less two $800 sales leaves $2400; the second map reveals nothing
    // new.
    EXPECT_EQ(o.g->Cash, Money(2400));
    EXPECT_EQ(Known(*o.g), known);
}

TEST(InformationCenter, ATargetedPlanetShowsItsNameAtOnce)
{
    test::Outfitter o;
    Undiscover(*o.g);
    // The targeted planet's NAV label holds its unknown name; buying the map at 0 must rewrite
    // that label and the target picture at once.
    o.g->flown().Target = 5;
    o.g->Cockpit.lblNAV = UnknownPlanetName(5);
    Buy(o, 0);
    EXPECT_EQ(o.g->Cockpit.lblNAV, QStringLiteral("Aarkan"));
    EXPECT_EQ(o.g->Cockpit.imgTarget.list, QStringLiteral("imlSt1"));
}

TEST(InformationCenter, TheMapIsOnlyOfferedAtASystemCentre)
{
    test::Outfitter o;
    Undiscover(*o.g);
    // Planet 3 is no system centre after Undiscover, so the map is hidden; 11 is a centre and
    // shows it.
    o.g->CurPlanet = 3;
    InformationCenterLoaded(*o.g);
    EXPECT_FALSE(o.g->Outfitters.InformationCenter.MapVisible);
    o.g->CurPlanet = 11;
    InformationCenterLoaded(*o.g);
    EXPECT_TRUE(o.g->Outfitters.InformationCenter.MapVisible);
}
