/*
 * Tests the save-name rules: how a typed name is trimmed and checked, which characters are dropped
 * as they are typed, and how names turn into files in the program folder. CheckSaveName returns
 * either the trimmed name or a message saying why the name is refused. The file helpers build a
 * save's path, list the saved games, take a name back from a file name and resolve a chosen file.
 * Anything that would lead outside the program folder resolves to nothing.
 */
#include "core/SaveNames.h"

#include "core/Game.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrov;

TEST(SaveNames, CheckedAsTyped)
{
    struct Case {
        QString typed;
        QString name;    // empty when refused
        QString message; // empty when accepted
    };
    // Sixty-four characters is the longest name accepted, with or without spaces around it; the
    // 65-character case below is refused for its length.
    const QString x64(64, 'x');
    const Case cases[] = {
        {"first", "first", ""},
        {"  trip  ", "trip", ""},
        {"Zoë's run 2", "Zoë's run 2", ""},
        {x64, x64, ""},
        {"  " + x64 + " ", x64, ""},
        {"a.b", "", SaveNameCharsMessage},
        {"a/b", "", SaveNameCharsMessage},
        {"a\\b", "", SaveNameCharsMessage},
        {"..", "", SaveNameCharsMessage},
        {"c:", "", SaveNameCharsMessage},
        {"*", "", SaveNameCharsMessage},
        {"why?", "", SaveNameCharsMessage},
        {"\"q\"", "", SaveNameCharsMessage},
        {"<a>", "", SaveNameCharsMessage},
        {"a|b", "", SaveNameCharsMessage},
        {"", "", SaveNameEmptyMessage},
        {"   ", "", SaveNameEmptyMessage},
        {"tab\there", "", SaveNameControlMessage},
        {"bell\x07", "", SaveNameControlMessage},
        {"line\n", "", SaveNameControlMessage},
        {QString(65, 'x'), "", SaveNameLengthMessage},
    };
    // A refused name gives an empty name, and an accepted one gives an empty message, so checking
    // all three fields proves each case is judged alone.
    for (const Case& c : cases) {
        const SaveNameCheck check = CheckSaveName(c.typed);
        EXPECT_EQ(check.ok, c.message.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(check.name, c.name) << c.typed.toStdString();
        EXPECT_EQ(check.message, c.message) << c.typed.toStdString();
    }
    EXPECT_EQ(SaveNameCharsMessage, QStringLiteral("Game names may not contain these characters: \\ / : . * ? \" < > |"));
}

TEST(SaveNames, TheForbiddenCharactersDroppedAtTyping)
{
    for (const QChar c : QStringLiteral("\\/:.*?\"<>|"))
        EXPECT_TRUE(IsForbiddenSaveNameChar(c)) << c.toLatin1();
    for (const QChar c : QStringLiteral("aZ0 _-'!#"))
        EXPECT_FALSE(IsForbiddenSaveNameChar(c)) << c.toLatin1();
}

TEST(SaveNames, FilesLiveInTheProgramFolder)
{
    QTemporaryDir dir;
    auto g = test::MakeGame();
    g->AppFolder = dir.path() + '/';
    EXPECT_EQ(SaveFilePath(*g, "trip"), dir.path() + "/trip.kessave");
    // Only lower-case .kessave files count. The upper-case extension, the backup suffix, the other
    // file type and the folder with that ending are left out, and the list comes back sorted by
    // name although "b trip" was made first.
    for (const char* f : {"b trip.kessave", "a.kessave", "c.KESSAVE", "d.kessave.bak", "e.txt"}) {
        QFile file(dir.path() + '/' + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("f.kessave"); // a folder is not a saved game
    EXPECT_EQ(SavedGameFiles(*g), (QStringList{"a.kessave", "b trip.kessave"}));

    EXPECT_EQ(SaveNameOfFile("b trip.kessave"), "b trip");
    // The name ends at the first dot, so a dotted file name loses everything after its first dot.
    EXPECT_EQ(SaveNameOfFile("v1.2.kessave"), "v1");
    EXPECT_EQ(SaveNameOfFile("plain"), "plain");

    EXPECT_EQ(SaveFileInFolder(*g, "a.kessave"), dir.path() + "/a.kessave");
    // Only a bare file name resolves: an empty name, parent steps in either slash and sub-folders
    // give an empty path.
    for (const char* stray : {"", "../a.kessave", "sub/a.kessave", "..\\a.kessave", ".."})
        EXPECT_EQ(SaveFileInFolder(*g, stray), QString()) << stray;
}
