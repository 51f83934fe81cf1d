// The planets' screens in the screen table: the planet after a landing, the
// trade center and its quantity dialog, the outfitters.
#include "core/screens/ScreenTable.h"

#include "planets/screens/frmEngines.h"
#include "planets/screens/frmFuelStation.h"
#include "planets/screens/frmHullUpgrades.h"
#include "planets/screens/frmPlanet.h"
#include "planets/screens/frmPlanetTrade.h"
#include "planets/screens/frmQuanity.h"
#include "planets/screens/frmWeaponShop.h"
#include "planets/screens/frmWeaponsMenu.h"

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
    table.add({.id = ScreenId::PlanetTrade, .lifetime = KeptUntilUnloaded,
               .make = [](const ScreenContext& c) { return new frmPlanetTrade(c.g); },
               .sync = Call(&frmPlanetTrade::syncFromState)});
    table.add({.id = ScreenId::Quanity, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmQuanity(c.g); }});
    // The outfitters, each over the planet screen.
    table.add({.id = ScreenId::EngineStore,
               .make = [](const ScreenContext& c) { return new frmEngines(c.g, c.owner); }});
    table.add({.id = ScreenId::WeaponShop,
               .make = [](const ScreenContext& c) { return new frmWeaponShop(c.g, c.owner); }});
    table.add({.id = ScreenId::FuelStation,
               .make = [](const ScreenContext& c) { return new frmFuelStation(c.g, c.owner); }});
    table.add({.id = ScreenId::FuelTankUpgrade,
               .make = [](const ScreenContext& c) { return new frmRepairAddFuel(c.g, c.owner); }});
    table.add({.id = ScreenId::CargoUpgrade,
               .make = [](const ScreenContext& c) { return new frmRepairAddCargo(c.g, c.owner); }});
    table.add({.id = ScreenId::InformationCenter,
               .make = [](const ScreenContext& c) { return new frmWeaponsMenu(c.g, c.owner); }});
}

} // namespace kestrov
