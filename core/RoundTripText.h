#pragma once
// The text in which the checks of a world (the saved game's, core/SaveGame.h,
// and the world check of every tick, core/WorldInvariants.h) print a number:
// the shortest that reads back as the very same double, so that a number one
// step past its bound never reads as the bound ("1000000000.0000001",
// "1.0000000000000002e+25", "0.5", "nan", "-inf").

#include <QLocale>
#include <QString>

namespace kestrov {

inline QString RoundTripText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace kestrov
