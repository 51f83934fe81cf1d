// The save and load dialogs' rules: the overwrite setting, the list of saved
// games, choosing a game to load and deleting one.
#include "core/Game.h"
#include "core/SaveDialogRules.h"
#include "core/SaveGame.h"
#include "core/Settings.h"
#include "core/SaveGameWorld.h"
#include "support/RecordingUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// Each test gets a game g whose AppFolder holds the files that WriteFile puts there, along with
// the recording ui.
class SaveDialogRulesTest : public test::SaveFolderTest<7> {
protected:
    // Looks only in the game's own folder.
    bool Exists(const QString& name) { return QFile::exists(g->AppFolder + name); }

};

TEST_F(SaveDialogRulesTest, ConfirmOverwritesIsTickedUnlessStoredOtherwise)
{
    // With nothing stored, the box reads as ticked.
    EXPECT_EQ(LoadSaveConfirm(*g), 1);
    // Stored values carry a leading space, as StoreSaveConfirm writes them below.
    WriteSetting(*g, SettingKey::SaveConfirm, QStringLiteral(" 0"));
    EXPECT_EQ(LoadSaveConfirm(*g), 0);
    WriteSetting(*g, SettingKey::SaveConfirm, QStringLiteral("junk"));
    EXPECT_EQ(LoadSaveConfirm(*g), 0); // letters only read as 0
    WriteSetting(*g, SettingKey::SaveConfirm, QStringLiteral("7"));
    EXPECT_EQ(LoadSaveConfirm(*g), 1); // no value a check box takes: absent
    StoreSaveConfirm(*g, 1);
    EXPECT_EQ(ReadSetting(*g, SettingKey::SaveConfirm), QStringLiteral(" 1"));
    StoreSaveConfirm(*g, 0);
    EXPECT_EQ(ReadSetting(*g, SettingKey::SaveConfirm), QStringLiteral(" 0"));
}

TEST_F(SaveDialogRulesTest, GamesAreListedUnderTheirNamesBesideTheirFiles)
{
    WriteFile("trip.kessave", "x");
    WriteFile("a.b.kessave", "x");
    WriteFile("notes.txt", "x");
    // The extension is matched case-sensitively and a folder with it is skipped, so only the two
    // files are listed, in name order.
    WriteFile("upper.KESSAVE", "x");
    QDir(g->AppFolder).mkdir("folder.kessave");
    const SavedGameList list = ListSavedGames(*g);
    EXPECT_EQ(list.files, (QStringList{"a.b.kessave", "trip.kessave"}));
    // A name ends at its first dot: a.b.kessave is listed as a.
    EXPECT_EQ(list.names, (QStringList{"a", "trip"}));
}

TEST_F(SaveDialogRulesTest, ChoosingAGameOfThisVersionRequestsItsLoad)
{
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("first"), true).saved());
    EXPECT_TRUE(ChooseSavedGame(*g, QStringLiteral("first.kessave")));
    EXPECT_EQ(g->LoadFileName, QStringLiteral("first.kessave"));
    // Choosing only records the request, the file name and the flag, and shows no message.
    EXPECT_EQ(g->LoadRequested, True16);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(SaveDialogRulesTest, AnythingElseIsRefusedWithItsMessage)
{
    // An older version's header, laid out like a string record: its length in the first byte, the
    // text from byte 2, and zeros after.
    QByteArray older(128 * 8, '\0');
    const QByteArray header = "Kestrovan SaveGame File 1.00";
    older[0] = static_cast<char>(header.size());
    older.replace(2, header.size(), header);
    WriteFile("older.kessave", older);
    WriteFile("garbage.kessave", QByteArray(700, '\x7f'));
    // A single byte, too short for any record.
    WriteFile("short.kessave", QByteArray("\x1c"));
    WriteFile("empty.kessave", QByteArray());

    struct Case {
        QString file;
        QString message;
    };
    // A missing file, an older one and damaged ones all get the same unsupported message; only an
    // empty choice asks the player to select a game.
    const Case cases[] = {
        {QString(), SelectSavedGameMessage},
        {QStringLiteral("older.kessave"), LoadDialogUnsupportedMessage},
        {QStringLiteral("garbage.kessave"), LoadDialogUnsupportedMessage},
        {QStringLiteral("short.kessave"), LoadDialogUnsupportedMessage},
        {QStringLiteral("empty.kessave"), LoadDialogUnsupportedMessage},
        {QStringLiteral("gone.kessave"), LoadDialogUnsupportedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Cleared for each case so that each sees only its own message.
        ui.messages.clear();
        EXPECT_FALSE(ChooseSavedGame(*g, c.file));
        EXPECT_EQ(ui.messages, QStringList{c.message});
        EXPECT_EQ(g->LoadRequested, False16);
    }
}

TEST_F(SaveDialogRulesTest, DeletingAsksAndDeletesOnlyOnYes)
{
    WriteFile("trip.kessave", "x");
    // The recording ui answers the confirmation with No, so the file stays.
    ui.answers = {MsgResult::No};
    EXPECT_FALSE(DeleteSavedGame(*g, QStringLiteral("trip.kessave"), QStringLiteral("trip")));
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you want to delete 'trip'?"});
    EXPECT_TRUE(Exists("trip.kessave"));

    ui.answers = {MsgResult::Yes};
    EXPECT_TRUE(DeleteSavedGame(*g, QStringLiteral("trip.kessave"), QStringLiteral("trip")));
    EXPECT_FALSE(Exists("trip.kessave"));

    ui.messages.clear();
    // With no file chosen, nothing is asked: the only message is the request to select one.
    EXPECT_FALSE(DeleteSavedGame(*g, QString(), QString()));
    EXPECT_EQ(ui.messages, QStringList{SelectSavedGameMessage});
}

TEST_F(SaveDialogRulesTest, AFileOutsideTheProgramFolderIsNeverDeleted)
{
    QTemporaryDir other;
    const QString outside = other.path() + QStringLiteral("/keep.kessave");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ui.answers = {MsgResult::Yes};
    // The ../ climbs from AppFolder into another temporary folder; the deletion is refused even
    // though the player answers Yes.
    EXPECT_FALSE(DeleteSavedGame(*g, QStringLiteral("../") + QDir(other.path()).dirName() + "/keep.kessave",
                                 QStringLiteral("keep")));
    EXPECT_TRUE(QFile::exists(outside));
}

} // namespace
} // namespace kestrov
