// The fleet's screens in the screen table: the hiring agency, the pilot
// roster, the fleet list, the route editor and its two add-waypoint dialogs.
#include "core/screens/ScreenTable.h"

#include "fleet/screens/frmHirePilots.h"
#include "fleet/screens/frmListPilots.h"
#include "fleet/screens/frmListShips.h"
#include "fleet/screens/frmWayP.h"
#include "fleet/screens/frmWayPadd.h"

namespace kestrov {

// Each add registers one screen: its id, its help name, a tool-window kind and a factory that
// builds the dialog from the context's game with no parent widget. Fields not named in an entry
// keep their default member values, since these are designated initializers.
void RegisterFleetScreens(ScreenTable& table)
{
    using enum ScreenLifetime;
    using enum ScreenModality;
    table.add({.id = ScreenId::HirePilots, .helpName = "Hiring agency", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmHirePilots(c.g); }});
    table.add({.id = ScreenId::ListPilots, .helpName = "List of Pilots", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmListPilots(c.g); }});
    table.add({.id = ScreenId::ListShips, .helpName = "Select Ship", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmListShips(c.g); }});
    table.add({.id = ScreenId::RouteEditor, .helpName = "Pilot Orders", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWayP(c.g); }});
    // The two add-waypoint entries build two different classes from the same header, frmWayPadd
    // and frmWayPaddFuelStop, under separate ids and help names.
    table.add({.id = ScreenId::WayPadd, .helpName = "Add Waypoint [Buy/Sell]", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWayPadd(c.g); }});
    table.add({.id = ScreenId::WayPaddFuelStop, .helpName = "Add Waypoint [fuel stop]", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWayPaddFuelStop(c.g); }});
}

} // namespace kestrov
