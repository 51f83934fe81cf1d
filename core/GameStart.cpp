#include "core/GameStart.h"

#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Joystick.h"
#include "core/Numbers.h"
#include "core/PauseRules.h"
#include "core/SaveGame.h"
#include "fleet/Routes.h"
#include "flight/Catalogues.h"
#include "flight/OwnShips.h"
#include "flight/SpaceView.h"
#include "flight/TargetInfo.h"
#include "planets/Commodities.h"
#include "planets/Economy.h"
#include "planets/World.h"
#include "resources/Pictures.h"

namespace kestrov {

namespace {

constexpr int ProgressSteps = 10;

void Progress(Game& g, int value)
{
    g.Splash.ProgressValue = value;
    g.ui().RefreshScreen(ScreenId::Splash);
}

// Width of the star backdrop of the view: 600 pixels, 400 in the
// low-resolution mode.
int BackdropWidth(const Game& g)
{
    return g.LowResMode == 0 ? 600 : 400;
}

// The splash with its progress bar over the hidden menu.
void ShowSplash(Game& g)
{
    g.Randomize();
    g.ui().ShowScreen(ScreenId::Splash);
    g.ui().HideScreen(ScreenId::Menu);
    g.Splash.WaitText = QStringLiteral("Loading");
    g.Splash.ProgressVisible = true;
    g.Splash.ProgressMax = ProgressSteps;
    Progress(g, 1);
}

// The pictures (the picture-holder screens of old), then the cockpit.
void LoadPictures(Game& g)
{
    Pictures(); // built once, kept to the end of the program
    for (int value = 2; value <= 8; ++value)
        Progress(g, value);
}

// The navigation map's zoom and hover, the day and payroll counters, the
// frame counter.
void ResetCounters(Game& g)
{
    g.NavZoom = 200;
    g.NavHover = HoverNone;
    g.DayCountdown = 0;
    g.PayrollDay = 1;
    g.FrameCount = 0;
    g.FpsStartTime = g.ui().Now();
    g.ShowFps = 0;
}

// A screen under 500 pixels gets the 400-pixel view whatever the option
// says; the viewport and the view never exceed the last layout's maximum.
void ChooseViewSize(Game& g)
{
    if (g.ui().Display().height < 500)
        g.LowResMode = 1;
    g.ViewportSize = g.LowResMode == 0 ? 600 : 400;
    if (g.ViewportMax < g.ViewportSize)
        g.ViewportSize = g.ViewportMax;
    g.ViewSize = BackdropWidth(g);
    if (g.ViewportMax < g.ViewSize)
        g.ViewSize = g.ViewportMax;
}

// The lidar switched on at its middle range, the gauges on, the message
// lines empty and the tick phase at its start.
void ResetLidarAndMessages(Game& g)
{
    g.GaugesEnabled = 1;
    g.LidarRange = 140;
    g.Cockpit.imgLidarRange = {QStringLiteral("imgLidarRange"), 2}; // the middle cell
    g.Cockpit.imgLidarRangeVisible = true;
    g.Cockpit.imgPower = {QStringLiteral("imgPower"), 1};           // switched on
    for (int i = 0; i < MessageLines; ++i)
        g.MessageQueue[i] = QString();
    g.TickPhase = 0;
    g.LidarPower = 1;
}

// Starting cash, the engine, weapon and ship catalogues; no news, no pilots.
void ResetCatalogues(Game& g)
{
    g.Cash = Currency(4000);
    InitEngineCatalogue(g);
    InitWeaponCatalogue(g);
    InitShipModels(g);
    g.NewsLog.redim(0);
    g.Pilots.redim(0);
}

// The fleet: ship 0, a new ship of model 0 bought long ago, flown, without
// a target; slot 1 free.
void CreateFirstShip(Game& g)
{
    g.CurShip = 0;
    g.Ships.redim(1);
    Ship ship = NewShipOfModel(g, 0);
    ship.PurchaseDate = FirstShipPurchaseDate;
    g.Ships[g.CurShip] = std::move(ship);
}

// No explosion, the zoom at the view's size, the view margin, the layout.
void ResetView(Game& g)
{
    g.ExplosionCounter = 0;
    g.ZoomHeight = g.ViewSize;
    g.ZoomWidth = g.ViewSize;
    g.Cockpit.lblZoom = Str(g.ZoomHeight);
    g.ViewMargin = 100;
    LayoutCockpit(g);
}

// The player's shots and the enemy slots, all free.
void ResetShotsAndEnemies(Game& g)
{
    for (Shot& shot : g.Shots) {
        shot.PosY = 0;
        shot.PosX = 0;
        shot.VelY = 0;
        shot.VelX = 0;
        shot.Age = 1;
        shot.Active = False16;
    }
    g.Enemies.reset();
    for (Enemy& e : g.Enemies) {
        e.PosY = -100;
        e.PosX = 1;
        e.VelY = 0;
        e.VelX = 0;
        e.ShotY = -100;
        e.ShotX = -100;
        e.ShotVelY = 0;
        e.ShotVelX = 0;
        e.ExplodeFrame = 0;
        e.SpawnRoll = 1;
        e.Friction = 1;
        e.Heading = 0;
        e.ShotLife = 0;
        e.WantedHeading = 1;
        e.DestPlanet = EnemyIdle;
    }
}

// Planets, stars, and the 91 cargo pods (inactive, -100 to 498).
void CreateWorldAndPods(Game& g)
{
    CreateWorld(g);
    InitStarField(g);
    for (std::int32_t j = 0; j < PodCount; ++j) {
        g.PodY[j] = Int(static_cast<double>(g.Rnd()) * 599 - 100);
        g.PodX[j] = Int(static_cast<double>(g.Rnd()) * 599 - 100);
        g.PodActive[j] = 0;
        g.PodVelY[j] = 0;
        g.PodVelX[j] = 0;
    }
}

// A fresh draw of the economy.
void SetUpEconomy(Game& g)
{
    g.Randomize();
    InitEconomy(g);
    g.DayCountdown = 0;
    Progress(g, 9);
}

// The joystick's position at the start is its centre.
void ResetControlsAndStock(Game& g)
{
    g.FireKey = 0;
    g.LidarHover = HoverNone;
    g.EnemyAlert = 0;
    JoystickReading reading;
    ReadJoystick(g, 0, reading);
    g.JoyCenterX = reading.X;
    g.JoyCenterY = reading.Y;
    SeedPlanetStock(g);
}

// A complete fresh world, in this order: the counters, the view size, the
// lidar and the message lines, the cash, catalogues, news log and pilots,
// the first ship, the zoom and the cockpit's layout, the shots and the
// enemies, the planets, stars and pods, the economy and the date, the
// controls and the planets' stock, the pause options, the route presets.
void BuildFreshWorld(Game& g)
{
    ResetCounters(g);
    ChooseViewSize(g);
    ResetLidarAndMessages(g);
    ResetCatalogues(g);
    CreateFirstShip(g);
    ResetView(g);
    ResetShotsAndEnemies(g);
    CreateWorldAndPods(g);
    SetUpEconomy(g);
    ResetControlsAndStock(g);
    LoadPauseDialogOptions(g);
    ClearPresets(g);
}

// The cash labels, the full progress bar and, for a new game, the target:
// it starts without one. A loaded game's flown ship takes the helm and its
// targets are taken up as the cockpit appears (TakeHelmOfLoadedGame).
void FinishWorld(Game& g, bool loaded)
{
    UpdateCashDisplay(g);
    Progress(g, ProgressSteps);
    if (!loaded)
        ClearTarget(g);
    g.GameStopped = 0;
}

// A saved game over the fresh world. A file that cannot be read starts
// no game: its message is shown and the menu comes back.
bool ReadRequestedGame(Game& g)
{
    const LoadResult result = LoadGame(g);
    g.ui().UnloadScreen(ScreenId::Load);
    if (!result.loaded()) {
        g.ui().MessageBox(result.message);
        g.LoadRequested = False16;
        g.GameStopped = 1;
        g.Splash.ProgressVisible = false;
        g.ui().UnloadScreen(ScreenId::Splash);
        g.ui().ShowScreen(ScreenId::Menu);
        return false;
    }
    return true;
}

// The cockpit appears with its side panel switched off for a
// moment; a new game's first ship gets its name, a loaded game's flown ship
// takes the helm and the targets are taken up once the map, whose unloading
// empties its record, is gone.
void ShowCockpit(Game& g)
{
    g.Cockpit.picGTSVisible = false;
    g.ui().ShowScreen(ScreenId::Cockpit);
    g.ui().HideScreen(ScreenId::Splash);
    g.Splash.ProgressVisible = false;

    if (g.LoadRequested == False16) {
        Ship& ship = g.Ships[0];
        ship.Name = g.FirstShipName;
        g.Cockpit.lblShipName = ship.Name;
        g.Cockpit.lblShipType = ship.EngineName;
    }

    g.Cockpit.picGTSVisible = true;
    g.ui().UnloadScreen(ScreenId::Splash);
    g.ui().UnloadScreen(ScreenId::Nav);
    if (g.LoadRequested != False16)
        TakeHelmOfLoadedGame(g);
    g.LoadRequested = False16;
    g.ui().RefreshScreen(ScreenId::Cockpit);
}

// "Limit:" runs a tick per timer event; "Run Wide Open" runs them back
// to back.
void ChooseTimingMode(Game& g)
{
    g.Clock.RunWideOpen = g.options.RunWideOpen;
    g.Clock.Timer1Interval = g.options.RunWideOpen ? 0 : g.options.SpeedInterval;
}

} // namespace

void TakeHelmOfLoadedGame(Game& g)
{
    SwitchToShip(g, g.CurShip);
    TakeUpLoadedTargets(g);
}

void TakeUpLoadedTargets(Game& g)
{
    for (std::int32_t i = 0; i <= g.ShipsUB(); ++i) {
        Ship& ship = g.Ships[i];
        if (IsPodTarget(ship.Target) || IsEnemyTarget(ship.Target))
            ship.Target = TargetNone; // the destination point stays
        else if (ship.inUse() && IsPlanetTarget(ship.Target) && g.Planets.contains(ship.Target))
            SetPlanetDestination(g, i);
    }
    // The flown ship's name line: the planet's name and picture (range
    // "range: --" until the tick measures it), or the free point's
    // coordinates without a picture or a range.
    UpdateTargetInfo(g);
    if (IsPlanetTarget(g.flown().Target))
        ClearTargetViewer(g);
    else
        g.NavScreen.lblNAV = g.Cockpit.lblNAV; // the map, when it opens, names no free point itself
}

void SetUpNewGameWorld(Game& g)
{
    BuildFreshWorld(g);
    FinishWorld(g, false);
}

bool StartGame(Game& g)
{
    ShowSplash(g);
    LoadPictures(g);
    BuildFreshWorld(g);
    const bool loading = g.LoadRequested != False16;
    if (loading && !ReadRequestedGame(g))
        return false;
    FinishWorld(g, loading);
    ShowCockpit(g);
    ChooseTimingMode(g);
    return true;
}

} // namespace kestrov
