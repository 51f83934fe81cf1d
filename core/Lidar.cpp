#include "core/Lidar.h"

#include "core/BufferDrawing.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "platform/Blit.h"

#include <algorithm>
#include <cmath>

namespace kestrov {

namespace {

constexpr QRgb TargetLineColour = 0xFF5A5A5A; // RGB(90, 90, 90)
constexpr QRgb ShipDotColour = 0xFF00FF00;    // RGB(0, 255, 0)
constexpr QRgb RangeLabelColour = 0xFF6E3A00; // RGB(110, 58, 0)
constexpr QRgb GaugeDark = 0xFF292929;        // RGB(41, 41, 41)
constexpr QRgb GaugeLight = 0xFF797979;       // RGB(121, 121, 121)
constexpr QRgb BandColours[4] = {
    0xFFE10000, // RGB(225, 0, 0) red
    0xFFFF8A00, // RGB(255, 138, 0) orange
    0xFFFFE100, // RGB(255, 225, 0) yellow
    0xFF00E100, // RGB(0, 225, 0) green
};

// A line of one pixel from column x1 up to (not including) column x2 on row
// y, clipped to the picture.
void HLine(QImage& pic, int y, double x1, double x2, QRgb colour)
{
    if (y < 0 || y >= pic.height())
        return;
    const double w = pic.width();
    const int from = static_cast<int>(std::clamp(RoundHalfEven(x1), 0.0, w));
    const int to = static_cast<int>(std::clamp(RoundHalfEven(x2), 0.0, w));
    if (from >= to)
        return;
    const QImage::Format f = pic.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) {
        for (int x = from; x < to; ++x)
            SetPixelV(pic, x, y, colour);
        return;
    }
    // A row of 32-bit pixels is filled at once, as SetPixelV sets each one.
    auto* row = reinterpret_cast<QRgb*>(pic.scanLine(y));
    std::fill(row + from, row + to, colour | 0xFF000000u);
}

// The lidar screen: the 100 x 100 lidar buffer, each pixel a 2 x 2 block.
void EnlargeTwice(QImage& screen, const QImage& lidar)
{
    const int w = std::min(lidar.width(), screen.width() / 2);
    const int h = std::min(lidar.height(), screen.height() / 2);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(lidar.constScanLine(y));
        auto* top = reinterpret_cast<QRgb*>(screen.scanLine(2 * y));
        for (int x = 0; x < w; ++x)
            top[2 * x] = top[2 * x + 1] = in[x] | 0xFF000000u;
        std::copy(top, top + 2 * w, reinterpret_cast<QRgb*>(screen.scanLine(2 * y + 1)));
    }
}

} // namespace

std::int32_t ToPixel(double v)
{
    if (std::isnan(v))
        return FarPixel; // a point past every double: as far as any
    return CLng(std::clamp(v, -double{FarPixel}, double{FarPixel}));
}

QString LidarRangeLabel(std::int32_t lidarRange)
{
    return Trim(Str(lidarRange / 4)) + QLatin1Char('x');
}

namespace {

// The range label of the lidar's range, made again only when the range
// changes.
const QString& RangeLabelShown(std::int32_t lidarRange)
{
    static std::int32_t range = 0;
    static QString label = LidarRangeLabel(range);
    if (lidarRange != range) {
        label = LidarRangeLabel(lidarRange);
        range = lidarRange;
    }
    return label;
}

// The target line's end in view offsets from the flown ship: the
// destination point moved from the navigation frame (home planet at its
// reference) into the view.
QPointF DestinationOffset(const Game& g)
{
    const Ship& ship = g.Ships[g.CurShip];
    const QPointF home = HomePlanetAnchor(g);
    return {ship.DestX + home.x() - g.ViewMargin + 50, ship.DestY + home.y() - g.ViewMargin + 50};
}

} // namespace

QPoint NavMapPoint(const Game& g, double dy, double dx)
{
    const double scale = g.NavZoom * 0.5;
    if (scale == 0)
        return {g.NavCentre, g.NavCentreY};
    return {ToPixel(dx / scale + g.NavCentre), ToPixel(dy / scale + g.NavCentreY)};
}

QPointF HomePlanetAnchor(const Game& g)
{
    return {RoundHalfEven(g.Planets[0].PosX + 150), RoundHalfEven(g.Planets[0].PosY + 150)};
}

QPointF NavMapOffset(const Game& g, int x, int y)
{
    const double scale = g.NavZoom * 0.5;
    return {(x - g.NavCentre) * scale, (y - g.NavCentreY) * scale};
}

QPoint NavMapDestination(const Game& g)
{
    const QPointF d = DestinationOffset(g);
    return NavMapPoint(g, d.y(), d.x());
}

void DrawTargetLine(Game& g)
{
    if (g.flown().Target == TargetNone)
        return;
    const QPointF d = DestinationOffset(g);
    const double lidarScale = g.LidarRange * 0.5;
    DrawLine(g.LidarBuffer, 50, 50, ToPixel(d.x() / lidarScale + 50), ToPixel(d.y() / lidarScale + 50),
         TargetLineColour);

    if (g.NavScreenOpen != False16 && g.NavZoom != 0) {
        const QPoint end = NavMapDestination(g);
        DrawLine(g.NavBuffer, g.NavCentre, g.NavCentreY, end.x(), end.y(), TargetLineColour);
    }
}

void PrintOnLidar(Game& g, std::int32_t x, std::int32_t y, QRgb colour, QStringView text)
{
    StampText(g.LidarBuffer, LidarFont(), x, y, colour, text);
}

void BlitLidar(Game& g)
{
    if (g.LidarPower != 1)
        return;
    SetPixelV(g.LidarBuffer, 50, 50, ShipDotColour);
    PrintOnLidar(g, 1, 1, RangeLabelColour, RangeLabelShown(g.LidarRange));
    QImage& screen = g.Cockpit.lscr;
    if (screen.size() != QSize(200, 200) || screen.format() != QImage::Format_RGB32)
        screen = QImage(200, 200, QImage::Format_RGB32);
    if (g.LidarBuffer.depth() == 32)
        EnlargeTwice(screen, g.LidarBuffer);
    else
        StretchBlt(screen, 0, 0, 200, 200, g.LidarBuffer, 0, 0, 100, 100);
    ++g.Cockpit.LidarScreenChanges;
}

void ShowTargetRange(Game& g, double y1, double x1, double y2, double x2)
{
    // Far points keep a finite distance.
    const double d = Distance(y1, x1, y2, x2);
    constexpr QStringView pattern = u"range: ###,###,##0";
    ShowFormatted(g.Cockpit.lblRange, d, pattern);
    if (g.NavScreenOpen != False16)
        ShowFormatted(g.NavScreen.lblRange, d, pattern);
}

void DrawGauge(QImage& pic, std::int32_t y, std::int32_t x, double value, std::int32_t max,
               std::int32_t& band, std::int32_t width)
{
    if (max == 0)
        return;
    if (value < 0)
        value = 1.0;
    const double length = value * (static_cast<double>(width) / max);

    HLine(pic, y, x, x + width, GaugeDark);
    HLine(pic, y + 1, x, x + width, GaugeLight);
    HLine(pic, y + 2, x, x + width, GaugeDark);

    band = 3;
    if (length < width / 4.0 * 3)
        band = 2;
    if (length < width / 2.0)
        band = 1;
    if (length < width / 4.0)
        band = 0;

    for (int r = 0; r < 3; ++r)
        HLine(pic, y + r, x, x + length, BandColours[band]);
}

} // namespace kestrov
