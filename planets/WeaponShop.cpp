/*
 * Drives the weapon shop's state in g.Outfitters.WeaponShop. Activation and the arrows move
 * ShownWeapon and copy that gun's maker logo and facts into lblNFO. BuyWeapon charges the gun's
 * catalogue price at the landed planet and fits it to the flown ship.
 */
#include "planets/WeaponShop.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "flight/Catalogues.h"
#include "planets/Prices.h"
#include "planets/Stores.h"

namespace kestrov {

namespace {

const QString MakerZenel = QStringLiteral("Zenel");

} // namespace

void WeaponShopActivated(Game& g)
{
    g.Outfitters.WeaponShop.lblCash = StoreCashCaption(g);
    ShowWeapon(g);
}

void ShowWeapon(Game& g)
{
    WeaponShopState& s = g.Outfitters.WeaponShop;
    const Weapon& gun = g.Weapons[s.ShownWeapon];
    if (gun.Maker == MakerZenel)
        s.imgLogo = LogoZenel;
    else if (gun.Maker == MakerYho)
        s.imgLogo = LogoYhoResearch;
    s.lblNFO[0] = gun.Maker + QStringLiteral(" ") + gun.Name;
    s.lblNFO[1] = Str(gun.Force);
    s.lblNFO[2] = PlainText(gun.PowerUsage);
    s.lblNFO[3] = FormatMoney(CataloguePrice(g, gun, g.CurPlanet));
    s.lblNFO[4] = gun.Type;
}

void ShowPreviousWeapon(Game& g)
{
    WeaponShopState& s = g.Outfitters.WeaponShop;
    // At index 0 the call returns before ShowWeapon, so the labels keep what they already show.
    if (s.ShownWeapon - 1 < 0) {
        s.ShownWeapon = 0;
        return;
    }
    --s.ShownWeapon;
    ShowWeapon(g);
}

void ShowNextWeapon(Game& g)
{
    WeaponShopState& s = g.Outfitters.WeaponShop;
    if (s.ShownWeapon + 1 > WeaponCount - 1) {
        s.ShownWeapon = WeaponCount - 1;
        return;
    }
    ++s.ShownWeapon;
    ShowWeapon(g);
}

bool BuyWeapon(Game& g)
{
    const std::int32_t k = g.Outfitters.WeaponShop.ShownWeapon;
    const Currency price = CataloguePrice(g, g.Weapons[k], g.CurPlanet);
    // When RefuseCharge answers true the function leaves before Pay, so neither the cash nor the
    // ship changes.
    if (RefuseCharge(g, price, QStringLiteral("You don't have enough cash for this weapon!")))
        return false;
    Pay(g, price);
    Ship& ship = g.flown();
    ship.Weapon = k;
    // ShotKind is the catalogue index plus one: gun 0 fires kind 1, and gun 6 fires kind 7.
    ship.ShotKind = k + 1;
    return true;
}

} // namespace kestrov
