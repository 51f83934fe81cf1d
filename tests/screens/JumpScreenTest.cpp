// The jump gate screen frmJump.
#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "flight/screens/frmJump.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QKeyEvent>
#include <QLabel>
#include <QApplication>

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

struct JumpScreen {
    std::unique_ptr<Game> g = test::MakeGame();
    test::RecordingUi ui;
    JumpScreen()
    {
        g->setUi(&ui);
        g->Ships.redim(0);
        for (Planet& p : g->Planets)
            p.Active = 1;
        place(0, 150, 100, "Home");
        place(11, 150, 150 + 4000, "Rigel");
        place(21, 150 + 1000, 150, "Unknown #021");
        place(31, -20000, -20000, "Vega");
        g->Cash = 3;
    }
    ~JumpScreen() { g->setUi(nullptr); }
    void place(std::int32_t p, double y, double x, const char* name)
    {
        g->Planets[p].PosY = y;
        g->Planets[p].PosX = x;
        g->Planets[p].Name = QString::fromLatin1(name);
    }
};

} // namespace

TEST(JumpScreenWindow, ShowsTheFourGatesWithTheirTexts)
{
    JumpScreen f;
    frmJump screen(*f.g);
    EXPECT_EQ(screen.windowTitle(), "Jump Gate");
    EXPECT_EQ(screen.size(), QSize(600, 387));
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(screen.lblJumpChoice(0)->text(), "[Current Station]");
    EXPECT_EQ(screen.lblJumpChoice(1)->text(), "Destination:Rigel  Distance:4,000  Cost:$2.08");
    EXPECT_EQ(screen.lblJumpChoice(2)->text(), "Destination:Unknown #021  Distance:1,000  Cost:$.52");
    EXPECT_EQ(screen.lblJumpChoice(3)->text(), "Destination:Vega  Distance:28,496  Cost:$14.83");
    // Two by two: 0 top left, 1 bottom left, 2 top right, 3 bottom right.
    EXPECT_LT(screen.cmdJumpGate(0)->y(), screen.cmdJumpGate(1)->y());
    EXPECT_EQ(screen.cmdJumpGate(0)->x(), screen.cmdJumpGate(1)->x());
    EXPECT_LT(screen.cmdJumpGate(0)->x(), screen.cmdJumpGate(2)->x());
    EXPECT_EQ(screen.cmdJumpGate(2)->y(), screen.cmdJumpGate(0)->y());
    EXPECT_EQ(screen.cmdJumpGate(3)->y(), screen.cmdJumpGate(1)->y());
    EXPECT_TRUE(screen.cmdCancel()->isDefault());
}

TEST(JumpScreenWindow, APaidJumpClosesTheScreen)
{
    JumpScreen f;
    frmJump screen(*f.g);
    screen.show();
    screen.cmdJumpGate(1)->click();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(f.g->Planets[11].PosX, 0);
    EXPECT_LT(f.g->Cash, Currency(1));
}

TEST(JumpScreenWindow, ARefusedFeeLeavesItOpenAndEscClosesWithoutCharge)
{
    JumpScreen f;
    frmJump screen(*f.g);
    screen.show();
    screen.cmdJumpGate(3)->click();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(f.ui.messages, QStringList{"Not enough cash for jump fee: $14.83"});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&screen, &esc);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(f.g->Cash, Currency(3));
    EXPECT_EQ(f.g->Planets[31].PosY, -20000);
}

TEST(JumpScreenWindow, TheCurrentStationAndTheTitleBarCloseIt)
{
    JumpScreen f;
    {
        frmJump screen(*f.g);
        screen.show();
        screen.cmdJumpGate(0)->click();
        EXPECT_FALSE(screen.isVisible());
    }
    {
        frmJump screen(*f.g);
        screen.show();
        screen.close();
        EXPECT_FALSE(screen.isVisible());
    }
    EXPECT_EQ(f.g->Cash, Currency(3));
    EXPECT_TRUE(f.ui.messages.empty());
}
