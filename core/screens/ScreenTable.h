#pragma once
// The program's screens, one row each, keyed by ScreenId: how a screen is
// made, how long it lives, whether it is modal, and what border its window
// has. Each subsystem's screens/ folder registers its own rows
// (RegisterCoreScreens in core/screens/CoreScreens.cpp, and the flight,
// planet and fleet ones beside it); ScreenHost (core/screens/ScreenHost.h)
// makes, shows and unloads them from the rows.
//
// Adding a screen is one file (the screen) and one row; docs/ARCHITECTURE.md
// shows an example.

#include "core/GameUi.h"
#include "core/screens/ScreenStyle.h"

#include <functional>
#include <map>

class QWidget;

namespace kestrov {

class Game;
class ScreenHost;
class Shell;

// What a screen is given when it is made.
struct ScreenContext {
    Game& g;
    ScreenHost& screens; // the other screens, by ScreenId
    Shell& shell;        // the program's own actions (help, new game, quit)
    // The window it opens over: the active modal screen, else the cockpit
    // while it is shown, else the active window (the menu), if any. A screen
    // kept until unloaded usually takes no owner: it outlives the window it
    // was first opened over.
    QWidget* owner = nullptr;
};

enum class ScreenLifetime {
    PerOpening,        // made for each opening and destroyed when it closes
    KeptUntilUnloaded, // made on first use, kept (with what it shows) until unloaded
};

enum class ScreenModality {
    Modal,    // OpenScreen waits until it has closed
    Modeless, // OpenScreen shows it and returns
};

// What a fresh key press may press on the screen (or message box).
enum class ScreenKeys {
    // The button with the keyboard focus takes Space, the default button Enter.
    Buttons,
    // A screen the game opens by itself in flight (a landing, a jump gate),
    // under the player's hands on the keys that fire (Space, Enter): no
    // button takes the keyboard and none is the default, so those keys press
    // nothing; Esc (its cancel) and a click act. The host makes it so
    // (ApplyScreenFrame); the help names these screens, and its test holds
    // the two to each other. The message the game shows by itself in flight
    // (GameUi::MessageInFlight) answers the same way.
    EscAndClickOnly,
};

struct ScreenRow {
    using Factory = std::function<QWidget*(const ScreenContext&)>;
    using Hook = std::function<void(QWidget&)>;

    ScreenId id{};
    // The screen's name in the help document (docs/help/kestrov-help.html),
    // whose screen list names every screen the player sees; a test holds the
    // two to each other.
    const char* helpName = nullptr;
    WindowKind kind = WindowKind::Dialog;
    bool closeBox = true; // false: a title bar without the close box
    ScreenLifetime lifetime = ScreenLifetime::PerOpening;
    ScreenModality modality = ScreenModality::Modal;
    ScreenKeys keys = ScreenKeys::Buttons;
    Factory make{};      // a new screen; it has no parent unless it takes ctx.owner
    // Optional (empty members let a row name only what it uses):
    Hook sync{};         // mirrors the screen's state record: before every
                         // opening or showing, and on RefreshScreen
    Hook show{};         // replaces the plain show of ShowScreen
    std::function<void(Game&)> unloaded{}; // after it has been unloaded
};

// A factory for a screen whose constructor takes the context.
template <class Screen>
QWidget* Make(const ScreenContext& ctx)
{
    return new Screen(ctx);
}

// A hook calling a member of the screen, e.g. Call(&frmMain::syncFromState).
template <class Screen>
ScreenRow::Hook Call(void (Screen::*member)())
{
    return [member](QWidget& screen) { (static_cast<Screen&>(screen).*member)(); };
}

class ScreenTable {
public:
    // Adds a row; a second row for one ScreenId throws std::logic_error.
    void add(ScreenRow row);
    // The row of a screen, or nullptr when no screen has one yet.
    const ScreenRow* find(ScreenId id) const;
    // Every row, by ScreenId.
    const std::map<ScreenId, ScreenRow>& rows() const { return rows_; }

private:
    std::map<ScreenId, ScreenRow> rows_;
};

// The rows of each subsystem's screens.
void RegisterCoreScreens(ScreenTable& table);   // core/screens/CoreScreens.cpp
void RegisterFlightScreens(ScreenTable& table); // flight/screens/FlightScreens.cpp
void RegisterPlanetScreens(ScreenTable& table); // planets/screens/PlanetScreens.cpp
void RegisterFleetScreens(ScreenTable& table);  // fleet/screens/FleetScreens.cpp

// Every screen of the program.
ScreenTable MakeScreenTable();

} // namespace kestrov
