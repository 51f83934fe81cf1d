/*
 * Tests the planet trade screen and the purchase-quantity dialog in a trading game landed on
 * planet 0. Landed builds that game with a RecordingUi and clears the screens recorded while
 * landing, so each test sees only the screens it opens itself. Each test sets prices, stock and
 * cash in the game first, then calls FillStationInventory, which fills the station list the screen
 * is built from. Modal dialogs never run: the UI's onOpenScreen callback plays the player. With no
 * callback, or an empty one, the purchase goes ahead; a callback can also build frmQuanity itself
 * and cancel it.
 */
#include "core/EngineServices.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "planets/Landing.h"
#include "planets/Trading.h"
#include "planets/TradingFixture.h"
#include "planets/screens/frmPlanetTrade.h"
#include "planets/screens/frmQuanity.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kestrov;

namespace {

struct Landed {
    std::unique_ptr<Game> g = test::MakeTradeGame();
    test::RecordingUi ui;
    Landed()
    {
        g->setUi(&ui);
        LandOnPlanet(*g, 0);
        ui.screens.clear();
    }
    // The destructor body runs before the members are destroyed, so the game drops its pointer to
    // ui before ui, declared after it, is destroyed.
    ~Landed() { g->setUi(nullptr); }
};

// Reads one column's texts in the current top-level order, so sort checks test what the list
// actually shows.
QStringList Column(const QTreeWidget& list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

} // namespace

TEST(TradeCenterScreen, FirstVisitListsTheStationByName)
{
    Landed l;
    frmPlanetTrade screen(*l.g);
    ApplyScreenFrame(screen, ScreenId::PlanetTrade);
    const QStringList names = Column(*screen.ListView1(), 0);
    // A first visit gives one row per commodity, in name order.
    ASSERT_EQ(names.size(), CommodityCount);
    EXPECT_EQ(names.first(), QStringLiteral("Beer"));
    EXPECT_EQ(names[1], QStringLiteral("Carrillum Ore"));
    EXPECT_EQ(names[2], QStringLiteral("Cigarettes"));
    EXPECT_EQ(names.last(), QStringLiteral("Zonium Ore"));
    EXPECT_EQ(screen.ListView1()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(screen.ListView2()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(screen.lblPlanet()->text(), l.g->TradeCenter.lblPlanet);
    EXPECT_EQ(screen.lblCash()->text(), QStringLiteral("$4,000.00"));
}

TEST(TradeCenterScreen, SortsByTheShownTextAndKeepsTheOrder)
{
    Landed l;
    // Prices 1,234.00 and 15.00, a stock of none and one of seven.
    test::SetUnitPrice(*l.g, 0, 0, Currency(1234));
    test::SetUnitPrice(*l.g, 3, 0, Currency(15));
    // A stock of none shows as "-" in the Count column, and "-" sorts before any digit as text.
    PlanetStock(*l.g, 0, 0) = 0;
    PlanetStock(*l.g, 3, 0) = 7;
    FillStationInventory(*l.g);
    frmPlanetTrade screen(*l.g);
    ApplyScreenFrame(screen, ScreenId::PlanetTrade);
    QTreeWidget& list = *screen.ListView1();

    screen.ListView1_ColumnClick(2); // Count, ascending: "-" rows first
    QStringList counts = Column(list, 2);
    EXPECT_EQ(counts.first(), QStringLiteral("-"));
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    screen.ListView1_ColumnClick(2); // again: descending
    counts = Column(list, 2);
    EXPECT_EQ(counts.last(), QStringLiteral("-"));
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));

    // Text order puts "1,234.00" before "15.00", because ',' sorts before '5', even though 1234 is
    // the greater price.
    screen.ListView1_ColumnClick(3); // $, ascending by text
    const QStringList prices = Column(list, 3);
    EXPECT_LT(prices.indexOf(QStringLiteral("1,234.00")), prices.indexOf(QStringLiteral("15.00")));
    EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));

    // A refill after a trade keeps the column and the order.
    l.g->TradeCenter.StationSelected = 3;
    l.ui.onOpenScreen = [&](ScreenId) {}; // OK in the quantity dialog
    screen.ListView1()->setCurrentItem(list.findItems(QStringLiteral("Tofu"), Qt::MatchExactly).first());
    screen.ListView1_DblClick();
    // The expected value is the same column sorted as plain strings, so a refill that lost the
    // order fails here.
    EXPECT_EQ(Column(list, 3), [&] {
        QStringList sorted = Column(list, 3);
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }());
    EXPECT_EQ(list.header()->sortIndicatorSection(), 3);
}

