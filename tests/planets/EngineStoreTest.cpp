#include "planets/EngineStore.h"

#include "flight/Catalogues.h"
#include "planets/OutfitterFixture.h"
#include "planets/Stores.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::Money;

namespace {

struct Row { std::int32_t factor; const char* maker; };

// A catalogue of the given price factors and makers; engine i is named "E<i>".
void SetCatalogue(Game& g, std::initializer_list<Row> rows)
{
    g.Engines.redim(static_cast<std::int32_t>(rows.size()) - 1);
    std::int32_t i = 0;
    for (const Row& r : rows) {
        Engine& e = g.Engines[i];
        e.Name = QStringLiteral("E%1").arg(i);
        e.Maker = QString::fromLatin1(r.maker);
        e.Thrust = 10000 + i;
        e.FuelUse = 2000;
        e.PriceFactor = r.factor;
        ++i;
    }
}

const char* const Nex = "Nexstar Aerospace";
const char* const Et = "ET Plasma Inc.";
const char* const Yho = "YHO Research";

// Engines 1 and 2 tie at 28; engine 3's factor is 0.
void SetTiedCatalogue(Game& g)
{
    SetCatalogue(g, {{20, Nex}, {28, Nex}, {28, Et}, {0, Yho}, {55, Et}, {40, Yho}});
}

// Opens the engine store of the given maker filter at planet 0's slot 8.
void OpenStore(Game& g, std::int32_t filter)
{
    g.CurStore = 8;
    g.Planets[0].Stores[8].MakerFilter = filter;
    g.Outfitters.Engines = EngineStoreState();
    EngineStoreActivated(g);
}

std::int32_t Shown(const Game& g) { return g.Outfitters.Engines.ShownEngine; }

// The engines shown by stepping dearer from the first one until it stays.
std::vector<std::int32_t> WalkDearer(Game& g)
{
    std::vector<std::int32_t> seen{Shown(g)};
    for (;;) {
        ShowDearerEngine(g);
        if (Shown(g) == seen.back())
            return seen;
        seen.push_back(Shown(g));
    }
}

} // namespace

TEST(EngineStore, FindsByPriceFactorWithTiesToTheLowestIndex)
{
    test::Outfitter o;
    SetTiedCatalogue(*o.g);
    struct Case { std::int32_t value, cheaper, dearer; };
    const Case cases[] = {
        {20, -1, 1},  // the zero factor is never found cheaper
        {28, 0, 5},
        {27, 0, 1},   // 1 and 2 tie: the lower index
        {29, 1, 5},
        {55, 5, 6},   // none dearer: EnginesUB + 1
        {0, -1, 0},
        {1000, 4, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindCheaperEngine(*o.g, c.value), c.cheaper) << c.value;
        EXPECT_EQ(FindDearerEngine(*o.g, c.value), c.dearer) << c.value;
    }
    o.g->Engines[4].PriceFactor = 100000000; // never found dearer
    EXPECT_EQ(FindDearerEngine(*o.g, 40), 6);
}

TEST(EngineStore, StepsByPriceAndKeepsTheEndsInTheStoreOfEveryMaker)
{
    test::Outfitter o;
    SetTiedCatalogue(*o.g);
    OpenStore(*o.g, MakerFilterAll);
    EXPECT_EQ(Shown(*o.g), 0);
    // Engine 2 ties with 1 and engine 3 has no price: neither is reached.
    EXPECT_EQ(WalkDearer(*o.g), (std::vector<std::int32_t>{0, 1, 5, 4}));
    o.g->Outfitters.Engines.lblNFO[0].clear();
    ShowDearerEngine(*o.g); // at the dearest: stays, and the display is refreshed
    EXPECT_EQ(Shown(*o.g), 4);
    EXPECT_EQ(o.g->Outfitters.Engines.lblNFO[0], QStringLiteral("ET Plasma Inc. E4"));
    for (std::int32_t expected : {5, 1, 0, 0}) {
        ShowCheaperEngine(*o.g);
        EXPECT_EQ(Shown(*o.g), expected);
    }
}

