#pragma once
// Money: a 64-bit integer holding the amount times 10000 (four decimals).
// Every conversion into currency rounds to four decimals, halves to even,
// and so does the product of two currency values.

#include <compare>
#include <cstdint>

namespace kestrov {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    // Whole units: Currency(4000) is 4000.0000.
    constexpr Currency(int units) : raw_(static_cast<std::int64_t>(units) * Scale) {}

    // Rounds to four decimals, halves to even.
    static Currency fromDouble(double value);
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / Scale; }

    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
    // Product of two amounts, rounded back to four decimals (halves to even).
    Currency operator*(Currency o) const;
    // Product with a plain number, rounded to four decimals.
    Currency operator*(double factor) const { return fromDouble(toDouble() * factor); }
    // Quotient as a plain number (as money divided by a count gives a number).
    double operator/(double divisor) const { return toDouble() / divisor; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};

} // namespace kestrov
