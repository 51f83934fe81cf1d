#pragma once
// The planets in flight: every tick they move with the world, are
// discovered when they come into view and are drawn into the space view; on
// lidar ticks they are blipped on the lidar and the flown ship lands on a
// planet it is centred on. A landing opens the planet screen modally and
// waits for the launch.

#include <cstdint>

namespace kestrov {

class Game;
struct Planet;

// The planets' step of the game tick: world shift, landing (lidar ticks),
// navigation map (while it is open), lidar blips (lidar ticks), discovery
// and drawing, planet by planet.
void UpdatePlanets(Game& g);

// Draws picture `image` of imlSt1 into the view buffer with its top-left
// corner at (x, y) (buffer pixels). Plain: at its own size, and only when
// both x and y are above 0. "Big Planets": stretched, opaque, to a square of
// `size`, clipped at the buffer's left and top edges.
void DrawPlanetImage(Game& g, std::int32_t image, double x, double y, std::int32_t size);

// The view centre lies inside the planet's square, more than 25 pixels from
// its left and top edges (strict bounds on both axes).
bool PlanetIsCentred(const Game& g, const Planet& planet);

// The landing on planet p: top-off, CurPlanet, the trade lists, the
// captions, the pictures, discovery; then, unless the flown ship runs its
// route, the planet screen, and after the launch the ship stopped with its
// autopilot and landing system off.
void LandOnPlanet(Game& g, std::int32_t planet);

// Picture of imlSt1 for planet p in space and on the planet screens: the
// planet screens have one picture fewer to choose from.
std::int32_t PlanetPictureInSpace(std::int32_t planet);
std::int32_t PlanetPictureOnScreens(std::int32_t planet);

} // namespace kestrov
