#pragma once
// The names of saved games: what the player may type in the save dialog, the
// file each name stands for in the program folder, and the list of saved
// games both dialogs show.

#include <QString>
#include <QStringList>

namespace kestrov {

class Game;

// The message for the characters no game name may hold.
inline const QString SaveNameCharsMessage =
    QStringLiteral("Game names may not contain these characters: \\ / : . * ? \" < > |");
inline const QString SaveNameEmptyMessage = QStringLiteral("Please enter a name for this game.");
inline const QString SaveNameControlMessage =
    QStringLiteral("Game names may not contain control characters.");
inline const QString SaveNameLengthMessage =
    QStringLiteral("Game names may be at most 64 characters long.");

constexpr int MaxSaveNameLength = 64;

// One of \ / : . * ? " < > | (dropped as it is typed).
bool IsForbiddenSaveNameChar(QChar c);

struct SaveNameCheck {
    bool ok = false;
    QString name;    // the name to save under: the typed text less outer blanks
    QString message; // why the name is refused; empty when ok
};

// Checks a typed name: no forbidden character, no control character, not
// empty after trimming, at most MaxSaveNameLength characters.
SaveNameCheck CheckSaveName(const QString& typed);

// AppFolder & name & ".kessave" for a checked name.
QString SaveFilePath(const Game& g, const QString& name);

// The saved-game files of the program folder (file names with extension,
// "*.kessave"), in alphabetical order; regular files only.
QStringList SavedGameFiles(const Game& g);
// The name a file is listed under: the file name cut before its first ".".
QString SaveNameOfFile(const QString& fileName);

// AppFolder & fileName when fileName is a plain file name (no folder part),
// else an empty string: a file outside the program folder is never opened.
QString SaveFileInFolder(const Game& g, const QString& fileName);

} // namespace kestrov
