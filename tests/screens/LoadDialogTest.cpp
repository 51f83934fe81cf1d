// frmLoad, headless: the list with its preview, OK's checks, deleting.
#include "core/CargoHold.h"
#include "core/Game.h"
#include "core/SaveDialogRules.h"
#include "core/SaveGame.h"
#include "core/SaveGameWorld.h"
#include "core/GameEnd.h"
#include "core/SoundFakeMixer.h"
#include "core/screens/App.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/GameDriver.h"
#include "core/screens/PictureButton.h"
#include "core/screens/frmLoad.h"
#include "core/screens/frmMenu.h"
#include "core/EngineServices.h"
#include "flight/Dashboard.h"
#include "flight/screens/frmMain.h"
#include "flight/screens/frmNav.h"
#include "support/RecordingUi.h"

#include <QApplication>
#include <QTimer>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

class LoadDialogTest : public test::SaveFolderTest<5> {
protected:
    // A failed save is fatal only inside this helper, so the calling test goes on running after
    // the failure is reported.
    void Save(const QString& name) { ASSERT_TRUE(SaveGame(*g, name, false).saved()); }
    // The labels come in player, date, cash order, so a whole preview is checked with one list
    // comparison.
    static QStringList Preview(const frmLoad& d)
    {
        return {d.lblPlayer()->text(), d.lblDate()->text(), d.lblCash()->text()};
    }

};

TEST_F(LoadDialogTest, WithNoSavedGameOkAndDeleteAskForASelection)
{
    frmLoad dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Load);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Game"));
    EXPECT_EQ(dialog.List1()->count(), 0);
    // With an empty list the three labels are blank, not the "unknown" text that an unreadable
    // file gets.
    EXPECT_EQ(Preview(dialog), (QStringList{"", "", ""}));
    dialog.cmdOK()->click();
    dialog.cmdDelete()->click();
    // Both clicks give the same message, in click order, and neither one closes the dialog or
    // marks a game as chosen.
    EXPECT_EQ(ui.messages, (QStringList{SelectSavedGameMessage, SelectSavedGameMessage}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.gameChosen());
    EXPECT_EQ(dialog.cmdDelete()->toolTip(), QStringLiteral("Click Here to delete the current selected game"));
}

TEST_F(LoadDialogTest, TheFirstGameIsSelectedAndPreviewed)
{
    Save("first");
    g->PlayerName = QStringLiteral("Ace");
    g->GameDate = 3012.25;
    // A cash of zero previews as "Cash: .00", with no leading zero, and 3012.25 shows to three
    // places as 3012.250.
    g->Cash = Currency(0);
    Save("second");
    frmLoad dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Load);
    ASSERT_EQ(dialog.List1()->count(), 2);
    EXPECT_EQ(dialog.List1()->item(0)->text(), QStringLiteral("first"));
    // Row 0 is selected and previewed as soon as the dialog is built, with no click.
    EXPECT_EQ(dialog.List1()->currentRow(), 0);
    EXPECT_EQ(Preview(dialog), (QStringList{"Player Name: Rook", "Date: 3000.001", "Cash: 4,000.00"}));
    // Changing the current row is enough to refresh the preview.
    dialog.List1()->setCurrentRow(1);
    EXPECT_EQ(Preview(dialog), (QStringList{"Player Name: Ace", "Date: 3012.250", "Cash: .00"}));
}

TEST_F(LoadDialogTest, OkChoosesTheGameAndCloses)
{
    Save("first");
    frmLoad dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Load);
    dialog.show();
    dialog.cmdOK()->click();
    EXPECT_TRUE(dialog.gameChosen());
    EXPECT_FALSE(dialog.isVisible());
    // OK stores the file name with its .kessave extension and raises LoadRequested, and the dialog
    // hides.
    EXPECT_EQ(g->LoadFileName, QStringLiteral("first.kessave"));
    EXPECT_EQ(g->LoadRequested, True16);
}

