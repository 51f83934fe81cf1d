/*
 * Drives the trade centre's buy and sell actions against a recording UI, then checks cash, planet
 * stock, cargo slots and the refreshed station and ship lists. Market builds a trade game, prices
 * Grain at planet 0 and fills both lists, so each test only selects a row and calls BuyCommodity
 * or SellCommodity. The quantity dialog is exercised from onOpenScreen callbacks, which run while
 * the buy waits in the open screen. Whatever state a callback leaves is what the buy then takes,
 * and returning without cancelling acts as OK. Later tests cover the sell-all prompt and the upper
 * bound on money.
 */
#include "planets/Trading.h"

#include "core/CargoHold.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::Money;

namespace {

// A trade game with a recording UI, Grain (commodity 0) on sale at planet 0.
struct Market {
    std::unique_ptr<Game> g = test::MakeTradeGame();
    test::RecordingUi ui;
    // The inventory lists are filled last, so they show the price, stock and cash that were just
    // set.
    Market(double price, std::int32_t stock, double cash)
    {
        g->setUi(&ui);
        test::SetUnitPrice(*g, 0, 0, Money(price));
        PlanetStock(*g, 0, 0) = stock;
        g->Cash = Money(cash);
        FillShipInventory(*g);
        FillStationInventory(*g);
    }
    // g is declared before ui, so ui is destroyed first. Clearing the pointer here keeps the game
    // from holding a pointer to a destroyed UI while it is torn down.
    ~Market() { g->setUi(nullptr); }
    void selectStation(std::int32_t c) { g->TradeCenter.StationSelected = c; }
    void selectShipRow(std::int32_t row) { g->TradeCenter.ShipSelected = row; }
    std::int32_t grainAboard() const { return CountCargoItem(*g, 0, 0); }
};

} // namespace

TEST(Trading, StationRowsShowNameTypeStockAndPrice)
{
    Market m(1234, 7, 100);
    // Stock is shown zero-padded to three digits (7 gives "007"), unpadded at 1234, and as "-" at
    // zero. The price keeps two decimals with a thousands comma. The second FillStationInventory
    // picks up these later changes.
    PlanetStock(*m.g, 1, 0) = 1234;
    PlanetStock(*m.g, 2, 0) = 0;
    test::SetUnitPrice(*m.g, 2, 0, Money(15));
    FillStationInventory(*m.g);
    const auto& rows = m.g->TradeCenter.Station;
    ASSERT_EQ(rows.size(), CommodityCount);
    EXPECT_EQ(rows[0], (StationRow{1, QStringLiteral("Grain"), QStringLiteral("food"), QStringLiteral("007"),
                                   QStringLiteral("1,234.00")}));
    EXPECT_EQ(rows[1].Count, QStringLiteral("1234"));
    EXPECT_EQ(rows[2].Count, QStringLiteral("-"));
    EXPECT_EQ(rows[2].Price, QStringLiteral("15.00"));
    // Icons are the commodity index plus one, so row 14 shows icon 15 just as row 0 shows icon 1.
    EXPECT_EQ(rows[14].Icon, 15);
}

TEST(Trading, ShipRowsFollowTheSlots)
{
    Market m(10, 5, 100);
    test::Load(*m.g, 0, 3);
    test::Load(*m.g, 2, 2);
    // Emptying slot 1 leaves a gap. Only filled slots get rows, so four rows remain and row 2 is
    // the first Beer (commodity 2, icon 3).
    m.g->flown().Cargo[1].Item = CargoEmpty;
    FillShipInventory(*m.g);
    QStringList names;
    for (const ShipRow& r : m.g->TradeCenter.Ship)
        names << r.Item;
    EXPECT_EQ(names, (QStringList{"Grain", "Grain", "Beer", "Beer"}));
    EXPECT_EQ(m.g->TradeCenter.Ship[2].Icon, 3);
    EXPECT_EQ(m.g->TradeCenter.Ship[2].ProductType, QStringLiteral("food"));
}

