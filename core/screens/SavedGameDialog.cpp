/*
 * Builds the frame shared by the load and save dialogs. The constructor sets up the prompt row. A
 * subclass then adds the list with makeList and the bottom row with addButtonRow, fills the list
 * with fillGameList and sizes the dialog with fitAndCentre. The visible names and the file list
 * are filled together from one ListSavedGames call, so a row of one indexes the other.
 */
#include "core/screens/SavedGameDialog.h"

#include "core/SaveDialogRules.h"
#include "core/screens/ScreenStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrov {

SavedGameDialog::SavedGameDialog(Game& g, const QString& caption, const QString& prompt, QWidget* parent)
    : QDialog(parent),
      g_(g)
{
    setWindowTitle(caption);
    setModal(true);
    UseBlackScreen(this);

    label1_ = new QLabel(prompt, this);
    rows_ = new QVBoxLayout(this);
    rows_->setContentsMargins(14, 12, 14, 12);
    // The fixed-size constraint makes the dialog take exactly its layout's size, so nothing can
    // resize it.
    rows_->setSizeConstraint(QLayout::SetFixedSize);
    rows_->addWidget(label1_);
}

QListWidget* SavedGameDialog::makeList(int height)
{
    list1_ = new QListWidget(this);
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setMinimumSize(260, height);
    return list1_;
}

void SavedGameDialog::addButtonRow(QWidget* left, PicButton ok)
{
    cmdOK_ = new PictureButton(ok, this);
    cmdOK_->setDefault(true);
    cmdCancel_ = new PictureButton(PicCancel, this);
    connect(cmdOK_, &QPushButton::clicked, this, &SavedGameDialog::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &SavedGameDialog::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(left);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    rows_->addLayout(buttons);
}

void SavedGameDialog::fillGameList()
{
    // The blocker stops clear and the new rows from sending selection signals, so no click handler
    // runs on a half-filled list.
    const QSignalBlocker block(list1_);
    list1_->clear();
    const SavedGameList games = ListSavedGames(g_);
    file1_ = games.files;
    list1_->addItems(games.names);
    // Row -1 leaves nothing selected until the player picks a game.
    list1_->setCurrentRow(-1);
}

int SavedGameDialog::selectedGame() const
{
    const int row = list1_->currentRow();
    // A row outside the file list counts as no selection: row 3 with two files gives -1.
    return row >= 0 && row < file1_.size() ? row : -1;
}

void SavedGameDialog::fitAndCentre()
{
    adjustSize();
    CentreOnScreen(this);
}

void SavedGameDialog::List1_Click()
{
    if (list1_->currentRow() >= 0)
        File1_Click();
}

void SavedGameDialog::cmdCancel_Click()
{
    QDialog::reject();
}

void SavedGameDialog::reject()
{
    // Esc and the close box both end in reject, so sending it through cmdCancel_Click gives every
    // cancel the same path.
    cmdCancel_Click();
}

} // namespace kestrov
