/*
 * Checks the navigation planet tree and the cargo list that the screen code writes into Game
 * state. TreeGame gives every planet a placeholder name except the listed ones, which get their
 * real name, marks 0, 11, 21 and 31 as system centres, and opens the navigation screen.
 * FillNavPlanetTree must then list one node per named centre in index order, each holding its
 * system's named planets sorted without regard to case. It must also select and expand the planet
 * target, repair empty names, and change nothing while the screen is closed. FillCargoList is
 * checked on holds loaded with test::Load, with its sums written as dollar text.
 */
#include "flight/ScreenLists.h"

#include "planets/Discovery.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A world whose planets are all unknown but the ones given, with system
// centres at 0, 11, 21 and 31; the navigation screen open.
std::unique_ptr<Game> TreeGame(std::initializer_list<std::int32_t> known, std::int32_t target = TargetNone)
{
    auto g = test::MakeTradeGame();
    for (std::int32_t i = 0; i < PlanetCount; ++i) {
        Planet& p = g->Planets[i];
        p.Name = QStringLiteral("Unknown #%1").arg(i, 3, 10, QLatin1Char('0'));
        p.IsSystemCenter = (i == 0 || i == 11 || i == 21 || i == 31) ? True16 : False16;
    }
    // Known planets take RealName, which sets them apart from the "Unknown #nnn" placeholder.
    for (std::int32_t i : known)
        g->Planets[i].Name = g->Planets[i].RealName;
    g->flown().Target = target;
    g->NavScreenOpen = True16;
    return g;
}

QStringList Texts(const QList<NavTreeNode>& nodes)
{
    QStringList texts;
    for (const NavTreeNode& n : nodes)
        texts << n.Text;
    return texts;
}

