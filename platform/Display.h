#pragma once
// What the game needs to know about the display: its colour depth and size.
// Read from the primary screen; tests set an override instead.

#include <optional>

namespace kestrov {

struct DisplayInfo {
    int colorDepthBits = 24; // bits per pixel
    int width = 1920;
    int height = 1080;
};

// The primary screen's depth and size (the override when one is set).
DisplayInfo QueryDisplay();

// Replaces what QueryDisplay reports (std::nullopt goes back to the screen).
void SetDisplayOverride(std::optional<DisplayInfo> info);

} // namespace kestrov
