#pragma once
// Names the player types: the callsign and the first ship's name on the
// new-game screen, a ship's name in the name prompt and the fleet list, and
// a pilot's nickname in the roster. A saved game keeps a name as Windows-1252
// text of at most MaxNameLength bytes, so every entry keeps only what a save
// can hold: no control or formatting characters (a pasted line break, a tab,
// a right-to-left mark), no character outside the Windows code page, and at
// most MaxNameLength characters. The entry boxes apply the rule as the
// player types (core/screens/NameEntry.h) and the rules apply it again to
// what they store, so the name the player sees is the name a save keeps.
// Trimming is each entry's own affair.

#include "core/RecordFile.h"

#include <QString>

namespace kestrov {

// A name is one text record of the saved game.
constexpr int MaxNameLength = MaxRecordText;

// The typed text without the characters a saved game cannot hold, cut to
// MaxNameLength characters.
QString KeptName(const QString& typed);

// True when a saved game keeps this character of a name.
bool IsKeptNameCharacter(QChar ch);

} // namespace kestrov
