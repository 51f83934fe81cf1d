#pragma once
// The game's number and text rules, in one place:
//  - Int: the floor (Int(-0.5) = -1).
//  - CInt/CLng and every "rounded" conversion: nearest, halves to even.
//  - Str: shortest decimal text, one leading blank when not negative and no
//    zero before the point (0.5 -> " .5", -0.5 -> "-.5").
//  - PlainText: the same without the blank.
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

// The largest size of a number of the world: a place, a velocity, a
// destination point, a date, a ship's hull, fuel, shields or mass. A saved
// game holds none larger (core/SaveGame.h), and play keeps it so:
//  - It is far past what play reaches. Thrust adds at most about a million
//    pixels a tick to a speed, so in a century of play (about 1e11 ticks)
//    no speed passes 1e17 and no place 1e28.
//  - What a tick computes from such numbers stays finite. It sums a few of
//    them, squares a difference of two (a speed, a distance) and multiplies
//    at most three (the autopilot's braking distance: mass, speed and
//    distance), all well below the doubles' end of about 1.8e308.
//  - Whatever small step the tick adds to one of them (a recharge, a day, a
//    cargo's mass, a thrust step) is less than half the spacing of the
//    doubles near the limit (about 1e84): a number at the limit stays there.
//    Only the sum of two such numbers can pass it: the world's drift past
//    the flown ship, a world shift and a destination point are held to it
//    by WorldClamped.
constexpr double WorldLimit = 1e100;
// The value held to -WorldLimit..WorldLimit: the nearer end for a finite
// value past it (a NaN stays a NaN).
double WorldClamped(double value);

// Signed text: " 12", "-3", " .5", " 1.25".
QString Str(double value);
// Shortest decimal text without the leading blank: "12", ".5", "-3".
QString PlainText(double value);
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
