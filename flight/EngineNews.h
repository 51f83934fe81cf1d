#pragma once
// Engine news: once a game day, one chance in 32 that an engine is improved
// and renamed, or that a maker brings out a new engine; either way a dated
// news line goes into the news log and the message queue.

namespace kestrov {

class Game;

// The daily chance of an engine news event: a roll of 5 out of 32.
void MaybeNewEngineEvent(Game& g);
// One engine news event: one time in seven a new engine joins the catalogue,
// otherwise an engine other than engine 0 is renamed and improved.
void NewEngineEvent(Game& g);

} // namespace kestrov
