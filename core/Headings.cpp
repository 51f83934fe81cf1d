#include "core/Headings.h"

#include "core/Numbers.h"
#include "core/Table.h"

#include <cmath>
#include <string>

namespace kestrov {

namespace {

constexpr double Pi = 3.14159265358979;

// Row h - 1 is heading h.
constexpr HeadingStep kSteps[HeadingCount] = {
    {10, 0},  {10, 1},  {10, 2},  {9, 2},   {9, 3},   {9, 4},   {8, 5},   {8, 7},
    {8, 9},   {6, 9},   {4, 10},  {2, 9},   {1, 10},  {0, 11},  {-1, 10}, {-2, 11},
    {-3, 10}, {-4, 9},  {-5, 8},  {-6, 7},  {-7, 6},  {-8, 4},  {-9, 2},  {-10, 0},
    {-9, 1},  {-7, -1}, {-7, -2}, {-8, -3}, {-8, -4}, {-8, -6}, {-7, -8}, {-8, -10},
    {-6, -9}, {-4, -9}, {-3, -13}, {-2, -14}, {-1, -10}, {1, -10}, {2, -8}, {3, -8},
    {7, -8},  {7, -7},  {8, -6},  {8, -5},  {9, -4},  {9, -3},  {10, -2}, {10, -1},
};

// The thrust table differs from the ordinary one in two rows only.
struct ThrustTable {
    HeadingStep steps[HeadingCount];
    constexpr ThrustTable() : steps{}
    {
        for (int i = 0; i < HeadingCount; ++i)
            steps[i] = kSteps[i];
        steps[3 - 1] = {9, 2};
        steps[4 - 1] = {9, 2.5};
    }
};
constexpr ThrustTable kThrust;

void CheckHeading(int heading)
{
    if (heading < 1 || heading > HeadingCount)
        throw TableIndexError("heading " + std::to_string(heading) + " outside 1..48");
}

// Heading for the offsets the sector rule decides without arctangents:
// straight, exactly diagonal, or none at all.
std::int32_t HeadingOfPlainOffset(double dy, double dx)
{
    const int sy = (dy > 0) - (dy < 0); // -1 up, +1 down
    const int sx = (dx > 0) - (dx < 0); // -1 left, +1 right
    // Rows by sy (-1, 0, +1), columns by sx (-1, 0, +1).
    static constexpr std::int32_t Headings[3][3] = {
        {6, 48, 42},  // up-left, up, up-right
        {12, 48, 36}, // left, the same point, right
        {18, 24, 30}, // down-left, down, down-right
    };
    return Headings[sy + 1][sx + 1];
}

} // namespace

const HeadingStep& HeadingStepOf(int heading)
{
    CheckHeading(heading);
    return kSteps[heading - 1];
}

const HeadingStep& ThrustStepOf(int heading)
{
    CheckHeading(heading);
    return kThrust.steps[heading - 1];
}

std::int32_t GetHeadingToPoint(double y1, double x1, double y2, double x2)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        // Finite points further apart than the doubles reach: the halves of
        // the offset point the same way.
        dx = x2 / 2 - x1 / 2;
        dy = y2 / 2 - y1 / 2;
    }
    if (std::isnan(dx) || std::isnan(dy))
        return HeadingOfPlainOffset(0, 0); // no point to turn to
    if (dx == 0 || dy == 0 || std::fabs(dx) == std::fabs(dy))
        return HeadingOfPlainOffset(dy, dx);

    double a = 0;
    if (std::fabs(dy) > std::fabs(dx)) {
        a = std::atan(dy / dx);
        if (dx < 0)
            a += Pi;
    } else {
        a = std::atan(dx / dy) + Pi / 2;
        if (dy > 0)
            a += Pi;
    }
    a -= 4.712388980384685;
    if (a < 0)
        a += 6.28318530717958;
    double d = a / Pi * 180;
    if (45 <= d && d <= 135)
        d = 180 - d;
    else if (225 <= d && d <= 315)
        d = 540 - d;
    const std::int32_t heading = 48 - static_cast<std::int32_t>(Int(d / 7.5));
    // A direction a hair's breadth left of up can round to a full turn.
    return heading < 1 ? 1 : (heading > HeadingCount ? HeadingCount : heading);
}

} // namespace kestrov
