// The picture registry and the game's art: every list has the count and the
// sizes the screens rely on, sprites point where their index says, and
// transparent pictures are clear where nothing is drawn.

#include "core/Table.h"
#include "resources/ScannerLayout.h"
#include "resources/Pictures.h"

#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>

using kestrov::Pictures;

namespace {

struct Shape {
    const char* list;
    int count;
    int width;
    int height;
};

// Lists whose pictures all have one size.
const Shape kShapes[] = {
    {"menuTitle", 1, 640, 240},     {"menuButtons", 6, 96, 40},    {"tipPicture", 1, 24, 24},
    {"clientShip", 1, 95, 105},     {"picButtons", 10, 80, 28},    {"ship1", 49, 32, 32},
    {"ship2", 49, 32, 32},          {"ship3", 49, 32, 32},         {"ship4", 49, 32, 32},
    {"ship5", 49, 98, 98},          {"ship6", 49, 32, 32},         {"imlLargeShips", 5, 128, 96},
    {"enemy1", 47, 72, 72},         {"weapon1", 8, 16, 16},        {"imlMissle1", 49, 24, 24},
    {"imlHt1", 11, 98, 98},         {"imlSun", 2, 98, 98},         {"imlCargo", 11, 32, 32},
    {"imlLidarScreen", 1, 100, 100}, {"lidar", 1, 202, 224},       {"imgPower", 2, 34, 18},
    {"imgLidarRange", 3, 90, 18},   {"imgTitleBarLogo", 1, 160, 22}, {"imgMin", 1, 18, 18},
    {"imgExit", 1, 18, 18},         {"picDash", 1, 132, 37},       {"picTargetViewer", 1, 200, 60},
    {"imgCIs", 1, 12, 12},          {"imgCIw", 1, 12, 12},         {"frmCargo.ImageList1", 16, 32, 32},
    {"frmPlanet.ImageList1", 11, 171, 50},   {"planetBackdrop", 1, 475, 207}, {"planetLaunch", 1, 93, 35},
    {"tradeClose", 1, 116, 32},     {"imlMale", 15, 42, 42},       {"imlFemale", 10, 42, 42},
    {"imlCombined", 25, 42, 42},    {"jumpGateButtons", 4, 270, 120},
    {"worldTitle", 1, 320, 44},     {"worldCaptions", 2, 96, 18},  {"shipSalesSell", 1, 80, 28},
    {"imlLogos", 4, 73, 48},        {"imgEngM", 3, 266, 200},
    {"hireButtons", 2, 48, 28},     {"wayButtons", 6, 98, 30},     {"frmListShips.ImageList1", 5, 32, 32},
    {"frmWayP.imgIndSrc", 2, 32, 24}, {"frmWayP.Image1", 1, 14, 126}, {"frmWayP.imgClearAllPresets", 1, 8, 8},
    {"frmWayP.cursor", 1, 32, 32},
    {"frmNav.ImageList1", 1, 16, 16},
    {"imlSlot1", 9, 32, 32},        {"slotCabinet", 2, 126, 278},  {"slotCoinSlot", 1, 29, 20},
    {"slotLever", 1, 23, 111},      {"casinoCursors", 2, 32, 32},
};

// Lists drawn over other pictures: nothing may show in their corners.
const char* const kTransparent[] = {"ship1",  "ship2",   "ship3",      "ship4",   "ship5",         "ship6",
                                    "enemy1", "weapon1", "imlMissle1", "imlSt1",  "imlHt1",        "imlSun",
                                    "imlCargo", "imlLargeShips", "frmCargo.ImageList1", "imgCIs", "imgCIw",
                                    "imgTitleBarLogo", "imlSlot1", "casinoCursors"};

const char* const kShipLists[] = {"ship1", "ship2", "ship3", "ship4", "ship5", "ship6"};

double Luma(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Direction of heading k in screen coordinates (x right, y down): heading 1
// up, each next one 7.5 degrees counter-clockwise.
QPointF HeadingDirection(int k)
{
    const double a = (k - 1) * 7.5 * M_PI / 180.0;
    return {-std::sin(a), -std::cos(a)};
}

// The brightest pixel of a picture (premultiplied, so faint pixels count
// little), relative to the picture's centre.
QPointF BrightestFromCentre(const QImage& image)
{
    QPoint best;
    double bestLuma = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double l = Luma(image.pixel(x, y));
            if (l > bestLuma) {
                bestLuma = l;
                best = {x, y};
            }
        }
    return QPointF(best.x() + 0.5 - image.width() / 2.0, best.y() + 0.5 - image.height() / 2.0);
}

double Degrees(QPointF a, QPointF b)
{
    const double cosine = (a.x() * b.x() + a.y() * b.y()) / (std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y()));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / M_PI;
}

