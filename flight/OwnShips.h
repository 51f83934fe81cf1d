#pragma once
// The player's own ships as the cockpit handles them: which ship is flown
// (the world re-centred on it), the closing of a gap left by a sold ship,
// and the ship-name prompt.

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// Makes ship i (a slot in use) the flown one: the keys held in the cockpit
// end their commands on the ship left (ReleaseHeldKeys), the stars are
// scattered anew,
// the cockpit shows the ship's picture, name, engine and pilot, the whole
// world (every ship slot, the enemies and their shots, the active planets
// and the used markers) moves so that ship i's sprite centre lands where the
// old flown ship's was, ship i is set exactly at the view centre, a planet
// target of ship i gets the destination point a pick at its helm gives
// (SetPlanetDestination), and the target displays follow the new ship. Every
// other destination point stays as it was, the ship left's too.
// SwitchToShip(CurShip) only re-centres, re-picks a planet target and
// refreshes.
void SwitchToShip(Game& g, std::int16_t i);

// Closes one gap of the fleet: the last ship in use moves into the last free
// slot of the first run of free slots that has a ship in use after it (its
// pilot follows it); the slot it leaves is freed, without a pilot. A moved
// flown ship stays flown. Without such a gap nothing changes.
void CompactFleet(Game& g);

// Asks the player for the name of ship `ship` (whose model is set) in the
// modal prompt frmGetName, proposing its name or "Ship" and its slot number
// + 1, and returns what was typed (an empty text is a valid answer) as a
// saved game keeps it (KeptName, core/PlayerNames.h): not trimmed. isNew:
// the ship was just bought.
QString AskShipName(Game& g, std::int32_t ship, bool isNew);

} // namespace kestrov
