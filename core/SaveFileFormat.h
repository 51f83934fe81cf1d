#pragma once
// The saved game's file, described once for writing, counting and reading:
// each value in its own record, in the order below (core/SaveGame.h gives
// the order in words). The save and the loader (core/SaveGame.cpp) go
// through it, and so does any other reader of a file, so that none of them
// keeps a second copy of the order.

#include "core/Game.h"
#include "core/RecordFile.h"
#include "core/SaveGame.h"
#include "core/Table.h"

#include <QString>
#include <cstdint>
#include <new>

namespace kestrov::savefile {

// Io is RecordWriter, RecordCounter or RecordReader, or any reader that
// reads through a RecordReader (it has the same members, Reading true); the
// record being transferred is const when writing. Counts are written from
// the tables and, when reading, checked against the rest of the file before
// a table is made for them.

// A route: Count; when Count > 0 each waypoint as Action, Amount, Planet,
// Item; Current; Running. A route read with Count 0 gets no waypoint table,
// unless keepEmptyTable (the presets keep the one the game start gave them).
template <class Io, class R>
void TransferRoute(Io& io, R& route, bool keepEmptyTable)
{
    std::int32_t count = route.Count;
    io.Long(count);
    if constexpr (Io::Reading) {
        route.Count = count;
        if (count > 0) {
            io.expectCount(count, MaxSavedWaypoints, WaypointRecords, QStringLiteral("waypoints"));
            route.Waypoints.redim(count - 1);
        } else if (!keepEmptyTable) {
            route.Waypoints.redim(-1);
        }
    } else if (count > route.Waypoints.size()) {
        throw RecordFileError(QStringLiteral("a route of %1 waypoints holds only %2")
                                  .arg(count)
                                  .arg(route.Waypoints.size()));
    }
    for (std::int32_t i = 0; i < count; ++i) {
        auto& w = route.Waypoints[i];
        io.Long(w.Action);
        io.Long(w.Amount);
        io.Long(w.Planet);
        io.Long(w.Item);
    }
    io.Long(route.Current);
    io.Integer(route.Running);
}

template <class Io, class S>
void TransferShip(Io& io, S& s)
{
    io.Long(s.Target);
    io.Long(s.AutopilotOn);
    io.Long(s.Pilot);
    io.String(s.Name);
    io.Integer(s.Heading);
    io.Long(s.Model);
    io.Long(s.ShotKind);
    io.Long(s.WantedHeading);
    io.Double(s.DestY);
    io.Double(s.DestX);

    // The hold: CargoUB, then its slots only when CargoUB > 0. A ship without
    // a hold (CargoUB -1 here) is written with 0, as the file knows it.
    std::int16_t cargoUB = s.CargoUB;
    if constexpr (Io::Reading) {
        io.Integer(cargoUB);
        if (cargoUB > 0) {
            io.expectCount(cargoUB + 1, MaxSavedCargoSlots, 1, QStringLiteral("cargo slots"));
            s.Cargo.redim(cargoUB);
            s.CargoUB = cargoUB;
        } else {
            s.Cargo.redim(-1);
            s.CargoUB = cargoUB == 0 ? std::int16_t(-1) : cargoUB;
        }
    } else {
        if (cargoUB < 0)
            cargoUB = 0;
        if (cargoUB > 0 && s.Cargo.ub() < cargoUB) {
            throw RecordFileError(QStringLiteral("the hold of ship \"%1\" has %2 slots, not %3")
                                      .arg(s.Name)
                                      .arg(s.Cargo.size())
                                      .arg(cargoUB + 1));
        }
        io.Integer(cargoUB);
    }
    if (cargoUB > 0) {
        for (std::int32_t i = 0; i <= cargoUB; ++i)
            io.Slot(s.Cargo[i]);
    }

    io.Integer(s.IlsOn);
    io.Double(s.Hull);
    io.Double(s.Fuel);
    io.Long(s.FuelCapacity);
    io.Double(s.PurchaseDate);
    io.Double(s.Shields);
    io.Double(s.PosX);
    io.Double(s.VelY);
    io.Double(s.PosY);
    io.Double(s.VelX);
    io.Long(s.TargetVelY);
    io.Long(s.TargetVelX);
    io.Long(s.Speed);
    io.Long(s.ThrustMode);
    io.Double(s.WeaponCharge);
    io.Long(s.EngineThrust);
    io.Long(s.EngineFuelUse);
    io.String(s.EngineMaker);
    io.String(s.EngineName);
    io.Double(s.Mass);
    TransferRoute(io, s.Route, false);
    io.Long(s.Weapon);
}

template <class Io, class P>
void TransferPlanet(Io& io, P& p)
{
    io.Double(p.PosY);
    io.Double(p.PosX);
    io.String(p.Name);
    io.Integer(p.IsSystemCenter);
    io.Long(p.Kind);
    io.Long(p.NavImage);
    io.Long(p.Spare);
    if constexpr (Io::Reading)
        p.Stores.reset();
    for (std::int32_t s = 0; s < StoresPerPlanet; ++s) {
        auto& store = p.Stores[s];
        io.Long(store.Picture);
        io.String(store.Name);
        io.Long(store.Kind);
        io.Long(store.MakerFilter);
    }
}

template <class Io, class C>
void TransferCommodity(Io& io, C& c)
{
    io.Money(c.Price[0]);
    io.Money(c.Price[2]);
    for (std::int32_t p = 0; p < PlanetCount; ++p)
        io.Money(c.Price[p + PriceFactorOffset]);
    for (std::int32_t p = 0; p < PlanetCount; ++p)
        io.Long(c.Stock[p + PriceFactorOffset]);
    io.String(c.Category);
    io.String(c.Name);
    io.Long(c.UnitMass);
    io.Integer(c.Icon);
    io.Long(c.ProducerKind);
}

template <class Io, class P>
void TransferPilot(Io& io, P& p)
{
    io.Integer(p.Active);
    io.Double(p.BirthDate);
    io.Long(p.Ethics);
    io.Integer(p.Female);
    io.Long(p.Portrait);
    io.Long(p.Intelligence);
    io.Long(p.Kills);
    io.Long(p.Mass);
    io.Long(p.Morale);
    io.String(p.NickName);
    io.String(p.RealName);
    io.Money(p.Salary);
    io.Double(p.HireDate);
    io.Long(p.TradeExperience);
    io.Long(p.Ship);
}

template <class Io, class E>
void TransferEngine(Io& io, E& e)
{
    io.Long(e.PriceFactor);
    io.Long(e.Thrust);
    io.Long(e.FuelUse);
    io.String(e.Maker);
    io.String(e.Name);
}

// The upper bound of a growing table: written from the table, read and
// checked, then the table is made with that many default elements.
template <class Io, class T>
void TransferBound(Io& io, T& table, std::int32_t max, std::int64_t recordsEach, const QString& what)
{
    std::int32_t ub = table.ub();
    io.Long(ub);
    if constexpr (Io::Reading) {
        io.expectCount(static_cast<std::int64_t>(ub) + 1, max, recordsEach, what);
        table.redim(ub);
    }
}

// Records 2 onwards (record 1, the identification text, is the caller's).
template <class Io, class W>
void TransferWorld(Io& io, W& w)
{
    io.String(w.PlayerName);
    io.Double(w.GameDate);
    io.Money(w.Cash);
    io.Double(w.LendingRate);
    io.Double(w.Inflation);
    io.Integer(w.CurShip);
    TransferBound(io, w.Ships, MaxSavedShips, ShipRecords, QStringLiteral("ships"));
    for (std::int32_t i = 0; i <= w.Ships.ub(); ++i)
        TransferShip(io, w.Ships[i]);
    for (std::int32_t i = 0; i < PresetCount; ++i)
        TransferRoute(io, w.Presets[i], true);
    for (std::int32_t i = 0; i < PlanetCount; ++i)
        TransferPlanet(io, w.Planets[i]);
    for (std::int32_t i = 0; i < SystemMarkersUsed; ++i) {
        auto& m = w.SystemMarkers[i];
        io.Double(m.PosY);
        io.Double(m.PosX);
        io.Double(m.Frame);
    }
    for (std::int32_t i = 0; i < CommodityCount; ++i)
        TransferCommodity(io, w.Commodities[i]);
    TransferBound(io, w.Pilots, MaxSavedPilots, PilotRecords, QStringLiteral("pilots"));
    io.Long(w.PayrollDay);
    for (std::int32_t i = 0; i <= w.Pilots.ub(); ++i)
        TransferPilot(io, w.Pilots[i]);
    TransferBound(io, w.NewsLog, MaxSavedNewsLines, 1, QStringLiteral("news lines"));
    for (std::int32_t i = 0; i <= w.NewsLog.ub(); ++i)
        io.String(w.NewsLog[i]);
    TransferBound(io, w.Engines, MaxSavedEngines, EngineRecords, QStringLiteral("engines"));
    for (std::int32_t i = 0; i <= w.Engines.ub(); ++i)
        TransferEngine(io, w.Engines[i]);
}

// Reads a whole file through reader (a RecordReader, or one that reads
// through one) over the fresh world g into out, unchecked: why it cannot be
// read, empty when it was. wrongVersion tells a foreign first record from
// damage. The loader checks what it read (core/SaveGame.h); the fuzz
// targets read files through a reader of their own that notes the type of
// each record.
template <class Reader>
QString ReadSaveFile(Reader& reader, const Game& g, SavedGame& out, bool& wrongVersion)
{
    wrongVersion = false;
    QString header;
    try {
        reader.String(header);
    } catch (const RecordFileError&) {
        header.clear();
    }
    if (header != SaveFileHeader) {
        wrongVersion = true;
        return LoadUnsupportedMessage;
    }

    // The tables the file fills only in part start as the running world's.
    out.Presets = g.Presets;
    out.Planets = g.Planets;
    out.SystemMarkers = g.SystemMarkers;
    out.Commodities = g.Commodities;
    try {
        TransferWorld(reader, out);
    } catch (const RecordFileError& e) {
        return e.text();
    } catch (const TableIndexError& e) {
        return QString::fromStdString(e.what());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("the file asks for more memory than there is");
    }
    return {};
}

} // namespace kestrov::savefile