// The picture turned counter-clockwise about its centre.
QImage Turned(const QImage& image, double degreesCcw)
{
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(image.width() / 2.0, image.height() / 2.0);
    p.rotate(-degreesCcw);
    p.translate(-image.width() / 2.0, -image.height() / 2.0);
    p.drawImage(0, 0, image);
    return out;
}

// How alike two silhouettes are: shared alpha over combined alpha.
double Overlap(const QImage& a, const QImage& b)
{
    double shared = 0, all = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int p = qAlpha(a.pixel(x, y)), q = qAlpha(b.pixel(x, y));
            shared += std::min(p, q);
            all += std::max(p, q);
        }
    return all > 0 ? shared / all : 0;
}

double AlphaSum(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y));
    return sum;
}

double MeanLuma(const QImage& image, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += Luma(image.pixel(x, y));
    return sum / (r.width() * r.height());
}

} // namespace

TEST(PictureRegistry, EveryListHasItsCountAndPictureSize)
{
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.list);
        ASSERT_TRUE(Pictures().has(s.list));
        ASSERT_EQ(Pictures().count(s.list), s.count);
        for (int k = 1; k <= s.count; ++k)
            EXPECT_EQ(Pictures().picture(s.list, k).size(), QSize(s.width, s.height)) << "picture " << k;
    }
}

TEST(PictureRegistry, PlanetsAndBackdropsHaveTheirOwnSizes)
{
    ASSERT_EQ(Pictures().count("imlSt1"), 29);
    for (int k = 1; k <= 29; ++k) {
        const int side = (k == 1 || k == 29) ? 98 : 100;
        EXPECT_EQ(Pictures().picture("imlSt1", k).size(), QSize(side, side)) << "planet picture " << k;
    }
    // starmap is indexed by LowResMode: element 0 the 600 view, 1 the 400.
    ASSERT_EQ(Pictures().count("starmap"), 2);
    EXPECT_EQ(Pictures().element("starmap", 0).size(), QSize(600, 600));
    EXPECT_EQ(Pictures().element("starmap", 1).size(), QSize(400, 400));
    EXPECT_EQ(&Pictures().element("imgPower", 1), &Pictures().picture("imgPower", 2));
    // The outfitters' two arrows and the map button.
    ASSERT_EQ(Pictures().count("outfitterButtons"), 3);
    EXPECT_EQ(Pictures().picture("outfitterButtons", 1).size(), QSize(40, 28));
    EXPECT_EQ(Pictures().picture("outfitterButtons", 2).size(), QSize(40, 28));
    EXPECT_EQ(Pictures().picture("outfitterButtons", 3).size(), QSize(230, 40));
}

