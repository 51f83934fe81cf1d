// The game's files under faults: a write that fails (a file-size limit
// stands in for a full disk), names that lead to FIFOs and devices, settings
// in the Windows code page, temporary files a killed save left behind, and
// a saved game cut short.
#include "core/FileAccess.h"
#include "core/Game.h"
#include "core/SaveDialogRules.h"
#include "core/SaveGame.h"
#include "core/SaveGameWorld.h"
#include "core/SaveNames.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kestrov {
namespace {

// Files may grow to `bytes` bytes while this lives; a write past that fails
// with "File too large" (SIGXFSZ, which would end the process, is ignored).
// Any process may lower its own soft limit and raise it again.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

class FileFaultsTest : public test::SaveFolderTest<21> {
protected:
    QByteArray Bytes(const QString& name)
    {
        QFile f(g->AppFolder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList Files() { return QDir(g->AppFolder).entryList(QDir::Files | QDir::System, QDir::Name); }
    QString Settings() { return SettingsPath(*g); }
};

// ---- A write that fails keeps the old file ----------------------------------------

TEST_F(FileFaultsTest, AFailedSettingsWriteKeepsTheOldFileByteForByte)
{
    const QByteArray old = "[Options]\r\nLast_Tip= 3\r\nSoundFX_Toggle=1\r\nWsize_Toggle=0\r\nLast_Player=Rook\r\n";
    WriteFile("KESTROVAN.INI", old);
    const QString longer = QStringLiteral("A callsign rather longer than the one before");
    // Nothing at all can be written, the first bytes only, all but the last.
    for (const rlim_t limit : {rlim_t(0), rlim_t(16), rlim_t(old.size() + longer.size() - 5)}) {
        {
            FileSizeLimit fsize(limit);
            EXPECT_FALSE(WriteSetting(*g, SettingKey::LastPlayer, longer)) << limit;
        }
        EXPECT_EQ(Bytes("KESTROVAN.INI"), old) << limit;
        EXPECT_EQ(Files(), QStringList{"KESTROVAN.INI"}) << limit; // no temporary file left
    }
    EXPECT_TRUE(WriteSetting(*g, SettingKey::LastPlayer, longer));
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastPlayer), longer);
}

TEST_F(FileFaultsTest, AFailedSaveSaysWhyAndKeepsTheOldSave)
{
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("trip"), false).saved());
    const QByteArray old = Bytes("trip.kessave");
    g->Cash = Currency(77); // the new file differs from the old
    const qsizetype size = EncodeSavedGame(*g).size();

    struct Case {
        rlim_t limit;
        QString written;
    };
    const Case cases[] = {
        {0, QStringLiteral("only 0 of %1 bytes").arg(size)},
        {4096, QStringLiteral("only 4096 of %1 bytes").arg(size)},
        {rlim_t(size - 1), QStringLiteral("only %1 of %2 bytes").arg(size - 1).arg(size)}, // the very last byte
    };
    for (const Case& c : cases) {
        SaveResult r;
        {
            FileSizeLimit fsize(c.limit);
            r = SaveGame(*g, QStringLiteral("trip"), false);
        }
        EXPECT_EQ(r.status, SaveStatus::Failed) << c.limit;
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("The game could not be saved: File too large (")))
            << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(c.written)) << r.message.toStdString();
        EXPECT_FALSE(r.message.contains(QStringLiteral("Unknown error")));
        EXPECT_EQ(Bytes("trip.kessave"), old) << c.limit;
        EXPECT_EQ(Files(), QStringList{"trip.kessave"}) << c.limit;
    }
    EXPECT_TRUE(SaveGame(*g, QStringLiteral("trip"), false).saved());
    EXPECT_NE(Bytes("trip.kessave"), old);
}

// ---- FIFOs and devices are no files ----------------------------------------------------

TEST_F(FileFaultsTest, FifosAndDevicesAreNeitherListedNorReadNorWritten)
{
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("real"), false).saved());
    const QByteArray dir = QFile::encodeName(g->AppFolder);
    ASSERT_EQ(mkfifo((dir + "fifo.kessave").constData(), 0600), 0);
    ASSERT_EQ(mkfifo((dir + "KESTROVAN.INI").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), g->AppFolder + "zero.kessave"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), g->AppFolder + "random.kessave"));
    ASSERT_TRUE(QFile::link(g->AppFolder + "real.kessave", g->AppFolder + "linked.kessave"));

    EXPECT_EQ(ListSavedGames(*g).names, (QStringList{"linked", "real"}));
    for (const char* name : {"fifo.kessave", "zero.kessave", "random.kessave"}) {
        const QString file = QString::fromLatin1(name);
        EXPECT_FALSE(ReadSavePreview(*g, file).readable) << name; // and returns at once
        EXPECT_FALSE(IsCurrentSaveFile(*g, file)) << name;
        g->LoadFileName = file;
        EXPECT_EQ(LoadGame(*g).status, LoadStatus::Damaged) << name;
        EXPECT_EQ(SaveGame(*g, SaveNameOfFile(file), false).status, SaveStatus::Failed) << name;
    }
    EXPECT_TRUE(ReadSavePreview(*g, QStringLiteral("linked.kessave")).readable);

    // A FIFO for the settings file reads as no file and is never replaced.
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastTip), QString());
    EXPECT_FALSE(WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 1")));
    EXPECT_EQ(KindOfFile(Settings()), FileKind::Other);
}