TEST(Trading, AFullHoldRefusesBeforeAnythingElse)
{
    Market m(10, 5, 100);
    test::Load(*m.g, 3, 10);
    const auto version = m.g->TradeCenter.StationVersion;
    // Ten Beer units fill slots 0 through CargoUB 9, so the hold check fires before the selection
    // is even looked at.
    m.selectStation(-1); // even a double click on empty space
    BuyCommodity(*m.g);
    EXPECT_EQ(m.ui.messages, QStringList{"Out of Cargo Space!"});
    EXPECT_EQ(m.g->TradeCenter.StationVersion, version); // not even a refresh
    EXPECT_TRUE(m.ui.screens.empty());
}

TEST(Trading, RefusalsLeaveEverythingAsItWas)
{
    struct Case {
        double price;
        std::int32_t stock;
        double cash;
        QString message;
    };
    // A stock of zero or below gives "None available!". Cash equal to the price is also refused,
    // with both amounts in the message. Each refusal still refills the station list once.
    const Case cases[] = {
        {10, 0, 100, QStringLiteral("None available!")},
        {10, -2, 100, QStringLiteral("None available!")},
        {20, 5, 20, QStringLiteral("Current cash: $20.00 -- Grain: $20.00")},
        {1234.5, 5, 1000, QStringLiteral("Current cash: $1,000.00 -- Grain: $1,234.50")},
    };
    for (const Case& c : cases) {
        Market m(c.price, c.stock, c.cash);
        const auto version = m.g->TradeCenter.StationVersion;
        m.selectStation(0);
        BuyCommodity(*m.g);
        EXPECT_EQ(m.ui.messages, QStringList{c.message});
        EXPECT_EQ(m.g->Cash, Money(c.cash));
        EXPECT_EQ(PlanetStock(*m.g, 0, 0), c.stock);
        EXPECT_EQ(m.grainAboard(), 0);
        EXPECT_TRUE(m.ui.screens.empty());
        EXPECT_EQ(m.g->TradeCenter.StationVersion, version + 1); // the station list is refilled
    }
}

TEST(Trading, TheDialogWalksDownToWhatTheCashPays)
{
    // At 20 per unit, 70 cash buys 3 units (60) and leaves 10. The slider maximum is the 10 free
    // slots, not the 25 in stock, and lblCargo shows 10 - 3 = 7 slots left.
    Market m(20, 25, 70);
    QuanityState shown;
    m.ui.onOpenScreen = [&](ScreenId s) {
        ASSERT_EQ(s, ScreenId::Quanity);
        shown = m.g->Quanity;
    };
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(shown.lblMax, QStringLiteral("10"));
    EXPECT_EQ(shown.SliderMax, 10);
    EXPECT_EQ(shown.lblAvailable, QStringLiteral("25"));
    EXPECT_EQ(shown.lblProduct, QStringLiteral("Grain"));
    EXPECT_EQ(shown.Icon, 1);
    EXPECT_EQ(shown.SliderValue, 3);
    EXPECT_EQ(shown.lblQuanity, QStringLiteral("3"));
    EXPECT_EQ(shown.lblCost, QStringLiteral("20.00"));
    EXPECT_EQ(shown.lblTotal, QStringLiteral("$60.00"));
    EXPECT_EQ(shown.lblCash, QStringLiteral("$10.00"));
    EXPECT_EQ(shown.lblCargo, QStringLiteral("7"));
    // OK buys what the dialog shows.
    EXPECT_TRUE(m.ui.messages.isEmpty());
    EXPECT_EQ(m.g->Cash, Money(10));
    EXPECT_EQ(PlanetStock(*m.g, 0, 0), 22);
    EXPECT_EQ(m.grainAboard(), 3);
    EXPECT_EQ(m.g->flown().Cargo[2].PaidPrice, Money(20));
    EXPECT_EQ(m.g->TradeCenter.Ship.size(), 3);
    EXPECT_EQ(m.g->TradeCenter.Station[0].Count, QStringLiteral("022"));
    EXPECT_EQ(m.g->TradeCenter.lblCash, QStringLiteral("$10.00"));
    EXPECT_EQ(m.g->Quanity.lblQuanity, QStringLiteral("0")); // the dialog is unloaded
}

TEST(Trading, TheDialogMayLeaveNoCashAtAll)
{
    // 60 cash buys exactly 3 units at 20, and the zero balance is formatted with no digit before
    // the point.
    Market m(20, 25, 60);
    QString cashAfter;
    m.ui.onOpenScreen = [&](ScreenId) { cashAfter = m.g->Quanity.lblCash; };
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(cashAfter, QStringLiteral("$.00"));
    EXPECT_EQ(m.grainAboard(), 3);
    EXPECT_EQ(m.g->Cash, Currency());
}

