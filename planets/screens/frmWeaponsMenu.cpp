/*
 * Builds the information centre window: the store frame from MakeStoreWindow, a map purchase
 * button, and Close aligned right below it. The window mirrors g.Outfitters.InformationCenter
 * through syncFromState, which shows or hides the map button and enables or disables it.
 * InformationCenterLoaded runs before the first sync.
 */
#include "planets/screens/frmWeaponsMenu.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "planets/InformationCenter.h"
#include "planets/screens/StoreWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrov {

frmWeaponsMenu::frmWeaponsMenu(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    MakeStoreWindow(*this, QStringLiteral("Information Center"));

    cmdMapofSector_ = new PictureButton(QStringLiteral("outfitterButtons"), 3, this);
    cmdMapofSector_->setToolTip(QStringLiteral("Purchase Map of System"));
    cmdMapofSector_->setAutoDefault(false);
    cmdClose_ = new PictureButton(PicClose, this);
    cmdClose_->setDefault(true);
    auto* close = new QHBoxLayout;
    close->addStretch(1);
    close->addWidget(cmdClose_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(cmdMapofSector_, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addLayout(close);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdMapofSector_, &QPushButton::clicked, this, &frmWeaponsMenu::cmdMapofSector_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmWeaponsMenu::cmdClose_Click);

    InformationCenterLoaded(g_);
    syncFromState();
}

void frmWeaponsMenu::syncFromState()
{
    const InformationCenterState& s = g_.Outfitters.InformationCenter;
    cmdMapofSector_->setVisible(s.MapVisible);
    cmdMapofSector_->setEnabled(s.MapEnabled);
}

void frmWeaponsMenu::cmdMapofSector_Click()
{
    // The result is kept so the button is redrawn from state before a possible accept; true closes
    // the window.
    const bool close = BuySystemMap(g_);
    syncFromState();
    if (close)
        accept();
}

void frmWeaponsMenu::cmdClose_Click()
{
    accept();
}

} // namespace kestrov
