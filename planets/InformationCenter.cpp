/*
 * Sells a system map at a system centre and reveals the planets listed after it. Loading shows the
 * map button only on a centre. BuySystemMap asks, charges through PayOrRefuse, then walks forward
 * revealing each planet until it reaches the next centre or the end of the list.
 */
#include "planets/InformationCenter.h"

#include "core/Game.h"
#include "core/Purse.h"
#include "planets/Discovery.h"

namespace kestrov {

namespace {

constexpr Currency MapPrice = Currency(800);

} // namespace

void InformationCenterLoaded(Game& g)
{
    InformationCenterState& s = g.Outfitters.InformationCenter;
    s.MapVisible = g.Planets[g.CurPlanet].IsSystemCenter == True16;
    s.MapEnabled = true;
}

bool BuySystemMap(Game& g)
{
    if (g.ui().MessageBox(QStringLiteral("Yes, we have a map of this sector for $800, you want it?"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return false;
    // PayOrRefuse returns false when the cash falls short, and the map is then not sold.
    if (!PayOrRefuse(g, MapPrice, QStringLiteral("You don't have enough cash.")))
        return false;
    // The walk ends at the next system centre, which the map does not show.
    bool reachedCentre = false;
    // The walk starts after the landed planet, so the centre itself is not revealed again.
    for (std::int32_t p = g.CurPlanet + 1; p < PlanetCount; ++p) {
        if (g.Planets[p].IsSystemCenter == True16) {
            reachedCentre = true;
            break;
        }
        RevealPlanet(g, p);
    }
    g.ui().MessageBox(QStringLiteral("All the planets in this sector will now be listed on NAV and PNDX menus."));
    g.Outfitters.InformationCenter.MapEnabled = false;
    return reachedCentre;
}

} // namespace kestrov
