#pragma once
// Money: a 64-bit integer holding the amount times 10000 (four decimals).
// Every conversion into currency rounds to four decimals, halves to even,
// and so does the product of two currency values.
//
// Money has one range, Min() to Max() (plus or minus 900 trillion). Every
// sum, difference, product and conversion whose exact result lies past it
// stops at the nearest end (it saturates): it never wraps round to the
// other sign. An amount at an end thus stands for "this much or more": a
// charge there is more than any cash covers, and a rule that pays the
// player at a screen refuses a payment that would take the cash there.

#include <compare>
#include <cstdint>

namespace kestrov {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;
    // The largest amount in whole units, and its raw value (9e18, inside
    // the 64-bit integer and exact as a double).
    static constexpr std::int64_t MaxUnits = 900'000'000'000'000;
    static constexpr std::int64_t MaxRaw = MaxUnits * Scale;

    constexpr Currency() = default;
    // Whole units: Currency(4000) is 4000.0000.
    constexpr Currency(int units) : raw_(static_cast<std::int64_t>(units) * Scale) {}

    // Rounds to four decimals, halves to even; past the range it gives the
    // nearer end, and a value that is not a number gives 0.
    static Currency fromDouble(double value);
    // The raw value as it is, unchecked: only a saved game's reader makes
    // money this way, and its check refuses a value outside the range.
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }
    static constexpr Currency Max() { return fromRaw(MaxRaw); }
    static constexpr Currency Min() { return fromRaw(-MaxRaw); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / Scale; }
    // At (or, read from a file, past) an end of the range.
    constexpr bool atLimit() const { return raw_ >= MaxRaw || raw_ <= -MaxRaw; }
    // Inside the range, ends included.
    constexpr bool inRange() const { return raw_ >= -MaxRaw && raw_ <= MaxRaw; }
    // Rounded to whole units, halves to even (12,344.50 -> 12,344).
    Currency roundedToUnits() const;

    constexpr Currency operator+(Currency o) const { return sum(raw_, o.raw_); }
    constexpr Currency operator-(Currency o) const { return difference(raw_, o.raw_); }
    constexpr Currency operator-() const { return difference(0, raw_); }
    constexpr Currency& operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency& operator-=(Currency o) { return *this = *this - o; }
    // Product of two amounts, rounded back to four decimals (halves to even).
    Currency operator*(Currency o) const;
    // Product with a plain number, rounded to four decimals.
    Currency operator*(double factor) const { return fromDouble(toDouble() * factor); }
    // Quotient as a plain number (as money divided by a count gives a number).
    double operator/(double divisor) const { return toDouble() / divisor; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    static constexpr Currency clamped(std::int64_t raw)
    {
        return fromRaw(raw > MaxRaw ? MaxRaw : (raw < -MaxRaw ? -MaxRaw : raw));
    }
    static constexpr Currency sum(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            return b > 0 ? Max() : Min();
        return clamped(r);
    }
    static constexpr Currency difference(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            return b < 0 ? Max() : Min();
        return clamped(r);
    }

    std::int64_t raw_ = 0;
};

} // namespace kestrov
