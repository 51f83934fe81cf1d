#pragma once
// The codes shared by every subsystem: what record fields and globals hold.

#include <cstdint>

namespace kestrov {

// Target codes (Ship.Target, Shot.Target): 0..40 a planet, PodTargetBase + i
// cargo pod i, EnemyTargetBase + j enemy slot j, TargetNone nothing (or a
// free navigation point when Ship.DestY/DestX hold one).
constexpr std::int32_t TargetNone = 999;
constexpr std::int32_t PodTargetBase = 701;
constexpr std::int32_t EnemyTargetBase = 801;
// Tests the rules use on a target code.
constexpr bool IsPlanetTarget(std::int32_t t) { return t >= 0 && t < 700; }
constexpr bool IsPodTarget(std::int32_t t) { return t > 700 && t < 800; }
constexpr bool IsEnemyTarget(std::int32_t t) { return t > 800 && t != TargetNone; }
// A pod, an enemy or a free navigation point: what a ship follows rather
// than lands on.
constexpr bool IsObjectTarget(std::int32_t t) { return t > 700; }

// Hover codes (LidarHover, NavHover): planet index + 1, PodTargetBase + i,
// EnemyTargetBase + j, HoverNone.
constexpr std::int32_t HoverNone = 999;

// Enemy destination (Enemy.DestPlanet): 0..39 a planet, or one of these.
constexpr std::int16_t EnemyHunting = 999;
constexpr std::int16_t EnemyIdle = 1000;

// Weapon kind (Shot.Kind, Ship.ShotKind): 0 guided missile, 1..7 energy shot
// of Weapons(kind - 1).
constexpr std::int32_t WeaponMissile = 0;

// Ship.ThrustMode.
constexpr std::int32_t ThrustOff = 0;
constexpr std::int32_t ThrustForward = 1;      // Up arrow, joystick forward
constexpr std::int32_t ThrustReverse = 2;      // Down arrow, joystick back
constexpr std::int32_t ThrustForwardAlt = 3;   // PgUp or A, joystick button 2, autopilot
constexpr std::int32_t ThrustReverseAlt = 4;   // PgDn or Z

// TurnCmd.
constexpr std::int16_t TurnNone = 0;
constexpr std::int16_t TurnClockwise = 1;        // heading - 1 (or - 2 with quick-turn)
constexpr std::int16_t TurnCounterClockwise = 2; // heading + 1 (or + 2)

// Store kinds (Store.Kind) and the screen a click on the front opens.
enum StoreKind : std::int32_t {
    StoreEmpty = 0,
    StoreShipSales = 1,     // frmShipSales
    StoreRepairs = 2,       // frmRepair
    StoreFuel = 3,          // frmFuelStation
    StoreTrade = 4,         // frmPlanetTrade
    StoreWeapons = 5,       // frmWeaponShop
    StoreHiring = 6,        // frmHirePilots
    StoreCasino = 7,        // frmCasino
    StoreInformation = 8,   // frmWeaponsMenu
    StoreEngines = 9,       // frmEngines
    StoreCargoUpgrades = 10, // frmRepairAddCargo
    StoreFuelTanks = 11,    // frmRepairAddFuel
};
constexpr std::int32_t StoreKindMax = 11;

// Colony kinds (Planet.Kind, Commodity.ProducerKind).
constexpr std::int32_t ColonyIndustrial = 1;
constexpr std::int32_t ColonyFarming = 2;
constexpr std::int32_t ColonyMining = 3;

// Waypoint actions (Waypoint.Action) and amounts.
constexpr std::int32_t ActionBuy = 1;
constexpr std::int32_t ActionSell = 2;
constexpr std::int32_t ActionFuel = 3;
constexpr std::int32_t AmountMax = -1;
constexpr std::int32_t FuelStopItem = 12;

// CargoSlot.Item of an empty slot.
constexpr std::int32_t CargoEmpty = 999;

// System marker kinds.
constexpr std::int32_t MarkerGate = 1;
constexpr std::int32_t MarkerSun = 2;

// Commodity indices with a role of their own.
constexpr std::int32_t CommodityCount = 15;
constexpr std::int32_t CommodityGoldOre = 6;    // prices ships, engines and weapons
constexpr std::int32_t CommodityMissile = 9;    // missile ammunition
constexpr std::int32_t CommodityPlasma = 12;    // the fuel-stop item

// Table sizes that never change during a game.
constexpr std::int32_t PlanetCount = 41;
constexpr std::int32_t EnemyCount = 91;
constexpr std::int32_t ShotCount = 31;
constexpr std::int32_t PodCount = 91;
constexpr std::int32_t SystemMarkerSlots = 11; // 0..10, of which 0..4 are used
constexpr std::int32_t SystemMarkersUsed = 5;
constexpr std::int32_t ShipModelCount = 6;
constexpr std::int32_t WeaponCount = 7;
constexpr std::int32_t CandidateCount = 11;
constexpr std::int32_t PresetCount = 5;
constexpr std::int32_t SoundSlotCount = 8;
constexpr std::int32_t MessageQueueSlots = 11; // 0..10, of which 0..5 are shown
constexpr std::int32_t MessageLines = 6;
constexpr std::int32_t ParticleCount = 50;

// A target code that names something: nothing (or a free point), a planet,
// a cargo pod slot or an enemy slot. Play keeps every ship's target one, and
// the loader refuses a saved game with any other.
constexpr bool IsValidTarget(std::int32_t t)
{
    return t == TargetNone || (t >= 0 && t < PlanetCount) || (t >= PodTargetBase && t < PodTargetBase + PodCount)
        || (t >= EnemyTargetBase && t < EnemyTargetBase + EnemyCount);
}

// Time.
constexpr std::int32_t TicksPerDay = 160;
constexpr std::int32_t TickPhases = 11;        // TickPhase runs 1..10, 0
constexpr std::int32_t LidarPhase = 0;
constexpr double NewGameDate = 3000.0;
constexpr double FirstShipPurchaseDate = 2997.1;

} // namespace kestrov
