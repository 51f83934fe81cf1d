#include "planets/ShipSales.h"

#include "core/CockpitLayout.h"
#include "core/GameStart.h"
#include "core/Numbers.h"
#include "flight/OwnShips.h"
#include "planets/PlanetScreen.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrov;

namespace {

// A new game landed at planet 0 (ship 0, "Kite", an Econo Trader bought in
// 2997, slot 1 free), where Gold Ore costs 30 and the price factors below
// make model m cost 3,000 x (m + 1), except the Econo Trader at 12,000. With
// Inflation 12 a year of its age is worth 500, so the new game's ship is
// offered 9,000 as a trade-in and 8,500 for sale. The name prompt answers
// with `name`.
class ShipSales : public testing::Test {
protected:
    void SetUp() override
    {
        g = test::MakeGame(77);
        g->setUi(&ui);
        LayoutCockpit(*g);
        SetUpNewGameWorld(*g);
        g->Ships[0].Name = QStringLiteral("Kite");
        g->CurPlanet = 0;
        test::SetUnitPrice(*g, CommodityGoldOre, 0, Currency(30));
        for (std::int32_t m = 0; m < ShipModelsForSale; ++m)
            g->ShipModels[m].PriceFactor = Currency(100 * (m + 1));
        g->ShipModels[0].PriceFactor = Currency(400); // Econo Trader: 12,000
        g->Inflation = 12;
        g->Cash = Currency(100000);
        ui.onOpenScreen = [this](ScreenId s) {
            if (s == ScreenId::GetName) {
                prompts << g->GetName.lblPrompt + " | " + g->GetName.txtName;
                g->GetName.txtName = name;
                if (duringPrompt)
                    duringPrompt();
            }
        };
    }
    void TearDown() override
    {
        g->setUi(nullptr);
    }

    // The store opened, with a scripted draw for the repair rate when given.
    void open(float rateDraw = -1)
    {
        if (rateDraw >= 0) {
            g->setRng(std::make_unique<ScriptedRandom>(std::initializer_list<float>{rateDraw}));
            LoadShipSales(*g);
            g->setRng(std::make_unique<SeededRandom>(5));
        } else {
            LoadShipSales(*g);
        }
        ShipSalesActivated(*g);
    }
    // Ship `slot` in use, a copy of ship 0 named `shipName`.
    void addShip(std::int32_t slot, const QString& shipName)
    {
        if (g->ShipsUB() < slot)
            g->Ships.redimPreserve(slot);
        g->Ships[slot] = g->Ships[0];
        g->Ships[slot].Name = shipName;
    }
    QStringList fleet() const
    {
        QStringList names;
        for (const Ship& s : g->Ships)
            names << (s.inUse() ? s.Name : QStringLiteral("-"));
        return names;
    }

    test::RecordingUi ui;
    std::unique_ptr<Game> g;
    QString name = QStringLiteral("Heron");
    QStringList prompts;
    std::function<void()> duringPrompt;
};

} // namespace

struct ValueCase {
    const char* what;
    double gameDate;
    double purchaseDate;
    double hull;        // of 120, repaired at 22 a point
    double inflation;
    const char* tradeIn;
    const char* sale;
};

class ShipValues : public ShipSales, public testing::WithParamInterface<ValueCase> {};

