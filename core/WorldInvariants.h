#pragma once
// What must hold of a running world between two ticks, whatever the player
// did: every index inside its table, the links between pilots and ships
// both ways, no slot half freed, a planet target's point where a pick puts
// it, and everything the save holds savable by the save's own check
// (CheckSavableWorld: every number within its kind's bound), the pods' and
// enemies' places and velocities within theirs. The soak (tools/soak), the
// tests and the fuzz targets check it after every tick; a world that
// breaks it is a fault of the rules, never of the player.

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
