/*
 * Tests the fuel-tank and cargo-hold upgrades sold at an outfitter. Each Open helper clears its
 * screen state before calling the Activated function, so the labels describe the ship as it is at
 * that moment. Buy functions return true only for a completed sale and report through the
 * recording UI's messages. A refused sale, for want of cash or because the tank or hold is already
 * at its limit, must leave the cash and the ship exactly as they were. The last test saves and
 * reloads the game to check which upgrade results persist.
 */
#include "planets/HullUpgrades.h"

#include "core/CargoHold.h"
#include "core/SaveGame.h"
#include "planets/OutfitterFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::Money;

namespace {

void OpenFuelTanks(Game& g)
{
    // Clearing the state first drops the labels of an earlier opening, so the reopen after a sale
    // shows only the new capacity.
    g.Outfitters.FuelTanks = FuelTankUpgradeState();
    FuelTankUpgradeActivated(g);
}

void OpenCargoUpgrades(Game& g)
{
    g.Outfitters.CargoUpgrades = CargoUpgradeState();
    CargoUpgradeActivated(g);
}

} // namespace

TEST(FuelTankUpgrade, AddsAHundredUnitsAndATonneForTwoThousand)
{
    test::Outfitter o(2000);
    Ship& ship = o.g->flown();
    ship.FuelCapacity = 500;
    ship.Fuel = 321.5;
    OpenFuelTanks(*o.g);
    const FuelTankUpgradeState& s = o.g->Outfitters.FuelTanks;
    EXPECT_EQ(s.lblCap, QStringLiteral("Your ship has 500 fuel capacity"));
    // The offer writes its price without thousands separators, while the cash label uses them.
    EXPECT_EQ(s.lblOffer, QStringLiteral("We can add 100 more fuel capacity to your vessel for $2000.00"));
    EXPECT_EQ(s.lblCash, QStringLiteral("cash: $2,000.00"));

    EXPECT_TRUE(BuyFuelTankUpgrade(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"Fuel capacity added!"});
    EXPECT_EQ(o.g->Cash, Currency());
    EXPECT_EQ(o.g->Cockpit.lblCash, QStringLiteral("$.00"));
    EXPECT_EQ(ship.FuelCapacity, 600);
    EXPECT_EQ(ship.Mass, 51000);
    // Only the capacity grows; the fuel already in the tank stays as it was.
    EXPECT_EQ(ship.Fuel, 321.5);
    OpenFuelTanks(*o.g);
    EXPECT_EQ(s.lblCap, QStringLiteral("Your ship has 600 fuel capacity"));
}

TEST(FuelTankUpgrade, LessThanTwoThousandIsRefused)
{
    // A hundredth of a cent short of 2000 is still refused, and the cash keeps its full precision
    // afterwards.
    test::Outfitter o(1999.9999);
    const Ship before = o.g->flown();
    OpenFuelTanks(*o.g);
    EXPECT_FALSE(BuyFuelTankUpgrade(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"You don't have enough cash!"});
    EXPECT_EQ(o.g->Cash, Money(1999.9999));
    EXPECT_EQ(o.g->flown(), before);
}

TEST(FuelTankUpgrade, ATankAtTheLargestSizeIsNotCharged)
{
    test::Outfitter o(5000);
    // Adding 100 to a capacity 50 below the largest 32-bit value would overflow, so the sale is
    // refused before any charge, even with enough cash and without opening the screen.
    o.g->flown().FuelCapacity = std::numeric_limits<std::int32_t>::max() - 50;
    const Ship before = o.g->flown();
    EXPECT_FALSE(BuyFuelTankUpgrade(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"Your ship's fuel tank can't be made any larger!"});
    EXPECT_EQ(o.g->Cash, Money(5000));
    EXPECT_EQ(o.g->flown(), before);
}

TEST(CargoUpgrade, PricesRiseByTwoThousandPerSpaceOfTheShip)
{
    test::Outfitter o(20000);
    const CargoUpgradeState& s = o.g->Outfitters.CargoUpgrades;
    Ship& ship = o.g->flown();
    // Each pass reopens the screen so Label3 shows the current price, then checks that exactly
    // that price was taken.
    for (const int price : {2000, 4000, 6000}) {
        OpenCargoUpgrades(*o.g);
        EXPECT_EQ(s.Label1, QStringLiteral("Your ship has %1 cargo spaces").arg(ship.CargoUB + 1));
        EXPECT_EQ(s.Label3, QStringLiteral("We can add one (1) more cargo space to your vessel for $%1.").arg(price));
        const Currency cash = o.g->Cash;
        EXPECT_TRUE(BuyCargoUpgrade(*o.g));
        EXPECT_EQ(o.g->Cash, cash - Currency(price));
    }
    EXPECT_EQ(o.ui.messages, QStringList({"Cargo space added!", "Cargo space added!", "Cargo space added!"}));
    // The fixture's hold starts at 10 spaces (CargoUB 9), so three sales give CargoUB 12, and
    // 20000 - 2000 - 4000 - 6000 leaves 8000.
    EXPECT_EQ(ship.CargoUB, 12);
    EXPECT_EQ(ship.Mass, 56000);
    EXPECT_EQ(o.g->Cash, Money(8000));
    EXPECT_EQ(o.g->Cockpit.lblCash, QStringLiteral("$8,000.00"));
}

