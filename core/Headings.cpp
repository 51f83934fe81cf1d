#include "core/Headings.h"

#include "core/Table.h"

#include <string>

namespace kestrov {

namespace {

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

} // namespace kestrov