TEST(Trading, AffordabilityUsesTheExactPriceNotTheCents)
{
    // 14.2843 shows as 14.28; ten units at 14.28 would be 142.80 exactly,
    // but they cost 142.843: the dialog offers nine.
    Market m(14.2843, 25, 142.80);
    QuanityState shown;
    m.ui.onOpenScreen = [&](ScreenId) { shown = m.g->Quanity; };
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(shown.lblCost, QStringLiteral("14.28"));
    EXPECT_EQ(shown.lblQuanity, QStringLiteral("9"));
    EXPECT_EQ(m.grainAboard(), 9);
    // Nine units cost 128.5587, leaving 14.2413, which is less than one more unit at 14.2843.
    EXPECT_EQ(m.g->Cash, Money(142.80 - 9 * 14.2843));
    EXPECT_GE(m.g->Cash, Currency());
    EXPECT_EQ(m.g->flown().Cargo[0].PaidPrice, Money(14.2843));
}

TEST(Trading, TheSliderStepsBackWhenMovedAboveTheCash)
{
    Market m(20, 25, 70);
    test::Load(*m.g, 3, 6); // four free slots
    std::vector<std::int32_t> settled;
    m.ui.onOpenScreen = [&](ScreenId) {
        settled.push_back(m.g->Quanity.SliderValue);
        // Four units would cost 80, over the 70 cash, so QuanitySliderChange puts the slider back
        // to 3. Two units cost 40, so that value stays.
        m.g->Quanity.SliderValue = 4; // the player drags to the right end
        QuanitySliderChange(*m.g);
        settled.push_back(m.g->Quanity.SliderValue);
        m.g->Quanity.SliderValue = 2;
        QuanitySliderChange(*m.g);
        settled.push_back(m.g->Quanity.SliderValue);
    };
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(m.g->Quanity.SliderMax, 10); // unloaded again
    EXPECT_EQ(settled, (std::vector<std::int32_t>{3, 3, 2}));
    EXPECT_EQ(m.grainAboard(), 2);
    EXPECT_EQ(m.g->Cash, Money(30));
}

TEST(Trading, FreeSlotsBoundTheDialog)
{
    Market m(1, 25, 1000);
    test::Load(*m.g, 3, 6);
    QuanityState shown;
    m.ui.onOpenScreen = [&](ScreenId) { shown = m.g->Quanity; };
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(shown.lblMax, QStringLiteral("4"));
    EXPECT_EQ(shown.lblQuanity, QStringLiteral("4"));
    EXPECT_EQ(shown.lblCargo, QStringLiteral("0"));
    EXPECT_EQ(CountEmptyCargoSlots(*m.g, 0), 0);
}

TEST(Trading, OneUnitIsBoughtWithoutTheDialog)
{
    // One free slot; a stock of one; cash one cent above the price.
    struct Case {
        int filled;
        std::int32_t stock;
        double cash;
    };
    // Nine filled slots leave one free slot, and a stock of one leaves one unit. Either way the
    // single unit is bought outright with no screen.
    for (const Case c : {Case{9, 25, 1000}, Case{0, 1, 1000}}) {
        Market m(20, c.stock, c.cash);
        test::Load(*m.g, 3, c.filled);
        m.selectStation(0);
        BuyCommodity(*m.g);
        EXPECT_TRUE(m.ui.screens.empty());
        EXPECT_EQ(m.grainAboard(), 1);
        EXPECT_EQ(m.g->Cash, Money(c.cash - 20));
        EXPECT_EQ(PlanetStock(*m.g, 0, 0), c.stock - 1);
    }
    // Cash covers only one unit, yet the dialog still opens because free slots and stock allow
    // more. With no callback, the dialog's own quantity of one is bought, leaving 0.01.
    Market m(20, 25, 20.01);
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(m.ui.screens, std::vector<ScreenId>{ScreenId::Quanity});
    EXPECT_EQ(m.grainAboard(), 1);
    EXPECT_EQ(m.g->Cash, Money(0.01));
}

