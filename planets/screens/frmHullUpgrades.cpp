/*
 * Two hull upgrade stores that share one dialog and differ only in a table entry: caption,
 * picture, the rule run on activation, the buy rule, and a reader that picks the size, offer and
 * cash texts from that store's state.
 */
#include "planets/screens/frmHullUpgrades.h"

#include "core/Game.h"
#include "planets/HullUpgrades.h"

#include <QVBoxLayout>

namespace kestrov {

namespace {

// Pictures of the commodity list: refined plasma for the tanks, a plain
// crate for the hold.
constexpr int PlasmaIcon = 13;
constexpr int CrateIcon = 16;

// The fuel tank store reads lblCap, lblOffer and lblCash of g.Outfitters.FuelTanks.
const HullUpgradeDialog::Upgrade FuelTanks{
    "Add Fuel Capacity", PlasmaIcon, FuelTankUpgradeActivated, BuyFuelTankUpgrade, [](const Game& g) {
        const FuelTankUpgradeState& s = g.Outfitters.FuelTanks;
        return HullUpgradeDialog::Lines{s.lblCap, s.lblOffer, s.lblCash};
    }};

// The cargo store reads Label1, Label3 and lblCash of g.Outfitters.CargoUpgrades.
const HullUpgradeDialog::Upgrade CargoSpace{
    "Add Cargo Space", CrateIcon, CargoUpgradeActivated, BuyCargoUpgrade, [](const Game& g) {
        const CargoUpgradeState& s = g.Outfitters.CargoUpgrades;
        return HullUpgradeDialog::Lines{s.Label1, s.Label3, s.lblCash};
    }};

} // namespace

HullUpgradeDialog::HullUpgradeDialog(Game& g, const Upgrade& upgrade, QWidget* parent)
    : SalesDialog(QString::fromLatin1(upgrade.caption), parent), g_(g), upgrade_(upgrade)
{
    size_ = addPictureRow(upgrade.picture, 10);
    offer_ = NewStoreLabel(this, QString(), 9);
    offer_->setWordWrap(true);
    offer_->setFixedWidth(330);
    rows()->addSpacing(8);
    rows()->addWidget(offer_);
    rows()->addSpacing(10);
    addBuyRow();
}

void HullUpgradeDialog::Form_Activate()
{
    // The activation rule runs first, so the texts read on the next line are current.
    upgrade_.activated(g_);
    const Lines lines = upgrade_.lines(g_);
    size_->setText(lines.size);
    offer_->setText(lines.offer);
    lblCash()->setText(lines.cash);
}

bool HullUpgradeDialog::buy()
{
    // Returns the buy rule's own result.
    return upgrade_.buy(g_);
}

frmRepairAddFuel::frmRepairAddFuel(Game& g, QWidget* parent) : HullUpgradeDialog(g, FuelTanks, parent) {}

frmRepairAddCargo::frmRepairAddCargo(Game& g, QWidget* parent) : HullUpgradeDialog(g, CargoSpace, parent) {}

} // namespace kestrov
