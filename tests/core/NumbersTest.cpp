/*
 * Tests the number and text helpers. Format lays a double or a Currency out by a pattern of "#",
 * "0", "," and "$", and FormatMoney must print what each money pattern prints. CInt and CLng round
 * halves to even, while Int takes the floor. Currency keeps four decimals, and Str, PlainText,
 * Trim and Val convert between numbers and text. The Format table runs as one parameterized test
 * per row, named CaseN by index.
 */
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace kestrov;

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, FormatsByPattern)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected)
        << c.value << " with " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatTable, testing::Values(
    FormatCase{0, "$###.00", "$.00"},
    FormatCase{0, "$###,###,###,###,###,###,###.00", "$.00"},
    FormatCase{-18, "$###,###.00", "-$18.00"},
    FormatCase{0.52, "###,###.00", ".52"},
    FormatCase{1234, "###,###.00", "1,234.00"},
    FormatCase{4000, "$###,###,###,###,###,###,###.00", "$4,000.00"},
    FormatCase{1234567.891, "$###,###.00", "$1,234,567.89"},
    FormatCase{12.3456, "##.00", "12.35"},
    FormatCase{5, "##,###.00", "5.00"},
    FormatCase{0.4, "###,##0.00", "0.40"},
    FormatCase{3000.001, "####.000", "3000.001"},
    FormatCase{3000.364, "#######.000", "3000.364"},
    FormatCase{3000, "#####.000", "3000.000"},
    FormatCase{7.25, "00.0", "07.3"},
    FormatCase{123456789, "###,###,###,###", "123,456,789"},
    FormatCase{999.996, "###.00", "1000.00"},
    FormatCase{7, "000", "007"},
    FormatCase{12.5, "###", "13"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return "Case" + std::to_string(info.index); });

TEST(Format, CurrencyUsesTheExactAmount)
{
    EXPECT_EQ(Format(Currency::fromDouble(14.2843), "$###,###.00"), "$14.28");
    EXPECT_EQ(Format(Currency(4000), "$###,###,###,###,###,###,###.00"), "$4,000.00");
    EXPECT_EQ(Format(Currency::fromDouble(-0.5), "##.00"), "-.50");
    EXPECT_EQ(Format(Currency(), "$###,###.00"), "$.00");
}

// The patterns money was written with before it had one format: each
// printed what FormatMoney prints, for every amount.
TEST(Format, MoneyPrintsAsEveryOldMoneyPatternDid)
{
    // These patterns differ only in how many thousands groups they spell out.
    const char* const oldPatterns[] = {
        "$###,###.00",
        "$###,###,###.00",
        "$###,###,###,###.00",
        "$###,###,###,###,###.00",
        "$###,###,###,###,###,###,###.00",
    };
    // The amounts straddle each half-cent edge: 0.004 stays at zero while 0.005 rounds to a cent,
    // and 999.995 carries into a fourth digit and a new group.
    std::vector<double> amounts = {0,     0.004,  0.005,    -0.005,  0.5,      -0.5,    0.994,    0.995,
                                   1,     -18,    999.994,  999.995, -999.995, 999.996, 1234.5,   -1234.567,
                                   99999.995, 1234567.891, 4.5e14, -4.5e14};
    // p runs through 1e3, 1e4 up to 1e14. With m of 1 and 9 this adds each power, its negative,
    // and a half cent below it, up to 9e14.
    for (double p = 1e3; p <= 9e14; p *= 10) {
        for (const double m : {1.0, 9.0}) {
            amounts.push_back(m * p);
            amounts.push_back(-m * p);
            amounts.push_back(m * p - 0.005);
        }
    }
    // The raw extremes are both ends of the range, one raw unit either side of zero, and 50 units
    // under the top.
    std::vector<Currency> money = {Currency::Max(), Currency::Min(), Currency::fromRaw(1), Currency::fromRaw(-1),
                                   Currency::fromRaw(Currency::MaxRaw - 50)};
    for (const double a : amounts)
        money.push_back(Currency::fromDouble(a));
    for (const char* old : oldPatterns) {
        const QString pattern = QString::fromLatin1(old);
        for (const double a : amounts)
            EXPECT_EQ(FormatMoney(a), Format(a, pattern)) << a << " with " << old;
        for (const Currency c : money)
            EXPECT_EQ(FormatMoney(c), Format(c, pattern)) << c.raw() << " with " << old;
    }
    // At the top the result is "$900,000,000,000,000.00", which is 15 digits before the point.
    EXPECT_EQ(FormatMoney(Currency::fromDouble(-0.5)), "-$.50");
    EXPECT_EQ(FormatMoney(999.995), "$1,000.00");
    EXPECT_EQ(FormatMoney(Currency::Max()), "$900,000,000,000,000.00");
    EXPECT_EQ(FormatMoney(Currency::Min()), "-$900,000,000,000,000.00");
}

