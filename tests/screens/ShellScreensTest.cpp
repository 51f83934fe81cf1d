// The program's own screens: menu, options, new game, about.
#include "core/Game.h"
#include "core/Settings.h"
#include "core/SoundFakeMixer.h"
#include "core/Startup.h"
#include "core/screens/App.h"
#include "core/screens/NameEntry.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/PictureButton.h"
#include "core/screens/frmAbout.h"
#include "core/screens/frmClient.h"
#include "core/screens/frmConfig.h"
#include "core/screens/frmMenu.h"
#include "core/screens/frmStart.h"
#include "support/RecordingUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// A key pressed and released over a widget.
void KeyClick(QWidget* widget, Qt::Key key)
{
    // Both events go through sendEvent, which delivers at once, so every handler, and any modal
    // screen it opens and closes, has run before KeyClick returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Each test gets a fresh App over a fake mixer, a recording UI and a temporary folder, so nothing
// one test writes reaches another.
class ShellScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer is taken before ownership moves into App; it stays valid only while app
        // lives.
        auto fake = std::make_unique<test::FakeMixer>();
        mixer = fake.get();
        app = std::make_unique<App>(std::move(fake));
        // Quitting is only counted here, so a test can check that Esc quit while the test run goes
        // on.
        app->setTerminate([this] { ++terminated; });
        g().setUi(&ui);
        // The temporary directory is removed with the fixture, so whatever the game writes under
        // this folder does not outlive the test.
        g().AppFolder = dir.path() + QLatin1Char('/');
    }
    // Members are destroyed in reverse order, which would destroy ui before app; resetting app
    // first ends the game while the recording UI it points at still exists.
    void TearDown() override { app.reset(); }
    Game& g() { return app->game(); }

    // Runs `inside` once the next modal screen is up, then closes it.
    template <class F>
    void WhenModal(F inside)
    {
        // A zero-delay timer fires only once an event loop runs, and here that loop is the modal
        // screen's own, so `inside` sees that screen as the active modal widget, or null when none
        // is up.
        QTimer::singleShot(0, [inside] {
            QWidget* modal = QApplication::activeModalWidget();
            inside(modal);
            // The screen is closed only if `inside` left it open; closing ends its modal loop and
            // lets the key press that opened it return.
            if (modal && modal->isVisible())
                modal->close();
        });
    }

    QTemporaryDir dir;
    test::FakeMixer* mixer = nullptr;
    std::unique_ptr<App> app;
    test::RecordingUi ui;
    int terminated = 0;
};

