#pragma once
// The records of every world table, fields in their saved order with their
// widths: int16 = std::int16_t, int32 = std::int32_t, double, currency =
// Currency, bool16 = Bool16 (-1 true, 0 false). The few 0/1 switches
// (Ship.IlsOn, Ship.AutopilotOn) stay plain numbers. Defaults are the values
// of a fresh, empty element; the game start fills in the rest.

#include "core/Codes.h"
#include "core/Currency.h"
#include "core/Table.h"

#include <QString>
#include <cstdint>

namespace kestrov {

using Bool16 = std::int16_t;
constexpr Bool16 True16 = -1;
constexpr Bool16 False16 = 0;
constexpr Bool16 ToBool16(bool b) { return b ? True16 : False16; }

// The most the tables that grow in play may hold: a route's waypoints (the
// route editor adds no more), the fleet's slots (the shipyard sells no ship
// that would need another), the pilots' slots (the hiring agency hires no
// more), the engine catalogue (a full one gets no new engines, only better
// ones), a ship's cargo spaces (the cargo outfitter adds no more; the
// largest hull has 1,300) and the news log's lines (line 0 included; a full
// log lets its oldest line go for each new one). A saved game holds exactly
// as many, so the largest world they allow is the largest saved game
// (core/SaveGame.h).
constexpr std::int32_t MaxRouteWaypoints = 1000;
constexpr std::int32_t MaxFleetSlots = 1000;
constexpr std::int32_t MaxPilotSlots = 1000;
constexpr std::int32_t MaxEngines = 10000;
constexpr std::int32_t MaxCargoSlots = 2000;
constexpr std::int32_t MaxNewsLogLines = 100000;

// One unit of a commodity in a ship's hold.
struct CargoSlot {
    std::int32_t Item = CargoEmpty; // commodity index 0..14, or CargoEmpty
    Currency PaidPrice;             // price paid; 0 for a unit picked up from a pod
    bool operator==(const CargoSlot&) const = default;
};

// One stop of an autopilot route.
struct Waypoint {
    std::int32_t Planet = 0; // planet index 0..40
    std::int32_t Action = 0; // ActionBuy, ActionSell, ActionFuel
    std::int32_t Amount = 0; // units; AmountMax = as many as possible; 0 for a fuel stop
    std::int32_t Item = 0;   // commodity index; FuelStopItem for a fuel stop
    bool operator==(const Waypoint&) const = default;
};

// An autopilot route: embedded in every ship, and the five presets.
struct Route {
    std::int32_t Count = 0;        // number of waypoints; 0 = no route
    Table<Waypoint> Waypoints;     // 0..Count-1; an empty route holds 0..0 or nothing
    Bool16 Running = False16;      // -1 = the autopilot runs this route
    std::int32_t Current = -1;     // 1-based active waypoint; -1 = none chosen yet
    // The autopilot runs a route only while it is switched on and has at
    // least one waypoint: an emptied route may keep Running -1.
    bool runs() const { return Running == True16 && Count >= 1; }
    bool operator==(const Route&) const = default;
};

// One ship of the player's fleet. A slot is in use while Heading <> 0.
struct Ship {
    QString Name;
    std::int32_t Pilot = -1;       // index into Pilots; -1 = none
    std::int32_t FuelCapacity = 0;
    double Fuel = 0;
    double PosX = 0;               // X first in this record
    double PosY = 0;
    double VelY = 0;
    double VelX = 0;
    std::int16_t Heading = 0;      // 1..48; 0 = free slot
    double Shields = 0;
    double Hull = 0;
    double WeaponCharge = 0;
    std::int32_t Model = 0;        // index into ShipModels
    std::int16_t IlsOn = 0;        // landing system: 1 on, 0 off
    std::int32_t AutopilotOn = 0;  // 1 engaged, 0 off
    double DestY = 0;
    double DestX = 0;
    std::int32_t Target = TargetNone;
    std::int32_t ThrustMode = ThrustOff;
    std::int32_t WantedHeading = 0;
    std::int32_t TargetVelY = 0;
    std::int32_t TargetVelX = 0;
    std::int32_t Speed = 0;
    Table<CargoSlot> Cargo;        // 0..CargoUB, one unit per slot
    std::int16_t CargoUB = -1;
    std::int32_t CargoUpgrades = 0; // not saved
    std::int32_t ShotKind = 0;      // = Weapon + 1
    double PurchaseDate = 0;
    kestrov::Route Route;
    std::int32_t EngineThrust = 0;
    std::int32_t EngineFuelUse = 0;
    QString EngineMaker;
    QString EngineName;
    std::int32_t EngineValue = 0;  // not saved
    double Mass = 0;
    std::int32_t Weapon = 0;       // index into Weapons

