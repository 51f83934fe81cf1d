#pragma once
// The per-tick physics and housekeeping of the fleet and the dashboard work
// of the flown ship. Work that need not run every tick waits for its phase
// of the 11-tick cycle: recharge at phase 3, range text and charge icons off
// at 8, target picture at 9, label colours, gauges and speed at 10.

#include <cstdint>

namespace kestrov {

class Game;

// Once per tick: the flown ship's target data (enemy or cargo pod target
// point and velocity, the enemy's strength bar and picture), the range
// display, the fire key; then for every live ship wear, thrust with fuel
// burn and the shield and weapon recharge with its fuel cost; on phase 10
// the flown ship's label colours, gauges, rest snap and speed.
void UpdateShipSystems(Game& g);

// One tick of thrust of ship `ship` along its heading (the thrust table),
// forward when reverse is 0, else backwards, burning EngineFuelUse / 100000
// fuel. A ship below 0.01 fuel calls for help instead: an emergency refuel
// paid from the cash, and its thrust switched off.
void ApplyThrust(Game& g, std::int32_t reverse, std::int32_t ship);

// The four dashboard gauges of the flown ship: shields, weapon charge, fuel
// and hull.
void DrawShipGauges(Game& g);

} // namespace kestrov
