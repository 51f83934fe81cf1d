/*
 * Builds one window for either hull upgrade store from an Upgrade record held by reference, so
 * that record must outlive the dialog. Activation runs the record's activated rule before reading
 * its lines, and Buy defers to its buy.
 */
#include "planets/screens/HullUpgradeDialog.h"

#include "core/Game.h"

#include <QVBoxLayout>

namespace kestrov {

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
    upgrade_.activated(g_);
    const Lines lines = upgrade_.lines(g_);
    size_->setText(lines.size);
    offer_->setText(lines.offer);
    lblCash()->setText(lines.cash);
}

bool HullUpgradeDialog::buy()
{
    return upgrade_.buy(g_);
}

} // namespace kestrov
