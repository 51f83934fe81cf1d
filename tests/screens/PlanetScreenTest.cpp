/*
 * Lands on planet 0 and builds frmPlanet from the game. The tests check the spaceport title, the
 * store fronts' names and tooltips, and their three-per-row grid. They also check that a front
 * click sets CurStore, that Esc launches (unloading PlanetTrade and ending Accepted), and the
 * panel placement on a 1024x768 display.
 */
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "planets/Landing.h"
#include "planets/Stores.h"
#include "planets/TradingFixture.h"
#include "planets/screens/frmPlanet.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(PlanetScreen, ShowsTheLandedPlanetAndItsFronts)
{
    auto g = test::MakeTradeGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    g->Planets[0].Stores[14] = Store{QString(), StorePicEmpty, StoreEmpty, 0};
    g->Planets[0].Stores[13] = Store{QStringLiteral("Zed's Casino"), 5, StoreCasino, 0};
    LandOnPlanet(*g, 0);
    frmPlanet screen(*g);
    ApplyScreenFrame(screen, ScreenId::Planet);
    EXPECT_EQ(screen.lblPlanet()->text(), g->Planets[0].Name + QStringLiteral(" Spaceport"));
    EXPECT_EQ(screen.picStoreFront(13)->lblStoreName()->text(), QStringLiteral("Zed's Casino"));
    EXPECT_EQ(screen.picStoreFront(13)->toolTip(), QStringLiteral("Click to visit Zed's Casino"));
    EXPECT_EQ(screen.picStoreFront(13)->lblStoreName()->toolTip(), QStringLiteral("Click to visit Zed's Casino"));
    EXPECT_EQ(screen.picStoreFront(14)->toolTip(), QStringLiteral("Empty Storefront"));
    // Fronts three to a row.
    EXPECT_EQ(screen.picStoreFront(4)->y(), screen.picStoreFront(3)->y());
    EXPECT_GT(screen.picStoreFront(3)->y(), screen.picStoreFront(2)->y());
    EXPECT_EQ(screen.picStoreFront(3)->x(), screen.picStoreFront(0)->x());

    screen.picStoreFront_Click(14);
    EXPECT_EQ(g->CurStore, 14);
    ui.screens.clear();
    ui.screenOps.clear();
    // Reject acts as launch, so the recorded screen operations hold the PlanetTrade unload and the
    // result is Accepted, not Rejected.
    screen.reject(); // Esc launches
    EXPECT_TRUE(ui.screenOps.contains(QStringLiteral("unload PlanetTrade")));
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    g->setUi(nullptr);
}

TEST(PlanetScreen, PanelSitsAboveTheBottomOfTheDisplay)
{
    auto g = test::MakeTradeGame();
    LandOnPlanet(*g, 0);
    frmPlanet screen(*g);
    ApplyScreenFrame(screen, ScreenId::Planet);
    screen.layOut(QSize(1024, 768));
    // The 527x363 panel is centred and sits 18 px above the bottom: x = 512 - 263 = 249, y = 768 -
    // 18 - 363 = 387. Image1 is then 768 - 363 + 250 = 655 high.
    EXPECT_EQ(screen.Picture1()->geometry(), QRect(1024 / 2 - 527 / 2, 768 - 18 - 363, 527, 363));
    EXPECT_EQ(screen.Image1()->geometry(), QRect(0, 0, 1024, 768 - 363 + 250));
}
