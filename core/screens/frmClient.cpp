/*
 * Runs the new-game screen, where the player types a callsign and a first ship's name, then starts
 * or cancels. Start passes both texts to ConfirmNewGame. Only when that agrees does the screen
 * hand over to the splash, unload itself, hide the menu and ask the shell to start the game.
 * Cancel and Esc just unload the screen. An event filter on both text boxes selects their whole
 * text whenever they gain the focus.
 */
#include "core/screens/frmClient.h"

#include "core/Game.h"
#include "core/Startup.h"
#include "core/screens/NameEntry.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/Shell.h"
#include "core/screens/PictureButton.h"
#include "core/screens/frmMenu.h"
#include "core/screens/frmStart.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrov {

frmClient::frmClient(const ScreenContext& ctx)
    : QDialog(nullptr),
      ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Start New Game"));
    UseBlackScreen(this);

    auto* label1 = new QLabel(QStringLiteral("Enter your callsign:"), this);
    // Form_Load: the last callsign used, or the design text.
    txtPlayer_ = new QLineEdit(NewGameCallsign(ctx_.g), this);
    txtPlayer_->setFont(ScreenFont(9.75));
    auto* lblPrompt = new QLabel(QStringLiteral("Enter a name for your first ship:"), this);
    txtName_ = new QLineEdit(DefaultFirstShipName, this);
    // Both boxes get the same name-entry setup and minimum width. Both also get this dialog as
    // their event filter, which eventFilter relies on to select their text on focus.
    for (QLineEdit* box : {txtPlayer_, txtName_}) {
        MakeNameEntry(box);
        box->setMinimumWidth(240);
        box->installEventFilter(this);
    }

    auto* imgShip = new QLabel(this);
    imgShip->setPixmap(PicturePixmap(QStringLiteral("clientShip"), 1));
    imgShip->setFixedSize(95, 105);

    cmdConnect_ = new PictureButton(PicStart, this);
    cmdDisconnect_ = new PictureButton(PicCancel, this);
    cmdConnect_->setDefault(true);
    connect(cmdConnect_, &QPushButton::clicked, this, &frmClient::cmdConnect_Click);
    connect(cmdDisconnect_, &QPushButton::clicked, this, &frmClient::cmdDisconnect_Click);

    auto* fields = new QVBoxLayout;
    fields->addWidget(label1);
    fields->addWidget(txtPlayer_);
    fields->addSpacing(8);
    fields->addWidget(lblPrompt);
    fields->addWidget(txtName_);
    fields->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addSpacing(12);
    top->addWidget(imgShip, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdConnect_);
    buttons->addWidget(cmdDisconnect_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    txtPlayer_->setFocus();
}

bool frmClient::eventFilter(QObject* watched, QEvent* event)
{
    // GotFocus: the whole text is selected, so typing replaces it. The
    // selection waits for the click that gave the focus to finish.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            QPointer<QLineEdit> guard(box);
            // A zero-delay timer runs selectAll after the pending mouse press is handled, since
            // that press would otherwise set the caret and drop the selection. The guard, and the
            // box as the timer's context, keep the deferred call from touching a box that has
            // since been destroyed.
            QTimer::singleShot(0, box, [guard] {
                if (guard)
                    guard->selectAll();
            });
        }
    }
    // The focus event is never consumed, so the box still takes the focus normally.
    return QDialog::eventFilter(watched, event);
}

void frmClient::cmdConnect_Click()
{
    Game& g = ctx_.g;
    // When ConfirmNewGame refuses, the screen stays open with the texts as typed.
    if (!ConfirmNewGame(g, txtPlayer_->text(), txtName_->text()))
        return;
    hide();
    // The splash is shown before this screen is unloaded and the menu hidden. startGame comes
    // last, once those steps are done.
    ctx_.screens.show(ScreenId::Splash);
    ctx_.screens.unload(ScreenId::Client);
    ctx_.screens.hide(ScreenId::Menu);
    ctx_.shell.startGame();
}

void frmClient::cmdDisconnect_Click()
{
    // Cancelling skips ConfirmNewGame, so nothing typed here is passed on.
    ctx_.screens.unload(ScreenId::Client);
}

void frmClient::reject()
{
    // Esc goes through the cancel handler, so it unloads the screen instead of only closing the
    // dialog.
    cmdDisconnect_Click();
}

} // namespace kestrov
