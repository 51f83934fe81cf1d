// The outfitters' windows: each fills itself when first shown, mirrors its
// rules' record after every click, and closes after a purchase.
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "flight/Catalogues.h"
#include "planets/OutfitterFixture.h"
#include "planets/screens/frmEngines.h"
#include "planets/screens/frmFuelStation.h"
#include "planets/screens/frmRepairAddCargo.h"
#include "planets/screens/frmRepairAddFuel.h"
#include "planets/screens/frmWeaponShop.h"
#include "planets/screens/frmWeaponsMenu.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kestrov;

TEST(OutfitterScreens, EngineStoreShowsStepsAndSells)
{
    // The argument is the starting cash, shown here as "cash: $2,000.00".
    test::Outfitter o(2000);
    InitEngineCatalogue(*o.g);
    o.g->CurStore = 8;
    o.g->Planets[0].Stores[8].MakerFilter = 1;
    frmEngines screen(*o.g);
    ApplyScreenFrame(screen, ScreenId::EngineStore);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Engine Sales"));
    screen.show();
    EXPECT_EQ(screen.lblNFO(0)->text(), QStringLiteral("Nexstar Aerospace P8"));
    EXPECT_EQ(screen.lblNFO(1)->text(), QStringLiteral(" 8000kg"));
    EXPECT_EQ(screen.lblNFO(3)->text(), QStringLiteral("$2,000.00"));
    EXPECT_EQ(screen.lblCash()->text(), QStringLiteral("cash: $2,000.00"));
    EXPECT_FALSE(screen.imgLogo()->pixmap().isNull());
    EXPECT_TRUE(screen.cmdBuy()->isDefault());
    screen.cmdNext_Click();
    EXPECT_EQ(screen.lblNFO(0)->text(), QStringLiteral("Nexstar Aerospace P11"));
    // P11 costs 2800, which is more than the 2000 cash, so the buy is refused and the screen stays
    // open.
    screen.cmdBuy_Click(); // 2800: refused, the screen stays
    EXPECT_EQ(o.ui.messages, QStringList{"You don't have enough cash for this engine!"});
    EXPECT_TRUE(screen.isVisible());
    screen.cmdBack_Click();
    // Back on P8, whose price equals the cash exactly, the purchase goes through and the screen
    // closes as Accepted.
    screen.cmdBuy_Click();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(o.g->flown().EngineName, QStringLiteral("P8"));
}

TEST(OutfitterScreens, WeaponShopStepsAndSells)
{
    test::Outfitter o(4000);
    InitWeaponCatalogue(*o.g);
    frmWeaponShop screen(*o.g);
    ApplyScreenFrame(screen, ScreenId::WeaponShop);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Weapons Shop"));
    screen.show();
    EXPECT_EQ(screen.lblNFO(0)->text(), QStringLiteral("Zenel Anaconda 30"));
    EXPECT_EQ(screen.lblNFO(4)->text(), QStringLiteral("Plasma Cannon"));
    screen.cmdNext_Click();
    EXPECT_EQ(screen.lblNFO(1)->text(), QStringLiteral(" 1.2"));
    screen.cmdBuy_Click();
    EXPECT_FALSE(screen.isVisible());
    // Buying the second entry in the catalogue sets ShotKind to 2 and closes the shop.
    EXPECT_EQ(o.g->flown().ShotKind, 2);
}

