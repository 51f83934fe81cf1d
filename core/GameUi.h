#pragma once
// The one way the game's rules reach the player beyond plain screen state:
// message boxes, screens that open on top of the cockpit, yielding to the
// event loop, and the clock. The program installs a Qt implementation; tests
// install a recording fake (tests/support/RecordingUi.h). NullUi answers
// every question with its default and opens nothing.

#include "platform/Display.h"

#include <QString>

namespace kestrov {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };
enum class MsgIcon { None, Question, Exclamation, Critical };

// Every screen of the game. The rules open the screens of a game with
// OpenScreen, each modally (the caller waits) but the navigation screen,
// which is modeless. The game start and the end of a game show, hide and
// unload the splash, the menu and the cockpit (ShowScreen, HideScreen,
// UnloadScreen below), and unload what a game left loaded; minimising the
// game hides the cockpit and shows the pause dialog without waiting, and
// closing that dialog shows the cockpit again. The menu's own
// screens (new game, load, options, about, help) are opened by the screens
// themselves (core/screens/Shell.h), not by the rules.
enum class ScreenId {
    Planet,      // frmPlanet, after a landing
    JumpGate,    // the jump gate screen
    NewsDesk,    // frmNewsDesk
    Pause,       // frmPauseGame
    Save,        // frmSave
    Splash,      // frmStart
    Menu,        // frmMenu
    Cockpit,     // frmMain
    Client,      // frmClient, the new-game screen (the menu's)
    World,       // frmWorld, the price index
    PlanetTrade, // frmPlanetTrade
    Nav,         // frmNav, the navigation screen
    Cargo,       // frmCargo
    Load,        // frmLoad (the menu's; the game start unloads it)
    Quanity,     // frmQuanity, the purchase quantity dialog
    GetName,     // frmGetName, the ship-name prompt (Game::GetName)
    RouteEditor, // frmWayP, the flown ship's route editor
    ListPilots,  // frmListPilots, the pilot roster
    ListShips,   // frmListShips, the fleet list
    ShipStats,   // frmShipStats
    ShipSales,   // frmShipSales, the shipyard
    RepairBay,   // frmRepair
    // The outfitters of a planet (planets/StoreScreens.h).
    EngineStore,       // frmEngines
    WeaponShop,        // frmWeaponShop
    FuelStation,       // frmFuelStation
    FuelTankUpgrade,   // frmRepairAddFuel
    CargoUpgrade,      // frmRepairAddCargo
    InformationCenter, // frmWeaponsMenu
    // The menu's, and F1's.
    Config,      // frmConfig, the options dialog
    About,       // frmAbout
    Help,        // the help window
    // The hiring agency of a planet (planets/StoreScreens.h).
    HirePilots,  // frmHirePilots
    // Opened by the route editor.
    WayPadd,     // frmWayPadd, the route editor's buy/sell waypoint dialog
    WayPaddFuelStop, // frmWayPaddFuelStop, its fuel-stop dialog
    // The casino of a planet (planets/StoreScreens.h).
    Casino,      // frmCasino, titled by its store's name (g.CasinoScreen)
};

class GameUi {
public:
    virtual ~GameUi() = default;

    // A modal message box with the program's title and no icon.
    virtual MsgResult MessageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok) = 0;
    // The same with an icon, for the few questions that show one. A UI that
    // draws no icons may leave it to MessageBox.
    virtual MsgResult MessageBoxWithIcon(const QString& text, MsgButtons buttons, MsgIcon)
    {
        return MessageBox(text, buttons);
    }
    // A message the game shows by itself in flight (the loss of the last
    // ship), with OK: under the player's hands on the keys that fire, so its
    // button takes no keyboard and Space and Enter press nothing; Esc and a
    // click close it. A UI without that difference shows a MessageBox.
    virtual void MessageInFlight(const QString& text) { MessageBox(text, MsgButtons::Ok); }
    // Opens a screen; returns when a modal screen has closed.
    virtual void OpenScreen(ScreenId screen) = 0;
    // Lets pending window events run once (keys, clicks, repaints).
    virtual void DoEvents() = 0;
    // The current date and time as days since 30 Dec 1899 (fractions are the time of day).
    virtual double Now() = 0;
    // The display the game runs on: its colour depth and size. A UI without
    // a screen answers with DisplayInfo's defaults.
    virtual DisplayInfo Display() { return DisplayInfo{}; }

    // Screens the rules show without waiting (loading them on first use),
    // hide, or unload (a screen that is not loaded is left alone). Unloading
    // the cockpit while a tick runs takes effect after that tick.
    virtual void ShowScreen(ScreenId) {}
    virtual void HideScreen(ScreenId) {}
    virtual void UnloadScreen(ScreenId) {}
    // Repaints a shown screen from its state record at once (the splash's
    // progress while a game is set up).
    virtual void RefreshScreen(ScreenId) {}
    // The end of a game: the main menu with the next tip of the moment.
    virtual void ShowMenuWithNextTip() {}
    // A new space-view frame is in the cockpit's scr: the viewport shows it
    // (with the dashboard as the rules left it). A UI on a real display
    // shows at most one frame per display refresh and waits here for the
    // next one, as a copy synchronised to the display does.
    virtual void PresentViewport() {}
    // The program's one way out (the shell's QuitGame), taken after an error
    // it cannot run on after (core/ErrorBoundary.h). A UI without a program
    // leaves it.
    virtual void QuitProgram() {}
};

class NullUi final : public GameUi {
public:
    MsgResult MessageBox(const QString&, MsgButtons buttons) override
    {
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
    }
    void OpenScreen(ScreenId) override {}
    void DoEvents() override {}
    double Now() override { return 0.0; }
};

} // namespace kestrov
