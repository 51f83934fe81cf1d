#pragma once
// frmClient, the new-game screen ("Start New Game"): the callsign and the
// first ship's name, at most 126 characters each. The start button (Enter)
// stores both and starts the game; the cancel button (Esc) goes back to the
// menu. Clicking into a box selects its whole text.

#include "core/screens/ScreenTable.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kestrov {

class PictureButton;

class frmClient : public QDialog {
    Q_OBJECT
public:
    explicit frmClient(const ScreenContext& ctx);

    void cmdConnect_Click();
    void cmdDisconnect_Click();

    QLineEdit* txtPlayer() const { return txtPlayer_; }
    QLineEdit* txtName() const { return txtName_; }
    PictureButton* cmdConnect() const { return cmdConnect_; }
    PictureButton* cmdDisconnect() const { return cmdDisconnect_; }

public slots:
    void reject() override; // Esc: the cancel button

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenContext ctx_;
    QLineEdit* txtPlayer_;
    QLineEdit* txtName_;
    PictureButton* cmdConnect_;
    PictureButton* cmdDisconnect_;
};

} // namespace kestrov
