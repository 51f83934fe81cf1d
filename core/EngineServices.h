#pragma once
// Small services that many rules share: the distance between two points,
// the shift of the whole world by one offset (a jump through a gate), the
// destination points of a planet target, clearing the flown ship's target
// with its displays, and the refresh of the cash labels.

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;
struct Ship;

// What the destination labels read while no target is held.
inline const QString NoTarget = QStringLiteral("[no target]");

// Straight-line distance between the points (y1, x1) and (y2, x2); never a
// NaN for finite points, however far apart.
double Distance(double y1, double x1, double y2, double x2);

// The two ways the world is shifted around the view.
enum class WorldShift {
    // A jump through a gate: the flown ship stays at the centre and the
    // enemies' shots stay where they were; the star field is scattered anew
    // first.
    Jump,
    // Taking the helm of another ship: every ship slot moves, the one just
    // left too, and the enemies' shots move with them (the caller has
    // scattered the stars and places the new ship itself).
    ShipChange,
};

// Moves the world by (dy, dx): the own ships, the enemies (free slots too),
// the active planets and the used system markers, as the kind of shift
// says. The cargo pods and the player's shots never move. Ships and enemies
// stop at the places' bound (core/WorldBounds.h), each for itself; the
// planets and gates move together, as far as the bound lets all of them, so
// they keep their places among themselves.
void ShiftWorld(Game& g, double dy, double dx, WorldShift kind);

// The edge of the world: the planets and gates drift past the flown ship by
// its velocity, so a velocity that would carry any of them past the places'
// bound is cut to what brings them to it. The ship stops at the edge, and
// the planets never crowd there. The tick's step before the world drifts:
// it notes where the planets and gates lie (Game::DriftExtent).
void KeepTheWorldInside(Game& g);

// The drift of one planet or gate at (y, x) past the flown ship, by the
// ship's velocity as it is now (a landing on the way stops it): every planet
// and gate takes the same step, so however long the world drifts they keep
// their places among themselves. While all of them lay within 2^32 px as the
// drift began, the step is the velocity itself; farther out it is the step
// the coordinate farthest out takes, which may differ from the velocity by
// up to half the doubles' spacing there (an eighth of a pixel at the bound).
void DriftWithTheWorld(Game& g, double& y, double& x);

// A hit of that many points on the ship: its shields take it while they
// are stronger, else the hull takes the rest (held to the hull's bound) and
// the shields are down.
void TakeDamage(Ship& ship, double damage);

// The flown ship's destination point for its planet target, in the frame of
// the home planet. The target must be a planet.
void UpdateNavVector(Game& g);

// A point in the frame that moves with the home planet, where the autopilot
// measures its ships and their destinations (fleet/Autopilot.h).
struct AutopilotPoint {
    double Y = 0;
    double X = 0;
};

// The destination point of planet p for any ship but the flown one: the
// planet's offset from the home planet less the view margin.
AutopilotPoint PlanetPoint(const Game& g, std::int32_t planet);

// Points the ship's destination at its planet target: for the flown ship the
// navigation vector (offsets 185 and 175), for any other ship PlanetPoint.
void SetPlanetDestination(Game& g, std::int32_t ship);

// The flown ship has no target any more: range "--", no target picture, an
// empty target viewer and, while the navigation screen is open, "[no target]"
// on both destination labels.
void ClearTarget(Game& g);

// The target viewer with nothing drawn on it: its background picture.
void ClearTargetViewer(Game& g);

// Shows Cash on the cockpit and on the trade center.
void UpdateCashDisplay(Game& g);

} // namespace kestrov
