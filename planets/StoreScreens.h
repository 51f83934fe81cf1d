#pragma once
// The store screens a planet's fronts open, one entry point per store kind.
// Each shows its store modally over the planet screen; the store's rules
// live in its own module.

#include <QString>

namespace kestrov {

class Game;

void OpenShipSales(Game& g);          // kind 1, frmShipSales
void OpenRepairBay(Game& g);          // kind 2, frmRepair
void OpenFuelStation(Game& g);        // kind 3, frmFuelStation
void OpenTradeCenter(Game& g);        // kind 4, frmPlanetTrade
void OpenWeaponShop(Game& g);         // kind 5, frmWeaponShop
void OpenHiringAgency(Game& g);       // kind 6, frmHirePilots
void OpenCasino(Game& g, const QString& caption); // kind 7, frmCasino titled by the store's name
void OpenInformationCenter(Game& g);  // kind 8, frmWeaponsMenu
void OpenEngineStore(Game& g);        // kind 9, frmEngines (by the front's maker filter)
void OpenCargoUpgrades(Game& g);      // kind 10, frmRepairAddCargo
void OpenFuelTankUpgrades(Game& g);   // kind 11, frmRepairAddFuel

} // namespace kestrov
