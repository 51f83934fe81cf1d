#pragma once
// The flown ship's data sheet on frmShipStats ("Ship Stats") and the free
// space line of the cargo screen frmCargo ("Cargo Hold").

#include <QString>
#include <array>

namespace kestrov {

class Game;

constexpr int ShipStatsRows = 16;

// The sheet: the ship's name as its title and sixteen caption and value
// rows, of which 1 to 9 carry data; the others show "?".
struct ShipStatsSheet {
    QString Title;                               // lblShipName
    std::array<QString, ShipStatsRows> Item;     // lblItem(k)
    std::array<QString, ShipStatsRows> Value;    // lblShipNFO(k)
};

// Form_Activate of frmShipStats, for the flown ship. Numbers are written in
// plain decimals (a zero before the point of a value under 1, no trailing
// zeros): Mass 563300, Purchase Date 2997.1. The hull alone keeps the
// signed text trimmed of its blank (".5/120"); the engine's fuel use is per
// thousand, "###.00" ("1.60").
ShipStatsSheet MakeShipStatsSheet(const Game& g);

// A floating-point value as the sheet writes it: up to 15 significant
// digits, no trailing zeros, "0.5" for a half.
QString SheetNumber(double value);

// frmCargo's lblSpace on activation: "Remaining Spaces:" and the flown
// ship's empty cargo slots with one leading blank ("Remaining Spaces: 12").
QString RemainingSpacesText(const Game& g);

} // namespace kestrov
