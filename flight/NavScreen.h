#pragma once
// The navigation screen frmNav: a borderless, maximised second window over
// the cockpit with the tree of known planets, a zoomable map of the region
// around the flown ship and a destination panel. The game runs on while it
// is open: every tick draws the map (the planets plot themselves onto it,
// planets/Landing.h) and DrawNavMap shows it in place of the space view.
//
// The map's projection is NavMapPoint (core/Lidar.h): the flown ship's mark
// at the map's centre, NavZoom / 2 view pixels to a map pixel.
//
// These are the screen's handlers; the window (flight/screens/frmNav.h)
// calls them and mirrors g.NavScreen.

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// Form_Load: the screen counts as open, shows the current destination (as
// its activation does, without the tree) and takes the zoom NavZoom.
void NavScreenLoaded(Game& g);
// Form_Activate: open again, the tree rebuilt and, for a planet
// destination, the destination shown (name, kind, picture) and hovered.
void NavScreenActivated(Game& g);
// Deactivation, lost focus, hiding and unloading: the map is no longer
// drawn and the cockpit presents the space view again.
void NavScreenDeactivated(Game& g);

// Slider1: the zoom, from 100 to 10000; "Zoom: " and the value.
void NavZoomChanged(Game& g, std::int32_t value);
constexpr std::int32_t NavZoomMin = 100;
constexpr std::int32_t NavZoomMax = 10000;

// The cursor over the map, in map pixels.
void NavMouseMoved(Game& g, double x, double y);
// A click on a tree node: the planet in its tag becomes the destination.
void NavNodeClicked(Game& g, std::int32_t tag);
// A click on the map at (x, y): the planet hovered in the last map pass,
// or, with none, the free point under the cursor (the inverse of the map's
// projection), which the target line and the autopilot then head for.
void NavMapClicked(Game& g, int x, int y);
// The "auto" label: the flown ship's autopilot on or off (thrust and route
// are left alone); both AUTO labels dark red until the tick recolours them.
void ToggleNavAutopilot(Game& g);

// The map is width x height pixels: both map buffers take that size and the
// flown ship's mark sits at their centre.
void LayoutNavMap(Game& g, int width, int height);

// Near the end of every tick while the screen is open: the target line,
// the ship's mark, and the finished map copied onto the visible one.
void DrawNavMap(Game& g);

// The colony kind for lblPtype: "Industrialized", "Farming Colony",
// "Mining Colony"; an empty text for any other kind.
QString ColonyKindText(std::int32_t kind);

} // namespace kestrov