TEST_P(ShipValues, TradeInAndSaleOffers)
{
    const ValueCase& c = GetParam();
    g->GameDate = c.gameDate;
    g->flown().PurchaseDate = c.purchaseDate;
    g->flown().Hull = c.hull;
    g->Inflation = c.inflation;
    open(test::DrawFor(2, 4));
    const QString age = Str(Int(c.gameDate) - Int(c.purchaseDate));
    EXPECT_EQ(g->ShipSales.chkTradeInCaption,
              "Trade in your" + age + " year old Econo Trader 1100 for " + c.tradeIn);
    EXPECT_EQ(g->ShipSales.lblSellPrice, "Sell your" + age + " year old Econo Trader 1100 for " + c.sale);
    EXPECT_FALSE(g->ShipSales.chkTradeIn);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, ShipValues,
    testing::Values(
        // 12,000 less 500 a year: 3 years more for a trade-in, 4 for a sale.
        ValueCase{"new game", 3000.0, 2997.1, 120, 12, "$9,000.00", "$8,500.00"},
        ValueCase{"bought this year", 3000.2, 3000.1, 120, 12, "$10,500.00", "$10,000.00"},
        // 119.6 of 120 at 22 a point deducts 8.80.
        ValueCase{"older, damaged", 3010.5, 3000.0, 119.6, 12, "$5,491.20", "$4,991.20"},
        ValueCase{"worth less than nothing", 3030.0, 3000.0, 20, 12, "-$6,700.00", "-$7,200.00"},
        // No inflation to divide by: a year is worth half the price.
        ValueCase{"no inflation", 3000.0, 2997.1, 120, 0, "-$24,000.00", "-$30,000.00"},
        ValueCase{"deflation", 3000.0, 2997.1, 120, -2, "-$24,000.00", "-$30,000.00"}),
    [](const testing::TestParamInfo<ValueCase>& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(ShipSales, ABrokenInflationNeverReachesTheCash)
{
    g->Inflation = std::numeric_limits<double>::quiet_NaN();
    open();
    EXPECT_EQ(g->ShipSales.SaleValue, Currency(12000 - 6000 * 7));
    g->Inflation = std::numeric_limits<double>::infinity();
    open();
    EXPECT_EQ(g->ShipSales.TradeInValue, Currency(12000));
}

TEST_F(ShipSales, ModelRowsAndTheCostWithTradeIn)
{
    open();
    const ShipSalesState& st = g->ShipSales;
    EXPECT_EQ(st.ShownModel, 0);
    EXPECT_EQ(st.lblShipName, "Econo Trader 1100");
    EXPECT_EQ(st.lblCash, "cash: $100,000.00");

    ShowShipModel(*g, 1);
    const Engine& e = g->Engines[g->ShipModels[1].StdEngine];
    const QString rows[ShipInfoRows] = {"$6,000.00", "250", "Anaconda 50 (Plasma Cannon)", "340", "4", "93300",
                                        e.Maker + " " + e.Name + " (" + PlainText(e.Thrust) + "kg)", "250"};
    for (int i = 0; i < ShipInfoRows; ++i)
        EXPECT_EQ(st.lblShipNFO[i], rows[i]) << i;
    EXPECT_EQ(st.lblShipName, "SK-111 Star Killer");
    EXPECT_EQ(st.imgShip, (PictureRef{"imlLargeShips", 2}));

    SetTradeIn(*g, true); // the trade-in is worth 9,000
    EXPECT_EQ(st.lblShipNFO[0], "$6,000.00  (-$3,000.00 with trade-in)");
    SetTradeIn(*g, false);
    EXPECT_EQ(st.lblShipNFO[0], "$6,000.00");
}

TEST_F(ShipSales, BuyingGrowsTheFleetAndFillsTheNewShip)
{
    g->GameDate = 3000.25;
    open();
    ShowShipModel(*g, 1);
    ASSERT_TRUE(BuyShip(*g));

    EXPECT_EQ(g->ShipsUB(), 2);
    EXPECT_EQ(fleet(), (QStringList{"Kite", "Heron", "-"}));
    EXPECT_EQ(prompts, QStringList{"Enter a name for your new SK-111 Star Killer | Ship 2"});
    EXPECT_EQ(g->Cash, Currency(94000));
    EXPECT_EQ(g->Cockpit.lblCash, "$94,000.00");
    EXPECT_EQ(g->CurShip, 0); // the new ship waits

    const ShipModel& md = g->ShipModels[1];
    const Engine& e = g->Engines[md.StdEngine];
    const Ship& s = g->Ships[1];
    EXPECT_EQ(s.Model, 1);
    EXPECT_EQ(s.Pilot, -1);
    EXPECT_EQ(s.Heading, 1);
    EXPECT_EQ(s.Hull, md.MaxHull);
    EXPECT_EQ(s.Shields, 100);
    EXPECT_EQ(s.WeaponCharge, 100);
    EXPECT_EQ(s.PosX, g->ViewSize / 2.0 - 16 + 100);
    EXPECT_EQ(s.PosY, s.PosX);
    EXPECT_EQ(s.PurchaseDate, 3000.25);
    EXPECT_EQ(s.Target, 0);
    EXPECT_EQ(s.Fuel, md.FuelCapacity);
    EXPECT_EQ(s.EngineName, e.Name);
    EXPECT_EQ(s.EngineThrust, e.Thrust);
    EXPECT_EQ(s.Mass, md.Mass);
    EXPECT_EQ(s.Weapon, 1);
    EXPECT_EQ(s.ShotKind, 2);
    EXPECT_EQ(s.Route.Count, 0);
    EXPECT_EQ(s.Route.Current, -1);
    EXPECT_EQ(s.Route.Waypoints.ub(), 0);
    ASSERT_EQ(s.Cargo.ub(), md.CargoUB);
    EXPECT_EQ(s.Cargo[0].Item, CargoEmpty);

    // The next purchase grows the table again and takes slot 2.
    name = QStringLiteral("Egret");
    open();
    ASSERT_TRUE(BuyShip(*g));
    EXPECT_EQ(fleet(), (QStringList{"Kite", "Heron", "Egret", "-"}));
}

TEST_F(ShipSales, BuyingTakesTheLowestFreedSlot)
{
    addShip(2, "Ibis");
    g->Ships.redimPreserve(3);
    g->Ships[1].Name = QStringLiteral("Old Tern"); // a sold ship's record
    g->Ships[1].Heading = 0;
    open();
    ASSERT_TRUE(BuyShip(*g));
    EXPECT_EQ(fleet(), (QStringList{"Kite", "Heron", "Ibis", "-"}));
    // The freed slot's old name is offered.
    EXPECT_EQ(prompts, QStringList{"Enter a name for your new Econo Trader 1100 | Old Tern"});
}

TEST_F(ShipSales, TradingInReplacesTheFlownShip)
{
    Ship& old = g->Ships[0];
    old.Pilot = 0;
    g->Pilots.redim(0);
    g->Pilots[0].Active = True16;
    g->Pilots[0].Ship = 0;
    open();
    ShowShipModel(*g, 2);
    SetTradeIn(*g, true);
    ASSERT_TRUE(BuyShip(*g));

    EXPECT_EQ(g->ShipsUB(), 1);               // not grown
    EXPECT_EQ(fleet(), (QStringList{"Heron", "-"}));
    EXPECT_EQ(prompts, QStringList{"Enter a name for your new Elite Trader 2100 | Kite"});
    EXPECT_EQ(g->CurShip, 0);
    EXPECT_EQ(g->Ships[0].Model, 2);
    EXPECT_EQ(g->Cockpit.lblShipName, "Heron");
    EXPECT_EQ(g->Cash, Currency(100000 - (9000 - 9000)));
    // The pilot stays hired and flies nothing.
    EXPECT_EQ(g->Pilots[0].Active, True16);
    EXPECT_EQ(g->Pilots[0].Ship, -1);
    EXPECT_EQ(g->Ships[0].Pilot, -1);
    EXPECT_FALSE(g->Cockpit.imgPilotVisible);
}

TEST_F(ShipSales, ATradeInWorthMoreThanTheShipPaysThePlayer)
{
    open();
    SetTradeIn(*g, true);
    ShowShipModel(*g, 1); // 6,000 less a trade-in of 9,000
    ASSERT_TRUE(BuyShip(*g));
    EXPECT_EQ(g->Cash, Currency(103000));
}

TEST_F(ShipSales, TooLittleCashIsRefusedWithTheMissingAmount)
{
    g->Cash = Currency::fromDouble(5999.75);
    open();
    ShowShipModel(*g, 1);
    EXPECT_FALSE(BuyShip(*g));
    EXPECT_EQ(ui.messages, QStringList{"You need an additional $.25 to purchase this ship."});
    EXPECT_EQ(g->Cash, Currency::fromDouble(5999.75));
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(fleet(), (QStringList{"Kite", "-", "-"})); // the grown slot stays

    g->Cash = Currency(6000); // exactly the price is enough
    EXPECT_TRUE(BuyShip(*g));
    EXPECT_EQ(g->Cash, Currency(0));
}

TEST_F(ShipSales, TheChargeIsRoundedToWholeUnitsHalvesToEven)
{
    struct Case {
        double price;
        int charged;
    };
    g->ShipModels[0].PriceFactor = Currency(1);
    for (const Case c : {Case{12345.5, 12346}, Case{12344.5, 12344}}) {
        test::SetUnitPrice(*g, CommodityGoldOre, 0, Currency::fromDouble(c.price));
        g->Cash = Currency(20000);
        open();
        ASSERT_TRUE(BuyShip(*g));
        EXPECT_EQ(g->Cash, Currency(20000 - c.charged)) << c.price;
    }
}

TEST_F(ShipSales, TheModelBoughtIsTheOneClickedWhenThePromptReactivatesTheStore)
{
    open();
    ShowShipModel(*g, 3);
    duringPrompt = [this] { ShipSalesActivated(*g); };
    ASSERT_TRUE(BuyShip(*g));
    EXPECT_EQ(g->ShipSales.ShownModel, 0);
    const Ship& s = g->Ships[1];
    EXPECT_EQ(s.Model, 3);
    EXPECT_EQ(s.Hull, g->ShipModels[3].MaxHull);
    EXPECT_EQ(s.Cargo.ub(), g->ShipModels[3].CargoUB);
    EXPECT_EQ(g->Cash, Currency(100000 - 12000));
}

TEST_F(ShipSales, TheLastShipCannotBeSold)
{
    open();
    EXPECT_FALSE(SellShip(*g));
    EXPECT_EQ(ui.messages, QStringList{"You can't sell your last ship!"});
    EXPECT_EQ(g->Cash, Currency(100000));
    EXPECT_TRUE(g->flown().inUse());
    EXPECT_FALSE(g->PlanetScreen.Leaving);
}

TEST_F(ShipSales, SellingTheFlownShipSwitchesLeavesThePlanetAndCompacts)
{
    addShip(1, "Heron");
    addShip(2, "Ibis");
    g->Ships.redimPreserve(3);
    g->Ships[2].Pilot = 0;
    g->Pilots.redim(1);
    g->Pilots[0].Ship = 2;
    g->Pilots[1].Ship = 0; // flies the sold ship
    g->Ships[0].Pilot = 1;
    LoadPlanetScreen(*g);
    open();

    ASSERT_TRUE(SellShip(*g));

    EXPECT_EQ(g->Cash, Currency(100000 + 8500));
    EXPECT_EQ(g->Cockpit.lblCash, "$108,500.00");
    // Heron (slot 1) is flown; Ibis closed the gap at slot 0 with its pilot.
    EXPECT_EQ(fleet(), (QStringList{"Ibis", "Heron", "-", "-"}));
    EXPECT_EQ(g->CurShip, 1);
    EXPECT_EQ(g->Pilots[0].Ship, 0);
    EXPECT_EQ(g->Pilots[1].Ship, -1);
    // The landing ends as a launch ends it.
    EXPECT_TRUE(g->PlanetScreen.Leaving);
    EXPECT_TRUE(ui.screenOps.contains("unload PlanetTrade"));
}

TEST_F(ShipSales, SellingTheLastSlotsShipLeavesNoGap)
{
    addShip(1, "Heron");
    g->Ships.redimPreserve(2);
    SwitchToShip(*g, 1);
    open();
    ASSERT_TRUE(SellShip(*g));
    EXPECT_EQ(fleet(), (QStringList{"Kite", "-", "-"}));
    EXPECT_EQ(g->CurShip, 0);
    EXPECT_EQ(g->Cockpit.lblShipName, "Kite");
}

TEST_F(ShipSales, ANegativeSaleValueLowersTheCash)
{
    addShip(1, "Heron");
    g->GameDate = 3030; // 33 years: 12,000 less 37 x 500
    g->Cash = Currency(100);
    open();
    ASSERT_TRUE(SellShip(*g));
    EXPECT_EQ(g->Cash, Currency(100 - 6500));
}

// A bought ship starts as one bought into a slot that never held a ship: at
// rest with its thrust off, no wanted heading, target velocity or speed, no
// cargo upgrades and no engine value; also where the slot's last ship flew,
// thrusting and upgraded (a sold ship's slot, bought into outright, or the
// flown ship's, taken in trade).
TEST_F(ShipSales, ABoughtShipStartsAsInASlotThatNeverHeldOne)
{
    struct Case {
        const char* what;
        bool tradeIn;
        std::int32_t slot; // the slot the new ship takes
    };
    const auto flying = [](Ship& s) {
        s.VelY = -3.5;
        s.VelX = 12.25;
        s.ThrustMode = ThrustForward;
        s.WantedHeading = 17;
        s.TargetVelY = 4;
        s.TargetVelX = -2;
        s.Speed = 15;
        s.CargoUpgrades = 3;
        s.EngineValue = 2400;
        s.AutopilotOn = 1;
        s.IlsOn = 1;
        s.Route.Waypoints.redim(1);
        s.Route.Waypoints[1].Planet = 7;
        s.Route.Count = 2;
        s.Route.Current = 2;
        s.Route.Running = True16;
        s.Cargo[0].Item = 3;
        s.Cargo[0].PaidPrice = Currency(40);
    };
    for (const Case c : {Case{"a sold ship's slot", false, 1}, Case{"the traded-in ship's slot", true, 0}}) {
        const auto buy = [&] {
            open();
            ShowShipModel(*g, 2);
            SetTradeIn(*g, c.tradeIn);
            EXPECT_TRUE(BuyShip(*g)) << c.what;
            return g->Ships[c.slot];
        };
        SetUp();
        const Ship fresh = buy();
        TearDown();

        SetUp();
        if (c.tradeIn) {
            flying(g->Ships[0]); // its worth stays that of the plain first ship
        } else {
            addShip(1, "Old Tern");
            flying(g->Ships[1]);
            g->Ships[1].Model = 4; // a Carrier, worn out and sold
            g->Ships[1].Hull = 3;
            g->Ships[1].Fuel = 1;
            g->Ships[1].Heading = 0;
        }
        const Ship bought = buy();
        TearDown();

        EXPECT_EQ(bought.VelY, 0) << c.what;
        EXPECT_EQ(bought.VelX, 0) << c.what;
        EXPECT_EQ(bought.ThrustMode, ThrustOff) << c.what;
        EXPECT_EQ(bought.WantedHeading, 0) << c.what;
        EXPECT_EQ(bought.TargetVelY, 0) << c.what;
        EXPECT_EQ(bought.TargetVelX, 0) << c.what;
        EXPECT_EQ(bought.Speed, 0) << c.what;
        EXPECT_EQ(bought.CargoUpgrades, 0) << c.what;
        EXPECT_EQ(bought.EngineValue, 0) << c.what;
        EXPECT_EQ(bought.Name, "Heron") << c.what;
        EXPECT_TRUE(bought == fresh) << c.what; // and every other field
    }
    SetUp(); // for the fixture's own TearDown
}

// A ship bought at a planet heads for that planet's point, also in a slot
// whose last ship was bound for a point far away (and as the flown ship,
// after a trade-in, by the flown ship's rule).
TEST_F(ShipSales, ABoughtShipHeadsForThePlanetItWasBoughtAt)
{
    g->CurPlanet = 4;
    test::SetUnitPrice(*g, CommodityGoldOre, 4, Currency(30));
    addShip(1, "Old Tern");
    g->Ships[1].Heading = 0; // sold; its record keeps where it flew
    g->Ships[1].Target = 9;
    g->Ships[1].DestY = 28'000;
    g->Ships[1].DestX = -5'000;
    const Planet& at = g->Planets[4];
    const Planet& home = g->Planets[0];

    open();
    ASSERT_TRUE(BuyShip(*g));
    const Ship& bought = g->Ships[1];
    EXPECT_EQ(bought.Target, 4);
    EXPECT_EQ(bought.DestY, at.PosY - home.PosY - g->ViewMargin);
    EXPECT_EQ(bought.DestX, at.PosX - home.PosX - g->ViewMargin);

    g->Ships[0].DestY = 28'000;
    open();
    SetTradeIn(*g, true);
    ASSERT_TRUE(BuyShip(*g));
    const Ship& flown = g->flown();
    EXPECT_EQ(g->CurShip, 0);
    EXPECT_EQ(flown.DestY, at.PosY - home.PosY - flown.PosX + g->ViewMargin + 185);
    EXPECT_EQ(flown.DestX, at.PosX - home.PosX - flown.PosX + g->ViewMargin + 175);
}

// Money's range: a ship priced past the 32-bit range is still bought; a
// charge at the end of money's range, or a deal that would take the cash
// past it, is refused before anything changes.
TEST_F(ShipSales, PricesPastThirtyTwoBitsAreBoughtAndPastMoneysRangeRefused)
{
    const QString tooDear = QStringLiteral("That costs more than any cash can hold!");
    const QString full = QStringLiteral("Your cash can't go past $900,000,000,000,000.00!");
    struct Case {
        const char* what;
        double econoFactor; // the flown Econo Trader's price is 30 x this
        double heronFactor; // model 1, the one bought
        bool tradeIn;
        double cash;
        QString message;    // empty: bought
        Currency cashAfter;
    };
    const auto money = [](double amount) { return Currency::fromDouble(amount); };
    const Case cases[] = {
        {"three trillion", 400, 1e11, false, 5e12, {}, money(2e12)},
        {"past money's end", 400, 1e14, false, 9e14, tooDear, money(9e14)},
        // A trade-in of 450 trillion (three quarters of the Econo Trader's
        // 600 trillion) for a ship of 6,000 would pay the player past the end.
        {"trade-in paying past the end", 2e13, 200, true, 5e14, full, money(5e14)},
        {"trade-in paying inside", 2e13, 200, true, 1e14, {}, money(1e14) + money(4.5e14) - Currency(6000)},
    };
    for (const Case& c : cases) {
        SetUp();
        ui.messages.clear();
        prompts.clear();
        g->ShipModels[0].PriceFactor = Currency::fromDouble(c.econoFactor);
        g->ShipModels[1].PriceFactor = Currency::fromDouble(c.heronFactor);
        g->Cash = Currency::fromDouble(c.cash);
        open();
        SetTradeIn(*g, c.tradeIn);
        ShowShipModel(*g, 1);
        EXPECT_EQ(BuyShip(*g), c.message.isEmpty()) << c.what;
        EXPECT_EQ(ui.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
        EXPECT_EQ(g->Cash, c.cashAfter) << c.what;
        EXPECT_EQ(prompts.size(), c.message.isEmpty() ? 1 : 0) << c.what;
        TearDown();
    }
}

TEST_F(ShipSales, ASalePastMoneysRangeIsRefused)
{
    addShip(1, "Heron");
    g->ShipModels[0].PriceFactor = Currency::fromDouble(2e13); // sold for 17/24 of 600 trillion
    g->Cash = Currency::fromDouble(5e14);
    open();
    EXPECT_FALSE(SellShip(*g));
    EXPECT_EQ(ui.messages, QStringList{"Your cash can't go past $900,000,000,000,000.00!"});
    EXPECT_EQ(g->Cash, Currency::fromDouble(5e14));
    EXPECT_EQ(fleet(), (QStringList{"Kite", "Heron"}));
    EXPECT_EQ(g->CurShip, 0);
}
