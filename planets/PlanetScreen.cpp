/*
 * Runs the planet screen. Loading copies each of the landed planet's store records into the
 * screen's fronts. A visit dispatches on the chosen store's kind to that store's own screen. The
 * launch restores the game sounds and unloads the trade center.
 */
#include "planets/PlanetScreen.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Sound.h"
#include "planets/StoreScreens.h"

namespace kestrov {

void LoadPlanetScreen(Game& g)
{
    const Planet& planet = g.Planets[g.CurPlanet];
    // Cleared on every load, so a Leaving flag left by an earlier landing cannot close this screen
    // at once.
    g.PlanetScreen.Leaving = false;
    for (std::int32_t i = 0; i < StoresPerPlanet; ++i) {
        const Store& store = planet.Stores[i];
        StoreFrontView& front = g.PlanetScreen.Fronts[i];
        front.Name = store.Name;
        front.Picture = store.Picture;
        front.ToolTip = store.Name.isEmpty() ? QStringLiteral("Empty Storefront")
                                             : QStringLiteral("Click to visit ") + store.Name;
    }
}

void PlanetScreenActivated(Game& g)
{
    StopEngineSound(g);
}

void VisitStore(Game& g, std::int32_t index)
{
    // Set before the dispatch, so CurStore already names this store while its screen is opened.
    g.CurStore = index;
    const Store& store = g.Planets[g.CurPlanet].Stores[index];
    switch (store.Kind) {
    case StoreShipSales: OpenShipSales(g); break;
    case StoreRepairs: OpenRepairBay(g); break;
    case StoreFuel: OpenFuelStation(g); break;
    case StoreTrade: OpenTradeCenter(g); break;
    case StoreWeapons: OpenWeaponShop(g); break;
    case StoreHiring: OpenHiringAgency(g); break;
    // Only the casino is handed the store's name, which becomes its caption.
    case StoreCasino: OpenCasino(g, store.Name); break;
    case StoreInformation: OpenInformationCenter(g); break;
    case StoreEngines: OpenEngineStore(g); break;
    case StoreCargoUpgrades: OpenCargoUpgrades(g); break;
    case StoreFuelTanks: OpenFuelTankUpgrades(g); break;
    default: break; // an empty front
    }
}

void LaunchFromPlanet(Game& g)
{
    LoadGameSounds(g);
    g.ui().UnloadScreen(ScreenId::PlanetTrade);
    UpdateCashDisplay(g);
}

} // namespace kestrov