TEST_F(LoadDialogTest, AFileThatIsNotASavedGamePreviewsAsUnknownAndIsRefused)
{
    // Fifty 0xFF bytes under the save extension: the file still appears and is selected, but its
    // fields cannot be read.
    WriteFile("junk.kessave", QByteArray(50, '\xff'));
    frmLoad dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Load);
    dialog.show();
    EXPECT_EQ(Preview(dialog), (QStringList{"Player Name: unknown", "Date: unknown", "Cash: unknown"}));
    dialog.cmdOK()->click();
    // The refusal leaves LoadRequested false and the dialog open, so nothing is chosen for
    // loading.
    EXPECT_EQ(ui.messages, QStringList{"Error loading saved game, unsupported version -- too many changes.."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.gameChosen());
    EXPECT_EQ(g->LoadRequested, False16);
}

TEST_F(LoadDialogTest, DeletingRefillsTheListsAndSelectsTheFirstGame)
{
    Save("a");
    g->PlayerName = QStringLiteral("Bee");
    Save("b");
    frmLoad dialog(*g);
    ApplyScreenFrame(dialog, ScreenId::Load);
    dialog.List1()->setCurrentRow(1);
    // The answers are consumed in order, so the first delete prompt gets No and the second gets
    // Yes.
    ui.answers = {MsgResult::No, MsgResult::Yes};
    dialog.cmdDelete()->click(); // No: nothing changes
    EXPECT_EQ(dialog.List1()->count(), 2);
    EXPECT_EQ(dialog.List1()->currentRow(), 1);
    dialog.cmdDelete()->click();
    // Each prompt names the selected entry, "b", without its extension.
    EXPECT_EQ(ui.messages, (QStringList{"Are you sure you want to delete 'b'?", "Are you sure you want to delete 'b'?"}));
    ASSERT_EQ(dialog.List1()->count(), 1);
    // File1 holds the file names that go with List1's display names, and deleting drops the entry
    // from both.
    EXPECT_EQ(dialog.File1(), QStringList{"a.kessave"});
    EXPECT_EQ(dialog.List1()->currentRow(), 0);
    // The preview follows the new selection to a's player, Rook, since b was saved under Bee.
    EXPECT_EQ(dialog.lblPlayer()->text(), QStringLiteral("Player Name: Rook"));

    // The only game deleted: both lists empty, nothing selected.
    ui.answers = {MsgResult::Yes};
    dialog.cmdDelete()->click();
    EXPECT_EQ(dialog.List1()->count(), 0);
    EXPECT_TRUE(dialog.File1().isEmpty());
    EXPECT_EQ(dialog.List1()->currentRow(), -1);
    // The file is removed from disk too; the path is AppFolder with the file name appended.
    EXPECT_FALSE(QFile::exists(g->AppFolder + "a.kessave"));
}

