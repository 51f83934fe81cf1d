#include "core/SaveGame.h"

#include "core/FileAccess.h"
#include "core/Game.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RecordFile.h"
#include "core/SaveFileFormat.h"
#include "core/SaveNames.h"
#include "core/WorldBounds.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace kestrov {

namespace {

// ---- Checking the saved parts of a world ------------------------------------

// The bounds of the numbers are core/WorldBounds.h's: QuantityLimit for the
// counts and amounts play does not grow on its own, LongLimit for those it
// grows as far as their records let them (engines that the news improves
// for ages, tanks that the outfitter enlarges). Money has the game's own
// range (Currency::Max()), so every amount a game can hold is saved.

// Sizes of the picture lists the saved indices count in (from 1).
constexpr std::int32_t StorePictureCount = 11;  // store fronts
constexpr std::int32_t CommodityIconCount = 16; // cargo icons
constexpr std::int32_t PortraitCount = 25;      // the combined portrait list
constexpr std::int32_t NavImageCount = 1;       // the navigation tree's node picture
constexpr std::int32_t HeadingCount = 48;

// An amount of money in a reason, with all four of its decimals.
QString MoneyText(Currency value)
{
    return Format(value, QStringLiteral("0.0000"));
}

// Keeps the first problem found; the names are made only for a problem, and
// a number in a reason is the very number the world holds (RoundTripText).
class SavedWorldChecker {
public:
    bool ok() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }

    template <class Name>
    void range(std::int64_t value, std::int64_t lo, std::int64_t hi, Name name)
    {
        if (ok() && (value < lo || value > hi))
            problem_ = QStringLiteral("%1 is %2, not %3 to %4").arg(name()).arg(value).arg(lo).arg(hi);
    }
    template <class Name>
    void flag(std::int16_t value, Name name)
    {
        if (ok() && value != True16 && value != False16)
            problem_ = QStringLiteral("%1 is %2, neither true nor false").arg(name()).arg(value);
    }
    template <class Name>
    void quantity(std::int64_t value, Name name)
    {
        range(value, -QuantityLimit, QuantityLimit, name);
    }
    template <class Name>
    void number(double value, Bound kind, Name name)
    {
        if (ok() && !IsWithin(kind, value))
            problem_ = QStringLiteral("%1 is not a usable number: %2 is past %3 either way")
                           .arg(name(), RoundTripText(value), RoundTripText(LimitOf(kind)));
    }
    // An amount within money's range and at least least.
    template <class Name>
    void money(Currency value, Name name, Currency least = Currency::Min())
    {
        if (ok() && (!value.inRange() || value < least))
            problem_ = QStringLiteral("%1 is %2, not %3 to %4")
                           .arg(name(), MoneyText(value), MoneyText(least), MoneyText(Currency::Max()));
    }
    template <class Name>
    void fail(bool failed, Name name)
    {
        if (ok() && failed)
            problem_ = name();
    }

private:
    QString problem_;
};

// The name of what is checked, made only for a problem: the world check asks
// these checks of the running world on every tick.
QString Of(const char* what, std::int64_t i)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(i);
}

// The names of the fields of what owner names, each made only for a
// problem: Fields(owner)("hull") names "ship 3 hull" when owner() is
// "ship 3". owner must outlive the names.
template <class Owner>
auto Fields(const Owner& owner)
{
    return [&owner](const char* field) {
        return [&owner, field] { return owner() + QLatin1Char(' ') + QLatin1String(field); };
    };
}

