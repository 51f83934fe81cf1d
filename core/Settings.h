#pragma once
// The settings file and the options dialog's rules.
//
// The settings file is AppFolder & "KESTROVAN.INI": a profile (INI) file with
// one section, "Options", and seven keys:
//   Last_Tip        Str(n), " 3"       the tip of the moment (main menu)
//   SoundFX_Toggle  "0" / "1"          the options' "Sound Effects" box
//   Wsize_Toggle    "0" / "1"          the options' "Low-Res Mode" box
//   GTS_Align       " 0" / " 1"        the pause dialog's "Screen on right"
//   Joystick_Enable " 0" / " 1"        the pause dialog's "Joystick Enable"
//   Last_Player     the callsign       the new-game screen
//   Save_Confirm    " 0" / " 1"        the save dialog's "Confirm Overwrites"
// A value reads as the number rule reads it (Val): letters only read as 0
// (so "abc" switches a box off). A value that is missing, empty or a number
// the setting cannot take (a check box given 7) counts as absent: the
// control keeps its design value. Hand-edited
// files never stop the start-up. Nothing is written before the program
// folder is known.
//
// The options dialog (frmConfig) is never unloaded: its controls are the
// live `Options` record in the game context (core/Options.h).

#include <QString>
#include <cstdint>
#include <optional>

namespace kestrov {

class Game;

inline const QString SettingsFileName = QStringLiteral("KESTROVAN.INI");
inline const QString SettingsSection = QStringLiteral("Options");

namespace SettingKey {
inline const QString LastTip = QStringLiteral("Last_Tip");
inline const QString SoundFx = QStringLiteral("SoundFX_Toggle");
inline const QString Wsize = QStringLiteral("Wsize_Toggle");
inline const QString GtsAlign = QStringLiteral("GTS_Align");
inline const QString JoystickEnable = QStringLiteral("Joystick_Enable");
inline const QString LastPlayer = QStringLiteral("Last_Player");
inline const QString SaveConfirm = QStringLiteral("Save_Confirm");
} // namespace SettingKey

// ---- Profile files ------------------------------------------------------------
// Section and key names match whatever their case; the value is the text
// after the first "=" of the key's line, as written. Only a regular file is
// read: anything else under the name (a FIFO, a device) reads as no file.
// Text is Windows-1252 unless the file is valid UTF-8 beyond plain ASCII,
// and a write changes only the key's line: every other line keeps its
// bytes.

// The value of the key; "" when the file, the section or the key is missing.
QString ReadProfileString(const QString& path, const QString& section, const QString& key);
// Sets the key to the text, creating the file, the section or the key as
// needed and keeping every other line. Line breaks in the text become
// blanks. The file is replaced in one step (core/FileAccess.h); false when
// it cannot be written, and then the old file is kept byte for byte.
bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& text);

// ---- The game's settings file ----------------------------------------------------
QString SettingsPath(const Game& g);
// "" when absent (or while the program folder is unknown).
QString ReadSetting(const Game& g, const QString& key);
// False when nothing was written: the program folder is unknown or the
// file could not be replaced (it then keeps its old bytes). The game goes on
// either way; a setting that cannot be stored is not worth a message.
bool WriteSetting(const Game& g, const QString& key, const QString& text);

// Value forms. Each gives nothing for an empty text, a text that does not
// begin with a number, or a number that does not fit what it sets.
std::optional<std::int16_t> CheckBoxValue(const QString& text);   // 0, 1 or 2
std::optional<std::int32_t> LongValue(const QString& text);       // CLng(Val(Trim(text)))
// A check box value read from the settings file.
std::optional<std::int16_t> ReadCheckSetting(const Game& g, const QString& key);
// "0" / "1": a check box value as SaveOptions writes it (Str, trimmed).
QString TrimmedCheckText(std::int16_t value);

// Removes the temporary files a settings write leaves beside the settings
// file when the program is killed in the middle of it (core/FileAccess.h
// says how they are named). Returns how many.
int RemoveStaleSettingsFiles(const Game& g);

// ---- Options --------------------------------------------------------------------
// Start-up, after the sound start-up: the leftovers of a killed settings
// write removed, then SoundFX_Toggle into the "Sound
// Effects" box (kept aside while the mixer is down), then Wsize_Toggle into
// "Low-Res Mode" (a change runs its click rule).
void LoadOptions(Game& g);
// Program exit: SoundFX_Toggle then Wsize_Toggle. Writes nothing unless
// LoadOptions has run. After a mixer failure the sound value written is the
// one the file held, not the locked box.
void SaveOptions(Game& g);

// ---- The options dialog (frmConfig) ---------------------------------------------
// The dialog's load handler; runs once, the first time anything touches the
// dialog.
void EnsureConfigLoaded(Game& g);
// Form_Load and Form_Activate: on a small screen "Low-Res Mode" is ticked
// and locked.
void ConfigActivate(Game& g);
// Puts a value into the "Low-Res Mode" box; a change runs ChkWsizeClick.
void SetLowResBox(Game& g, std::int16_t value);
// ChkWsize_Click: ticked sets LowResMode 1, selects Solid (small screen) or
// Stretch and locks both draw options; otherwise LowResMode 0 and both
// unlocked, the selection unchanged.
void ChkWsizeClick(Game& g);
// optDraw_Click: index 0 Solid (DrawSolid true), 1 Stretch (false).
void OptDrawClick(Game& g, int index);

} // namespace kestrov