TEST(CargoUpgrade, TheHoldKeepsItsCargoAndTheNewSpaceIsFree)
{
    test::Outfitter o(4000);
    Ship& ship = o.g->flown();
    // A 40-space hold whose two loads of 25 and 15 fill every space, as the zero empty count
    // asserts, so after the sale the one free space can only be the new one.
    ship.CargoUB = 39;
    ship.Cargo.redim(39);
    test::Load(*o.g, 4, 25, Money(17.5));
    test::Load(*o.g, 9, 15, Money(3000));
    const Table<CargoSlot> hold = ship.Cargo;
    OpenCargoUpgrades(*o.g);
    EXPECT_EQ(o.g->Outfitters.CargoUpgrades.Label1, QStringLiteral("Your ship has 40 cargo spaces"));
    ASSERT_EQ(CountEmptyCargoSlots(*o.g, 0), 0);

    EXPECT_TRUE(BuyCargoUpgrade(*o.g));
    ASSERT_EQ(ship.CargoUB, 40);
    ASSERT_EQ(ship.Cargo.ub(), 40);
    for (std::int32_t k = 0; k <= 39; ++k)
        EXPECT_EQ(ship.Cargo[k], hold[k]) << k;
    // The added space is a default CargoSlot, and every earlier slot compares equal to the copy
    // taken before the sale.
    EXPECT_EQ(ship.Cargo[40], CargoSlot{});
    EXPECT_EQ(CountEmptyCargoSlots(*o.g, 0), 1);
    EXPECT_EQ(CountCargoItem(*o.g, 4, 0), 25);
}

TEST(CargoUpgrade, ARefusalChangesNothingAndTheLargestHoldStays)
{
    test::Outfitter o(1999);
    OpenCargoUpgrades(*o.g);
    Ship before = o.g->flown();
    EXPECT_FALSE(BuyCargoUpgrade(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"You don't have enough cash!"});
    EXPECT_EQ(o.g->Cash, Money(1999));
    EXPECT_EQ(o.g->flown(), before);

    o.ui.messages.clear();
    o.g->Cash = Money(5000);
    Ship& ship = o.g->flown();
    // An upper bound of MaxCargoSlots - 1 means the hold already has MaxCargoSlots spaces; the
    // sale is refused before any charge.
    ship.CargoUB = MaxCargoSlots - 1; // the largest hold a ship may have
    ship.Cargo.redim(ship.CargoUB);
    before = ship;
    EXPECT_FALSE(BuyCargoUpgrade(*o.g));
    EXPECT_EQ(o.ui.messages, QStringList{"Your ship's hold can't be made any larger!"});
    EXPECT_EQ(o.g->Cash, Money(5000));
    EXPECT_EQ(o.g->flown(), before);
}

TEST(CargoUpgrade, AnUpgradedHoldLoadsBackAndTheNextSpaceCostsTwoThousandAgain)
{
    test::Outfitter o(10000);
    Ship& ship = o.g->flown();
    o.g->PlayerName = QStringLiteral("Rook");
    o.g->NewsLog.redim(0);
    test::Load(*o.g, 2, 10, Money(151.25));
    OpenCargoUpgrades(*o.g);
    ASSERT_TRUE(BuyCargoUpgrade(*o.g));
    OpenCargoUpgrades(*o.g);
    ASSERT_TRUE(BuyCargoUpgrade(*o.g));
    ASSERT_EQ(ship.CargoUpgrades, 3);
    const Table<CargoSlot> hold = ship.Cargo;
    // The fixture's ship weighs only what the spaces added: its hull and its
    // cargo weigh too, as play keeps it, or no save would take it.
    ship.Mass += o.g->ShipModels[ship.Model].Mass + 10 * o.g->Commodities[2].UnitMass;

    SavedGame saved;
    // The game is encoded and decoded into a SavedGame, which must report a successful load before
    // ApplySavedGame replaces the game's state with it.
    ASSERT_TRUE(DecodeSavedGame(EncodeSavedGame(*o.g), *o.g, saved).loaded());
    ApplySavedGame(*o.g, std::move(saved));
    const Ship& loaded = o.g->flown();
    // Both bought spaces survive the reload (9 + 2 = 11) with the cargo unchanged, but the upgrade
    // counter comes back as 0 and the offer returns to $2000.
    EXPECT_EQ(loaded.CargoUB, 11);
    EXPECT_EQ(loaded.Cargo, hold);
    EXPECT_EQ(loaded.CargoUpgrades, 0);
    OpenCargoUpgrades(*o.g);
    EXPECT_EQ(o.g->Outfitters.CargoUpgrades.Label3,
              QStringLiteral("We can add one (1) more cargo space to your vessel for $2000."));
}
