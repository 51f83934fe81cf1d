// Each store front opens its store's screen over the planet screen.
#include "planets/StoreScreens.h"

#include "core/Game.h"

namespace kestrov {

// The shipyard and the repair bay load afresh at every visit, so each one
// fixes its values (and draws its rate) anew.
void OpenShipSales(Game& g)
{
    g.ui().OpenScreen(ScreenId::ShipSales);
}

void OpenRepairBay(Game& g)
{
    g.ui().OpenScreen(ScreenId::RepairBay);
}

// The trade center stays loaded from the landing to the launch, so a second
// visit finds its lists and their order as the player left them.
void OpenTradeCenter(Game& g)
{
    g.ui().OpenScreen(ScreenId::PlanetTrade);
}

// The outfitters are loaded fresh for every visit, so each starts from a
// fresh record; the engine store reads the clicked front's maker filter
// through CurStore.
void OpenEngineStore(Game& g)
{
    g.Outfitters.Engines = EngineStoreState();
    g.ui().OpenScreen(ScreenId::EngineStore);
}

void OpenWeaponShop(Game& g)
{
    g.Outfitters.WeaponShop = WeaponShopState();
    g.ui().OpenScreen(ScreenId::WeaponShop);
}

void OpenFuelStation(Game& g)
{
    g.Outfitters.FuelStation = FuelStationState();
    g.ui().OpenScreen(ScreenId::FuelStation);
}

void OpenFuelTankUpgrades(Game& g)
{
    g.Outfitters.FuelTanks = FuelTankUpgradeState();
    g.ui().OpenScreen(ScreenId::FuelTankUpgrade);
}

void OpenCargoUpgrades(Game& g)
{
    g.Outfitters.CargoUpgrades = CargoUpgradeState();
    g.ui().OpenScreen(ScreenId::CargoUpgrade);
}

void OpenInformationCenter(Game& g)
{
    g.Outfitters.InformationCenter = InformationCenterState();
    g.ui().OpenScreen(ScreenId::InformationCenter);
}

// The casino's machines live with its screen; it opens titled by the store's name.
void OpenCasino(Game& g, const QString& caption)
{
    g.CasinoScreen.Caption = caption;
    g.ui().OpenScreen(ScreenId::Casino);
}

// The hiring agency draws its candidates when its screen loads.
void OpenHiringAgency(Game& g)
{
    g.ui().OpenScreen(ScreenId::HirePilots);
}

} // namespace kestrov
