// Start-up rules: the display check, the program folder, the tip of the
// moment and the new-game screen's check.
#include "core/Game.h"
#include "core/PlayerNames.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// ---- Display check ---------------------------------------------------------------

TEST(ColourDepth, TheRefusedBandIsEightTo257Colours)
{
    // Each row pairs a depth in bits with whether ColourDepthRefused refuses it. A depth of b bits
    // gives 2^b colours, so 3 bits is 8 colours and 8 bits is 256; both lie in the refused band.
    // Nine bits gives 512 and passes, as do 1 and 2 bits.
    struct Case { int bits; bool refused; };
    const Case cases[] = {
        {1, false}, {2, false},               // 2 and 4 colours run
        {3, true}, {4, true}, {8, true},      // exactly 8, 16 and 256 colours are refused
        {9, false}, {15, false}, {16, false}, {24, false},
        {31, false}, {32, false},             // beyond a 32-bit count: the check passes
    };
    // The bit count is streamed into the failure so a wrong row names its depth.
    for (const Case& c : cases)
        EXPECT_EQ(ColourDepthRefused(c.bits), c.refused) << c.bits << " bits";
    // DisplayColourCount returns 2^bits, so 8 bits gives 256; at 32 bits it gives no count at all.
    EXPECT_EQ(DisplayColourCount(8), 256);
    EXPECT_EQ(DisplayColourCount(32), std::nullopt);
}

// A refused display must show one message and leave the options file unwritten.
TEST(ColourDepthCheck, ARefusedDisplayShowsTheMessageAndWritesNothing)
{
    auto g = test::MakeGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    // Eight bits, at 640 by 480, falls in the refused band from the test above.
    ui.display = DisplayInfo{8, 640, 480};
    EXPECT_FALSE(CheckColorDepth(*g));
    // ASSERT rather than EXPECT, because indexing messages[0] on an empty list would not be valid.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0],
              QStringLiteral("Kestrovan Requires a high (16-bit) or true (24-bit) color display mode.  \r\r"
                             "If you are in windows95, right-click on the desktop and hit properties, select the "
                             "'settings' tab, and set 'color palette to 16-bit or 24-bit'."));

    // QuitGame's first step then writes nothing, even into a known folder.
    QTemporaryDir dir;
    // The trailing slash is needed because file names are appended straight onto AppFolder, as the
    // check two lines below does.
    g->AppFolder = dir.path() + QLatin1Char('/');
    // Called after the refused check; the assertion on the next line proves it left no
    // KESTROVAN.INI in the folder.
    SaveOptions(*g);
    EXPECT_FALSE(QFile::exists(g->AppFolder + QStringLiteral("KESTROVAN.INI")));
}

