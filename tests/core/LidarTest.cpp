#include "core/Lidar.h"
#include "core/Numbers.h"
#include "flight/ShipSystemsFixture.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using test::MakeFlightGame;

constexpr QRgb Background = 0xFF0A0B0C;

QImage Canvas(int w = 300, int h = 10)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

// Pixels of row y from column x on that have the colour, in one run.
int RunLength(const QImage& image, int y, int x, QRgb colour)
{
    int n = 0;
    while (x + n < image.width() && image.pixel(x + n, y) == colour)
        ++n;
    return n;
}

// ---- Gauges ------------------------------------------------------------------------

struct GaugeCase {
    double value;
    int max;
    int wantBand;
    int wantPixels; // bar pixels from x = 1 on each of its three rows
};

class Gauge : public testing::TestWithParam<GaugeCase> {};

TEST_P(Gauge, ColoursTheBarByQuartersOfItsWidth)
{
    static constexpr QRgb Colours[] = {qRgb(225, 0, 0), qRgb(255, 138, 0), qRgb(255, 225, 0), qRgb(0, 225, 0)};
    const GaugeCase& c = GetParam();
    QImage pic = Canvas();
    std::int32_t band = -1;
    DrawGauge(pic, 3, 1, c.value, c.max, band, 130);
    EXPECT_EQ(band, c.wantBand);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(RunLength(pic, 3 + r, 1, Colours[c.wantBand]), c.wantPixels) << "row " << r;
    // The frame runs on to the full width where the bar stops short.
    if (c.wantPixels < 130) {
        EXPECT_EQ(pic.pixel(130, 3), qRgb(41, 41, 41));
        EXPECT_EQ(pic.pixel(130, 4), qRgb(121, 121, 121));
        EXPECT_EQ(pic.pixel(130, 5), qRgb(41, 41, 41));
    }
    EXPECT_EQ(pic.pixel(0, 4), Background);
    EXPECT_EQ(pic.pixel(1, 2), Background);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gauge,
    testing::Values(GaugeCase{100, 100, 3, 130},  // full: 130 pixels of green
                    GaugeCase{102, 100, 3, 133},  // 132.6 pixels, past the frame's end
                    GaugeCase{75, 100, 3, 97},    // three quarters exactly: green
                    GaugeCase{74, 100, 2, 96},
                    GaugeCase{50, 100, 2, 65},    // half exactly: yellow
                    GaugeCase{49, 100, 1, 64},
                    GaugeCase{25, 100, 1, 33},    // a quarter exactly: orange
                    GaugeCase{24, 100, 0, 31},
                    GaugeCase{400, 800, 2, 65},   // fuel of a bigger tank
                    GaugeCase{-5, 13, 0, 10}));   // below 0 shows as 1

TEST(DrawGauge, AMaximumOfZeroDrawsNothing)
{
    QImage pic = Canvas();
    std::int32_t band = 7;
    DrawGauge(pic, 3, 1, 50, 0, band, 130);
    EXPECT_EQ(band, 7);
    EXPECT_EQ(RunLength(pic, 3, 0, Background), pic.width());
}

TEST(DrawGauge, ABarLongerThanThePictureIsClipped)
{
    QImage pic = Canvas(132, 37);
    std::int32_t band = 0;
    DrawGauge(pic, 30, 1, 1e12, 100, band, 130);
    EXPECT_EQ(RunLength(pic, 30, 1, qRgb(0, 225, 0)), 131);
}

// ---- Lidar ------------------------------------------------------------------------

TEST(LidarRangeLabel, IsAQuarterOfTheRangeCut)
{
    for (const auto& [range, label] : {std::pair{120, "30x"}, std::pair{140, "35x"}, std::pair{141, "35x"},
                                       std::pair{280, "70x"}, std::pair{800, "200x"}})
        EXPECT_EQ(LidarRangeLabel(range), QString::fromLatin1(label));
}

