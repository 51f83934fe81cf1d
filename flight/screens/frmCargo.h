#pragma once
// frmCargo ("Cargo Hold"): what the flown ship carries, one row per
// commodity aboard with its units and what was paid for them, and the free
// space. A fixed, modal tool window; the cockpit fills the rows
// (FillCargoList) before each showing, and they are not refreshed while it
// is open. Its button is both the default and the cancel button.

#include "core/screens/ScreenKit.h"

class QLabel;
class QTreeWidget;

namespace kestrov {

class Game;
class PictureButton;

class frmCargo : public GameDialog {
    Q_OBJECT
public:
    explicit frmCargo(Game& g, QWidget* parent = nullptr);

    // Form_Activate: the free-space line.
    void Form_Activate() override;

    QTreeWidget* ListView1() const { return list_; }
    QLabel* lblSpace() const { return lblSpace_; }
    PictureButton* Command1() const { return close_; }

private:
    Game& g_;
    QTreeWidget* list_;
    QLabel* lblSpace_;
    PictureButton* close_;
};

} // namespace kestrov