TEST_F(ShellScreens, TheMenuShowsTheTipOfTheMomentAndTheNextOnClick)
{
    // A fresh menu shows tip 1; each click on the picture and each return to the menu moves on by
    // one.
    frmMenu& menu = app->screens().get<frmMenu>(ScreenId::Menu);
    EXPECT_EQ(menu.lblTip()->text(), TipText(1));
    EXPECT_EQ(menu.imgTitle()->size(), QSize(640, 240));
    menu.Image1_Click();
    EXPECT_EQ(menu.lblTip()->text(), TipText(2));
    app->showMenu(); // the end of a game: the next tip again
    EXPECT_EQ(menu.lblTip()->text(), TipText(3));
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(ShellScreens, TheSplashCentresTheMenuTitleAndMirrorsItsProgress)
{
    frmStart& splash = app->screens().get<frmStart>(ScreenId::Splash);
    splash.resize(1000, 800);
    // In 1000 x 800 the 640 x 240 title lands at ((1000 - 640) / 2, (800 - 240) / 2) = (180, 280).
    splash.centreTitles();
    EXPECT_EQ(splash.imgTitle(0)->geometry(), QRect(180, 280, 640, 240));
    EXPECT_FALSE(splash.imgTitle(0)->pixmap().isNull());
    // Only the first title is shown; the progress bar also stays hidden until the game asks for
    // it.
    EXPECT_FALSE(splash.imgTitle(1)->isVisibleTo(&splash));
    EXPECT_EQ(splash.lblWait()->text(), QStringLiteral("Loading"));
    EXPECT_FALSE(splash.ProgressBar1()->isVisibleTo(&splash));

    // The splash reads these fields from the game's Splash state only when refresh is called.
    g().Splash.ProgressVisible = true;
    g().Splash.ProgressMax = 10;
    g().Splash.ProgressValue = 3;
    splash.refresh();
    EXPECT_TRUE(splash.ProgressBar1()->isVisibleTo(&splash));
    EXPECT_EQ(splash.ProgressBar1()->maximum(), 10);
    EXPECT_EQ(splash.ProgressBar1()->value(), 3);
}

TEST_F(ShellScreens, EscOnTheMenuQuitsAndWritesTheTwoToggles)
{
    // Options are loaded first; with no stored settings, quitting writes sound effects as "1" and
    // the window-size toggle as "0".
    LoadOptions(g());
    frmMenu& menu = app->screens().get<frmMenu>(ScreenId::Menu);
    KeyClick(&menu, Qt::Key_Escape);
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(ReadSetting(g(), SettingKey::SoundFx), QStringLiteral("1"));
    EXPECT_EQ(ReadSetting(g(), SettingKey::Wsize), QStringLiteral("0"));
}

TEST_F(ShellScreens, EnterOnTheMenuOpensTheNewGameScreen)
{
    frmMenu& menu = app->screens().get<frmMenu>(ScreenId::Menu);
    QString seen;
    // The watcher must be set before the key, because the key's handler runs the modal new-game
    // screen and returns only after it closes.
    WhenModal([&](QWidget* modal) { seen = modal ? modal->windowTitle() : QString(); });
    KeyClick(&menu, Qt::Key_Return);
    EXPECT_EQ(seen, QStringLiteral("Start New Game"));
    // Closing the screen posts its deletion; running the posted deferred deletions makes the
    // unload visible to loaded().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE((app->screens().loaded(ScreenId::Client) != nullptr)); // closing the screen unloads it
}

TEST_F(ShellScreens, EnterOnAnyFocusedMenuButtonStartsANewGameEveryTime)
{
    frmMenu& menu = app->screens().get<frmMenu>(ScreenId::Menu);
    // After games started from the load and options buttons, whichever
    // button kept the focus, Enter is New Game.
    for (int focused : {1, 2, 5, 0}) {
        // Each round returns to the menu as a game's end does, before a button takes the focus.
        app->showMenu();
        menu.button(focused)->setFocus();
        QString seen;
        WhenModal([&](QWidget* modal) { seen = modal ? modal->windowTitle() : QString(); });
        KeyClick(menu.button(focused), Qt::Key_Return);
        EXPECT_EQ(seen, QStringLiteral("Start New Game")) << focused;
        EXPECT_EQ(terminated, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ShellScreens, LowResOnALargeScreenSelectsStretchAndLocksTheDrawOptions)
{
    frmConfig& config = app->screens().get<frmConfig>(ScreenId::Config);
    config.show();
    // Ticking low resolution selects drawing option 1 and locks both drawing choices; unticking
    // unlocks them but keeps option 1 selected.
    config.chkWsize()->click();
    EXPECT_EQ(g().options.LowRes, 1);
    EXPECT_TRUE(config.optDraw(1)->isChecked());
    EXPECT_FALSE(config.optDraw(0)->isEnabled());
    EXPECT_FALSE(config.optDraw(1)->isEnabled());

    config.chkWsize()->click();
    EXPECT_EQ(g().LowResMode, 0);
    EXPECT_TRUE(config.optDraw(0)->isEnabled());
    EXPECT_TRUE(config.optDraw(1)->isChecked()); // the selection stays
    config.hide();
}

TEST_F(ShellScreens, OnASmallScreenTheOptionsOpenWithLowResTickedAndLocked)
{
    // The too-small flag is set before the dialog is first made, so it opens with low resolution
    // forced, unchangeable, and drawing option 0 selected.
    g().ScreenTooSmall = True16;
    frmConfig& config = app->screens().get<frmConfig>(ScreenId::Config);
    config.show();
    EXPECT_TRUE(config.chkWsize()->isChecked());
    EXPECT_FALSE(config.chkWsize()->isEnabled());
    EXPECT_TRUE(config.optDraw(0)->isChecked());
    config.hide();
}

TEST_F(ShellScreens, TheOptionsDialogOnlyHides)
{
    frmConfig& config = app->screens().get<frmConfig>(ScreenId::Config);
    config.show();
    // A setting changed first must survive both ways out: the close box and Esc.
    config.chkQuickTurn()->click();
    config.close(); // the close box
    EXPECT_FALSE(config.isVisible());
    config.show();
    KeyClick(&config, Qt::Key_Escape);
    EXPECT_FALSE(config.isVisible());
    // Any deletion posted on closing runs before the host is asked again, so getting the same
    // address proves the dialog was hidden and not rebuilt.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(&app->screens().get<frmConfig>(ScreenId::Config), &config); // the same instance, its settings kept
    EXPECT_TRUE(config.chkQuickTurn()->isChecked());
    // The tick reached the game's options at once, not just the checkbox.
    EXPECT_EQ(g().options.QuickTurn, 1);
}

TEST_F(ShellScreens, ALockedSoundBoxShowsTheMixerFailure)
{
    // Sound effects off and unavailable, as after a mixer failure: the box is built unticked and
    // disabled.
    g().options.SoundEffects = 0;
    g().options.SoundEffectsEnabled = false;
    frmConfig& config = app->screens().get<frmConfig>(ScreenId::Config);
    EXPECT_FALSE(config.chkSFX()->isChecked());
    EXPECT_FALSE(config.chkSFX()->isEnabled());
}

TEST_F(ShellScreens, TheNewGameScreenChecksTheCallsignAndStartsTheGame)
{
    frmClient& client = app->screens().get<frmClient>(ScreenId::Client);
    EXPECT_EQ(client.txtPlayer()->text(), QStringLiteral("Trader"));
    EXPECT_EQ(client.txtName()->text(), QStringLiteral("Ship 1"));
    // Both boxes accept at most 126 characters.
    EXPECT_EQ(client.txtPlayer()->maxLength(), 126);
    EXPECT_EQ(client.txtName()->maxLength(), 126);
    // Both are name entries (tests/screens/NameEntryTest.cpp).
    EXPECT_NE(dynamic_cast<const NameValidator*>(client.txtPlayer()->validator()), nullptr);
    EXPECT_NE(dynamic_cast<const NameValidator*>(client.txtName()->validator()), nullptr);

    // An empty callsign is refused with a single message, and the screen stays loaded for another
    // try.
    client.txtPlayer()->setText(QString());
    client.cmdConnect()->click();
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Please enter callsign (player name).")});
    EXPECT_TRUE((app->screens().loaded(ScreenId::Client) != nullptr));

    // The menu is shown first so the test can see that starting the game hides it.
    app->screens().get<frmMenu>(ScreenId::Menu).show();
    // Surrounding spaces are trimmed: "  Ace  " is stored, kept as the player name and saved as
    // the last player "Ace".
    client.txtPlayer()->setText(QStringLiteral("  Ace  "));
    client.txtName()->setText(QStringLiteral("Starhopper"));
    client.cmdConnect()->click();
    EXPECT_EQ(g().PlayerName, QStringLiteral("Ace"));
    EXPECT_EQ(g().FirstShipName, QStringLiteral("Starhopper"));
    EXPECT_EQ(ReadSetting(g(), SettingKey::LastPlayer), QStringLiteral("Ace"));
    EXPECT_FALSE((app->screens().loaded(ScreenId::Client) != nullptr));
    EXPECT_FALSE(app->screens().get<frmMenu>(ScreenId::Menu).isVisible());
}

TEST_F(ShellScreens, TheAboutBoxClosesWithEnterOrEsc)
{
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        // Each round builds a fresh About box and runs it with exec; the key is sent from the
        // timer once exec's loop is running.
        frmAbout about(ScreenContext{g(), app->screens(), *app});
        ApplyScreenFrame(about, ScreenId::About);
        QTimer::singleShot(0, [&about, key] { KeyClick(&about, static_cast<Qt::Key>(key)); });
        about.exec();
        EXPECT_FALSE(about.isVisible());
    }
    // Each of the two closings reaches the fake mixer as one "flush 7" call, so two rounds give
    // two.
    EXPECT_EQ(mixer->calls.count(QStringLiteral("flush 7")), 2); // the click, each time
}

} // namespace
} // namespace kestrov
