#include "core/Currency.h"

#include "core/Numbers.h"

#include <cmath>

namespace kestrov {

namespace {

// q rounded by the remainder of a division by Scale, halves to even.
__int128 RoundedQuotient(__int128 dividend)
{
    __int128 quotient = dividend / Currency::Scale;
    const __int128 twice = (dividend % Currency::Scale) * 2;
    if (twice > Currency::Scale || twice < -Currency::Scale) {
        quotient += (dividend < 0) ? -1 : 1;
    } else if ((twice == Currency::Scale || twice == -Currency::Scale) && (quotient % 2 != 0)) {
        quotient += (dividend < 0) ? -1 : 1;
    }
    return quotient;
}

Currency Clamped(__int128 raw)
{
    if (raw > Currency::MaxRaw)
        return Currency::Max();
    if (raw < -Currency::MaxRaw)
        return Currency::Min();
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

} // namespace

Currency Currency::fromDouble(double value)
{
    const double raw = RoundHalfEven(value * Scale);
    if (std::isnan(raw))
        return Currency();
    // MaxRaw is exact as a double: every value strictly between the ends
    // converts without overflow.
    if (raw >= static_cast<double>(MaxRaw))
        return Max();
    if (raw <= -static_cast<double>(MaxRaw))
        return Min();
    return fromRaw(static_cast<std::int64_t>(raw));
}

Currency Currency::roundedToUnits() const
{
    return Clamped(RoundedQuotient(raw_) * Scale);
}

Currency Currency::operator*(Currency o) const
{
    // raw * raw is scaled by 10000^2; divide one scale back out with
    // halves-to-even rounding, in 128-bit so large amounts do not overflow
    // (two 64-bit factors always fit).
    return Clamped(RoundedQuotient(static_cast<__int128>(raw_) * o.raw_));
}

} // namespace kestrov
