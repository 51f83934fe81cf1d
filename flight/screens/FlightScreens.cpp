// The flight deck's screens in the screen table: the cockpit, the jump gate
// and the ship-name prompt.
#include "core/screens/ScreenTable.h"

#include "core/Game.h"
#include "flight/screens/frmGetName.h"
#include "flight/screens/frmJump.h"
#include "flight/screens/frmMain.h"

namespace kestrov {

namespace {

// A cockpit loaded anew shows its design values; the tick bookkeeping stays.
void ResetCockpitRecord(Game& g)
{
    CockpitState fresh;
    fresh.TicksDropped = g.Cockpit.TicksDropped;
    fresh.FramesPresented = g.Cockpit.FramesPresented;
    g.Cockpit = std::move(fresh);
}

} // namespace

void RegisterFlightScreens(ScreenTable& table)
{
    using enum ScreenLifetime;
    using enum ScreenModality;
    table.add({.id = ScreenId::Cockpit, .kind = WindowKind::FullScreen, .lifetime = KeptUntilUnloaded,
               .modality = Modeless, .make = [](const ScreenContext& c) { return new frmMain(c.g); },
               .sync = Call(&frmMain::syncFromState), .unloaded = ResetCockpitRecord});
    // Shown from inside the tick: the tick waits until it closes.
    table.add({.id = ScreenId::JumpGate, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmJump(c.g); }});
    table.add({.id = ScreenId::GetName, .kind = WindowKind::ToolWindow,
               .make = [](const ScreenContext& c) { return new frmGetName(c.g, c.owner); }});
}

} // namespace kestrov
