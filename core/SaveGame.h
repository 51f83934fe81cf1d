#pragma once
// The saved game: one file of 128-byte records (core/RecordFile.h) in the
// program folder, named after the game with the extension ".kessave".
//
// Record 1 holds the identification text, then PlayerName, GameDate, Cash,
// LendingRate, Inflation, CurShip, ShipsUB (records 2 to 8), the ships from
// record 9 on, the five route presets, the 41 planets with their stores, the
// system markers 0..4, the 15 commodities, PilotsUB and PayrollDay, the
// pilots, the news log and the engine catalogue; each value in its own
// record, in the order core/SaveFileFormat.h describes them.
//
// Saving never touches the old file until the new one is complete: the file
// is encoded, read back and checked, written to a temporary file in the same
// folder with every write checked, and only then put in place of the old
// one (core/FileAccess.h). Only regular files are listed, previewed or
// loaded. Loading reads the file into a
// separate SavedGame, checks all of it, and only a file that passes replaces
// the saved parts of the running world.

#include "core/Currency.h"
#include "core/RecordFile.h"
#include "core/Table.h"
#include "core/WorldRecords.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

inline const QString SaveFileHeader = QStringLiteral("Kestrovan SaveGame File 1.10");
inline const QString SaveFileExtension = QStringLiteral(".kessave");

// Message texts of saving and loading.
inline const QString LoadUnsupportedMessage =
    QStringLiteral("Error loading saved game, unsupported version!");
// What the load dialog's OK shows for a file that is not of this version.
inline const QString LoadDialogUnsupportedMessage =
    QStringLiteral("Error loading saved game, unsupported version -- too many changes..");
inline const QString LoadErrorPrefix = QStringLiteral("An error occurrred loading this saved game: ");

// Limits of the tables a file may hold: the game's own limits
// (core/WorldRecords.h), so every world the game makes saves.
constexpr std::int32_t MaxSavedShips = MaxFleetSlots;
constexpr std::int32_t MaxSavedWaypoints = MaxRouteWaypoints;
constexpr std::int32_t MaxSavedPilots = MaxPilotSlots;
constexpr std::int32_t MaxSavedEngines = MaxEngines;
constexpr std::int32_t MaxSavedCargoSlots = MaxCargoSlots;
constexpr std::int32_t MaxSavedNewsLines = MaxNewsLogLines;

// Records of each part of the file (see the order above).
constexpr std::int64_t HeadRecords = 8;  // the identification text to ShipsUB
constexpr std::int64_t ShipRecords = 35; // a ship without cargo records and waypoints
constexpr std::int64_t WaypointRecords = 4;
constexpr std::int64_t RouteRecords = 3; // a preset without waypoints
constexpr std::int64_t PlanetRecords = 7 + 4 * StoresPerPlanet;
constexpr std::int64_t MarkerRecords = 3;
constexpr std::int64_t CommodityRecords = 2 + 2 * PlanetCount + 5;
constexpr std::int64_t PilotRecords = 15;
constexpr std::int64_t EngineRecords = 5;

// The largest file: every table at its limit, every ship slot with a full
// hold and a full route, every preset full. No world the game makes is
// larger, and the loader reads no larger file. At 6,224,124 records this is
// 760 MB; for the largest world on the game's own ships, saving it (count,
// encode, read back and check, write the file) takes about 3.5 s with a peak
// of 0.9 GB resident, the world included, and loading it about 0.8 s with a
// peak of 0.9 GB, the file and the world read from it included
// (BM_SaveLargestGame and BM_LoadLargestGame in bench/SaveGameBench.cpp,
// RelWithDebInfo, on the 8-core build machine while it was busy with other
// builds).
constexpr std::int64_t MaxSaveFileRecords =
    HeadRecords + MaxSavedShips * (ShipRecords + MaxSavedCargoSlots + WaypointRecords * MaxSavedWaypoints)
    + PresetCount * (RouteRecords + WaypointRecords * MaxSavedWaypoints) + PlanetCount * PlanetRecords
    + SystemMarkersUsed * MarkerRecords + CommodityCount * CommodityRecords + 2 + MaxSavedPilots * PilotRecords
    + 1 + MaxSavedNewsLines + 1 + MaxSavedEngines * EngineRecords;
constexpr std::int64_t MaxSaveFileBytes = MaxSaveFileRecords * RecordSize;

// Why the running world could not be saved, by the very rules the loader
// holds a file's world to (every table's size within the limits above,
// every number within its kind's bound, core/WorldBounds.h; every count,
// index and code in range; the links between ships and pilots both ways);
// empty when it can. The world check of every tick (core/WorldInvariants.h)
// asks it, so the loader refuses every world that check refuses for what
// the file holds.
QString CheckSavableWorld(const Game& g);
// Whether an owned ship's mass can be saved: a whole number of kilograms, at
// least its hull's mass and that of the cargo in its hold. Play adds to a
// mass exactly what it loads or fits and takes away what it unloads, so a
// world that keeps this keeps it whatever is loaded or sold later.
bool IsSavableShipMass(const Ship& ship, const ShipModel& hull,
                       const FixedTable<Commodity, CommodityCount>& commodities);

