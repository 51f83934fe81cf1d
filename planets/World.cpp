/*
 * Lays out a new world. Planet 0 is the home colony at the origin, and planets 1 onward are
 * scattered in 60000-pixel squares whose corner depends on the index band. Some later planets move
 * into rogue systems, and then come the gate and sun markers and the stores. Every random draw
 * comes from g.Rnd in a fixed order, so reordering the draws changes every later planet.
 */
#include "planets/World.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "planets/Stores.h"

namespace kestrov {

namespace {

constexpr const char* kTrueNames[PlanetCount] = {
    "Nexus", "Cambria", "Natulia", "Zimpow", "Summa-Khar", "Aarkan", "Chrystalia",
    "Lizzard", "Carolynia", "Nutouche", "Sarass", "Spaddus", "Elontro", "Tyrell",
    "Nevermore", "Avalon-Prime", "Tranton", "Chichlia", "Sammir", "Tocnken", "Avalon Minor",
    "Essex", "Zosec", "Wallen", "Xanadu", "Omnibus", "Mitaka", "Bennells",
    "Esher", "Xonati", "Callibar", "Panzala", "Kyote", "Manchuia", "Dantona",
    "Igopyp", "Inthmar-Talia", "Oro", "Wantol", "Alpha-Delta", "Ender",
};

constexpr std::int32_t SmallPlanet = 98;
constexpr double ClusterSide = 60000;
constexpr double GateOffset = 150;

struct Base {
    double y, x;
};

// The top-left corner of the cluster planet i is placed in; planets 36..40
// keep the previous planet's corner unless they found a rogue system.
Base ClusterBase(std::int32_t i, Base previous)
{
    // For example, planet 15 falls in the second band, so its corner is y 200000, x -200000.
    if (i <= 10)
        return {-30000, -30000};
    if (i <= 20)
        return {200000, -200000};
    if (i <= 30)
        return {200000, -500000};
    if (i <= 35)
        return {300000, 300000};
    return previous;
}

} // namespace

QString TruePlanetName(std::int32_t planet)
{
    return QString::fromLatin1(kTrueNames[planet]);
}

QString UnknownPlanetName(std::int32_t planet)
{
    return QStringLiteral("Unknown #") + Format(static_cast<double>(planet), QStringLiteral("000"));
}

void SetPlanetNames(Game& g)
{
    for (std::int32_t p = 0; p < PlanetCount; ++p)
        g.Planets[p].RealName = TruePlanetName(p);
}

void CreateWorld(Game& g)
{
    const bool big = g.options.bigPlanetsOn();
    g.Planets.reset();

    Planet& home = g.Planets[0];
    home.PosY = 0;
    home.PosX = 0;
    home.Active = 1;
    home.Kind = ColonyIndustrial;
    home.NavImage = 1;
    home.DrawSize = big ? 3 * SmallPlanet : SmallPlanet;

    SetPlanetNames(g);

    Base base{0, 0};
    for (std::int32_t i = 1; i < PlanetCount; ++i) {
        Planet& planet = g.Planets[i];
        planet.IsSystemCenter = False16;
        // For each planet the draws run in this order: kind, then draw size (only with big
        // planets), then the rogue test (only from planet 36, since the && skips it below that),
        // then y and x.
        planet.Kind = static_cast<std::int32_t>(Int(g.Rnd() * 3.0 + 1));
        planet.NavImage = 1;
        planet.Name = UnknownPlanetName(i);
        planet.DrawSize = big ? static_cast<std::int32_t>(Int(g.Rnd() * 3.0 + 1)) * SmallPlanet : SmallPlanet;

        base = ClusterBase(i, base);
        // A rogue corner stays in base, and ClusterBase hands it back for the following indexes.
        // Later planets therefore gather round the rogue centre until another roll moves it.
        if (i >= 36 && Int(g.Rnd() * 6.0 + 1) == 3) {
            // A rogue system anywhere within two million pixels, without a gate.
            base.y = Int(g.Rnd() * 4000000.0 - 2000000);
            base.x = Int(g.Rnd() * 4000000.0 - 2000000);
            planet.IsSystemCenter = True16;
        }
        planet.PosY = Int(g.Rnd() * ClusterSide + base.y);
        planet.PosX = Int(g.Rnd() * ClusterSide + base.x);
        planet.Active = 1;
    }

    // The centres are marked after the loop because the loop clears IsSystemCenter on planets 11,
    // 21 and 31.
    home.IsSystemCenter = True16;
    // This needs SetPlanetNames above, so the home planet is listed by its true name from the
    // start.
    home.Name = home.RealName;
    for (std::int32_t centre : GateCentres)
        g.Planets[centre].IsSystemCenter = True16;

    for (std::int32_t m = 0; m < 4; ++m) {
        SystemMarker& gate = g.SystemMarkers[m];
        // Each gate sits 150 pixels up and to the left of its centre planet.
        gate.PosY = g.Planets[GateCentres[m]].PosY - GateOffset;
        gate.PosX = g.Planets[GateCentres[m]].PosX - GateOffset;
        gate.Frame = 1;
        gate.Kind = MarkerGate;
        gate.FrameCount = 10;
    }
    SystemMarker& sun = g.SystemMarkers[4];
    sun.PosY = -250;
    sun.PosX = 0;
    sun.Frame = 1;
    sun.Kind = MarkerSun;
    sun.FrameCount = 2;

    BuildPlanetStores(g);
}

} // namespace kestrov
