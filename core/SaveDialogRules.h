#pragma once
// The rules of the save and load dialogs (frmSave, frmLoad) that reach
// beyond the dialog: the save dialog's overwrite setting, the load dialog's
// choice of a game (which the game start then reads) and the deletion of a
// saved game. The file itself is core/SaveGame.h, the names
// core/SaveNames.h.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kestrov {

class Game;

inline const QString SelectSavedGameMessage = QStringLiteral("Please select a saved game from the list.");

// ---- Both dialogs ---------------------------------------------------------------
// The saved games of the program folder: files (with extension) and the
// names they are listed under, in the same order.
struct SavedGameList {
    QStringList files;
    QStringList names;
};
SavedGameList ListSavedGames(const Game& g);

// ---- frmSave --------------------------------------------------------------------
// Form_Load, before the list is filled, and the start-up
// (RemoveKilledSaveLeftovers, core/Startup.h): removes the temporary files a
// save leaves beside the saved games when the program is killed in the middle
// of it (core/FileAccess.h says how they are named). A temporary file that a
// running copy of the game is still writing is locked and stays. Returns how
// many.
int RemoveStaleSaveFiles(const Game& g);
// "Confirm Overwrites" as the dialog loads: the stored Save_Confirm, or the
// design value 1 (ticked) when none is stored.
std::int16_t LoadSaveConfirm(const Game& g);
// Form_Unload: the box value as " 0" / " 1".
void StoreSaveConfirm(const Game& g, std::int16_t value);

// ---- frmLoad --------------------------------------------------------------------
// cmdOK_Click with the selected file ("" for none). A saved game of this
// version becomes the game to load (LoadFileName, LoadRequested) and true
// comes back: the dialog closes and the menu starts the game. Otherwise the
// player is told why ("Please select ...", or the unsupported-version
// message for any other file) and false comes back.
bool ChooseSavedGame(Game& g, const QString& fileName);
// cmdDelete_Click with the selected file and its listed name: asks "Are you
// sure you want to delete '<name>'?" (Yes/No, exclamation icon) and deletes
// the file on Yes. True when the file is gone; a file that cannot be deleted
// is reported.
bool DeleteSavedGame(Game& g, const QString& fileName, const QString& name);

} // namespace kestrov
