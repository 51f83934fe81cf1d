/*
 * Builds the weapon catalogue on CatalogueDialog and ties it to g.Outfitters.WeaponShop. The
 * constructor adds the facts grid, the arrows and the buy row. The overridden hooks pass the
 * arrows and Buy to ShowPreviousWeapon, ShowNextWeapon or BuyWeapon, and syncFromState hands the
 * state's text, logo and cash to showItem.
 */
#include "planets/screens/frmWeaponShop.h"

#include "core/Game.h"
#include "planets/WeaponShop.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace kestrov {

frmWeaponShop::frmWeaponShop(Game& g, QWidget* parent)
    : CatalogueDialog(QStringLiteral("Weapons Shop"), 300, parent), g_(g)
{
    rows()->addSpacing(8);
    // The facts in the screen's order: type, force, power usage, cost.
    rows()->addLayout(newFacts({{4, "Type:"}, {1, "Force:"}, {2, "Power Usage:"}, {3, "Cost:"}}, 200, 8));
    rows()->addLayout(newArrows());

    addBuyRow();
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
    showItem(s.lblNFO, s.imgLogo, s.lblCash);
}

void frmWeaponShop::showPrevious()
{
    ShowPreviousWeapon(g_);
}

void frmWeaponShop::showNext()
{
    ShowNextWeapon(g_);
}

bool frmWeaponShop::buy()
{
    return BuyWeapon(g_);
}

} // namespace kestrov
