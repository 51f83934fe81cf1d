// The settings file: the profile reader and writer, the seven keys' value
// forms, bad values, LoadOptions/SaveOptions and the options dialog's rules.
#include "core/Game.h"
#include "core/Settings.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// A file that cannot be opened, such as one not yet written, gives an empty byte array, so a
// missing file compares equal to empty text instead of failing the test.
QByteArray FileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is replaced whole, so each test sets up exactly the text it names; a failed open stops
// this helper through the assertion.
void WriteFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Each test gets its own temporary folder as the program folder, so the profile file starts out
// absent and no test sees another's writes.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g = test::MakeGame();
        // The trailing slash matters because the file path below is built by plain concatenation
        // with the file name.
        g->AppFolder = dir.path() + QLatin1Char('/');
        path = g->AppFolder + QStringLiteral("KESTROVAN.INI");
    }
    QTemporaryDir dir;
    std::unique_ptr<Game> g;
    QString path;
};

// ---- The profile file ----------------------------------------------------------

TEST_F(SettingsTest, EveryValueFormRoundTrips)
{
    // The values cover leading blanks, signs, the file's own delimiters, non-ASCII text, embedded
    // '=' and text shaped like a section header or a comment. Each must come back unchanged, so
    // the writer and reader may neither trim nor interpret a value.
    const QString values[] = {
        QStringLiteral(" 3"), QStringLiteral("-2"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral(" 0"),
        QStringLiteral("Trader"),
        QStringLiteral("Ace, of; the = [Void] \"Q\"  two  blanks"),
        QStringLiteral("  blanks around  "),
        QStringLiteral("Zoë Ærø 星"),
        QStringLiteral("a=b=c"),
        QStringLiteral("[Options]"),
        QStringLiteral(";not a comment"),
    };
    int k = 0;
    for (const QString& v : values)
        ASSERT_TRUE(WriteProfileString(path, QStringLiteral("Options"), QStringLiteral("Key%1").arg(k++), v));
    // The counter restarts so each value is read back under the same Key0 to Key11 name it was
    // written with.
    k = 0;
    for (const QString& v : values)
        EXPECT_EQ(ReadProfileString(path, QStringLiteral("Options"), QStringLiteral("Key%1").arg(k++)), v);
}

TEST_F(SettingsTest, TheFileHasTheProfileLayout)
{
    WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 3"));
    WriteSetting(*g, SettingKey::SoundFx, QStringLiteral("1"));
    WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 4")); // replaced in place
    // The first write creates the section header, and a new file uses "\n" line breaks. The second
    // LastTip write replaces its own line where it stands instead of adding a second one, and the
    // blank after '=' is kept as part of the value.
    EXPECT_EQ(FileText(path), QByteArray("[Options]\nLast_Tip= 4\nSoundFX_Toggle=1\n"));
}

TEST_F(SettingsTest, AHandEditedFileKeepsItsOtherLines)
{
    // The file has CRLF breaks, a comment, a Last_Tip in another section, a lower-case section
    // name and a lower-case key with blanks on both sides of '='.
    WriteFile(path, "; my settings\r\n[Other]\r\nLast_Tip=9\r\n\r\n[options]\r\n  last_tip = 5\r\nSave_Confirm= 0\r\n\r\n[More]\r\nx=1\r\n");
    // The key is trimmed and matched without regard to case, while the value keeps the blank after
    // '=', so "  last_tip = 5" reads as " 5".
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastTip), QStringLiteral(" 5")); // names match whatever their case
    WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 6"));
    WriteSetting(*g, SettingKey::LastPlayer, QStringLiteral("Bob"));
    // The replaced line takes the canonical key spelling with no blanks around '='. A new key goes
    // at the end of its section, before the blank line, and uses the file's CRLF breaks. Every
    // other line stays as it was.
    EXPECT_EQ(FileText(path), QByteArray("; my settings\r\n[Other]\r\nLast_Tip=9\r\n\r\n[options]\r\nLast_Tip= 6\r\n"
                                         "Save_Confirm= 0\r\nLast_Player=Bob\r\n\r\n[More]\r\nx=1\r\n"));
}

TEST_F(SettingsTest, MissingFileSectionOrKeyReadsEmpty)
{
    // An absent file, an absent section and an absent key all read as a null QString.
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastTip), QString());
    WriteFile(path, "[Elsewhere]\nLast_Tip=3\n");
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastTip), QString());
    EXPECT_EQ(ReadSetting(*g, SettingKey::SoundFx), QString());
}

TEST_F(SettingsTest, LineBreaksInAValueBecomeBlanks)
{
    WriteSetting(*g, SettingKey::LastPlayer, QStringLiteral("two\nlines\r"));
    // Each '\n' and each '\r' becomes one blank, so "two\nlines\r" is stored on one line and reads
    // back as "two lines ".
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastPlayer), QStringLiteral("two lines "));
    // The line break did not leave behind a line that could be read as another key.
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastTip), QString());
}

