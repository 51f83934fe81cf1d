#include "core/Currency.h"

#include "core/Numbers.h"

#include <cmath>

namespace kestrov {

Currency Currency::fromDouble(double value)
{
    return fromRaw(static_cast<std::int64_t>(RoundHalfEven(value * Scale)));
}

Currency Currency::operator*(Currency o) const
{
    // raw * raw is scaled by 10000^2; divide one scale back out with
    // halves-to-even rounding, in 128-bit so large amounts do not overflow.
    const __int128 product = static_cast<__int128>(raw_) * o.raw_;
    __int128 quotient = product / Scale;
    const __int128 remainder = product % Scale;
    const __int128 twice = remainder * 2;
    if (twice > Scale || twice < -Scale) {
        quotient += (product < 0) ? -1 : 1;
    } else if ((twice == Scale || twice == -Scale) && (quotient % 2 != 0)) {
        quotient += (product < 0) ? -1 : 1;
    }
    return fromRaw(static_cast<std::int64_t>(quotient));
}

} // namespace kestrov
