// The flight deck's information screens: the navigation map frmNav, the
// cargo list frmCargo and the ship statistics frmShipStats.
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "flight/NavScreen.h"
#include "flight/ScreenLists.h"
#include "flight/screens/frmCargo.h"
#include "flight/screens/frmNav.h"
#include "flight/screens/frmShipStats.h"
#include "planets/TradingFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrov {
namespace {

TEST(frmCargo, ShowsTheRowsWithTheirColumnsAndTheFreeSpace)
{
    auto g = test::MakeTradeGame();
    // Three units at 10 and one at 14 merge into one row: quantity 4, total 44.00 and average 44 /
    // 4 = 11.00.
    test::Load(*g, 2, 3, Currency(10));
    test::Load(*g, 2, 1, Currency(14));
    FillCargoList(*g);
    frmCargo screen(*g);
    ApplyScreenFrame(screen, ScreenId::Cargo);
    EXPECT_EQ(screen.windowTitle(), "Cargo Hold");
    QTreeWidget* list = screen.ListView1();
    const QTreeWidgetItem* header = list->headerItem();
    EXPECT_EQ(header->text(0), "Item");
    EXPECT_EQ(header->text(1), "Quanity");
    EXPECT_EQ(header->text(2), "Purchase Price (tot)");
    EXPECT_EQ(header->text(3), "Purchase Price (avg.)");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = list->topLevelItem(0);
    EXPECT_EQ(row->text(0), g->Commodities[2].Name);
    EXPECT_EQ(row->text(1), "4");
    EXPECT_EQ(row->text(2), "$44.00");
    EXPECT_EQ(row->text(3), "$11.00");
    EXPECT_FALSE(row->icon(0).isNull());
    screen.Form_Activate();
    // The free-space label is filled only by Form_Activate.
    EXPECT_EQ(screen.lblSpace()->text(), "Remaining Spaces: 6");
    EXPECT_TRUE(screen.Command1()->isDefault());
}

TEST(frmShipStats, FillsTheSheetOfTheFlownShip)
{
    auto g = test::MakeGame();
    SetUpNewGameWorld(*g);
    frmShipStats screen(*g);
    ApplyScreenFrame(screen, ScreenId::ShipStats);
    EXPECT_EQ(screen.windowTitle(), "Ship Stats");
    // Until Form_Activate the info labels show "<working>"; activation fills them from the flown
    // ship, with hull 120/120.
    EXPECT_EQ(screen.lblShipNFO(3)->text(), "<working>");
    screen.Form_Activate();
    EXPECT_EQ(screen.lblShipName()->text(), g->flown().Name);
    EXPECT_EQ(screen.lblItem(1)->text(), "Ship Type");
    EXPECT_EQ(screen.lblShipNFO(1)->text(), "Econo Trader 1100");
    EXPECT_EQ(screen.lblShipNFO(3)->text(), "120/120");
    EXPECT_EQ(screen.lblItem(12)->text(), "?");
    EXPECT_TRUE(screen.cmdClose()->isDefault());
}

struct NavScreen : testing::Test {
    std::unique_ptr<Game> g = test::MakeTradeGame();
    NavScreen()
    {
        for (std::int32_t i = 0; i < PlanetCount; ++i)
            g->Planets[i].PosY = g->Planets[i].PosX = 1.0e7;
        g->Planets[0].Kind = ColonyIndustrial;
        // Planet 1 takes its real name so the tree lookup and the label checks can find it by that
        // text.
        g->Planets[1].Name = g->Planets[1].RealName;
        g->flown().Target = 0;
    }
};

TEST_F(NavScreen, LoadingOpensTheMapAtTheGamesZoom)
{
    g->NavZoom = 800;
    frmNav screen(*g);
    ApplyScreenFrame(screen, ScreenId::Nav);
    // Building the screen marks the map open and reads NavZoom into the slider.
    EXPECT_EQ(g->NavScreenOpen, True16);
    EXPECT_EQ(screen.Slider1()->value(), 800);
    EXPECT_EQ(screen.lblZoom()->text(), "Zoom: 800");
    EXPECT_EQ(screen.lblNAV()->text(), g->Planets[0].Name);
    EXPECT_EQ(screen.lblPtype()->text(), "Industrialized");
    EXPECT_EQ(screen.Slider1()->minimum(), 100);
    EXPECT_EQ(screen.Slider1()->maximum(), 10000);

    screen.Slider1()->setValue(10000);
    // Moving the slider writes the zoom back to NavZoom and relabels it; 10000 is the slider's
    // maximum.
    EXPECT_EQ(g->NavZoom, 10000);
    EXPECT_EQ(screen.lblZoom()->text(), "Zoom: 10000");

    screen.chkShowNames()->setChecked(true);
    // The checkbox state is mirrored as 1 into the game's NavScreen record.
    EXPECT_EQ(g->NavScreen.chkShowNames, 1);
}

TEST_F(NavScreen, TheMapFillsTheWindowWithTheShipAtItsCentre)
{
    frmNav screen(*g);
    ApplyScreenFrame(screen, ScreenId::Nav);
    screen.show();
    screen.resize(1024, 768);
    QCoreApplication::processEvents();
    QWidget* map = screen.buffer();
    EXPECT_EQ(map->x() + map->width(), 1024 - 4);
    EXPECT_EQ(map->y() + map->height(), 768 - 4);
    // At 1024 by 768 the map ends 4 pixels from the right and bottom edges, measures 808 by 716,
    // and the centre is half of each: 404 and 358. The game's buffer matches the widget size.
    EXPECT_EQ(g->NavBuffer.size(), map->size());
    EXPECT_EQ(map->width(), 808);
    EXPECT_EQ(map->height(), 716);
    EXPECT_EQ(g->NavCentre, 404);
    EXPECT_EQ(g->NavCentreY, 358);
    DrawNavMap(*g);
    const QImage shown = map->grab().toImage();
    // The ship is drawn at the map centre in red (190, 0, 0).
    EXPECT_EQ(shown.pixel(g->NavCentre, g->NavCentreY), qRgb(190, 0, 0));
}

TEST_F(NavScreen, ATreeClickTargetsThePlanet)
{
    frmNav screen(*g);
    ApplyScreenFrame(screen, ScreenId::Nav);
    FillNavPlanetTree(*g);
    screen.refresh();
    QTreeWidget* tree = screen.TreeView1();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* system = tree->topLevelItem(0);
    EXPECT_TRUE(system->isExpanded());
    QTreeWidgetItem* planet1 = nullptr;
    for (int k = 0; k < system->childCount(); ++k)
        if (system->child(k)->text(0) == g->Planets[1].Name)
            planet1 = system->child(k);
    ASSERT_NE(planet1, nullptr);
    // The planet tree has one system, expanded, with the current target, planet 0, as the current
    // item.
    EXPECT_EQ(tree->currentItem()->text(0), g->Planets[0].Name);
    screen.TreeView1_NodeClick(planet1);
    EXPECT_EQ(g->flown().Target, 1);
    EXPECT_EQ(screen.lblNAV()->text(), g->Planets[1].Name);
    EXPECT_EQ(screen.lblRange()->text(), "range:    ");
    // A node click retargets the flown ship and updates both the map's and the cockpit's NAV
    // labels; the range label shows blank.
    EXPECT_EQ(g->Cockpit.lblNAV, g->Planets[1].Name);
}

TEST_F(NavScreen, CancelHidesItAndTheMapStopsBeingDrawn)
{
    frmNav screen(*g);
    ApplyScreenFrame(screen, ScreenId::Nav);
    screen.show();
    screen.lblAutopilot_Click();
    EXPECT_EQ(g->flown().AutopilotOn, 1);
    screen.cmdCancel_Click();
    EXPECT_FALSE(screen.isVisible());
    // Cancel hides the screen and clears NavScreenOpen, which the map drawing depends on.
    EXPECT_EQ(g->NavScreenOpen, False16);
}

} // namespace
} // namespace kestrov