    bool inUse() const { return Heading != 0; }
    bool operator==(const Ship&) const = default;
};

// One store front of a planet.
struct Store {
    QString Name;                  // empty = empty slot
    std::int32_t Picture = 0;
    std::int32_t Kind = StoreEmpty;
    std::int32_t MakerFilter = 0;  // engine stores: 1 all makers, 2 ET Plasma, 3 Nexstar
    bool operator==(const Store&) const = default;
};

constexpr std::int32_t StoresPerPlanet = 15;

// One of the 41 planets; positions in view coordinates (buffer pixel less ViewMargin).
struct Planet {
    double PosY = 0;
    double PosX = 0;
    std::int32_t Active = 0;       // not saved
    QString Name;                  // "Unknown #NNN" until discovered
    QString RealName;              // not saved
    Bool16 IsSystemCenter = False16;
    std::int32_t Kind = 0;         // ColonyIndustrial, ColonyFarming, ColonyMining
    std::int32_t Spare = 0;
    std::int32_t DrawSize = 0;     // not saved
    std::int32_t NavImage = 0;
    FixedTable<Store, StoresPerPlanet> Stores;
    bool operator==(const Planet&) const = default;
};

// Element p + PriceFactorOffset of Commodity.Price / Commodity.Stock belongs to planet p.
constexpr std::int32_t PriceFactorOffset = 3;
constexpr std::int32_t CommodityArraySize = 46; // elements 0..45

// One of the 15 trade goods.
struct Commodity {
    QString Name;
    std::int16_t Icon = 0;         // picture index = commodity index + 1
    QString Category;
    // 0 current base price, 1 highest seen, 2 lowest seen, p+3 factor of planet p.
    FixedTable<Currency, CommodityArraySize> Price;
    // p+3: units in stock at planet p.
    FixedTable<std::int32_t, CommodityArraySize> Stock;
    std::int32_t ProducerKind = 0;
    std::int32_t UnitMass = 0;     // kg per unit
    bool operator==(const Commodity&) const = default;
};

// One of the six ship models of the catalogue.
struct ShipModel {
    QString Name;
    std::int32_t FuelCapacity = 0;
    std::int32_t Handling = 0;
    std::int32_t Handling2 = 0;
    std::int32_t SpriteSize = 32;
    std::int32_t MaxHull = 0;
    double Mass = 0;
    std::int16_t CargoUB = 0;
    Currency PriceFactor;
    std::int32_t StdEngine = 0;
    std::int32_t StdWeapon = 0;
    bool operator==(const ShipModel&) const = default;
};

// One engine of the engine catalogue.
struct Engine {
    std::int32_t Thrust = 0;
    QString Name;
    QString Maker;
    std::int32_t FuelUse = 0;
    std::int32_t PriceFactor = 0;
    bool operator==(const Engine&) const = default;
};

// One of the seven guns of the weapon catalogue.
struct Weapon {
    QString Name;
    QString Type;
    QString Maker;
    double Force = 0;
    double PowerUsage = 0;
    std::int32_t PriceFactor = 0;
    bool operator==(const Weapon&) const = default;
};

// A hired pilot or a hiring candidate.
struct Pilot {
    Bool16 Active = False16;
    std::int32_t Ship = -1;        // index into Ships; -1 = none
    std::int32_t Portrait = 0;     // 1-based
    std::int32_t Intelligence = 0;
    std::int32_t Morale = 0;
    Bool16 Female = False16;
    std::int32_t Ethics = 0;
    double BirthDate = 0;
    std::int32_t Mass = 0;
    QString RealName;
    QString NickName;
    std::int32_t Kills = 0;
    std::int32_t TradeExperience = 0;
    double HireDate = 0;
    Currency Salary;
    bool operator==(const Pilot&) const = default;
};

// One of the 91 neutral or hostile ships; not saved. Defaults are a free
// slot as a game start leaves it.
struct Enemy {
    std::int32_t ExplodeFrame = 0;
    double PosY = -100;
    double PosX = 1;
    std::int16_t SpawnRoll = 1;
    std::int16_t Heading = 0;      // 0 = free slot
    double VelY = 0;
    double VelX = 0;
    double ShotY = -100;
    double ShotX = -100;
    double ShotVelY = 0;
    double ShotVelX = 0;
    std::int16_t ShotLife = 0;
    std::int16_t Friction = 1;
    std::int16_t WantedHeading = 1;
    std::int16_t DestPlanet = EnemyIdle;
    double DestY = 0;
    double DestX = 0;
    std::int16_t SpawnFlag = 0;
    std::int16_t Model = 0;
    std::int16_t ResetFlag = 0;
    double Strength = 0;
    std::int32_t StrengthMax = 0;
    double ShotDamage = 0;
    bool operator==(const Enemy&) const = default;
};

// One of the 31 shots and missiles of the player; not saved.
struct Shot {
    Bool16 Active = False16;
    std::int32_t Age = 1;
    double PosY = 0;
    double PosX = 0;
    double VelY = 0;
    double VelX = 0;
    std::int32_t Kind = 0;         // WeaponMissile, or 1..7 energy shot
    std::int32_t Target = TargetNone;
    std::int32_t WantedHeading = 0;
    std::int32_t Heading = 0;
    double TargetX = 0;            // X first in this record
    double TargetY = 0;
    bool operator==(const Shot&) const = default;
};

// A jump gate or the sun; positions in view coordinates.
struct SystemMarker {
    double PosY = 0;
    double PosX = 0;
    double Frame = 0;              // 1..FrameCount; 0 = empty element
    std::int32_t Kind = 0;         // MarkerGate, MarkerSun
    std::int32_t FrameCount = 0;
    bool operator==(const SystemMarker&) const = default;
};

// One of the eight sound slots; slot i plays on mixer channel i.
struct SoundSlot {
    std::int16_t Loops = 0;
    QString File;
    bool operator==(const SoundSlot&) const = default;
};

} // namespace kestrov
