#include "fleet/Autopilot.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Headings.h"
#include "core/ShipSprites.h"
#include "core/WorldBounds.h"
#include "fleet/WaypointActions.h"
#include "flight/TargetInfo.h"
#include "flight/Turning.h"
#include "planets/Discovery.h"

#include <cmath>

namespace kestrov {

namespace {

constexpr std::int32_t RouteResumePhase = 7;
// Beyond this distance the flown ship loses an object or free-point target.
constexpr double TargetLostDistance = 30000;
// Within this distance of an object target the ship thrusts gently.
constexpr double GentleThrustBelow = 15001;
constexpr double DefaultMass = 200000;
constexpr std::int32_t DefaultEngineThrust = 20000;

// Damping divisors, applied in turn to the braking factor.
constexpr double StrongBrake[] = {25, 10, 19, 64};
constexpr double MildBrake[] = {46, 10, 90, 90, 90};

void Damp(double& v, double k)
{
    if (v > k + 0.01)
        v -= k;
    if (v < -k - 0.01)
        v += k;
}

void MatchComponent(double& v, double target, double step)
{
    // A step past a target at the velocities' bound stops at the bound.
    if (v > target)
        v = HeldTo(Bound::Velocity, v - step);
    if (v < target)
        v = HeldTo(Bound::Velocity, v + step);
}

// Flies ship i for one pass; false when it arrived and the pass ends.
bool FlyShip(Game& g, std::int32_t i)
{
    // Running routes come back on every eleventh tick.
    if (g.Ships[i].Route.Running == True16 && g.TickPhase == RouteResumePhase) {
        ResumeRoute(g, i);
        g.Cockpit.lblActionColor = SwitchOnColor;
    } else {
        g.Cockpit.lblActionColor = SwitchOffColor;
    }

    // Where the ship is and how far it has to go.
    const AutopilotPoint at = AutopilotShipPoint(g, i);
    Ship& ship = g.Ships[i];
    const double d = Distance(at.Y, at.X, ship.DestY, ship.DestX);

    // An object or point out of range is lost; a planet never is.
    if (i == g.CurShip && d > TargetLostDistance && !IsPlanetTarget(ship.Target))
        ClearTarget(g);

    // The rest is for a ship under the autopilot.
    if (ship.AutopilotOn != 1)
        return true;

    // The steering step; the catalogue's Carrier steers past 106 and gets a negative step.
    const double step = (106 - g.ShipModels[ship.Model].Handling) / 90.0;

    // Near its destination (and nearer still to an object it follows) the
    // ship matches the target's velocity.
    if (d < ArrivalDistance)
        MatchTargetVelocity(g, step, i);
    if (IsObjectTarget(ship.Target)) {
        if (d < 2000)
            MatchTargetVelocity(g, step / 3, i);
        if (d < 5000)
            MatchTargetVelocity(g, step / 4, i);
    }

    // Its speed.
    const double speed = std::sqrt(ship.VelX * ship.VelX + ship.VelY * ship.VelY);

    // A routed ship trades at its waypoint planet and flies on.
    if (d < RouteArrivalDistance && IsPlanetTarget(ship.Target) && ship.Route.runs()) {
        RevealPlanet(g, ship.Target);
        DoWaypointAction(g, i);
        return false;
    }
    // Any other ship stops at its planet.
    if (d < ArrivalDistance && IsPlanetTarget(ship.Target)) {
        ship.VelY = 0;
        ship.VelX = 0;
        ship.AutopilotOn = 0;
        ship.ThrustMode = ThrustOff;
        return false;
    }

    // Turning towards the destination.
    ship.WantedHeading = GetHeadingToPoint(at.Y, at.X, ship.DestY, ship.DestX);
    std::int32_t heading = TurnTowards(ship.Heading, ship.WantedHeading);

    // A ship without mass or thrust gets the defaults.
    if (ship.Mass == 0)
        ship.Mass = DefaultMass;
    if (ship.EngineThrust == 0)
        ship.EngineThrust = DefaultEngineThrust;

    // Braking when the braking distance comes near.
    const double bd = BrakingDistance(ship.Mass, ship.EngineThrust, speed, d);
    if (bd * 1.6 > d)
        AutoBrake(g, i, d, true);
    if (bd * 1.05 > d)
        AutoBrake(g, i, d, false);

    // The heading wraps round the heading table.
    ship.Heading = static_cast<std::int16_t>(WrapTurnedHeading(heading));

    // Thrust only once the ship faces its destination.
    if (ship.Heading == ship.WantedHeading) {
        if (IsObjectTarget(ship.Target))
            ship.ThrustMode = d < GentleThrustBelow ? ThrustForward : ThrustForwardAlt;
        else
            ship.ThrustMode = d > bd ? ThrustForwardAlt : ThrustOff;
    }

    // The heading just set shows at once; the flown ship's own drawing
    // follows later in the tick.
    if (i == g.CurShip)
        DrawShipSprite(g, ship);
    return true;
}

} // namespace

AutopilotPoint AutopilotShipPoint(const Game& g, std::int32_t i)
{
    const Ship& flown = g.Ships[g.CurShip];
    const Ship& ship = g.Ships[i];
    double offY = 0;
    double offX = 0;
    if (i != g.CurShip) {
        offY = (flown.PosY + HalfSprite(g, flown)) - (ship.PosY + HalfSprite(g, ship));
        offX = (flown.PosX + HalfSprite(g, flown)) - (ship.PosX + HalfSprite(g, ship));
    }
    const Planet& home = g.Planets[0];
    return {150 - home.PosY - offY, 150 - home.PosX - offX};
}

void DoAutopilot(Game& g)
{
    const std::int32_t ub = g.ShipsUB();
    for (std::int32_t i = 0; i <= ub; ++i) {
        if (g.Ships[i].Heading == 0)
            continue;
        if (!FlyShip(g, i))
            return;
    }
}

void ResumeRoute(Game& g, std::int32_t i)
{
    Ship& ship = g.Ships[i];
    Route& route = ship.Route;
    if (route.Count < 1)
        return;
    if (route.Current < 1 || route.Count < route.Current)
        route.Current = 1;
    const std::int32_t planet = route.Waypoints[route.Current - 1].Planet;
    ship.AutopilotOn = 1;
    if (ship.Target == planet)
        return;
    ship.Target = planet;
    SetPlanetDestination(g, i);
    UpdateTargetInfo(g);
    ShowTargetPicture(g);
}

void MatchTargetVelocity(Game& g, double step, std::int32_t i)
{
    Ship& ship = g.Ships[i];
    MatchComponent(ship.VelY, -static_cast<double>(ship.TargetVelY), step);
    MatchComponent(ship.VelX, -static_cast<double>(ship.TargetVelX), step);
}

void AutoBrake(Game& g, std::int32_t i, double, bool strong)
{
    Ship& ship = g.Ships[i];
    double k = 2 * (ship.Mass + 400000) / (static_cast<std::int64_t>(ship.EngineThrust) + 100000);
    auto run = [&](const auto& divisors) {
        for (double divisor : divisors) {
            k /= divisor;
            Damp(ship.VelY, k);
            Damp(ship.VelX, k);
        }
    };
    if (strong)
        run(StrongBrake);
    else
        run(MildBrake);
}

double BrakingDistance(double mass, std::int32_t engineThrust, double speed, double d)
{
    double f = 9;
    if (d > 30000)
        f = d / 500;
    else if (d >= 1501)
        f = d / 200;
    return (mass + 400000) / (static_cast<std::int64_t>(engineThrust) + 100000) * speed * f;
}

} // namespace kestrov
