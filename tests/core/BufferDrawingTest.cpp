#include "core/BufferDrawing.h"
#include "platform/Blit.h"

#include "support/GameFontsInstalled.h"
#include "support/HeapAllocations.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb Green = 0xFF46AA46;

QImage Blank()
{
    QImage pic(20, 20, QImage::Format_RGB32);
    pic.fill(Black);
    return pic;
}

// The rows holding any pixel other than black.
std::pair<int, int> InkedRows(const QImage& pic)
{
    int first = -1, last = -1;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pic.pixel(x, y) != Black) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

} // namespace

TEST(BufferDrawing, TheBoxIncludesBothCornersAndLeavesItsInsideAlone)
{
    QImage pic = Blank();
    DrawBox(pic, 3, 4, 7, 8, Green);
    SetPixelV(pic, 5, 6, 0xFFBEBEBE);
    EXPECT_EQ(pic.pixel(3, 4), Green);
    EXPECT_EQ(pic.pixel(7, 8), Green);
    EXPECT_EQ(pic.pixel(7, 4), Green);
    EXPECT_EQ(pic.pixel(3, 8), Green);
    EXPECT_EQ(pic.pixel(8, 8), Black);
    EXPECT_EQ(pic.pixel(4, 5), Black);
    EXPECT_EQ(pic.pixel(5, 6), 0xFFBEBEBEu);
}

TEST(BufferDrawing, TextHangsBelowItsTopLeftCorner)
{
    KESTROV_REQUIRE_GAME_FONTS();
    QImage pic(60, 40, QImage::Format_RGB32);
    pic.fill(Black);
    PrintInto(pic, LidarFont(), 2, 10, 0xFFD2D2D2, QStringLiteral("Hx"));
    const auto [first, last] = InkedRows(pic);
    ASSERT_GE(first, 0);
    EXPECT_GE(first, 10);
    EXPECT_LT(last, 10 + QFontMetrics(LidarFont()).height());
}

// A line's pixels, drawn by a painter's thin pen and by DrawLine.
struct LinePixels {
    QImage painted, drawn;
};

LinePixels BothLines(int size, int x1, int y1, int x2, int y2)
{
    LinePixels both{QImage(size, size, QImage::Format_RGB32), QImage(size, size, QImage::Format_RGB32)};
    both.painted.fill(Black);
    both.drawn.fill(Black);
    {
        QPainter p(&both.painted);
        p.setPen(QColor::fromRgb(Green));
        p.drawLine(x1, y1, x2, y2);
    }
    DrawLine(both.drawn, x1, y1, x2, y2, Green);
    return both;
}

// The line drawn without a painter sets the very pixels a painter's thin
// pen sets, for every line between two points of a small buffer.
TEST(BufferDrawing, ALineSetsThePixelsOfAPaintersThinPen)
{
    int different = 0;
    for (int x1 = 0; x1 < 10; ++x1)
        for (int y1 = 0; y1 < 10; ++y1)
            for (int x2 = 0; x2 < 10; ++x2)
                for (int y2 = 0; y2 < 10; ++y2) {
                    const LinePixels both = BothLines(10, x1, y1, x2, y2);
                    if (both.painted != both.drawn) {
                        ADD_FAILURE() << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
                        if (++different == 5)
                            return;
                    }
                }
}

