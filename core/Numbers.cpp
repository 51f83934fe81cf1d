/*
 * Converts numbers to rounded integers and between numbers and text, in the manner of the game's
 * number functions. Conversion to integers rounds halves to even and throws std::overflow_error
 * outside the target range, while display formatting rounds halves away from zero. Doubles and
 * Currency amounts are first turned into a Decimal, held in fixed Digits buffers; RoundDecimal
 * rounds it and FormatDecimal lays it out by a pattern of '#', '0', ',' and '.'. Str and PlainText
 * write a plain signed decimal, Val reads one back leniently, and ShowFormatted rewrites a label
 * only when its formatted text changes.
 */
#include "core/Numbers.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace kestrov {

double RoundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to-nearest-even
}

double Int(double value)
{
    // This floors rather than truncating: Int(-2.5) is -3 and Int(2.5) is 2.
    return std::floor(value);
}

std::int16_t CInt(double value)
{
    const double r = RoundHalfEven(value);
    // The range test is negated so that NaN, which fails both comparisons, also throws. Rounding
    // comes first: 32766.5 gives 32766, but 32767.5 rounds to 32768 and throws.
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        throw std::overflow_error("CInt: value out of the 16-bit range");
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value)
{
    const double r = RoundHalfEven(value);
    // This is the same test as CInt on 32 bits: 2147483647.5 rounds to 2147483648 and throws.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw std::overflow_error("CLng: value out of the 32-bit range");
    return static_cast<std::int32_t>(r);
}

std::int32_t CLngClamped(double value)
{
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Out-of-range values and infinities are pinned to the 32-bit ends first, so only NaN, which
    // std::clamp passes through, still reaches CLng's throw.
    return CLng(std::clamp(value, low, high));
}

std::int32_t CLng(Currency value)
{
    // Exact: the amount rounded to whole units, halves to even.
    const std::int64_t q = value.roundedToUnits().raw() / Currency::Scale;
    // The rounded raw value divided by the scale is a whole number of units, so only this range
    // check can fail.
    if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("CLng: value out of the 32-bit range");
    return static_cast<std::int32_t>(q);
}

namespace {

// Every money amount's pattern. Format draws the same digits whatever the
// number of "#"s: one "," groups all thousands.
const QString DollarPattern = QStringLiteral("$###,###.00");

// Decimal digits in a buffer of their own: a double has at most 309 digits
// before the point and 323 after it (with its 15 significant ones), so
// nothing is allocated while a number is turned into text.
class Digits {
public:
    static constexpr int Capacity = 344;

