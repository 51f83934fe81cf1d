#pragma once
// The program's start and end as rules: the display check, the program
// folder and the clean-up of a killed save's leftovers in it, the tip of the
// moment, the new-game screen's check and the sound steps of the exit. The
// windows that go with them are in core/screens/App.h.

#include <QString>
#include <cstdint>
#include <optional>

namespace kestrov {

class Game;

// ---- Display check ------------------------------------------------------------
// The colour count of a display: 2 ^ (bits per pixel x planes); nothing when
// it does not fit a 32-bit signed integer (32-bit displays).
std::optional<std::int32_t> DisplayColourCount(int bitsPerPixel, int planes = 1);
// Displays of 8 to 257 colours are refused; every other one runs.
bool ColourDepthRefused(int bitsPerPixel, int planes = 1);
extern const QString ColourDepthMessage;
// CheckColorDepth: the display as the UI reports it (GameUi::Display). A
// refused display gets the message; the result is then false and the caller
// quits. True lets the start-up go on.
bool CheckColorDepth(Game& g);

// ---- Program folder -------------------------------------------------------------
// The help document, beside the program.
inline const QString HelpFileName = QStringLiteral("kestrov-help.html");
// InitAppPath: AppFolder = the program's folder with a trailing "/", and the
// help file in it.
void InitAppPath(Game& g, const QString& programFolder);
// The start-up step after InitAppPath: the program folder loses the marked
// temporary files a save killed in the middle of its writing left there
// (RemoveStaleSaveFiles, the save dialog's clean-up), so that they go for a
// player who only loads as well; nothing else in the folder is touched.
void RemoveKilledSaveLeftovers(const Game& g);

// ---- Tip of the moment ------------------------------------------------------------
constexpr std::int32_t TipCount = 10;
// Tip n (1 to 10); empty for any other n.
QString TipText(std::int64_t n);
// ShowNextTip: the tip after the one stored in Last_Tip (10 wraps to 1) into
// the menu's tip line, and its number back into Last_Tip. A stored number
// below 0 shows no tip and just counts up.
void ShowNextTip(Game& g);

// ---- New-game screen ------------------------------------------------------------------
inline const QString DefaultCallsign = QStringLiteral("Trader");
inline const QString DefaultFirstShipName = QStringLiteral("Ship 1");
extern const QString CallsignMissingMessage;
// The callsign box as the new-game screen loads: Last_Player (trimmed) when
// the file holds one, else "Trader", as a saved game keeps a name
// (core/PlayerNames.h). (A stored value of blanks gives an empty box, which
// the menu then fills with the user's login name.)
QString NewGameCallsign(const Game& g);
// The start button's checks and stores: an empty callsign box gets the
// message and nothing changes (false); blanks alone pass. Otherwise
// PlayerName = the callsign as a save keeps it, trimmed; Last_Player
// written; FirstShipName = the ship name as a save keeps it (true).
bool ConfirmNewGame(Game& g, const QString& callsign, const QString& shipName);

// ---- Exit ---------------------------------------------------------------------------------
// The sound steps of QuitGame: StopEngineSound, FlushChannel(0), CloseSound.
void ShutDownSound(Game& g);

} // namespace kestrov
