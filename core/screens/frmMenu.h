#pragma once
// frmMenu, the main menu: black, borderless and maximised, with the 640 x 240
// title picture in the middle holding the six picture buttons (New Game,
// Load, Options, Help, About, Exit) and the tip of the moment with its
// "next tip" picture. Enter presses New Game (whichever button has the
// focus, every time the menu is shown), Esc presses Exit, F1 opens the
// help; closing the window ends the program. The tip line mirrors
// g.Menu.TipText.

#include "core/screens/ScreenTable.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace kestrov {

class PictureButton;

class frmMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMenu(const ScreenContext& ctx);

    // The title picture alone (the splash shows it too).
    QPixmap titlePicture() const;
    // Mirrors the tip of the moment.
    void refresh();

    // Event handlers, as the buttons and keys run them.
    void cmdNewGame_Click();
    void Command3_Click();
    void cmdConfig_Click();
    void cmdHelp_Click();
    void cmdAbout_Click();
    void cmdExit_Click();
    void Image1_Click();

    QLabel* imgTitle() const { return imgTitle_; }
    QLabel* lblTip() const { return lblTip_; }
    PictureButton* cmdNewGame() const { return buttons_[0]; }
    PictureButton* button(int index) const { return buttons_[index]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreTitle();

    ScreenContext ctx_;
    QLabel* imgTitle_;
    PictureButton* buttons_[6];
    QLabel* lblTip_;
    QLabel* image1_;
};

} // namespace kestrov
