#pragma once
// frmWeaponShop, "Weapons Shop": the seven guns one at a time with the
// maker's logo, type, force, power usage and price; the arrows step through
// the catalogue, Buy (Enter) fits the gun and closes, Cancel (Esc) or the
// close box leave. The window mirrors g.Outfitters.WeaponShop.

#include <QDialog>

class QLabel;

namespace kestrov {

class Game;
class PictureButton;

class frmWeaponShop : public QDialog {
    Q_OBJECT
public:
    explicit frmWeaponShop(Game& g, QWidget* parent = nullptr);

    void Form_Activate();
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdBuy_Click();
    void cmdCancel_Click();
    void syncFromState();

    QLabel* lblNFO(int i) const { return lblNFO_[i]; }
    QLabel* imgLogo() const { return imgLogo_; }
    QLabel* lblCash() const { return lblCash_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Game& g_;
    bool activated_ = false;
    QLabel* imgLogo_;
    QLabel* lblNFO_[5];
    QLabel* lblCash_;
    PictureButton* cmdBack_;
    PictureButton* cmdNext_;
    PictureButton* cmdBuy_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