TEST(PictureRegistry, KnowsExactlyTheGamesLists)
{
    QStringList expected;
    for (const Shape& s : kShapes)
        expected << s.list;
    expected << "imlSt1" << "starmap" << "outfitterButtons";
    QStringList names = Pictures().lists();
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST(PictureRegistry, UnknownListsAndIndexesThrow)
{
    EXPECT_FALSE(Pictures().has("frmGFX9"));
    EXPECT_EQ(Pictures().count("frmGFX9"), 0);
    EXPECT_THROW(Pictures().picture("frmGFX9", 1), kestrov::TableIndexError);
    EXPECT_THROW(Pictures().picture("ship1", 0), kestrov::TableIndexError);
    EXPECT_THROW(Pictures().picture("ship1", 50), kestrov::TableIndexError);
    EXPECT_THROW(Pictures().element("imgLidarRange", 3), kestrov::TableIndexError);
    EXPECT_TRUE(kestrov::RenderPictureList("frmGFX9").isEmpty());
}

TEST(PictureRegistry, DrawsTransparentlyAtThePoint)
{
    QImage buffer(80, 80, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(QColor(200, 0, 0));
    {
        QPainter p(&buffer);
        Pictures().draw(p, "ship1", 1, 10, 20);
    }
    EXPECT_EQ(buffer.pixel(10, 20), QColor(200, 0, 0).rgb()); // the sprite's clear corner
    EXPECT_EQ(buffer.pixel(5, 5), QColor(200, 0, 0).rgb());   // outside the sprite
    EXPECT_NE(buffer.pixel(26, 36), QColor(200, 0, 0).rgb()); // the hull
}

TEST(PictureRegistry, DrawsTheSamePicturesEveryTime)
{
    for (const char* list : {"enemy1", "imlSt1", "starmap", "frmPlanet.ImageList1", "imlFemale"}) {
        SCOPED_TRACE(list);
        const QList<QImage> again = kestrov::RenderPictureList(list);
        ASSERT_EQ(again.size(), Pictures().count(list));
        for (int k = 1; k <= again.size(); ++k)
            EXPECT_TRUE(again[k - 1] == Pictures().picture(list, k)) << "picture " << k;
    }
}

TEST(ShipSprites, TheNoseLampMarksTheHeading)
{
    // The brightest pixel of every ship is its white nose lamp: it lies in
    // the direction of the picture's heading, seen from the centre.
    for (const char* list : kShipLists) {
        for (int k = 1; k <= 48; ++k) {
            const QImage& image = Pictures().picture(list, k);
            const QPointF nose = BrightestFromCentre(image);
            EXPECT_LT(Degrees(nose, HeadingDirection(k)), 30.0) << list << " heading " << k;
            EXPECT_GT(std::hypot(nose.x(), nose.y()), image.width() * 0.2) << list << " heading " << k;
        }
    }
    // The cases of the cockpit's four quarters, spelled out.
    const QImage& up = Pictures().picture("ship1", 1);
    const QImage& left = Pictures().picture("ship1", 13);
    const QImage& down = Pictures().picture("ship1", 25);
    const QImage& right = Pictures().picture("ship1", 37);
    EXPECT_LT(BrightestFromCentre(up).y(), -8);
    EXPECT_LT(BrightestFromCentre(left).x(), -8);
    EXPECT_GT(BrightestFromCentre(down).y(), 8);
    EXPECT_GT(BrightestFromCentre(right).x(), 8);
}

TEST(ShipSprites, EachHeadingIsTheHullTurnedByItsAngle)
{
    // Picture k matches picture 1 turned (k - 1) x 7.5 degrees much better
    // than picture 1 turned the other way round or a quarter off.
    for (const char* list : {"ship1", "ship2", "ship3", "ship4", "ship5", "ship6", "imlMissle1"}) {
        const QImage& first = Pictures().picture(list, 1);
        for (int k = 2; k <= 48; k += 3) {
            const QImage& image = Pictures().picture(list, k);
            const double angle = (k - 1) * 7.5;
            const double right = Overlap(image, Turned(first, angle));
            EXPECT_GT(right, 0.7) << list << " heading " << k;
            EXPECT_GT(right, Overlap(image, Turned(first, angle + 180)) + 0.05) << list << " heading " << k;
            EXPECT_GT(right, Overlap(image, Turned(first, angle + 90)) + 0.05) << list << " heading " << k;
        }
    }
}

TEST(ShipSprites, SixDifferentHulls)
{
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
            if (a == 4 || b == 4)
                continue; // the Carrier is a size of its own
            EXPECT_LT(Overlap(Pictures().picture(kShipLists[a], 1), Pictures().picture(kShipLists[b], 1)), 0.8)
                << kShipLists[a] << " and " << kShipLists[b];
        }
}

TEST(TransparentPictures, CornersAreClear)
{
    for (const char* list : kTransparent) {
        for (int k = 1; k <= Pictures().count(list); ++k) {
            const QImage& image = Pictures().picture(list, k);
            const int r = image.width() - 1, b = image.height() - 1;
            for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << list << " picture " << k << " at " << corner.x() << ","
                                                          << corner.y();
        }
    }
}

TEST(Planets, GlobesAreClearOutsideTheirDisc)
{
    for (int k = 1; k <= 29; ++k) {
        const QImage& image = Pictures().picture("imlSt1", k);
        const double c = image.width() / 2.0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::hypot(x + 0.5 - c, y + 0.5 - c) > c && qAlpha(image.pixel(x, y)) != 0)
                    ++outside;
        EXPECT_EQ(outside, 0) << "planet picture " << k;
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << "planet picture " << k;
    }
}

