#include "planets/Discovery.h"

#include "core/Game.h"
#include "planets/TargetInfo.h"

namespace kestrov {

namespace {

// The navigation screen's planet tree is not built yet: it gets rebuilt here
// (FillNavPlanetTree) once it is.
void RefreshNavPlanetTree(Game&) {}

} // namespace

void RevealPlanet(Game& g, std::int32_t planet)
{
    Planet& p = g.Planets[planet];
    if (p.Name == p.RealName)
        return;
    p.Name = p.RealName;
    if (g.Ships.contains(g.CurShip) && g.flown().Target == planet)
        ShowTargetPicture(g);
    if (g.NavScreenOpen == True16)
        RefreshNavPlanetTree(g);
}

} // namespace kestrov
