#pragma once
// frmLoad ("Load Game"): the saved games of the program folder with a
// preview (callsign, date, cash) of the selected one; a saved game can be
// deleted here. OK with a saved game of this version stores it as the game
// to load (LoadFileName, LoadRequested) and closes the dialog: the menu then
// starts the game (App::openLoadDialog). Any other file is refused with a
// message and the dialog stays open; Cancel leaves the menu as it was.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;

namespace kestrov {

class Game;
class PictureButton;

class frmLoad : public QDialog {
    Q_OBJECT
public:
    explicit frmLoad(Game& g, QWidget* parent = nullptr);

    // Event handlers.
    void List1_Click();
    void File1_Click(); // the preview
    void cmdOK_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();

    // True once OK has chosen a game to load.
    bool gameChosen() const { return chosen_; }

    QLabel* Label1() const { return label1_; }
    QListWidget* List1() const { return list1_; }
    // The hidden file list: the file names of List1's entries, same order.
    const QStringList& File1() const { return file1_; }
    QLabel* lblPlayer() const { return lblPlayer_; }
    QLabel* lblDate() const { return lblDate_; }
    QLabel* lblCash() const { return lblCash_; }
    PictureButton* cmdDelete() const { return cmdDelete_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void reject() override; // Esc: the cancel button

private:
    // Fills both lists and selects the first game, which shows its preview.
    void fillList();
    QString selectedFile() const;

    Game& g_;
    QLabel* label1_;
    QListWidget* list1_;
    QStringList file1_;
    QLabel* lblPlayer_;
    QLabel* lblDate_;
    QLabel* lblCash_;
    PictureButton* cmdDelete_;
    PictureButton* cmdOK_;
    PictureButton* cmdCancel_;
    bool chosen_ = false;
};

} // namespace kestrov