    int size() const { return n_; }
    bool empty() const { return n_ == 0; }
    const char* data() const { return c_; }
    char operator[](int i) const { return c_[i]; }
    char& operator[](int i) { return c_[i]; }
    char front() const { return c_[0]; }
    char back() const { return c_[n_ - 1]; }
    void push_back(char c)
    {
        // Characters beyond Capacity are dropped without error, and prepend likewise does nothing
        // when full.
        if (n_ < Capacity)
            c_[n_++] = c;
    }
    void append(const char* p, int count)
    {
        for (int i = 0; i < count; ++i)
            push_back(p[i]);
    }
    void append(const Digits& d) { append(d.c_, d.n_); }
    void pop_back() { --n_; }
    void truncate(int n) { n_ = n; }
    // Drops the first k digits.
    void dropFront(int k)
    {
        // k must lie in 0..size().
        std::memmove(c_, c_ + k, static_cast<std::size_t>(n_ - k));
        n_ -= k;
    }
    void prepend(char c)
    {
        if (n_ == Capacity)
            return;
        std::memmove(c_ + 1, c_, static_cast<std::size_t>(n_));
        c_[0] = c;
        ++n_;
    }
    std::string str() const { return std::string(c_, static_cast<std::size_t>(n_)); }

private:
    char c_[Capacity];
    int n_ = 0;
};

// A decimal number as text: sign, digits before and after the point.
struct Decimal {
    bool negative = false;
    Digits whole;    // no leading zeros; empty for 0
    Digits fraction; // no trailing zeros
};

void DropLeadingZeros(Digits& d)
{
    int k = 0;
    // A run of nothing but zeros empties the digits, which is how a whole part of 0 is held.
    while (k < d.size() && d[k] == '0')
        ++k;
    d.dropFront(k);
}

void DropTrailingZeros(Digits& d)
{
    while (!d.empty() && d.back() == '0')
        d.pop_back();
}

// Shortest decimal form that reads back to the same double, limited to 15
// significant digits as the game's number-to-text conversions are.
Decimal ToDecimal(double value)
{
    Decimal d;
    // Zero, the infinities and NaN all give the empty, non-negative Decimal.
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buf[64];
    // 15 significant digits in scientific form, then expand.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* e = std::find(buf, res.ptr, 'e');
    const char* expText = e + 1;
    // std::from_chars rejects a leading '+', so it is skipped here; a '-' is parsed as part of the
    // exponent.
    if (expText < res.ptr && *expText == '+')
        ++expText;
    int exp10 = 0;
    std::from_chars(expText, res.ptr, exp10);
    Digits digits;
    for (const char* c = buf; c != e; ++c)
        if (*c != '.')
            digits.push_back(*c);
    // For 1234.5 the digits shrink to "12345" with exp10 = 3; at least one digit always stays.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // value = 0.digits * 10^(exp10 + 1)
    const int pointPos = exp10 + 1; // digits before the point
    // 1234.5 has pointPos 4 and splits into "1234" and "5". 0.00123 has exp10 -3 and pointPos -2,
    // so its fraction gets two leading zeros: "00123". 1e20 has pointPos 21 and gets twenty zeros
    // after "1".
    if (pointPos <= 0) {
        for (int i = 0; i < -pointPos; ++i)
            d.fraction.push_back('0');
        d.fraction.append(digits);
    } else if (pointPos >= digits.size()) {
        d.whole = digits;
        for (int i = digits.size(); i < pointPos; ++i)
            d.whole.push_back('0');
    } else {
        d.whole.append(digits.data(), pointPos);
        d.fraction.append(digits.data() + pointPos, digits.size() - pointPos);
    }
    DropTrailingZeros(d.fraction);
    DropLeadingZeros(d.whole);
    return d;
}

Decimal ToDecimal(Currency value)
{
    Decimal d;
    std::int64_t raw = value.raw();
    if (raw == 0)
        return d;
    d.negative = raw < 0;
    // Work on the magnitude as unsigned to cope with the most negative value.
    std::uint64_t mag = d.negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t whole = mag / Currency::Scale;
    const std::uint64_t frac = mag % Currency::Scale;
    char buf[32];
    if (whole != 0) {
        const auto res = std::to_chars(buf, buf + sizeof buf, whole);
        d.whole.append(buf, static_cast<int>(res.ptr - buf));
    }
    const auto res = std::to_chars(buf, buf + sizeof buf, frac);
    // The remainder is padded to four digits with leading zeros before the trailing zeros go: 50
    // becomes "0050", then "005".
    for (auto n = res.ptr - buf; n < 4; ++n)
        d.fraction.push_back('0');
    d.fraction.append(buf, static_cast<int>(res.ptr - buf));
    DropTrailingZeros(d.fraction);
    return d;
}

// Rounds to `decimals` places, halves away from zero (display rounding).
void RoundDecimal(Decimal& d, int decimals)
{
    if (d.fraction.size() <= decimals)
        return;
    // Only the first dropped digit decides, and it is read on the magnitude, so halves round away
    // from zero. To 0 places, 2.5 gives 3 and -2.5 gives -3, unlike RoundHalfEven.
    const bool up = d.fraction[decimals] >= '5';
    Digits digits = d.whole;
    digits.append(d.fraction.data(), decimals);
    if (up) {
        int i = digits.size() - 1;
        // A carry ripples through nines. 9.996 to 2 places gives digits "999", then "000", then
        // "1000", which splits into whole "10" and fraction "00".
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i < 0)
            digits.prepend('1');
        else
            ++digits[i];
    }
    // After this the fraction holds exactly `decimals` digits, zeros included.
    const int wholeLen = digits.size() - decimals;
    d.whole = digits;
    d.whole.truncate(wholeLen);
    d.fraction = Digits();
    d.fraction.append(digits.data() + wholeLen, decimals);
    DropLeadingZeros(d.whole);
}

