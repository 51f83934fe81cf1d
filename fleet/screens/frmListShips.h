#pragma once
// frmListShips, the fleet list ("Select Ship"): one row per live ship (name,
// model, pilot). The name is edited in place and applied by OK, which then
// makes the selected ship the flown one (with no row selected the ship in
// fleet slot 0, or, with that slot free, the flown ship stays); Cancel (Esc)
// closes. Losing the focus closes nothing. The window
// mirrors g.ShipList (fleet/FleetState.h).

#include <QDialog>


namespace kestrov {

class Game;
class NameList;
class PictureButton;

class frmListShips : public QDialog {
    Q_OBJECT
public:
    explicit frmListShips(Game& g);

    void cmdOK_Click();
    void cmdCancel_Click();

    NameList* ListView1() const { return ListView1_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void reject() override; // Esc and the close box: Cancel

private:
    Game& g_;
    NameList* ListView1_;
    PictureButton* cmdOK_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
