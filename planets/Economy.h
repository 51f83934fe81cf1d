#pragma once
// The economy and the date: once per game day the planets restock, the
// central bank's lending rate moves every 240 days in answer to inflation,
// inflation drifts with the rate, every commodity's base price drifts and
// now and then jumps with a shortage or a surplus reported in the news, and
// the date advances by one day in a year of 365 days (.000 to .364).

namespace kestrov {

class Game;

// The economy of a new game: the planets' true names, the commodity table,
// inflation and lending rate (11 to 16 each), the date 3000.000 and, unless
// a saved game is about to be loaded, the news line "Game Start...".
// Re-seeds the generator from the clock.
void InitEconomy(Game& g);

// The day step of the economy and the date.
void EconomyTick(Game& g);

// Days between two steps of the lending rate.
constexpr int LendingRateStepDays = 240;

} // namespace kestrov
