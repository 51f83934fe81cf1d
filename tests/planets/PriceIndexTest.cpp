/*
 * Tests the world price index. FillWorldPriceList builds one row per discovered planet for
 * ItemSelected. LoadPriceIndex sets up the combo, the labels and a fresh unsorted list from the
 * game's state. The select, column-click and close handlers update the shared PriceIndex state and
 * the game's selected commodity and planet. Planets that keep their UnknownPlanetName are left out
 * of the list.
 */
#include "planets/PriceIndex.h"

#include "planets/TradingFixture.h"
#include "planets/World.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A world where nothing is discovered yet except what a test names; every
// planet lies in the first system (planet 0 its centre), at (150, 150).
std::unique_ptr<Game> MakeIndexGame()
{
    auto g = test::MakeWorldGame();
    // All planets share one point, so each row's distance is 000k unless a test moves a planet.
    for (std::int32_t p = 0; p < PlanetCount; ++p) {
        Planet& planet = g->Planets[p];
        planet.Name = UnknownPlanetName(p);
        planet.IsSystemCenter = False16;
        planet.PosY = planet.PosX = 150;
        planet.Kind = ColonyIndustrial;
    }
    g->Planets[0].IsSystemCenter = True16;
    g->Planets[0].Name = QStringLiteral("Nexus");
    return g;
}

QStringList PlanetColumn(const Game& g)
{
    QStringList names;
    for (const WorldPriceRow& row : g.PriceIndex.Rows)
        names << row.Planet;
    return names;
}

} // namespace

TEST(PriceIndex, RowsShowEveryDiscoveredPlanetWithItsFormats)
{
    auto g = MakeIndexGame();
    constexpr std::int32_t Beer = 2;
    Planet& far = g->Planets[5];
    far.Name = QStringLiteral("Ardent");
    far.Kind = ColonyMining;
    far.PosY = 150 + 3000;   // 5000 pixels away: "005k"
    far.PosX = 150 + 4000;
    Planet& huge = g->Planets[7];
    huge.Name = QStringLiteral("Borealis");
    huge.Kind = ColonyFarming;
    huge.PosY = 150 + 1234567;  // 1,234.567 thousand: "1,235k"
    test::SetUnitPrice(*g, Beer, 5, Currency::fromDouble(1234.5));
    // A factor of 1 at planet 0 and 2 at planet 7 give 1,234.50 and 2,469.00, so the base price is
    // 1,234.50.
    g->Commodities[Beer].Price[0 + PriceFactorOffset] = Currency(1);
    g->Commodities[Beer].Price[7 + PriceFactorOffset] = Currency(2);
    // Stock is shown padded to three digits: 0, 7 and 208 become 000, 007 and 208.
    PlanetStock(*g, Beer, 0) = 0;
    PlanetStock(*g, Beer, 5) = 7;
    PlanetStock(*g, Beer, 7) = 208;
    g->PriceIndex.ItemSelected = Beer;

    FillWorldPriceList(*g);

    // The first field is the commodity's icon, one above its index (Beer, 2, gives 3). The second
    // is the planet index, kept as the row's Tag.
    const QList<WorldPriceRow> expected = {
        {3, 0, "Nexus", "Nexus System", "Industrial", "000k", "1,234.50", "000"},
        {3, 5, "Ardent", "Nexus System", "Mining Colony", "005k", "1,234.50", "007"},
        {3, 7, "Borealis", "Nexus System", "Farming Colony", "1,235k", "2,469.00", "208"},
    };
    EXPECT_EQ(g->PriceIndex.Rows, expected);
}

TEST(PriceIndex, SystemIsTheLastCentreBeforeThePlanetDiscoveredOrNot)
{
    auto g = MakeIndexGame();
    // This centre comes after Nexus in index order, so Cassia's system takes this undiscovered
    // planet's name.
    g->Planets[11].IsSystemCenter = True16; // still "Unknown #011"
    g->Planets[12].Name = QStringLiteral("Cassia");
    g->Planets[12].Kind = 0;                 // no kind text
    g->PriceIndex.ItemSelected = 0;

    FillWorldPriceList(*g);

    ASSERT_EQ(PlanetColumn(*g), (QStringList{"Nexus", "Cassia"}));
    EXPECT_EQ(g->PriceIndex.Rows[1].System, "Unknown #011 System");
    EXPECT_EQ(g->PriceIndex.Rows[1].Kind, "");
    EXPECT_EQ(g->PriceIndex.Rows[1].Tag, 12);
}

