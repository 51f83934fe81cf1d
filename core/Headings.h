#pragma once
// Headings 1..48, 7.5 degrees apart counter-clockwise from up (1 up, 13 left,
// 25 down, 37 right). The step of a heading is the (dy, dx) that one move
// along it subtracts from a (Y, X) position. The steps are a hand-made table,
// not sines: their lengths differ, and the rules rely on exactly these values.

#include <cstdint>

namespace kestrov {

struct HeadingStep {
    double dy;
    double dx;
};

constexpr int HeadingCount = 48;

// The ordinary table: shots, missiles, enemies and the exhaust.
// Throws TableIndexError for a heading outside 1..48.
const HeadingStep& HeadingStepOf(int heading);

// The thrust table of the player's ships: the ordinary table with heading 3
// = (9, 2) and heading 4 = (9, 2.5).
const HeadingStep& ThrustStepOf(int heading);

// Brings a heading that has turned past either end back into 1..48.
constexpr int WrapHeading(int heading)
{
    while (heading > HeadingCount) heading -= HeadingCount;
    while (heading < 1) heading += HeadingCount;
    return heading;
}

// The heading one step from `heading` toward `wanted`, the short way round
// across north (48 | 1); not wrapped (0 and 49 are possible). Ships under
// the autopilot, enemies and guided missiles turn by it.
constexpr int TurnTowards(int heading, int wanted)
{
    if (wanted > 35 && heading < 13)
        return heading - 1;
    if (wanted < 13 && heading > 35)
        return heading + 1;
    if (wanted > heading)
        return heading + 1;
    if (wanted < heading)
        return heading - 1;
    return heading;
}

// The heading (1..48) from (y1, x1) towards (y2, x2): the heading at whose
// direction the half-open sector containing the aimed direction begins
// (7.5 x (h - 1) < a <= 7.5 x h, a the angle counter-clockwise from up).
// Straight and exactly diagonal directions get the same rule: up 48, left
// 12, down 24, right 36, up-left 6, down-left 18, down-right 30, up-right
// 42; a point aimed at from itself gives 48. Any two finite points have a
// heading, however far apart; a point with a NaN gives 48.
std::int32_t GetHeadingToPoint(double y1, double x1, double y2, double x2);

// A heading just turned past either end comes back at the other end: below
// 1 it becomes 48, above 48 it becomes 1. The end replaces the value; unlike
// WrapHeading nothing carries over.
constexpr int WrapTurnedHeading(int heading)
{
    if (heading < 1)
        return HeadingCount;
    if (heading > HeadingCount)
        return 1;
    return heading;
}

} // namespace kestrov
