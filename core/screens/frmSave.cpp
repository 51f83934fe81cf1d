#include "core/screens/frmSave.h"

#include "core/Game.h"
#include "core/SaveDialogRules.h"
#include "core/SaveGame.h"
#include "core/SaveNames.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrov {

frmSave::frmSave(Game& g, QWidget* parent)
    : SavedGameDialog(g, QStringLiteral("Save Game"), QStringLiteral("Enter a name for this game:"), parent)
{
    txtSaveName_ = new QLineEdit(this);
    txtSaveName_->setMaxLength(MaxSaveNameLength);
    txtSaveName_->installEventFilter(this);
    connect(txtSaveName_, &QLineEdit::textChanged, this, [this] { txtSaveName_Change(); });
    rows()->addWidget(txtSaveName_);
    QListWidget* list = makeList(160);
    connect(list, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(list, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    rows()->addWidget(list, 1);
    chkConfirmOW_ = NewCheckBox(this, QStringLiteral("Confirm Overwrites"));
    chkConfirmOW_->setChecked(true);
    // A click makes the box ticked or unticked, never greyed.
    connect(chkConfirmOW_, &QCheckBox::clicked, this, [this] { chkConfirmOW_->setTristate(false); });
    addButtonRow(chkConfirmOW_, PicSave);
    cmdOK()->setEnabled(false);

    // Form_Load: the saved games, none selected; the stored overwrite setting.
    // What a save killed half-way left behind goes first.
    RemoveStaleSaveFiles(g_);
    fillGameList();
    SetCheck(chkConfirmOW_, LoadSaveConfirm(g_));
    txtSaveName_->setFocus();
    fitAndCentre();
}

void frmSave::File1_Click()
{
    const int row = selectedGame();
    if (row < 0)
        return;
    txtSaveName_->setText(List1()->item(row)->text());
    txtSaveName_->setFocus();
    txtSaveName_->selectAll();
}

void frmSave::txtSaveName_Change()
{
    cmdOK()->setEnabled(!txtSaveName_->text().isEmpty());
}

void frmSave::cmdOK_Click()
{
    const SaveResult result = SaveGame(g_, txtSaveName_->text(), CheckValue(chkConfirmOW_) == 1);
    switch (result.status) {
    case SaveStatus::Saved:
        accept();
        return;
    case SaveStatus::Cancelled:
        txtSaveName_->setFocus();
        return;
    case SaveStatus::Failed:
        g_.ui().MessageBox(result.message);
        txtSaveName_->setFocus();
        return;
    }
}

void frmSave::done(int result)
{
    // Form_Unload: the overwrite setting, each time the dialog closes.
    StoreSaveConfirm(g_, CheckValue(chkConfirmOW_));
    QDialog::done(result);
}

bool frmSave::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSaveName_) {
        if (event->type() == QEvent::KeyPress) {
            // KeyPress: a character no game name may hold is dropped.
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            for (const QChar c : typed) {
                if (IsForbiddenSaveNameChar(c)) {
                    g_.ui().MessageBox(SaveNameCharsMessage);
                    return true;
                }
            }
        } else if (event->type() == QEvent::FocusIn) {
            // GotFocus: the whole text is selected once the click that gave
            // the focus has finished.
            QPointer<QLineEdit> guard(txtSaveName_);
            QTimer::singleShot(0, txtSaveName_, [guard] {
                if (guard)
                    guard->selectAll();
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kestrov
