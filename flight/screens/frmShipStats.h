#pragma once
// frmShipStats ("Ship Stats"): the flown ship's data sheet, its name as the
// title and sixteen caption and value rows (flight/ShipStats.h). A fixed,
// modal tool window centred on the screen, filled when it is shown; its
// button is both the default and the cancel button.

#include "core/screens/ScreenKit.h"

#include <array>

class QLabel;

namespace kestrov {

class Game;
class PictureButton;

class frmShipStats : public GameDialog {
    Q_OBJECT
public:
    explicit frmShipStats(Game& g, QWidget* parent = nullptr);

    // Form_Activate: every row from the flown ship.
    void Form_Activate() override;

    QLabel* lblShipName() const { return title_; }
    QLabel* lblItem(int k) const { return items_.at(k); }
    QLabel* lblShipNFO(int k) const { return values_.at(k); }
    PictureButton* cmdClose() const { return close_; }

private:
    Game& g_;
    QLabel* title_;
    std::array<QLabel*, 16> items_{};
    std::array<QLabel*, 16> values_{};
    PictureButton* close_;
};

} // namespace kestrov