// ---- Settings in the Windows code page --------------------------------------------------

TEST_F(FileFaultsTest, WindowsCodePageSettingsKeepTheirBytes)
{
    const QByteArray before = "[Options]\r\nLast_Player=Jos\xE9\r\n; caf\xE9 cr\xE8me \x80\r\nLast_Tip= 3\r\n";
    WriteFile("KESTROVAN.INI", before);
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastPlayer), QStringLiteral("José"));
    ASSERT_TRUE(WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 4")));
    EXPECT_EQ(Bytes("KESTROVAN.INI"), QByteArray("[Options]\r\nLast_Player=Jos\xE9\r\n; caf\xE9 cr\xE8me \x80\r\nLast_Tip= 4\r\n"));
    ASSERT_TRUE(WriteSetting(*g, SettingKey::LastPlayer, QStringLiteral("Renée €")));
    EXPECT_EQ(Bytes("KESTROVAN.INI"), QByteArray("[Options]\r\nLast_Player=Ren\xE9\x65 \x80\r\n; caf\xE9 cr\xE8me \x80\r\nLast_Tip= 4\r\n"));
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastPlayer), QStringLiteral("Renée €"));
}

TEST_F(FileFaultsTest, UtfEightSettingsStayUtfEight)
{
    WriteFile("KESTROVAN.INI", "\xEF\xBB\xBF[Options]\nLast_Player=Jos\xC3\xA9\n");
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastPlayer), QStringLiteral("José"));
    ASSERT_TRUE(WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 1")));
    ASSERT_TRUE(WriteSetting(*g, SettingKey::LastPlayer, QStringLiteral("Zoë")));
    EXPECT_EQ(Bytes("KESTROVAN.INI"), QByteArray("\xEF\xBB\xBF[Options]\nLast_Player=Zo\xC3\xAB\nLast_Tip= 1\n"));
}

TEST_F(FileFaultsTest, ANewSettingsFileTakesTheWindowsCodePage)
{
    ASSERT_TRUE(WriteSetting(*g, SettingKey::LastPlayer, QStringLiteral("José")));
    EXPECT_EQ(Bytes("KESTROVAN.INI"), QByteArray("[Options]\nLast_Player=Jos\xE9\n"));
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastPlayer), QStringLiteral("José"));
}

// ---- Temporary files of a killed save -------------------------------------------------

