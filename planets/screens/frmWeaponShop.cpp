#include "planets/screens/frmWeaponShop.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "planets/WeaponShop.h"
#include "planets/screens/StoreWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrov {

frmWeaponShop::frmWeaponShop(Game& g, QWidget* parent) : StoreDialog(parent), g_(g)
{
    MakeStoreWindow(*this, QStringLiteral("Weapons Shop"));

    imgLogo_ = new QLabel(this);
    imgLogo_->setFixedSize(73, 48);
    auto* Label5 = NewStoreLabel(this, QStringLiteral("Authorized Sales"), 7);
    lblNFO_[0] = NewStoreLabel(this, QString(), 14, true);
    lblNFO_[0]->setAlignment(Qt::AlignCenter);
    lblNFO_[0]->setMinimumWidth(300);
    auto* logo = new QVBoxLayout;
    logo->addWidget(imgLogo_);
    logo->addWidget(Label5);
    auto* top = new QHBoxLayout;
    top->addLayout(logo);
    top->addWidget(lblNFO_[0], 1);

    // Rows in the screen's order: type, force, power usage, cost.
    auto* facts = new QGridLayout;
    facts->setVerticalSpacing(8);
    struct Row { int nfo; const char* caption; };
    const Row rows[4] = {{4, "Type:"}, {1, "Force:"}, {2, "Power Usage:"}, {3, "Cost:"}};
    for (int r = 0; r < 4; ++r) {
        auto* caption = NewStoreLabel(this, QString::fromLatin1(rows[r].caption), 9);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel*& value = lblNFO_[rows[r].nfo];
        value = NewStoreLabel(this, QString(), 9, true);
        value->setMinimumWidth(200);
        facts->addWidget(caption, r, 0);
        facts->addWidget(value, r, 1);
    }
    cmdBack_ = new PictureButton(QStringLiteral("outfitterButtons"), 1, this);
    cmdNext_ = new PictureButton(QStringLiteral("outfitterButtons"), 2, this);
    auto* arrows = new QHBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(cmdBack_);
    arrows->addWidget(cmdNext_);

    const StoreBottomRow bottomRow = NewStoreBottomRow(*this);
    lblCash_ = bottomRow.lblCash;
    cmdBuy_ = bottomRow.cmdBuy;
    cmdCancel_ = bottomRow.cmdCancel;
    QHBoxLayout* bottom = bottomRow.layout;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(facts);
    layout->addLayout(arrows);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdBack_, &QPushButton::clicked, this, &frmWeaponShop::cmdBack_Click);
    connect(cmdNext_, &QPushButton::clicked, this, &frmWeaponShop::cmdNext_Click);
    connect(cmdBuy_, &QPushButton::clicked, this, &frmWeaponShop::cmdBuy_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmWeaponShop::cmdCancel_Click);
    syncFromState();
}

void frmWeaponShop::Form_Activate()
{
    WeaponShopActivated(g_);
    syncFromState();
}

void frmWeaponShop::syncFromState()
{
    const WeaponShopState& s = g_.Outfitters.WeaponShop;
    for (int i = 0; i < 5; ++i)
        lblNFO_[i]->setText(s.lblNFO[i]);
    ShowPicture(*imgLogo_, QStringLiteral("imlLogos"), s.imgLogo);
    lblCash_->setText(s.lblCash);
}

void frmWeaponShop::cmdBack_Click()
{
    ShowPreviousWeapon(g_);
    syncFromState();
}

void frmWeaponShop::cmdNext_Click()
{
    ShowNextWeapon(g_);
    syncFromState();
}

void frmWeaponShop::cmdBuy_Click()
{
    if (BuyWeapon(g_))
        accept();
}

void frmWeaponShop::cmdCancel_Click()
{
    reject();
}

} // namespace kestrov
