#pragma once
// The daily price index frmWorld: one commodity's price and stock at every
// discovered planet, with the planet's system, colony kind and range, plus
// the lending rate and the date. The cockpit's and the trade center's
// "PNDX" links and the add-waypoint dialog open it (ScreenId::World); a
// planet row selected when it closes becomes SelectedPlanet.

#include <cstdint>

namespace kestrov {

class Game;

// The screen's load: the commodity names, the selection SelectedCommodity
// (which fills the list), the lending rate ("##.00%"), the hidden inflation
// ("###.00%") and the date ("####.000").
void LoadPriceIndex(Game& g);

// A commodity chosen in the list (its index; -1 for none, which does
// nothing): its icon, SelectedCommodity, and the list refilled.
void SelectPriceIndexItem(Game& g, std::int32_t item);

// Rebuilds the rows for the chosen commodity: every planet whose name does
// not begin with "Unknown", in planet order, with its system (the name of
// the last system centre at or before it), kind, range from the view point
// (150, 150) in thousands ("###,###,000k"), unit price ("#,###,###.00") and
// stock ("000").
void FillWorldPriceList(Game& g);

// A click on column `column` (0 "Planet" .. 5 "Quanity"): the column the
// list is sorted by flips its order, another one sorts ascending; sorting is
// on from then.
void PriceIndexColumnClick(Game& g, std::int32_t column);

// The exit button (Enter, Esc): the planet of the selected row becomes
// SelectedPlanet; with no row selected (-1) it stays as it was.
void ClosePriceIndex(Game& g, std::int32_t selectedPlanet);

} // namespace kestrov
