// The pause dialog's rules: its two stored options (panel side, joystick),
// what its buttons do to the game, and what the game start takes from it.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/PauseRules.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/SoundFakeMixer.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

class PauseRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g = test::MakeGame();
        g->AppFolder = dir.path() + QLatin1Char('/');
        g->setUi(&ui);
    }
    void TearDown() override { g->setUi(nullptr); }
    void Store(const QString& key, const QString& text) { WriteSetting(*g, key, text); }
    QString Stored(const QString& key) { return ReadSetting(*g, key); }

    QTemporaryDir dir;
    std::unique_ptr<Game> g;
    test::RecordingUi ui;
};

// What a load makes of the stored texts: both boxes, the joystick switch and
// the panel's side.
TEST_F(PauseRulesTest, LoadingAppliesTheStoredOptions)
{
    struct Case {
        const char* side;
        const char* joystick;
        std::int16_t sideBox, joystickBox;
        bool polled, panelLeft;
    };
    const Case cases[] = {
        {nullptr, nullptr, 0, 1, true, false}, // first run: design values
        {" 1", " 0", 1, 0, false, true},
        {" 0", " 1", 0, 1, true, false},
        {"1abc", "", 1, 1, true, true},        // Val's number; empty keeps the design value
        {"yes", " 2", 0, 2, false, false},     // not a number; greyed is not "ticked"
        {" 7", "-1", 0, 1, true, false},       // out of range for a check box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.side ? c.side : "-") << " / " << (c.joystick ? c.joystick : "-"));
        QFile::remove(SettingsPath(*g));
        if (c.side)
            Store(SettingKey::GtsAlign, QString::fromLatin1(c.side));
        if (c.joystick)
            Store(SettingKey::JoystickEnable, QString::fromLatin1(c.joystick));
        g->PauseDialog = {};
        g->CockpitLayout.PanelLeft = false;
        PauseDialogLoad(*g);
        EXPECT_TRUE(g->PauseDialog.Loaded);
        EXPECT_EQ(g->PauseDialog.chkGTSleftAlign, c.sideBox);
        EXPECT_EQ(g->PauseDialog.chkJoyStick, c.joystickBox);
        EXPECT_EQ(g->JoystickEnabled, c.polled ? True16 : False16);
        EXPECT_EQ(g->CockpitLayout.PanelLeft, c.panelLeft);
    }
}

TEST_F(PauseRulesTest, TickingScreenOnRightMovesThePanelAtOnce)
{
    PauseDialogLoad(*g);
    ui.screenOps.clear();
    PauseSideBoxClick(*g, 1);
    EXPECT_TRUE(g->CockpitLayout.PanelLeft);
    EXPECT_EQ(g->CockpitLayout.picGTS.left(), 0);
    EXPECT_EQ(ui.screenOps, QStringList{"refresh Cockpit"}); // before the dialog closes
    PauseSideBoxClick(*g, 0);
    EXPECT_FALSE(g->CockpitLayout.PanelLeft);
    EXPECT_GT(g->CockpitLayout.picGTS.left(), 0);

    // A greyed box changes nothing.
    ui.screenOps.clear();
    PauseSideBoxClick(*g, 2);
    EXPECT_FALSE(g->CockpitLayout.PanelLeft);
    EXPECT_TRUE(ui.screenOps.isEmpty());
}

TEST_F(PauseRulesTest, TickingTheJoystickBoxSwitchesPollingAtOnce)
{
    Store(SettingKey::JoystickEnable, QStringLiteral(" 0"));
    PauseDialogLoad(*g);
    EXPECT_EQ(g->JoystickEnabled, False16);
    PauseJoystickBoxClick(*g, 1);
    EXPECT_EQ(g->JoystickEnabled, True16);
    PauseJoystickBoxClick(*g, 0);
    EXPECT_EQ(g->JoystickEnabled, False16);
}

