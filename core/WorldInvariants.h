#pragma once
// What must hold of a running world between two ticks, whatever the player
// did: every index inside its table, the links between pilots and ships
// both ways, money, fuel and positions finite, no slot half freed. The soak
// (tools/soak) checks it after every tick; a world that breaks it is a fault
// of the rules, never of the player.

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
