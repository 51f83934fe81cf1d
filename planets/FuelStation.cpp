/*
 * Fills the fuel station's labels and bar from the flown ship's fuel and tank size, and sells fuel
 * at one per unit. PumpFuel is the single path for all three pumps. It charges only for what fits,
 * updates the fuel, caption, cash and bar, and greys the pumps once the tank is full.
 */
#include "planets/FuelStation.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "planets/Stores.h"

namespace kestrov {

namespace {

const QString FuelPattern = QStringLiteral("###,###,###.00");
const QString FullCaption = QStringLiteral("Fuel Status: FULL");

QString FuelStatus(double fuel)
{
    return QStringLiteral("Fuel Status: ") + Format(fuel, FuelPattern);
}

void ShowFuelBar(FuelStationState& s, const Ship& ship)
{
    s.BarMin = 1;
    s.BarMax = ship.FuelCapacity;
    s.BarValue = ship.Fuel;
}

} // namespace

void FuelStationActivated(Game& g)
{
    FuelStationState& s = g.Outfitters.FuelStation;
    const Ship& ship = g.flown();
    s.lblFuelCost = QStringLiteral("Refined Plasma: $1");
    s.lblCash = StoreCashCaption(g);
    s.lblCapacity = Format(static_cast<double>(ship.FuelCapacity), FuelPattern);
    if (ship.Fuel == ship.FuelCapacity) {
        s.PumpsEnabled = false;
        s.lblCurFuel = FullCaption;
    } else {
        s.lblCurFuel = FuelStatus(ship.Fuel);
    }
    ShowFuelBar(s, ship);
}

void PumpFuel(Game& g, double amount)
{
    FuelStationState& s = g.Outfitters.FuelStation;
    Ship& ship = g.flown();
    // The tank counts as filled when fuel plus amount reaches capacity exactly: 90 plus 10 in a
    // 100 tank takes this branch.
    const bool fills = !(ship.Fuel + amount < ship.FuelCapacity);
    if (!fills) {
        Pay(g, Currency::fromDouble(amount));
        ship.Fuel += amount;
        s.lblCurFuel = FuelStatus(ship.Fuel);
    } else {
        // Only the room left is charged: with 950 of 1000 units, a pump of 100 costs 50.
        Pay(g, Currency::fromDouble(ship.FuelCapacity - ship.Fuel));
        ship.Fuel = ship.FuelCapacity;
        s.lblCurFuel = FullCaption;
    }
    s.lblCash = StoreCashCaption(g);
    ShowFuelBar(s, ship);
    if (fills)
        s.PumpsEnabled = false;
}

void PumpTen(Game& g)
{
    PumpFuel(g, 10);
}

void PumpHundred(Game& g)
{
    PumpFuel(g, 100);
}

void PumpFull(Game& g)
{
    // Capacity plus one exceeds the room even in an empty tank, so this always takes the filling
    // branch.
    PumpFuel(g, g.flown().FuelCapacity + 1.0);
}

} // namespace kestrov