TEST(Rounding, HalvesGoToEven)
{
    // 2.5 goes to 2 and 3.5 to 4. The same rule applies to Currency: 12344.5 goes to 12344 and
    // 12345.5 to 12346. A result of 40000 has to throw std::overflow_error from CInt.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CLng(27.5), 28);
    EXPECT_EQ(CLng(143.5), 144);
    EXPECT_EQ(CLng(-2.5), -2);
    EXPECT_EQ(CLng(12344.5), 12344);
    EXPECT_EQ(CLng(Currency::fromDouble(12344.5)), 12344);
    EXPECT_EQ(CLng(Currency::fromDouble(12345.5)), 12346);
    EXPECT_THROW(CInt(40000), std::overflow_error);
}

TEST(Rounding, IntIsTheFloor)
{
    // Int floors, so -0.5 gives -1 rather than truncating to 0.
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(2.99), 2);
    EXPECT_EQ(Int(-3), -3);
}

TEST(Currency, ConversionsAndProductsKeepFourDecimalsHalvesToEven)
{
    // raw is the amount times 10000, so 1.23456 becomes 12345.6 and rounds to 12346.
    EXPECT_EQ(Currency::fromDouble(1.23456).raw(), 12346);
    EXPECT_EQ(Currency::fromDouble(0.00025).raw(), 2);   // 2.5 ten-thousandths -> 2
    EXPECT_EQ(Currency::fromDouble(0.00035).raw(), 4);   // 3.5 -> 4
    // 1.2345 x 0.5 = 0.61725 -> 0.6172 (half to even), not 0.6173.
    EXPECT_EQ((Currency::fromDouble(1.2345) * Currency::fromDouble(0.5)).raw(), 6172);
    // 1.2347 x 0.5 = 0.61735 -> 0.6174.
    EXPECT_EQ((Currency::fromDouble(1.2347) * Currency::fromDouble(0.5)).raw(), 6174);
    EXPECT_EQ(Currency(150) * Currency::fromDouble(1.1), Currency(165));
    EXPECT_EQ(Currency(10) - Currency(25), Currency(-15));
}

TEST(Text, StrAndPlainText)
{
    // Str puts a blank before a non-negative number and drops a leading zero before the point.
    // PlainText drops that blank too.
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(Str(3), " 3");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-12.25), "-12.25");
    EXPECT_EQ(Str(600), " 600");
    EXPECT_EQ(Str(0.1 + 0.2), " .3"); // 15 significant digits
    EXPECT_EQ(PlainText(0.5), ".5");
    EXPECT_EQ(PlainText(42), "42");
    EXPECT_EQ(PlainText(-7), "-7");
}

TEST(Text, TrimRemovesBlanksOnly)
{
    // Only spaces are removed, so a tab stays.
    EXPECT_EQ(Trim("  Trader  "), "Trader");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\tx "), "\tx");
}

TEST(Text, ValReadsTheLeadingNumber)
{
    // Val skips blanks even between digits ("1 2" gives 12) and reads an exponent. Text with no
    // leading number gives 0.
    EXPECT_EQ(Val("12abc"), 12);
    EXPECT_EQ(Val("abc"), 0);
    EXPECT_EQ(Val(" 1 "), 1);
    EXPECT_EQ(Val(" 3.25"), 3.25);
    EXPECT_EQ(Val("-4"), -4);
    EXPECT_EQ(Val(".5x"), 0.5);
    EXPECT_EQ(Val("1 2"), 12);
    EXPECT_EQ(Val("2e3"), 2000);
    EXPECT_EQ(Val("-"), 0);
    EXPECT_EQ(Val(""), 0);
}
