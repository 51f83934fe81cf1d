/*
 * Checks that VisitStore, for a store index at the landed planet, sets CurStore and opens exactly
 * the screen that matches that store's Kind. It must also reset the matching outfitter record
 * before that screen opens.
 */
#include "planets/PlanetScreen.h"

#include "planets/OutfitterFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(OutfitterFronts, EachOpensItsStoreFromAFreshRecord)
{
    struct Case { std::int32_t kind; ScreenId screen; };
    const Case cases[] = {
        {StoreFuel, ScreenId::FuelStation},
        {StoreWeapons, ScreenId::WeaponShop},
        {StoreInformation, ScreenId::InformationCenter},
        {StoreEngines, ScreenId::EngineStore},
        {StoreCargoUpgrades, ScreenId::CargoUpgrade},
        {StoreFuelTanks, ScreenId::FuelTankUpgrade},
    };
    for (const Case& c : cases) {
        test::Outfitter o;
        o.g->Planets[0].Stores[12].Kind = c.kind;
        // Every record gets a stale value first, so a reset shows up as the default value checked
        // below.
        o.g->Outfitters.Engines.ShownEngine = 7;
        o.g->Outfitters.WeaponShop.ShownWeapon = 3;
        o.g->Outfitters.FuelStation.PumpsEnabled = false;
        o.g->Outfitters.InformationCenter.MapEnabled = false;
        OutfitterScreens seen;
        // Copies the records at the moment the screen opens, which is the state it is shown with.
        o.ui.onOpenScreen = [&](ScreenId) { seen = o.g->Outfitters; };
        VisitStore(*o.g, 12);
        EXPECT_EQ(o.g->CurStore, 12);
        EXPECT_EQ(o.ui.screens, std::vector<ScreenId>{c.screen});
        switch (c.screen) {
        case ScreenId::EngineStore: EXPECT_EQ(seen.Engines.ShownEngine, 0); break;
        case ScreenId::WeaponShop: EXPECT_EQ(seen.WeaponShop.ShownWeapon, 0); break;
        case ScreenId::FuelStation: EXPECT_TRUE(seen.FuelStation.PumpsEnabled); break;
        case ScreenId::InformationCenter: EXPECT_TRUE(seen.InformationCenter.MapEnabled); break;
        // Cargo and fuel tank upgrades are checked only for the screen they open.
        default: break;
        }
    }
}
