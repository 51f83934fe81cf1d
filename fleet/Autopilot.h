#pragma once
// The autopilot: once per tick every live ship of the fleet whose autopilot
// is engaged is flown toward its destination point. Running routes are
// re-engaged every eleventh tick; a ship matches a moving target's velocity,
// turns one heading step a tick, brakes ahead of its destination and sets
// its thrust command (the ship systems do the thrusting). At a planet a
// routed ship is handed to its waypoint action; any other ship stops.
//
// Every ship is measured in one frame that moves with the home planet: the
// flown ship stands at (150 - home Y, 150 - home X) and every other ship is
// placed by the offset of its sprite centre from the flown ship's.

#include "core/EngineServices.h"

#include <cstdint>

namespace kestrov {

class Game;

// The autopilot step of the game tick, after the other own ships have moved
// and before the flown ship turns. A ship that arrives at a planet ends the
// pass: the ships after it wait for the next tick.
void DoAutopilot(Game& g);

// Engages the autopilot on the ship's route: the current waypoint is brought
// into 1..Count (back to 1) and, when the ship is not yet heading for its
// planet, the ship is pointed at it. A route without waypoints is left alone.
void ResumeRoute(Game& g, std::int32_t ship);

// Moves each velocity component one step toward the target's velocity
// (-TargetVelY, -TargetVelX): down by step when above it, then up by step
// when (now) below it.
void MatchTargetVelocity(Game& g, double step, std::int32_t ship);

// Damps both velocity components toward 0 by a factor of the ship's mass and
// engine thrust, strong or mild. The distance is not used.
void AutoBrake(Game& g, std::int32_t ship, double distance, bool strong);

// The distance within which a ship of this mass, engine thrust and speed
// starts to brake when it is d pixels from its destination.
double BrakingDistance(double mass, std::int32_t engineThrust, double speed, double d);


// The ship's place in the autopilot's frame, and its distance to its
// destination point.
AutopilotPoint AutopilotShipPoint(const Game& g, std::int32_t ship);

// Within this distance of its destination a ship counts as arrived.
constexpr double ArrivalDistance = 10;
constexpr double RouteArrivalDistance = 50;

} // namespace kestrov
