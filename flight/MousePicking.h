#pragma once
// Picking the flown ship's target with the mouse on the cockpit: on the
// lidar screen lscr (200 x 200, the 100 x 100 lidar buffer shown twice its
// size) whatever blip the last lidar pass found under the cursor, or a free
// navigation point over empty space; in the viewport scr the enemy ship
// whose sprite lies under the cursor. Positions are in the control's own
// pixels, X from the left and Y from the top; buttons and modifiers do not
// matter.

#include <cstdint>

namespace kestrov {

class Game;

// The mouse moved over the lidar: its position in lidar-buffer pixels
// (halves to even), which the next lidar pass tests the blips against.
void lscr_MouseMove(Game& g, double x, double y);

// A click on the lidar acts on the hover code of the last lidar pass: an
// enemy, a cargo pod or a planet becomes the target; with nothing hovered
// the point under the cursor becomes a free navigation point.
void lscr_MouseDown(Game& g, double x, double y);

// The view-buffer pixel shown under the point (x, y) of a viewport scrWidth
// pixels wide: the presented square (PresentedSquare) is mapped back, 1:1
// in the solid presentation, scaled in the stretched one.
struct BufferPoint {
    std::int32_t Y = 0;
    std::int32_t X = 0;
};
BufferPoint ViewportToBuffer(const Game& g, double x, double y, std::int32_t scrWidth);

// A click in the viewport (scrWidth pixels wide): every live enemy whose
// sprite square holds the buffer pixel under the cursor becomes the target
// in turn, so the highest slot stays. A click on nothing changes nothing.
void scr_MouseDown(Game& g, double x, double y, std::int32_t scrWidth);

} // namespace kestrov
