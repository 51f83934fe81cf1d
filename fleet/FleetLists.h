#pragma once
// The pilot roster frmListPilots and the fleet list frmListShips: their rows,
// the names edited in place, firing a pilot, putting one on the flown ship,
// and choosing the ship to fly. Every action on a row goes through its tag
// (the pilot's or the ship's slot), never through the row's position.
//
// A name edited in place is applied only by OK: what a saved game can hold of
// it (core/PlayerNames.h), trimmed of blanks; blanks alone leave it empty.

#include <QString>

namespace kestrov {

class Game;

// The name an in-place edit leaves: KeptName of the typed text, trimmed.
QString EditedName(const QString& typed);

// ---- The pilot roster ----------------------------------------------------------
// One row per hired pilot in slot order: nickname, portrait, real name,
// salary (FormatMoney) and the name of the live ship whose pilot the
// pilot is (empty when none). Nothing is selected.
void LoadPilotRoster(Game& g);
// OK: each row whose text differs from its pilot's nickname renames it.
void PilotRosterOk(Game& g);
// Fire: the selected row's pilot is fired and the row goes; the roster stays
// open (true). With no row selected nobody is fired and the roster closes
// (false).
bool PilotRosterFire(Game& g);
// Assign to Current Ship: the selected row's pilot leaves every ship it flies
// (their routes stop), the flown ship's former pilot is left without a ship,
// and the pilot flies the flown ship with the cockpit showing its portrait.
// Renames are dropped; the roster closes. With no row selected it only closes.
void PilotRosterAssign(Game& g);

// ---- The fleet list ---------------------------------------------------------------
// One row per live ship in slot order: name, model icon, model name and the
// pilot's nickname (empty without a pilot). Nothing is selected.
void LoadShipList(Game& g);
// OK: renames first, then the selected row's ship becomes the flown one (also
// when it is already flown: the world is re-centred on it). With no row
// selected the choice is fleet slot 0, which need not be the first row (a
// ship lost in flight leaves its slot free); when slot 0 is free the flown
// ship stays.
void ShipListOk(Game& g);

} // namespace kestrov