TEST(ColourDepthCheck, HighColourDisplaysStartWithoutAMessage)
{
    auto g = test::MakeGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    // The messages are never cleared between depths, so the single isEmpty check below covers all
    // three.
    for (int bits : {16, 24, 32}) {
        ui.display.colorDepthBits = bits;
        EXPECT_TRUE(CheckColorDepth(*g));
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// ---- Program folder --------------------------------------------------------------------

TEST(AppPath, TheProgramFolderGetsATrailingSlashAndKeepsItsCase)
{
    auto g = test::MakeGame();
    // A folder without a trailing slash gets one. Spaces and capitals stay as given, and HelpFile
    // is built on the finished folder.
    InitAppPath(*g, QStringLiteral("/opt/My Games/Kestrovan"));
    EXPECT_EQ(g->AppFolder, QStringLiteral("/opt/My Games/Kestrovan/"));
    EXPECT_EQ(g->HelpFile, QStringLiteral("/opt/My Games/Kestrovan/kestrov-help.html"));
    // A folder that already ends in a slash is kept as it is, not given a second one.
    InitAppPath(*g, QStringLiteral("/Games/"));
    EXPECT_EQ(g->AppFolder, QStringLiteral("/Games/"));
}

// A save killed in the middle leaves its marked temporary file beside the
// saved games; the start-up's own step after InitAppPath (which touches no
// file) removes it, and only it, even when the save dialog is never opened
// again.
TEST(AppPath, TheStartUpRemovesTheLeftoversOfAKilledSaveAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The leftover is a dot, a saved game's name, the partial marker and a six-character suffix.
    const QString leftover = QStringLiteral(".trip.kessave.kestrov-partial-Ab12Cd");
    // Each of these near-misses differs from the leftover in one part: it lacks the leading dot,
    // lacks the marker, has a five-character suffix, or does not name a .kessave file.
    const QStringList players = {"trip.kessave", "trip.kessave.kestrov-partial-Ab12Cd", ".trip.kessave.Ab12Cd",
                                 ".trip.kessave.kestrov-partial-Ab12C", ".notes.txt.kestrov-partial-Ab12Cd"};
    for (const QString& name : QStringList{leftover} + players) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    auto g = test::MakeGame();
    InitAppPath(*g, dir.path());
    QStringList all = QStringList{leftover} + players;
    all.sort();
    // QDir::Hidden is needed because every name starting with a dot is hidden; without it the
    // listing would miss them. This first listing shows that InitAppPath removed nothing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), all);
    // Only the exact leftover goes; the listing after it must equal the near-misses alone.
    RemoveKilledSaveLeftovers(*g);
    QStringList kept = players;
    kept.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
}

// ---- Tip of the moment -------------------------------------------------------------------

class TipTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, so the tip setting starts absent.
    void SetUp() override
    {
        g = test::MakeGame();
        g->AppFolder = dir.path() + QLatin1Char('/');
    }
    // Store and Stored write and read the LastTip key through the same settings code that
    // ShowNextTip uses.
    void Store(const QString& text) { WriteSetting(*g, SettingKey::LastTip, text); }
    QString Stored() const { return ReadSetting(*g, SettingKey::LastTip); }

    QTemporaryDir dir;
    std::unique_ptr<Game> g;
};

TEST_F(TipTest, NoFileShowsTipOneAndCreatesTheKey)
{
    ShowNextTip(*g);
    EXPECT_EQ(g->Menu.TipText, TipText(1));
    // A count that is zero or more is written with a leading space; a negative one is written with
    // its minus sign, as the next test shows.
    EXPECT_EQ(Stored(), QStringLiteral(" 1"));
}

TEST_F(TipTest, TheNextTipFollowsTheStoredOne)
{
    struct Case { const char* stored; int shown; const char* written; };
    const Case cases[] = {
        {" 3", 4, " 4"},
        {"9", 10, " 10"},
        {" 10", 1, " 1"},        // 10 wraps to 1
        {"abc", 1, " 1"},        // no number counts as 0
        {"4.5", 5, " 5"},        // CLng rounds halves to even
        {" 5.5 ", 7, " 7"},
        {"99999999999", 1, " 1"}, // too large for the counter: as if absent
        {"2147483647", 1, " 1"},
    };
    for (const Case& c : cases) {
        Store(QString::fromLatin1(c.stored));
        // The text is cleared so that a case showing no tip cannot pass on the previous case's
        // text.
        g->Menu.TipText.clear();
        ShowNextTip(*g);
        EXPECT_EQ(g->Menu.TipText, TipText(c.shown)) << c.stored;
        EXPECT_EQ(Stored(), QString::fromLatin1(c.written)) << c.stored;
    }
}

TEST_F(TipTest, ANegativeCounterCountsUpWithoutShowingATip)
{
    Store(QStringLiteral("-3"));
    // A marker text proves that the negative steps leave TipText alone.
    g->Menu.TipText = QStringLiteral("kept");
    // Each call adds one: -3 becomes -2, then -1, then 0. Only when the stored count is 0 does the
    // next call show tip 1.
    const char* written[] = {"-2", "-1", " 0"};
    for (const char* w : written) {
        ShowNextTip(*g);
        EXPECT_EQ(g->Menu.TipText, QStringLiteral("kept"));
        EXPECT_EQ(Stored(), QString::fromLatin1(w));
    }
    ShowNextTip(*g);
    EXPECT_EQ(g->Menu.TipText, TipText(1));
}

TEST(Tips, TheTenTips)
{
    EXPECT_EQ(TipText(1), QStringLiteral("Welcome to Kestrovan!  Visit the game options first, then click new game!"));
    EXPECT_EQ(TipText(6), QStringLiteral("Hit enter twice for quick-start."));
    EXPECT_EQ(TipText(10), QStringLiteral("(last tip, need more tips.)"));
    // Tips 4 and 9 share one text. Outside 1 to 10 the text is empty.
    EXPECT_EQ(TipText(4), TipText(9));
    EXPECT_FALSE(TipText(4).isEmpty());
    EXPECT_TRUE(TipText(0).isEmpty());
    EXPECT_TRUE(TipText(11).isEmpty());
}

// ---- New-game screen ---------------------------------------------------------------------

class NewGameTest : public ::testing::Test {
protected:
    // The fixture gives each test a fresh settings folder and a UI that records the messages
    // shown.
    void SetUp() override
    {
        g = test::MakeGame();
        g->AppFolder = dir.path() + QLatin1Char('/');
        g->setUi(&ui);
    }
    QTemporaryDir dir;
    std::unique_ptr<Game> g;
    test::RecordingUi ui;
};

TEST_F(NewGameTest, AnEmptyCallsignIsRefusedAndNothingChanges)
{
    g->PlayerName = QStringLiteral("before");
    // An empty callsign is refused before anything is written. PlayerName, the ship name and the
    // LastPlayer setting all stay as they were.
    EXPECT_FALSE(ConfirmNewGame(*g, QString(), QStringLiteral("Ship 1")));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Please enter callsign (player name).")});
    EXPECT_EQ(g->PlayerName, QStringLiteral("before"));
    EXPECT_TRUE(g->FirstShipName.isEmpty());
    EXPECT_TRUE(ReadSetting(*g, SettingKey::LastPlayer).isEmpty());
}

TEST_F(NewGameTest, ABlankCallsignPassesAndGivesAnEmptyPlayerName)
{
    g->PlayerName = QStringLiteral("before");
    // The emptiness check looks at the callsign as typed. Three spaces pass it, and trimming
    // afterwards leaves an empty PlayerName.
    EXPECT_TRUE(ConfirmNewGame(*g, QStringLiteral("   "), QStringLiteral("Ship 1")));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(g->PlayerName, QString());
    EXPECT_EQ(g->FirstShipName, QStringLiteral("Ship 1"));
}

TEST_F(NewGameTest, TheCallsignIsTrimmedAndTheShipNameKeptAsTyped)
{
    // The callsign is trimmed before it is stored and saved as LastPlayer; the ship name keeps its
    // spaces.
    EXPECT_TRUE(ConfirmNewGame(*g, QStringLiteral("  Ace Rimmer  "), QStringLiteral(" Red Dwarf ")));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(g->PlayerName, QStringLiteral("Ace Rimmer"));
    EXPECT_EQ(g->FirstShipName, QStringLiteral(" Red Dwarf "));
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastPlayer), QStringLiteral("Ace Rimmer"));
    // NewGameCallsign reads LastPlayer back, so the next new-game screen starts from the trimmed
    // name.
    EXPECT_EQ(NewGameCallsign(*g), QStringLiteral("Ace Rimmer"));

    EXPECT_TRUE(ConfirmNewGame(*g, QStringLiteral("Kim"), QString()));
    EXPECT_TRUE(g->FirstShipName.isEmpty()); // an empty ship name is allowed
}

