#pragma once
// The program's own actions as the screens reach them: the game start from
// the menu, the load dialog, the menu at the end of a game, help and the way
// out. The App implements them.

namespace kestrov {

class Shell {
public:
    virtual ~Shell() = default;

    // The menu's new-game button: callsign prepared, new-game screen modal.
    virtual void newGame() = 0;
    // Starts the game the new-game screen or the load dialog chose.
    virtual void startGame() = 0;
    // The menu's load button: the load dialog, then the chosen game.
    virtual void openLoadDialog() = 0;
    // The main menu with the next tip of the moment (the end of a game).
    virtual void showMenu() = 0;
    // F1: the help window, at a readable size on the screen it was asked
    // from (beside that screen when there is room).
    virtual void openHelp() = 0;
    // QuitGame: the one way out of the program.
    virtual void quitGame() = 0;
};

} // namespace kestrov
