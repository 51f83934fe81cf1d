#pragma once
// The flown ship's situation on the cockpit: the grey line to its target on
// the lidar (and on the navigation map while that is open), the finished
// lidar enlarged onto the lidar screen, the range to the target, and the bar
// gauges of the dashboard.
//
// The lidar buffer is 100 x 100; a view-buffer position p shows at lidar
// pixel 50 + (p - ViewMargin - c) / (LidarRange x 0.5), c an offset of each
// kind of object; the centre (50, 50) is the flown ship.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// The line from the ship to its target, on the lidar and, while the
// navigation screen is open, on the map. Nothing is drawn without a target.
void DrawTargetLine(Game& g);

// While the lidar is on: the ship's green dot, the range label ("35x" for a
// range of 140), and the whole buffer enlarged twice onto the lidar screen.
void BlitLidar(Game& g);

// "range: " and the distance from (y1, x1) to (y2, x2), on the cockpit and,
// while the navigation screen is open, on the map; a label is written only
// when its text changes.
void ShowTargetRange(Game& g, double y1, double x1, double y2, double x2);

// One horizontal bar gauge three pixels high with its top-left pixel at
// (x, y): the frame of full width, then a bar of value x (width / max)
// pixels, coloured by its length against quarters of the width (band 0 red,
// 1 orange, 2 yellow, 3 green; the band is also returned in band). A max of 0
// draws nothing and leaves band alone; a negative value shows as 1; a value
// above max draws past the frame.
void DrawGauge(QImage& pic, std::int32_t y, std::int32_t x, double value, std::int32_t max,
               std::int32_t& band, std::int32_t width);

// Text on the lidar buffer in the lidar's small font, its top-left corner
// at lidar pixel (x, y); a label printed before allocates nothing.
void PrintOnLidar(Game& g, std::int32_t x, std::int32_t y, QRgb colour, QStringView text);
// A place in a buffer (the view, the lidar, the map) or under the mouse as
// a whole pixel, halves to even. Any finite place beyond FarPixel on either
// side comes out as FarPixel or -FarPixel (NaN as FarPixel): far outside every buffer, so what is
// drawn there is clipped away, and still far inside the integers, so a
// sprite's or a box's size added to it cannot overflow.
constexpr std::int32_t FarPixel = 1'000'000'000;
std::int32_t ToPixel(double v);

// The navigation map's projection. One map pixel stands for NavZoom / 2
// view pixels and the flown ship's mark is the map's centre (NavCentre,
// NavCentreY): half its width, half its height. A view offset (dy, dx)
// from that mark lands on map pixel CLng(dx / (NavZoom x 0.5) + NavCentre),
// CLng(dy / (NavZoom x 0.5) + NavCentreY) (x, y). Far points stay far
// without overflowing.
QPoint NavMapPoint(const Game& g, double dy, double dx);
// The inverse: the view offset (y, x) of map pixel (x, y).
QPointF NavMapOffset(const Game& g, int x, int y);
// The home planet's reference in the navigation frame, in whole pixels
// (x, y): destination points are kept relative to it.
QPointF HomePlanetAnchor(const Game& g);
// Where the flown ship's destination point DestY, DestX lies on the map:
// the far end of its target line.
QPoint NavMapDestination(const Game& g);

// The lidar's range label for a range: LidarRange \ 4 and "x".
QString LidarRangeLabel(std::int32_t lidarRange);

} // namespace kestrov