// A ship's route or a preset. Any amount and any current waypoint number a
// route can hold is sound (the waypoint actions and the autopilot bring
// them into range). A waypoint buys, sells or fills the tank, with a
// commodity; one without an action does nothing there, and may have no
// commodity (item -1), as a route row whose action is none of the three
// reads back.
template <class Owner>
void CheckRoute(SavedWorldChecker& c, const Route& r, const Owner& owner)
{
    const auto route = [&] { return owner() + QStringLiteral(" route"); };
    const auto name = Fields(route);
    c.range(r.Count, 0, MaxSavedWaypoints, name("count"));
    for (std::int32_t k = 0; k < r.Count && k < r.Waypoints.size() && c.ok(); ++k) {
        const Waypoint& w = r.Waypoints[k];
        const auto waypoint = [&] { return owner() + QStringLiteral(" waypoint %1").arg(k + 1); };
        const auto field = Fields(waypoint);
        c.range(w.Action, 0, ActionFuel, field("action"));
        c.range(w.Planet, 0, PlanetCount - 1, field("planet"));
        c.range(w.Item, w.Action == 0 ? -1 : 0, CommodityCount - 1, field("item"));
    }
    c.flag(r.Running, name("running switch"));
}

template <class World>
void CheckShip(SavedWorldChecker& c, const World& world, std::int32_t i, const Game& catalogues)
{
    const Ship& ship = world.Ships[i];
    const auto owner = [&] { return Of("ship", i); };
    const auto name = Fields(owner);

    // A pod or an enemy target is a sound code: the game start makes a free
    // point of it (TakeUpLoadedTargets, core/GameStart.h).
    c.fail(!IsValidTarget(ship.Target),
           [&] { return owner() + QStringLiteral(" target %1 is no target").arg(ship.Target); });
    c.range(ship.AutopilotOn, 0, 1, name("autopilot switch"));
    c.range(ship.Pilot, -1, world.Pilots.ub(), name("pilot"));
    // A free slot keeps no pilot, and a ship's pilot is hired for it (the
    // pilots' side is checked with them).
    if (c.ok() && ship.Pilot != -1) {
        const Pilot& p = world.Pilots[ship.Pilot];
        c.fail(!ship.inUse(), [&] { return owner() + QStringLiteral(" is free but keeps pilot %1").arg(ship.Pilot); });
        c.fail(p.Ship != i || p.Active != True16, [&] {
            return owner()
                + QStringLiteral(" has pilot %1, who is not hired for it (ship %2)").arg(ship.Pilot).arg(p.Ship);
        });
    }
    c.range(ship.Heading, 0, HeadingCount, name("heading"));
    c.range(ship.Model, 0, catalogues.ShipModels.ub(), name("model"));
    c.range(ship.ShotKind, 0, catalogues.Weapons.size(), name("shot kind"));
    c.range(ship.WantedHeading, 0, HeadingCount, name("wanted heading"));
    c.number(ship.DestY, Bound::Destination, name("destination"));
    c.number(ship.DestX, Bound::Destination, name("destination"));
    // (A running world's hold may lie beside its table: the world check
    // reports that itself.)
    for (std::int32_t k = 0; k <= ship.CargoUB && k < ship.Cargo.size() && c.ok(); ++k) {
        const CargoSlot& slot = ship.Cargo[k];
        c.fail(slot.Item != CargoEmpty && !world.Commodities.contains(slot.Item),
               [&] { return owner() + QStringLiteral(" cargo slot %1 holds item %2").arg(k).arg(slot.Item); });
        c.money(slot.PaidPrice, name("cargo price"));
    }
    c.range(ship.CargoUB, -1, MaxSavedCargoSlots - 1, name("hold size"));
    c.range(ship.IlsOn, 0, 1, name("landing system switch"));
    c.number(ship.Hull, Bound::ShipAmount, name("hull"));
    c.number(ship.Fuel, Bound::ShipAmount, name("fuel"));
    c.range(ship.FuelCapacity, 0, LongLimit, name("fuel tank"));
    c.number(ship.PurchaseDate, Bound::Date, name("purchase date"));
    c.number(ship.Shields, Bound::ShipAmount, name("shields"));
    c.number(ship.PosX, Bound::Place, name("position"));
    c.number(ship.VelY, Bound::Velocity, name("velocity"));
    c.number(ship.PosY, Bound::Place, name("position"));
    c.number(ship.VelX, Bound::Velocity, name("velocity"));
    // A target's velocity is a velocity, whole.
    constexpr auto MaxTargetVelocity = static_cast<std::int64_t>(VelocityLimit);
    c.range(ship.TargetVelY, -MaxTargetVelocity, MaxTargetVelocity, name("target velocity"));
    c.range(ship.TargetVelX, -MaxTargetVelocity, MaxTargetVelocity, name("target velocity"));
    c.range(ship.Speed, 0, LongLimit, name("speed"));
    c.range(ship.ThrustMode, ThrustOff, ThrustReverseAlt, name("thrust mode"));
    c.number(ship.WeaponCharge, Bound::ShipAmount, name("weapon charge"));
    c.range(ship.EngineThrust, 0, LongLimit, name("engine thrust"));
    // Play never makes a fuel use below zero, which would fill a tank by thrust.
    c.range(ship.EngineFuelUse, 0, QuantityLimit, name("engine fuel use"));
    c.number(ship.Mass, Bound::Mass, name("mass"));
    if (ship.inUse() && c.ok()) {
        c.fail(!IsSavableShipMass(ship, catalogues.ShipModels[ship.Model], world.Commodities),
               name("mass is less than its hull and cargo weigh"));
    }
    CheckRoute(c, ship.Route, owner);
    c.range(ship.Weapon, 0, catalogues.Weapons.ub(), name("weapon"));
}

