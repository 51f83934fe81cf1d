#pragma once
// frmWayP, the route editor ("Pilot Orders [<pilot> on board the <ship>]"):
// the flown ship's route as a list of waypoints (planet, action, amount,
// commodity), the Trade and Fuel buttons that add waypoints through their
// dialogs, Delete, Clear, Up and Down, the five quick-route presets (left
// click loads, right click saves, the small knob below clears them all),
// "Set selected action to current action" and "Run now". OK (Enter) writes
// the list to the route; Cancel (Esc) or the close box drop it. The window
// mirrors g.RouteEditor (fleet/FleetState.h).

#include <QDialog>

class QCheckBox;
class QTreeWidget;

namespace kestrov {

class ClickPicture;
class Game;
class PictureButton;

class frmWayP : public QDialog {
    Q_OBJECT
public:
    explicit frmWayP(Game& g);

    void cmdAdd_Click();
    void cmdAddFuel_Click();
    void cmdDelete_Click();
    void cmdClearAll_Click();
    void cmdUP_Click();
    void cmdDN_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void imgUsePreset_Click(int index);
    void imgUsePreset_RightClick(int index);
    void imgClearAllPresets_Click();
    void Form_Activate();

    QTreeWidget* ListView1() const { return ListView1_; }
    PictureButton* cmdAdd() const { return cmdAdd_; }
    PictureButton* cmdAddFuel() const { return cmdAddFuel_; }
    PictureButton* cmdDelete() const { return cmdDelete_; }
    PictureButton* cmdClearAll() const { return cmdClearAll_; }
    PictureButton* cmdUP() const { return cmdUP_; }
    PictureButton* cmdDN() const { return cmdDN_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    ClickPicture* imgUsePreset(int i) const { return imgUsePreset_[i]; }
    ClickPicture* imgClearAllPresets() const { return imgClearAllPresets_; }
    QCheckBox* chkSetCurrent() const { return chkSetCurrent_; }
    QCheckBox* chkRunNow() const { return chkRunNow_; }

public slots:
    void reject() override; // Esc and the close box: Cancel

protected:
    bool event(QEvent* event) override;

private:
    void syncFromState();
    void storeSelection();

    Game& g_;
    QTreeWidget* ListView1_;
    PictureButton* cmdAdd_;
    PictureButton* cmdAddFuel_;
    PictureButton* cmdDelete_;
    PictureButton* cmdClearAll_;
    PictureButton* cmdUP_;
    PictureButton* cmdDN_;
    PictureButton* cmdOK_;
    PictureButton* cmdCancel_;
    ClickPicture* imgUsePreset_[5];
    ClickPicture* imgClearAllPresets_;
    QCheckBox* chkSetCurrent_;
    QCheckBox* chkRunNow_;
    bool syncing_ = false;
};

} // namespace kestrov
