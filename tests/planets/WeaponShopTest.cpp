/*
 * Tests the weapon shop screen as the catalogue drives it. OpenShop resets the shop state and
 * activates it. After that, ShowNextWeapon and ShowPreviousWeapon move ShownWeapon and refresh the
 * name, force, power, cost and type labels, the maker logo and the cash label. BuyWeapon either
 * spends the cash, fits the gun and its shot kind and refreshes the cockpit's cash label, or
 * refuses with a message and leaves cash, ship and shown weapon as they were. The price shown and
 * charged is scaled by the current planet's gold ore price.
 */
#include "planets/WeaponShop.h"

#include "flight/Catalogues.h"
#include "planets/OutfitterFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::Money;

namespace {

// Resetting the state before activation makes every test start from weapon 0, whatever an earlier
// activation left behind.
void OpenShop(Game& g)
{
    g.Outfitters.WeaponShop = WeaponShopState();
    WeaponShopActivated(g);
}

} // namespace

TEST(WeaponShop, ShowsEachGunInTheShopsFormats)
{
    test::Outfitter o;
    InitWeaponCatalogue(*o.g);
    OpenShop(*o.g);
    const WeaponShopState& s = o.g->Outfitters.WeaponShop;
    EXPECT_EQ(s.ShownWeapon, 0);
    // The fixture's default cash shows with thousands separators and two decimals.
    EXPECT_EQ(s.lblCash, QStringLiteral("cash: $4,000.00"));
    struct Case { const char* name; const char* force; const char* power; const char* cost; const char* type; int logo; };
    // Rows are in catalogue order. The force column keeps a leading space and drops a leading zero
    // (".5"), while cost uses the same money format as the cash label.
    const Case cases[WeaponCount] = {
        {"Zenel Anaconda 30", " .5", "1.3", "$3,000.00", "Plasma Cannon", LogoZenel},
        {"Zenel Anaconda 50", " 1.2", "2.5", "$4,000.00", "Plasma Cannon", LogoZenel},
        {"Zenel Anaconda 80", " 3", "3.9", "$7,000.00", "Phased Plasma cannon", LogoZenel},
        {"Zenel Cobra 120", " 7", "7.5", "$9,000.00", "Ion Cannon", LogoZenel},
        {"Zenel Cobra 180", " 18", "9.8", "$12,000.00", "Phased Ion Cannon", LogoZenel},
        {"YHO Research M11", " 12.5", "6.3", "$9,600.00", "Tachyon Cannon", LogoYhoResearch},
        {"YHO Research M11R", " 11", "2.8", "$15,000.00", "Low-Drain Tachyon Cannon", LogoYhoResearch},
    };
    for (int k = 0; k < WeaponCount; ++k) {
        // Opening already shows weapon 0, so the first row is checked without stepping.
        if (k > 0)
            ShowNextWeapon(*o.g);
        ASSERT_EQ(s.ShownWeapon, k);
        const Case& c = cases[k];
        EXPECT_EQ(s.lblNFO[0], QString::fromLatin1(c.name));
        EXPECT_EQ(s.lblNFO[1], QString::fromLatin1(c.force));
        EXPECT_EQ(s.lblNFO[2], QString::fromLatin1(c.power));
        EXPECT_EQ(s.lblNFO[3], QString::fromLatin1(c.cost));
        EXPECT_EQ(s.lblNFO[4], QString::fromLatin1(c.type));
        // Both YHO Research guns share one logo and the five Zenel guns share the other.
        EXPECT_EQ(s.imgLogo, c.logo);
    }
    // Another maker leaves the logo as it was.
    o.g->Weapons[5].Maker = QStringLiteral("Orbital Works");
    // Stepping back from 6 to 5 redisplays the gun whose maker was just changed. A maker with no
    // logo of its own leaves imgLogo as it was.
    ShowPreviousWeapon(*o.g);
    EXPECT_EQ(s.imgLogo, LogoYhoResearch);
}

