#pragma once
// The application object: owns the game context, installs the Qt GameUi and
// the sound mixer, and holds the single instance of every program screen.
//
// Screens are created on first use (the accessors below) and "unloaded" by
// destroying them later (deleteLater), never while one of their handlers may
// still run. A screen that stays for the whole run (the menu, the options
// dialog) is only hidden.
//
// Adding a screen:
//   - a QPointer<frmX> member beside the others, an accessor `frmX& x()` that
//     creates it on first use, and `unloadX()` when the screen is unloaded;
//   - a modal screen is opened with `showModal(x())`, which returns when the
//     screen has closed; a modeless one with `x().show()`;
//   - a screen that a rule opens gets a ScreenId (core/GameUi.h) and a case
//     in App::openScreen.

#include "core/GameUi.h"
#include "platform/WaveMixer.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace kestrov {

class Game;
class QtGameUi;
class frmStart;
class frmMenu;
class frmConfig;
class frmClient;
class frmPauseGame;
class frmPlanetTrade;
class GameDriver;
class HelpWindow;

class App : public QObject {
    Q_OBJECT
public:
    // With no mixer given, the program's SDL2_mixer one.
    explicit App(std::unique_ptr<WaveMixer> mixer = nullptr);
    ~App() override;

    Game& game() { return *game_; }
    // Runs the game's ticks and keeps the cockpit (core/screens/GameDriver.h).
    GameDriver& driver() { return *driver_; }

    // Start-up (Main): display check, program folder, splash, sound, options,
    // menu. Returns with the menu shown; the program then runs on its events.
    void Main();

    // ---- Screens (single instances, created on first use) -------------------
    frmStart& start();        // the splash (start-up and every game start)
    void unloadStart();
    frmMenu& menu();          // stays loaded; hidden while a game runs
    frmConfig& config();      // the options dialog: never unloaded
    frmClient& client();      // the new-game screen
    void unloadClient();
    bool clientLoaded() const { return !client_.isNull(); }
    HelpWindow& help();
    frmPauseGame& pause();    // the pause dialog (its rules load its options)
    void unloadPause();

    // Shows a screen modally; returns when it has closed.
    int showModal(QDialog& dialog);
    // Shows a full-screen program window (menu, splash, cockpit): borderless
    // and maximised.
    static void showMaximised(QWidget& window);

    // ---- Entry points ------------------------------------------------------------
    // The menu's new-game button: callsign prepared, new-game screen modal.
    void newGame();
    // The new-game screen's start button, once the names are stored and the
    // screen and the menu are hidden: starts the game.
    void startGameFromMenu();
    // The menu's load button: the load dialog.
    void openLoadDialog();
    // Shows the main menu with the next tip of the moment (the end of a game).
    void showMenu();
    // QuitGame: the one way out of the program. Writes the options, unloads
    // the screens, closes the sound mixer and ends the program at once.
    void quitGame();
    // F1 on the menu and the options dialog: the help window.
    void openHelp();
    // A screen a rule opens through GameUi::OpenScreen.
    void openScreen(ScreenId screen);
    // Screens a rule shows, hides, unloads or refreshes without waiting
    // (GameUi::ShowScreen ...); each screen's issue adds its cases.
    void showScreen(ScreenId screen);
    void hideScreen(ScreenId screen);
    void unloadScreen(ScreenId screen);
    void refreshScreen(ScreenId screen);

    // How QuitGame ends the process (tests replace it).
    void setTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }

private:
    std::unique_ptr<WaveMixer> mixer_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<QtGameUi> ui_;
    std::function<void()> terminate_;

    QPointer<frmStart> start_;
    QPointer<frmMenu> menu_;
    QPointer<frmConfig> config_;
    QPointer<frmClient> client_;
    QPointer<frmPauseGame> pause_;
    QPointer<HelpWindow> help_;
    QPointer<frmPlanetTrade> planetTrade_; // from a landing's first trade visit to the launch
    std::unique_ptr<GameDriver> driver_; // the running game and its cockpit
};

} // namespace kestrov