TEST_F(NewGameTest, TheCallsignBoxStartsFromTheLastPlayer)
{
    // With no settings file the box starts with "Trader". A stored name is trimmed, an all-blank
    // one gives an empty string, and a long one is cut to MaxNameLength.
    EXPECT_EQ(NewGameCallsign(*g), QStringLiteral("Trader")); // no file
    WriteSetting(*g, SettingKey::LastPlayer, QStringLiteral("  Bob  "));
    EXPECT_EQ(NewGameCallsign(*g), QStringLiteral("Bob"));
    WriteSetting(*g, SettingKey::LastPlayer, QStringLiteral("   "));
    EXPECT_EQ(NewGameCallsign(*g), QString()); // the menu then uses the login name
    WriteSetting(*g, SettingKey::LastPlayer, QString(200, QLatin1Char('x')));
    EXPECT_EQ(NewGameCallsign(*g).size(), MaxNameLength);
}

TEST_F(NewGameTest, NamesKeepWhatASavedGameHolds)
{
    // Both 300-character names are cut to MaxNameLength.
    EXPECT_TRUE(ConfirmNewGame(*g, QString(300, QLatin1Char('c')), QString(300, QLatin1Char('s'))));
    EXPECT_EQ(g->PlayerName.size(), MaxNameLength);
    EXPECT_EQ(g->FirstShipName.size(), MaxNameLength);
    // The callsign is trimmed, the ship's name is kept as typed.
    EXPECT_TRUE(ConfirmNewGame(*g, QString::fromUtf8(" Zoë ✓ 星\n"), QString::fromUtf8("Kite\u200F ✓")));
    EXPECT_EQ(g->PlayerName, QString::fromUtf8("Zoë"));
    EXPECT_EQ(g->FirstShipName, QStringLiteral("Kite "));
}

} // namespace
} // namespace kestrov
