#pragma once
// What the load and save dialogs share: a fixed modal dialog in the game's
// look with its prompt (Label1) over the saved games of the program folder
// (List1, its names, and File1, their files), and a bottom row of one
// control of the dialog's own on the left, OK (the default button) and
// Cancel (Esc) on the right.

#include <QDialog>
#include <QStringList>

#include "core/screens/PictureButton.h"

class QLabel;
class QListWidget;
class QVBoxLayout;

namespace kestrov {

class Game;

class SavedGameDialog : public QDialog {
    Q_OBJECT
public:
    // Event handlers. A saved game clicked or selected: File1_Click.
    void List1_Click();
    virtual void File1_Click() = 0;
    virtual void cmdOK_Click() = 0;
    void cmdCancel_Click();

    QLabel* Label1() const { return label1_; }
    QListWidget* List1() const { return list1_; }
    // The hidden file list: the file names of List1's entries, same order.
    const QStringList& File1() const { return file1_; }
    PictureButton* cmdOK() const { return cmdOK_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

public slots:
    void reject() override; // Esc: the cancel button

protected:
    SavedGameDialog(Game& g, const QString& caption, const QString& prompt, QWidget* parent);

    // The dialog's rows, top to bottom, beginning with the prompt.
    QVBoxLayout* rows() const { return rows_; }
    // Makes the list of saved games, at least 260 wide and `height` high.
    QListWidget* makeList(int height);
    // Ends the rows with `left`, then OK showing picture `ok` and Cancel.
    void addButtonRow(QWidget* left, PicButton ok);
    // Lists the saved games, none selected, without running a handler.
    void fillGameList();
    // The row of the selected saved game, or -1.
    int selectedGame() const;
    // Sizes the dialog to its contents and centres it on the screen.
    void fitAndCentre();

    Game& g_;

private:
    QVBoxLayout* rows_;
    QLabel* label1_;
    QListWidget* list1_ = nullptr;
    QStringList file1_;
    PictureButton* cmdOK_ = nullptr;
    PictureButton* cmdCancel_ = nullptr;
};

} // namespace kestrov
