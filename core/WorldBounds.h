#pragma once
// The bound of each kind of number the world holds. A saved game holds no
// number past its kind's bound (core/SaveGame.h refuses the file, with the
// reason), the save refuses to write one, and the world check of every tick
// (core/WorldInvariants.h) holds the running world to the same bounds by the
// same code. Play keeps every number inside its bound, so a world the loader
// accepts plays on and saves again.
//
// Each bound is far past what play reaches, and tight enough that whatever
// a tick, a day, a week's payroll, a change of ship, a landing or a jump
// does with numbers inside their bounds stays inside them and keeps the
// world's geometry. Two ways keep a number inside:
//  - A step too small to move it: whatever one step adds to a number of
//    that kind is less than half the spacing of the doubles at its bound,
//    so a number at the bound rounds back onto it (mass; the hull, shields,
//    fuel and weapon charge against their own small steps).
//  - Where a step can pass the bound, the rule that takes it holds the
//    result to the bound (HeldTo): the drift and shift of what moves on its
//    own (own ships, enemies and their shots, pods), an enemy appearing
//    beside a planet at the edge, thrust and the autopilot's matching of a
//    target's velocity, the hull's loss to a hit or the sun, the
//    inflation's drift, the date, a sale to a market and an engine's
//    improvement. The planets and gates keep their geometry at the edge:
//    they move together (KeepTheWorldInside, core/EngineServices.h), never
//    each to its own bound, and far out the tick's drift moves them all by
//    one step (DriftWithTheWorld), never each by its own rounding.

#include <cstdint>
#include <limits>

namespace kestrov {

enum class Bound {
    // Places in the view's frame, pixels: ships, planets, gates, enemies
    // and their shots, cargo pods. Ordinary flight crosses a system of some
    // thousands of pixels. Thrust held from rest with the catalogue's
    // fastest engine on the lightest hull (12.5 to 19.5 px a tick each tick,
    // by the heading) reaches the bound after 1e7 to 1.3e7 ticks: 47 to 59
    // hours of play at 60 ticks a second, and at most an eleventh of that,
    // four to five hours, with time compression (only one tick in eleven
    // waits for the display). Doubles near 1e15 lie an eighth of a pixel
    // apart. A shift moves the planets and gates by one amount, each sum
    // rounding by at most half that spacing; the tick's drift moves them
    // all by one step, which each adds exactly except where it passes a
    // power of two, rounding there by at most half the spacing. So they
    // keep their offsets to within about an eighth of a pixel however long
    // the world drifts, and planets some pixels apart never merge.
    Place,
    // Destination points: a place less another (the target less the home
    // planet or the flown ship) plus the view's margins of some hundred
    // pixels, so three times the places' bound; no rule sums them further.
    Destination,
    // Velocities, pixels a tick (a target's velocity too, whole): some 3e6
    // to 4e6 after an hour of held thrust (the places' note gives its
    // rate), 1e9 after ten to fifteen days of it without a break.
    // Thrust and the autopilot's matching hold a velocity to it. A
    // tick moves a thing by at most three of them (a shot's, its enemy's
    // and the flown ship's), and the autopilot's braking distance (mass
    // times a speed squared) stays far inside the doubles.
    Velocity,
    // A ship's hull, shields, fuel and weapon charge. Play keeps them within
    // some thousands; shields and weapon charge fall below zero by ten a key
    // press (charging one from the other), 1e17 presses from the bound. The
    // steps they take alone (a key's 10, a shot's cost, the sun's 12 and a
    // hit taken by the shields, wear, recharge) are below 64, half the
    // doubles' spacing at 1e18; the hull's share of a hit, which the
    // shields' deficit can make as large as the bound, is held to it.
    ShipAmount,
    // A ship's mass, kilograms (besides being at least its hull's and
    // cargo's: IsSavableShipMass). The largest hull with a full hold of the
    // heaviest goods weighs some 1e8 kg; what one step adds or takes (a unit
    // of cargo, at most QuantityLimit kg, or an outfit) is below half the
    // doubles' spacing at 1e25 (2^31), so a mass at the bound stays there
    // and stays whole.
    Mass,
    // Dates, years (the game date, a ship's purchase, a pilot's birth and
    // hire). A year is 365 days of 160 ticks, so a century of play without
    // a break is 1.6e6 years; at 1e9 the doubles still tell a day (0.001)
    // apart. The calendar stops at the bound.
    Date,
    // The lending rate and the inflation, percent. The rate moves only
    // inside 6 to 31 and pulls the inflation back towards 11 to 15, so play
    // keeps both within some dozens. The inflation's drift of a day (up to
    // the rate / 30,000 + 0.01) is held to the bound.
    Rate,
};

constexpr double PlaceLimit = 1e15;
constexpr double DestinationLimit = 3 * PlaceLimit;
constexpr double VelocityLimit = 1e9;
constexpr double ShipAmountLimit = 1e18;
constexpr double MassLimit = 1e25;
constexpr double DateLimit = 1e9;
constexpr double RateLimit = 1e6;

// Counts and amounts kept in 32-bit records that play does not grow on its
// own (stocks, unit masses, pilots' figures, engines' fuel use and price
// factor): no world comes near 1e9, and keeping below it keeps every later
// sum safe. A stock grows by a sale and is held to it.
constexpr std::int32_t QuantityLimit = 1'000'000'000;
// The records that play grows as far as they go (an engine's thrust, a fuel
// tank, a speed, a target's velocity) use all of their 32 bits.
constexpr std::int32_t LongLimit = std::numeric_limits<std::int32_t>::max();

// The bound of a kind: numbers within -LimitOf(kind)..LimitOf(kind).
double LimitOf(Bound kind);
// Whether the number is within its kind's bound (never for a NaN).
bool IsWithin(Bound kind, double value);
// The number held to its kind's bound: the nearer end for one past it (a
// NaN stays a NaN).
double HeldTo(Bound kind, double value);

// Every bound, for tests and the fuzz targets that try numbers at them.
inline constexpr Bound AllBounds[] = {Bound::Place, Bound::Destination, Bound::Velocity, Bound::ShipAmount,
                                      Bound::Mass,  Bound::Date,        Bound::Rate};

} // namespace kestrov
