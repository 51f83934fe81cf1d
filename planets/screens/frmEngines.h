#pragma once
// frmEngines, "Engine Sales": one engine at a time with its maker's logo and
// picture, thrust, fuel use, price and the flown ship's trade-in value; the
// arrows step cheaper and dearer, Buy (Enter) fits the engine and closes,
// Cancel (Esc) or the close box leave. The window mirrors g.Outfitters.Engines.

#include "planets/screens/StoreWindow.h"

class QLabel;

namespace kestrov {

class Game;
class PictureButton;

class frmEngines : public StoreDialog {
    Q_OBJECT
public:
    explicit frmEngines(Game& g, QWidget* parent = nullptr);

    void Form_Activate() override;
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdBuy_Click();
    void cmdCancel_Click();
    void syncFromState();

    QLabel* lblNFO(int i) const { return lblNFO_[i]; }
    QLabel* imgLogo() const { return imgLogo_; }
    QLabel* imgEng() const { return imgEng_; }
    QLabel* lblCash() const { return lblCash_; }
    PictureButton* cmdBuy() const { return cmdBuy_; }

private:
    Game& g_;
    QLabel* imgLogo_;
    QLabel* imgEng_;
    QLabel* lblNFO_[5];
    QLabel* lblCash_;
    PictureButton* cmdBack_;
    PictureButton* cmdNext_;
    PictureButton* cmdBuy_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
