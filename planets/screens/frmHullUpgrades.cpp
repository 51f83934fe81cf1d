#include "planets/screens/frmHullUpgrades.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "planets/HullUpgrades.h"
#include "planets/screens/StoreWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrov {

namespace {

// Pictures of the commodity list: refined plasma for the tanks, a plain
// crate for the hold.
constexpr int PlasmaIcon = 13;
constexpr int CrateIcon = 16;

} // namespace

HullUpgradeDialog::HullUpgradeDialog(Game& g, const QString& caption, int icon, QWidget* parent)
    : StoreDialog(parent), g_(g)
{
    MakeStoreWindow(*this, caption);

    auto* Image1 = new QLabel(this);
    Image1->setFixedSize(32, 32);
    ShowPicture(*Image1, QStringLiteral("frmCargo.ImageList1"), icon);
    size_ = NewStoreLabel(this, QString(), 10, true);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addSpacing(8);
    top->addWidget(size_, 1);

    offer_ = NewStoreLabel(this, QString(), 9);
    offer_->setWordWrap(true);
    offer_->setFixedWidth(330);

    const StoreBottomRow bottomRow = NewStoreBottomRow(*this);
    lblCash_ = bottomRow.lblCash;
    cmdBuy_ = bottomRow.cmdBuy;
    cmdCancel_ = bottomRow.cmdCancel;
    QHBoxLayout* bottom = bottomRow.layout;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(offer_);
    layout->addSpacing(10);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdBuy_, &QPushButton::clicked, this, &HullUpgradeDialog::cmdBuy_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &HullUpgradeDialog::cmdCancel_Click);
}

void HullUpgradeDialog::showOffer(const QString& size, const QString& offer, const QString& cash)
{
    size_->setText(size);
    offer_->setText(offer);
    lblCash_->setText(cash);
}

void HullUpgradeDialog::cmdBuy_Click()
{
    if (buy())
        accept();
}

void HullUpgradeDialog::cmdCancel_Click()
{
    reject();
}

frmRepairAddFuel::frmRepairAddFuel(Game& g, QWidget* parent)
    : HullUpgradeDialog(g, QStringLiteral("Add Fuel Capacity"), PlasmaIcon, parent)
{
}

void frmRepairAddFuel::Form_Activate()
{
    FuelTankUpgradeActivated(g_);
    const FuelTankUpgradeState& s = g_.Outfitters.FuelTanks;
    showOffer(s.lblCap, s.lblOffer, s.lblCash);
}

bool frmRepairAddFuel::buy()
{
    return BuyFuelTankUpgrade(g_);
}

frmRepairAddCargo::frmRepairAddCargo(Game& g, QWidget* parent)
    : HullUpgradeDialog(g, QStringLiteral("Add Cargo Space"), CrateIcon, parent)
{
}

void frmRepairAddCargo::Form_Activate()
{
    CargoUpgradeActivated(g_);
    const CargoUpgradeState& s = g_.Outfitters.CargoUpgrades;
    showOffer(s.Label1, s.Label3, s.lblCash);
}

bool frmRepairAddCargo::buy()
{
    return BuyCargoUpgrade(g_);
}

} // namespace kestrov
