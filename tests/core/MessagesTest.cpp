/*
 * Checks the six-line message queue, the news log and DrawMessages. AddMessage fills the first
 * free line or scrolls up, LogMessage stamps a line with the date and both logs and queues it, and
 * DrawMessages prints the queue into the view buffer, also into the navigation map's buffer while
 * it is open, and scrolls the queue once when nine ticks of the day are left.
 */
#include "core/Messages.h"
#include "support/GameFontsInstalled.h"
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
    // After redim(0) only the empty slot 0 exists, so the entry is appended at index 1.
    g->NewsLog.redim(0);
    LogMessage(*g, "Game Start...");
    ASSERT_EQ(g->NewsLogUB(), 1);
    EXPECT_EQ(g->NewsLog[0], "");
    EXPECT_EQ(g->NewsLog[1], "[3000.000] Game Start...");
    EXPECT_EQ(g->MessageQueue[0], "[3000.000] Game Start...");
}

namespace {

// Counts the pixels of the view buffer's visible part that are not black.
int LitPixels(const QImage& image, const QRect& area)
{
    // QRect's right and bottom are its last column and row, so both ends are counted.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) != QColor(Qt::black);
    return n;
}

} // namespace

TEST(DrawMessages, PrintsEachLineBelowTheViewCorner)
{
    KESTROV_REQUIRE_GAME_FONTS();
    auto g = test::MakeGame();
    g->ViewMargin = 100;
    g->MessageQueue[0] = "line zero";
    g->MessageQueue[2] = "line two";
    // 50 is not the scrolling count of 9, so the queue stays as it is.
    g->DayCountdown = 50;
    DrawMessages(*g);
    const QImage& view = g->viewBuffer();
    // Line i starts 20 pixels right of and 20 + 10 i below the view's corner.
    EXPECT_GT(LitPixels(view, QRect(120, 120, 60, 9)), 0);
    EXPECT_EQ(LitPixels(view, QRect(120, 131, 60, 8)), 0); // line 1 is empty
    EXPECT_GT(LitPixels(view, QRect(120, 140, 60, 9)), 0);
    EXPECT_EQ(LitPixels(view, QRect(0, 0, 800, 118)), 0);
    EXPECT_EQ(LitPixels(view, QRect(0, 0, 118, 800)), 0);
    EXPECT_EQ(g->MessageQueue[0], "line zero"); // no scroll on other ticks
}

TEST(DrawMessages, ScrollsWhenNineTicksOfTheDayAreLeft)
{
    auto g = test::MakeGame();
    for (int i = 1; i <= 6; ++i)
        AddMessage(*g, QString::number(i));
    g->DayCountdown = 9;
    DrawMessages(*g);
    EXPECT_EQ(g->MessageQueue[0], "2");
    EXPECT_EQ(g->MessageQueue[4], "6");
    EXPECT_EQ(g->MessageQueue[5], "");
    AddMessage(*g, "7"); // the freed bottom line takes the next text
    EXPECT_EQ(g->MessageQueue[5], "7");
}

TEST(DrawMessages, AlsoOnTheNavigationMapWhileItIsOpen)
{
    KESTROV_REQUIRE_GAME_FONTS();
    auto g = test::MakeGame();
    g->NavBuffer = QImage(300, 300, QImage::Format_RGB32);
    g->NavBuffer.fill(Qt::black);
    g->MessageQueue[0] = "hello";
    // With the map closed, its buffer must stay black.
    DrawMessages(*g);
    EXPECT_EQ(LitPixels(g->NavBuffer, g->NavBuffer.rect()), 0);
    g->NavScreenOpen = True16;
    DrawMessages(*g);
    EXPECT_GT(LitPixels(g->NavBuffer, QRect(10, 10, 40, 10)), 0);
    EXPECT_GT(LitPixels(g->viewBuffer(), QRect(120, 120, 40, 10)), 0);
}

// Over a bright planet a line keeps its grey letters and gains a black edge
// round them, and nothing beyond that edge changes.
TEST(DrawMessages, ALineOverABrightPictureHasADarkEdge)
{
    KESTROV_REQUIRE_GAME_FONTS();
    auto g = test::MakeGame();
    g->ViewMargin = 100;
    g->MessageQueue[1] = "Game Start...";
    QImage& view = g->viewBuffer();
    view.fill(QColor(240, 236, 220));
    DrawMessages(*g);
    int letters = 0, edge = 0, changed = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QRgb p = view.pixel(x, y);
            letters += p == qRgb(190, 190, 190);
            edge += p == qRgb(0, 0, 0);
            if (p != qRgb(240, 236, 220)) {
                ++changed;
                EXPECT_TRUE(QRect(118, 128, 100, 14).contains(x, y)) << x << ", " << y;
            }
        }
    EXPECT_GT(letters, 20);
    EXPECT_GT(edge, 20);
    EXPECT_GT(changed, 0);
}
