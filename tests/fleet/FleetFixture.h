#pragma once
// A trade world (planets/TradingFixture.h) whose home planet sits at
// (150, 150), so the flown ship's autopilot point is (0, 0) and a fleet ship
// of the same sprite size at (PosY, PosX) stands at (PosY - 384, PosX - 384).
#include "core/Game.h"
#include "planets/TradingFixture.h"

#include <initializer_list>

namespace kestrov::test {

inline std::unique_ptr<Game> MakeFleetGame()
{
    auto g = MakeTradeGame();
    g->Planets[0].PosY = 150;
    g->Planets[0].PosX = 150;
    Ship& s = g->flown();
    s.Model = 0;
    s.EngineThrust = 20000;
    s.Target = TargetNone;
    return g;
}

// Adds a live ship of model 0 standing at (y, x) in the autopilot's frame.
inline std::int32_t AddFleetShip(Game& g, const QString& name, double y = 0, double x = 0)
{
    const std::int32_t i = g.ShipsUB() + 1;
    g.Ships.redimPreserve(i);
    Ship& s = g.Ships[i];
    s.Name = name;
    s.Heading = 1;
    s.Model = 0;
    s.CargoUB = 9;
    s.Cargo.redim(9);
    s.FuelCapacity = 1000;
    s.Fuel = 1000;
    s.Mass = 50000;
    s.EngineThrust = 20000;
    s.PosY = y + g.flown().PosY;
    s.PosX = x + g.flown().PosX;
    return i;
}

inline void SetRoute(Ship& s, std::initializer_list<Waypoint> stops, std::int32_t current = 1,
                     Bool16 running = True16)
{
    s.Route.Count = static_cast<std::int32_t>(stops.size());
    s.Route.Waypoints.redim(s.Route.Count - 1);
    std::int32_t i = 0;
    for (const Waypoint& w : stops)
        s.Route.Waypoints[i++] = w;
    s.Route.Current = current;
    s.Route.Running = running;
}

// A waypoint that only flies to the planet.
inline Waypoint Visit(std::int32_t planet) { return Waypoint{planet, 0, 0, 0}; }

} // namespace kestrov::test