TEST(Trading, CancelBuysNothing)
{
    Market m(20, 25, 1000);
    // Cancelling from inside the open screen leaves cash, stock and cargo unchanged, but the
    // station list is still refilled once.
    m.ui.onOpenScreen = [&](ScreenId) { QuanityCancel(*m.g); };
    const auto version = m.g->TradeCenter.StationVersion;
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(m.grainAboard(), 0);
    EXPECT_EQ(m.g->Cash, Money(1000));
    EXPECT_EQ(PlanetStock(*m.g, 0, 0), 25);
    EXPECT_EQ(m.g->TradeCenter.StationVersion, version + 1);
}

TEST(Trading, SellingTheOnlyUnitAsksNothing)
{
    Market m(20, 0, 100);
    // The unit was bought at 5 but sells at the current unit price of 20, so cash goes from 100 to
    // 120. The unit returns to stock, which then shows "001" instead of "-".
    test::Load(*m.g, 0, 1, Money(5));
    FillShipInventory(*m.g);
    FillStationInventory(*m.g);
    EXPECT_EQ(m.g->TradeCenter.Station[0].Count, QStringLiteral("-"));
    m.selectShipRow(0);
    SellCommodity(*m.g);
    EXPECT_TRUE(m.ui.messages.isEmpty());
    EXPECT_EQ(m.g->Cash, Money(120));
    EXPECT_EQ(m.grainAboard(), 0);
    EXPECT_EQ(m.g->TradeCenter.Station[0].Count, QStringLiteral("001"));
    EXPECT_TRUE(m.g->TradeCenter.Ship.isEmpty());
    EXPECT_EQ(m.g->Cockpit.lblCash, QStringLiteral("$120.00"));
}

TEST(Trading, SellAllOneOrNone)
{
    struct Case {
        MsgResult answer;
        std::int32_t left;
        double cash;
    };
    // Yes sells all five at 20, No sells one, and Cancel sells nothing. Stock rises by what was
    // sold, and the ship list keeps one Beer row plus the Grain left.
    for (const Case c : {Case{MsgResult::Yes, 0, 200}, Case{MsgResult::No, 4, 120}, Case{MsgResult::Cancel, 5, 100}}) {
        Market m(20, 3, 100);
        test::Load(*m.g, 2, 1);
        test::Load(*m.g, 0, 5);
        FillShipInventory(*m.g);
        m.ui.answers.push_back(c.answer);
        // Beer in slot 0 makes row 0 Beer, so row 3 is one of the five Grain rows.
        m.selectShipRow(3);
        SellCommodity(*m.g);
        EXPECT_EQ(m.ui.messages, QStringList{"Sell all (5) Grain?"});
        EXPECT_EQ(m.grainAboard(), c.left);
        EXPECT_EQ(m.g->Cash, Money(c.cash));
        EXPECT_EQ(PlanetStock(*m.g, 0, 0), 3 + 5 - c.left);
        EXPECT_EQ(m.g->TradeCenter.Ship.size(), 1 + c.left);
    }
}

TEST(Trading, BuyingAndSellingOneUnitLeavesTheCash)
{
    Market m(14.286, 1, 100);
    m.selectStation(0);
    BuyCommodity(*m.g);
    EXPECT_EQ(m.g->Cash, Money(100 - 14.286));
    EXPECT_EQ(m.g->flown().Cargo[0].PaidPrice, Money(14.286));
    m.selectShipRow(0);
    SellCommodity(*m.g);
    // Buying and selling both use the exact price 14.286, so the sub-cent part cancels and cash
    // returns to exactly 100.
    EXPECT_EQ(m.g->Cash, Money(100));
    EXPECT_EQ(PlanetStock(*m.g, 0, 0), 1);
}

