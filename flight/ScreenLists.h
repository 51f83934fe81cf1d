#pragma once
// The two lists the flight deck's screens show: the cargo screen's rows of
// what the flown ship carries, and the navigation screen's tree of the known
// planets by star system.

namespace kestrov {

class Game;

// frmCargo's rows: one per commodity aboard the flown ship, in commodity
// order, with its units, the total paid and the average paid per unit
// (FormatMoney; units picked up from cargo pods count at 0).
void FillCargoList(Game& g);

// frmNav's planet tree, rebuilt while the navigation screen is open (closed,
// nothing happens). Planets still "Unknown ..." get no node; a planet with
// an empty name is named "Planet" & Str(i) for good. A system centre opens
// a top-level "<name> System" node holding itself; every other known planet
// goes under the system node opened last (a planet of a system whose centre
// is still unknown thus sits under an earlier system). Children are sorted
// by their text. A planet target below 700 selects its node and expands its
// system.
void FillNavPlanetTree(Game& g);

} // namespace kestrov
