#include "planets/screens/frmFuelStation.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/screens/PictureButton.h"
#include "planets/FuelStation.h"
#include "planets/screens/StoreWindow.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrov {

namespace {

// The refined plasma icon of the commodity pictures.
constexpr int PlasmaIcon = 13;

} // namespace

frmFuelStation::frmFuelStation(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    MakeStoreWindow(*this, QStringLiteral("Fuel Station"));

    auto* Image1 = new QLabel(this);
    Image1->setFixedSize(32, 32);
    ShowPicture(*Image1, QStringLiteral("frmCargo.ImageList1"), PlasmaIcon);
    lblFuelCost_ = NewStoreLabel(this, QString(), 12, true);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addSpacing(8);
    top->addWidget(lblFuelCost_, 1);

    auto* Label1 = NewStoreLabel(this, QStringLiteral("0"));
    lblCapacity_ = NewStoreLabel(this);
    lblCapacity_->setAlignment(Qt::AlignRight);
    auto* ends = new QHBoxLayout;
    ends->addWidget(Label1);
    ends->addStretch(1);
    ends->addWidget(lblCapacity_);
    pbrFuel_ = new QProgressBar(this);
    pbrFuel_->setTextVisible(false);
    pbrFuel_->setMinimumWidth(320);
    pbrFuel_->setFixedHeight(18);
    lblCurFuel_ = NewStoreLabel(this, QString(), 10, true);
    lblCurFuel_->setAlignment(Qt::AlignCenter);

    cmdPumpFull_ = new QPushButton(QStringLiteral("FILL"), this);
    cmdPump100_ = new QPushButton(QStringLiteral("PUMP 100 FUEL"), this);
    cmdPump10_ = new QPushButton(QStringLiteral("PUMP 10 FUEL"), this);
    auto* pumps = new QHBoxLayout;
    for (QPushButton* pump : {cmdPumpFull_, cmdPump100_, cmdPump10_}) {
        pump->setAutoDefault(false);
        pumps->addWidget(pump);
    }

    lblCash_ = NewStoreLabel(this);
    cmdClose_ = new PictureButton(PicClose, this);
    cmdClose_->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCash_, 1, Qt::AlignBottom);
    bottom->addWidget(cmdClose_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(ends);
    layout->addWidget(pbrFuel_);
    layout->addWidget(lblCurFuel_);
    layout->addSpacing(6);
    layout->addLayout(pumps);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdPump10_, &QPushButton::clicked, this, &frmFuelStation::cmdPump10_Click);
    connect(cmdPump100_, &QPushButton::clicked, this, &frmFuelStation::cmdPump100_Click);
    connect(cmdPumpFull_, &QPushButton::clicked, this, &frmFuelStation::cmdPumpFull_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmFuelStation::cmdClose_Click);
    syncFromState();
}

void frmFuelStation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frmFuelStation::Form_Activate()
{
    FuelStationActivated(g_);
    syncFromState();
}

void frmFuelStation::syncFromState()
{
    const FuelStationState& s = g_.Outfitters.FuelStation;
    lblFuelCost_->setText(s.lblFuelCost);
    lblCapacity_->setText(s.lblCapacity);
    lblCurFuel_->setText(s.lblCurFuel);
    lblCash_->setText(s.lblCash);
    // The bar shows a level outside its range at its nearer end; the level
    // itself is never changed by the display.
    const int maximum = std::max(s.BarMin, s.BarMax);
    pbrFuel_->setRange(s.BarMin, maximum);
    pbrFuel_->setValue(std::clamp(static_cast<int>(CLng(std::clamp(s.BarValue, -1e9, 1e9))), s.BarMin, maximum));
    for (QPushButton* pump : {cmdPumpFull_, cmdPump100_, cmdPump10_})
        pump->setEnabled(s.PumpsEnabled);
}

void frmFuelStation::cmdPump10_Click()
{
    PumpTen(g_);
    syncFromState();
}

void frmFuelStation::cmdPump100_Click()
{
    PumpHundred(g_);
    syncFromState();
}

void frmFuelStation::cmdPumpFull_Click()
{
    PumpFull(g_);
    syncFromState();
}

void frmFuelStation::cmdClose_Click()
{
    accept();
}

} // namespace kestrov
