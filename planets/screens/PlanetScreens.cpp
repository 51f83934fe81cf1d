// The planets' screens in the screen table: the planet after a landing, the
// trade center and its quantity dialog, the outfitters, the price index,
// the shipyard and the repair bay.
#include "core/screens/ScreenTable.h"

#include "planets/screens/frmCasino.h"
#include "planets/screens/frmEngines.h"
#include "planets/screens/frmFuelStation.h"
#include "planets/screens/frmHullUpgrades.h"
#include "planets/screens/frmPlanet.h"
#include "planets/screens/frmPlanetTrade.h"
#include "planets/screens/frmQuanity.h"
#include "planets/screens/frmRepair.h"
#include "planets/screens/frmShipSales.h"
#include "planets/screens/frmWeaponShop.h"
#include "planets/screens/frmWeaponsMenu.h"
#include "planets/screens/frmWorld.h"

namespace kestrov {

void RegisterPlanetScreens(ScreenTable& table)
{
    using enum ScreenLifetime;
    using enum ScreenModality;
    // Shown from inside the tick: the landing waits until the launch.
    table.add({.id = ScreenId::Planet, .kind = WindowKind::FullScreen,
               .make = [](const ScreenContext& c) { return new frmPlanet(c.g); }});
    // Loaded at the first visit of a landing, hidden by its close button and
    // unloaded by the launch, so a second visit finds it unchanged.
    table.add({.id = ScreenId::PlanetTrade, .kind = WindowKind::FullScreen, .lifetime = KeptUntilUnloaded,
               .make = [](const ScreenContext& c) { return new frmPlanetTrade(c.g); },
               .sync = Call(&frmPlanetTrade::syncFromState)});
    table.add({.id = ScreenId::Quanity, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmQuanity(c.g); }});
    table.add({.id = ScreenId::Casino, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmCasino(c.g, c.owner); }});
    // The outfitters, each over the planet screen.
    table.add({.id = ScreenId::EngineStore, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmEngines(c.g, c.owner); }});
    table.add({.id = ScreenId::WeaponShop, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWeaponShop(c.g, c.owner); }});
    table.add({.id = ScreenId::FuelStation, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmFuelStation(c.g, c.owner); }});
    table.add({.id = ScreenId::FuelTankUpgrade, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmRepairAddFuel(c.g, c.owner); }});
    table.add({.id = ScreenId::CargoUpgrade, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmRepairAddCargo(c.g, c.owner); }});
    table.add({.id = ScreenId::InformationCenter, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWeaponsMenu(c.g, c.owner); }});
    // The cockpit's, the trade center's and the add-waypoint dialog's "PNDX".
    table.add({.id = ScreenId::World, .kind = WindowKind::FullScreen,
               .make = [](const ScreenContext& c) { return new frmWorld(c.g, c.owner); }});
    // The stores load afresh at every visit: new values, a new rate.
    table.add({.id = ScreenId::ShipSales, .kind = WindowKind::ToolWindow, .closeBox = false,
               .make = [](const ScreenContext& c) { return new frmShipSales(c.g, c.owner); }});
    // Refreshed after every point of a repair.
    table.add({.id = ScreenId::RepairBay, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmRepair(c.g, c.owner); },
               .sync = Call(&frmRepair::syncFromState)});
}

} // namespace kestrov