TEST(Planets, NoTwoGlobesAlike)
{
    for (int a = 2; a <= 28; ++a)
        for (int b = a + 1; b <= 28; ++b)
            EXPECT_FALSE(Pictures().picture("imlSt1", a) == Pictures().picture("imlSt1", b)) << a << " and " << b;
}

TEST(Explosion, GrowsFromTheShipsCentreAndFadesAway)
{
    auto extent = [](const QImage& image) {
        double far = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 64)
                    far = std::max(far, std::hypot(x + 0.5 - 40, y + 0.5 - 40));
        return far;
    };
    const QImage& first = Pictures().picture("enemy1", 1);
    const QImage& early = Pictures().picture("enemy1", 8);
    const QImage& middle = Pictures().picture("enemy1", 20);
    EXPECT_LT(extent(first), extent(early));
    EXPECT_LT(extent(early), extent(middle));
    // Centred where the dead ship's centre is: 24 + 16 pixels in.
    double sx = 0, sy = 0, sa = 0;
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) {
            const int a = qAlpha(early.pixel(x, y));
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
            sa += a;
        }
    EXPECT_NEAR(sx / sa, 40, 3);
    EXPECT_NEAR(sy / sa, 40, 3);
    // It fades: the last drawn frame holds a sliver of the light of the
    // middle ones.
    EXPECT_LT(AlphaSum(Pictures().picture("enemy1", 46)), 0.05 * AlphaSum(middle));
    for (int k = 2; k <= 46; ++k)
        EXPECT_FALSE(Pictures().picture("enemy1", k) == Pictures().picture("enemy1", k - 1)) << "frame " << k;
}

// The light of an energy shot between two distances from its centre: the
// mean alpha and the summed red, green and blue over that ring of pixels.
struct ShotLight {
    double alpha = 0, red = 0, green = 0, blue = 0;
};

ShotLight LightBetween(const QImage& shot, double from, double to)
{
    ShotLight light;
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const double r = std::hypot(x + 0.5 - 8, y + 0.5 - 8);
            if (r < from || r >= to)
                continue;
            const QRgb p = shot.pixel(x, y);
            light.alpha += qAlpha(p);
            light.red += qRed(p);
            light.green += qGreen(p);
            light.blue += qBlue(p);
            ++n;
        }
    light.alpha /= std::max(n, 1);
    return light;
}

// The enemies' plasma is the one red shot and the one hollow ring, so
// incoming fire is told from any player's gun by colour and by shape; every
// gun's shot, the Anaconda 50's (picture 2) among them, is a solid ball.
TEST(EnergyShots, TheEnemiesPlasmaIsTheOneRedRingAndEveryGunFiresABall)
{
    using kestrov::EnemyShotPicture;
    ASSERT_EQ(Pictures().count("weapon1"), EnemyShotPicture);
    for (int k = 1; k <= EnemyShotPicture; ++k) {
        const QImage& shot = Pictures().picture("weapon1", k);
        const ShotLight all = LightBetween(shot, 0, 8);
        const bool red = all.red > 2.5 * std::max(all.green, all.blue);
        const ShotLight gap = LightBetween(shot, 2.4, 3.4);
        const ShotLight ring = LightBetween(shot, 4.0, 5.2);
        const bool hollow = ring.alpha > 1.3 * gap.alpha;
        EXPECT_EQ(red, k == EnemyShotPicture) << "picture " << k;
        EXPECT_EQ(hollow, k == EnemyShotPicture) << "picture " << k << ": gap " << gap.alpha << ", ring " << ring.alpha;
        // A hot heart: a gun's ball, and inside the enemies' ring.
        EXPECT_GT(qAlpha(shot.pixel(8, 8)), 200) << "picture " << k;
        for (int other = 1; other < k; ++other)
            EXPECT_FALSE(shot == Pictures().picture("weapon1", other)) << "pictures " << other << " and " << k;
    }
}

TEST(EnergyShots, EveryWeaponKindHasItsOwnPictureAndNoneIsTheEnemies)
{
    using kestrov::EnemyShotPicture;
    using kestrov::WeaponShotPicture;
    using kestrov::WeaponShotPictures;
    for (int kind = 1; kind <= WeaponShotPictures; ++kind)
        EXPECT_EQ(WeaponShotPicture(kind), kind);
    // Kinds no gun has (a missile is 0) draw no energy shot.
    for (int kind : {-1, 0, WeaponShotPictures + 1, EnemyShotPicture, 1000})
        EXPECT_EQ(WeaponShotPicture(kind), 0) << kind;
}

