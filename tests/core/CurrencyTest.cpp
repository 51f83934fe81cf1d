// Money at the ends of its range: conversions, sums and products past it
// stop at the nearer end, and no result ever takes the other sign.
#include "core/Currency.h"
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kestrov {
namespace {

constexpr std::int64_t MaxRaw = Currency::MaxRaw;
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyRange, TheRangeIsNineHundredTrillionEitherWay)
{
    EXPECT_EQ(Format(Currency::Max(), "$###,###,###,###,###.00"), "$900,000,000,000,000.00");
    EXPECT_EQ(Format(Currency::Min(), "$###,###,###,###,###.00"), "-$900,000,000,000,000.00");
    // 9e18 converts to a double exactly, so comparing at the bound loses nothing.
    EXPECT_EQ(static_cast<double>(MaxRaw), 9e18); // exact as a double
    EXPECT_TRUE(Currency::Max().inRange() && Currency::Min().inRange());
    EXPECT_TRUE(Currency::Max().atLimit() && Currency::Min().atLimit());
    // One raw unit inside Max is no longer at the limit.
    EXPECT_FALSE((Currency::Max() - Currency::fromRaw(1)).atLimit());
    EXPECT_FALSE(Currency::fromRaw(MaxRaw + 1).inRange()); // only a damaged file holds such a value
    EXPECT_FALSE(Currency::fromRaw(Int64Min).inRange());
}

// Doubles past +-9e14, the infinities and the double maximum all give the nearer end. NaN has no
// nearer end and gives zero.
TEST(CurrencyRange, DoublesPastTheRangeGiveTheNearerEnd)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int64_t raw;
    } cases[] = {
        {1e15, MaxRaw}, // once -922,337,203,685,477.58
        {-1e15, -MaxRaw},
        {9e14, MaxRaw},
        {-9e14, -MaxRaw},
        {9.2233720368547758e14, MaxRaw}, // 2^63 raw, one past the 64-bit integer
        {1e300, MaxRaw},
        {-1e300, -MaxRaw},
        {std::numeric_limits<double>::max(), MaxRaw},
        {inf, MaxRaw},
        {-inf, -MaxRaw},
        {std::nan(""), 0},
        {-std::nan(""), 0},
        {123456789012.3456, 1234567890123456},
        {-0.00005, 0}, // a half to even
        {562949953421312.0, 5629499534213120000}, // 2^49, exact near the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
}

TEST(CurrencyRange, SumsDifferencesAndProductsSaturateWithTheirSign)
{
    const Currency max = Currency::Max();
    const Currency min = Currency::Min();
    const Currency cent = Currency::fromDouble(0.01);
    // Two billion squared is 4e18 units, far past 9e14, so the product saturates at Max.
    const Currency big = Currency(2'000'000'000);
    const struct {
        const char* what;
        Currency result;
        Currency expected;
    } cases[] = {
        {"max + cent", max + cent, max},
        {"min - cent", min - cent, min},
        {"max + max", max + max, max},
        {"min + min", min + min, min},
        {"max - min", max - min, max},
        {"min - max", min - max, min},
        {"max + min", max + min, Currency()},
        {"max - cent stays inside", max - cent, Currency::fromRaw(MaxRaw - 100)},
        {"-min", -min, max},
        {"- raw int64 min", -Currency::fromRaw(Int64Min), max},
        {"raw int64 max + raw int64 max", Currency::fromRaw(Int64Max) + Currency::fromRaw(Int64Max), max},
        {"raw int64 min - cent", Currency::fromRaw(Int64Min) - cent, min},
        {"big x big", big * big, max},
        {"big x -big", big * -big, min},
        {"max x max", max * max, max},
        {"min x max", min * max, min},
        {"min x min", min * min, max},
        {"max x 2.0", max * 2.0, max},
        {"max x -2.0", max * -2.0, min},
        {"big x inf", big * std::numeric_limits<double>::infinity(), max},
        {"big x nan", big * std::nan(""), Currency()},
        {"2 x 3 inside", Currency(2) * Currency(3), Currency(6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    // Compound assignment saturates the same way as the plain operators.
    Currency cash = max - cent;
    cash += big;
    EXPECT_EQ(cash, max);
    cash = min + cent;
    cash -= big;
    EXPECT_EQ(cash, min);
}

// roundedToUnits rounds halves to even, 12344.5 to 12344 and 12345.5 to 12346, and keeps values
// far past the 32-bit range, up to 9e14.
TEST(CurrencyRange, RoundingToWholeUnitsKeepsHalvesEvenAndNoLimitOfItsOwn)
{
    const struct {
        double value;
        double units;
    } cases[] = {
        {12344.5, 12344}, {12345.5, 12346}, {-2.5, -2}, {-3.5, -4}, {0.4999, 0},
        {3e12 + 0.5, 3e12}, // a ship's price past the 32-bit range is still a price
        {9e14, 9e14},
        {-9e14, -9e14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).roundedToUnits(), Currency::fromDouble(c.units)) << c.value;
    // CLng rounds the same half, 12345.5, up to the even 12346.
    EXPECT_EQ(CLng(Currency::fromDouble(12345.5)), 12346);
}

} // namespace
} // namespace kestrov
