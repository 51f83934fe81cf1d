// frmSave, headless: the name box and its refused characters, the list of
// saved games, OK, the overwrite question and a failed save, and the stored
// "Confirm Overwrites".
#include "core/Game.h"
#include "core/SaveGameWorld.h"
#include "core/SaveNames.h"
#include "core/Settings.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/frmSave.h"
#include "support/RecordingUi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// Sends one key press per character, carrying only text with key code 0, so the dialog's typing
// filter sees each character. setText would bypass that filter.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

// Builds on test::SaveFolderTest<3>, whose g, ui and WriteFile the tests use.
class SaveDialogTest : public test::SaveFolderTest<3> {
protected:
    // A file that cannot be opened reads as an empty array, so a missing save fails the
    // comparisons.
    QByteArray FileBytes(const QString& name)
    {
        QFile f(g->AppFolder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

};

// In an empty folder the list is empty. OK follows whether the name box holds any text, turning on
// after one typed character and off again once the box is cleared.
TEST_F(SaveDialogTest, OkIsEnabledExactlyWhileTheBoxHoldsText)
{
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Game"));
    EXPECT_EQ(dialog.List1()->count(), 0);
    EXPECT_FALSE(dialog.cmdOK()->isEnabled());
    Type(dialog.txtSaveName(), QStringLiteral("x"));
    EXPECT_TRUE(dialog.cmdOK()->isEnabled());
    dialog.txtSaveName()->clear();
    EXPECT_FALSE(dialog.cmdOK()->isEnabled());
}

// Opening deletes the hidden partial file left by an interrupted save. It keeps the save and the
// ".backup" copy, and only the save is listed, without its extension.
TEST_F(SaveDialogTest, OpeningRemovesWhatAKilledSaveLeftBehind)
{
    WriteFile("trip.kessave", "x");
    WriteFile(".trip.kessave.kestrov-partial-q1W2e3", "half a save");
    WriteFile("trip.kessave.backup", "the player's copy");
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    // QDir::Hidden is needed to see whether the dot-prefixed partial file is still there.
    EXPECT_EQ(QDir(g->AppFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"trip.kessave", "trip.kessave.backup"}));
    ASSERT_EQ(dialog.List1()->count(), 1);
    EXPECT_EQ(dialog.List1()->item(0)->text(), QStringLiteral("trip"));
}

// The '.' is dropped from the box and the refusal message appears once. The message itself lists
// every refused character.
TEST_F(SaveDialogTest, ARefusedCharacterIsDroppedWithTheMessage)
{
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    Type(dialog.txtSaveName(), QStringLiteral("a.b"));
    EXPECT_EQ(dialog.txtSaveName()->text(), QStringLiteral("ab"));
    EXPECT_EQ(ui.messages, QStringList{SaveNameCharsMessage});
    EXPECT_EQ(SaveNameCharsMessage,
              QStringLiteral("Game names may not contain these characters: \\ / : . * ? \" < > |"));
}

TEST_F(SaveDialogTest, ClickingASavedGameCopiesItsName)
{
    WriteFile("trip.kessave", "x");
    WriteFile("alpha.kessave", "x");
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    ASSERT_EQ(dialog.List1()->count(), 2);
    // No row starts selected. File1 lists the files alphabetically, so row 1 is trip.
    EXPECT_EQ(dialog.List1()->currentRow(), -1); // nothing selected
    EXPECT_EQ(dialog.File1(), (QStringList{"alpha.kessave", "trip.kessave"}));
    dialog.List1()->setCurrentRow(1);
    EXPECT_EQ(dialog.txtSaveName()->text(), QStringLiteral("trip"));
    EXPECT_TRUE(dialog.cmdOK()->isEnabled());
}

// OK writes the save to AppFolder, closes as Accepted and shows no message. The ticked Confirm
// Overwrites box is stored as " 1".
TEST_F(SaveDialogTest, OkSavesInTheProgramFolderAndCloses)
{
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    dialog.show();
    Type(dialog.txtSaveName(), QStringLiteral("first"));
    dialog.cmdOK()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.isEmpty());
    // The explicit length of 30 is needed because the literal holds a NUL byte, which would
    // otherwise end it early.
    EXPECT_TRUE(FileBytes("first.kessave").startsWith(QByteArray("\x1c\0Kestrovan SaveGame File 1.10", 30)));
    EXPECT_EQ(ReadSetting(*g, SettingKey::SaveConfirm), QStringLiteral(" 1"));
}