// Every rule about what a saved game holds, kept here once: the loader holds
// the world it reads from a file to it, the save the world it reads back
// from the file it is about to write, and the world check of every tick the
// running world (CheckSavableWorld). world holds what the file holds: a
// SavedGame, or the running Game, whose tables have the same names.
// catalogues holds what the world is checked against and the file does not
// hold: the ship models (a ship's model, the mass of its hull, the engines
// the models are fitted with at the factory) and the weapons. A file is
// checked against the fresh world it is read over, the running world
// against itself.
template <class World>
QString CheckSavedWorld(const World& world, const Game& catalogues)
{
    SavedWorldChecker c;
    c.number(world.GameDate, Bound::Date, [] { return QStringLiteral("the date"); });
    c.money(world.Cash, [] { return QStringLiteral("the cash"); });
    c.number(world.LendingRate, Bound::Rate, [] { return QStringLiteral("the lending rate"); });
    c.number(world.Inflation, Bound::Rate, [] { return QStringLiteral("the inflation"); });

    c.range(world.Ships.size(), 1, MaxSavedShips, [] { return QStringLiteral("the number of ship slots"); });
    c.fail(!world.Ships.contains(world.CurShip) || !world.Ships[world.CurShip].inUse(),
           [&] { return QStringLiteral("the flown ship %1 is not a ship of the fleet").arg(world.CurShip); });
    for (std::int32_t i = 0; i <= world.Ships.ub() && c.ok(); ++i)
        CheckShip(c, world, i, catalogues);
    for (std::int32_t i = 0; i < PresetCount && c.ok(); ++i)
        CheckRoute(c, world.Presets[i], [&] { return Of("preset", i + 1); });

    for (std::int32_t i = 0; i < PlanetCount && c.ok(); ++i) {
        const Planet& p = world.Planets[i];
        const auto owner = [&] { return Of("planet", i); };
        const auto name = Fields(owner);
        c.number(p.PosY, Bound::Place, name("position"));
        c.number(p.PosX, Bound::Place, name("position"));
        c.flag(p.IsSystemCenter, name("system centre flag"));
        c.range(p.Kind, ColonyIndustrial, ColonyMining, name("kind"));
        c.range(p.NavImage, 1, NavImageCount, name("map picture"));
        for (std::int32_t k = 0; k < StoresPerPlanet; ++k) {
            const Store& st = p.Stores[k];
            const auto store = [&] { return owner() + QStringLiteral(" store %1").arg(k); };
            const auto field = Fields(store);
            c.range(st.Picture, 1, StorePictureCount, field("picture"));
            c.range(st.Kind, StoreEmpty, StoreKindMax, field("kind"));
            c.range(st.MakerFilter, 0, 3, field("maker filter"));
        }
    }

    for (std::int32_t i = 0; i < SystemMarkersUsed && c.ok(); ++i) {
        const SystemMarker& m = world.SystemMarkers[i];
        const auto owner = [&] { return Of("marker", i); };
        const auto name = Fields(owner);
        c.number(m.PosY, Bound::Place, name("position"));
        c.number(m.PosX, Bound::Place, name("position"));
        c.fail(!(m.Frame >= 0 && m.Frame <= m.FrameCount && m.Frame == std::floor(m.Frame)), name("frame is out of range"));
    }

    for (std::int32_t i = 0; i < CommodityCount && c.ok(); ++i) {
        const Commodity& cm = world.Commodities[i];
        const auto owner = [&] { return Of("commodity", i); };
        const auto name = Fields(owner);
        for (std::int32_t k = 0; k < CommodityArraySize; ++k) {
            c.money(cm.Price[k], name("price"), Currency(0));
            c.quantity(cm.Stock[k], name("stock"));
        }
        c.range(cm.UnitMass, 0, QuantityLimit, name("unit mass"));
        c.range(cm.Icon, 1, CommodityIconCount, name("icon"));
        c.range(cm.ProducerKind, ColonyIndustrial, ColonyMining, name("producer kind"));
    }

    c.range(world.PayrollDay, 1, 6, [] { return QStringLiteral("the payroll day"); });
    c.range(world.Pilots.size(), 0, MaxSavedPilots, [] { return QStringLiteral("the number of pilot slots"); });
    for (std::int32_t i = 0; i <= world.Pilots.ub() && c.ok(); ++i) {
        const Pilot& p = world.Pilots[i];
        const auto owner = [&] { return Of("pilot", i); };
        const auto name = Fields(owner);
        c.flag(p.Active, name("hired flag"));
        c.number(p.BirthDate, Bound::Date, name("birth date"));
        c.quantity(p.Ethics, name("ethics"));
        c.flag(p.Female, name("sex"));
        c.range(p.Portrait, p.Active ? 1 : 0, PortraitCount, name("portrait"));
        c.quantity(p.Intelligence, name("intelligence"));
        c.quantity(p.Kills, name("kills"));
        c.quantity(p.Mass, name("mass"));
        c.quantity(p.Morale, name("morale"));
        c.money(p.Salary, name("salary"));
        c.number(p.HireDate, Bound::Date, name("hire date"));
        c.quantity(p.TradeExperience, name("trade experience"));
        c.range(p.Ship, -1, world.Ships.ub(), name("ship"));
        // A hired pilot's ship has her for its pilot (the ships' side is
        // checked with them).
        if (c.ok() && p.Active == True16 && p.Ship != -1) {
            const Ship& flown = world.Ships[p.Ship];
            c.fail(!flown.inUse() || flown.Pilot != i, [&] {
                return owner() + QStringLiteral(" flies ship %1, which has pilot %2").arg(p.Ship).arg(flown.Pilot);
            });
        }
    }

    c.range(world.NewsLog.size(), 1, MaxSavedNewsLines, [] { return QStringLiteral("the number of news lines"); });
    std::int32_t factoryEngines = 0;
    for (const ShipModel& m : catalogues.ShipModels)
        factoryEngines = std::max(factoryEngines, m.StdEngine + 1);
    c.range(world.Engines.size(), std::max(factoryEngines, 1), MaxSavedEngines,
            [] { return QStringLiteral("the number of engines"); });
    for (std::int32_t i = 0; i <= world.Engines.ub() && c.ok(); ++i) {
        const Engine& e = world.Engines[i];
        const auto owner = [&] { return Of("engine", i); };
        const auto name = Fields(owner);
        c.range(e.Thrust, 0, LongLimit, name("thrust"));
        c.range(e.FuelUse, 0, QuantityLimit, name("fuel use"));
        c.range(e.PriceFactor, 0, QuantityLimit, name("price factor"));
    }
    return c.problem();
}