TEST(EngineStore, AMakersStorePassesOverOtherMakers)
{
    test::Outfitter o;
    SetTiedCatalogue(*o.g);
    OpenStore(*o.g, MakerFilterEtPlasma);
    // Dearer from 0 lands on 4, the only ET engine reachable (2 ties with
    // Nexstar's 1); nothing of its maker is cheaper, so 4 stays.
    EXPECT_EQ(Shown(*o.g), 4);
    ShowCheaperEngine(*o.g);
    EXPECT_EQ(Shown(*o.g), 4);
    ShowDearerEngine(*o.g);
    EXPECT_EQ(Shown(*o.g), 4);

    SetCatalogue(*o.g, {{30, Nex}, {20, Nex}, {40, Nex}, {10, Yho}, {25, Nex}});
    OpenStore(*o.g, MakerFilterNexstar);
    // From 0 one step dearer (2), then the next cheaper Nexstar below it.
    EXPECT_EQ(Shown(*o.g), 0);
    ShowCheaperEngine(*o.g);
    EXPECT_EQ(Shown(*o.g), 4);
    ShowCheaperEngine(*o.g);
    EXPECT_EQ(Shown(*o.g), 1);
    ShowCheaperEngine(*o.g); // the YHO engine below is passed over
    EXPECT_EQ(Shown(*o.g), 1);
}

TEST(EngineStore, FirstEngineOnActivation)
{
    struct Case {
        std::initializer_list<Row> rows;
        std::int32_t filter;
        std::int32_t first;
    };
    const Case cases[] = {
        // Engine 0 the dearest: the next cheaper one.
        {{{50, Nex}, {20, Et}, {30, Et}}, MakerFilterAll, 2},
        // A maker's store with none dearer than engine 0: its dearest cheaper one.
        {{{50, Nex}, {20, Et}, {30, Et}, {40, Nex}}, MakerFilterEtPlasma, 2},
        // A maker's store with no engine of its maker: engine 0, whatever its maker.
        {{{20, Nex}, {30, Yho}, {10, Nex}}, MakerFilterEtPlasma, 0},
        // One engine alone.
        {{{20, Yho}}, MakerFilterNexstar, 0},
    };
    for (const Case& c : cases) {
        test::Outfitter o;
        SetCatalogue(*o.g, c.rows);
        OpenStore(*o.g, c.filter);
        EXPECT_EQ(Shown(*o.g), c.first);
    }
}

TEST(EngineStore, ShowsTheEngineInTheStoresFormats)
{
    test::Outfitter o;
    InitEngineCatalogue(*o.g);
    o.g->Cash = Money(1234567.891);
    OpenStore(*o.g, MakerFilterAll);
    const EngineStoreState& s = o.g->Outfitters.Engines;
    ASSERT_EQ(s.ShownEngine, 0);
    EXPECT_EQ(s.lblNFO[0], QStringLiteral("Nexstar Aerospace P8"));
    EXPECT_EQ(s.lblNFO[1], QStringLiteral(" 8000kg"));
    EXPECT_EQ(s.lblNFO[2], QStringLiteral("1.6@WOT"));
    EXPECT_EQ(s.lblNFO[3], QStringLiteral("$2,000.00"));
    EXPECT_EQ(s.lblNFO[4], QStringLiteral("0"));
    EXPECT_EQ(s.lblCash, QStringLiteral("cash: $1,234,567.89"));
    EXPECT_EQ(s.imgLogo, LogoNexstar);
    EXPECT_EQ(s.imgEng, 2);

    // Logo and picture by maker; another maker leaves both as they were.
    struct Case { std::int32_t engine; std::int32_t logo, picture; };
    for (const Case c : {Case{4, LogoYhoResearch, 0}, Case{3, LogoEtPlasma, 1}, Case{1, LogoNexstar, 2}}) {
        o.g->Outfitters.Engines.ShownEngine = c.engine;
        ShowEngine(*o.g);
        EXPECT_EQ(s.imgLogo, c.logo);
        EXPECT_EQ(s.imgEng, c.picture);
    }
    o.g->Engines[2].Maker = QStringLiteral("Orbital Works");
    o.g->Outfitters.Engines.ShownEngine = 2;
    ShowEngine(*o.g);
    EXPECT_EQ(s.imgLogo, LogoNexstar);
    EXPECT_EQ(s.imgEng, 2);
    EXPECT_EQ(s.lblNFO[2], QStringLiteral("2.3@WOT")); // 2333 / 1000

    // An index past the catalogue shows its last engine.
    o.g->Outfitters.Engines.ShownEngine = 99;
    ShowEngine(*o.g);
    EXPECT_EQ(s.ShownEngine, o.g->EnginesUB());
}

