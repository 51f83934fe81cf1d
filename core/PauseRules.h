#pragma once
// The pause dialog's rules (frmPauseGame). While the dialog is up the game is
// paused: the cockpit sets GamePaused before showing it (flight/Dashboard.h)
// and closing the dialog clears it. The dialog keeps two in-game options in
// the settings file, GTS_Align ("Screen on right", the side of the cockpit's
// panel) and Joystick_Enable; the game start loads the dialog hidden so that
// both take effect in every game.
//
// The window (core/screens/frmPauseGame.h) mirrors g.PauseDialog and calls
// these; terminating the program is the shell's QuitGame and runs none of
// them (options changed in that pause are not stored).

#include <cstdint>

namespace kestrov {

class Game;

// Form_Load: both boxes at their design values, then GTS_Align and
// Joystick_Enable from the settings file; a stored value that differs from
// the box runs the box's click rule. JoystickEnabled ends up true exactly
// when "Joystick Enable" is ticked.
void PauseDialogLoad(Game& g);
// Loads the dialog unless it is loaded already (a pause right after the game
// start finds it loaded).
void EnsurePauseDialogLoaded(Game& g);

// Game start: the dialog loaded (not shown) with its stored options, and the
// freshly laid out cockpit's panel on the side the dialog says.
void LoadPauseDialogOptions(Game& g);

// chkGTSleftAlign_Click with the box's new value: 1 docks the panel at the
// left edge, 0 at the right; the cockpit is laid out and redrawn at once.
// Any other value changes nothing but the box.
void PauseSideBoxClick(Game& g, std::int16_t value);
// chkJoyStick_Click: the joystick is polled exactly while the box is 1.
void PauseJoystickBoxClick(Game& g, std::int16_t value);

// Form_Activate (first shown, and again when the save dialog over it
// closes): the engine loop stops while paused.
void PauseDialogActivate(Game& g);

// Form_Unload (resume, exit, the close box): both options written as " 0" /
// " 1", GamePaused cleared, the dialog unloaded and the cockpit shown again.
// Does nothing when the dialog is not loaded.
void PauseDialogUnload(Game& g);

// cmdResume_Click: the dialog unloaded; the game runs on.
void PauseResume(Game& g);
// cmdSave_Click: the save dialog, modal over the pause dialog.
void PauseSave(Game& g);
// cmdExit_Click: the dialog unloaded, then the game ends (ReturnToMenu).
void PauseExitToMenu(Game& g);

} // namespace kestrov