// Why a file of these bytes cannot be loaded; empty when it can, with its
// world in out. fresh is the world the file is read over and checked
// against. wrongVersion tells a foreign first record from damage.
QString ReadSavedGame(const QByteArray& bytes, const Game& fresh, SavedGame& out, bool& wrongVersion)
{
    RecordReader reader(bytes);
    const QString problem = savefile::ReadSaveFile(reader, fresh, out, wrongVersion);
    return problem.isEmpty() ? CheckSavedWorld(out, fresh) : problem;
}

// Up to the first n records of a saved-game file of the program folder;
// nothing for anything but a regular file.
QByteArray ReadHead(const Game& g, const QString& fileName, int records)
{
    const QString path = SaveFileInFolder(g, fileName);
    FileRead read = ReadRegularFileHead(path, static_cast<qint64>(records) * RecordSize);
    return read.bytes.value_or(QByteArray());
}

// The records of the running world's file.
std::int64_t SavedRecords(const Game& g)
{
    RecordCounter counter;
    counter.String(SaveFileHeader);
    savefile::TransferWorld(counter, g);
    return counter.records();
}

// The whole file of a world of that many records.
QByteArray EncodeRecords(const Game& g, std::int64_t records)
{
    RecordWriter writer(records);
    writer.String(SaveFileHeader);
    savefile::TransferWorld(writer, g);
    return writer.bytes();
}

} // namespace