TEST(Animations, EveryFrameMoves)
{
    for (auto [list, last] : {std::pair{"imlHt1", 10}, std::pair{"imlCargo", 9}, std::pair{"imlSun", 2}})
        for (int k = 2; k <= last; ++k)
            EXPECT_FALSE(Pictures().picture(list, k) == Pictures().picture(list, k - 1)) << list << " frame " << k;
}

TEST(JumpGate, TheLabelSitsOnABrightCore)
{
    // The game prints "JUMP GATE" in RGB(10, 10, 10) from (19, 44) across the
    // gate: the running gate must be bright there for it to read.
    for (int k = 1; k <= 10; ++k)
        EXPECT_GT(MeanLuma(Pictures().picture("imlHt1", k), QRect(19, 44, 60, 12)), 140) << "frame " << k;
}

TEST(Scanner, RangeSelectorLightsTheChosenCell)
{
    using L = kestrov::art::ScannerLayout;
    for (int chosen = 0; chosen < 3; ++chosen) {
        const QImage& image = Pictures().element("imgLidarRange", chosen);
        for (int other = 0; other < 3; ++other) {
            if (other == chosen)
                continue;
            const QRect lit = L::RangeCell(chosen).translated(-L::Range.topLeft());
            const QRect dark = L::RangeCell(other).translated(-L::Range.topLeft());
            EXPECT_GT(MeanLuma(image, lit), MeanLuma(image, dark) + 40) << chosen << " against " << other;
        }
    }
    // The power switch: element 0 on (its lamp lit), element 1 off.
    const QRect lamp(4, 5, 9, 9);
    EXPECT_GT(MeanLuma(Pictures().element("imgPower", 0), lamp), MeanLuma(Pictures().element("imgPower", 1), lamp) + 60);
}

TEST(Scanner, FaceIsDarkSoBlipsShow)
{
    // Blips are single grey, green, yellow and purple pixels; the label is
    // dark amber at the top left.
    const QImage& face = Pictures().picture("imlLidarScreen", 1);
    EXPECT_LT(MeanLuma(face, face.rect()), 30);
    EXPECT_LT(MeanLuma(face, QRect(0, 0, 20, 8)), 20);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_LT(Luma(face.pixel(x, y)), 90) << x << "," << y;
    const QImage& frame = Pictures().picture("lidar", 1);
    EXPECT_LT(MeanLuma(frame, kestrov::art::ScannerLayout::Screen), 10);
}

TEST(Backdrops, StarfieldsAreOpaqueAndDim)
{
    for (int i = 0; i < 2; ++i) {
        const QImage& map = Pictures().element("starmap", i);
        EXPECT_TRUE(map.pixelColor(map.width() / 2, map.height() / 2).alpha() == 255);
        EXPECT_LT(MeanLuma(map, map.rect()), 30);
    }
}

TEST(CommodityIcons, SixteenDistinctIcons)
{
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            EXPECT_FALSE(Pictures().picture("frmCargo.ImageList1", a) == Pictures().picture("frmCargo.ImageList1", b))
                << a << " and " << b;
}

TEST(Portraits, CombinedListIsTheMenThenTheWomenAllDistinctAndOpaque)
{
    EXPECT_TRUE(Pictures().picture("imlCombined", 15) == Pictures().picture("imlMale", 15));
    EXPECT_TRUE(Pictures().picture("imlCombined", 16) == Pictures().picture("imlFemale", 1));
    for (int a = 1; a <= 25; ++a) {
        const QImage& portrait = Pictures().picture("imlCombined", a);
        for (QPoint corner : {QPoint(0, 0), QPoint(41, 0), QPoint(0, 41), QPoint(41, 41)})
            EXPECT_EQ(qAlpha(portrait.pixel(corner)), 255) << "portrait " << a;
        for (int b = a + 1; b <= 25; ++b)
            EXPECT_FALSE(portrait == Pictures().picture("imlCombined", b)) << a << " and " << b;
    }
}

TEST(StoreFronts, NameBandIsDarkForTheWhiteName)
{
    // The store's name is printed in white across the top of the front.
    for (int k = 1; k <= 11; ++k)
        EXPECT_LT(MeanLuma(Pictures().picture("frmPlanet.ImageList1", k), QRect(4, 3, 163, 11)), 40) << "front " << k;
}
