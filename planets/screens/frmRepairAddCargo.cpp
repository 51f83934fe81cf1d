#include "planets/screens/frmRepairAddCargo.h"

#include "core/Game.h"
#include "planets/HullUpgrades.h"

namespace kestrov {

namespace {

// Picture of the commodity list: a plain crate for the hold.
constexpr int CrateIcon = 16;

const HullUpgradeDialog::Upgrade CargoSpace{
    "Add Cargo Space", CrateIcon, CargoUpgradeActivated, BuyCargoUpgrade, [](const Game& g) {
        const CargoUpgradeState& s = g.Outfitters.CargoUpgrades;
        return HullUpgradeDialog::Lines{s.Label1, s.Label3, s.lblCash};
    }};

} // namespace

frmRepairAddCargo::frmRepairAddCargo(Game& g, QWidget* parent) : HullUpgradeDialog(g, CargoSpace, parent) {}

} // namespace kestrov
