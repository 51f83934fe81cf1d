#pragma once
// What must hold of a running world between two ticks, whatever the player
// did. Everything the save holds is held by the save's own check
// (CheckSavableWorld, core/SaveGame.h: the tables' sizes, every index and
// code, the links between pilots and ships both ways, every number within
// its kind's bound), so a broken record reads as one problem, in the words
// the loader refuses a file with. Beside it this check keeps only what the
// file does not hold or the game start settles: the current planet, every
// hold and route inside its table, a planet target's point where a pick puts
// it, the enemies', their shots' and the pods' places and velocities within
// their bounds, and the shots' targets. The soak (tools/soak), the tests and
// the fuzz targets check it after every tick; a world that breaks it is a
// fault of the rules, never of the player.

#include <QStringList>
#include <cstdint>

namespace kestrov {

class Game;

// The broken invariants, one line each; empty when the world is sound.
QStringList CheckWorldInvariants(const Game& g);

// A ship bought this tick (slot `ship`) starts at rest at the planet it was
// bought at, whatever its slot held before: no velocity, thrust off, speed
// 0, no wanted heading, no target velocity. The broken ones, one line each.
QStringList CheckBoughtShip(const Game& g, std::int32_t ship);

} // namespace kestrov
