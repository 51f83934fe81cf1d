/*
 * Drives the planet-side screens headlessly against a trade game: the price index frmWorld, ship
 * sales, the repair bay and the planet screen's store fronts. The Index fixture names five planets
 * with known Grain prices and installs a RecordingUi; tests read its messages and opened screens
 * or set its hooks, and the fixture detaches it when destroyed. Each test builds a screen and
 * applies its frame, then calls handlers directly or clicks buttons, and checks labels and game
 * fields.
 */
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "planets/PriceIndex.h"
#include "planets/RepairBay.h"
#include "planets/ShipSales.h"
#include "planets/TradingFixture.h"
#include "planets/World.h"
#include "planets/screens/frmPlanet.h"
#include "planets/screens/frmRepair.h"
#include "planets/screens/frmShipSales.h"
#include "planets/screens/frmWorld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrov;

namespace {

// Collects one column's text from the top-level rows in displayed order, so sort checks compare
// exactly what is shown.
QStringList Column(const QTreeWidget& list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

// Five discovered planets (0, 3, 6, 9, 12) with Grain at 1,234.00, 15.00,
// 200.00, 3.50 and 99.00.
struct Index {
    std::unique_ptr<Game> g = test::MakeTradeGame();
    test::RecordingUi ui;
    Index()
    {
        g->setUi(&ui);
        const double prices[] = {1234, 15, 200, 3.5, 99};
        // Every planet starts with its unknown name; only the five renamed below appear as the
        // five rows the screen lists.
        for (std::int32_t p = 0; p < PlanetCount; ++p)
            g->Planets[p].Name = UnknownPlanetName(p);
        g->Commodities[0].Price[0] = Currency(1);
        for (int i = 0; i < 5; ++i) {
            const std::int32_t p = 3 * i;
            g->Planets[p].Name = QStringLiteral("Planet %1").arg(p);
            // Planet p's price sits at index p + PriceFactorOffset; for example, planet 9 gets
            // 3.50.
            g->Commodities[0].Price[p + PriceFactorOffset] = Currency::fromDouble(prices[i]);
        }
        g->SelectedCommodity = 0;
    }
    // ui is declared after g, so it is destroyed first; detaching it here keeps the game from
    // holding a pointer to a destroyed UI.
    ~Index() { g->setUi(nullptr); }
};

} // namespace

TEST(PriceIndexScreen, OpensOnTheLastCommodityAndSortsByTheShownText)
{
    Index x;
    frmWorld screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::World);
    EXPECT_EQ(screen.cboItem()->count(), CommodityCount);
    EXPECT_EQ(screen.cboItem()->currentIndex(), 0);
    EXPECT_TRUE(screen.lblInflation()->isHidden());
    QTreeWidget& list = *screen.ListView1();
    EXPECT_EQ(Column(list, 0), (QStringList{"Planet 0", "Planet 3", "Planet 6", "Planet 9", "Planet 12"}));

    screen.ListView1_ColumnClick(4); // Price, ascending as text
    // The sort is by text, so "1,234.00" comes before "15.00" because ',' sorts before '5', and
    // "3.50" comes after "200.00".
    EXPECT_EQ(Column(list, 4), (QStringList{"1,234.00", "15.00", "200.00", "3.50", "99.00"}));
    screen.ListView1_ColumnClick(4); // again: descending
    EXPECT_EQ(Column(list, 4), (QStringList{"99.00", "3.50", "200.00", "15.00", "1,234.00"}));

    // Another commodity keeps the order of the list.
    screen.cboItem_Click(5);
    EXPECT_EQ(x.g->SelectedCommodity, 5);
    const QStringList prices = Column(list, 4);
    // The prices stay descending when read as text after switching commodity, checked as ascending
    // over the reversed list.
    EXPECT_TRUE(std::is_sorted(prices.rbegin(), prices.rend()));
}

TEST(PriceIndexScreen, ClosingChoosesTheSelectedPlanet)
{
    Index x;
    // 40 acts as a marker that closing with nothing selected must leave unchanged.
    x.g->SelectedPlanet = 40;
    {
        frmWorld screen(*x.g);
        ApplyScreenFrame(screen, ScreenId::World);
        screen.reject(); // Esc with nothing selected
    }
    EXPECT_EQ(x.g->SelectedPlanet, 40);

    frmWorld screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::World);
    // Row 2 is Planet 6, so exiting stores 6.
    screen.ListView1()->topLevelItem(2)->setSelected(true);
    screen.picExit_Click();
    EXPECT_EQ(x.g->SelectedPlanet, 6);
}

