#pragma once
// frmRepair, the repair bay ("Ship Repairs"): the makers' logos, the flown
// ship's picture, its hull on a bar, the estimate, and Repair!, which
// repairs point by point while the bar and the cash follow. Close (Enter,
// Esc) or the close box closes it, also in the middle of a repair, which
// then stops after the point being paid. The window mirrors g.RepairBay
// (planets/PlanetState.h).

#include "core/screens/ScreenKit.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kestrov {

class Game;
class PictureButton;

class frmRepair : public GameDialog {
    Q_OBJECT
public:
    explicit frmRepair(Game& g, QWidget* parent = nullptr);

    // Shows what the rules wrote into g.RepairBay.
    void syncFromState();

    void cmdRepair_Click();
    void cmdClose_Click();

    QProgressBar* ProgressBar1() const { return ProgressBar1_; }
    QPushButton* cmdRepair() const { return cmdRepair_; }
    QLabel* lblEstimate() const { return lblEstimate_; }
    QLabel* lblCash() const { return lblCash_; }
    QLabel* imgShip() const { return imgShip_; }
    PictureButton* cmdClose() const { return cmdClose_; }

public slots:
    void done(int result) override;

private:
    Game& g_;
    QLabel* imgShip_;
    QProgressBar* ProgressBar1_;
    QPushButton* cmdRepair_;
    QLabel* lblEstimate_;
    QLabel* lblCash_;
    PictureButton* cmdClose_;
};

} // namespace kestrov
