#pragma once
// The cockpit's geometry. LayoutCockpit fits frmMain to the display: the
// largest viewport the screen allows (ViewportMax), the small-screen settings
// forced on displays under 595 pixels, the viewport scr, the zoom and
// viewport labels of the stretched presentation, the cash labels at the
// bottom of the side panel and the viewport beside the panel picGTS on the
// side the player chose. The cockpit window mirrors the record; the rest of
// the panel's controls keep their design places (core/CockpitDesign.h).

#include "core/CockpitDesign.h"

namespace kestrov {

class Game;

// Lays the cockpit out for the display (GameUi::Display): ViewportMax,
// ScreenTooSmall, DrawSolid with the options' draw buttons, ViewportSize and
// the record g.CockpitLayout. Run at start-up, at every game start, on every
// resize of the cockpit and when the panel changes sides.
void LayoutCockpit(Game& g);

// The pause dialog's "Screen on right" (chkGTSleftAlign): 1 docks the panel
// at the left edge, 0 at the right; other values do nothing. The cockpit is
// laid out again.
void AlignSidePanel(Game& g, int value);

// frmMain.Form_Resize: the window's new size, then the layout.
void CockpitResized(Game& g, int width, int height);

} // namespace kestrov
