#pragma once
// Where the pieces of the cockpit's scanner sit on the scanner frame picture
// ("lidar", 202 x 224), in pixels of that picture. The cockpit places lscr,
// imgPower, imgLidarRange and the three click zones imgRangeclick(0..2) at
// these rectangles so that they line up with the frame's art.

#include <QRect>

namespace kestrov::art {

struct ScannerLayout {
    static constexpr int FrameWidth = 202;
    static constexpr int FrameHeight = 224;
    // The 200 x 200 scanner screen.
    static constexpr QRect Screen{1, 1, 200, 200};
    // The power switch (imgPower pictures are this size).
    static constexpr QRect Power{6, 204, 34, 18};
    // The range selector (imgLidarRange pictures are this size) and its
    // three cells, left to right: 120, 280, 800.
    static constexpr QRect Range{106, 204, 90, 18};
    static constexpr QRect RangeCell(int i) { return QRect(106 + 30 * i, 204, 30, 18); }
};

} // namespace kestrov::art
