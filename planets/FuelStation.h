#pragma once
// The fuel station frmFuelStation: refined plasma for the flown ship at a
// fixed 1 per fuel unit, whatever the planet and the day. Ten units, a
// hundred, or a full tank; the player pays only for the fuel that fits.
// The station never tests the cash, so it may go below zero. The rules fill
// g.Outfitters.FuelStation.

namespace kestrov {

class Game;

// Form_Activate: price, cash, tank size and fuel level; a full tank (fuel
// exactly the tank size) greys the pumps and shows "Fuel Status: FULL".
void FuelStationActivated(Game& g);
// Pump_Fuel: pumps `amount` units, or fills the tank when they would not
// fit (then the pumps go grey), and charges them.
void PumpFuel(Game& g, double amount);
// The three pumps: 10, 100, and an amount that always fills the tank.
void PumpTen(Game& g);
void PumpHundred(Game& g);
void PumpFull(Game& g);

} // namespace kestrov
