#pragma once
// The two hull upgrade stores: frmRepairAddFuel, "Add Fuel Capacity", and
// frmRepairAddCargo, "Add Cargo Space". Each states the flown ship's size
// and the offer; Buy (Enter) buys one upgrade, confirms it and closes;
// Cancel (Esc) or the close box leave. They mirror g.Outfitters.FuelTanks
// and g.Outfitters.CargoUpgrades.

#include "planets/screens/StoreWindow.h"

class QLabel;

namespace kestrov {

class Game;
class PictureButton;

// The frame both share: picture, size line, offer, cash, Buy and Cancel.
class HullUpgradeDialog : public StoreDialog {
    Q_OBJECT
public:
    QLabel* sizeLine() const { return size_; }
    QLabel* offerLine() const { return offer_; }
    QLabel* lblCash() const { return lblCash_; }
    PictureButton* cmdBuy() const { return cmdBuy_; }

    void cmdBuy_Click();
    void cmdCancel_Click();

protected:
    HullUpgradeDialog(Game& g, const QString& caption, int icon, QWidget* parent);
    void showOffer(const QString& size, const QString& offer, const QString& cash);

    virtual bool buy() = 0;

    Game& g_;

private:
    QLabel* size_;
    QLabel* offer_;
    QLabel* lblCash_;
    PictureButton* cmdBuy_;
    PictureButton* cmdCancel_;
};

class frmRepairAddFuel : public HullUpgradeDialog {
    Q_OBJECT
public:
    explicit frmRepairAddFuel(Game& g, QWidget* parent = nullptr);
    QLabel* lblCap() const { return sizeLine(); }
    QLabel* lblOffer() const { return offerLine(); }

protected:
    void Form_Activate() override;
    bool buy() override;
};

class frmRepairAddCargo : public HullUpgradeDialog {
    Q_OBJECT
public:
    explicit frmRepairAddCargo(Game& g, QWidget* parent = nullptr);
    QLabel* Label1() const { return sizeLine(); }
    QLabel* Label3() const { return offerLine(); }

protected:
    void Form_Activate() override;
    bool buy() override;
};

} // namespace kestrov
