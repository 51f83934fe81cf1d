#include "core/EngineServices.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/WorldBounds.h"
#include "flight/SpaceView.h"
#include "resources/Pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrov {

double Distance(double y1, double x1, double y2, double x2)
{
    const double dy = y1 - y2;
    const double dx = x1 - x2;
    const double squares = dy * dy + dx * dx;
    if (std::isfinite(squares))
        return std::sqrt(squares);
    // Past about 1e154 the squares overflow: the length without them.
    return std::hypot(dy, dx);
}

namespace {

// The part of a move that keeps every coordinate of the extent inside the
// places' bound. Rounding is monotonic, so the move is checked on the
// extent's ends alone and, where rounding would carry an end past the
// bound, made a hair shorter.
double MoveInside(double move, const Extent& e)
{
    if (move > 0) {
        double m = std::min(move, PlaceLimit - e.high);
        while (m > 0 && e.high + m > PlaceLimit)
            m = std::nextafter(m, 0.0);
        return std::max(m, 0.0);
    }
    if (move < 0) {
        double m = std::max(move, -PlaceLimit - e.low);
        while (m < 0 && e.low + m < -PlaceLimit)
            m = std::nextafter(m, 0.0);
        return std::min(m, 0.0);
    }
    return move; // none, or a NaN
}

template <class Each>
void ForFixedWorld(Game& g, Each each)
{
    for (Planet& p : g.Planets) {
        if (p.Active != 0)
            each(p.PosY, p.PosX);
    }
    for (std::int32_t i = 0; i < SystemMarkersUsed; ++i) {
        SystemMarker& m = g.SystemMarkers[i];
        if (m.Frame != 0)
            each(m.PosY, m.PosX);
    }
}

// Where the planets and gates lie.
FixedWorldExtent MeasureFixedWorld(Game& g)
{
    FixedWorldExtent e;
    ForFixedWorld(g, [&e](double py, double px) {
        e.Y.take(py);
        e.X.take(px);
    });
    return e;
}

// The move of (dy, dx) that the planets and gates within the extent can
// make together.
std::pair<double, double> FixedWorldMove(const FixedWorldExtent& e, double dy, double dx)
{
    return {MoveInside(dy, e.Y), MoveInside(dx, e.X)};
}

// Within this reach (2^32 px, far past any system's thousands of pixels)
// every planet and gate adds the flown ship's velocity itself.
constexpr double OwnDriftReach = 4294967296.0;

// One axis of the drift of a planet or gate, by the velocity v, for the
// planets and gates that lay within the extent as the drift began. Farther
// out each coordinate's sum would round by its own spacing, and planets on
// either side of a power of two would drift apart; there they all take the
// step that the coordinate farthest out takes, which is exact (the far one
// is larger than any velocity) and which every coordinate nearer in adds
// exactly while it keeps its power of two. Where rounding made that step
// longer than the velocity and it would carry an end of the extent past the
// places' bound, the far coordinate stops one spacing short instead.
double DriftStep(const Extent& e, double v)
{
    const double far = std::fabs(e.low) > std::fabs(e.high) ? e.low : e.high;
    if (!std::isfinite(far) || std::fabs(far) <= OwnDriftReach)
        return v;
    const double reached = far + v;
    const double step = reached - far;
    if (e.low + step >= -PlaceLimit && e.high + step <= PlaceLimit)
        return step;
    return std::nextafter(reached, far) - far;
}

} // namespace

