#pragma once
// frmPauseGame, the in-game pause dialog (caption "Kestrovan"): resume,
// save, exit to the main menu, terminate the program, and two in-game
// options, "Screen on right" (the cockpit's panel at the left edge) and
// "Joystick Enable". The rules are core/PauseRules.h; the dialog mirrors
// g.PauseDialog.
//
// Esc and the cockpit's menu button show it modally in its normal state;
// the cockpit's minimise button shows it modelessly, minimised, with the
// cockpit hidden. Minimising the dialog minimises the cockpit too; restored,
// it is centred on the screen. Enter and Esc resume; so does the close box.

#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenTable.h"

#include <QPushButton>

class QCheckBox;
class QLabel;

namespace kestrov {

class Game;
class PictureButton;

class frmPauseGame : public GameDialog {
    Q_OBJECT
public:
    // Loads the dialog (its options from the settings file) unless the game
    // start has loaded it already.
    explicit frmPauseGame(const ScreenContext& ctx);

    // Mirrors g.PauseDialog into the boxes (no handler runs).
    void refresh();

    // Event handlers.
    void Form_Activate() override;
    void chkGTSleftAlign_Click();
    void chkJoyStick_Click();
    void cmdResume_Click();
    void cmdSave_Click();
    void cmdExit_Click();
    void cmdTerminate_Click();

    QLabel* Label6() const { return label6_; }
    QCheckBox* chkGTSleftAlign() const { return chkGTSleftAlign_; }
    QCheckBox* chkJoyStick() const { return chkJoyStick_; }
    QPushButton* cmdResume() const { return cmdResume_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdExit() const { return cmdExit_; }
    QPushButton* cmdTerminate() const { return cmdTerminate_; }

public slots:
    void reject() override; // Esc: resume

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ScreenContext ctx_;
    Game& g_;
    QLabel* label6_;
    QCheckBox* chkGTSleftAlign_;
    QCheckBox* chkJoyStick_;
    QPushButton* cmdResume_;
    QPushButton* cmdSave_;
    QPushButton* cmdExit_;
    QPushButton* cmdTerminate_;
};

} // namespace kestrov