// Everything a saved game holds, under the names the world uses. Tables the
// file fills only in part (planets, markers, commodities, presets) start as
// copies of the running world, so their unsaved fields keep its values.
struct SavedGame {
    QString PlayerName;
    double GameDate = 0;
    Currency Cash;
    double LendingRate = 0;
    double Inflation = 0;
    std::int16_t CurShip = 0;
    Table<Ship> Ships;
    FixedTable<Route, PresetCount> Presets;
    FixedTable<Planet, PlanetCount> Planets;
    FixedTable<SystemMarker, SystemMarkerSlots> SystemMarkers;
    FixedTable<Commodity, CommodityCount> Commodities;
    std::int32_t PayrollDay = 1;
    Table<Pilot> Pilots;
    Table<QString> NewsLog;
    Table<Engine> Engines;
};

// ---- Saving -------------------------------------------------------------------

enum class SaveStatus {
    Saved,     // the file is written
    Cancelled, // the player answered No to the overwrite question
    Failed,    // nothing was written; message says why (an old file is kept)
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    QString message; // for a message box; empty unless Failed
    bool saved() const { return status == SaveStatus::Saved; }
};

// The whole file for the running world. Throws RecordFileError when a value
// does not fit its record (a text over 126 characters, a count that does not
// match its table) rather than write a broken file.
QByteArray EncodeSavedGame(const Game& g);

// Saves the running world under the game name typed in the save dialog:
// checks the name (core/SaveNames.h), asks "A saved game named '...' already
// exists.  Overwrite?" (Yes/No, question icon) when the file exists and
// confirmOverwrite is set, then writes the file in the program folder. The
// save dialog shows the message of a failure and stays open.
SaveResult SaveGame(Game& g, const QString& name, bool confirmOverwrite);

// ---- Loading ------------------------------------------------------------------

enum class LoadStatus {
    Loaded,
    WrongVersion, // the first record is not SaveFileHeader; message LoadUnsupportedMessage
    Damaged,      // unreadable, cut short or inconsistent; message LoadErrorPrefix + why
};

struct LoadResult {
    LoadStatus status = LoadStatus::Damaged;
    QString message; // for a message box; empty when Loaded
    bool loaded() const { return status == LoadStatus::Loaded; }
};

// Reads a whole file into out and checks it by the rules of
// CheckSavableWorld, against the catalogues of the running (freshly built)
// world g, which the file does not hold: every count within the file and
// the limits above, CurShip a ship in use, every index inside its table,
// every number within its kind's bound (core/WorldBounds.h), every ship's
// target a valid code (IsValidTarget, core/Codes.h), every ship's pilot
// hired for it and every hired pilot's ship flown by her. The targets
// and destination points are kept as the file has them (the game start takes
// them up: TakeHelmOfLoadedGame, core/GameStart.h). out is only meaningful
// when the result is Loaded.
LoadResult DecodeSavedGame(const QByteArray& bytes, const Game& g, SavedGame& out);

// Puts a checked SavedGame into the running world. The fields the file does
// not hold keep their values; Ship.CargoUpgrades and Ship.EngineValue are 0.
void ApplySavedGame(Game& g, SavedGame&& saved);

// Reads the file AppFolder & LoadFileName over the world that the game start
// has just built. On success the message queue gets "[date] Game Loaded..."
// (not the news log), and the caller then puts the saved flown ship at the
// helm and takes up the ships' targets, which the file holds as they were
// saved (TakeHelmOfLoadedGame, core/GameStart.h: a planet target picked
// again, a pod or an enemy target made a free point). On
// failure nothing of the world has changed and the caller shows the message;
// a damaged file starts no game.
LoadResult LoadGame(Game& g);

// ---- The load dialog ------------------------------------------------------------

// The preview of a file in the load dialog: the label texts "Player Name: ",
// "Date: " and "Cash: " with the values of records 2 to 4, or with "unknown"
// for a file whose first four records cannot be read. The identification in
// record 1 is read but not compared: a file of another version shows its
// values too, and only IsCurrentSaveFile refuses it.
struct SavePreview {
    bool readable = false; // records 1 to 4 were read
    bool current = false;  // and record 1 is SaveFileHeader
    QString player;
    QString date;
    QString cash;
};
constexpr int PreviewRecords = 4;
// The preview of the first PreviewRecords records of a file (fewer bytes
// when the file is shorter).
SavePreview PreviewOfSaveHead(const QByteArray& head);
SavePreview ReadSavePreview(const Game& g, const QString& fileName);

// True when the bytes begin with the identification record.
bool HasSaveFileHeader(const QByteArray& head);
// The load dialog's OK check: the file's first record is SaveFileHeader.
// The dialog shows LoadDialogUnsupportedMessage otherwise; a file of this
// version that is cut short or damaged after its first record is for the
// game start to refuse, with the damage message (LoadGame).
bool IsCurrentSaveFile(const Game& g, const QString& fileName);

} // namespace kestrov