void ShiftWorld(Game& g, double dy, double dx, WorldShift kind)
{
    const bool jump = kind == WorldShift::Jump;
    if (jump)
        ResetStarField(g);
    // What moves on its own stops at the places' bound, each for itself.
    // Free ship and enemy slots move too; they are not drawn.
    for (std::int32_t i = 0; i <= g.ShipsUB(); ++i) {
        if (jump && i == g.CurShip)
            continue;
        g.Ships[i].PosY = HeldTo(Bound::Place, g.Ships[i].PosY + dy);
        g.Ships[i].PosX = HeldTo(Bound::Place, g.Ships[i].PosX + dx);
    }
    for (Enemy& e : g.Enemies) {
        e.PosY = HeldTo(Bound::Place, e.PosY + dy);
        e.PosX = HeldTo(Bound::Place, e.PosX + dx);
        if (!jump) {
            e.ShotY = HeldTo(Bound::Place, e.ShotY + dy);
            e.ShotX = HeldTo(Bound::Place, e.ShotX + dx);
        }
    }
    // The planets and gates move together, as far as the bound lets them.
    // The move is captured by name: clang 14, which builds the fuzz targets,
    // takes no structured binding into a lambda.
    const auto [my, mx] = FixedWorldMove(MeasureFixedWorld(g), dy, dx);
    ForFixedWorld(g, [&, my = my, mx = mx](double& py, double& px) {
        py += my;
        px += mx;
    });
}

void KeepTheWorldInside(Game& g)
{
    g.DriftExtent = MeasureFixedWorld(g);
    Ship& ship = g.flown();
    const auto [vy, vx] = FixedWorldMove(g.DriftExtent, ship.VelY, ship.VelX);
    ship.VelY = vy;
    ship.VelX = vx;
}

void DriftWithTheWorld(Game& g, double& y, double& x)
{
    const Ship& ship = g.flown();
    y += DriftStep(g.DriftExtent.Y, ship.VelY);
    x += DriftStep(g.DriftExtent.X, ship.VelX);
}

void UpdateNavVector(Game& g)
{
    Ship& ship = g.flown();
    const Planet& target = g.Planets[ship.Target];
    const Planet& home = g.Planets[0];
    const double s = ship.PosX; // equal to PosY: the flown ship sits at the view centre
    ship.DestY = target.PosY - home.PosY - s + g.ViewMargin + 185;
    ship.DestX = target.PosX - home.PosX - s + g.ViewMargin + 175;
}

AutopilotPoint PlanetPoint(const Game& g, std::int32_t planet)
{
    const Planet& target = g.Planets[planet];
    const Planet& home = g.Planets[0];
    return {target.PosY - home.PosY - g.ViewMargin, target.PosX - home.PosX - g.ViewMargin};
}

void SetPlanetDestination(Game& g, std::int32_t i)
{
    if (i == g.CurShip) {
        UpdateNavVector(g);
        return;
    }
    Ship& ship = g.Ships[i];
    const AutopilotPoint point = PlanetPoint(g, ship.Target);
    ship.DestY = point.Y;
    ship.DestX = point.X;
}

void TakeDamage(Ship& ship, double damage)
{
    if (ship.Shields > damage) {
        ship.Shields -= damage;
    } else {
        // The shields' deficit may be as large as their bound: the hull's
        // loss stops at its own.
        ship.Hull = HeldTo(Bound::ShipAmount, ship.Hull - (damage - ship.Shields));
        ship.Shields = 0;
    }
}

void ClearTarget(Game& g)
{
    if (g.NavScreenOpen != False16) {
        g.Cockpit.lblNAV = NoTarget;
        g.NavScreen.lblNAV = NoTarget;
        g.NavScreen.imgTarget.clear();
    }
    g.Cockpit.lblRange = QStringLiteral("--");
    g.Cockpit.imgTarget.clear();
    ClearTargetViewer(g);
    g.flown().Target = TargetNone;
}

void ClearTargetViewer(Game& g)
{
    // Converted once and shared: a ship far from a lost target clears its
    // viewer every tick.
    static const QImage empty =
        Pictures().picture(QStringLiteral("picTargetViewer"), 1).convertToFormat(QImage::Format_RGB32);
    g.Cockpit.picTargetViewer = empty;
}

void UpdateCashDisplay(Game& g)
{
    const QString text = FormatMoney(g.Cash);
    g.Cockpit.lblCash = text;
    g.TradeCenter.lblCash = text;
}

} // namespace kestrov
