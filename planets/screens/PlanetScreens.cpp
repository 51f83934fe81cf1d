// The planets' screens in the screen table: the planet after a landing, the
// trade center and its quantity dialog, the outfitters, the price index,
// the shipyard and the repair bay.
#include "core/screens/ScreenTable.h"

#include "planets/screens/frmCasino.h"
#include "planets/screens/frmEngines.h"
#include "planets/screens/frmFuelStation.h"
#include "planets/screens/frmPlanet.h"
#include "planets/screens/frmPlanetTrade.h"
#include "planets/screens/frmQuanity.h"
#include "planets/screens/frmRepair.h"
#include "planets/screens/frmRepairAddCargo.h"
#include "planets/screens/frmRepairAddFuel.h"
#include "planets/screens/frmShipSales.h"
#include "planets/screens/frmWeaponShop.h"
#include "planets/screens/frmWeaponsMenu.h"
#include "planets/screens/frmWorld.h"

namespace kestrov {

void RegisterPlanetScreens(ScreenTable& table)
{
    using enum ScreenLifetime;
    using enum ScreenModality;
    // Shown from inside the tick: the landing waits until the launch. The
    // fire keys press nothing on it.
    table.add({.id = ScreenId::Planet, .helpName = "Planet screen", .kind = WindowKind::FullScreen,
               .keys = ScreenKeys::EscAndClickOnly,
               .make = [](const ScreenContext& c) { return new frmPlanet(c.g); }});
    // Loaded at the first visit of a landing, hidden by its close button and
    // unloaded by the launch, so a second visit finds it unchanged.
    table.add({.id = ScreenId::PlanetTrade, .helpName = "Trade center",
               .kind = WindowKind::FullScreen, .lifetime = KeptUntilUnloaded,
               .make = [](const ScreenContext& c) { return new frmPlanetTrade(c.g); },
               .sync = Call(&frmPlanetTrade::syncFromState)});
    table.add({.id = ScreenId::Quanity, .helpName = "Select Purchase Quanity", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmQuanity(c.g); }});
    table.add({.id = ScreenId::Casino, .helpName = "Casino", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmCasino(c.g, c.owner); }});
    // The outfitters, each over the planet screen.
    table.add({.id = ScreenId::EngineStore, .helpName = "Engine Sales", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmEngines(c.g, c.owner); }});
    table.add({.id = ScreenId::WeaponShop, .helpName = "Weapons Shop", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWeaponShop(c.g, c.owner); }});
    table.add({.id = ScreenId::FuelStation, .helpName = "Fuel Station", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmFuelStation(c.g, c.owner); }});
    table.add({.id = ScreenId::FuelTankUpgrade, .helpName = "Fuel Tanks", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmRepairAddFuel(c.g, c.owner); }});
    table.add({.id = ScreenId::CargoUpgrade, .helpName = "Cargo Upgrades", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmRepairAddCargo(c.g, c.owner); }});
    table.add({.id = ScreenId::InformationCenter, .helpName = "Information Center", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWeaponsMenu(c.g, c.owner); }});
    // The cockpit's, the trade center's and the add-waypoint dialog's "PNDX".
    table.add({.id = ScreenId::World, .helpName = "Price index", .kind = WindowKind::FullScreen,
               .make = [](const ScreenContext& c) { return new frmWorld(c.g, c.owner); }});
    // The stores load afresh at every visit: new values, a new rate.
    table.add({.id = ScreenId::ShipSales, .helpName = "Ship Sales", .kind = WindowKind::ToolWindow, .closeBox = false,
               .make = [](const ScreenContext& c) { return new frmShipSales(c.g, c.owner); }});
    // Refreshed after every point of a repair.
    table.add({.id = ScreenId::RepairBay, .helpName = "Ship Repairs", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmRepair(c.g, c.owner); },
               .sync = Call(&frmRepair::syncFromState)});
}

} // namespace kestrov
