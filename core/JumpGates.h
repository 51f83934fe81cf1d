#pragma once
// The jump gates and the sun in flight: the five system markers move with
// the world, animate and are drawn while in view. On lidar ticks a marker
// the flown ship is centred on acts while the landing system is on: a gate
// opens the jump gate screen, the sun burns shields and then hull.

namespace kestrov {

class Game;
struct SystemMarker;

// The markers' step of the game tick, after the planets: for markers 0 to 4
// (an empty one, frame 0, is skipped) world shift, then, inside the view
// window, the centring test (lidar ticks), drawing and animation. After the
// jump gate screen has closed the ship is stopped with its autopilot and
// landing system off, and the pass ends at once.
void UpdateJumpGates(Game& g);

// The view window of the markers: -ViewMargin to ViewSize on both axes,
// bounds included.
bool MarkerInView(const Game& g, const SystemMarker& marker);

// The view centre lies within 15 pixels of the marker's picture centre on
// both axes (strict bounds).
bool MarkerIsCentred(const Game& g, const SystemMarker& marker);

// The sun's burn on the flown ship: 12 points off the shields, what they
// cannot take off the hull.
void SunBurn(Game& g);

} // namespace kestrov