TEST(Trading, SellAllPaysEveryUnitAndRestocks)
{
    auto g = test::MakeTradeGame();
    g->CurPlanet = 5;
    test::SetUnitPrice(*g, 0, 5, Currency::fromDouble(12.5));
    PlanetStock(*g, 0, 5) = 3;
    // Grain fills slots 0, 1, 3, 4 and 5 around the Beer in slot 2, so the sale has to pass over a
    // slot that does not match.
    test::Load(*g, 0, 2);
    test::Load(*g, 2, 1);
    test::Load(*g, 0, 3);
    const double mass = g->flown().Mass;
    // No UI is attached and no prompt is answered. Five units at 12.5 add 62.5 to 4000, stock
    // rises from 3 to 8, and each unit takes 2000 off the mass.
    SellAllCargo(*g, 0);
    EXPECT_EQ(g->Cash, Currency::fromDouble(4062.5));
    EXPECT_EQ(PlanetStock(*g, 0, 5), 8);
    EXPECT_DOUBLE_EQ(g->flown().Mass, mass - 5 * 2000);
    EXPECT_EQ(CountCargoItem(*g, 0, 0), 0);
    EXPECT_EQ(g->flown().Cargo[2].Item, 2);
    EXPECT_EQ(CountEmptyCargoSlots(*g, 0), 9);
    ASSERT_EQ(g->TradeCenter.Ship.size(), 1);
    EXPECT_EQ(g->TradeCenter.Ship[0].Item, QStringLiteral("Beer"));
    EXPECT_EQ(g->TradeCenter.lblCash, QStringLiteral("$4,062.50"));
    EXPECT_EQ(g->Cockpit.lblCash, QStringLiteral("$4,062.50"));
}

// Money's range: a deal past its end is walked down or refused before
// anything moves, never charged at the end's price.
TEST(Trading, APurchasePastMoneysRangeIsWalkedDownOrRefused)
{
    // Three units at 400 trillion would be 1,200 trillion, past the end of
    // money (900 trillion), where the total stops: the dialog offers two.
    {
        Market m(4e14, 25, 9e14);
        QString shown;
        m.ui.onOpenScreen = [&](ScreenId) { shown = m.g->Quanity.lblQuanity; };
        m.selectStation(0);
        BuyCommodity(*m.g);
        EXPECT_EQ(shown, QStringLiteral("2"));
        EXPECT_EQ(m.grainAboard(), 2);
        EXPECT_EQ(m.g->Cash, Money(1e14));
    }
    // A quantity the walk-down never offered is refused as a whole.
    {
        Market m(4e14, 25, 9e14);
        // Writing 10 into the label bypasses the slider, so the buy sees a quantity the walk-down
        // never offered.
        m.ui.onOpenScreen = [&](ScreenId) { m.g->Quanity.lblQuanity = QStringLiteral("10"); };
        m.selectStation(0);
        BuyCommodity(*m.g);
        EXPECT_EQ(m.ui.messages, QStringList{"That costs more than any cash can hold!"});
        EXPECT_EQ(m.g->Cash, Money(9e14));
        EXPECT_EQ(m.grainAboard(), 0);
        EXPECT_EQ(PlanetStock(*m.g, 0, 0), 25);
    }
}

TEST(Trading, ASalePastMoneysRangeIsRefusedAndSellsNothing)
{
    const QString full = QStringLiteral("Your cash can't go past $900,000,000,000,000.00!");
    struct Case {
        const char* what;
        std::int32_t aboard;
        MsgResult answer;
        double cash;
        QStringList messages;
        std::int32_t left;
        double cashAfter;
    };
    // The end of money is 900 trillion and the unit price is 200 trillion. From 800 trillion, one
    // unit already passes the end. From 100 trillion, five units reach 1,100 trillion and are
    // refused, while one unit reaches 300 trillion and is paid. Cash already at the end cannot
    // take even one unit.
    const Case cases[] = {
        {"the only unit", 1, MsgResult::Yes, 8e14, {full}, 1, 8e14},
        {"all five", 5, MsgResult::Yes, 1e14, {"Sell all (5) Grain?", full}, 5, 1e14},
        {"one of five still fits", 5, MsgResult::No, 1e14, {"Sell all (5) Grain?"}, 4, 3e14},
        {"cash at the end", 5, MsgResult::No, 9e14, {"Sell all (5) Grain?", full}, 5, 9e14},
    };
    for (const Case& c : cases) {
        Market m(2e14, 3, c.cash);
        test::Load(*m.g, 0, c.aboard);
        FillShipInventory(*m.g);
        m.ui.answers.push_back(c.answer);
        m.selectShipRow(0);
        SellCommodity(*m.g);
        EXPECT_EQ(m.ui.messages, c.messages) << c.what;
        EXPECT_EQ(m.grainAboard(), c.left) << c.what;
        EXPECT_EQ(m.g->Cash, Money(c.cashAfter)) << c.what;
        EXPECT_EQ(PlanetStock(*m.g, 0, 0), 3 + c.aboard - c.left) << c.what;
    }
}
