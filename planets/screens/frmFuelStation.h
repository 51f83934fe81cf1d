#pragma once
// frmFuelStation, "Fuel Station": the price of refined plasma, the fuel bar
// from 0 to the tank's size, the fuel on board, and three pumps (FILL,
// PUMP 100 FUEL, PUMP 10 FUEL) that grey once the tank is full. Close is
// both the default (Enter) and the cancel (Esc) button. The window mirrors
// g.Outfitters.FuelStation.

#include "planets/screens/StoreWindow.h"

class QProgressBar;
class QPushButton;

namespace kestrov {

class Game;

class frmFuelStation : public StoreDialog {
    Q_OBJECT
public:
    explicit frmFuelStation(Game& g, QWidget* parent = nullptr);

    void Form_Activate() override;
    void cmdPump10_Click();
    void cmdPump100_Click();
    void cmdPumpFull_Click();
    void cmdClose_Click();
    void syncFromState();

    QLabel* lblCurFuel() const { return lblCurFuel_; }
    QLabel* lblCapacity() const { return lblCapacity_; }
    QProgressBar* pbrFuel() const { return pbrFuel_; }
    QPushButton* cmdPump10() const { return cmdPump10_; }
    QPushButton* cmdPump100() const { return cmdPump100_; }
    QPushButton* cmdPumpFull() const { return cmdPumpFull_; }

private:
    Game& g_;
    QLabel* lblFuelCost_;
    QLabel* lblCapacity_;
    QProgressBar* pbrFuel_;
    QLabel* lblCurFuel_;
    QPushButton* cmdPumpFull_;
    QPushButton* cmdPump100_;
    QPushButton* cmdPump10_;
    PictureButton* cmdClose_;
};

} // namespace kestrov
