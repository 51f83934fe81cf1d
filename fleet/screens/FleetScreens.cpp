// The fleet's screens in the screen table: the hiring agency, the pilot
// roster, the fleet list, the route editor and its two add-waypoint dialogs.
#include "core/screens/ScreenTable.h"

#include "fleet/screens/frmHirePilots.h"
#include "fleet/screens/frmListPilots.h"
#include "fleet/screens/frmListShips.h"
#include "fleet/screens/frmWayP.h"
#include "fleet/screens/frmWayPadd.h"

namespace kestrov {

void RegisterFleetScreens(ScreenTable& table)
{
    using enum ScreenLifetime;
    using enum ScreenModality;
    table.add({.id = ScreenId::HirePilots, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmHirePilots(c.g); }});
    table.add({.id = ScreenId::ListPilots, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmListPilots(c.g); }});
    table.add({.id = ScreenId::ListShips, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmListShips(c.g); }});
    table.add({.id = ScreenId::RouteEditor, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWayP(c.g); }});
    table.add({.id = ScreenId::WayPadd, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWayPadd(c.g); }});
    table.add({.id = ScreenId::WayPaddFuelStop, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmWayPaddFuelStop(c.g); }});
}

} // namespace kestrov