// A line reaching past the buffer is cut at its edges: inside, it keeps the
// pixels the painter sets for the whole line (drawn on a buffer big enough
// to hold it, then cut), for ends just past each edge and far off in every
// direction from the centre of a lidar-sized buffer. (A painter clipping the
// line itself starts its walk afresh at the edge, which may move the line by
// a pixel.)
TEST(BufferDrawing, ALineReachingPastTheBufferKeepsItsPixelsInside)
{
    const auto whole = [](int size, int x1, int y1, int x2, int y2) {
        const int margin = std::max({0, -x1, -y1, -x2, -y2, x1 - size, y1 - size, x2 - size, y2 - size}) + 1;
        return BothLines(size + 2 * margin, x1 + margin, y1 + margin, x2 + margin, y2 + margin)
            .painted.copy(margin, margin, size, size);
    };
    const auto drawn = [](int size, int x1, int y1, int x2, int y2) {
        QImage pic(size, size, QImage::Format_RGB32);
        pic.fill(Black);
        DrawLine(pic, x1, y1, x2, y2, Green);
        return pic;
    };
    for (int x1 = -3; x1 < 13; x1 += 2)
        for (int y1 = -3; y1 < 13; y1 += 2)
            for (int x2 = -3; x2 < 13; ++x2)
                for (int y2 : {-3, -1, 0, 9, 10, 12})
                    ASSERT_EQ(drawn(10, x1, y1, x2, y2), whole(10, x1, y1, x2, y2))
                        << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
    for (int far : {60, 157, 300})
        for (int across = -far; across <= far; across += far / 6)
            for (int end : {-far, far})
                for (const auto& [x, y] : {std::pair{50 + across, 50 + end}, std::pair{50 + end, 50 + across}})
                    EXPECT_EQ(drawn(100, 50, 50, x, y), whole(100, 50, 50, x, y))
                        << "(50, 50) to (" << x << ", " << y << ")";
}

// Ends as far off as a map point may lie are no trouble.
TEST(BufferDrawing, ALineToAFarPointCrossesTheBuffer)
{
    QImage pic(100, 100, QImage::Format_RGB32);
    pic.fill(Black);
    DrawLine(pic, 50, 50, 1000000000, 50, Green);
    DrawLine(pic, 50, 50, -1000000000, -1000000000, Green);
    EXPECT_EQ(pic.pixel(99, 50), Green);
    EXPECT_EQ(pic.pixel(0, 0), Green);
    EXPECT_EQ(pic.pixel(25, 25), Green);
    EXPECT_EQ(pic.pixel(0, 50), Black);
}

TEST(BufferDrawing, ALineInABufferNotMadeYetIsLeftAlone)
{
    QImage none;
    DrawLine(none, 0, 0, 5, 5, Green);
    EXPECT_TRUE(none.isNull());
}

// A backdrop of many colours, so that the glyphs' edges blend over each.
QImage Backdrop(int w, int h)
{
    QImage pic(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pic.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    return pic;
}

// The largest difference of one colour channel between the pictures.
int LargestStep(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                std::abs(qBlue(u) - qBlue(v))});
        }
    return largest;
}

// A stamped label is the printed one in every buffer font, wherever it
// stands (partly past any edge too) and in any colour: the same pixels, the
// glyphs' blended edges at most one step of a colour channel apart (the
// painter blends them through its gamma tables).
TEST(BufferDrawing, AStampedLabelIsThePrintedOne)
{
    const QString texts[] = {QStringLiteral("Nexus"), QStringLiteral("35x"), QStringLiteral("[Time Compression]"),
                             QStringLiteral("s57[INTERCEPT]")};
    const QFont* fonts[] = {&ViewTextFont(), &NavMapFont(), &NavMapSystemFont(), &LidarFont(), &ViewOverlayFont()};
    const QPoint places[] = {{1, 1}, {30, 17}, {-6, 5}, {70, -4}, {5, 56}};
    for (const QFont* font : fonts)
        for (const QString& text : texts)
            for (const QPoint at : places)
                for (const QRgb colour : {Green, QRgb(0xFFD2D2D2), QRgb(0xFF6E3A00)}) {
                    QImage printed = Backdrop(100, 60);
                    QImage stamped = printed;
                    PrintInto(printed, *font, at.x(), at.y(), colour, text);
                    StampText(stamped, *font, at.x(), at.y(), colour, text);
                    ASSERT_LE(LargestStep(stamped, printed), 1) << text.toStdString() << " at " << at.x() << ", " << at.y();
                }
}

