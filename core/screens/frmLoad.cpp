/*
 * Builds the load dialog on top of SavedGameDialog: the game list, three preview labels and a
 * Delete button beside the load button. It then fills the list and focuses it. A row change in
 * List1 runs List1_Click, which leads to the preview in File1_Click. The selected row indexes
 * File1(), the file list that runs alongside List1. OK sets chosen_ only when ChooseSavedGame
 * accepts the file.
 */
#include "core/screens/frmLoad.h"

#include "core/Game.h"
#include "core/SaveDialogRules.h"
#include "core/SaveGame.h"
#include "core/screens/PictureButton.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace kestrov {

frmLoad::frmLoad(Game& g, QWidget* parent)
    : SavedGameDialog(g, QStringLiteral("Load Game"), QStringLiteral("Select a Saved Game to load:"), parent)
{
    rows()->addWidget(makeList(180), 1);
    connect(List1(), &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    lblPlayer_ = new QLabel(this);
    lblDate_ = new QLabel(this);
    lblCash_ = new QLabel(this);
    auto* preview = new QVBoxLayout;
    for (QLabel* label : {lblPlayer_, lblDate_, lblCash_}) {
        label->setMinimumWidth(260);
        preview->addWidget(label);
    }
    rows()->addLayout(preview);
    rows()->addSpacing(6);
    cmdDelete_ = new PictureButton(PicDelete, this);
    cmdDelete_->setToolTip(QStringLiteral("Click Here to delete the current selected game"));
    // Without auto-default, Enter does not press Delete while Delete has the focus.
    cmdDelete_->setAutoDefault(false);
    connect(cmdDelete_, &QPushButton::clicked, this, &frmLoad::cmdDelete_Click);
    addButtonRow(cmdDelete_, PicLoad);

    // Form_Load: the saved games, the first one selected and previewed.
    fillList();
    List1()->setFocus();
    fitAndCentre();
}

void frmLoad::fillList()
{
    fillGameList();
    // The labels are cleared first, so an empty list, for example after deleting the last game,
    // shows no preview of a game that is gone.
    for (QLabel* label : {lblPlayer_, lblDate_, lblCash_})
        label->clear();
    if (List1()->count() > 0)
        List1()->setCurrentRow(0); // runs List1_Click: the preview
}

QString frmLoad::selectedFile() const
{
    const int row = selectedGame();
    // A negative row, when nothing is selected, gives an empty name, which File1_Click and the
    // handlers below treat as no choice.
    return row >= 0 ? File1()[row] : QString();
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
    const int row = selectedGame();
    // The shown name and the file path both go to DeleteSavedGame. The list is refilled, and the
    // first game selected again, only when that call returns true.
    const QString name = row >= 0 ? List1()->item(row)->text() : QString();
    if (DeleteSavedGame(g_, selectedFile(), name))
        fillList();
}

} // namespace kestrov
