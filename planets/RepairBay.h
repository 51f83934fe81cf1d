#pragma once
// The repair bay frmRepair: repairs the flown ship's hull one point at a
// time, each point at a random price of 21 to 26, until the hull is whole
// or the cash would not stay above zero. Its estimate uses a rate of 21 to
// 24 a point, so the bill usually comes out above it. Every repaired point
// adds exactly one to the hull, so a fractional hull ends up to a point
// above the maximum.

namespace kestrov {

class Game;

// The screen's load: the cash line, the hull bar, and the estimate
// ("[ 80/ 120] 880.00") or, for an undamaged hull, "Your <model>'s hull is
// not damaged." with Repair! disabled. Draws the estimate's rate.
void LoadRepairBay(Game& g);

// Repair!: point by point, the cockpit's cash following every point and
// the screen refreshed and the events served between points. Ends with
// "Repairs Completed. Total cost: ..." or "You are out of cash.  Partial
// repair cost: ...". Closing the screen meanwhile stops it after the point
// being paid.
void RepairHull(Game& g);

// The screen closed (its Close button or close box).
void CloseRepairBay(Game& g);

} // namespace kestrov