TEST(ShipSalesScreen, ShowsTheModelsAndTheOffers)
{
    Index x;
    Ship& s = x.g->flown();
    s.Model = 0;
    s.Hull = x.g->ShipModels[0].MaxHull;
    s.PurchaseDate = 2997.1;
    // Purchased at 2997.1 with the date at 3000, so the labels describe a "3 year old" ship.
    x.g->GameDate = 3000;
    x.g->Inflation = 12;
    frmShipSales screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::ShipSales);
    screen.Form_Activate();
    EXPECT_EQ(screen.lblShipName()->text(), "Econo Trader 1100");
    EXPECT_TRUE(screen.chkTradeIn()->text().startsWith("Trade in your 3 year old Econo Trader 1100 for $"));
    EXPECT_TRUE(screen.lblSellPrice()->text().startsWith("Sell your 3 year old Econo Trader 1100 for $"));
    EXPECT_EQ(screen.lblCash()->text(), "cash: $4,000.00");

    screen.cmdShipType(4)->click();
    EXPECT_EQ(screen.lblShipName()->text(), "Carrier");
    EXPECT_EQ(screen.lblShipNFO(1)->text(), "20000");
    EXPECT_FALSE(screen.lblShipNFO(0)->text().contains("with trade-in"));
    screen.chkTradeIn()->click();
    // Checking trade-in appends " with trade-in)" to the price line, which did not have it before.
    EXPECT_TRUE(screen.lblShipNFO(0)->text().endsWith(" with trade-in)"));

    // The only ship: the sale is refused and the store stays.
    screen.cmdSellShip()->click();
    EXPECT_EQ(x.ui.messages, QStringList{"You can't sell your last ship!"});
    // A result of 0 means the dialog was neither accepted nor closed by the refusal.
    EXPECT_EQ(screen.result(), 0);
    EXPECT_TRUE(x.g->flown().inUse());
}

TEST(RepairBayScreen, RepairsAndShowsTheResult)
{
    Index x;
    x.g->flown().Model = 0;
    x.g->flown().Hull = 117;
    frmRepair screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::RepairBay);
    EXPECT_EQ(screen.windowTitle(), "Ship Repairs");
    // Hull 117 of a model maximum of 120 shows as "[ 117/ 120]", and the bar takes the same range
    // and value.
    EXPECT_TRUE(screen.lblEstimate()->text().startsWith("[ 117/ 120] "));
    EXPECT_EQ(screen.ProgressBar1()->maximum(), 120);
    EXPECT_EQ(screen.ProgressBar1()->value(), 117);

    screen.cmdRepair()->click();
    EXPECT_EQ(x.g->flown().Hull, 120);
    EXPECT_TRUE(screen.lblEstimate()->text().startsWith("Repairs Completed. Total cost: "));
    EXPECT_EQ(screen.ProgressBar1()->value(), 120);
    // Once the hull is full the repair button is disabled.
    EXPECT_FALSE(screen.cmdRepair()->isEnabled());
}

TEST(RepairBayScreen, ClosingDuringARepairStopsItAndLeavesTheWindowAlone)
{
    Index x;
    x.g->flown().Model = 0;
    x.g->flown().Hull = 100;
    frmRepair screen(*x.g);
    ApplyScreenFrame(screen, ScreenId::RepairBay);
    const QString estimate = screen.lblEstimate()->text();
    // The hook closes the screen at the first event pump of the repair loop.
    x.ui.onDoEvents = [&] { screen.cmdClose_Click(); };

    screen.cmdRepair_Click();

    // Only one point is repaired (100 to 101) before the close stops the loop, and the label and
    // bar keep their pre-repair values.
    EXPECT_EQ(x.g->flown().Hull, 101);
    EXPECT_FALSE(x.g->RepairBay.Open);
    EXPECT_EQ(screen.lblEstimate()->text(), estimate);
    EXPECT_EQ(screen.ProgressBar1()->value(), 100);
}

TEST(PlanetScreenAfterASale, ClosesWhenTheStoreEndedTheLanding)
{
    Index x;
    x.g->Planets[0].Stores[0] = Store{QStringLiteral("Shipyard"), 2, StoreShipSales, 0};
    x.g->Planets[0].Stores[1] = Store{QStringLiteral("Repairs"), 3, StoreRepairs, 0};
    // Opening ship sales sets Leaving, which stands in for the flown ship having been sold.
    x.ui.onOpenScreen = [&](ScreenId s) {
        if (s == ScreenId::ShipSales)
            x.g->PlanetScreen.Leaving = true; // the flown ship was sold
    };
    frmPlanet planet(*x.g);
    ApplyScreenFrame(planet, ScreenId::Planet);
    planet.picStoreFront_Click(1);
    EXPECT_EQ(planet.result(), 0); // still landed
    planet.picStoreFront_Click(0);
    EXPECT_EQ(planet.result(), QDialog::Accepted);
    // The store fronts open their screens in click order, and only the shipyard visit ends the
    // landing with Accepted.
    EXPECT_EQ(x.ui.screens, (std::vector<ScreenId>{ScreenId::RepairBay, ScreenId::ShipSales}));
}
