#pragma once
// What the outfitters show, as plain values: the engine store frmEngines,
// the weapons shop frmWeaponShop, the fuel station frmFuelStation, the fuel
// tank and cargo hold upgrades frmRepairAddFuel and frmRepairAddCargo, and
// the information center frmWeaponsMenu. Each screen is loaded fresh for
// every visit, so its record starts again from these values; the rules fill
// it and the screen mirrors it.

#include <QString>
#include <cstdint>

namespace kestrov {

// Pictures of the maker logo list "imlLogos" (73 x 48), by maker.
enum MakerLogo : std::int32_t {
    LogoNone = 0, // no logo shown
    LogoZenel = 1,
    LogoYhoResearch = 2,
    LogoEtPlasma = 3,
    LogoNexstar = 4,
};

// frmEngines, "Engine Sales".
struct EngineStoreState {
    std::int32_t ShownEngine = 0;  // index into Engines of the engine on display
    // 0 maker and name, 1 thrust, 2 fuel use, 3 cost, 4 trade-in value.
    QString lblNFO[5];
    std::int32_t imgLogo = LogoNone;
    // The engine picture: element 0, 1 or 2 of "imgEngM" (YHO Research,
    // ET Plasma, Nexstar); a freshly loaded screen shows element 2.
    std::int32_t imgEng = 2;
    QString lblCash;
};

// frmWeaponShop, "Weapons Shop".
struct WeaponShopState {
    std::int32_t ShownWeapon = 0;  // index into Weapons of the gun on display
    // 0 maker and name, 1 force, 2 power usage, 3 cost, 4 type.
    QString lblNFO[5];
    std::int32_t imgLogo = LogoNone;
    QString lblCash;
};

// frmFuelStation, "Fuel Station".
struct FuelStationState {
    QString lblFuelCost;
    QString lblCapacity;
    QString lblCurFuel;
    QString lblCash;
    // pbrFuel: the fuel on board against the tank, from 1 to the tank size.
    std::int32_t BarMin = 1;
    std::int32_t BarMax = 100;
    double BarValue = 0;
    // The three pump buttons; off for the rest of the visit once the tank is full.
    bool PumpsEnabled = true;
};

// frmRepairAddFuel, "Add Fuel Capacity".
struct FuelTankUpgradeState {
    QString lblCap;   // the tank's size
    QString lblOffer; // the offer
    QString lblCash;
};

// frmRepairAddCargo, "Add Cargo Space".
struct CargoUpgradeState {
    QString Label1;   // the hold's size
    QString Label3;   // the offer with its price
    QString lblCash;
};

// frmWeaponsMenu, "Information Center".
struct InformationCenterState {
    bool MapVisible = true; // cmdMapofSector: shown at system centres
    bool MapEnabled = true; // greyed once the map is bought
};

// The records of the outfitters' screens, side by side in the game context.
struct OutfitterScreens {
    EngineStoreState Engines;
    WeaponShopState WeaponShop;
    FuelStationState FuelStation;
    FuelTankUpgradeState FuelTanks;
    CargoUpgradeState CargoUpgrades;
    InformationCenterState InformationCenter;
};

} // namespace kestrov
