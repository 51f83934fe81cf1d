/*
 * Shows the fuel station and mirrors g_.Outfitters.FuelStation. Each pump button calls its rule
 * and then syncFromState, which copies the texts, sets the bar and enables or greys the three
 * pumps together. Form_Activate lets the rules refresh the state before it is shown. Close accepts
 * the dialog.
 */
#include "planets/screens/frmFuelStation.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "planets/FuelStation.h"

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

frmFuelStation::frmFuelStation(Game& g, QWidget* parent) : StoreDialog(QStringLiteral("Fuel Station"), parent), g_(g)
{
    lblFuelCost_ = addPictureRow(PlasmaIcon, 12);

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

    cmdPumpFull_ = new TextButton(QStringLiteral("FILL"), this);
    cmdPump100_ = new TextButton(QStringLiteral("PUMP 100 FUEL"), this);
    cmdPump10_ = new TextButton(QStringLiteral("PUMP 10 FUEL"), this);
    auto* pumps = new QHBoxLayout;
    for (QPushButton* pump : {cmdPumpFull_, cmdPump100_, cmdPump10_}) {
        // Without this a pump could take Enter when it has focus; Enter is left to Close, the
        // bottom row's button.
        pump->setAutoDefault(false);
        pumps->addWidget(pump);
    }

    rows()->addSpacing(6);
    rows()->addLayout(ends);
    rows()->addWidget(pbrFuel_);
    rows()->addWidget(lblCurFuel_);
    rows()->addSpacing(6);
    rows()->addLayout(pumps);
    rows()->addSpacing(6);
    cmdClose_ = addBottomRow({PicClose}).front();

    connect(cmdPump10_, &QPushButton::clicked, this, &frmFuelStation::cmdPump10_Click);
    connect(cmdPump100_, &QPushButton::clicked, this, &frmFuelStation::cmdPump100_Click);
    connect(cmdPumpFull_, &QPushButton::clicked, this, &frmFuelStation::cmdPumpFull_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmFuelStation::cmdClose_Click);
    syncFromState();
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
    lblCash()->setText(s.lblCash);
    // The bar shows a level outside its range at its nearer end; the level
    // itself is never changed by the display.
    const int maximum = std::max(s.BarMin, s.BarMax);
    pbrFuel_->setRange(s.BarMin, maximum);
    // BarValue is limited to plus or minus 1e9 before CLng, so the conversion to int cannot
    // overflow. The result is then clamped into the bar's range: with range 0 to 500, a BarValue
    // of 612.4 shows as a full bar.
    pbrFuel_->setValue(std::clamp(static_cast<int>(CLng(std::clamp(s.BarValue, -1e9, 1e9))), s.BarMin, maximum));
    for (QPushButton* pump : {cmdPumpFull_, cmdPump100_, cmdPump10_})
        pump->setEnabled(s.PumpsEnabled);
}

void frmFuelStation::cmdPump10_Click()
{
    PumpTen(g_);
    // Resyncing after each pump updates the cash and the level, and greys the pumps once the rules
    // say so.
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
