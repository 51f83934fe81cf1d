#pragma once
// frmGetName, the ship-name prompt: a small modal tool window ("New Ship")
// with the prompt, the ship's picture and the name being typed. It shows
// g.GetName and writes the typed name back into g.GetName.txtName when it
// closes, whichever way: the OK button, Enter, Esc or the window's own close
// button (there is no way to cancel; a closed window keeps what was typed).
// AskShipName (flight/OwnShips.h) opens it through GameUi.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kestrov {

class Game;
class PictureButton;

class frmGetName : public QDialog {
    Q_OBJECT
public:
    explicit frmGetName(Game& g, QWidget* parent = nullptr);

    QLabel* lblPrompt() const { return lblPrompt_; }
    QLabel* imgShip() const { return imgShip_; }
    QLineEdit* txtName() const { return txtName_; }
    PictureButton* cmdOK() const { return cmdOK_; }

    // Hides the dialog, which ends the modal wait.
    void cmdOK_Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& g_;
    QLabel* lblPrompt_;
    QLabel* imgShip_;
    QLineEdit* txtName_;
    PictureButton* cmdOK_;
};

} // namespace kestrov
