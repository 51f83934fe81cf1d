#pragma once
// frmWeaponShop, "Weapons Shop": the seven guns one at a time with the
// maker's logo, type, force, power usage and price; the arrows step through
// the catalogue, Buy (Enter) fits the gun and closes, Cancel (Esc) or the
// close box leave. The window mirrors g.Outfitters.WeaponShop.

#include "planets/screens/StoreWindow.h"

namespace kestrov {

class Game;

class frmWeaponShop : public CatalogueDialog {
    Q_OBJECT
public:
    explicit frmWeaponShop(Game& g, QWidget* parent = nullptr);

    void Form_Activate() override;
    void syncFromState() override;

protected:
    void showPrevious() override;
    void showNext() override;
    bool buy() override;

private:
    Game& g_;
};

} // namespace kestrov
