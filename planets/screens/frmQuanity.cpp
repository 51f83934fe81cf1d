/*
 * Asks how many units of a commodity to buy and mirrors g_.Quanity. The slider is the only input:
 * each move writes the value into the state, lets QuanitySliderChange recompute the texts, then
 * resyncs every label. OK closes Accepted without running any rule, which leaves the choice in
 * g_.Quanity. Cancel, Esc and the close box all run QuanityCancel first and then close Rejected.
 */
#include "planets/screens/frmQuanity.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "planets/Trading.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kestrov {

frmQuanity::frmQuanity(Game& g)
    : QDialog(nullptr),
      g_(g)
{
    setWindowTitle(QStringLiteral("Select Purchase Quanity"));

    // The black band with the commodity.
    auto* Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    QPalette band = Picture1->palette();
    band.setColor(QPalette::Window, Qt::black);
    band.setColor(QPalette::WindowText, Qt::white);
    Picture1->setPalette(band);
    Image1_ = new QLabel(Picture1);
    Image1_->setFixedSize(32, 32);
    lblProduct_ = new QLabel(QStringLiteral("Product Name"), Picture1);
    QFont bold = lblProduct_->font();
    bold.setBold(true);
    lblProduct_->setFont(bold);
    auto* bandLayout = new QHBoxLayout(Picture1);
    // The outer layout has no top or side margins, so the black band runs to the window's edges.
    bandLayout->setContentsMargins(8, 6, 8, 6);
    bandLayout->addWidget(Image1_);
    bandLayout->addSpacing(8);
    bandLayout->addWidget(lblProduct_, 1);

    Slider1_ = new QSlider(Qt::Horizontal, this);
    Slider1_->setSingleStep(1);
    // The page step is 1 as well, so Page Up, Page Down and clicks on the groove move one unit,
    // like the arrow keys.
    Slider1_->setPageStep(1);
    Slider1_->setMinimumWidth(260);
    auto* Label3 = new QLabel(QStringLiteral("1"), this);
    lblMax_ = new QLabel(this);
    lblMax_->setAlignment(Qt::AlignRight);
    auto* ends = new QHBoxLayout;
    ends->addWidget(Label3);
    ends->addStretch(1);
    ends->addWidget(lblMax_);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    auto addRow = [&](int r, const char* caption) {
        auto* name = new QLabel(QString::fromLatin1(caption), this);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* value = new QLabel(this);
        value->setMinimumWidth(110);
        rows->addWidget(name, r, 0);
        rows->addWidget(value, r, 1);
        return value;
    };
    lblQuanity_ = addRow(0, "Units:");
    lblAvailable_ = addRow(1, "Available Units:");
    lblCost_ = addRow(2, "Cost per Unit:");
    lblCargo_ = addRow(3, "Remaining Cargo Space:");
    lblTotal_ = addRow(4, "Total Cost:");
    lblCash_ = addRow(5, "Cash after purchase:");

    cmdOK_ = new PictureButton(PicOk, this);
    cmdCancel_ = new PictureButton(PicCancel, this);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &frmQuanity::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmQuanity::cmdCancel_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(Picture1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 0);
    body->addLayout(ends);
    body->addWidget(Slider1_);
    body->addSpacing(6);
    body->addLayout(rows);
    body->addSpacing(8);
    body->addLayout(buttons);
    layout->addLayout(body);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Slider1_, &QSlider::valueChanged, this, &frmQuanity::Slider1_Change);
    syncFromState();
    // Focus starts on the slider, so the arrow keys change the quantity at once. Enter still goes
    // to OK, the default button.
    Slider1_->setFocus();
}

void frmQuanity::syncFromState()
{
    const QuanityState& d = g_.Quanity;
    // Without the blocker, setRange and setValue would emit valueChanged. That would call
    // Slider1_Change, which syncs again, a loop back into the rules.
    const QSignalBlocker block(Slider1_);
    // The range is set before the value, so the value is clamped to the new range and not to the
    // old one.
    Slider1_->setRange(d.SliderMin, d.SliderMax);
    Slider1_->setValue(d.SliderValue);
    ShowPicture(*Image1_, QStringLiteral("frmCargo.ImageList1"), d.Icon);
    lblProduct_->setText(d.lblProduct);
    lblMax_->setText(d.lblMax);
    lblQuanity_->setText(d.lblQuanity);
    lblAvailable_->setText(d.lblAvailable);
    lblCost_->setText(d.lblCost);
    lblCargo_->setText(d.lblCargo);
    lblTotal_->setText(d.lblTotal);
    lblCash_->setText(d.lblCash);
}

void frmQuanity::Slider1_Change(int value)
{
    // The state is written before the rule runs, because the rule reads SliderValue to recompute
    // the total, the cargo and the cash.
    g_.Quanity.SliderValue = value;
    QuanitySliderChange(g_);
    syncFromState();
}

void frmQuanity::cmdOK_Click()
{
    done(QDialog::Accepted);
}

void frmQuanity::cmdCancel_Click()
{
    // The rules hear of the cancel before the dialog closes.
    QuanityCancel(g_);
    done(QDialog::Rejected);
}

void frmQuanity::reject()
{
    // Esc and the close box take the same path as Cancel.
    cmdCancel_Click();
}

} // namespace kestrov
