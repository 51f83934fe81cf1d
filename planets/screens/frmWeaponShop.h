#pragma once
// frmWeaponShop, "Weapons Shop": the seven guns one at a time with the
// maker's logo, type, force, power usage and price; the arrows step through
// the catalogue, Buy (Enter) fits the gun and closes, Cancel (Esc) or the
// close box leave. The window mirrors g.Outfitters.WeaponShop.

#include "planets/screens/StoreWindow.h"

class QLabel;

namespace kestrov {

class Game;
class PictureButton;

class frmWeaponShop : public StoreDialog {
    Q_OBJECT
public:
    explicit frmWeaponShop(Game& g, QWidget* parent = nullptr);

    void Form_Activate() override;
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdBuy_Click();
    void cmdCancel_Click();
    void syncFromState();

    QLabel* lblNFO(int i) const { return lblNFO_[i]; }
    QLabel* imgLogo() const { return imgLogo_; }
    QLabel* lblCash() const { return lblCash_; }

private:
    Game& g_;
    QLabel* imgLogo_;
    QLabel* lblNFO_[5];
    QLabel* lblCash_;
    PictureButton* cmdBack_;
    PictureButton* cmdNext_;
    PictureButton* cmdBuy_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
