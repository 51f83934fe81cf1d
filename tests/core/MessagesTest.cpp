#include "core/Messages.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(MessageQueue, FillsFreeLinesThenScrollsUp)
{
    auto g = test::MakeGame();
    for (int i = 1; i <= 3; ++i)
        AddMessage(*g, QString::number(i));
    EXPECT_EQ(g->MessageQueue[2], "3");
    EXPECT_EQ(g->MessageQueue[3], "");
    for (int i = 4; i <= 7; ++i)
        AddMessage(*g, QString::number(i));
    EXPECT_EQ(g->MessageQueue[0], "2");
    EXPECT_EQ(g->MessageQueue[5], "7");
    EXPECT_EQ(g->MessageQueue[6], ""); // lines past 5 are never used
}

TEST(NewsLog, StampsAppendsAndQueues)
{
    auto g = test::MakeGame();
    g->GameDate = 3000.0;
    g->NewsLog.redim(0);
    LogMessage(*g, "Game Start...");
    ASSERT_EQ(g->NewsLogUB(), 1);
    EXPECT_EQ(g->NewsLog[0], "");
    EXPECT_EQ(g->NewsLog[1], "[3000.000] Game Start...");
    EXPECT_EQ(g->MessageQueue[0], "[3000.000] Game Start...");
}