// Leftovers of a killed save or settings write go; every file a player made
// stays, however much it looks like one (copies, backups, the names the
// temporary files of earlier versions had).
TEST_F(FileFaultsTest, OnlyTheLeftoversOfAKilledWriteAreRemoved)
{
    const QStringList leftovers = {".trip.kessave.kestrov-partial-Ab12Cd", ".other game.kessave.kestrov-partial-x9Y8z7",
                                   ".KESTROVAN.INI.kestrov-partial-q1W2e3"};
    const QStringList players = {"trip.kessave", "mybackup.kessave.backup", "notes.kessave.2024v1",
                                 "trip.kessave.Ab12Cd", ".trip.kessave.Ab12Cd", "trip.kessave.kestrov-partial-Ab12Cd",
                                 ".trip.kessave.kestrov-partial-Ab12C", ".trip.kessave.kestrov-partial-Ab12Cd3",
                                 ".trip.kessave.kestrov-partial-Ab-2Cd", ".notes.txt.kestrov-partial-Ab12Cd",
                                 ".kestrovan.ini.kestrov-partial-Ab12Cd", "KESTROVAN.INI.q1W2e3", "KESTROVAN.INI"};
    for (const QString& name : leftovers + players)
        WriteFile(name, "x");
    QDir(g->AppFolder).mkdir(QStringLiteral(".dir.kessave.kestrov-partial-Ab12Cd"));

    EXPECT_EQ(RemoveStaleSaveFiles(*g), 2);
    EXPECT_EQ(RemoveStaleSettingsFiles(*g), 1);
    QStringList kept = players;
    kept.sort();
    EXPECT_EQ(QDir(g->AppFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
    EXPECT_EQ(RemoveStaleSaveFiles(*g), 0);
}

// A temporary file that another copy of the game is still writing holds the
// write's lock, and the clean-ups (start-up, save dialog, settings) pass over
// it; once the lock is gone, as with a killed program, it is a leftover.
TEST_F(FileFaultsTest, TheCleanUpsPassOverATemporaryFileStillBeingWritten)
{
    const QStringList written = {".trip.kessave.kestrov-partial-Ab12Cd", ".KESTROVAN.INI.kestrov-partial-q1W2e3"};
    const QStringList leftovers = {".old.kessave.kestrov-partial-x9Y8z7", ".KESTROVAN.INI.kestrov-partial-Zz9Yy8"};
    for (const QString& name : written + leftovers)
        WriteFile(name, "x");
    std::vector<std::unique_ptr<QFile>> writers;
    for (const QString& name : written) {
        writers.push_back(std::make_unique<QFile>(g->AppFolder + name));
        ASSERT_TRUE(writers.back()->open(QIODevice::WriteOnly | QIODevice::Append));
        ASSERT_TRUE(TryLockWrittenFile(writers.back()->handle()));
    }
    // A leftover merely open elsewhere (a player's viewer) still goes.
    QFile reader(g->AppFolder + leftovers.front());
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    EXPECT_EQ(RemoveStaleSaveFiles(*g), 1);
    EXPECT_EQ(RemoveStaleSettingsFiles(*g), 1);
    QStringList kept = written;
    kept.sort();
    EXPECT_EQ(QDir(g->AppFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);

    writers.clear();
    EXPECT_EQ(RemoveStaleSaveFiles(*g), 1);
    EXPECT_EQ(RemoveStaleSettingsFiles(*g), 1);
    EXPECT_TRUE(QDir(g->AppFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A second copy of the game in the same folder cleans up (at its start, as
// its save dialog opens) while this one saves: the save's own lock keeps its
// temporary file, and every save succeeds. The clean-up runs back to back on
// another thread, whose opening of the file conflicts with the save's lock as
// another process's would.
TEST_F(FileFaultsTest, SavesSucceedWhileAnotherCopyCleansUpTheFolder)
{
    std::atomic<bool> saving = true;
    std::atomic<int> cleanUps = 0;
    std::thread otherCopy([&] {
        while (saving) {
            RemoveStaleSaveFiles(*g);
            ++cleanUps;
        }
    });
    int failed = 0;
    QString firstFailure;
    // A hundred saves, and as many more as the other copy needs to clean up
    // a hundred times meanwhile.
    for (int i = 0; i < 100 || (cleanUps < 100 && i < 2000); ++i) {
        const SaveResult result = SaveGame(*g, QStringLiteral("race"), false);
        if (!result.saved() && failed++ == 0)
            firstFailure = result.message;
    }
    saving = false;
    otherCopy.join();
    EXPECT_GE(cleanUps, 100);
    EXPECT_EQ(failed, 0) << firstFailure.toStdString();
    EXPECT_EQ(QDir(g->AppFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"race.kessave"});
}

// A write leaves no file but the one it wrote, under the name it was given.
TEST_F(FileFaultsTest, ReplacingAFileLeavesNoTemporaryFile)
{
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("trip"), false).saved());
    ASSERT_TRUE(WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 4")));
    EXPECT_EQ(QDir(g->AppFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"KESTROVAN.INI", "trip.kessave"}));
}

// A saved game reached through a link is replaced where the link leads, and
// keeps the permissions the player gave it.
TEST_F(FileFaultsTest, AReplacedFileKeepsItsLinkAndPermissions)
{
    WriteFile("real.kessave", "old");
    ASSERT_TRUE(QFile::setPermissions(g->AppFolder + "real.kessave", QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(g->AppFolder + "real.kessave", g->AppFolder + "linked.kessave"));
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("linked"), false).saved());
    EXPECT_TRUE(QFileInfo(g->AppFolder + "linked.kessave").isSymLink());
    EXPECT_TRUE(Bytes("real.kessave").contains(SaveFileHeader.toLatin1()));
    EXPECT_EQ(QFile::permissions(g->AppFolder + "real.kessave"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// ---- A saved game cut short --------------------------------------------------------------

TEST_F(FileFaultsTest, ASaveCutShortGetsTheDamageMessageNotTheVersionMessage)
{
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("whole"), false).saved());
    const QByteArray whole = Bytes("whole.kessave");
    for (const int size : {300, 3 * RecordSize, 5000, int(whole.size()) - RecordSize + 1}) {
        WriteFile("cut.kessave", whole.left(size));
        ui.messages.clear();
        ASSERT_TRUE(ChooseSavedGame(*g, QStringLiteral("cut.kessave"))) << size;
        EXPECT_TRUE(ui.messages.isEmpty()) << size;
        const LoadResult r = LoadGame(*g);
        EXPECT_EQ(r.status, LoadStatus::Damaged) << size;
        EXPECT_TRUE(r.message.startsWith(LoadErrorPrefix)) << r.message.toStdString();
    }
    // Only a file whose first record is not the identification text is
    // another version.
    QByteArray older = whole;
    older.replace(2, 28, "Kestrovan SaveGame File 1.00");
    WriteFile("older.kessave", older);
    g->LoadRequested = False16;
    EXPECT_FALSE(ChooseSavedGame(*g, QStringLiteral("older.kessave")));
    EXPECT_EQ(ui.messages.value(0), LoadDialogUnsupportedMessage);
    EXPECT_EQ(g->LoadRequested, False16);
}

} // namespace
} // namespace kestrov