TEST(PriceIndex, LoadOpensOnTheLastCommodityWithRateAndDate)
{
    auto g = MakeIndexGame();
    g->SelectedCommodity = 4;
    g->LendingRate = 9.5;
    g->Inflation = 12.25;
    g->GameDate = 3001.042;
    g->PriceIndex.SortKey = 3;
    g->PriceIndex.Sorted = true;

    LoadPriceIndex(*g);

    const PriceIndexState& w = g->PriceIndex;
    // The combo lists every commodity name in index order.
    ASSERT_EQ(w.cboItem.size(), CommodityCount);
    EXPECT_EQ(w.cboItem[0], "Grain");
    EXPECT_EQ(w.cboItem[14], "Oranges");
    EXPECT_EQ(w.ItemSelected, 4);
    EXPECT_EQ(w.imgItem, (PictureRef{"frmCargo.ImageList1", 5}));
    // Rates show two decimals and a percent sign; the date keeps three decimals.
    EXPECT_EQ(w.lblLendRate, "9.50%");
    EXPECT_EQ(w.lblInflation, "12.25%");
    EXPECT_EQ(w.lblDate, "3001.042");
    EXPECT_EQ(PlanetColumn(*g), QStringList{"Nexus"});
    EXPECT_EQ(w.Rows[0].Icon, 5);
    EXPECT_FALSE(w.Sorted); // a fresh list, in planet order
}

TEST(PriceIndex, ChoosingACommodityRemembersItAndRefills)
{
    auto g = MakeIndexGame();
    LoadPriceIndex(*g);
    const std::uint32_t version = g->PriceIndex.RowsVersion;

    SelectPriceIndexItem(*g, 12);
    EXPECT_EQ(g->SelectedCommodity, 12);
    EXPECT_EQ(g->PriceIndex.Rows[0].Icon, 13);
    // A changed RowsVersion shows the list was rebuilt for the new commodity.
    EXPECT_NE(g->PriceIndex.RowsVersion, version);

    SelectPriceIndexItem(*g, -1); // no entry: nothing happens
    EXPECT_EQ(g->SelectedCommodity, 12);
    EXPECT_EQ(g->PriceIndex.ItemSelected, 12);
}

TEST(PriceIndex, AColumnClickedAgainFlipsItsOrder)
{
    auto g = MakeIndexGame();
    LoadPriceIndex(*g);
    struct Click {
        std::int32_t column;
        bool descending;
    };
    // "Price" (column 4) ascending, descending, ascending; then "Planet",
    // which is the list's sort key from the start, flips to descending.
    const Click clicks[] = {{4, false}, {4, true}, {4, false}, {0, false}, {0, true}};
    for (const Click& c : clicks) {
        // A column other than the current sort key sorts ascending; clicking the same column again
        // flips the order.
        PriceIndexColumnClick(*g, c.column);
        EXPECT_TRUE(g->PriceIndex.Sorted);
        EXPECT_EQ(g->PriceIndex.SortKey, c.column);
        EXPECT_EQ(g->PriceIndex.SortDescending, c.descending) << c.column;
    }

    auto fresh = MakeIndexGame();
    LoadPriceIndex(*fresh);
    PriceIndexColumnClick(*fresh, 0);
    EXPECT_TRUE(fresh->PriceIndex.SortDescending);
}

TEST(PriceIndex, ClosingWithARowSelectedChoosesItsPlanet)
{
    auto g = MakeIndexGame();
    g->SelectedPlanet = 3;
    // -1 means no row is selected and leaves the selected planet alone; a row's tag replaces it.
    ClosePriceIndex(*g, -1);
    EXPECT_EQ(g->SelectedPlanet, 3);
    ClosePriceIndex(*g, 17);
    EXPECT_EQ(g->SelectedPlanet, 17);
}