TEST(EngineStore, ThePriceFollowsThePlanetsGoldOre)
{
    test::Outfitter o;
    SetTiedCatalogue(*o.g);
    OpenStore(*o.g, MakerFilterAll);
    EXPECT_EQ(o.g->Outfitters.Engines.lblNFO[3], QStringLiteral("$2,000.00"));
    o.g->Commodities[CommodityGoldOre].Price[PriceFactorOffset] = Money(1.5);
    ShowEngine(*o.g);
    EXPECT_EQ(o.g->Outfitters.Engines.lblNFO[3], QStringLiteral("$3,000.00"));
}

TEST(EngineStore, BuyingFitsTheEngineForTheFullPrice)
{
    test::Outfitter o(2800); // engine 1 costs 2800: exactly the cash
    SetTiedCatalogue(*o.g);
    Ship& ship = o.g->flown();
    ship.EngineValue = 20;
    OpenStore(*o.g, MakerFilterAll);
    ShowDearerEngine(*o.g);
    ASSERT_EQ(Shown(*o.g), 1);
    EXPECT_EQ(o.g->Outfitters.Engines.lblNFO[4], QStringLiteral("20"));

    EXPECT_TRUE(BuyEngine(*o.g));
    EXPECT_TRUE(o.ui.messages.isEmpty());
    EXPECT_EQ(o.g->Cash, Currency()); // nothing credited for the old engine
    EXPECT_EQ(ship.EngineThrust, 10001);
    EXPECT_EQ(ship.EngineFuelUse, 2000);
    EXPECT_EQ(ship.EngineMaker, QStringLiteral("Nexstar Aerospace"));
    EXPECT_EQ(ship.EngineName, QStringLiteral("E1"));
    EXPECT_EQ(ship.EngineValue, 28);
    EXPECT_EQ(o.g->Cockpit.lblShipType, QStringLiteral("E1"));
    EXPECT_EQ(o.g->Cockpit.lblCash, QStringLiteral("$.00"));

    // The next visit shows the new trade-in value; the fitted engine may be
    // bought again, for its full price.
    o.g->Cash = Money(5000);
    OpenStore(*o.g, MakerFilterAll);
    EXPECT_EQ(o.g->Outfitters.Engines.lblNFO[4], QStringLiteral("28"));
    ShowDearerEngine(*o.g);
    EXPECT_TRUE(BuyEngine(*o.g));
    EXPECT_EQ(o.g->Cash, Money(2200));
}

TEST(EngineStore, ARefusedPurchaseChangesNothing)
{
    test::Outfitter o(1999.99);
    SetTiedCatalogue(*o.g);
    OpenStore(*o.g, MakerFilterAll);
    const Ship before = o.g->flown();
    const QString engineLabel = o.g->Cockpit.lblShipType;
    EXPECT_FALSE(BuyEngine(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"You don't have enough cash for this engine!"});
    EXPECT_EQ(o.g->Cash, Money(1999.99));
    EXPECT_EQ(o.g->flown(), before);
    EXPECT_EQ(o.g->Cockpit.lblShipType, engineLabel);
    EXPECT_EQ(Shown(*o.g), 0);
}

// A price at the end of money's range is more than the most cash pays.
TEST(EngineStore, APricePastMoneysRangeIsRefused)
{
    test::Outfitter o(9e14); // the most cash there is
    SetTiedCatalogue(*o.g);
    test::SetUnitPrice(*o.g, CommodityGoldOre, 0, Currency::Max());
    OpenStore(*o.g, MakerFilterAll);
    const Ship before = o.g->flown();
    EXPECT_FALSE(BuyEngine(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"That costs more than any cash can hold!"});
    EXPECT_EQ(o.g->Cash, Currency::Max());
    EXPECT_EQ(o.g->flown(), before);
}
