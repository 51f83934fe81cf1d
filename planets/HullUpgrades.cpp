/*
 * Sells the two hull upgrades for the flown ship: more tank at a fixed price, and one cargo slot
 * at a rising price. Each purchase checks the cash first, then the size limit, and only then pays
 * and changes the ship. A refused purchase therefore leaves both the cash and the ship unchanged.
 * The cargo price comes from the ship's CargoUpgrades counter, which CargoUpgradeActivated lifts
 * from 0 to 1 before showing the offer.
 */
#include "planets/HullUpgrades.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "planets/Stores.h"

#include <limits>

namespace kestrov {

namespace {

const QString NotEnoughCash = QStringLiteral("You don't have enough cash!");

// The largest hold a ship may have (core/WorldRecords.h) and the largest
// tank its 32-bit size can hold.
constexpr std::int16_t LargestCargoUB = MaxCargoSlots - 1;
constexpr std::int32_t LargestFuelCapacity = std::numeric_limits<std::int32_t>::max();

} // namespace

void FuelTankUpgradeActivated(Game& g)
{
    FuelTankUpgradeState& s = g.Outfitters.FuelTanks;
    s.lblCash = StoreCashCaption(g);
    s.lblCap = QStringLiteral("Your ship has ") + Trim(Str(g.flown().FuelCapacity)) + QStringLiteral(" fuel capacity");
    s.lblOffer = QStringLiteral("We can add 100 more fuel capacity to your vessel for $2000.00");
}

bool BuyFuelTankUpgrade(Game& g)
{
    Ship& ship = g.flown();
    if (RefuseShortCash(g, FuelTankUpgradePrice, NotEnoughCash))
        return false;
    // The limit is written as a subtraction so the test itself cannot overflow: any capacity above
    // the maximum minus 100 is refused.
    if (ship.FuelCapacity > LargestFuelCapacity - FuelTankUpgradeUnits) {
        g.ui().MessageBox(QStringLiteral("Your ship's fuel tank can't be made any larger!"));
        return false;
    }
    Pay(g, FuelTankUpgradePrice);
    ship.Mass += FuelTankUpgradeMass;
    ship.FuelCapacity += FuelTankUpgradeUnits;
    g.ui().MessageBox(QStringLiteral("Fuel capacity added!"));
    return true;
}

Currency CargoUpgradePrice(const Game& g)
{
    const std::int32_t counter = g.Ships[g.CurShip].CargoUpgrades;
    // A counter of 0 is priced as 1, so the first space costs 2000; a counter of 3 costs 6000.
    return Currency(counter == 0 ? 1 : counter) * CargoUpgradeStep;
}

void CargoUpgradeActivated(Game& g)
{
    CargoUpgradeState& s = g.Outfitters.CargoUpgrades;
    Ship& ship = g.flown();
    s.lblCash = StoreCashCaption(g);
    if (ship.CargoUpgrades == 0)
        ship.CargoUpgrades = 1;
    // CargoUB is the index of the last slot, so the hold holds CargoUB + 1 spaces.
    s.Label1 = QStringLiteral("Your ship has ") + Trim(Str(ship.CargoUB + 1)) + QStringLiteral(" cargo spaces");
    s.Label3 = QStringLiteral("We can add one (1) more cargo space to your vessel for $")
               + Trim(Str(CargoUpgradePrice(g).toDouble())) + QStringLiteral(".");
}

bool BuyCargoUpgrade(Game& g)
{
    Ship& ship = g.flown();
    const Currency price = CargoUpgradePrice(g);
    if (RefuseShortCash(g, price, NotEnoughCash))
        return false;
    // At LargestCargoUB the hold already has MaxCargoSlots spaces.
    if (ship.CargoUB >= LargestCargoUB) {
        g.ui().MessageBox(QStringLiteral("Your ship's hold can't be made any larger!"));
        return false;
    }
    Pay(g, price);
    ship.Mass += CargoUpgradeMass;
    // The hold grows by one empty slot after the ones it has, whatever the
    // table held past the hold before.
    ship.CargoUB = static_cast<std::int16_t>(ship.CargoUB + 1);
    // The table is resized to the new last index, keeping the slots before it.
    ship.Cargo.redimPreserve(ship.CargoUB);
    ship.Cargo[ship.CargoUB] = CargoSlot{};
    // A counter of 0 is treated as 1 here too, so the first purchase leaves it at 2 and the next
    // price at 4000.
    ship.CargoUpgrades = (ship.CargoUpgrades == 0 ? 1 : ship.CargoUpgrades) + 1;
    g.ui().MessageBox(QStringLiteral("Cargo space added!"));
    return true;
}

} // namespace kestrov
