#pragma once
// frmListPilots, the pilot roster ("List of Pilots"): one row per hired
// pilot (nickname, real name, weekly salary, ship). The nickname is edited
// in place and applied only by OK; Fire dismisses the selected pilot and
// keeps the roster open; "Assign to Current Ship" puts the selected pilot on
// the flown ship and closes; Cancel (Esc) closes. Losing the focus closes
// nothing (an in-place editor or another window may take it). The window
// mirrors g.PilotRoster (fleet/FleetState.h).

#include <QDialog>

class QPushButton;

namespace kestrov {

class Game;
class NameList;
class PictureButton;

class frmListPilots : public QDialog {
    Q_OBJECT
public:
    explicit frmListPilots(Game& g);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdFire_Click();
    void Command1_Click();

    NameList* ListView1() const { return ListView1_; }
    QPushButton* cmdFire() const { return cmdFire_; }
    QPushButton* Command1() const { return Command1_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void reject() override; // Esc and the close box: Cancel

private:
    void fillList();
    void storeEdits(); // the rows' texts and the selection into the state

    Game& g_;
    NameList* ListView1_;
    QPushButton* cmdFire_;
    QPushButton* Command1_;
    PictureButton* cmdOK_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
