#pragma once
// What the game needs to know about the display: its colour depth and size.
// The rules ask their GameUi (GameUi::Display), whose Qt implementation reads
// the primary screen here; tests answer from their UI.

namespace kestrov {

// Without values: the display a UI without a screen reports (tests,
// benchmarks), 24-bit colour at 1280 x 1024.
struct DisplayInfo {
    int colorDepthBits = 24; // bits per pixel
    int width = 1280;
    int height = 1024;
};

// The primary screen's depth and size (DisplayInfo's defaults without one).
DisplayInfo QueryDisplay();

} // namespace kestrov
