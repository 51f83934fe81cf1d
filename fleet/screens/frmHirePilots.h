#pragma once
// frmHirePilots, the hiring agency ("Hiring Ageny"): the visit's eleven
// candidates one at a time (name, portrait, salary, birth date, mass,
// intelligence, ethics, sex, morale, kills, trade experience), Back and Next
// to page through them, Hire to take the one on view (free of charge) and
// Cancel (Esc) to leave. Each opening rolls new candidates. The window
// mirrors g.HiringAgency (fleet/FleetState.h).

#include <QDialog>

class QLabel;
class QPushButton;

namespace kestrov {

class Game;
class PictureButton;

class frmHirePilots : public QDialog {
    Q_OBJECT
public:
    explicit frmHirePilots(Game& g);

    void cmdBack_Click();
    void cmdNext_Click();
    void cmdHire_Click();
    void cmdCancel_Click();

    QLabel* lblName() const { return lblName_; }
    QLabel* imgPilot() const { return imgPilot_; }
    QLabel* lblNFO(int i) const { return lblNFO_[i]; }
    QLabel* lblCash() const { return lblCash_; }
    PictureButton* cmdBack() const { return cmdBack_; }
    PictureButton* cmdNext() const { return cmdNext_; }
    QPushButton* cmdHire() const { return cmdHire_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void reject() override; // Esc and the close box: Cancel

private:
    void syncFromState();

    Game& g_;
    QLabel* lblName_;
    QLabel* imgPilot_;
    QLabel* lblNFO_[9];
    QLabel* lblCash_;
    PictureButton* cmdBack_;
    PictureButton* cmdNext_;
    QPushButton* cmdHire_;
    PictureButton* cmdCancel_;
};

} // namespace kestrov
