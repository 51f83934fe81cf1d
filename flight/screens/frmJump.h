#pragma once
// frmJump ("Jump Gate"): the four star systems' gates, two by two, each with
// its destination, distance and fee under it, and Cancel. The game tick
// opens it modally when the flown ship sits on a gate with its landing
// system on. Choosing the current system, a paid jump, Cancel, Esc and the
// title bar's close all close it; a refused fee leaves it open. Only Esc
// and a click act: the ship may come onto the gate in a fight, and the keys
// that fire (Space, Enter) press nothing here (its row's ScreenKeys).

#include "core/screens/ScreenKit.h"

class QLabel;

namespace kestrov {

class Game;
class PictureButton;

class frmJump : public GameDialog {
    Q_OBJECT
public:
    explicit frmJump(Game& g, QWidget* parent = nullptr);

    void cmdJumpGate_Click(int index);
    void cmdCancel_Click();

    PictureButton* cmdJumpGate(int index) const { return cmdJumpGate_[index]; }
    QLabel* lblJumpChoice(int index) const { return lblJumpChoice_[index]; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void reject() override; // Esc and the title bar's close: Cancel

private:
    void Form_Load();

    Game& g_;
    PictureButton* cmdJumpGate_[4];
    QLabel* lblJumpChoice_[4];
    PictureButton* cmdCancel_;
};

} // namespace kestrov
