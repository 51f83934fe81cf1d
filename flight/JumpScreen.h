#pragma once
// The jump gate screen's rules: the four star systems' gates with their
// destination, distance and fee, and the jump itself (the fee paid and the
// whole world shifted so the ship arrives beside the chosen system's centre
// planet). The screen (flight/screens/frmJump.h) shows what these give.

#include <QString>
#include <array>
#include <cstdint>

namespace kestrov {

class Game;

// The gates of the four systems, two by two on the screen: element k leads to
// the system whose centre planet is JumpGatePlanets[k].
constexpr std::int32_t JumpGateCount = 4;
constexpr std::array<std::int32_t, JumpGateCount> JumpGatePlanets = {0, 11, 21, 31};

// Distance of gate k: from the ship's reference point (150, 150) to the
// top-left corner of the destination planet's picture.
double JumpDistance(const Game& g, std::int32_t gate);
// The fee of a jump over the distance, in dollars (exact, not rounded).
double JumpFee(double distance);
// Nearer than this, the gate's system is the one the ship is in.
constexpr double CurrentSystemReach = 1000;

// The text under gate k's button: "[Current Station]", or the destination's
// name with the distance and the fee.
QString JumpChoiceText(const Game& g, std::int32_t gate);

// A click on gate k. The current system's gate just closes the screen; any
// other charges the fee and shifts the world. Returns false (the screen
// stays open) only when the cash does not cover the fee, after the message
// "Not enough cash for jump fee: " with the fee.
bool JumpThroughGate(Game& g, std::int32_t gate);

} // namespace kestrov
