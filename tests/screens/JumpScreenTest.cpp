// The jump gate screen frmJump.
#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "flight/screens/frmJump.h"
#include "support/JumpGateWorld.h"

#include <QKeyEvent>
#include <QLabel>
#include <QApplication>

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// The four systems' centre planets, the last beyond the $3 in cash.
struct JumpScreen : test::JumpGateWorld {
    JumpScreen()
    {
        g->Ships.redim(0);
        centre(0, 150, 100, "Home");
        centre(11, 150, 150 + 4000, "Rigel");
        centre(21, 150 + 1000, 150, "Unknown #021");
        centre(31, -20000, -20000, "Vega");
        g->Cash = 3;
    }
};

} // namespace

TEST(JumpScreenWindow, ShowsTheFourGatesWithTheirTexts)
{
    JumpScreen f;
    frmJump screen(*f.g);
    ApplyScreenFrame(screen, ScreenId::JumpGate);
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
    // The fire keys press nothing: no button is the default or takes the keyboard.
    for (const QPushButton* button : screen.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
}

// Every way the screen closes, and only a paid jump charges or moves the
// world. A refused fee says why and leaves the screen open until Esc.
TEST(JumpScreenWindow, EachWayOfClosingChargesOnlyAPaidJump)
{
    struct Case {
        const char* way;
        std::int32_t gate;    // the gate clicked; -1: the title bar's close box
        bool staysOpen;       // after the click, until Esc
        QStringList messages;
        bool paid;            // the cash left is below $1, else the $3 untouched
        std::int32_t planet;  // and where this planet stands after
        double y;
        double x;
    };
    const Case cases[] = {
        {"a paid jump", 1, false, {}, true, 11, 0, 0},
        {"a refused fee, then Esc", 3, true, {"Not enough cash for jump fee: $14.83"}, false, 31, -20000, -20000},
        {"the current station's gate", 0, false, {}, false, 0, 150, 100},
        {"the title bar", -1, false, {}, false, 0, 150, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        JumpScreen f;
        frmJump screen(*f.g);
        ApplyScreenFrame(screen, ScreenId::JumpGate);
        screen.show();
        if (c.gate >= 0)
            screen.cmdJumpGate(c.gate)->click();
        else
            screen.close();
        EXPECT_EQ(screen.isVisible(), c.staysOpen);
        EXPECT_EQ(f.ui.messages, c.messages);
        if (c.staysOpen) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&screen, &esc);
            EXPECT_FALSE(screen.isVisible());
        }
        EXPECT_EQ(screen.result(), QDialog::Accepted);
        if (c.paid)
            EXPECT_LT(f.g->Cash, Currency(1));
        else
            EXPECT_EQ(f.g->Cash, Currency(3));
        EXPECT_EQ(f.g->Planets[c.planet].PosY, c.y);
        EXPECT_EQ(f.g->Planets[c.planet].PosX, c.x);
    }
}
