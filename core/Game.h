#pragma once
// The game context: every table and scalar of one program run's world, the
// random generator, the live options, the view buffers and the screen state
// records. Rules take it by reference (`Game& g`); there are no hidden
// globals. Values here are the program-start values; a game start (StartGame)
// resets what a game start resets, and the rest carries over between games
// of the same run as the world's rules say.
//
// Names follow the world's own vocabulary: g.Ships, g.CurShip, g.Cash ...

#include "core/CockpitDesign.h"
#include "core/CockpitState.h"
#include "core/GameClock.h"
#include "core/Currency.h"
#include "core/GameUi.h"
#include "core/Options.h"
#include "core/PauseState.h"
#include "core/Random.h"
#include "core/ShellState.h"
#include "core/Table.h"
#include "core/WorldRecords.h"
#include "flight/FlightState.h"
#include "planets/OutfitterState.h"
#include "fleet/FleetState.h"
#include "planets/PlanetState.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <memory>

namespace kestrov {

class JoystickDevice;
class WaveMixer;

// The least and greatest coordinates, on one axis, of what moves with the
// world rather than on its own accord: the active planets and the gates in
// use. Empty (the infinities) while nothing has been taken.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// Where the planets and gates lie on both axes.
struct FixedWorldExtent {
    Extent Y, X;
};

class Game {
public:
    // A game context drawing from the given generator (seeded or scripted);
    // with none, a clock-seeded one. The UI defaults to NullUi.
    explicit Game(std::unique_ptr<RandomSource> rng = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One draw in [0, 1) from the game's one generator.
    float Rnd() { return rng_->Rnd(); }
    // Re-seed the generator from the clock.
    void Randomize() { rng_->Randomize(); }
    RandomSource& rng() { return *rng_; }
    void setRng(std::unique_ptr<RandomSource> rng);

    GameUi& ui() { return *ui_; }
    // Installs the program's (or a test's) UI; the context does not own it.
    // nullptr puts NullUi back.
    void setUi(GameUi* ui) { ui_ = ui ? ui : &nullUi_; }

    // ---- World tables -------------------------------------------------
    Table<Ship> Ships;                                  // 0..ShipsUB
    std::int16_t CurShip = 0;                           // the flown ship
    FixedTable<kestrov::Route, PresetCount> Presets;
    FixedTable<Planet, PlanetCount> Planets;
    FixedTable<SystemMarker, SystemMarkerSlots> SystemMarkers;
    FixedTable<Commodity, CommodityCount> Commodities;
    Table<Engine> Engines;                              // 0..EnginesUB
    FixedTable<kestrov::Weapon, WeaponCount> Weapons;
    FixedTable<ShipModel, ShipModelCount> ShipModels;
    Table<Pilot> Pilots;                                // 0..PilotsUB
    FixedTable<Pilot, CandidateCount> Candidates;
    FixedTable<Enemy, EnemyCount> Enemies;
    FixedTable<Shot, ShotCount> Shots;
    FixedTable<double, PodCount> PodY, PodX, PodVelY, PodVelX;
    FixedTable<std::int32_t, PodCount> PodActive;       // 0 none; 1..9 present (animation picture)
    FixedTable<SoundSlot, SoundSlotCount> SoundSlots;
    FixedTable<QString, MessageQueueSlots> MessageQueue; // lines 0..5 shown
    // The lines 0..5 as this frame's view shows them (DrawMessages), kept
    // through the daily scroll until the frame is presented.
    std::array<QString, MessageLines> MessagesShown;
    Table<QString> NewsLog;                             // 0..NewsLogUB; element 0 stays empty

    // Particles of the space view.
    FixedTable<double, ParticleCount> StarY, StarX, StarState;
    FixedTable<double, ParticleCount> ExhaustY, ExhaustX, ExhaustVelY, ExhaustVelX;
    FixedTable<std::int32_t, ParticleCount> ExhaustLife;
    FixedTable<double, ParticleCount> DamageFxY, DamageFxX;
    FixedTable<std::int32_t, ParticleCount> DamageFxState;

    // Upper bounds of the growing tables, as the world names them.
    std::int32_t ShipsUB() const { return Ships.ub(); }
    std::int32_t EnginesUB() const { return Engines.ub(); }
    std::int32_t PilotsUB() const { return Pilots.ub(); }
    std::int32_t NewsLogUB() const { return NewsLog.ub(); }

    Ship& flown() { return Ships[CurShip]; }

    // ---- Program and player ------------------------------------------
    QString AppFolder;            // program folder with its trailing separator
    QString HelpFile;             // the help document, in AppFolder
    QString PlayerName;
    QString FirstShipName;
    Bool16 LoadRequested = False16;
    QString LoadFileName;

    // ---- Economy and date ---------------------------------------------
    Currency Cash;
    double GameDate = 0;
    double Inflation = 0;
    double LendingRate = 0;
    std::int32_t RateDayCounter = 0;      // not reset by a game start
    std::int16_t LastMarketEventItem = 0; // not reset by a game start
    std::int32_t CurPlanet = 0;           // not reset
    std::int32_t CurStore = 0;            // not reset
    std::int32_t SelectedCommodity = 0;   // not reset
    std::int32_t SelectedPlanet = 0;      // not reset

    // ---- Time ------------------------------------------------------------
    std::int32_t TickPhase = 0;
    std::int32_t TickCount = 0;    // ticks since program start; saturates, only > 5 matters
    std::int32_t DayCountdown = 0;
    std::int32_t PayrollDay = 1;
    std::int32_t GameStopped = 0;  // 1 = the game has ended
    Bool16 GamePaused = False16;   // not reset
    // Where the planets and gates lay as the last tick's drift began: the
    // step they all take together follows from it (KeepTheWorldInside,
    // DriftWithTheWorld, core/EngineServices.h). Empty before the first tick.
    FixedWorldExtent DriftExtent;

    // ---- View -----------------------------------------------------------
    std::int32_t ViewMargin = 100;
    std::int32_t ViewSize = 600;
    std::int32_t ViewportSize = 600;
    std::int32_t ViewportMax = 0;
    std::int32_t LowResMode = 0;
    Bool16 ScreenTooSmall = False16;
    Bool16 DrawSolid = True16;
    std::int32_t ZoomWidth = 600;
    std::int32_t ZoomHeight = 600;
    Bool16 TimeCompression = False16;    // not reset
    std::int32_t ShowFps = 0;
    double FrameCount = 0;
    double FpsStartTime = 0;
    std::int32_t PlanetBufferImage = 0;  // not reset

    // ---- Lidar and navigation map --------------------------------------
    std::int32_t LidarRange = 140;
    std::int32_t LidarPower = 1;
    std::int32_t LidarHover = HoverNone;
    std::int32_t LidarMouseY = 0, LidarMouseX = 0;
    std::int32_t GaugesEnabled = 1;
    Bool16 NavScreenOpen = False16;
    std::int32_t NavZoom = 200;
    std::int32_t NavCentre = 0;    // the map's centre column (half its width)
    std::int32_t NavCentreY = 0;   // the map's centre row (half its height)
    std::int32_t NavHover = HoverNone;
    std::int32_t NavMouseY = 0, NavMouseX = 0;

    // ---- Controls ---------------------------------------------------------
    std::int16_t TurnCmd = TurnNone;     // not reset
    std::int32_t FireKey = 0;
    // The keys down in the cockpit whose release ends a command (turning,
    // thrust, fire), by key code: kept by the key handlers, emptied when the
    // cockpit loses the keyboard (ReleaseHeldKeys, flight/CockpitKeys.h).
    std::bitset<256> HeldKeys;
    // Keys whose command ReleaseHeldKeys ended while they were still down:
    // their own release, when it comes, ends nothing more (the flown ship may
    // be another by then). A new press of the key clears its mark.
    std::bitset<256> KeysEndedEarly;
    std::int32_t InputChanged = 0;       // not reset
    Bool16 JoystickEnabled = False16;
    std::int32_t JoyCenterY = 0, JoyCenterX = 0;
    JoystickDevice* Joystick = nullptr;  // the game controller (not owned); none: never read
    std::int16_t ExplosionCounter = 0;
    std::int32_t EnemyAlert = 0;

    // ---- Sound -------------------------------------------------------------
    std::int32_t EngineSoundOn = 0;
    std::int32_t SoundState = 0;         // -1 when the mixer failed to open, 1 when open
    WaveMixer* Mixer = nullptr;          // the sound mixer (not owned); none: silent
    std::int32_t WaveSession = 0;        // the mixer session, 0 when none
    Table<std::int32_t> WaveHandles;     // the wave loaded into each slot, 0 none
    std::int32_t WaveHandlesUB() const { return WaveHandles.ub(); }

    // ---- The ticks and how they are driven --------------------------------
    GameClock Clock;

    // ---- Live settings (the options dialog) -------------------------------
    Options options;

    // ---- Screen state records (what the rules show) ------------------------
    SplashState Splash;           // frmStart
    MenuState Menu;               // frmMenu
    CockpitState Cockpit;         // frmMain
    CockpitLayoutRecord CockpitLayout; // frmMain's geometry (LayoutCockpit)
    NavScreenState NavScreen;     // frmNav
    CargoListState CargoList;     // frmCargo
    PriceIndexState PriceIndex;   // frmWorld, the price index
    GetNameState GetName;         // frmGetName, the ship-name prompt
    PlanetScreenState PlanetScreen; // frmPlanet
    TradeCenterState TradeCenter;   // frmPlanetTrade's cash, lists, title and picture
    QuanityState Quanity;           // frmQuanity
    ShipSalesState ShipSales;       // frmShipSales
    RepairBayState RepairBay;       // frmRepair
    OutfitterScreens Outfitters;    // the engine, weapon, fuel, upgrade and information stores
    CasinoScreenState CasinoScreen; // frmCasino's caption
    PauseDialogState PauseDialog; // frmPauseGame
    HiringAgencyState HiringAgency; // frmHirePilots
    PilotRosterState PilotRoster;   // frmListPilots
    ShipListState ShipList;         // frmListShips
    RouteEditorState RouteEditor;   // frmWayP
    AddWaypointState AddWaypoint;   // frmWayPadd, frmWayPaddFuelStop

    // ---- View buffers -------------------------------------------------------
    // Index LowResMode: 0 the 800-pixel buffer of the 600-pixel view, 1 the
    // 600-pixel buffer of the 400-pixel view. The lidar is 100 x 100.
    QImage ViewBuffer[2];
    QImage LidarBuffer;
    // The navigation map's buffer; sized by the navigation screen (null
    // until then), redrawn from nothing every tick while that screen is open.
    QImage NavBuffer;
    // The 100 x 100 scratch buffer of the big planets: it holds picture
    // PlanetBufferImage of imlSt1 for stretching (kept for the whole run).
    QImage PlanetBuffer;
    QImage& viewBuffer() { return ViewBuffer[LowResMode]; }

private:
    std::unique_ptr<RandomSource> rng_;
    NullUi nullUi_;
    GameUi* ui_ = &nullUi_;
};

} // namespace kestrov
