#pragma once
// frmWeaponsMenu, "Information Center": the system centre's map for sale
// (cmdMapofSector) and Close, both the default (Enter) and the cancel (Esc)
// button. The window mirrors g.Outfitters.InformationCenter.

#include <QDialog>

namespace kestrov {

class Game;
class PictureButton;

class frmWeaponsMenu : public QDialog {
    Q_OBJECT
public:
    explicit frmWeaponsMenu(Game& g, QWidget* parent = nullptr);

    void cmdMapofSector_Click();
    void cmdClose_Click();
    void syncFromState();

    PictureButton* cmdMapofSector() const { return cmdMapofSector_; }
    PictureButton* cmdClose() const { return cmdClose_; }

private:
    Game& g_;
    PictureButton* cmdMapofSector_;
    PictureButton* cmdClose_;
};

} // namespace kestrov
