// The news log keeps at most MaxNewsLogLines lines: a full log lets its
// oldest line go for each new one, so no game outgrows its saved game.
#include "core/Messages.h"
#include "core/SaveGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

TEST(NewsLogLimit, AFullLogLetsItsOldestLineGoForTheNewOne)
{
    auto g = test::MakeGame();
    g->GameDate = 3001.5;
    g->NewsLog.redim(MaxNewsLogLines - 2);
    for (std::int32_t n = 1; n < g->NewsLog.size(); ++n)
        g->NewsLog[n] = QStringLiteral("line %1").arg(n);

    LogMessage(*g, QStringLiteral("fills the log"));
    ASSERT_EQ(g->NewsLog.size(), MaxNewsLogLines);
    EXPECT_EQ(g->NewsLog[1], QStringLiteral("line 1"));

    LogMessage(*g, QStringLiteral("one past"));
    ASSERT_EQ(g->NewsLog.size(), MaxNewsLogLines);
    EXPECT_EQ(g->NewsLog[0], QString());
    EXPECT_EQ(g->NewsLog[1], QStringLiteral("line 2"));
    EXPECT_EQ(g->NewsLog[MaxNewsLogLines - 2], QStringLiteral("[3001.500] fills the log"));
    EXPECT_EQ(g->NewsLog[MaxNewsLogLines - 1], QStringLiteral("[3001.500] one past"));
    EXPECT_EQ(g->MessageQueue[1], QStringLiteral("[3001.500] one past"));
}
