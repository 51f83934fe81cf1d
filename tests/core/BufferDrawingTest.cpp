#include "core/BufferDrawing.h"

#include "support/GameFontsInstalled.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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
    {
        QPainter p(&pic);
        Box(p, 3, 4, 7, 8, Green);
        Dot(p, 5, 6, 0xFFBEBEBE);
    }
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

TEST(BufferDrawing, ABufferNotMadeYetIsLeftAlone)
{
    QImage none;
    PrintInto(none, ViewTextFont(), 0, 0, Green, QStringLiteral("JUMP GATE"));
    EXPECT_TRUE(none.isNull());
}
