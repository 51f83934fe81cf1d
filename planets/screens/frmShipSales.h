#pragma once
// frmShipSales, the shipyard: the five models on sale with their price and
// data, a large picture and a button for each; Buy (Enter) buys the shown
// model, with the trade-in box ticked trading in the flown ship; Sell sells
// the flown ship; Cancel (Esc) closes. A purchase or a sale closes the
// store. The window mirrors g.ShipSales (planets/PlanetState.h).

#include "core/screens/ScreenKit.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kestrov {

class Game;
class PictureButton;

class frmShipSales : public GameDialog {
    Q_OBJECT
public:
    explicit frmShipSales(Game& g, QWidget* parent = nullptr);

    void Form_Activate() override;
    void cmdShipType_Click(int index);
    void chkTradeIn_Click();
    void cmdBuy_Click();
    void cmdSellShip_Click();
    void cmdCancel_Click();

    QLabel* lblShipName() const { return lblShipName_; }
    QLabel* lblShipNFO(int i) const { return lblShipNFO_[i]; }
    QLabel* imgShip() const { return imgShip_; }
    QCheckBox* chkTradeIn() const { return chkTradeIn_; }
    QLabel* lblSellPrice() const { return lblSellPrice_; }
    QLabel* lblCash() const { return lblCash_; }
    QPushButton* cmdShipType(int i) const { return cmdShipType_[i]; }
    PictureButton* cmdBuy() const { return cmdBuy_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    PictureButton* cmdSellShip() const { return cmdSellShip_; }

public slots:
    void reject() override;

private:
    void syncFromState();

    Game& g_;
    QLabel* lblShipName_;
    QLabel* imgShip_;
    QLabel* lblShipNFO_[8];
    QCheckBox* chkTradeIn_;
    QPushButton* cmdShipType_[5];
    PictureButton* cmdBuy_;
    PictureButton* cmdCancel_;
    PictureButton* cmdSellShip_;
    QLabel* lblSellPrice_;
    QLabel* lblCash_;
};

} // namespace kestrov
