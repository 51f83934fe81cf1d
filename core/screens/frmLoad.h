#pragma once
// frmLoad ("Load Game"): the saved games of the program folder with a
// preview (callsign, date, cash) of the selected one; a saved game can be
// deleted here. OK with a saved game of this version stores it as the game
// to load (LoadFileName, LoadRequested) and closes the dialog: the menu then
// starts the game (App::openLoadDialog). Any other file is refused with a
// message and the dialog stays open; Cancel leaves the menu as it was.

#include "core/screens/SavedGameDialog.h"

namespace kestrov {

class frmLoad : public SavedGameDialog {
    Q_OBJECT
public:
    explicit frmLoad(Game& g, QWidget* parent = nullptr);

    // Event handlers.
    void File1_Click() override; // the preview
    void cmdOK_Click() override;
    void cmdDelete_Click();

    // True once OK has chosen a game to load.
    bool gameChosen() const { return chosen_; }

    QLabel* lblPlayer() const { return lblPlayer_; }
    QLabel* lblDate() const { return lblDate_; }
    QLabel* lblCash() const { return lblCash_; }
    PictureButton* cmdDelete() const { return cmdDelete_; }

private:
    // Fills both lists and selects the first game, which shows its preview.
    void fillList();
    QString selectedFile() const;

    QLabel* lblPlayer_;
    QLabel* lblDate_;
    QLabel* lblCash_;
    PictureButton* cmdDelete_;
    bool chosen_ = false;
};

} // namespace kestrov
