/*
 * Reveals a planet's true name and refreshes the views that show it, skipping planets that are
 * already named.
 */
#include "planets/Discovery.h"

#include "core/Game.h"
#include "flight/ScreenLists.h"
#include "flight/TargetInfo.h"

namespace kestrov {

void RevealPlanet(Game& g, std::int32_t planet)
{
    Planet& p = g.Planets[planet];
    if (p.Name == p.RealName)
        return;
    p.Name = p.RealName;
    // The ship must exist before its target is read.
    if (g.Ships.contains(g.CurShip) && g.flown().Target == planet)
        ShowTargetPicture(g);
    if (g.NavScreenOpen == True16)
        FillNavPlanetTree(g);
}

} // namespace kestrov