QString SignedText(double value, bool leadingBlank)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    Decimal d = ToDecimal(value);
    std::string s;
    // From 1e15 up, the shortest scientific form is used: 1.5e20 prints as "1.5E+20". The exponent
    // is always positive here, so "E+" is fixed.
    if (std::fabs(value) >= 1e15 && std::isfinite(value)) {
        // Very large values are written in exponent form, "1E+15".
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
        std::string t(buf, res.ptr);
        const auto e = t.find('e');
        std::string m = t.substr(0, e);
        const int exp10 = std::stoi(t.substr(e + 1));
        s = m + "E+" + std::to_string(exp10);
    } else {
        s = d.whole.str();
        if (!d.fraction.empty())
            s += "." + d.fraction.str();
        if (s.empty())
            s = "0";
    }
    // Only Str puts a blank before non-negative values: Str(5) is " 5" and PlainText(5) is "5".
    if (d.negative || value < 0)
        s = "-" + s;
    else if (leadingBlank)
        s = " " + s;
    return QString::fromStdString(s);
}

// The text of a formatted number, built without allocating (labels are
// formatted every tick); only a pattern of hundreds of characters spills.
using FormattedText = QVarLengthArray<QChar, 512>;

void AppendLatin1(FormattedText& out, const Digits& digits)
{
    for (int i = 0; i < digits.size(); ++i)
        out.append(QLatin1Char(digits[i]));
}

void FormatDecimal(Decimal d, QStringView pattern, FormattedText& out)
{
    out.clear();
    // Split the pattern into prefix literals, the numeric part, suffix literals.
    qsizetype first = -1, last = -1;
    // The numeric part runs from the first placeholder to the last, so literals between them stay
    // inside it. In "range: ###,###,##0" the prefix is "range: " and there is no suffix.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == '#' || c == '0' || c == '.' || c == ',') {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) { // no placeholders: the pattern is shown as it stands
        out.append(pattern.data(), pattern.size());
        return;
    }
    const QStringView prefix = pattern.left(first);
    const QStringView numeric = pattern.mid(first, last - first + 1);
    const QStringView suffix = pattern.mid(last + 1);

    const qsizetype point = numeric.indexOf(QLatin1Char('.'));
    const QStringView intPart = point < 0 ? numeric : numeric.left(point);
    const QStringView fracPart = point < 0 ? QStringView() : numeric.mid(point + 1);

    const bool grouping = intPart.contains(QLatin1Char(','));
    // Digits required before the point: the zeros from the first zero on.
    int minWhole = 0;
    const qsizetype firstZero = intPart.indexOf(QLatin1Char('0'));
    // Required digits are counted from the first '0' onward, '#' included. "##0" requires one
    // whole digit, so 0.4 shows "0"; "#######.000" requires none, so 0.5 shows ".500".
    if (firstZero >= 0)
        for (qsizetype i = firstZero; i < intPart.size(); ++i)
            if (intPart[i] == '0' || intPart[i] == '#') ++minWhole;
    int fracDigits = 0, minFrac = 0;
    // minFrac is the place of the last '0'. With ".0#", 2 shows "2.0" and 2.25 keeps "2.25".
    for (qsizetype i = 0; i < fracPart.size(); ++i) {
        if (fracPart[i] == '0' || fracPart[i] == '#') {
            ++fracDigits;
            if (fracPart[i] == '0') minFrac = fracDigits;
        }
    }

    RoundDecimal(d, fracDigits);
    const bool isZero = d.whole.empty() && d.fraction.empty();
    // The minus goes before the prefix: -3 with "$###,###.00" gives "-$3.00".
    if (d.negative && !isZero)
        out.append(QLatin1Char('-'));
    out.append(prefix.data(), prefix.size());
    Digits whole;
    for (int i = d.whole.size(); i < minWhole; ++i)
        whole.push_back('0');
    whole.append(d.whole);
    // Digits are grouped in threes from the right, wherever the pattern's commas sit: 1234568
    // gives "1,234,568".
    if (grouping && whole.size() > 3) {
        const int n = whole.size();
        for (int i = 0; i < n; ++i) {
            out.append(QLatin1Char(whole[i]));
            const int left = n - i - 1;
            if (left > 0 && left % 3 == 0) out.append(QLatin1Char(','));
        }
    } else {
        AppendLatin1(out, whole);
    }
    // The point is written whenever the pattern has one, even when no fraction placeholders follow
    // it.
    if (point >= 0) {
        out.append(QLatin1Char('.'));
        AppendLatin1(out, d.fraction);
        for (int i = d.fraction.size(); i < minFrac; ++i)
            out.append(QLatin1Char('0'));
    }
    out.append(suffix.data(), suffix.size());
}