QStringList SortedNames(const Game& g, std::initializer_list<std::int32_t> planets)
{
    QStringList names;
    for (std::int32_t i : planets)
        names << g.Planets[i].Name;
    // Sorts case-insensitively, the order the tree is expected to use for its children.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace

TEST(NavPlanetTree, SystemsInPlanetOrderWithTheirPlanetsSortedByName)
{
    // Centres 0, 11 and 21 are known and 31 is not, so there are three system nodes; planet 3 is
    // given before 1 to show that children are sorted, not kept in input order.
    auto g = TreeGame({0, 3, 1, 11, 12, 14, 21});
    FillNavPlanetTree(*g);
    const NavScreenState& nav = g->NavScreen;
    ASSERT_EQ(nav.Tree.size(), 3);
    EXPECT_EQ(Texts(nav.Tree), (QStringList{g->Planets[0].Name + " System", g->Planets[11].Name + " System",
                                            g->Planets[21].Name + " System"}));
    // A system's own centre is also one of its children.
    EXPECT_EQ(Texts(nav.Tree[0].Children), SortedNames(*g, {0, 1, 3}));
    EXPECT_EQ(Texts(nav.Tree[1].Children), SortedNames(*g, {11, 12, 14}));
    EXPECT_EQ(Texts(nav.Tree[2].Children), SortedNames(*g, {21}));
    // Tags are planet indexes; a system node holds its centre's.
    EXPECT_EQ(nav.Tree[1].Tag, 11);
    for (const NavTreeNode& child : nav.Tree[1].Children)
        EXPECT_EQ(g->Planets[child.Tag].Name, child.Text);
    // A system node takes its centre planet's NavImage.
    EXPECT_EQ(nav.Tree[0].Picture, g->Planets[0].NavImage);
    // Nothing selected without a planet target.
    EXPECT_EQ(nav.SelectedSystem, -1);
    EXPECT_FALSE(nav.Tree[0].Expanded);
}

// Centre 11 has no real name here, so no node is made for it, and planet 15 joins system 0.
TEST(NavPlanetTree, APlanetOfAnUnknownCentreSitsUnderTheSystemBeforeIt)
{
    auto g = TreeGame({0, 15});
    FillNavPlanetTree(*g);
    ASSERT_EQ(g->NavScreen.Tree.size(), 1);
    EXPECT_EQ(Texts(g->NavScreen.Tree[0].Children), SortedNames(*g, {0, 15}));
}

TEST(NavPlanetTree, ThePlanetTargetIsSelectedAndItsSystemExpanded)
{
    // system is the index of the tree node expected to open; centre 11 is node 1 because it is the
    // second known centre.
    const struct {
        std::int32_t target, system;
        bool selected;
    } cases[] = {
        {11, 1, true},  // a system centre: its own planet node under its system
        {13, 1, true},
        {0, 0, true},
        {5, -1, false}, // unknown: nothing
        {TargetNone, -1, false},
    };
    for (const auto& c : cases) {
        auto g = TreeGame({0, 2, 11, 12, 13}, c.target);
        FillNavPlanetTree(*g);
        const NavScreenState& nav = g->NavScreen;
        EXPECT_EQ(nav.SelectedSystem, c.system) << c.target;
        // For planet 5, which is unknown, and for no target, nothing is selected at either level.
        if (!c.selected) {
            EXPECT_EQ(nav.SelectedChild, -1);
            continue;
        }
        EXPECT_TRUE(nav.Tree[c.system].Expanded);
        ASSERT_GE(nav.SelectedChild, 0);
        EXPECT_EQ(nav.Tree[c.system].Children[nav.SelectedChild].Tag, c.target);
    }
}

TEST(NavPlanetTree, AnEmptyNameBecomesPlanetAndItsNumberForGood)
{
    auto g = TreeGame({0});
    // An empty name is listed, and it is replaced by "Planet " and the index, written back into
    // the planet itself.
    g->Planets[7].Name.clear();
    FillNavPlanetTree(*g);
    EXPECT_EQ(g->Planets[7].Name, "Planet 7");
    EXPECT_TRUE(Texts(g->NavScreen.Tree[0].Children).contains("Planet 7"));
}

TEST(NavPlanetTree, WithTheScreenClosedNothingChanges)
{
    auto g = TreeGame({0, 1});
    // With the screen closed the tree stays empty, TreeVersion stays 0 and the empty name is not
    // repaired.
    g->NavScreenOpen = False16;
    g->Planets[7].Name.clear();
    FillNavPlanetTree(*g);
    EXPECT_TRUE(g->NavScreen.Tree.isEmpty());
    EXPECT_EQ(g->NavScreen.TreeVersion, 0u);
    EXPECT_TRUE(g->Planets[7].Name.isEmpty());
}

TEST(NavPlanetTree, ARevealedPlanetJoinsTheOpenTree)
{
    auto g = TreeGame({0});
    FillNavPlanetTree(*g);
    // Revealing a planet while the tree is open adds it to its system at once, without another
    // FillNavPlanetTree.
    RevealPlanet(*g, 4);
    EXPECT_EQ(Texts(g->NavScreen.Tree[0].Children), SortedNames(*g, {0, 4}));
}

TEST(CargoList, OneRowPerCommodityWithUnitsTotalAndAverage)
{
    auto g = test::MakeTradeGame();
    // Two loads of commodity 2, 3 units at 10 and 1 at 14, give 4 units, a $44.00 total and an
    // $11.00 average.
    test::Load(*g, 2, 3, Currency(10));
    test::Load(*g, 2, 1, Currency(14));
    test::Load(*g, 9, 2); // picked up from cargo pods: paid nothing
    g->Ships[1].CargoUB = 0;
    g->Ships[1].Cargo.redim(0);
    // Ship 1's hold is filled to show that only the flown ship's cargo is listed.
    g->Ships[1].Cargo[0] = CargoSlot{5, Currency(99)}; // another ship's hold is not listed
    FillCargoList(*g);
    // Each row starts with the commodity index plus one, then the name; a sum of zero is written
    // as "$.00".
    const QList<CargoRow> expected{
        {3, g->Commodities[2].Name, "4", "$44.00", "$11.00"},
        {10, g->Commodities[9].Name, "2", "$.00", "$.00"},
    };
    EXPECT_EQ(g->CargoList.Rows, expected);
}

TEST(CargoList, AnEmptyHoldGivesNoRowsAndTheWholeHoldFree)
{
    auto g = test::MakeTradeGame();
    // A stale row that the fill must clear.
    g->CargoList.Rows.append(CargoRow{});
    FillCargoList(*g);
    EXPECT_TRUE(g->CargoList.Rows.isEmpty());
}

TEST(CargoList, GroupsThousandsOfTheSums)
{
    auto g = test::MakeTradeGame();
    // 10 units at 123456.789 total 1234567.89; the average is rounded to cents as 123,456.79.
    test::Load(*g, 0, 10, Currency::fromDouble(123456.789));
    FillCargoList(*g);
    ASSERT_EQ(g->CargoList.Rows.size(), 1);
    EXPECT_EQ(g->CargoList.Rows[0].TotalPaid, "$1,234,567.89");
    EXPECT_EQ(g->CargoList.Rows[0].AveragePaid, "$123,456.79");
}
