/*
 * Turns the flown ship's Target code into the target name and picture on the cockpit, copying both
 * to the navigation screen while it is open. TargetNone shows the ship's destination coordinates.
 * Codes above 800 show an enemy slot, codes 701 to 800 a cargo pod, and lower codes a planet.
 */
#include "planets/TargetInfo.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "planets/Landing.h"

namespace kestrov {

namespace {

const QString PlanetPictures = QStringLiteral("imlSt1");
const QString PodPictures = QStringLiteral("imlCargo");
const QString CoordinatePattern = QStringLiteral("###,###.00");

bool NavOpen(const Game& g) { return g.NavScreenOpen == True16; }

// The name line on the cockpit and, while it is open, on the navigation screen.
void ShowName(Game& g, const QString& caption)
{
    g.Cockpit.lblNAV = caption;
    if (NavOpen(g))
        g.NavScreen.lblNAV = caption;
}

void ShowPicture(Game& g, const PictureRef& picture)
{
    g.Cockpit.imgTarget = picture;
    if (NavOpen(g))
        g.NavScreen.imgTarget = picture;
}

} // namespace

QString EnemyTargetCaption(const Game& g, std::int32_t slot)
{
    // For slot 3 heading to a known planet, the caption is s3[ followed by that planet's Name and
    // ]. A hunting ship gives s3[INTERCEPT].
    const QString ship = QStringLiteral("s") + Trim(Str(slot));
    if (!g.Enemies.contains(slot))
        return ship;
    const std::int32_t dest = g.Enemies[slot].DestPlanet;
    if (dest == EnemyHunting)
        return ship + QStringLiteral("[INTERCEPT]");
    // An idle ship heads nowhere: only its slot is shown.
    if (!g.Planets.contains(dest))
        return ship;
    return ship + QStringLiteral("[") + g.Planets[dest].Name + QStringLiteral("]");
}

QString FreePointCaption(const Game& g)
{
    const Ship& ship = g.Ships[g.CurShip];
    // Y comes before X, with the two values three spaces apart.
    return Format(ship.DestY, CoordinatePattern) + QStringLiteral("   ") + Format(ship.DestX, CoordinatePattern);
}

void ShowTargetPicture(Game& g)
{
    const std::int32_t t = g.flown().Target;
    // Only existing planets with codes up to 600 get a picture; any other code leaves the picture
    // and name as they were.
    if (t > 600 || !g.Planets.contains(t))
        return;
    ShowPicture(g, PictureRef{PlanetPictures, PlanetPictureInSpace(t)});
    const QString& name = g.Planets[t].Name;
    g.Cockpit.lblNAV = name;
    if (NavOpen(g) && g.NavScreen.lblNAV != name)
        g.NavScreen.lblNAV = name;
}

void UpdateTargetInfo(Game& g)
{
    Ship& ship = g.flown();
    const std::int32_t t = ship.Target;
    if (t == TargetNone) {
        ShowName(g, FreePointCaption(g));
        ShowPicture(g, PictureRef{});
        ship.Target = TargetNone;
        ClearTarget(g);
        return;
    }
    // Every target other than TargetNone shows an unknown range.
    g.Cockpit.lblRange = UnknownRangeText;
    if (t > 800) {
        ShowName(g, EnemyTargetCaption(g, t - EnemyTargetBase));
    } else if (t > 700) {
        ShowName(g, QStringLiteral("Cargo"));
        ShowPicture(g, PictureRef{PodPictures, 1});
    } else {
        // For a planet code from 601 to 700, only the name changes, because ShowTargetPicture
        // ignores those codes.
        if (t >= 0 && g.Planets.contains(t))
            ShowName(g, g.Planets[t].Name);
        ShowTargetPicture(g);
    }
}

} // namespace kestrov
