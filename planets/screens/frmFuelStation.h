#pragma once
// frmFuelStation, "Fuel Station": the price of refined plasma, the fuel bar
// from 0 to the tank's size, the fuel on board, and three pumps (FILL,
// PUMP 100 FUEL, PUMP 10 FUEL) that grey once the tank is full. Close is
// both the default (Enter) and the cancel (Esc) button. The window mirrors
// g.Outfitters.FuelStation.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kestrov {

class Game;
class PictureButton;

class frmFuelStation : public QDialog {
    Q_OBJECT
public:
    explicit frmFuelStation(Game& g, QWidget* parent = nullptr);

    void Form_Activate();
    void cmdPump10_Click();
    void cmdPump100_Click();
    void cmdPumpFull_Click();
    void cmdClose_Click();
    void syncFromState();

    QLabel* lblCurFuel() const { return lblCurFuel_; }
    QLabel* lblCapacity() const { return lblCapacity_; }
    QLabel* lblCash() const { return lblCash_; }
    QProgressBar* pbrFuel() const { return pbrFuel_; }
    QPushButton* cmdPump10() const { return cmdPump10_; }
    QPushButton* cmdPump100() const { return cmdPump100_; }
    QPushButton* cmdPumpFull() const { return cmdPumpFull_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Game& g_;
    bool activated_ = false;
    QLabel* lblFuelCost_;
    QLabel* lblCapacity_;
    QProgressBar* pbrFuel_;
    QLabel* lblCurFuel_;
    QLabel* lblCash_;
    QPushButton* cmdPumpFull_;
    QPushButton* cmdPump100_;
    QPushButton* cmdPump10_;
    PictureButton* cmdClose_;
};

} // namespace kestrov
