/*
 * Serves the save and load dialogs: lists the saved games with their display names, clears
 * leftover temporary save files, keeps the overwrite-confirm setting, and turns a selected file
 * into a load request or a deletion. Choosing and deleting both reply with a message box when
 * nothing is selected.
 */
#include "core/SaveDialogRules.h"

#include "core/FileAccess.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/SaveGame.h"
#include "core/SaveNames.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrov {

SavedGameList ListSavedGames(const Game& g)
{
    SavedGameList list;
    list.files = SavedGameFiles(g);
    for (const QString& file : list.files)
        list.names << SaveNameOfFile(file);
    return list;
}

int RemoveStaleSaveFiles(const Game& g)
{
    // Only temporary files whose final name ends in the save extension are removed.
    return RemoveTemporaryFiles(g.AppFolder, [](const QString& finalName) {
        return finalName.endsWith(SaveFileExtension);
    });
}

std::int16_t LoadSaveConfirm(const Game& g)
{
    // Falls back to 1 when no setting is stored.
    return ReadCheckSetting(g, SettingKey::SaveConfirm).value_or(1);
}

void StoreSaveConfirm(const Game& g, std::int16_t value)
{
    WriteSetting(g, SettingKey::SaveConfirm, Str(value));
}

bool ChooseSavedGame(Game& g, const QString& fileName)
{
    if (fileName.isEmpty()) {
        g.ui().MessageBox(SelectSavedGameMessage);
        return false;
    }
    // LoadFileName is set even when the file is then refused; LoadRequested is set only for a
    // current save.
    g.LoadFileName = fileName;
    if (!IsCurrentSaveFile(g, fileName)) {
        g.ui().MessageBox(LoadDialogUnsupportedMessage);
        return false;
    }
    g.LoadRequested = True16;
    return true;
}

bool DeleteSavedGame(Game& g, const QString& fileName, const QString& name)
{
    if (fileName.isEmpty()) {
        g.ui().MessageBox(SelectSavedGameMessage);
        return false;
    }
    const MsgResult answer = g.ui().MessageBoxWithIcon(
        QStringLiteral("Are you sure you want to delete '") + name + QStringLiteral("'?"), MsgButtons::YesNo,
        MsgIcon::Exclamation);
    if (answer != MsgResult::Yes)
        return false;
    const QString path = SaveFileInFolder(g, fileName);
    if (path.isEmpty())
        return false;
    // A failed remove still counts as success when the file is gone anyway.
    if (!QFile::remove(path) && QFileInfo::exists(path)) {
        g.ui().MessageBox(QStringLiteral("The saved game '") + name + QStringLiteral("' could not be deleted."));
        return false;
    }
    return true;
}

} // namespace kestrov
