#include "core/WorldInvariants.h"

#include "core/Codes.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/RoundTripText.h"
#include "core/SaveGame.h"
#include "core/WorldBounds.h"

#include <algorithm>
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
    // An item code that is a commodity or the one code allowed beside them
    // (an empty hold slot, a fuel stop); the name has the place (%n) for the
    // code.
    template <class Name>
    void item(std::int32_t item, std::int32_t besides, const Name& what)
    {
        if (item != besides && (item < 0 || item >= CommodityCount))
            problems << what().arg(item);
    }
};

template <class Owner>
void CheckRoute(Checker& c, const Route& r, const Owner& owner)
{
    c.range(r.Count, 0, std::min(r.Waypoints.size(), MaxRouteWaypoints),
            [&] { return owner() + QStringLiteral(" route length"); });
    for (std::int32_t w = 0; w < r.Count && w < r.Waypoints.size(); ++w) {
        const Waypoint& p = r.Waypoints[w];
        const auto at = [&] { return owner() + QStringLiteral(" waypoint %1").arg(w); };
        c.range(p.Planet, 0, PlanetCount - 1, [&] { return at() + QStringLiteral(" planet"); });
        c.item(p.Item, FuelStopItem, [&] { return at() + QStringLiteral(" item %1 is no commodity"); });
    }
}

void CheckShip(Checker& c, const Game& g, std::int32_t i)
{
    const Ship& s = g.Ships[i];
    const auto owner = [&] { return QStringLiteral("ship %1").arg(i); };
    if (!s.inUse()) {
        // A free slot keeps no pilot (the pilots' side is checked with them).
        c.fail(s.Pilot != -1, [&] { return owner() + QStringLiteral(" is free but keeps pilot %1").arg(s.Pilot); });
        return;
    }
    c.range(s.Model, 0, g.ShipModels.ub(), [&] { return owner() + QStringLiteral(" model"); });
    c.range(s.Weapon, 0, g.Weapons.ub(), [&] { return owner() + QStringLiteral(" weapon"); });
    c.range(s.Heading, 1, 48, [&] { return owner() + QStringLiteral(" heading"); });
    c.fail(!IsValidTarget(s.Target), [&] { return owner() + QStringLiteral(" target %1 is no target").arg(s.Target); });
    c.fail(s.CargoUB != s.Cargo.ub(), [&] {
        return owner() + QStringLiteral(" hold bound %1 differs from its %2 slots").arg(s.CargoUB).arg(s.Cargo.size());
    });
    c.range(s.Cargo.size(), 0, MaxCargoSlots, [&] { return owner() + QStringLiteral(" hold's slots"); });
    for (std::int32_t k = 0; k < s.Cargo.size(); ++k)
        c.item(s.Cargo[k].Item, CargoEmpty, [&] {
            return owner() + QStringLiteral(" cargo slot %1 holds item %2").arg(k);
        });
    c.fail(s.Pilot != -1 && !g.Pilots.contains(s.Pilot), [&] {
        return owner() + QStringLiteral(" pilot %1 is no pilot slot").arg(s.Pilot);
    });
    if (g.Pilots.contains(s.Pilot)) {
        const Pilot& p = g.Pilots[s.Pilot];
        c.fail(p.Ship != i || p.Active == False16, [&] {
            return owner()
                + QStringLiteral(" has pilot %1, who is not hired for it (ship %2)").arg(s.Pilot).arg(p.Ship);
        });
    }
    if (s.Target >= 0 && s.Target < PlanetCount) {
        // A planet target's destination point is that planet's, by the rule
        // of the flown ship or of the others (they differ by far less than
        // this): never the point a ship had before in that slot.
        constexpr double Tolerance = 250;
        const AutopilotPoint point = PlanetPoint(g, s.Target);
        c.fail(std::abs(s.DestY - point.Y) > Tolerance || std::abs(s.DestX - point.X) > Tolerance,
               [&] {
                   return owner() + QStringLiteral(" heads for planet %1 but its destination (%2, %3) lies elsewhere")
                                        .arg(QString::number(s.Target), RoundTripText(s.DestY), RoundTripText(s.DestX));
               });
    }
    CheckRoute(c, s.Route, owner);
}

} // namespace

QStringList CheckWorldInvariants(const Game& g)
{
    Checker c;
    c.fail(!g.Ships.contains(g.CurShip) || !g.Ships[g.CurShip].inUse(), [&] {
        return QStringLiteral("the flown ship %1 is not a ship of the fleet").arg(g.CurShip);
    });
    // Everything the save holds, by the save's own rules: the numbers
    // within their bounds in every fleet slot, free ones too, and in the
    // planets, gates, commodities, pilots and engines.
    const QString unsavable = CheckSavableWorld(g);
    c.fail(!unsavable.isEmpty(), [&] { return QStringLiteral("the save would refuse the world: ") + unsavable; });
    // Money saturates at its range's ends: cash is never past them.
    c.fail(!g.Cash.inRange(), [&] {
        return QStringLiteral("the cash (raw %1) is outside money's range").arg(g.Cash.raw());
    });
    c.range(g.CurPlanet, 0, PlanetCount - 1, [&] { return QStringLiteral("the current planet"); });

    c.range(g.Ships.size(), 1, MaxFleetSlots, [&] { return QStringLiteral("the fleet's slots"); });
    c.range(g.Pilots.size(), 0, MaxPilotSlots, [&] { return QStringLiteral("the pilots' slots"); });
    c.range(g.NewsLog.size(), 0, MaxNewsLogLines, [&] { return QStringLiteral("the news log's lines"); });
    c.range(g.Engines.size(), 0, MaxEngines, [&] { return QStringLiteral("the engine catalogue"); });
    for (std::int32_t i = 0; i <= g.Ships.ub(); ++i)
        CheckShip(c, g, i);
    for (std::int32_t i = 0; i < PresetCount; ++i)
        CheckRoute(c, g.Presets[i], [&] { return QStringLiteral("preset %1").arg(i + 1); });

    for (std::int32_t i = 0; i <= g.Pilots.ub(); ++i) {
        const Pilot& p = g.Pilots[i];
        if (p.Active == False16 || p.Ship == -1)
            continue;
        const auto owner = [&] { return QStringLiteral("pilot %1").arg(i); };
        c.fail(!g.Ships.contains(p.Ship), [&] {
            return owner() + QStringLiteral(" flies ship %1, no ship slot").arg(p.Ship);
        });
        if (g.Ships.contains(p.Ship)) {
            const Ship& s = g.Ships[p.Ship];
            c.fail(!s.inUse() || s.Pilot != i, [&] {
                return owner() + QStringLiteral(" flies ship %1, which has pilot %2").arg(p.Ship).arg(s.Pilot);
            });
        }
    }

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
