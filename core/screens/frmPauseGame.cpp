/*
 * Builds the pause dialog and forwards each of its controls to a pause rule acting on
 * g.PauseDialog: three caption buttons drawn by the art code and the save picture button sit in a
 * two-by-two grid above the two option boxes. The constructor loads the dialog state when needed
 * and then mirrors it into the boxes with refresh(). Esc, Enter and the close box all lead to
 * PauseResume while the dialog is loaded, and minimising the dialog also minimises a loaded
 * cockpit.
 */
#include "core/screens/frmPauseGame.h"

#include "core/Game.h"
#include "core/PauseRules.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/Shell.h"
#include "core/screens/ScreenStyle.h"
#include "core/screens/PictureButton.h"
#include "resources/ArtStyle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrov {

namespace {

// A command button showing a captioned picture drawn by the art code, for
// the commands the dialog buttons of the picture registry have no picture
// for. Pressed it sinks by a pixel, like the other picture buttons.
class CaptionButton final : public QPushButton {
public:
    CaptionButton(const QImage& picture, QWidget* parent) : QPushButton(parent), picture_(picture)
    {
        setFixedSize(picture_.size());
        setCursor(Qt::PointingHandCursor);
        setAutoDefault(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A pressed button draws its picture one pixel right and down, then darkens it with a
        // translucent black layer.
        const int sink = isDown() ? 1 : 0;
        p.drawImage(sink, sink, picture_);
        if (isDown())
            p.fillRect(rect(), QColor(0, 0, 0, 60));
        if (hasFocus()) {
            QPen pen(QColor(255, 255, 255, 150));
            pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // An outline of a QRect drawn with a one-pixel pen reaches one pixel past its right
            // and bottom edges, so the uneven insets keep the dotted focus frame two pixels inside
            // every side.
            p.drawRect(rect().adjusted(2, 2, -3, -3));
        }
    }

private:
    QImage picture_;
};

constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 28;

} // namespace

frmPauseGame::frmPauseGame(const ScreenContext& ctx)
    : GameDialog(nullptr),
      ctx_(ctx), g_(ctx.g)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    UseBlackScreen(this);

    const QStringList captions = {QStringLiteral("RESUME"), QStringLiteral("MENU"), QStringLiteral("QUIT")};
    // One caption height worked out from all three captions at the common 80 by 28 size, so the
    // three captioned buttons letter their text alike.
    const double captionHeight = art::PictureButtonCaptionHeight(captions, ButtonWidth, ButtonHeight);
    const auto captioned = [&](const QString& caption, art::ButtonTone tone) {
        return new CaptionButton(art::PictureButton(caption, ButtonWidth, ButtonHeight, tone, captionHeight), this);
    };
    cmdResume_ = captioned(captions[0], art::ButtonTone::Green);
    cmdSave_ = new PictureButton(PicSave, this);
    cmdExit_ = captioned(captions[1], art::ButtonTone::Amber);
    cmdTerminate_ = captioned(captions[2], art::ButtonTone::Red);
    cmdResume_->setDefault(true);

    label6_ = new QLabel(QStringLiteral("In-Game Options:"), this);
    chkGTSleftAlign_ = NewCheckBox(this, QStringLiteral("Screen on right"));
    chkJoyStick_ = NewCheckBox(this, QStringLiteral("Joystick Enable"));

    connect(cmdResume_, &QPushButton::clicked, this, &frmPauseGame::cmdResume_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &frmPauseGame::cmdSave_Click);
    connect(cmdExit_, &QPushButton::clicked, this, &frmPauseGame::cmdExit_Click);
    connect(cmdTerminate_, &QPushButton::clicked, this, &frmPauseGame::cmdTerminate_Click);
    connect(chkGTSleftAlign_, &QCheckBox::clicked, this, &frmPauseGame::chkGTSleftAlign_Click);
    connect(chkJoyStick_, &QCheckBox::clicked, this, &frmPauseGame::chkJoyStick_Click);

    auto* buttons = new QGridLayout;
    buttons->addWidget(cmdResume_, 0, 0);
    buttons->addWidget(cmdSave_, 0, 1);
    buttons->addWidget(cmdExit_, 1, 0);
    buttons->addWidget(cmdTerminate_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addLayout(buttons);
    layout->addSpacing(8);
    layout->addWidget(label6_);
    layout->addWidget(chkGTSleftAlign_);
    layout->addWidget(chkJoyStick_);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Form_Load (the game start may have run it already).
    EnsurePauseDialogLoaded(g_);
    // Runs after the load so the boxes show the options it read.
    refresh();
    cmdResume_->setFocus();
    adjustSize();
    CentreOnScreen(this);
}

void frmPauseGame::refresh()
{
    SetCheck(chkGTSleftAlign_, g_.PauseDialog.chkGTSleftAlign);
    SetCheck(chkJoyStick_, g_.PauseDialog.chkJoyStick);
}

void frmPauseGame::Form_Activate()
{
    PauseDialogActivate(g_);
}

void frmPauseGame::chkGTSleftAlign_Click()
{
    // A click makes the box ticked or unticked, never greyed.
    chkGTSleftAlign_->setTristate(false);
    // The rule takes 1 for a ticked box and 0 for an unticked one.
    PauseSideBoxClick(g_, chkGTSleftAlign_->isChecked() ? 1 : 0);
}

void frmPauseGame::chkJoyStick_Click()
{
    chkJoyStick_->setTristate(false);
    PauseJoystickBoxClick(g_, chkJoyStick_->isChecked() ? 1 : 0);
}

void frmPauseGame::cmdResume_Click()
{
    PauseResume(g_);
}

void frmPauseGame::cmdSave_Click()
{
    PauseSave(g_);
}

void frmPauseGame::cmdExit_Click()
{
    PauseExitToMenu(g_);
}

void frmPauseGame::cmdTerminate_Click()
{
    // QuitGame ends the program at once: the unload rule does not run, so
    // options changed in this pause are not stored.
    ctx_.shell.quitGame();
}

void frmPauseGame::reject()
{
    // Instead of QDialog's hide, Esc goes through the resume handler, the same path as the resume
    // button.
    cmdResume_Click();
}

void frmPauseGame::changeEvent(QEvent* event)
{
    // The base handler runs first for every change; only window-state changes go on.
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Form_Resize.
    if (!(windowState() & Qt::WindowMinimized)) {
        // Restored or maximised, the dialog is put back in the middle of the screen.
        CentreOnScreen(this);
        return;
    }
    // Minimised: the cockpit, when the screen host has it loaded, is minimised too, and is left as
    // it is when it already is minimised.
    if (QWidget* cockpit = ctx_.screens.loaded(ScreenId::Cockpit)) {
        if (!(cockpit->windowState() & Qt::WindowMinimized))
            cockpit->setWindowState(cockpit->windowState() | Qt::WindowMinimized);
    }
}

void frmPauseGame::closeEvent(QCloseEvent* event)
{
    // The close box resumes like the resume button; the rule unloads the
    // window.
    if (!g_.PauseDialog.Loaded) {
        // Once the pause state is no longer loaded, the close goes ahead as normal.
        QDialog::closeEvent(event);
        return;
    }
    // Ignored so Qt does not close the window itself while the pause state still counts it as
    // loaded.
    event->ignore();
    PauseResume(g_);
}

} // namespace kestrov
