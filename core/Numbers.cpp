#include "core/Numbers.h"

#include <charconv>
#include <cmath>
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
    return std::floor(value);
}

std::int16_t CInt(double value)
{
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        throw std::overflow_error("CInt: value out of the 16-bit range");
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value)
{
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw std::overflow_error("CLng: value out of the 32-bit range");
    return static_cast<std::int32_t>(r);
}

std::int32_t CLng(Currency value)
{
    // Exact: round the scaled integer, halves to even.
    const std::int64_t raw = value.raw();
    std::int64_t q = raw / Currency::Scale;
    const std::int64_t rem = raw % Currency::Scale;
    const std::int64_t twice = rem * 2;
    if (twice > Currency::Scale || twice < -Currency::Scale)
        q += raw < 0 ? -1 : 1;
    else if ((twice == Currency::Scale || twice == -Currency::Scale) && q % 2 != 0)
        q += raw < 0 ? -1 : 1;
    if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("CLng: value out of the 32-bit range");
    return static_cast<std::int32_t>(q);
}

namespace {

// A decimal number as text: sign, digits before and after the point.
struct Decimal {
    bool negative = false;
    std::string whole;    // no leading zeros; empty for 0
    std::string fraction; // no trailing zeros
};

// Shortest decimal form that reads back to the same double, limited to 15
// significant digits as the game's number-to-text conversions are.
Decimal ToDecimal(double value)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buf[64];
    // 15 significant digits in scientific form, then expand.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp10 = std::stoi(s.substr(e + 1));
    std::string digits;
    for (char c : mant)
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // value = 0.digits * 10^(exp10 + 1)
    const int pointPos = exp10 + 1; // digits before the point
    if (pointPos <= 0) {
        d.fraction = std::string(static_cast<size_t>(-pointPos), '0') + digits;
    } else if (static_cast<size_t>(pointPos) >= digits.size()) {
        d.whole = digits + std::string(static_cast<size_t>(pointPos) - digits.size(), '0');
    } else {
        d.whole = digits.substr(0, static_cast<size_t>(pointPos));
        d.fraction = digits.substr(static_cast<size_t>(pointPos));
    }
    while (!d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.pop_back();
    while (!d.whole.empty() && d.whole.front() == '0')
        d.whole.erase(0, 1);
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
    if (whole != 0)
        d.whole = std::to_string(whole);
    std::string f = std::to_string(frac);
    f = std::string(4 - f.size(), '0') + f;
    while (!f.empty() && f.back() == '0')
        f.pop_back();
    d.fraction = f;
    return d;
}

// Rounds to `decimals` places, halves away from zero (display rounding).
void RoundDecimal(Decimal& d, size_t decimals)
{
    if (d.fraction.size() <= decimals)
        return;
    const bool up = d.fraction[decimals] >= '5';
    std::string digits = d.whole + d.fraction.substr(0, decimals);
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<size_t>(i)];
    }
    const size_t wholeLen = digits.size() - decimals;
    d.whole = digits.substr(0, wholeLen);
    d.fraction = digits.substr(wholeLen);
    while (!d.whole.empty() && d.whole.front() == '0')
        d.whole.erase(0, 1);
}

QString SignedText(double value, bool leadingBlank)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    Decimal d = ToDecimal(value);
    std::string s;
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
        s = d.whole;
        if (!d.fraction.empty())
            s += "." + d.fraction;
        if (s.empty())
            s = "0";
    }
    if (d.negative || value < 0)
        s = "-" + s;
    else if (leadingBlank)
        s = " " + s;
    return QString::fromStdString(s);
}

QString FormatDecimal(Decimal d, const QString& pattern)
{
    // Split the pattern into prefix literals, the numeric part, suffix literals.
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == '#' || c == '0' || c == '.' || c == ',') {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern; // no placeholders: the pattern is shown as it stands
    const QString prefix = pattern.left(first);
    const QString numeric = pattern.mid(first, last - first + 1);
    const QString suffix = pattern.mid(last + 1);

    const int point = numeric.indexOf('.');
    const QString intPart = point < 0 ? numeric : numeric.left(point);
    const QString fracPart = point < 0 ? QString() : numeric.mid(point + 1);

    const bool grouping = intPart.contains(',');
    // Digits required before the point: the zeros from the first zero on.
    int minWhole = 0;
    const int firstZero = intPart.indexOf('0');
    if (firstZero >= 0)
        for (int i = firstZero; i < intPart.size(); ++i)
            if (intPart[i] == '0' || intPart[i] == '#') ++minWhole;
    int fracDigits = 0, minFrac = 0;
    for (int i = 0; i < fracPart.size(); ++i) {
        if (fracPart[i] == '0' || fracPart[i] == '#') {
            ++fracDigits;
            if (fracPart[i] == '0') minFrac = fracDigits;
        }
    }

    RoundDecimal(d, static_cast<size_t>(fracDigits));
    std::string whole = d.whole;
    if (static_cast<int>(whole.size()) < minWhole)
        whole = std::string(static_cast<size_t>(minWhole) - whole.size(), '0') + whole;
    if (grouping && whole.size() > 3) {
        std::string g;
        const size_t n = whole.size();
        for (size_t i = 0; i < n; ++i) {
            g += whole[i];
            const size_t left = n - i - 1;
            if (left > 0 && left % 3 == 0) g += ',';
        }
        whole = g;
    }
    std::string frac = d.fraction;
    while (static_cast<int>(frac.size()) < minFrac)
        frac += '0';
    std::string number = whole;
    if (point >= 0 && (fracDigits > 0 || !frac.empty())) {
        number += '.';
        number += frac;
    } else if (point >= 0) {
        number += '.';
    }
    const bool isZero = d.whole.empty() && d.fraction.empty();
    QString out = prefix + QString::fromStdString(number) + suffix;
    if (d.negative && !isZero)
        out.prepend('-');
    return out;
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

QString Trim(const QString& text)
{
    int b = 0, e = static_cast<int>(text.size());
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.mid(b, e - b);
}

double Val(const QString& text)
{
    std::string s;
    for (QChar c : text) {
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
    if (digitsSeen == 0)
        return 0.0;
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
    return std::isfinite(v) ? v : 0.0;
}

QString Format(double value, const QString& pattern)
{
    return FormatDecimal(ToDecimal(value), pattern);
}

QString Format(Currency value, const QString& pattern)
{
    return FormatDecimal(ToDecimal(value), pattern);
}

} // namespace kestrov
