#pragma once
// The 15 store fronts of every planet, decided once when the world is made:
// which slots hold a store, its name, picture, kind and engine maker filter.

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// Pictures of the planet screen's store fronts (1-based, 171 x 50).
enum StorePicture : std::int32_t {
    StorePicEmpty = 1,
    StorePicShipSales = 2,
    StorePicServices = 3,   // repairs, trade center, farmers market, cargo upgrades, fuel tanks
    StorePicHiring = 4,
    StorePicCasino = 5,
    StorePicEngines = 6,    // engines of every maker
    StorePicInformation = 7,
    StorePicFuel = 8,
    StorePicWeapons = 9,
    StorePicEnginesEtPlasma = 10,
    StorePicEnginesNexstar = 11,
};
constexpr std::int32_t StorePictureCount = 11;

// Store.MakerFilter of an engine store.
constexpr std::int32_t MakerFilterNone = 0;      // not an engine store
constexpr std::int32_t MakerFilterAll = 1;
constexpr std::int32_t MakerFilterEtPlasma = 2;  // "ET Plasma Inc." only
constexpr std::int32_t MakerFilterNexstar = 3;   // "Nexstar Aerospace" only

// The cash line at the bottom of every store screen:
// "cash: " + FormatMoney(Cash).
QString StoreCashCaption(const Game& g);

// Builds the 15 stores of each of the 41 planets from their kinds, centre
// flags and true names; store names draw fresh generated names.
void BuildPlanetStores(Game& g);

} // namespace kestrov
