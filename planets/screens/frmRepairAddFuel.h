#pragma once
// The fuel tank upgrade store, "Add Fuel Capacity" (a hull upgrade store,
// planets/screens/HullUpgradeDialog.h). It mirrors g.Outfitters.FuelTanks.

#include "planets/screens/HullUpgradeDialog.h"

class QLabel;

namespace kestrov {

class Game;

class frmRepairAddFuel : public HullUpgradeDialog {
    Q_OBJECT
public:
    explicit frmRepairAddFuel(Game& g, QWidget* parent = nullptr);
    QLabel* lblCap() const { return sizeLine(); }
    QLabel* lblOffer() const { return offerLine(); }
};

} // namespace kestrov