QString CheckSavableWorld(const Game& g)
{
    return CheckSavedWorld(g, g);
}

bool IsSavableShipMass(const Ship& ship, const ShipModel& hull, const FixedTable<Commodity, CommodityCount>& commodities)
{
    double least = hull.Mass;
    for (std::int32_t k = 0; k <= ship.CargoUB && k < ship.Cargo.size(); ++k) {
        const std::int32_t item = ship.Cargo[k].Item;
        if (commodities.contains(item))
            least += commodities[item].UnitMass;
    }
    return std::isfinite(ship.Mass) && ship.Mass == std::floor(ship.Mass) && ship.Mass >= least;
}

QByteArray EncodeSavedGame(const Game& g)
{
    return EncodeRecords(g, SavedRecords(g));
}

LoadResult DecodeSavedGame(const QByteArray& bytes, const Game& g, SavedGame& out)
{
    bool wrongVersion = false;
    const QString problem = ReadSavedGame(bytes, g, out, wrongVersion);
    if (wrongVersion)
        return {LoadStatus::WrongVersion, LoadUnsupportedMessage};
    if (!problem.isEmpty())
        return {LoadStatus::Damaged, LoadErrorPrefix + problem};
    return {LoadStatus::Loaded, {}};
}

void ApplySavedGame(Game& g, SavedGame&& s)
{
    g.PlayerName = std::move(s.PlayerName);
    g.GameDate = s.GameDate;
    g.Cash = s.Cash;
    g.LendingRate = s.LendingRate;
    g.Inflation = s.Inflation;
    g.CurShip = s.CurShip;
    g.Ships = std::move(s.Ships);
    g.Presets = std::move(s.Presets);
    g.Planets = std::move(s.Planets);
    g.SystemMarkers = std::move(s.SystemMarkers);
    g.Commodities = std::move(s.Commodities);
    g.PayrollDay = s.PayrollDay;
    g.Pilots = std::move(s.Pilots);
    g.NewsLog = std::move(s.NewsLog);
    g.Engines = std::move(s.Engines);
}

