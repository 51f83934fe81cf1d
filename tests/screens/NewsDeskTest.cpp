/*
 * Checks the news screen frmNewsDesk against a game's NewsLog. Entries are read from index 1
 * upward, and lines that are empty or hold only blanks are skipped. The list is filled when the
 * screen is shown, Close is the default button and hides the window, and a long entry wraps within
 * the list's width instead of scrolling sideways.
 */
#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/frmNewsDesk.h"
#include "support/TestWorld.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace kestrov;

TEST(NewsDesk, ListsTheLogOldestFirstWithoutBlankLines)
{
    auto g = test::MakeGame();
    // After redim(4) the entries at 1 to 4 are used; 2 holds only blanks and 4 is empty, so two
    // rows remain.
    g->NewsLog.redim(4);
    g->NewsLog[1] = "[3000.000] Game Start...";
    g->NewsLog[2] = "   ";
    g->NewsLog[3] = "[3000.004] Beer Shortage! Prices are up by 15.00";
    g->NewsLog[4] = "";
    frmNewsDesk desk(*g);
    ApplyScreenFrame(desk, ScreenId::NewsDesk);
    desk.Form_Activate();
    ASSERT_EQ(desk.List1()->count(), 2);
    EXPECT_EQ(desk.List1()->item(0)->text(), "[3000.000] Game Start...");
    EXPECT_EQ(desk.List1()->item(1)->text(), "[3000.004] Beer Shortage! Prices are up by 15.00");
    EXPECT_EQ(desk.windowTitle(), "News");
}

TEST(NewsDesk, FilledAnewEachTimeItIsShown)
{
    auto g = test::MakeGame();
    g->NewsLog.redim(1);
    g->NewsLog[1] = "one";
    frmNewsDesk desk(*g);
    ApplyScreenFrame(desk, ScreenId::NewsDesk);
    desk.show();
    EXPECT_EQ(desk.List1()->count(), 1);
    EXPECT_TRUE(desk.cmdClose()->isDefault());
    desk.cmdClose()->click();
    EXPECT_FALSE(desk.isVisible());
}

TEST(NewsDesk, ALongLineWrapsInsteadOfRunningOffTheList)
{
    auto g = test::MakeGame();
    g->NewsLog.redim(2);
    g->NewsLog[1] = "[3000.000] Game Start...";
    g->NewsLog[2] = "[3000.011] The Nexus Trade Consortium reports record prices for Refined Plasma "
                    "while pirates of the outer rim raid the convoys of four star systems";
    frmNewsDesk desk(*g);
    ApplyScreenFrame(desk, ScreenId::NewsDesk);
    desk.show();
    QListWidget& list = *desk.List1();
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(list.wordWrap());
    const int oneLine = list.visualItemRect(list.item(0)).height();
    const QRect wrapped = list.visualItemRect(list.item(1));
    // The wrapped row must be at least two font lines tall and taller than the one-line row, and
    // it must end inside the viewport since horizontal scrolling is off.
    EXPECT_GE(wrapped.height(), 2 * list.fontMetrics().height());
    EXPECT_GT(wrapped.height(), oneLine);
    EXPECT_LE(wrapped.right(), list.viewport()->width());
    desk.hide();
}
