#include "planets/screens/frmEngines.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "planets/EngineStore.h"
#include "planets/screens/StoreWindow.h"
#include "resources/Pictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrov {

frmEngines::frmEngines(Game& g, QWidget* parent) : StoreDialog(parent), g_(g)
{
    MakeStoreWindow(*this, QStringLiteral("Engine Sales"));

    imgLogo_ = new QLabel(this);
    imgLogo_->setFixedSize(73, 48);
    auto* Label5 = NewStoreLabel(this, QStringLiteral("Authorized Sales"), 7);
    lblNFO_[0] = NewStoreLabel(this, QString(), 14, true);
    lblNFO_[0]->setAlignment(Qt::AlignCenter);
    lblNFO_[0]->setMinimumWidth(330);
    auto* logo = new QVBoxLayout;
    logo->addWidget(imgLogo_);
    logo->addWidget(Label5);
    auto* top = new QHBoxLayout;
    top->addLayout(logo);
    top->addWidget(lblNFO_[0], 1);

    imgEng_ = new QLabel(this);
    imgEng_->setFixedSize(266, 200);
    auto* facts = new QGridLayout;
    facts->setVerticalSpacing(10);
    const char* captions[4] = {"Thrust:", "Fuel Consumption:", "Cost:", "Trade in value:"};
    for (int i = 1; i <= 4; ++i) {
        auto* caption = NewStoreLabel(this, QString::fromLatin1(captions[i - 1]), 9);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblNFO_[i] = NewStoreLabel(this, QString(), 9, true);
        lblNFO_[i]->setMinimumWidth(120);
        facts->addWidget(caption, i - 1, 0);
        facts->addWidget(lblNFO_[i], i - 1, 1);
    }
    facts->setRowStretch(4, 1);
    cmdBack_ = new PictureButton(QStringLiteral("outfitterButtons"), 1, this);
    cmdNext_ = new PictureButton(QStringLiteral("outfitterButtons"), 2, this);
    auto* arrows = new QHBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(cmdBack_);
    arrows->addWidget(cmdNext_);
    auto* right = new QVBoxLayout;
    right->addLayout(facts);
    right->addLayout(arrows);
    auto* middle = new QHBoxLayout;
    middle->addWidget(imgEng_);
    middle->addSpacing(12);
    middle->addLayout(right, 1);

    const StoreBottomRow bottomRow = NewStoreBottomRow(*this);
    lblCash_ = bottomRow.lblCash;
    cmdBuy_ = bottomRow.cmdBuy;
    cmdCancel_ = bottomRow.cmdCancel;
    QHBoxLayout* bottom = bottomRow.layout;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdBack_, &QPushButton::clicked, this, &frmEngines::cmdBack_Click);
    connect(cmdNext_, &QPushButton::clicked, this, &frmEngines::cmdNext_Click);
    connect(cmdBuy_, &QPushButton::clicked, this, &frmEngines::cmdBuy_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmEngines::cmdCancel_Click);
    syncFromState();
}

void frmEngines::Form_Activate()
{
    EngineStoreActivated(g_);
    syncFromState();
}

void frmEngines::syncFromState()
{
    const EngineStoreState& s = g_.Outfitters.Engines;
    for (int i = 0; i < 5; ++i)
        lblNFO_[i]->setText(s.lblNFO[i]);
    ShowPicture(*imgLogo_, QStringLiteral("imlLogos"), s.imgLogo);
    imgEng_->setPixmap(QPixmap::fromImage(Pictures().element(QStringLiteral("imgEngM"), s.imgEng)));
    lblCash_->setText(s.lblCash);
}

void frmEngines::cmdBack_Click()
{
    ShowCheaperEngine(g_);
    syncFromState();
}

void frmEngines::cmdNext_Click()
{
    ShowDearerEngine(g_);
    syncFromState();
}

void frmEngines::cmdBuy_Click()
{
    if (BuyEngine(g_))
        accept();
}

void frmEngines::cmdCancel_Click()
{
    reject();
}

} // namespace kestrov
