#include "flight/JumpScreen.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"

namespace kestrov {

namespace {

constexpr double DollarsPerFeeUnit = 1922; // a dollar per 1922 pixels of distance
constexpr double ReferencePoint = 150;     // the flown ship's point in the view frame

} // namespace

double JumpDistance(const Game& g, std::int32_t gate)
{
    const Planet& planet = g.Planets[JumpGatePlanets.at(static_cast<std::size_t>(gate))];
    return Distance(ReferencePoint - planet.PosY, ReferencePoint - planet.PosX, 0, 0);
}

double JumpFee(double distance)
{
    return distance / DollarsPerFeeUnit;
}

QString JumpChoiceText(const Game& g, std::int32_t gate)
{
    const double d = JumpDistance(g, gate);
    if (d < CurrentSystemReach)
        return QStringLiteral("[Current Station]");
    const Planet& planet = g.Planets[JumpGatePlanets.at(static_cast<std::size_t>(gate))];
    return QStringLiteral("Destination:") + planet.Name + QStringLiteral("  Distance:")
        + Format(d, QStringLiteral("###,###,###,###")) + QStringLiteral("  Cost:") + FormatMoney(JumpFee(d));
}

bool JumpThroughGate(Game& g, std::int32_t gate)
{
    const double d = JumpDistance(g, gate);
    if (d < CurrentSystemReach)
        return true;
    const double fee = JumpFee(d);
    // The fee as it is, not rounded to money: a hair more than the cash is refused.
    if (g.Cash.toDouble() < fee) {
        g.ui().MessageBox(QStringLiteral("Not enough cash for jump fee: ") + FormatMoney(fee));
        return false;
    }
    Pay(g, Currency::fromDouble(fee));
    const Planet& planet = g.Planets[JumpGatePlanets.at(static_cast<std::size_t>(gate))];
    const double dy = -planet.PosY;
    const double dx = -planet.PosX;
    ShiftWorld(g, dy, dx, WorldShift::Jump);
    return true;
}

} // namespace kestrov