TEST(TradeCenterScreen, DoubleClicksBuyAndSell)
{
    Landed l;
    // Grain at 20 with 70 in cash: at most 3 can be bought, which leaves 70 - 3 x 20 = 10.00.
    test::SetUnitPrice(*l.g, 0, 0, Currency(20));
    PlanetStock(*l.g, 0, 0) = 25;
    l.g->Cash = Currency(70);
    UpdateCashDisplay(*l.g);
    FillStationInventory(*l.g);
    frmPlanetTrade screen(*l.g);
    ApplyScreenFrame(screen, ScreenId::PlanetTrade);
    QTreeWidget& station = *screen.ListView1();
    station.setCurrentItem(station.findItems(QStringLiteral("Grain"), Qt::MatchExactly).first());
    screen.ListView1_DblClick();
    // The quantity dialog is the only screen opened; with no callback the purchase goes ahead with
    // 3 units.
    EXPECT_EQ(l.ui.screens, std::vector<ScreenId>{ScreenId::Quanity});
    EXPECT_EQ(screen.ListView2()->count(), 3);
    EXPECT_EQ(screen.lblCash()->text(), QStringLiteral("$10.00"));
    // The station's stock falls from 25 to 22, shown padded to three digits.
    EXPECT_EQ(station.findItems(QStringLiteral("Grain"), Qt::MatchExactly).first()->text(2), QStringLiteral("022"));

    // The scripted No answers the sell-all question; the sale still goes ahead, the ship's list
    // loses a row, and cash rises by 20, from 10.00 to 30.00.
    l.ui.answers.push_back(MsgResult::No);
    screen.ListView2()->setCurrentRow(1);
    screen.ListView2_DblClick();
    EXPECT_EQ(l.ui.messages, QStringList{"Sell all (3) Grain?"});
    EXPECT_EQ(screen.ListView2()->count(), 2);
    EXPECT_EQ(screen.lblCash()->text(), QStringLiteral("$30.00"));
}

TEST(TradeCenterScreen, LayoutFollowsTheWindowSize)
{
    Landed l;
    frmPlanetTrade screen(*l.g);
    ApplyScreenFrame(screen, ScreenId::PlanetTrade);
    // At 800 x 600 both lists end at 64 + 494 = 558, and the close button sits at 564, its right
    // edge 2 inside the ship list's right edge, 413 + 377 = 790.
    screen.layOut(800, 600);
    EXPECT_EQ(screen.ListView2()->geometry(), QRect(413, 64, 377, 494));
    EXPECT_EQ(screen.ListView1()->geometry(), QRect(63, 64, 345, 494));
    EXPECT_EQ(screen.cmdClose()->geometry().topLeft(), QPoint(413 + 377 - 2 - 116, 564));
    EXPECT_EQ(screen.lblCash()->y(), 574);
    EXPECT_EQ(screen.lblCashT()->y(), 574);
    EXPECT_EQ(screen.lblPNDX()->y(), 538);
    // The close button starts at 672; the hint, 260 wide, ends 20 to its left, so it starts at
    // 392.
    EXPECT_EQ(screen.lblDouble()->geometry().topLeft(), QPoint(672 - 20 - 260, 568));
}

TEST(QuanityScreen, TheSliderWalksDownAndCancelBuysNothing)
{
    Landed l;
    test::SetUnitPrice(*l.g, 0, 0, Currency(20));
    l.g->Cash = Currency(70);
    int offered = 0, afterDrag = 0;
    QString quantity;
    // With 70 in cash at 20 each, 3 is the most that can be bought from the 25 in stock; the
    // dialog offers 3 and shows 10.00 left.
    l.ui.onOpenScreen = [&](ScreenId) {
        frmQuanity dialog(*l.g);
        ApplyScreenFrame(dialog, ScreenId::Quanity);
        offered = dialog.Slider1()->value();
        // Asking for 8 leaves the slider at 3, the most the cash allows.
        dialog.Slider1()->setValue(8);
        afterDrag = dialog.Slider1()->value();
        quantity = dialog.lblQuanity()->text();
        EXPECT_EQ(dialog.lblMax()->text(), QStringLiteral("10"));
        EXPECT_EQ(dialog.lblCost()->text(), QStringLiteral("20.00"));
        EXPECT_EQ(dialog.lblCash()->text(), QStringLiteral("$10.00"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Purchase Quanity"));
        // Rejecting makes AskPurchaseQuantity return 0 whatever the slider showed, so nothing is
        // bought.
        dialog.reject(); // Esc
    };
    EXPECT_EQ(AskPurchaseQuantity(*l.g, Currency(20), 25, 1, QStringLiteral("Grain")), 0);
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(afterDrag, 3);
    EXPECT_EQ(quantity, QStringLiteral("3"));
}
