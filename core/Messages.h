#pragma once
// The two channels the game talks through: the six-line message queue drawn
// over the space view, and the news log of dated lines (shown by the news desk
// and kept in the saved game).

#include <QString>

namespace kestrov {

class Game;

// Puts a line into the first free queue line 0..5; with none free, lines 1..5
// move up and the text becomes line 5.
void AddMessage(Game& g, const QString& text);

// Stamps the text with "[" & Format(GameDate, "#######.000") & "] ", appends
// it to the news log and puts it into the queue.
void LogMessage(Game& g, const QString& text);

} // namespace kestrov