TEST_F(SaveDialogTest, NoToTheOverwriteQuestionKeepsTheOldFileAndTheDialog)
{
    WriteFile("first.kessave", "old");
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    dialog.show();
    dialog.List1()->setCurrentRow(0);
    // The recording UI answers the next question with No.
    ui.answers = {MsgResult::No};
    dialog.cmdOK()->click();
    EXPECT_EQ(ui.messages, QStringList{"A saved game named 'first' already exists.  Overwrite?"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FileBytes("first.kessave"), QByteArray("old"));

    // Unticked, the file is replaced without a question.
    ui.messages.clear();
    dialog.chkConfirmOW()->click();
    dialog.cmdOK()->click();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(FileBytes("first.kessave").size() % 128, 0);
    EXPECT_EQ(ReadSetting(*g, SettingKey::SaveConfirm), QStringLiteral(" 0"));
}

TEST_F(SaveDialogTest, AFailedSaveSaysSoAndTheDialogStaysOpen)
{
    // A folder stands where the file would go: it cannot be replaced.
    ASSERT_TRUE(QDir(g->AppFolder).mkdir("first.kessave"));
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    dialog.show();
    // Unticking Confirm Overwrites skips the question, so the only message is the failure.
    dialog.chkConfirmOW()->click();
    dialog.txtSaveName()->setText(QStringLiteral("first"));
    dialog.cmdOK()->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("The game could not be saved")));
    EXPECT_TRUE(dialog.isVisible());
    // The folder is left as it was.
    EXPECT_TRUE(QFileInfo(g->AppFolder + "first.kessave").isDir());
}

// setText skips the typing filter, so OK checks the name again. Path characters and '|' give the
// characters message, a name of only spaces counts as empty, and a tab gives the control-character
// message. The dialog stays open every time and no save is written.
TEST_F(SaveDialogTest, APastedNameIsCheckedAgainAtOk)
{
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {QStringLiteral("../up"), SaveNameCharsMessage},
        {QStringLiteral("a|b"), SaveNameCharsMessage},
        {QStringLiteral("   "), SaveNameEmptyMessage},
        {QStringLiteral("tab\there"), SaveNameControlMessage},
    };
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    dialog.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ui.messages.clear();
        dialog.txtSaveName()->setText(c.typed);
        dialog.cmdOK()->click();
        EXPECT_EQ(ui.messages, QStringList{c.message});
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(SavedGameFiles(*g).isEmpty());
    EXPECT_EQ(dialog.txtSaveName()->maxLength(), MaxSaveNameLength);
}

// Escape acts as Cancel. The changed box is still stored as " 1" on close, and nothing is saved.
TEST_F(SaveDialogTest, ConfirmOverwritesIsStoredWheneverTheDialogCloses)
{
    WriteSetting(*g, SettingKey::SaveConfirm, QStringLiteral(" 0"));
    frmSave dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Save);
    dialog.show();
    EXPECT_FALSE(dialog.chkConfirmOW()->isChecked());
    dialog.chkConfirmOW()->click();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &esc); // the cancel button
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReadSetting(*g, SettingKey::SaveConfirm), QStringLiteral(" 1"));
    EXPECT_TRUE(SavedGameFiles(*g).isEmpty());
}

} // namespace
} // namespace kestrov