TEST(BlitLidar, EnlargesTheLidarWithTheShipDotWhileItIsOn)
{
    auto g = MakeFlightGame();
    g->LidarBuffer.fill(Qt::black);
    g->LidarPower = 0;
    BlitLidar(*g);
    EXPECT_TRUE(g->Cockpit.lscr.isNull());
    EXPECT_EQ(g->Cockpit.LidarScreenChanges, 0u);
    EXPECT_EQ(g->LidarBuffer.pixel(50, 50), qRgb(0, 0, 0));

    g->LidarPower = 1;
    g->LidarBuffer.setPixel(99, 0, qRgb(1, 2, 3));
    BlitLidar(*g);
    ASSERT_EQ(g->Cockpit.lscr.size(), QSize(200, 200));
    EXPECT_EQ(g->Cockpit.LidarScreenChanges, 1u);
    for (int y : {100, 101})
        for (int x : {100, 101})
            EXPECT_EQ(g->Cockpit.lscr.pixel(x, y), qRgb(0, 255, 0));
    EXPECT_EQ(g->Cockpit.lscr.pixel(198, 1), qRgb(1, 2, 3));
    // The range label in its brown, near the top-left corner.
    bool label = false;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            label = label || (qRed(g->Cockpit.lscr.pixel(x, y)) > 40 && qBlue(g->Cockpit.lscr.pixel(x, y)) == 0);
    EXPECT_TRUE(label);
}

TEST(DrawTargetLine, DrawsTowardsTheTargetOnTheLidarAndTheOpenMap)
{
    auto g = MakeFlightGame();
    g->LidarRange = 140;
    g->Planets[0].PosY = -150;
    g->Planets[0].PosX = -150;
    g->NavBuffer = QImage(400, 400, QImage::Format_RGB32);
    g->NavBuffer.fill(Qt::black);
    g->NavCentre = 200;
    g->NavCentreY = 200;
    g->NavZoom = 200;
    g->NavScreenOpen = True16;
    g->LidarBuffer.fill(Qt::black);
    Ship& s = g->flown();
    s.DestX = 1450; // 20 lidar pixels right of the centre
    s.DestY = 50;

    s.Target = TargetNone;
    DrawTargetLine(*g);
    EXPECT_EQ(g->LidarBuffer.pixel(60, 50), qRgb(0, 0, 0));
    EXPECT_EQ(g->NavBuffer.pixel(207, 200), qRgb(0, 0, 0));

    s.Target = 3;
    DrawTargetLine(*g);
    EXPECT_EQ(g->LidarBuffer.pixel(60, 50), qRgb(90, 90, 90));
    EXPECT_EQ(g->LidarBuffer.pixel(60, 51), qRgb(0, 0, 0));
    EXPECT_EQ(g->LidarBuffer.pixel(71, 50), qRgb(0, 0, 0));
    EXPECT_EQ(g->NavBuffer.pixel(207, 200), qRgb(90, 90, 90));
}

TEST(ShowTargetRange, WritesTheDistanceToBothLabels)
{
    auto g = MakeFlightGame();
    ShowTargetRange(*g, 0, 0, 300, 400);
    EXPECT_EQ(g->Cockpit.lblRange, QStringLiteral("range: 500"));
    EXPECT_EQ(g->NavScreen.lblRange, QStringLiteral("Range:")); // the map is closed: its design text

    g->NavScreenOpen = True16;
    ShowTargetRange(*g, 10, 10, 10, 1244.4);
    EXPECT_EQ(g->Cockpit.lblRange, QStringLiteral("range: 1,234"));
    EXPECT_EQ(g->NavScreen.lblRange, QStringLiteral("range: 1,234"));
    ShowTargetRange(*g, 0, 0, 0, 0);
    EXPECT_EQ(g->Cockpit.lblRange, QStringLiteral("range: 0"));
}

// The label follows every distance as Format writes it, also where the
// whole number turns over, near a half and far away, and when a label was
// changed in between.
TEST(ShowTargetRange, FollowsEveryDistanceAsFormatWritesIt)
{
    auto g = MakeFlightGame();
    g->NavScreenOpen = True16;
    const double distances[] = {0.2,       0.4999995, 0.5,       0.5000004, 0.51,      1.49,
                                1.51,      1.5,       999.4,     999.6,     1000.4,    1234567.49,
                                1234567.5, 99999999.4999, 99999999.6, 123456789.5, 5e12, 2.5,
                                2.4999999999, 2.5000000001, 3.0000001, 2.9999999};
    for (int pass = 0; pass < 2; ++pass) {
        for (double d : distances) {
            ShowTargetRange(*g, 0, 0, 0, d);
            const QString expected = QStringLiteral("range: ") + Format(d, QStringLiteral("###,###,##0"));
            EXPECT_EQ(g->Cockpit.lblRange, expected) << d;
            EXPECT_EQ(g->NavScreen.lblRange, expected) << d;
            g->NavScreen.lblRange = QStringLiteral("range:    "); // a tree click clears the map's label
        }
    }
}

} // namespace
} // namespace kestrov
