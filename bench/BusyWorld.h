#pragma once
// A busy world for the tick benchmarks: a new game whose flown ship cruises
// with every enemy slot in use around it, a fleet of ten ships flying routes
// with their pilots in view, and, as asked, the navigation map open and time
// compression on. FillBusyWorld puts the world back
// into the same state, so a benchmark calls it before every tick and a
// million ticks cost like one; each Fill* step fills one kind of object and
// the next kinds of objects get a step of their own.

#include <cstdint>
#include <memory>

namespace kestrov {
class Game;
}

namespace kestrov::bench {

// How the busy game is shown.
struct BusyView {
    std::int32_t lowRes = 0;     // the 400 view instead of the 600 one
    bool navMapOpen = false;     // the navigation map drawn every tick
    bool timeCompression = false;
};

// A new game (fixed seed, no window) shown as asked, with its fleet, filled
// busy.
std::unique_ptr<Game> MakeBusyGame(const BusyView& view);
std::unique_ptr<Game> MakeBusyGame(std::int32_t lowRes);

// The whole busy state: the flown ship, then every kind of object.
void FillBusyWorld(Game& g);

// The flown ship cruising with full shields and hull, locked on to enemy 5.
void FillFlownShip(Game& g);

// All 91 enemy slots in use, spread over the view and the lidar: a third
// hunting the flown ship, the others travelling to planets, every seventh
// slot exploding; every slot with a plasma shot in flight, a few of them
// about to hit.
void FillEnemies(Game& g);

// All 31 of the player's shot slots in flight over the view, between the
// rows of enemies: every third a missile homing on an enemy, the others
// energy shots of the seven kinds.
void FillPlayerShots(Game& g);

// A cargo pod in every slot of an exploding enemy, drifting in view.
void FillCargoPods(Game& g);

// Ten ships besides the flown one, each with a pilot of its own (linked both
// ways) and a running route of four trading stops at planets far from the
// view; made once, as a player builds a fleet.
void AddBusyFleet(Game& g);

// The fleet back in place: in view around the flown ship, under the
// autopilot, each heading for its route's current stop.
void FillFleet(Game& g);

} // namespace kestrov::bench