// In the program, a game loaded after one whose map was open: the cockpit
// and the map, opened anew, name the saved destination alike, a planet with
// its picture or a free point by its coordinates.
TEST(LoadFromTheMenu, TheCockpitAndTheMapNameTheSavedDestination)
{
    // One pass aims at planet 3 and one at a free point (TargetNone), each with its own App and
    // folder.
    for (const std::int32_t target : {3, TargetNone}) {
        QTemporaryDir dir;
        auto app = std::make_unique<App>(std::make_unique<test::FakeMixer>());
        Game& g = app->game();
        // AppFolder needs the trailing slash because paths are built by appending file names to
        // it.
        g.AppFolder = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(app->driver().startGame());
        OpenNavScreen(g);
        g.Planets[3].Name = QStringLiteral("Vessa");
        g.flown().Target = target;
        g.flown().DestY = 1556.91;
        g.flown().DestX = 15259.32;
        if (target == 3)
            UpdateNavVector(g);
        ASSERT_TRUE(SaveGame(g, QStringLiteral("aimed"), true).saved());
        // The map was open when the game was saved, so the load that follows comes after a game
        // whose map was open.
        ReturnToMenu(g);

        g.LoadFileName = QStringLiteral("aimed.kessave");
        g.LoadRequested = True16;
        ASSERT_TRUE(app->driver().startGame());
        OpenNavScreen(g);
        // A free point shows DestY then DestX, each with separators and two decimals, three spaces
        // apart: 1556.91 becomes "1,556.91" and 15259.32 becomes "15,259.32".
        const QString name = target == 3 ? QStringLiteral("Vessa") : QStringLiteral("1,556.91   15,259.32");
        EXPECT_EQ(app->screens().get<frmMain>(ScreenId::Cockpit).lblNAV()->text(), name) << target;
        EXPECT_EQ(app->screens().get<frmNav>(ScreenId::Nav).lblNAV()->text(), name) << target;
        // Only a planet target has a picture, and the cockpit and the map must hold the same one.
        EXPECT_EQ(g.Cockpit.imgTarget.empty(), target != 3) << target;
        EXPECT_EQ(g.NavScreen.imgTarget, g.Cockpit.imgTarget) << target;

        ReturnToMenu(g);
        app.reset();
        // Flushing the deferred deletes destroys widgets queued with deleteLater before the next
        // pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The menu's load button in the program: the dialog chooses, and the game
// starts once the dialog has closed.
TEST(LoadFromTheMenu, TheChosenGameStartsAfterTheDialogHasClosed)
{
    QTemporaryDir dir;
    auto app = std::make_unique<App>(std::make_unique<test::FakeMixer>());
    Game& g = app->game();
    g.AppFolder = dir.path() + QLatin1Char('/');
    g.PlayerName = QStringLiteral("Rook");
    g.FirstShipName = QStringLiteral("Pelican");
    ASSERT_TRUE(app->driver().startGame());
    // These values are set after startGame and before the save; the checks after the load expect
    // them back.
    g.Cash = Currency::fromDouble(1234.5);
    g.GameDate = 3000.004;
    AddCargo(g, 3, 1, false, 0, Currency(120));
    AddCargo(g, 3, 1, false, 0, Currency(125));
    ASSERT_TRUE(SaveGame(g, QStringLiteral("first"), true).saved());
    ReturnToMenu(g);
    // Changing state after the save means the checks below pass only if the load restores the
    // saved values.
    g.Cash = Currency(1);
    g.Ships[0].Cargo[1].Item = CargoEmpty;

    QStringList preview;
    bool startedInsideTheButton = true;
    // The zero-delay timer fires inside the event loop of the modal dialog that Command3_Click
    // opens, so the lambda finds that dialog as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmLoad*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        preview = {dialog->lblPlayer()->text(), dialog->lblDate()->text(), dialog->lblCash()->text()};
        dialog->cmdOK()->click();
        // Still inside the click, GameStopped must still be 1; a game started from within the
        // button would already have cleared it.
        startedInsideTheButton = g.GameStopped != 1;
    });
    app->screens().get<frmMenu>(ScreenId::Menu).Command3_Click();

    EXPECT_EQ(preview, (QStringList{"Player Name: Rook", "Date: 3000.004", "Cash: 1,234.50"}));
    EXPECT_FALSE(startedInsideTheButton);
    EXPECT_EQ(g.GameStopped, 0);
    // Once Command3_Click returns, the game runs with GameStopped at 0 and LoadRequested consumed
    // back to False16.
    EXPECT_EQ(g.LoadRequested, False16);
    EXPECT_EQ(g.Cash, Currency::fromDouble(1234.5));
    EXPECT_EQ(g.Ships[0].Name, QStringLiteral("Pelican"));
    EXPECT_EQ(g.Ships[0].Cargo[1].Item, 3);
    EXPECT_EQ(g.Ships[0].Cargo[1].PaidPrice, Currency(125));
    EXPECT_EQ(g.Ships[0].Cargo[2].Item, CargoEmpty);
    // The first queued message records the load under the saved date.
    EXPECT_EQ(g.MessageQueue[0], QStringLiteral("[3000.004] Game Loaded..."));
    EXPECT_TRUE(app->driver().running());
    EXPECT_FALSE(app->screens().get<frmMenu>(ScreenId::Menu).isVisible());

    ReturnToMenu(g);
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace kestrov
