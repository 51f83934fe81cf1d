#pragma once
// frmQuanity, "Select Purchase Quanity": the commodity's picture and name,
// a slider from 1 to the largest quantity that hold and stock allow, and
// the units, stock, unit cost, cargo space left, total and cash after the
// purchase. Moving the slider walks it down to what the cash pays for
// (QuanitySliderChange); OK (Enter) buys what lblQuanity shows, Cancel
// (Esc) or closing the window buys nothing. The window mirrors g.Quanity.

#include <QDialog>

class QLabel;
class QSlider;

namespace kestrov {

class Game;
class PictureButton;

class frmQuanity : public QDialog {
    Q_OBJECT
public:
    explicit frmQuanity(Game& g);

    void Slider1_Change(int value);
    void cmdOK_Click();
    void cmdCancel_Click();
    void syncFromState();

    QSlider* Slider1() const { return Slider1_; }
    QLabel* lblProduct() const { return lblProduct_; }
    QLabel* lblMax() const { return lblMax_; }
    QLabel* lblQuanity() const { return lblQuanity_; }
    QLabel* lblAvailable() const { return lblAvailable_; }
    QLabel* lblCost() const { return lblCost_; }
    QLabel* lblCargo() const { return lblCargo_; }
    QLabel* lblTotal() const { return lblTotal_; }
    QLabel* lblCash() const { return lblCash_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void reject() override; // Esc and the window's close box: Cancel

private:
    Game& g_;
    QLabel* Image1_;
    QLabel* lblProduct_;
    QSlider* Slider1_;
    QLabel* lblMax_;
    QLabel* lblQuanity_;
    QLabel* lblAvailable_;
    QLabel* lblCost_;
    QLabel* lblCargo_;
    QLabel* lblTotal_;
    QLabel* lblCash_;
    PictureButton* cmdOK_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
