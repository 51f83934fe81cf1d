#include "core/EngineServices.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "flight/SpaceView.h"
#include "resources/Pictures.h"

#include <cmath>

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

void ShiftWorld(Game& g, double dy, double dx, WorldShift kind)
{
    const bool jump = kind == WorldShift::Jump;
    if (jump)
        ResetStarField(g);
    // Free ship and enemy slots move too; they are not drawn.
    for (std::int32_t i = 0; i <= g.ShipsUB(); ++i) {
        if (jump && i == g.CurShip)
            continue;
        g.Ships[i].PosY = WorldClamped(g.Ships[i].PosY + dy);
        g.Ships[i].PosX = WorldClamped(g.Ships[i].PosX + dx);
    }
    for (Enemy& e : g.Enemies) {
        e.PosY = WorldClamped(e.PosY + dy);
        e.PosX = WorldClamped(e.PosX + dx);
        if (!jump) {
            e.ShotY = WorldClamped(e.ShotY + dy);
            e.ShotX = WorldClamped(e.ShotX + dx);
        }
    }
    for (Planet& p : g.Planets) {
        if (p.Active != 0) {
            p.PosY = WorldClamped(p.PosY + dy);
            p.PosX = WorldClamped(p.PosX + dx);
        }
    }
    for (std::int32_t i = 0; i < SystemMarkersUsed; ++i) {
        SystemMarker& m = g.SystemMarkers[i];
        if (m.Frame != 0) {
            m.PosY = WorldClamped(m.PosY + dy);
            m.PosX = WorldClamped(m.PosX + dx);
        }
    }
}

void UpdateNavVector(Game& g)
{
    Ship& ship = g.flown();
    const Planet& target = g.Planets[ship.Target];
    const Planet& home = g.Planets[0];
    const double s = ship.PosX; // equal to PosY: the flown ship sits at the view centre
    ship.DestY = WorldClamped(target.PosY - home.PosY - s + g.ViewMargin + 185);
    ship.DestX = WorldClamped(target.PosX - home.PosX - s + g.ViewMargin + 175);
}

AutopilotPoint PlanetPoint(const Game& g, std::int32_t planet)
{
    const Planet& target = g.Planets[planet];
    const Planet& home = g.Planets[0];
    return {WorldClamped(target.PosY - home.PosY - g.ViewMargin),
            WorldClamped(target.PosX - home.PosX - g.ViewMargin)};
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
