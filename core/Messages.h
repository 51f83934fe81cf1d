#pragma once
// The two channels the game talks through: the six-line message queue drawn
// over the space view, and the news log of dated lines (shown by the news desk
// and kept in the saved game).

#include "core/BufferDrawing.h"
#include "core/Codes.h"

#include <QString>

#include <cstddef>
#include <span>

namespace kestrov {

class Game;

// Puts a line into the first free queue line 0..5; with none free, lines 1..5
// move up and the text becomes line 5.
void AddMessage(Game& g, const QString& text);

// The game date as a message stamp: "[" & Format(GameDate, "#######.000")
// & "]".
QString DateStamp(const Game& g);

// Stamps the text with the date stamp and a blank, appends it to the news
// log and puts it into the queue. A log of MaxNewsLogLines lines
// (core/WorldRecords.h) drops its oldest line (line 1) for the new one.
void LogMessage(Game& g, const QString& text);

// Prints the queue's lines over the top-left corner of the space view (and
// of the navigation map while it is open), once per tick. Once a game day,
// in the tick in which DayCountdown is 9, the queue then scrolls up by one
// line, so a line nobody pushes out leaves after at most six days.
void DrawMessages(Game& g);

// The message lines DrawMessages printed over the space view in this frame,
// as it printed them (font, corner, colour, text), into `lines`; returns how
// many. The captions stamped over the view later in the frame keep their
// edges off these letters.
std::size_t MessagesOnView(const Game& g, std::span<EdgedText, MessageLines> lines);

// The tick of the game day in which the queue scrolls.
constexpr int MessageScrollCountdown = 9;

} // namespace kestrov