QString ToQString(const FormattedText& text)
{
    return QString(text.constData(), text.size());
}

} // namespace

QString Str(double value)
{
    return SignedText(value, true);
}

QString PlainText(double value)
{
    return SignedText(value, false);
}

QString RoundTripText(double value)
{
    // Unlike Str, this is not limited to 15 significant digits; it gives the shortest text that
    // reads back to the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Trim(const QString& text)
{
    // Only spaces are trimmed; tabs stay.
    int b = 0, e = static_cast<int>(text.size());
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.mid(b, e - b);
}

double Val(const QString& text)
{
    std::string s;
    for (QChar c : text) {
        // Blanks are skipped anywhere, even between digits, so "1 000" reads as 1000; the first
        // non-ASCII character ends the text.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c.unicode() > 127) break;
        s += static_cast<char>(c.unicode());
    }
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    size_t digitsSeen = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num += s[i++]; ++digitsSeen; }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num += s[i++]; ++digitsSeen; }
    }
    // Text with no digits, such as "abc" or ".", reads as 0.
    if (digitsSeen == 0)
        return 0.0;
    // 'd' and 'D' also mark an exponent, so "2D3" reads as 2000. An exponent without digits is
    // ignored, so "2e" reads as 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string ex = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ex += s[j++]; ++expDigits; }
        if (expDigits > 0) num += ex;
    }
    if (num == "+" || num == "-") return 0.0;
    if (num.front() == '+') num.erase(0, 1);
    double v = 0.0;
    std::from_chars(num.data(), num.data() + num.size(), v); // locale-free
    // A parse that does not give a finite double reads as 0.
    return std::isfinite(v) ? v : 0.0;
}

QString Format(double value, const QString& pattern)
{
    FormattedText text;
    FormatDecimal(ToDecimal(value), pattern, text);
    return ToQString(text);
}

QString Format(Currency value, const QString& pattern)
{
    FormattedText text;
    FormatDecimal(ToDecimal(value), pattern, text);
    return ToQString(text);
}

QString FormatMoney(Currency value)
{
    // Every amount uses "$###,###.00": 1234.5 gives "$1,234.50" and 0.5 gives "$.50".
    return Format(value, DollarPattern);
}

QString FormatMoney(double value)
{
    return Format(value, DollarPattern);
}

void ShowFormatted(QString& label, double value, QStringView pattern)
{
    FormattedText text;
    FormatDecimal(ToDecimal(value), pattern, text);
    const QStringView shown(text.constData(), text.size());
    if (QStringView(label) == shown)
        return;
    // The label is resized to the new length and its characters are replaced in place.
    label.resize(shown.size());
    std::copy(shown.begin(), shown.end(), label.begin());
}

} // namespace kestrov
