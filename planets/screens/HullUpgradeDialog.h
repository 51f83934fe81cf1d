#pragma once
// The frame of the two hull upgrade stores, frmRepairAddFuel
// (planets/screens/frmRepairAddFuel.h) and frmRepairAddCargo
// (planets/screens/frmRepairAddCargo.h). Each states the flown ship's size
// and the offer; Buy (Enter) buys one upgrade, confirms it and closes;
// Cancel (Esc) or the close box leave.

#include "planets/screens/StoreWindow.h"

class QLabel;

namespace kestrov {

class Game;

// The frame both share: picture, size line, offer, cash, Buy and Cancel.
class HullUpgradeDialog : public SalesDialog {
    Q_OBJECT
public:
    // What the store shows, as its rules wrote it.
    struct Lines {
        QString size;
        QString offer;
        QString cash;
    };
    // A store: its caption and commodity picture, the rules that open it
    // and make the sale, and where those rules write its lines.
    struct Upgrade {
        const char* caption;
        int picture;
        void (*activated)(Game&);
        bool (*buy)(Game&);
        Lines (*lines)(const Game&);
    };

    QLabel* sizeLine() const { return size_; }
    QLabel* offerLine() const { return offer_; }

    void Form_Activate() override;

protected:
    HullUpgradeDialog(Game& g, const Upgrade& upgrade, QWidget* parent);
    bool buy() override;

private:
    Game& g_;
    const Upgrade& upgrade_;
    QLabel* size_;
    QLabel* offer_;
};

} // namespace kestrov
