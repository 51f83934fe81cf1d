#pragma once
// Engine news: once a game day, one chance in 32 that an engine is improved,
// renamed or a new one comes to market.

namespace kestrov {

class Game;

// The daily chance of an engine news event.
void MaybeNewEngineEvent(Game& g);

} // namespace kestrov