TEST(WeaponShop, TheEndsOfTheCatalogueChangeNothing)
{
    test::Outfitter o;
    InitWeaponCatalogue(*o.g);
    OpenShop(*o.g);
    WeaponShopState& s = o.g->Outfitters.WeaponShop;
    // A marker written into the label shows whether a step redisplays anything at all.
    s.lblNFO[0] = QStringLiteral("marker");
    ShowPreviousWeapon(*o.g);
    EXPECT_EQ(s.ShownWeapon, 0);
    EXPECT_EQ(s.lblNFO[0], QStringLiteral("marker")); // not even redisplayed
    // Six steps from 0 reach index 6, which the next step treats as the end.
    for (int k = 0; k < 6; ++k)
        ShowNextWeapon(*o.g);
    ASSERT_EQ(s.ShownWeapon, 6);
    s.lblNFO[0] = QStringLiteral("marker");
    ShowNextWeapon(*o.g);
    EXPECT_EQ(s.ShownWeapon, 6);
    EXPECT_EQ(s.lblNFO[0], QStringLiteral("marker"));
}

TEST(WeaponShop, BuyingFitsTheGunAndItsShots)
{
    // Three steps from 0 select index 3, the Cobra 120 at $9,000.00, so cash equal to the price
    // must be enough.
    test::Outfitter o(9000); // Cobra 120 costs exactly 9000
    InitWeaponCatalogue(*o.g);
    OpenShop(*o.g);
    for (int k = 0; k < 3; ++k)
        ShowNextWeapon(*o.g);
    EXPECT_TRUE(BuyWeapon(*o.g));
    EXPECT_TRUE(o.ui.messages.isEmpty());
    EXPECT_EQ(o.g->Cash, Currency());
    EXPECT_EQ(o.g->flown().Weapon, 3);
    // The test expects shot kind 4 for the gun at index 3.
    EXPECT_EQ(o.g->flown().ShotKind, 4);
    // Zero cash formats as "$.00", with no leading zero.
    EXPECT_EQ(o.g->Cockpit.lblCash, QStringLiteral("$.00"));

    // The fitted gun is sold again like any other.
    o.g->Cash = Money(10000);
    // The same gun bought again costs its full price: 10000 - 9000 leaves 1000.
    EXPECT_TRUE(BuyWeapon(*o.g));
    EXPECT_EQ(o.g->Cash, Money(1000));
}

TEST(WeaponShop, ARefusedPurchaseChangesNothing)
{
    // One cent short of the Anaconda 30's $3,000.00, the gun shown on opening.
    test::Outfitter o(2999.99);
    InitWeaponCatalogue(*o.g);
    OpenShop(*o.g);
    const Ship before = o.g->flown();
    EXPECT_FALSE(BuyWeapon(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"You don't have enough cash for this weapon!"});
    EXPECT_EQ(o.g->Cash, Money(2999.99));
    // The whole ship is compared, so that any part of a fit done before the refusal would show.
    EXPECT_EQ(o.g->flown(), before);
    EXPECT_EQ(o.g->Outfitters.WeaponShop.ShownWeapon, 0);
}

TEST(WeaponShop, ThePriceFollowsThePlanetsGoldOre)
{
    test::Outfitter o;
    InitWeaponCatalogue(*o.g);
    test::SetUnitPrice(*o.g, CommodityGoldOre, 1, Currency(100));
    // With this gold ore factor, the Anaconda 30's $3,000.00 shows as 3000 × 1.25 = $3,750.00.
    o.g->Commodities[CommodityGoldOre].Price[1 + PriceFactorOffset] = Money(1.25);
    // The planet is set before OpenShop because the labels are filled on activation.
    o.g->CurPlanet = 1;
    OpenShop(*o.g);
    EXPECT_EQ(o.g->Outfitters.WeaponShop.lblNFO[3], QStringLiteral("$3,750.00"));
}

// A price at the end of money's range is more than the most cash pays.
TEST(WeaponShop, APricePastMoneysRangeIsRefused)
{
    test::Outfitter o(9e14); // the most cash there is
    InitWeaponCatalogue(*o.g);
    // A unit price at the top of the money range on planet 0 pushes the scaled price past what
    // Currency can hold, which is refused with its own message.
    test::SetUnitPrice(*o.g, CommodityGoldOre, 0, Currency::Max());
    OpenShop(*o.g);
    const Ship before = o.g->flown();
    EXPECT_FALSE(BuyWeapon(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"That costs more than any cash can hold!"});
    // The fixture's 9e14 cash equals Currency::Max(), and the refusal leaves it untouched.
    EXPECT_EQ(o.g->Cash, Currency::Max());
    EXPECT_EQ(o.g->flown(), before);
}
