#include "core/GameFonts.h"

#include "support/GameFontsInstalled.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

constexpr GameFace AllFaces[] = {GameFace::Arial, GameFace::Verdana, GameFace::SmallFonts};

TEST(GameFonts, EachFaceIsDrawnByItsOwnFamily)
{
    KESTROV_REQUIRE_GAME_FONTS();
    EXPECT_EQ(FontFamily(GameFace::Arial), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FontFamily(GameFace::Verdana), QStringLiteral("DejaVu Sans"));
    for (GameFace face : AllFaces) {
        // The family that actually draws, whatever else the machine offers.
        EXPECT_EQ(QFontInfo(GameFont(face, 8.25)).family(), FontFamily(face));
        EXPECT_EQ(QFontInfo(GameFontPixels(face, 7, true)).family(), FontFamily(face));
    }
}

TEST(GameFonts, SizesStyleAndRenderingAreAsAsked)
{
    const QFont bold = GameFont(GameFace::Arial, 15.75, true, true);
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 15.75);
    EXPECT_TRUE(bold.bold());
    EXPECT_TRUE(bold.italic());
    const QFont small = GameFontPixels(GameFace::SmallFonts, 7);
    EXPECT_EQ(small.pixelSize(), 7);
    EXPECT_FALSE(small.bold());
    for (const QFont& f : {bold, small}) {
        EXPECT_EQ(f.hintingPreference(), QFont::PreferFullHinting);
        EXPECT_TRUE(f.styleStrategy() & QFont::NoSubpixelAntialias);
    }
}

// Text drawn into an off-screen buffer: the same pixels every time on every
// machine that has the game's fonts, whatever other fonts it has.
TEST(GameFonts, ArialTextHasLiberationSansMetrics)
{
    KESTROV_REQUIRE_GAME_FONTS();
    QImage buffer(200, 40, QImage::Format_RGB32);
    QPainter p(&buffer);
    p.setFont(GameFont(GameFace::Arial, 8.25, true));
    // The jump gate's label, bold 8.25 pt at the buffer's 96 dpi: Liberation
    // Sans's widths, hinted to whole pixels.
    EXPECT_EQ(p.fontMetrics().horizontalAdvance(QStringLiteral("JUMP GATE")), 63);
}

} // namespace
} // namespace kestrov