// An edged label keeps every pixel its letters cover wholly in their own
// colour, lays the edge colour on each pixel beside one (diagonals too) that
// the letters leave bare, and leaves every pixel farther off as it was, in
// every buffer font and wherever it stands (partly past any edge too).
TEST(BufferDrawing, AnEdgedLabelKeepsItsLettersAndRingsThemWithTheEdge)
{
    KESTROV_REQUIRE_GAME_FONTS();
    constexpr QRgb Edge = 0xFF0A0B0C;
    constexpr QRgb White = 0xFFFFFFFF;
    const QString texts[] = {QStringLiteral("[Time Compression]"), QStringLiteral("59.7 fps"),
                             QStringLiteral("[3000.000] Game Start...")};
    const QFont* fonts[] = {&ViewTextFont(), &ViewOverlayFont(), &NavMapFont(), &LidarFont()};
    const QPoint places[] = {{1, 1}, {-6, 5}, {70, -4}, {5, 52}};
    for (const QFont* font : fonts)
        for (const QString& text : texts)
            for (const QPoint at : places) {
                const QImage backdrop = Backdrop(100, 60);
                QImage edged = backdrop;
                StampEdgedText(edged, *font, at.x(), at.y(), Green, Edge, text);
                // The letters' cover, white on black, in a picture two pixels
                // larger on each side, so no glyph beside the buffer is lost.
                QImage cover(104, 64, QImage::Format_RGB32);
                cover.fill(Black);
                StampText(cover, *font, at.x() + 2, at.y() + 2, White, text);
                const auto coverAt = [&](int x, int y) { return qRed(cover.pixel(x + 2, y + 2)); };
                int letters = 0, edges = 0, bare = 0;
                for (int y = 0; y < 60; ++y)
                    for (int x = 0; x < 100; ++x) {
                        int around = 0;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                around = std::max(around, coverAt(x + dx, y + dy));
                        const QRgb got = edged.pixel(x, y);
                        if (coverAt(x, y) == 255) {
                            ASSERT_EQ(got, Green) << "letter at " << x << ", " << y;
                            ++letters;
                        } else if (coverAt(x, y) == 0 && around == 255) {
                            ASSERT_EQ(got, Edge) << "edge at " << x << ", " << y;
                            ++edges;
                        } else if (around == 0) {
                            ASSERT_EQ(got, backdrop.pixel(x, y)) << "bare at " << x << ", " << y;
                            ++bare;
                        }
                    }
                EXPECT_GT(letters, 0) << text.toStdString();
                EXPECT_GT(edges, 0) << text.toStdString();
                EXPECT_GT(bare, 0) << text.toStdString();
            }
}

TEST(BufferDrawing, AStampedLabelMayComeInTwoParts)
{
    QImage printed = Backdrop(120, 30);
    QImage stamped = printed;
    PrintInto(printed, NavMapSystemFont(), 3, 4, Green, QStringLiteral("Nexus System"));
    StampText(stamped, NavMapSystemFont(), 3, 4, Green, u"Nexus", u" System");
    EXPECT_LE(LargestStep(stamped, printed), 1);
    EXPECT_NE(stamped, Backdrop(120, 30));
}

TEST(BufferDrawing, ALabelStampedBeforeAllocatesNothing)
{
    if (!test::HeapAllocationsCounted())
        GTEST_SKIP() << "the sanitizers keep their own allocator";
    QImage pic = Backdrop(100, 30);
    StampText(pic, LidarFont(), 2, 2, Green, u"s12", u"[Nexus]");
    const long long before = test::HeapAllocationCount();
    StampText(pic, LidarFont(), 40, 9, Green, u"s12", u"[Nexus]");
    StampText(pic, LidarFont(), 3, 3, 0xFFD2D2D2, u"s12[Nexus]");
    StampEdgedText(pic, LidarFont(), 30, 12, Green, TextEdgeColour, u"s12", u"[Nexus]");
    EXPECT_EQ(test::HeapAllocationCount() - before, 0);
}

TEST(BufferDrawing, ABufferNotMadeYetIsLeftAlone)
{
    QImage none;
    PrintInto(none, ViewTextFont(), 0, 0, Green, QStringLiteral("JUMP GATE"));
    StampText(none, ViewTextFont(), 0, 0, Green, u"JUMP GATE");
    StampEdgedText(none, ViewTextFont(), 0, 0, Green, TextEdgeColour, u"JUMP GATE");
    EXPECT_TRUE(none.isNull());
}
