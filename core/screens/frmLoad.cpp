#include "core/screens/frmLoad.h"

#include "core/Game.h"
#include "core/SaveDialogRules.h"
#include "core/SaveGame.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrov {

frmLoad::frmLoad(Game& g, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      g_(g)
{
    setWindowTitle(QStringLiteral("Load Game"));
    setModal(true);
    UseBlackScreen(this);

    label1_ = new QLabel(QStringLiteral("Select a Saved Game to load:"), this);
    list1_ = new QListWidget(this);
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setMinimumSize(260, 180);
    lblPlayer_ = new QLabel(this);
    lblDate_ = new QLabel(this);
    lblCash_ = new QLabel(this);
    for (QLabel* label : {lblPlayer_, lblDate_, lblCash_})
        label->setMinimumWidth(260);
    cmdDelete_ = new PictureButton(PicDelete, this);
    cmdDelete_->setToolTip(QStringLiteral("Click Here to delete the current selected game"));
    cmdDelete_->setAutoDefault(false);
    cmdOK_ = new PictureButton(PicLoad, this);
    cmdOK_->setDefault(true);
    cmdCancel_ = new PictureButton(PicCancel, this);

    connect(list1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(cmdDelete_, &QPushButton::clicked, this, &frmLoad::cmdDelete_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmLoad::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmLoad::cmdCancel_Click);

    auto* preview = new QVBoxLayout;
    preview->addWidget(lblPlayer_);
    preview->addWidget(lblDate_);
    preview->addWidget(lblCash_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete_);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(label1_);
    layout->addWidget(list1_, 1);
    layout->addLayout(preview);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Form_Load: the saved games, the first one selected and previewed.
    fillList();
    list1_->setFocus();

    adjustSize();
    CentreOnScreen(this);
}

void frmLoad::fillList()
{
    {
        const QSignalBlocker block(list1_);
        list1_->clear();
        const SavedGameList games = ListSavedGames(g_);
        file1_ = games.files;
        list1_->addItems(games.names);
        list1_->setCurrentRow(-1);
    }
    for (QLabel* label : {lblPlayer_, lblDate_, lblCash_})
        label->clear();
    if (list1_->count() > 0)
        list1_->setCurrentRow(0); // runs List1_Click: the preview
}

QString frmLoad::selectedFile() const
{
    const int row = list1_->currentRow();
    return row >= 0 && row < file1_.size() ? file1_[row] : QString();
}

void frmLoad::List1_Click()
{
    if (list1_->currentRow() >= 0)
        File1_Click();
}

void frmLoad::File1_Click()
{
    const QString file = selectedFile();
    if (file.isEmpty())
        return;
    // Any file with the extension previews: one that is not a saved game of
    // this version shows "unknown".
    const SavePreview preview = ReadSavePreview(g_, file);
    lblPlayer_->setText(preview.player);
    lblDate_->setText(preview.date);
    lblCash_->setText(preview.cash);
}

void frmLoad::cmdOK_Click()
{
    if (!ChooseSavedGame(g_, selectedFile()))
        return;
    chosen_ = true;
    accept();
}

void frmLoad::cmdDelete_Click()
{
    const int row = list1_->currentRow();
    const QString name = row >= 0 ? list1_->item(row)->text() : QString();
    if (DeleteSavedGame(g_, selectedFile(), name))
        fillList();
}

void frmLoad::cmdCancel_Click()
{
    QDialog::reject();
}

void frmLoad::reject()
{
    cmdCancel_Click();
}

} // namespace kestrov
