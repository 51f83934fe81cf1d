// The casino screen frmCasino.
#include "core/Game.h"
#include "core/Sound.h"
#include "core/SoundFakeMixer.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "planets/PlanetScreen.h"
#include "planets/screens/frmCasino.h"
#include "support/RecordingUi.h"
#include "support/WorldFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// Setup shared by the casino tests: a scripted game whose random draws come from test::Script, a
// UI that records messages, and a fake mixer whose take() returns the calls made since the last
// take.
struct CasinoScreen {
    std::unique_ptr<Game> g = test::MakeScriptedGame();
    test::RecordingUi ui;
    test::FakeMixer mixer;
    CasinoScreen()
    {
        g->setUi(&ui);
        g->Mixer = &mixer;
        // Mixer is set before InitSound so that the sound slots go through the fake.
        InitSound(*g);
        g->Cash = 100;
        g->CasinoScreen.Caption = "Lucky Smith Casino";
        // Every machine's reels at 4, 3, 2: the next stop is 9, 9, 9.
        for (int i = 0; i < SlotMachineCount; ++i)
            test::Script(*g).push({test::DrawFor(4, 9), test::DrawFor(3, 9), test::DrawFor(2, 9)});
    }
    // Members are destroyed in reverse order, so ui goes before g; detaching it first leaves g no
    // pointer to a destroyed object.
    ~CasinoScreen() { g->setUi(nullptr); }
};

} // namespace

TEST(CasinoScreen, OpensWithTheStoresNameTheCashAndIdleMachines)
{
    CasinoScreen f;
    frmCasino screen(*f.g);
    ApplyScreenFrame(screen, ScreenId::Casino);
    screen.show();
    EXPECT_EQ(screen.windowTitle(), "Lucky Smith Casino");
    EXPECT_EQ(screen.size(), QSize(555, 337));
    EXPECT_EQ(screen.lblCash()->text(), "cash: $100.00");
    // Opening the screen has used every scripted draw, three per machine.
    EXPECT_EQ(test::Script(*f.g).remaining(), 0u);
    for (int m = 0; m < SlotMachineCount; ++m) {
        EXPECT_EQ(screen.lblSlot(m)->text(), "");
        EXPECT_FALSE(screen.timer(m)->isActive());
        EXPECT_NE(screen.imgLoadSlot(m)->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(screen.imgSlotDigit(0, 0)->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(f.g->SoundSlots[0].File.section('/', -1), "COIN2.WAV");
    EXPECT_TRUE(screen.cmdClose()->isDefault());
}

TEST(CasinoScreen, ACoinAndALeverStartTheMachinesTimer)
{
    CasinoScreen f;
    frmCasino screen(*f.g);
    ApplyScreenFrame(screen, ScreenId::Casino);
    screen.show();
    emit screen.slotPull(1)->clicked(); // no coin: nothing
    EXPECT_FALSE(screen.timer(1)->isActive());
    // The coin takes $5 of the $100, and the slot shows the arrow cursor until the spin ends.
    emit screen.imgLoadSlot(1)->clicked();
    EXPECT_EQ(screen.lblSlot(1)->text(), "pull lever ->");
    EXPECT_EQ(screen.lblCash()->text(), "cash: $95.00");
    EXPECT_EQ(screen.imgLoadSlot(1)->cursor().shape(), Qt::ArrowCursor);
    emit screen.slotPull(1)->clicked();
    EXPECT_TRUE(screen.timer(1)->isActive());
    EXPECT_EQ(screen.timer(1)->interval(), 80);
    // Seventy ticks of the 80 ms timer are enough for the reels to stop; the 9, 9, 9 stop pays
    // $2000, so 95 + 2000 = 2095.
    for (int i = 0; i < 70; ++i)
        screen.Timer_Timer(1);
    EXPECT_FALSE(screen.timer(1)->isActive());
    EXPECT_EQ(screen.lblSlot(1)->text(), "$2000");
    EXPECT_EQ(screen.lblCash()->text(), "cash: $2,095.00");
    EXPECT_NE(screen.imgLoadSlot(1)->cursor().shape(), Qt::ArrowCursor);
}

TEST(CasinoScreen, TooLittleCashShowsTheMessage)
{
    CasinoScreen f;
    f.g->Cash = 20;
    frmCasino screen(*f.g);
    ApplyScreenFrame(screen, ScreenId::Casino);
    screen.show();
    // Machine 3 refuses the coin at $20 and leaves the cash untouched.
    emit screen.imgLoadSlot(3)->clicked();
    EXPECT_EQ(f.ui.messages, QStringList{"You don't have enough cash."});
    EXPECT_EQ(screen.lblCash()->text(), "cash: $20.00");
}

TEST(CasinoScreen, EveryWayOutStopsTheRollSoundsAndTheTimers)
{
    for (int way = 0; way < 3; ++way) {
        CasinoScreen f;
        frmCasino screen(*f.g);
        ApplyScreenFrame(screen, ScreenId::Casino);
        screen.show();
        emit screen.imgLoadSlot(2)->clicked();
        emit screen.slotPull(2)->clicked();
        // Discards whatever the coin and the pull sent to the mixer, so that only the calls made
        // by closing are compared.
        f.mixer.take();
        if (way == 0) {
            screen.cmdClose()->click();
        } else if (way == 1) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&screen, &esc);
        } else {
            screen.close(); // the title bar's close box
        }
        EXPECT_FALSE(screen.isVisible()) << way;
        EXPECT_FALSE(screen.timer(2)->isActive()) << way;
        // All three ways out flush the same channels: 2, 4, 6 and 7.
        EXPECT_EQ(f.mixer.take(), (QStringList{"flush 2", "flush 4", "flush 6", "flush 7"})) << way;
        // 100 - 75 = 25: machine 2's coin is gone, though its reels never stopped.
        EXPECT_EQ(f.g->Cash, Currency(75)) << way; // the coin in play is lost
    }
}

TEST(CasinoScreen, LaunchingAfterAVisitBringsTheGameSoundsBack)
{
    CasinoScreen f;
    {
        frmCasino screen(*f.g);
        ApplyScreenFrame(screen, ScreenId::Casino);
        screen.show();
        screen.cmdClose()->click();
    }
    EXPECT_EQ(f.g->SoundSlots[0].File.section('/', -1), "COIN2.WAV"); // until the launch
    // Closing keeps the casino sounds loaded; only the launch puts 0000_000.WAV back in slot 0
    // with 100 loops.
    LaunchFromPlanet(*f.g);
    EXPECT_EQ(f.g->SoundSlots[0].File.section('/', -1), "0000_000.WAV");
    EXPECT_EQ(f.g->SoundSlots[0].Loops, 100);
}