TEST_F(SettingsTest, NothingIsReadOrWrittenWhileTheProgramFolderIsUnknown)
{
    // With no program folder there is no file path: the write goes nowhere, and the read returns
    // empty.
    g->AppFolder.clear();
    WriteSetting(*g, SettingKey::LastTip, QStringLiteral(" 1"));
    EXPECT_EQ(ReadSetting(*g, SettingKey::LastTip), QString());
}

// ---- Value forms -----------------------------------------------------------------

TEST(SettingValues, CheckBoxValues)
{
    struct Case { const char* text; std::optional<std::int16_t> value; };
    // Blank text gives nullopt. Otherwise the leading number is read and the rest is ignored
    // ("1abc" is 1). Fractions round, "0.5" to 0 and "1.5" to 2. Text with no digits ("abc", "-")
    // reads as 0. Anything outside 0 to 2, including an overflow such as "1e999", gives nullopt.
    const Case cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {" 1 ", 1}, {" 0", 0}, {"1abc", 1}, {"0.5", 0}, {"1.5", 2},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", 0}, {"3", std::nullopt},
        {"-1", std::nullopt}, {"70000", std::nullopt}, {"1e999", std::nullopt}, {"-", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckBoxValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(SettingValues, LongValues)
{
    // " 4.5" rounds to 4. 2147483647, the largest 32-bit value, is accepted, and one more gives
    // nullopt.
    EXPECT_EQ(LongValue(QStringLiteral(" 4.5")), 4);
    EXPECT_EQ(LongValue(QStringLiteral("-3")), -3);
    EXPECT_EQ(LongValue(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(LongValue(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(LongValue(QStringLiteral("letters")), 0); // letters only read as 0
    // TrimmedCheckText gives the digit with no leading blank, unlike the " 3" form stored for
    // Last_Tip.
    EXPECT_EQ(TrimmedCheckText(1), QStringLiteral("1"));
    EXPECT_EQ(TrimmedCheckText(0), QStringLiteral("0"));
}

// ---- LoadOptions and SaveOptions ------------------------------------------------------

TEST_F(SettingsTest, FirstRunKeepsTheDesignValues)
{
    // With no file, every key reads as absent, so the defaults stay: sound on and low resolution
    // off.
    LoadOptions(*g);
    EXPECT_EQ(g->options.SoundEffects, 1);
    EXPECT_EQ(g->options.LowRes, 0);
    EXPECT_EQ(g->LowResMode, 0);
    EXPECT_FALSE(QFile::exists(path)); // reading writes nothing
}

TEST_F(SettingsTest, StoredTogglesAreApplied)
{
    // A stored low-resolution value of 1 on a large screen has the same effect as ticking the box:
    // the drawing choices are locked with Stretch selected.
    WriteFile(path, "[Options]\nSoundFX_Toggle=0\nWsize_Toggle=1\n");
    LoadOptions(*g);
    EXPECT_EQ(g->options.SoundEffects, 0);
    EXPECT_EQ(g->options.LowRes, 1);
    EXPECT_EQ(g->LowResMode, 1);
    EXPECT_FALSE(g->options.DrawOptionsEnabled);
    EXPECT_EQ(g->options.DrawOption, 1); // large screen: Stretch
}

TEST_F(SettingsTest, BadStoredValuesCountAsAbsent)
{
    // Each value is out of range, overflows or is blank, so CheckBoxValue gives nullopt and the
    // defaults survive.
    const char* bad[] = {"3", "-1", "99999", "1e999", "", "  "};
    for (const char* value : bad) {
        // A fresh game for each value stops an earlier iteration's load from hiding a failure.
        auto fresh = test::MakeGame();
        fresh->AppFolder = g->AppFolder;
        WriteFile(path, QByteArray("[Options]\nSoundFX_Toggle=") + value + "\nWsize_Toggle=" + value + "\n");
        LoadOptions(*fresh);
        EXPECT_EQ(fresh->options.SoundEffects, 1) << value;
        EXPECT_EQ(fresh->options.LowRes, 0) << value;
    }
}

TEST_F(SettingsTest, LettersOnlyReadAsZero)
{
    // "abc" and "on" contain no digits, so each reads as the valid value 0 rather than counting as
    // absent.
    WriteFile(path, QByteArray("[Options]\nSoundFX_Toggle=abc\nWsize_Toggle=on\n"));
    LoadOptions(*g);
    EXPECT_EQ(g->options.SoundEffects, 0); // "abc" switches sound off
    EXPECT_EQ(g->options.LowRes, 0);
}

TEST_F(SettingsTest, SaveOptionsWritesTheTwoTogglesTrimmed)
{
    // The options are loaded first, because SaveOptions writes nothing until they have been read.
    LoadOptions(*g);
    g->options.SoundEffects = 0;
    g->options.LowRes = 1;
    SaveOptions(*g);
    // Both values are written without a leading blank, with the sound key first.
    EXPECT_EQ(FileText(path), QByteArray("[Options]\nSoundFX_Toggle=0\nWsize_Toggle=1\n"));
}

TEST_F(SettingsTest, NothingIsSavedBeforeTheOptionsWereRead)
{
    SaveOptions(*g); // e.g. the display check's exit
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsTest, AFailedMixerDoesNotOverwriteTheStoredSoundChoice)
{
    // Both stored values are tried, to show that neither is replaced by the forced 0.
    for (const char* stored : {"0", "1"}) {
        auto fresh = test::MakeGame();
        fresh->AppFolder = g->AppFolder;
        WriteFile(path, QByteArray("[Options]\nSoundFX_Toggle=") + stored + "\n");
        // As InitSound leaves it after a failure.
        fresh->SoundState = -1;
        fresh->options.SoundEffects = 0;
        fresh->options.SoundEffectsEnabled = false;
        // After a failed start (SoundState -1), loading keeps sound off and disabled whatever the
        // file says.
        LoadOptions(*fresh);
        EXPECT_EQ(fresh->options.SoundEffects, 0);
        EXPECT_FALSE(fresh->options.SoundEffectsEnabled);
        SaveOptions(*fresh);
        // Saving leaves the stored key exactly as it was, so the user's choice survives a run
        // without a working mixer.
        EXPECT_EQ(ReadSetting(*fresh, SettingKey::SoundFx), QString::fromLatin1(stored));
    }
}

// ---- The options dialog's rules ---------------------------------------------------------

TEST_F(SettingsTest, LowResOnALargeScreenStretchesAndLocksTheDrawOptions)
{
    // The dialog's load runs once first, as it would when the dialog opens.
    EnsureConfigLoaded(*g);
    // On a large screen, ticking low resolution selects Stretch (option 1), turns off solid
    // drawing and locks the drawing choices.
    SetLowResBox(*g, 1);
    EXPECT_EQ(g->LowResMode, 1);
    EXPECT_EQ(g->options.DrawOption, 1);
    EXPECT_EQ(g->DrawSolid, False16);
    EXPECT_FALSE(g->options.DrawOptionsEnabled);

    // Unticking unlocks the choices but leaves both the selection and DrawSolid as they were.
    SetLowResBox(*g, 0);
    EXPECT_EQ(g->LowResMode, 0);
    EXPECT_TRUE(g->options.DrawOptionsEnabled);
    EXPECT_EQ(g->options.DrawOption, 1); // the selection stays
    EXPECT_EQ(g->DrawSolid, False16);
}

TEST_F(SettingsTest, AGreyedLowResBoxCountsAsOff)
{
    SetLowResBox(*g, 1);
    // The value 2, a greyed box, is treated as off: the mode goes back to 0 and the drawing
    // choices unlock.
    SetLowResBox(*g, 2);
    EXPECT_EQ(g->LowResMode, 0);
    EXPECT_TRUE(g->options.DrawOptionsEnabled);
}

TEST_F(SettingsTest, OnASmallScreenLowResIsTickedAndLockedWithSolidDrawing)
{
    g->ScreenTooSmall = True16;
    // On a small screen the box is forced on and locked, and drawing is fixed at Solid (option 0).
    ConfigActivate(*g);
    EXPECT_EQ(g->options.LowRes, 1);
    EXPECT_FALSE(g->options.LowResEnabled);
    EXPECT_EQ(g->LowResMode, 1);
    EXPECT_EQ(g->options.DrawOption, 0);
    EXPECT_EQ(g->DrawSolid, True16);
    EXPECT_FALSE(g->options.DrawOptionsEnabled);
}

TEST_F(SettingsTest, TheDrawOptionsSetDrawSolid)
{
    // Option 1 (Stretch) clears DrawSolid and option 0 (Solid) sets it, and the selection follows
    // each click.
    OptDrawClick(*g, 1);
    EXPECT_EQ(g->DrawSolid, False16);
    EXPECT_EQ(g->options.DrawOption, 1);
    OptDrawClick(*g, 0);
    EXPECT_EQ(g->DrawSolid, True16);
    EXPECT_EQ(g->options.DrawOption, 0);
}

TEST_F(SettingsTest, TheDialogLoadsOnce)
{
    EnsureConfigLoaded(*g);
    // ScreenTooSmall is set after the first load. It would force LowRes to 1 if the load ran
    // again, so the unchanged 0 shows that the second call did nothing.
    g->ScreenTooSmall = True16;
    EnsureConfigLoaded(*g); // already loaded: nothing runs again
    EXPECT_EQ(g->options.LowRes, 0);
}

} // namespace
} // namespace kestrov
