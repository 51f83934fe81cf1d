#include "core/WorldInvariants.h"

#include "core/Codes.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/SaveGame.h"
#include "core/WorldBounds.h"

#include <cmath>

namespace kestrov {

namespace {

// Each check takes the name of what it looks at as a callable (a lambda
// building the text), called only for a problem: a sound world is checked
// without allocating, which keeps a long soak in the sanitizer build quick.
class Checker {
public:
    QStringList problems;

    template <class Name>
    void fail(bool broken, const Name& what)
    {
        if (broken)
            problems << what();
    }
    // A number of what the save does not hold, to its kind's bound.
    template <class Name>
    void number(double v, Bound kind, const Name& what)
    {
        if (!IsWithin(kind, v))
            problems << what() + QStringLiteral(" is ") + RoundTripText(v);
    }
    // Both coordinates of a point, under one name.
    template <class Name>
    void point(double x, double y, Bound kind, const Name& what)
    {
        number(x, kind, what);
        number(y, kind, what);
    }
    template <class Name>
    void range(std::int64_t v, std::int64_t low, std::int64_t high, const Name& what)
    {
        if (v < low || v > high)
            problems << what() + QStringLiteral(" %1 is outside %2..%3").arg(v).arg(low).arg(high);
    }
};

// A route's count never lies past its table of waypoints (the save's check
// holds the count and the waypoints themselves).
template <class Owner>
void CheckRouteTable(Checker& c, const Route& r, const Owner& owner)
{
    c.fail(r.Count > r.Waypoints.size(), [&] {
        return owner() + QStringLiteral(" route of %1 waypoints has a table of %2").arg(r.Count).arg(r.Waypoints.size());
    });
}

// What a ship in use keeps that the save's check does not see: its hold
// and its route inside their tables, and a planet target's point.
void CheckShip(Checker& c, const Game& g, std::int32_t i)
{
    const Ship& s = g.Ships[i];
    if (!s.inUse())
        return;
    const auto owner = [&] { return QStringLiteral("ship %1").arg(i); };
    c.fail(s.CargoUB != s.Cargo.ub(), [&] {
        return owner() + QStringLiteral(" hold bound %1 differs from its %2 slots").arg(s.CargoUB).arg(s.Cargo.size());
    });
    if (s.Target >= 0 && s.Target < PlanetCount) {
        // A planet target's destination point is that planet's, by the rule
        // of the flown ship or of the others (they differ by far less than
        // this): never the point a ship had before in that slot. A loaded
        // game takes it up anew (TakeUpLoadedTargets, core/GameStart.h).
        constexpr double Tolerance = 250;
        const AutopilotPoint point = PlanetPoint(g, s.Target);
        c.fail(std::abs(s.DestY - point.Y) > Tolerance || std::abs(s.DestX - point.X) > Tolerance,
               [&] {
                   return owner() + QStringLiteral(" heads for planet %1 but its destination (%2, %3) lies elsewhere")
                                        .arg(QString::number(s.Target), RoundTripText(s.DestY), RoundTripText(s.DestX));
               });
    }
    CheckRouteTable(c, s.Route, owner);
}

} // namespace

QStringList CheckWorldInvariants(const Game& g)
{
    Checker c;
    // Everything the save holds, by the save's own check: the tables' sizes,
    // every index and code, the links between ships and pilots, and the
    // numbers within their bounds, in every fleet slot, free ones too, and
    // in the planets, gates, commodities, pilots and engines.
    const QString unsavable = CheckSavableWorld(g);
    c.fail(!unsavable.isEmpty(), [&] { return QStringLiteral("the save would refuse the world: ") + unsavable; });

    // What the save does not hold, or the game start settles.
    c.range(g.CurPlanet, 0, PlanetCount - 1, [&] { return QStringLiteral("the current planet"); });
    for (std::int32_t i = 0; i <= g.Ships.ub(); ++i)
        CheckShip(c, g, i);
    for (std::int32_t i = 0; i < PresetCount; ++i)
        CheckRouteTable(c, g.Presets[i], [&] { return QStringLiteral("preset %1").arg(i + 1); });

    for (std::int32_t j = 0; j < EnemyCount; ++j) {
        const Enemy& e = g.Enemies[j];
        const auto owner = [&] { return QStringLiteral("enemy %1").arg(j); };
        c.range(e.Model, 0, g.ShipModels.ub(), [&] { return owner() + QStringLiteral(" model"); });
        c.range(e.Heading, 0, 48, [&] { return owner() + QStringLiteral(" heading"); });
        c.point(e.PosX, e.PosY, Bound::Place, [&] { return owner() + QStringLiteral(" position"); });
        c.point(e.VelX, e.VelY, Bound::Velocity, [&] { return owner() + QStringLiteral(" velocity"); });
        c.point(e.ShotX, e.ShotY, Bound::Place, [&] { return owner() + QStringLiteral(" shot"); });
        c.number(e.Strength, Bound::ShipAmount, [&] { return owner() + QStringLiteral(" strength"); });
        c.fail(e.DestPlanet != EnemyHunting && e.DestPlanet != EnemyIdle
                   && (e.DestPlanet < 0 || e.DestPlanet >= PlanetCount), [&] {
                       return owner() + QStringLiteral(" heads for planet %1").arg(e.DestPlanet);
                   });
    }

    for (std::int32_t j = 0; j < PodCount; ++j) {
        if (g.PodActive[j] == 0)
            continue;
        const auto owner = [&] { return QStringLiteral("pod %1").arg(j); };
        c.point(g.PodX[j], g.PodY[j], Bound::Place, [&] { return owner() + QStringLiteral(" position"); });
        c.point(g.PodVelX[j], g.PodVelY[j], Bound::Velocity, [&] { return owner() + QStringLiteral(" velocity"); });
    }

    for (std::int32_t k = 0; k < ShotCount; ++k) {
        const Shot& s = g.Shots[k];
        if (s.Active == False16)
            continue;
        c.fail(!IsValidTarget(s.Target), [&] {
            return QStringLiteral("shot %1 target %2 is no target").arg(k).arg(s.Target);
        });
    }
    return c.problems;
}

QStringList CheckBoughtShip(const Game& g, std::int32_t ship)
{
    Checker c;
    if (!g.Ships.contains(ship)) {
        c.fail(true, [&] { return QStringLiteral("the ship bought, %1, is no ship slot").arg(ship); });
        return c.problems;
    }
    const Ship& s = g.Ships[ship];
    const auto bought = [&] { return QStringLiteral("ship %1, bought this tick,").arg(ship); };
    c.fail(s.VelY != 0 || s.VelX != 0, [&] {
        return bought() + QStringLiteral(" moves at (%1, %2)").arg(RoundTripText(s.VelY), RoundTripText(s.VelX));
    });
    c.fail(s.ThrustMode != ThrustOff, [&] { return bought() + QStringLiteral(" thrusts (%1)").arg(s.ThrustMode); });
    c.fail(s.Speed != 0, [&] { return bought() + QStringLiteral(" has speed %1").arg(s.Speed); });
    c.fail(s.WantedHeading != 0, [&] {
        return bought() + QStringLiteral(" wants heading %1").arg(s.WantedHeading);
    });
    c.fail(s.TargetVelY != 0 || s.TargetVelX != 0, [&] {
        return bought() + QStringLiteral(" has target velocity (%1, %2)").arg(s.TargetVelY).arg(s.TargetVelX);
    });
    return c.problems;
}

} // namespace kestrov
