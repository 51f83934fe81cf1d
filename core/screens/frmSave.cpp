#include "core/screens/frmSave.h"

#include "core/Game.h"
#include "core/SaveDialogRules.h"
#include "core/SaveGame.h"
#include "core/SaveNames.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrov {

frmSave::frmSave(Game& g, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      g_(g)
{
    setWindowTitle(QStringLiteral("Save Game"));
    setModal(true);
    UseBlackScreen(this);

    label1_ = new QLabel(QStringLiteral("Enter a name for this game:"), this);
    txtSaveName_ = new QLineEdit(this);
    txtSaveName_->setMaxLength(MaxSaveNameLength);
    txtSaveName_->installEventFilter(this);
    list1_ = new QListWidget(this);
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setMinimumSize(260, 160);
    chkConfirmOW_ = new QCheckBox(QStringLiteral("Confirm Overwrites"), this);
    chkConfirmOW_->setChecked(true);
    cmdOK_ = new PictureButton(PicSave, this);
    cmdOK_->setEnabled(false);
    cmdOK_->setDefault(true);
    cmdCancel_ = new PictureButton(PicCancel, this);

    connect(txtSaveName_, &QLineEdit::textChanged, this, [this] { txtSaveName_Change(); });
    connect(list1_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // A click makes the box ticked or unticked, never greyed.
    connect(chkConfirmOW_, &QCheckBox::clicked, this, [this] { chkConfirmOW_->setTristate(false); });
    connect(cmdOK_, &QPushButton::clicked, this, &frmSave::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmSave::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkConfirmOW_);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(label1_);
    layout->addWidget(txtSaveName_);
    layout->addWidget(list1_, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Form_Load: the saved games, none selected; the stored overwrite setting.
    // What a save killed half-way left behind goes first.
    RemoveStaleSaveFiles(g_);
    fillList();
    setConfirmValue(LoadSaveConfirm(g_));
    txtSaveName_->setFocus();

    adjustSize();
    CentreOnScreen(this);
}

void frmSave::setConfirmValue(std::int16_t value)
{
    chkConfirmOW_->setTristate(value == 2);
    chkConfirmOW_->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

std::int16_t frmSave::confirmValue() const
{
    switch (chkConfirmOW_->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
    }
}

void frmSave::fillList()
{
    const QSignalBlocker block(list1_);
    list1_->clear();
    const SavedGameList games = ListSavedGames(g_);
    file1_ = games.files;
    list1_->addItems(games.names);
    list1_->setCurrentRow(-1);
}

void frmSave::List1_Click()
{
    if (list1_->currentRow() >= 0)
        File1_Click();
}

void frmSave::File1_Click()
{
    const int row = list1_->currentRow();
    if (row < 0 || row >= file1_.size())
        return;
    txtSaveName_->setText(list1_->item(row)->text());
    txtSaveName_->setFocus();
    txtSaveName_->selectAll();
}

void frmSave::txtSaveName_Change()
{
    cmdOK_->setEnabled(!txtSaveName_->text().isEmpty());
}

void frmSave::cmdOK_Click()
{
    const SaveResult result = SaveGame(g_, txtSaveName_->text(), confirmValue() == 1);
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

void frmSave::cmdCancel_Click()
{
    QDialog::reject();
}

void frmSave::reject()
{
    cmdCancel_Click();
}

void frmSave::done(int result)
{
    // Form_Unload: the overwrite setting, each time the dialog closes.
    StoreSaveConfirm(g_, confirmValue());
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