TEST(OutfitterScreens, FuelStationPumpsAndGreysWhenFull)
{
    test::Outfitter o(100);
    o.g->flown().FuelCapacity = 500;
    o.g->flown().Fuel = 0.25; // below the bar's range: shown at its end
    frmFuelStation screen(*o.g);
    ApplyScreenFrame(screen, ScreenId::FuelStation);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Fuel Station"));
    screen.show();
    EXPECT_EQ(screen.lblCapacity()->text(), QStringLiteral("500.00"));
    EXPECT_EQ(screen.lblCurFuel()->text(), QStringLiteral("Fuel Status: .25"));
    // A fuel level of 0.25 is below the bar's range, so the bar shows 1.
    EXPECT_EQ(screen.pbrFuel()->value(), 1);
    EXPECT_TRUE(screen.cmdPump10()->isEnabled());
    screen.cmdPump100_Click();
    EXPECT_EQ(screen.pbrFuel()->value(), 100);
    screen.cmdPumpFull_Click();
    EXPECT_EQ(screen.lblCurFuel()->text(), QStringLiteral("Fuel Status: FULL"));
    EXPECT_EQ(screen.pbrFuel()->value(), 500);
    // At full capacity every pump button is disabled.
    EXPECT_FALSE(screen.cmdPump10()->isEnabled());
    EXPECT_FALSE(screen.cmdPump100()->isEnabled());
    EXPECT_FALSE(screen.cmdPumpFull()->isEnabled());
    // Pumping is not refused for lack of cash: starting from 100, the purchases leave the cash at
    // -$399.75 and the station stays open.
    EXPECT_EQ(screen.lblCash()->text(), QStringLiteral("cash: -$399.75"));
    EXPECT_TRUE(screen.isVisible());
}

TEST(OutfitterScreens, UpgradesConfirmAndClose)
{
    test::Outfitter o(3000);
    frmRepairAddFuel tanks(*o.g);
    ApplyScreenFrame(tanks, ScreenId::FuelTankUpgrade);
    EXPECT_EQ(tanks.windowTitle(), QStringLiteral("Add Fuel Capacity"));
    tanks.show();
    EXPECT_EQ(tanks.lblCap()->text(), QStringLiteral("Your ship has 1000 fuel capacity"));
    // Buying tanks confirms with a message and closes, which leaves 1000 of the 3000 cash.
    tanks.cmdBuy_Click();
    EXPECT_FALSE(tanks.isVisible());
    EXPECT_EQ(o.ui.messages, QStringList{"Fuel capacity added!"});

    frmRepairAddCargo hold(*o.g);
    ApplyScreenFrame(hold, ScreenId::CargoUpgrade);
    EXPECT_EQ(hold.windowTitle(), QStringLiteral("Add Cargo Space"));
    hold.show();
    EXPECT_EQ(hold.Label1()->text(), QStringLiteral("Your ship has 10 cargo spaces"));
    EXPECT_EQ(hold.Label3()->text(), QStringLiteral("We can add one (1) more cargo space to your vessel for $2000."));
    // The extra cargo space costs $2000, so with 1000 left it is refused, the window stays open
    // and the message is added last.
    hold.cmdBuy_Click(); // 1000 left: refused
    EXPECT_TRUE(hold.isVisible());
    EXPECT_EQ(o.ui.messages.last(), QStringLiteral("You don't have enough cash!"));
}

TEST(OutfitterScreens, InformationCenterGreysTheMapAndStaysOpenAtTheLastSystem)
{
    test::Outfitter o;
    for (std::int32_t p = 32; p < PlanetCount; ++p)
        o.g->Planets[p].IsSystemCenter = False16;
    // No planet from 32 onward is a system centre and 31 is, so planet 31 is the last system.
    o.g->Planets[31].IsSystemCenter = True16;
    o.g->CurPlanet = 31;
    frmWeaponsMenu screen(*o.g);
    ApplyScreenFrame(screen, ScreenId::InformationCenter);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Information Center"));
    screen.show();
    EXPECT_TRUE(screen.cmdMapofSector()->isVisible());
    EXPECT_TRUE(screen.cmdClose()->isDefault());
    screen.cmdMapofSector_Click();
    EXPECT_TRUE(screen.isVisible());
    // At the last system the map click disables the button but leaves the screen open.
    EXPECT_FALSE(screen.cmdMapofSector()->isEnabled());

    o.g->CurPlanet = 3;
    o.g->Planets[3].IsSystemCenter = False16;
    frmWeaponsMenu elsewhere(*o.g);
    ApplyScreenFrame(elsewhere, ScreenId::InformationCenter);
    elsewhere.show();
    // At planet 3, which is not a system centre, the map button is not shown at all.
    EXPECT_FALSE(elsewhere.cmdMapofSector()->isVisible());
}
