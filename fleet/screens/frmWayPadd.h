#pragma once
// The route editor's two add-waypoint dialogs. frmWayPadd ("Add Waypoint
// [Buy/Sell]"): a planet ("Go to:") with its picture, Buy or Sell, a
// commodity with its icon, "Maximum" or "this many:" units, and the "PNDX"
// link to the price index, whose chosen planet and commodity become the
// dialog's. frmWayPaddFuelStop ("Add Waypoint [fuel stop]"): only the
// planet. OK (Enter) appends one row to the editor's list; Cancel (Esc) or
// the close box add nothing. Both mirror g.AddWaypoint (fleet/FleetState.h).

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrov {

class ClickPicture;
class Game;
class PictureButton;

// What the two dialogs share: the planet list and its picture, OK, Cancel.
class AddWaypointDialog : public QDialog {
    Q_OBJECT
public:
    QComboBox* cboPlanet() const { return cboPlanet_; }
    QLabel* imgplanet() const { return imgplanet_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void Form_Activate();

public slots:
    void reject() override; // Esc and the close box: Cancel

protected:
    AddWaypointDialog(Game& g, bool trade, const QString& caption, QSize client);
    bool event(QEvent* event) override;
    virtual void syncFromState();
    void placeButtons(int top);

    Game& g_;
    const bool trade_;
    bool syncing_ = false;

private:
    QLabel* imgplanet_;
    QComboBox* cboPlanet_;
    PictureButton* cmdOK_;
    PictureButton* cmdCancel_;
};

class frmWayPadd : public AddWaypointDialog {
    Q_OBJECT
public:
    explicit frmWayPadd(Game& g);

    void lblPNDX_Click();

    QRadioButton* optBS(int i) const { return optBS_[i]; }
    QRadioButton* optAmount(int i) const { return optAmount_[i]; }
    QComboBox* cboItem() const { return cboItem_; }
    QLabel* imgItem() const { return imgItem_; }
    QLineEdit* Text1() const { return Text1_; }
    ClickPicture* lblPNDX() const { return lblPNDX_; }

protected:
    void syncFromState() override;

private:
    QRadioButton* optBS_[2];
    QRadioButton* optAmount_[2];
    QComboBox* cboItem_;
    QLabel* imgItem_;
    QLineEdit* Text1_;
    ClickPicture* lblPNDX_;
};

class frmWayPaddFuelStop : public AddWaypointDialog {
    Q_OBJECT
public:
    explicit frmWayPaddFuelStop(Game& g);
};

} // namespace kestrov