LoadResult LoadGame(Game& g)
{
    const QString path = SaveFileInFolder(g, g.LoadFileName);
    if (path.isEmpty())
        return {LoadStatus::Damaged, LoadErrorPrefix + QStringLiteral("no saved game was chosen")};
    const FileRead read = ReadRegularFile(path, MaxSaveFileBytes);
    if (!read.bytes) {
        return {LoadStatus::Damaged,
                LoadErrorPrefix + (read.unreadable ? read.error : QStringLiteral("the file is not there"))};
    }
    const QByteArray& bytes = *read.bytes;

    SavedGame saved;
    LoadResult result = DecodeSavedGame(bytes, g, saved);
    if (!result.loaded())
        return result;
    ApplySavedGame(g, std::move(saved));
    AddMessage(g, DateStamp(g) + QStringLiteral(" Game Loaded..."));
    return result;
}

SaveResult SaveGame(Game& g, const QString& name, bool confirmOverwrite)
{
    const SaveNameCheck check = CheckSaveName(name);
    if (!check.ok)
        return {SaveStatus::Failed, check.message};
    const QString path = SaveFilePath(g, check.name);
    const auto failed = [&](const QString& why) {
        return SaveResult{SaveStatus::Failed,
                          QStringLiteral("The game could not be saved: %1. Any saved game named '%2' is "
                                         "left as it was.")
                              .arg(why, check.name)};
    };

    if (confirmOverwrite && QFileInfo::exists(path)) {
        const MsgResult answer = g.ui().MessageBoxWithIcon(
            QStringLiteral("A saved game named '") + check.name + QStringLiteral("' already exists.  Overwrite?"),
            MsgButtons::YesNo, MsgIcon::Question);
        if (answer != MsgResult::Yes)
            return {SaveStatus::Cancelled, {}};
    }

    QByteArray bytes;
    try {
        // Never leave a file behind that the loader would refuse. No world
        // of the game's limits is larger: this only guards the limits.
        const std::int64_t records = SavedRecords(g);
        if (records > MaxSaveFileRecords) {
            return failed(QStringLiteral("the game would take %1 MB, more than the %2 MB a saved game may hold")
                              .arg((records * RecordSize + (1 << 20) - 1) >> 20)
                              .arg(MaxSaveFileBytes >> 20));
        }
        bytes = EncodeRecords(g, records);
    } catch (const RecordFileError& e) {
        return failed(e.text());
    }
    {
        SavedGame readBack;
        bool wrongVersion = false;
        const QString problem = ReadSavedGame(bytes, g, readBack, wrongVersion);
        if (!problem.isEmpty())
            return failed(problem);
    }

    const QString why = ReplaceFile(path, bytes);
    if (!why.isEmpty())
        return failed(why);
    return {SaveStatus::Saved, {}};
}

SavePreview PreviewOfSaveHead(const QByteArray& head)
{
    SavePreview preview;
    preview.player = QStringLiteral("Player Name: unknown");
    preview.date = QStringLiteral("Date: unknown");
    preview.cash = QStringLiteral("Cash: unknown");

    RecordReader reader(head);
    QString header, player;
    double date = 0;
    Currency cash;
    try {
        reader.String(header);
        reader.String(player);
        reader.Double(date);
        reader.Money(cash);
    } catch (const RecordFileError&) {
        return preview;
    }
    if (!IsWithin(Bound::Date, date))
        return preview;
    preview.readable = true;
    preview.current = header == SaveFileHeader;
    preview.player = QStringLiteral("Player Name: ") + player;
    preview.date = QStringLiteral("Date: ") + Format(date, QStringLiteral("#####.000"));
    preview.cash = QStringLiteral("Cash: ") + Format(cash, QStringLiteral("###,###,###,###,###.00"));
    return preview;
}

bool HasSaveFileHeader(const QByteArray& head)
{
    RecordReader reader(head);
    QString header;
    try {
        reader.String(header);
    } catch (const RecordFileError&) {
        return false;
    }
    return header == SaveFileHeader;
}

SavePreview ReadSavePreview(const Game& g, const QString& fileName)
{
    return PreviewOfSaveHead(ReadHead(g, fileName, PreviewRecords));
}

bool IsCurrentSaveFile(const Game& g, const QString& fileName)
{
    return HasSaveFileHeader(ReadHead(g, fileName, 1));
}

} // namespace kestrov
