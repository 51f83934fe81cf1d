/*
 * Builds the New Ship prompt from g.GetName: the centred prompt, the ship picture scaled into
 * 53×51 and the starting text. Every way of closing reaches done(). Accept does so directly; Esc
 * and the close box do so through QDialog's reject. done() copies the typed text into
 * g.GetName.txtName and always reports Accepted. Whenever the name field gains focus, its text is
 * selected, both when the dialog is shown and on later focus changes, so typing replaces it.
 */
#include "flight/screens/frmGetName.h"

#include "core/Game.h"
#include "core/screens/NameEntry.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "flight/OwnShips.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kestrov {

namespace {
constexpr int DialogWidth = 270;
constexpr int DialogHeight = 120;
} // namespace

frmGetName::frmGetName(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    setWindowTitle(QStringLiteral("New Ship"));
    // Fixed at 270×120; the children below are placed by absolute geometry within that size.
    setFixedSize(DialogWidth, DialogHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);
    setFont(ScreenFont(8.25));

    const GetNameState& state = g_.GetName;

    txtName_ = new QLineEdit(this); // first in tab order
    txtName_->setGeometry(74, 38, 186, 22);
    MakeNameEntry(txtName_);
    txtName_->setText(state.txtName);
    // The filter lets eventFilter see the field's focus-in events.
    txtName_->installEventFilter(this);

    lblPrompt_ = new QLabel(state.lblPrompt, this);
    lblPrompt_->setGeometry(0, 8, DialogWidth, 18);
    lblPrompt_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    imgShip_ = new QLabel(this);
    imgShip_->setGeometry(12, 30, 53, 51);
    imgShip_->setScaledContents(true);
    ShowPicture(*imgShip_, state.imgShip);

    cmdOK_ = new PictureButton(PicOk, this);
    // The button's size hint puts it 10 pixels from the right edge and 8 from the bottom.
    cmdOK_->move(DialogWidth - cmdOK_->sizeHint().width() - 10, DialogHeight - cmdOK_->sizeHint().height() - 8);
    cmdOK_->setDefault(true); // Enter presses it; Esc does too (done below)
    connect(cmdOK_, &QPushButton::clicked, this, &frmGetName::cmdOK_Click);

    setTabOrder(txtName_, cmdOK_);
}

void frmGetName::cmdOK_Click()
{
    // accept() leads into done() below, which stores the text.
    accept();
}

void frmGetName::done(int)
{
    // OK, Enter, Esc and the close button all confirm what was typed.
    g_.GetName.txtName = txtName_->text();
    // The result argument is ignored: a reject from Esc or the close box is reported as Accepted
    // too.
    QDialog::done(QDialog::Accepted);
}

void frmGetName::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen.
    CentreOnScreen(this);
    // Focusing here also triggers the focus-in filter, which repeats the selection one event-loop
    // pass later.
    txtName_->setFocus(Qt::OtherFocusReason);
    txtName_->selectAll();
}

bool frmGetName::eventFilter(QObject* watched, QEvent* event)
{
    // txtName_GotFocus: the whole text is selected, so typing replaces it.
    if (watched == txtName_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtName_, [edit = txtName_] { edit->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

} // namespace kestrov
