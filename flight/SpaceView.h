#pragma once
// The space view: composed every tick in the view buffer, a square of
// ViewSize + 2 x ViewMargin pixels whose visible part starts at (ViewMargin,
// ViewMargin), then presented on the cockpit's viewport.
//
// This module owns the start and the end of that composition (the star
// backdrop, the 50 parallax stars, the presentation) and the two particle
// effects behind the flown ship (thrust exhaust and damage smoke). Every
// table is fixed at 50 entries and nothing is allocated per tick.
//
// Stars and smoke are measured from the corner of the visible square; the
// exhaust in view-buffer pixels, like the ships.

#include <QRect>
#include <cstdint>

namespace kestrov {

class Game;

// The star backdrop, 1:1 into the visible square only (the margin keeps what
// was drawn there; it is never shown).
void ClearFrameBuffer(Game& g);

// Moves every star by a fraction of the flown ship's drift (by layer: star 0
// to 10 a 64th ... star 38 to 49 the full drift), rebirths those that left
// the field and plots the others, each frame brighter up to its layer's top.
void DrawStarField(Game& g);

// Moves and plots the exhaust particles; while the flown ship thrusts, one
// new particle per tick streams out behind it.
void DrawThrustExhaust(Game& g);

// Moves and plots the smoke of a damaged flown ship: one new particle per
// tick, every free one at once when the hull is 50 or less.
void DrawDamageSmoke(Game& g);

// The finished frame onto the viewport (the cockpit's scr): the visible
// square 1:1 (Solid), or the zoom square scaled onto the whole viewport
// (Stretch); under time compression only the tick of phase 4 presents. Also
// the "[Time Compression]" caption and the frame-rate counter.
void PresentFrame(Game& g);

// The three particle tables of a new game (ship 0 must exist).
void InitStarField(Game& g);

// After the world jumped: every star scattered anew at brightness 1, the
// exhaust cut. The smoke stays.
void ResetStarField(Game& g);

// The ordinary heading step of the flown ship's heading into (dy, dx); a
// heading outside 1..48 leaves both unchanged.
void GetHeadingVector(Game& g, double& dy, double& dx);

// The square of the view buffer that PresentFrame copies, and whether it is
// scaled onto the viewport. The source square never leaves the buffer.
struct FrameSource {
    QRect rect;
    bool stretched = false;
};
FrameSource PresentedSquare(const Game& g);

} // namespace kestrov
