// The flight deck's screens in the screen table: the cockpit, the jump gate,
// the ship-name prompt, the navigation map, the cargo list and the ship
// statistics.
#include "core/screens/ScreenTable.h"

#include "core/Game.h"
#include "flight/screens/frmCargo.h"
#include "flight/screens/frmGetName.h"
#include "flight/screens/frmJump.h"
#include "flight/screens/frmMain.h"
#include "flight/screens/frmNav.h"
#include "flight/screens/frmShipStats.h"

namespace kestrov {

namespace {

// A cockpit loaded anew shows its design values; the count of frames
// presented stays.
void ResetCockpitRecord(Game& g)
{
    CockpitState fresh;
    fresh.FramesPresented = g.Cockpit.FramesPresented;
    g.Cockpit = std::move(fresh);
}

// A map loaded anew shows its design values.
void ResetNavRecord(Game& g)
{
    g.NavScreenOpen = False16;
    g.NavScreen = NavScreenState{};
    g.NavBuffer = QImage();
}

} // namespace

void RegisterFlightScreens(ScreenTable& table)
{
    using enum ScreenLifetime;
    using enum ScreenModality;
    table.add({.id = ScreenId::Cockpit, .helpName = "Cockpit",
               .kind = WindowKind::FullScreen, .lifetime = KeptUntilUnloaded,
               .modality = Modeless, .make = [](const ScreenContext& c) { return new frmMain(c.g); },
               .sync = Call(&frmMain::syncFromState), .unloaded = ResetCockpitRecord});
    // Shown from inside the tick: the tick waits until it closes. The ship
    // may fly onto the gate in a fight, firing: the fire keys press nothing.
    table.add({.id = ScreenId::JumpGate, .helpName = "Jump Gate", .kind = WindowKind::ToolWindow, .closeBox = false,
               .keys = ScreenKeys::EscAndClickOnly,
               .make = [](const ScreenContext& c) { return new frmJump(c.g); }});
    table.add({.id = ScreenId::GetName, .helpName = "Ship name", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmGetName(c.g, c.owner); }});
    // The map: the game runs on while it is open; kept when hidden.
    table.add({.id = ScreenId::Nav, .helpName = "Navigation map",
               .kind = WindowKind::FullScreen, .lifetime = KeptUntilUnloaded,
               .modality = Modeless, .make = [](const ScreenContext& c) { return new frmNav(c.g); },
               .sync = Call(&frmNav::refresh), .unloaded = ResetNavRecord});
    table.add({.id = ScreenId::Cargo, .helpName = "Cargo Hold", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmCargo(c.g, c.owner); }});
    table.add({.id = ScreenId::ShipStats, .helpName = "Ship Stats", .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmShipStats(c.g, c.owner); }});
}

} // namespace kestrov
