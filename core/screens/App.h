#pragma once
// The application object: owns the game context, installs the Qt GameUi and
// the sound mixer, keeps the program's screens (ScreenHost, made from the
// screen table: core/screens/ScreenTable.h) and drives the running game
// (GameDriver), and ends the game with a message when a screen's handler
// throws (core/screens/GameApplication.h). It is the screens' Shell: the game start from the menu, the
// load dialog, help, and QuitGame, the one way out.

#include "core/screens/Shell.h"
#include "platform/JoystickDevice.h"
#include "platform/WaveMixer.h"

#include <QObject>
#include <functional>
#include <memory>

namespace kestrov {

class Game;
class GameDriver;
class QtGameUi;
class ScreenHost;

class App : public QObject, public Shell {
    Q_OBJECT
public:
    // With no mixer given, the program's SDL2_mixer one.
    explicit App(std::unique_ptr<WaveMixer> mixer = nullptr);
    ~App() override;

    Game& game() { return *game_; }
    // The program's screens, by ScreenId.
    ScreenHost& screens() { return *screens_; }
    // Runs the game's ticks (core/screens/GameDriver.h).
    GameDriver& driver() { return *driver_; }

    // Start-up (Main): display check, program folder, splash, sound, options,
    // menu. Returns with the menu shown; the program then runs on its events.
    void Main();

    // ---- Shell ---------------------------------------------------------------------
    void newGame() override;
    void startGame() override;
    void openLoadDialog() override;
    void showMenu() override;
    void openHelp() override;
    // Writes the options, unloads the screens, closes the sound mixer and
    // ends the program at once.
    void quitGame() override;

    // How QuitGame ends the process (tests replace it).
    void setTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }

private:
    std::unique_ptr<WaveMixer> mixer_;
    std::unique_ptr<JoystickDevice> joystick_; // the first game controller
    std::unique_ptr<Game> game_;
    std::unique_ptr<QtGameUi> ui_;
    std::function<void()> terminate_;
    std::unique_ptr<ScreenHost> screens_;
    std::unique_ptr<GameDriver> driver_; // the running game
};

} // namespace kestrov
