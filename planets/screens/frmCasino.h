#pragma once
// frmCasino: four slot machines side by side (two red taking $5 coins, two
// blue taking $25), the cash and Close. A click on a coin slot pays a coin,
// a click on the lever starts the spin, and each machine's 80 ms timer steps
// its reels. The machines' rules are planets/Casino.h; the window only shows
// them and forwards clicks and timer events. Close, Esc and the title bar's
// close box all leave the same way: every roll sound stopped, every timer
// stopped, coins in play lost.

#include "core/screens/ScreenKit.h"
#include "planets/Casino.h"

#include <QLabel>

class QTimer;

namespace kestrov {

class Game;
class PictureButton;

// A picture that reports clicks (the coin slots and the levers).
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    explicit ClickablePicture(QWidget* parent) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class frmCasino : public GameDialog {
    Q_OBJECT
public:
    explicit frmCasino(Game& g, QWidget* parent = nullptr);
    ~frmCasino() override;

    void imgLoadSlot_Click(int machine);
    void slotPull_Click(int machine);
    void Timer_Timer(int machine);
    void cmdClose_Click();

    const Casino& casino() const { return casino_; }
    QWidget* panel(int machine) const { return panel_[machine]; }
    ClickablePicture* imgLoadSlot(int machine) const { return imgLoadSlot_[machine]; }
    ClickablePicture* slotPull(int machine) const { return slotPull_[machine]; }
    QLabel* imgSlotDigit(int machine, int reel) const { return reel_[machine][reel]; }
    QLabel* lblSlot(int machine) const { return lblSlot_[machine]; }
    QTimer* timer(int machine) const { return timer_[machine]; }
    QLabel* lblCash() const { return lblCash_; }
    PictureButton* cmdClose() const { return cmdClose_; }

public slots:
    void reject() override; // Esc and the title bar's close box: Close

private:
    void Form_Activate() override;
    // Shows what the rules hold for the machine, and starts or stops its timer.
    void showMachine(int machine);

    Game& g_;
    Casino casino_;
    QWidget* panel_[SlotMachineCount];
    ClickablePicture* imgLoadSlot_[SlotMachineCount];
    ClickablePicture* slotPull_[SlotMachineCount];
    QLabel* reel_[SlotMachineCount][ReelCount];
    QLabel* lblSlot_[SlotMachineCount];
    QTimer* timer_[SlotMachineCount];
    QLabel* lblCash_;
    PictureButton* cmdClose_;
    bool closed_ = false;
};

} // namespace kestrov
