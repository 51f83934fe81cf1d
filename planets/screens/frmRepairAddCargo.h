#pragma once
// The cargo space upgrade store, "Add Cargo Space" (a hull upgrade store,
// planets/screens/HullUpgradeDialog.h). It mirrors g.Outfitters.CargoUpgrades.

#include "planets/screens/HullUpgradeDialog.h"

class QLabel;

namespace kestrov {

class Game;

class frmRepairAddCargo : public HullUpgradeDialog {
    Q_OBJECT
public:
    explicit frmRepairAddCargo(Game& g, QWidget* parent = nullptr);
    QLabel* Label1() const { return sizeLine(); }
    QLabel* Label3() const { return offerLine(); }
};

} // namespace kestrov
