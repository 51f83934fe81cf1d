/*
 * Maps each Bound kind to its limit constant, then tests or clamps numbers against the symmetric
 * range -limit..limit.
 */
#include "core/WorldBounds.h"

#include <algorithm>
#include <cmath>

namespace kestrov {

double LimitOf(Bound kind)
{
    switch (kind) {
    case Bound::Place:
        return PlaceLimit;
    case Bound::Destination:
        return DestinationLimit;
    case Bound::Velocity:
        return VelocityLimit;
    case Bound::ShipAmount:
        return ShipAmountLimit;
    case Bound::Mass:
        return MassLimit;
    case Bound::Date:
        return DateLimit;
    case Bound::Rate:
        return RateLimit;
    }
    // Reached only for a value outside the listed kinds; a limit of 0 then lets only zero pass
    // IsWithin.
    return 0;
}

bool IsWithin(Bound kind, double value)
{
    return std::fabs(value) <= LimitOf(kind); // false for a NaN
}

double HeldTo(Bound kind, double value)
{
    const double limit = LimitOf(kind);
    // For example, HeldTo(Bound::Rate, -2e6) gives -1e6.
    return std::clamp(value, -limit, limit);
}

} // namespace kestrov
