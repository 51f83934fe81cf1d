#pragma once
// Small services that many rules share: the distance between two points,
// the shift of the whole world by one offset (a jump through a gate), the
// destination point of a planet target, clearing the flown ship's target
// with its displays, and the refresh of the cash labels.

namespace kestrov {

class Game;

// Straight-line distance between the points (y1, x1) and (y2, x2).
double Distance(double y1, double x1, double y2, double x2);

// Moves everything but the flown ship, the cargo pods and the shots by
// (dy, dx): the other own ships, the enemies, the active planets and the
// used system markers. The star field is scattered anew first.
void ShiftWorld(Game& g, double dy, double dx);

// The flown ship's destination point for its planet target, in the frame of
// the home planet. The target must be a planet.
void UpdateNavVector(Game& g);

// The flown ship has no target any more: range "--", no target picture, an
// empty target viewer and, while the navigation screen is open, "[no target]"
// on both destination labels.
void ClearTarget(Game& g);

// The target viewer with nothing drawn on it: its background picture.
void ClearTargetViewer(Game& g);

// Shows Cash on the cockpit and on the trade center.
void UpdateCashDisplay(Game& g);

} // namespace kestrov
