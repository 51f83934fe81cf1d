// frmPauseGame in the program: opened by the cockpit's entry points through
// the Qt UI, its options, resume, exit, terminate and the minimised pause.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/Settings.h"
#include "core/SoundFakeMixer.h"
#include "core/screens/App.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/GameDriver.h"
#include "flight/screens/frmMain.h"
#include "core/screens/frmMenu.h"
#include "core/screens/frmPauseGame.h"
#include "core/screens/frmSave.h"
#include "core/screens/PictureButton.h"
#include "flight/Dashboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// Each test gets a fresh App with a fake mixer, a temporary program folder and a started game.
// Terminate calls only bump a counter, so the test process keeps running.
class PauseDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<App>(std::make_unique<test::FakeMixer>());
        // The terminate callback only counts calls, so the Terminate test can check that it fired
        // exactly once while the test process runs on.
        app->setTerminate([this] { ++terminated; });
        // The folder path ends in a slash because names are appended to AppFolder directly, as in
        // AppFolder + "first.kessave" below.
        g().AppFolder = dir.path() + QLatin1Char('/');
        g().FirstShipName = QStringLiteral("Pelican");
        // Nothing can be paused before startGame succeeds. processEvents then runs whatever the
        // start posted before the test opens the dialog.
        ASSERT_TRUE(app->driver().startGame());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The App goes first. Flushing deferred deletes then frees any widgets queued with
        // deleteLater while the QApplication still exists, so none leak into the next test.
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Game& g() { return app->game(); }
    // Stored returns the setting text as written. The options in these tests read " 0" or " 1",
    // with a leading space.
    QString Stored(const QString& key) { return ReadSetting(g(), key); }

    // Runs `inside` with the pause dialog once it is up modally; closes it
    // afterwards if it is still open.
    void WhilePaused(std::function<void(frmPauseGame&)> inside)
    {
        bool ran = false;
        // ShowPauseDialog runs the dialog's own modal loop and blocks, so this zero-delay timer
        // fires inside that loop, when the pause dialog is the active modal widget. A failed
        // ASSERT only leaves this lambda, so `ran` stays false and the EXPECT below reports it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmPauseGame*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            inside(*dialog);
            // Tests that already resumed, exited or hid the dialog are not closed a second time.
            if (dialog->isVisible())
                dialog->close();
        });
        // Returns only once the dialog has closed and the modal loop has ended.
        ShowPauseDialog(g()); // Esc in the cockpit
        EXPECT_TRUE(ran);
        // Frees the closed dialog so the next WhilePaused gets a newly loaded one, which reads its
        // options again from the stored settings.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    std::unique_ptr<App> app;
    int terminated = 0;
};

