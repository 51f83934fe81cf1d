#pragma once
// The game's number and text rules, in one place:
//  - Int: the floor (Int(-0.5) = -1).
//  - CInt/CLng and every "rounded" conversion: nearest, halves to even.
//  - Str: shortest decimal text, one leading blank when not negative and no
//    zero before the point (0.5 -> " .5", -0.5 -> "-.5").
//  - PlainText: the same without the blank.
//  - RoundTripText: the text that reads back as the same double.
//  - Val: the number a text begins with, 0 when none.
//  - Format: the digit-placeholder patterns ("$###,###.00", "00.0", ...).
// Always "." and ",", whatever the system locale says.

#include "core/Currency.h"

#include <QString>
#include <cstdint>

namespace kestrov {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 27.5 -> 28).
double RoundHalfEven(double value);

// Largest whole number not above value.
double Int(double value);

// Rounded conversions to 16- and 32-bit integers. A value outside the
// integer's range is a programming error and throws std::overflow_error.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
std::int32_t CLng(Currency value);
// CLng held to the 32-bit range: a finite value past either end gives that
// end, for records that keep a number with no bound of its own in play (a
// speed, a target's velocity, an amount as typed).
std::int32_t CLngClamped(double value);

// Signed text: " 12", "-3", " .5", " 1.25".
QString Str(double value);
// Shortest decimal text without the leading blank: "12", ".5", "-3".
QString PlainText(double value);
// The shortest text that reads back as the very same double, for the
// reasons of the world's checks, so that a number one step past its bound
// never reads as the bound: "1000000000.0000001", "1e+25", "0.5", "nan".
QString RoundTripText(double value);
// Removes leading and trailing blanks (only blanks, as the game's Trim does).
QString Trim(const QString& text);
// The number the text begins with; blanks, tabs and line feeds are skipped
// anywhere; 0 when the text begins with no number ("12abc" -> 12).
double Val(const QString& text);

// Formats by a digit-placeholder pattern: "#" optional digit, "0" required
// digit, "," groups thousands, "." starts the decimals (their count rounds
// the value, halves away from zero); other characters are shown as they are.
// A value below 1 shows no digit before the point unless the pattern has a
// "0" there; a negative value gets a leading minus ("-$18.00").
QString Format(double value, const QString& pattern);
QString Format(Currency value, const QString& pattern);
// Money as the game shows it everywhere: a dollar sign, thousands grouped,
// two decimals (Format's "$###,###.00": "$1,234.50", "$.50", "-$18.00").
QString FormatMoney(Currency value);
QString FormatMoney(double value);
// Writes Format(value, pattern) into a label whose text differs from it. A
// label redrawn every tick costs no allocation: the text is built in a buffer
// and copied into the label's own (unless the label must grow, or shares its
// text with a screen that shows it).
void ShowFormatted(QString& label, double value, QStringView pattern);

} // namespace kestrov