TEST_F(PauseRulesTest, ResumingStoresTheOptionsUnpausesAndShowsTheCockpit)
{
    g->GamePaused = True16;
    PauseDialogLoad(*g);
    PauseSideBoxClick(*g, 1);
    PauseJoystickBoxClick(*g, 0);
    ui.screenOps.clear();
    PauseResume(*g);
    EXPECT_EQ(Stored(SettingKey::GtsAlign), QStringLiteral(" 1"));
    EXPECT_EQ(Stored(SettingKey::JoystickEnable), QStringLiteral(" 0"));
    EXPECT_EQ(g->GamePaused, False16);
    EXPECT_FALSE(g->PauseDialog.Loaded);
    EXPECT_EQ(ui.screenOps, (QStringList{"unload Pause", "show Cockpit"}));
    EXPECT_EQ(g->GameStopped, 0);

    // Unloaded once: a second close changes nothing.
    ui.screenOps.clear();
    g->GamePaused = True16;
    PauseDialogUnload(*g);
    EXPECT_EQ(g->GamePaused, True16);
    EXPECT_TRUE(ui.screenOps.isEmpty());

    // The next pause loads the dialog again with what was stored.
    g->PauseDialog = {};
    EnsurePauseDialogLoaded(*g);
    EXPECT_EQ(g->PauseDialog.chkGTSleftAlign, 1);
    EXPECT_EQ(g->PauseDialog.chkJoyStick, 0);
}

TEST_F(PauseRulesTest, APauseRightAfterTheGameStartFindsTheDialogLoaded)
{
    PauseDialogLoad(*g);
    PauseJoystickBoxClick(*g, 0);
    Store(SettingKey::JoystickEnable, QStringLiteral(" 1"));
    EnsurePauseDialogLoaded(*g); // no second load
    EXPECT_EQ(g->PauseDialog.chkJoyStick, 0);
}

TEST_F(PauseRulesTest, ExitUnloadsThenEndsTheGame)
{
    g->GamePaused = True16;
    PauseDialogLoad(*g);
    ui.screenOps.clear();
    PauseExitToMenu(*g);
    EXPECT_EQ(g->GamePaused, False16);
    EXPECT_EQ(g->GameStopped, 1);
    EXPECT_EQ(Stored(SettingKey::GtsAlign), QStringLiteral(" 0"));
    EXPECT_EQ(Stored(SettingKey::JoystickEnable), QStringLiteral(" 1"));
    ASSERT_GE(ui.screenOps.size(), 3);
    EXPECT_EQ(ui.screenOps[0], QStringLiteral("unload Pause"));
    EXPECT_TRUE(ui.screenOps.contains("menu"));
    EXPECT_TRUE(ui.screenOps.contains("unload Cockpit"));
}

TEST_F(PauseRulesTest, ActivationAndTheSaveButtonStopTheEngineSound)
{
    test::FakeMixer mixer;
    g->Mixer = &mixer;
    g->EngineSoundOn = True16;
    PauseDialogActivate(*g);
    EXPECT_EQ(g->EngineSoundOn, False16);
    EXPECT_EQ(mixer.take(), QStringList{QStringLiteral("flush %1").arg(SoundEngine)});

    // The save dialog opens over the pause dialog; when it closes, the pause
    // dialog is active again.
    g->EngineSoundOn = True16;
    PauseSave(*g);
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Save});
    EXPECT_EQ(g->EngineSoundOn, False16);
    g->Mixer = nullptr;
}

TEST_F(PauseRulesTest, EveryGameStartAppliesTheStoredSide)
{
    // Left over from the last game: the panel on the left, the dialog loaded
    // with a change that was never stored.
    g->CockpitLayout.PanelLeft = true;
    g->PauseDialog.Loaded = true;
    g->PauseDialog.chkJoyStick = 0;
    LoadPauseDialogOptions(*g);
    EXPECT_FALSE(g->CockpitLayout.PanelLeft);
    EXPECT_EQ(g->PauseDialog.chkJoyStick, 1);
    EXPECT_EQ(g->JoystickEnabled, True16);
    EXPECT_TRUE(g->PauseDialog.Loaded);

    Store(SettingKey::GtsAlign, QStringLiteral(" 1"));
    LoadPauseDialogOptions(*g);
    EXPECT_TRUE(g->CockpitLayout.PanelLeft);
}

} // namespace
} // namespace kestrov