// While the dialog is up the game is paused and both options show their first-run values. Escape
// hides the dialog, unpauses the game, stores both options, brings the cockpit back and does not
// stop the game.
TEST_F(PauseDialogTest, EscPausesUntilTheDialogIsResumed)
{
    WhilePaused([&](frmPauseGame& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kestrovan"));
        EXPECT_FALSE(dialog.windowState() & Qt::WindowMinimized);
        EXPECT_EQ(g().GamePaused, True16);
        EXPECT_FALSE(dialog.chkGTSleftAlign()->isChecked()); // first run: design values
        EXPECT_TRUE(dialog.chkJoyStick()->isChecked());
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &esc);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(g().GamePaused, False16);
    EXPECT_EQ(Stored(SettingKey::GtsAlign), QStringLiteral(" 0"));
    EXPECT_EQ(Stored(SettingKey::JoystickEnable), QStringLiteral(" 1"));
    EXPECT_TRUE(app->screens().get<frmMain>(ScreenId::Cockpit).isVisible());
    EXPECT_EQ(g().GameStopped, 0);
}

// Ticking the box takes effect while the dialog is still open: the layout's PanelLeft is set and
// the cockpit's picGTS moves to x 0 before Resume is clicked.
TEST_F(PauseDialogTest, ScreenOnRightMovesThePanelBeforeTheDialogCloses)
{
    WhilePaused([&](frmPauseGame& dialog) {
        dialog.chkGTSleftAlign()->click();
        EXPECT_TRUE(g().CockpitLayout.PanelLeft);
        EXPECT_EQ(app->screens().get<frmMain>(ScreenId::Cockpit).picGTS()->x(), 0);
        dialog.cmdResume()->click();
    });
    EXPECT_EQ(Stored(SettingKey::GtsAlign), QStringLiteral(" 1"));

    // The next pause loads the dialog again with the stored side.
    WhilePaused([&](frmPauseGame& dialog) { EXPECT_TRUE(dialog.chkGTSleftAlign()->isChecked()); });
}

// Clearing the joystick box sets JoystickEnabled to False16 at once. Closing the window then
// unpauses and stores " 0", the same as Resume.
TEST_F(PauseDialogTest, TheCloseBoxResumesLikeTheResumeButton)
{
    WhilePaused([&](frmPauseGame& dialog) {
        dialog.chkJoyStick()->click();
        EXPECT_EQ(g().JoystickEnabled, False16); // at once
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(g().GamePaused, False16);
    EXPECT_EQ(Stored(SettingKey::JoystickEnable), QStringLiteral(" 0"));
}

// cmdSave opens frmSave as a second modal dialog over the pause. The nested timer fires inside its
// loop, types a name and clicks OK, and the click returns once the save dialog is gone.
TEST_F(PauseDialogTest, TheSaveButtonOpensTheSaveDialogOverThePause)
{
    WhilePaused([&](frmPauseGame& dialog) {
        bool saved = false;
        QTimer::singleShot(0, [&] {
            auto* save = qobject_cast<frmSave*>(QApplication::activeModalWidget());
            ASSERT_NE(save, nullptr);
            save->txtSaveName()->setText(QStringLiteral("first"));
            save->cmdOK()->click();
            saved = !save->isVisible();
        });
        dialog.cmdSave()->click();
        EXPECT_TRUE(saved);
        EXPECT_TRUE(dialog.isVisible()); // the pause goes on
        EXPECT_EQ(g().GamePaused, True16);
    });
    // The save lands in the program folder as the name plus ".kessave"; the game stays paused
    // until the pause dialog itself closes.
    EXPECT_TRUE(QFile::exists(g().AppFolder + QStringLiteral("first.kessave")));
    EXPECT_EQ(g().GamePaused, False16);
}

// Terminate calls the terminate callback once and writes no options. Stored returns an empty
// string because GtsAlign was never written, even though its box was clicked.
TEST_F(PauseDialogTest, TerminateEndsTheProgramWithoutStoringTheOptions)
{
    WhilePaused([&](frmPauseGame& dialog) {
        dialog.chkGTSleftAlign()->click();
        dialog.cmdTerminate()->click();
        EXPECT_EQ(terminated, 1);
        EXPECT_EQ(Stored(SettingKey::GtsAlign), QString());
        // hide rather than close: closing resumes and stores the options, as the close-box test
        // shows, and that would undo what this test checks.
        dialog.hide(); // the program would have ended here
    });
}

// Exit sets GameStopped to 1, unpauses, shows the menu and unloads the cockpit, so loaded()
// returns null for it.
TEST_F(PauseDialogTest, ExitEndsTheGameAndShowsTheMenu)
{
    WhilePaused([&](frmPauseGame& dialog) { dialog.cmdExit()->click(); });
    EXPECT_EQ(g().GameStopped, 1);
    EXPECT_EQ(g().GamePaused, False16);
    EXPECT_TRUE(app->screens().get<frmMenu>(ScreenId::Menu).isVisible());
    EXPECT_FALSE((app->screens().loaded(ScreenId::Cockpit) != nullptr));
}

TEST_F(PauseDialogTest, TheMinimiseButtonPausesWithTheDialogMinimisedAndModeless)
{
    // In this mode the dialog is modeless, so the call returns at once and the test drives the
    // dialog through the screen host. The cockpit stays hidden meanwhile.
    MinimiseAndPause(g());
    frmPauseGame& dialog = app->screens().get<frmPauseGame>(ScreenId::Pause);
    EXPECT_EQ(g().GamePaused, True16);
    EXPECT_TRUE(dialog.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(dialog.isModal());
    EXPECT_FALSE(app->screens().get<frmMain>(ScreenId::Cockpit).isVisible());

    // Restored, the dialog stands in the middle of the screen.
    dialog.setWindowState(Qt::WindowNoState);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = dialog.frameGeometry();
    // A one-pixel tolerance absorbs the integer halving. For example, a 1024-wide screen and a
    // 301-wide frame give (1024 - 301) / 2 = 361.
    EXPECT_LE(std::abs(frame.left() - (screen.width() - frame.width()) / 2), 1);
    EXPECT_LE(std::abs(frame.top() - (screen.height() - frame.height()) / 2), 1);

    dialog.cmdResume()->click();
    // Flushes the dialog's deferred deletion before checking that the cockpit is visible again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g().GamePaused, False16);
    EXPECT_TRUE(app->screens().get<frmMain>(ScreenId::Cockpit).isVisible());
}

} // namespace
} // namespace kestrov
