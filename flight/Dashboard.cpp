/*
 * Carries out what the cockpit's buttons, switches and keys ask for: opening screens through
 * g.ui(), flipping switches on the flown ship (g.flown()), powering and ranging the lidar,
 * renaming the ship and showing its pilot. Each action writes game state and the display fields in
 * g.Cockpit, and the tick later reads and presents them.
 */
#include "flight/Dashboard.h"

#include "core/Game.h"
#include "core/GameEnd.h"
#include "flight/OwnShips.h"
#include "flight/ScreenLists.h"
#include "resources/Pictures.h"

namespace kestrov {

// ---- Screens ------------------------------------------------------------------

void ShowPauseDialog(Game& g)
{
    // The pause flag is set before the dialog opens, so the game is already paused while it shows.
    g.GamePaused = True16;
    g.ui().OpenScreen(ScreenId::Pause);
}

void MinimiseAndPause(Game& g)
{
    // ShowScreen here instead of OpenScreen is what makes this pause dialog modeless.
    g.ui().HideScreen(ScreenId::Cockpit);
    g.GamePaused = True16;
    g.ui().ShowScreen(ScreenId::Pause);
}

void OpenSaveDialog(Game& g)
{
    g.ui().OpenScreen(ScreenId::Save);
}

void OpenRouteEditor(Game& g)
{
    g.ui().OpenScreen(ScreenId::RouteEditor);
}

void OpenCargoList(Game& g)
{
    // The list is refilled on every opening, so it shows the cargo as it is now.
    FillCargoList(g);
    g.ui().OpenScreen(ScreenId::Cargo);
}

void OpenNavScreen(Game& g)
{
    FillNavPlanetTree(g);
    g.ui().OpenScreen(ScreenId::Nav); // modeless: the game runs on
}

void OpenPriceIndex(Game& g)
{
    g.ui().OpenScreen(ScreenId::World);
}

void OpenNewsDesk(Game& g)
{
    g.ui().OpenScreen(ScreenId::NewsDesk);
}

void OpenPilotList(Game& g)
{
    g.ui().OpenScreen(ScreenId::ListPilots);
}

void OpenShipList(Game& g)
{
    g.ui().OpenScreen(ScreenId::ListShips);
}

void OpenShipStats(Game& g)
{
    g.ui().OpenScreen(ScreenId::ShipStats);
}

// ---- Switches -------------------------------------------------------------------

void ToggleAutopilotSwitch(Game& g)
{
    Ship& ship = g.flown();
    // Only exactly 1 counts as engaged; any other value engages it by becoming 1.
    if (ship.AutopilotOn == 1) {
        ship.AutopilotOn = 0;
        // Turning the autopilot off also cuts thrust and stops the route, so neither keeps driving
        // the ship.
        ship.ThrustMode = ThrustOff;
        ship.Route.Running = False16;
    } else {
        ship.AutopilotOn = 1;
    }
    // Dark red acknowledges the click; the tick's label step recolours it.
    g.Cockpit.lblAutopilotColor = SwitchClickedColor;
    // The navigation screen's label is recoloured only while that screen is open.
    if (g.NavScreenOpen == True16)
        g.NavScreen.lblAutopilotColor = SwitchClickedColor;
}

void ToggleLandingSystem(Game& g)
{
    Ship& ship = g.flown();
    // Only 0 counts as off; any other value switches the system off.
    if (ship.IlsOn == 0) {
        ship.IlsOn = 1;
        g.Cockpit.lblGearColor = SwitchOnColor;
    } else {
        ship.IlsOn = 0;
        g.Cockpit.lblGearColor = SwitchOffColor;
    }
}

void ToggleRouteExecution(Game& g)
{
    Route& route = g.flown().Route;
    // Any value other than False16 counts as running and becomes False16.
    route.Running = route.Running == False16 ? True16 : False16;
}

// ---- Lidar ------------------------------------------------------------------------

namespace {

// The scanner screen without blips: its design picture, the lidar backdrop
// at the screen's size.
void ClearLidarScreen(Game& g)
{
    ++g.Cockpit.LidarScreenChanges;
    g.Cockpit.lscr = Pictures()
                         .picture(QStringLiteral("imlLidarScreen"), 1)
                         .scaled(LidarScreenSide, LidarScreenSide)
                         .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void ToggleLidarPower(Game& g)
{
    if (g.LidarPower == 0) {
        g.LidarPower = 1;
        g.Cockpit.imgPower = {QStringLiteral("imgPower"), 1};
        g.Cockpit.imgLidarRangeVisible = true;
    } else {
        g.LidarPower = 0;
        g.Cockpit.imgPower = {QStringLiteral("imgPower"), 2};
        g.Cockpit.imgLidarRangeVisible = false;
        // Only switching off clears the scanner; switching on leaves the screen for the lidar
        // drawing to fill.
        ClearLidarScreen(g);
    }
}

void SelectLidarRange(Game& g, int cell)
{
    // A cell outside 0..2 changes nothing. For cell 1, LidarRange becomes 280 and the selector
    // shows picture 2.
    if (cell < 0 || cell > 2)
        return;
    g.LidarRange = LidarRangeOfCell[cell];
    g.Cockpit.imgLidarRange = {QStringLiteral("imgLidarRange"), cell + 1};
}

// ---- The flown ship ------------------------------------------------------------------

void RenameFlownShip(Game& g)
{
    const QString name = AskShipName(g, g.CurShip, false);
    Ship& ship = g.flown();
    ship.Name = name;
    g.Cockpit.lblShipName = ship.Name;
    g.Cockpit.lblShipType = ship.EngineName;
}

// ---- The window ------------------------------------------------------------------------

void CockpitActivated(Game& g)
{
    g.NavScreenOpen = False16;
}

void CockpitUnloaded(Game& g)
{
    ReturnToMenu(g);
}

void SetPilotDisplay(Game& g, std::int32_t pilot)
{
    CockpitState& c = g.Cockpit;
    // A pilot id that g.Pilots does not hold still shows the labels, but with no portrait.
    const bool shown = pilot != -1;
    if (shown && g.Pilots.contains(pilot))
        c.imgPilot = {QStringLiteral("imlCombined"), g.Pilots[pilot].Portrait};
    else
        c.imgPilot.clear();
    c.imgPilotVisible = shown;
    c.lblORDERSVisible = shown;
    c.lblActionVisible = shown;
}

} // namespace kestrov
