#pragma once
// The weapons shop frmWeaponShop: the seven guns of the weapon catalogue,
// one at a time by catalogue index, with the maker's logo, type, force,
// power usage and price at the landed planet; Buy fits the shown gun to the
// flown ship at the catalogue price. The rules fill g.Outfitters.WeaponShop.

namespace kestrov {

class Game;

// Form_Activate: the cash line and the shown gun (ShownWeapon is kept).
void WeaponShopActivated(Game& g);
// Shows gun ShownWeapon.
void ShowWeapon(Game& g);
// cmdBack and cmdNext: the previous and the next gun; at either end of the
// catalogue nothing changes, not even the display.
void ShowPreviousWeapon(Game& g);
void ShowNextWeapon(Game& g);
// cmdBuy: fits the shown gun to the flown ship (its shots change with the
// next one) when the cash covers its price ("You don't have enough cash for
// this weapon!" otherwise). True when bought: the screen closes.
bool BuyWeapon(Game& g);

} // namespace kestrov
