// The stores that are not open for business yet open nothing; each one's
// entry point gets its body when the store is built.
#include "planets/StoreScreens.h"

#include "core/Game.h"

namespace kestrov {

void OpenFuelStation(Game&) {}
void OpenWeaponShop(Game&) {}
void OpenHiringAgency(Game&) {}
void OpenCasino(Game&, const QString&) {}
void OpenInformationCenter(Game&) {}
void OpenEngineStore(Game&) {}
void OpenCargoUpgrades(Game&) {}
void OpenFuelTankUpgrades(Game&) {}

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

} // namespace kestrov
