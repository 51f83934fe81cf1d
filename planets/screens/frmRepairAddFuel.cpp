#include "planets/screens/frmRepairAddFuel.h"

#include "core/Game.h"
#include "planets/HullUpgrades.h"

namespace kestrov {

namespace {

// Picture of the commodity list: refined plasma for the tanks.
constexpr int PlasmaIcon = 13;

const HullUpgradeDialog::Upgrade FuelTanks{
    "Add Fuel Capacity", PlasmaIcon, FuelTankUpgradeActivated, BuyFuelTankUpgrade, [](const Game& g) {
        const FuelTankUpgradeState& s = g.Outfitters.FuelTanks;
        return HullUpgradeDialog::Lines{s.lblCap, s.lblOffer, s.lblCash};
    }};

} // namespace

frmRepairAddFuel::frmRepairAddFuel(Game& g, QWidget* parent) : HullUpgradeDialog(g, FuelTanks, parent) {}

} // namespace kestrov
