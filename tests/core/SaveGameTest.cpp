/*
 * Checks the saved-game file byte by byte, and the save and load paths around it, on worlds built
 * by test helpers in a temporary program folder. The layout tests read encoded bytes through
 * record helpers, where record n, counted from 1 with the header as record 1, starts at byte
 * (n-1)*RecordSize. The round-trip tests save with SaveGame, load over a second world with
 * LoadGame and compare field by field, putting back what the file does not hold. DamagedFileTest
 * breaks a file in its bytes or builds one from a broken world, and expects each load to be
 * refused with a reason while the world it was loaded over stays exactly as it was. The last tests
 * cover failed writes, the overwrite question, name checks and the load dialog's preview and
 * version check.
 */
#include "core/SaveGame.h"
#include "core/GameStart.h"
#include "core/SaveNames.h"

#include "SaveGameWorld.h"
#include "support/RecordingUi.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace kestrov;
using test::FreshLayout;

namespace {

// Each test gets its own temporary folder as the program folder of its worlds, so one test's saved
// files are not seen by the next; the recording UI keeps every message shown and answers questions
// from its answers list.
class SaveGameTest : public ::testing::Test {
protected:
    // The worlds' program folder is this directory, so a test cannot run without it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The seed gives a second world to load over, so that what a load replaced and what it left
    // alone can be told apart.
    std::unique_ptr<Game> Fresh(std::uint32_t seed = 1)
    {
        auto g = test::MakeFreshSaveWorld(seed, dir.path());
        g->setUi(&ui);
        return g;
    }
    // A world with more ships, pilots, routes, targets and news than a fresh one; the round trip
    // relies on its four ships, flown ship 2 and payroll day 4.
    std::unique_ptr<Game> Played(std::uint32_t seed = 1)
    {
        auto g = test::MakePlayedSaveWorld(seed, dir.path());
        g->setUi(&ui);
        return g;
    }
    // Saved files are written into the test folder, which is also each world's program folder.
    QString PathOf(const QString& file) const { return dir.path() + '/' + file; }
    // A missing or unreadable file reads as empty bytes, so a comparison with the old file fails
    // instead of stopping the test.
    QByteArray ReadFile(const QString& file) const
    {
        QFile f(PathOf(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes the bytes exactly as given, so crafted and damaged files reach the loader unchanged.
    // A failed ASSERT here ends only this helper; the calling test then goes on to a load that
    // fails.
    void WriteFile(const QString& file, const QByteArray& bytes) const
    {
        QFile f(PathOf(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // LoadGame takes the file name from the game, so the name is set on it first.
    LoadResult Load(Game& g, const QString& file)
    {
        g.LoadFileName = file;
        return LoadGame(g);
    }

    QTemporaryDir dir;
    test::RecordingUi ui;
};

// ---- The layout of the file ---------------------------------------------------

TEST_F(SaveGameTest, HeaderAndTheFirstEightRecords)
{
    auto g = Fresh();
    const QByteArray b = EncodeSavedGame(*g);
    // A fresh game's file is a whole number of records, FreshLayout::Records of them, with no part
    // record at its end.
    ASSERT_EQ(b.size(), FreshLayout::Records * RecordSize);
    // The header record starts with the version text's length as two little-endian bytes, 28 then
    // 0, followed by the 28 characters of the version text.
    EXPECT_EQ(b[0], 28);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b.mid(2, 28), QByteArray("Kestrovan SaveGame File 1.10"));
    // Record 2 holds the player's name, 3 the date, 4 the cash, 5 and 6 the lending rate and
    // inflation, 7 the flown ship and 8 the ships' upper bound; the damage tests below write these
    // same record numbers.
    EXPECT_EQ(test::StringAt(b, 2), QStringLiteral("Rook"));
    EXPECT_EQ(test::DoubleAt(b, 3), 3000.001);
    // Cash is written as raw ten-thousandths: 40,000,000 raw is the 4,000.00 the preview shows for
    // this same world, and Currency(1) is written as 10000.
    EXPECT_EQ(test::MoneyAt(b, 4), 40'000'000);
    EXPECT_EQ(test::DoubleAt(b, 5), g->LendingRate);
    EXPECT_EQ(test::DoubleAt(b, 6), g->Inflation);
    EXPECT_EQ(test::IntegerAt(b, 7), 0);
    // Upper bound 1, since a fresh game holds ship 0 and the free slot 1.
    EXPECT_EQ(test::LongAt(b, 8), 1);
}

TEST_F(SaveGameTest, BlocksOfAFreshGameSitWhereTheirRecordsPutThem)
{
    auto g = Fresh();
    const QByteArray b = EncodeSavedGame(*g);
    using L = FreshLayout;

    // Ship 0 at byte 1024: 35 records plus its 40 cargo slots.
    EXPECT_EQ((L::Ship0 - 1) * RecordSize, 1024);
    // Offsets from the ship's first record: 0 the target, 2 the pilot, -1 for none, 3 the name, 4
    // the heading and 10 the hold's upper bound, 39 for a hold of 40 slots.
    EXPECT_EQ(test::LongAt(b, L::Ship0), TargetNone);
    EXPECT_EQ(test::LongAt(b, L::Ship0 + 2), -1); // pilot
    EXPECT_EQ(test::StringAt(b, L::Ship0 + 3), QStringLiteral("Wren"));
    EXPECT_EQ(test::IntegerAt(b, L::Ship0 + 4), 1);
    EXPECT_EQ(test::IntegerAt(b, L::Ship0 + 10), 39);
    // Each cargo slot is one record: the item as a 4-byte value, then the raw price paid as 8
    // little-endian bytes from byte 4 of the record, zero for an empty slot.
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(test::LongAt(b, L::Ship0 + 11 + k), CargoEmpty);
        EXPECT_EQ(qFromLittleEndian<std::int64_t>(test::RecordAt(b, L::Ship0 + 11 + k) + 4), 0);
    }
    // The fields after the hold move with its size; behind this 40-slot hold they go on from
    // offset 51.
    EXPECT_EQ(test::IntegerAt(b, L::Ship0 + 51), 0);                    // IlsOn
    EXPECT_EQ(test::DoubleAt(b, L::Ship0 + 55), FirstShipPurchaseDate); // PurchaseDate
    EXPECT_EQ(test::DoubleAt(b, L::Ship0 + 70), g->Ships[0].Mass);
    EXPECT_EQ(test::LongAt(b, L::Ship0 + 71), 0);  // Route.Count
    EXPECT_EQ(test::LongAt(b, L::Ship0 + 72), -1); // Route.Current
    EXPECT_EQ(test::LongAt(b, L::Ship0 + 74), g->Ships[0].Weapon);

    // The free slot: 35 records, empty name, heading 0, no hold, no route.
    const QByteArray nameRecord = b.mid((L::FreeSlot + 3 - 1) * RecordSize, RecordSize);
    // An empty name is a zero length followed by zero filler, so its whole record is zero bytes.
    EXPECT_EQ(nameRecord, QByteArray(RecordSize, '\0'));
    EXPECT_EQ(test::IntegerAt(b, L::FreeSlot + 4), 0);
    EXPECT_EQ(test::IntegerAt(b, L::FreeSlot + 10), 0);
    // The free slot writes no cargo slot records, so its route count and current waypoint sit at
    // 31 and 32, forty records before ship 0's 71 and 72.
    EXPECT_EQ(test::LongAt(b, L::FreeSlot + 31), 0);
    EXPECT_EQ(test::LongAt(b, L::FreeSlot + 32), -1);

    // A route with no waypoints takes three records, count 0, current -1 and the running flag, and
    // the presets follow one another in this form.
    for (int p = 0; p < PresetCount; ++p) {
        EXPECT_EQ(test::LongAt(b, L::Presets + 3 * p), 0);
        EXPECT_EQ(test::LongAt(b, L::Presets + 3 * p + 1), -1);
        EXPECT_EQ(test::IntegerAt(b, L::Presets + 3 * p + 2), 0);
    }

    const Planet& p0 = g->Planets[0];
    // A planet starts with its position, Y before X, then its name; its stores begin at offset 7,
    // four records each with the picture first, so store 14's picture is at 7 + 4*14, and the next
    // planet starts 67 records on.
    EXPECT_EQ(test::DoubleAt(b, L::Planet0), p0.PosY);
    EXPECT_EQ(test::DoubleAt(b, L::Planet0 + 1), p0.PosX);
    EXPECT_EQ(test::StringAt(b, L::Planet0 + 2), p0.Name);
    EXPECT_EQ(test::IntegerAt(b, L::Planet0 + 3), True16);
    EXPECT_EQ(test::LongAt(b, L::Planet0 + 4), ColonyIndustrial);
    EXPECT_EQ(test::LongAt(b, L::Planet0 + 5), 1);
    EXPECT_EQ(test::LongAt(b, L::Planet0 + 7 + 4 * 14), 1);               // store 14 picture
    EXPECT_EQ(test::StringAt(b, L::Planet0 + 67 + 2), g->Planets[1].Name); // planet 1 follows at 67

    // Marker frames are written as doubles, which is why the damage tests below can put 2.5 into
    // one.
    EXPECT_EQ(test::DoubleAt(b, L::Markers), g->SystemMarkers[0].PosY);
    EXPECT_EQ(test::DoubleAt(b, L::Markers + 14), 1.0); // the sun's frame

    const Commodity& c0 = g->Commodities[0];
    // Price[1] is not written, so Price[3] is the third price record. Each commodity takes 89
    // records, as commodity 1's name at 89 + 85 shows; the round trip keeps the indices the file
    // leaves out from the fresh world.
    EXPECT_EQ(test::MoneyAt(b, L::Commodity0), c0.Price[0].raw());
    EXPECT_EQ(test::MoneyAt(b, L::Commodity0 + 2), c0.Price[3].raw());
    EXPECT_EQ(test::LongAt(b, L::Commodity0 + 43), c0.Stock[3]);
    EXPECT_EQ(test::StringAt(b, L::Commodity0 + 84), c0.Category);
    EXPECT_EQ(test::StringAt(b, L::Commodity0 + 85), c0.Name);
    EXPECT_EQ(test::IntegerAt(b, L::Commodity0 + 87), 1);
    EXPECT_EQ(test::StringAt(b, L::Commodity0 + 89 + 85), g->Commodities[1].Name);

    // The pilots' upper bound is followed by the payroll day, which is checked against a range on
    // load: day 9 is refused below.
    EXPECT_EQ(test::LongAt(b, L::PilotsUB), 0);
    EXPECT_EQ(test::LongAt(b, L::PilotsUB + 1), 1); // PayrollDay
    EXPECT_EQ(test::IntegerAt(b, L::PilotsUB + 2), 0);

    EXPECT_EQ(test::LongAt(b, L::NewsLogUB), 1);
    EXPECT_EQ(test::StringAt(b, L::NewsLogUB + 1), QString());
    EXPECT_EQ(test::StringAt(b, L::NewsLogUB + 2), QStringLiteral("[3000.000] Game Start..."));

    // Each engine takes five records, price factor, thrust, fuel use, maker and name; with upper
    // bound 30 the file ends on engine 30's name, which is why that name is found at L::Records.
    EXPECT_EQ(test::LongAt(b, L::EnginesUB), 30);
    const Engine& e0 = g->Engines[0];
    EXPECT_EQ(test::LongAt(b, L::EnginesUB + 1), e0.PriceFactor);
    EXPECT_EQ(test::LongAt(b, L::EnginesUB + 2), e0.Thrust);
    EXPECT_EQ(test::LongAt(b, L::EnginesUB + 3), e0.FuelUse);
    EXPECT_EQ(test::StringAt(b, L::EnginesUB + 4), e0.Maker);
    EXPECT_EQ(test::StringAt(b, L::Records), g->Engines[30].Name);
}

TEST_F(SaveGameTest, WaypointsAreWrittenAsActionAmountPlanetItem)
{
    auto g = Fresh();
    Route& r = g->Ships[0].Route;
    r.Count = 3;
    // redim takes an upper bound, so 2 gives the three waypoints a count of 3 needs.
    r.Waypoints.redim(2);
    // In memory a waypoint is planet, action, amount, item; the file writes action, amount,
    // planet, item, as the expected records below show.
    r.Waypoints[0] = {/*Planet*/ 5, /*Action*/ ActionBuy, /*Amount*/ AmountMax, /*Item*/ 9};
    r.Waypoints[1] = {40, ActionSell, 25, 14};
    r.Waypoints[2] = {11, ActionFuel, 0, FuelStopItem};
    r.Current = 2;
    r.Running = True16;
    const QByteArray b = EncodeSavedGame(*g);

    // The record number of ship 0's route count, not a count; the 12 waypoint records follow it,
    // then the current waypoint and the running flag.
    const std::int64_t count = FreshLayout::Ship0 + 71;
    EXPECT_EQ(test::LongAt(b, count), 3);
    const std::int32_t expected[12] = {ActionBuy, AmountMax, 5, 9, ActionSell, 25, 40, 14, ActionFuel, 0, 11, 12};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(test::LongAt(b, count + 1 + k), expected[k]) << "record " << k;
    EXPECT_EQ(test::LongAt(b, count + 13), 2);
    EXPECT_EQ(test::IntegerAt(b, count + 14), True16);
    // Three waypoints of four records each add exactly 12 records to the fresh file's size.
    EXPECT_EQ(b.size(), (FreshLayout::Records + 12) * RecordSize);
}

// ---- Saving and loading --------------------------------------------------------

TEST_F(SaveGameTest, RoundTripKeepsEverySavedFieldAndTheFreshWorldsUnsavedOnes)
{
    // Confirmation is on, but the folder holds no trip file yet, so no question is asked and the
    // message list stays empty.
    auto saved = Played(1);
    ASSERT_TRUE(SaveGame(*saved, QStringLiteral("trip"), true).saved());
    ASSERT_TRUE(QFile::exists(PathOf("trip.kessave")));

    auto g = Fresh(2);
    // Fields the file does not hold are changed on the world to load over, to prove the load
    // leaves them alone; Price[1] and Stock[1] are among them.
    g->Commodities[3].Price[1] = Currency(77);
    g->Commodities[3].Price[44] = Currency(5);
    g->Commodities[3].Stock[1] = 6;
    g->SystemMarkers[7].Frame = 3;
    g->PodY[3] = 42;
    g->Enemies[5].Heading = 3;
    g->Weapons[0].Name = QStringLiteral("kept");
    g->Candidates[2].NickName = QStringLiteral("candidate");
    g->ShipModels[1].Name = QStringLiteral("kept model");
    // Cleared so the line the load queues can be checked below.
    g->MessageQueue[0] = QString();
    // Copies taken before the load, since planets, markers and commodities are only partly in the
    // file and the rest must stay as they were.
    const auto planetsBefore = g->Planets;
    const auto markersBefore = g->SystemMarkers;
    const auto commoditiesBefore = g->Commodities;

    const LoadResult r = Load(*g, QStringLiteral("trip.kessave"));
    ASSERT_TRUE(r.loaded()) << r.message.toStdString();
    // A good load returns no message and shows none.
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());

    EXPECT_EQ(g->PlayerName, saved->PlayerName);
    EXPECT_EQ(g->GameDate, saved->GameDate);
    EXPECT_EQ(g->Cash, saved->Cash);
    EXPECT_EQ(g->LendingRate, saved->LendingRate);
    EXPECT_EQ(g->Inflation, saved->Inflation);
    // The flown ship and payroll day as the played world has them.
    EXPECT_EQ(g->CurShip, 2);
    EXPECT_EQ(g->PayrollDay, 4);

    ASSERT_EQ(g->ShipsUB(), 3);
    for (int i = 0; i <= 3; ++i) {
        // The cargo upgrades and the engine value are not in the file and load as 0, so they are
        // zeroed in the expectation too.
        Ship expected = saved->Ships[i];
        expected.CargoUpgrades = 0;
        expected.EngineValue = 0;
        EXPECT_EQ(g->Ships[i], expected) << "ship " << i;
    }
    // The targets as saved: the game start takes them up (TakeUpLoadedTargets).
    EXPECT_EQ(g->Ships[2].Target, PodTargetBase + 7);
    // Target codes come in bands: pods from PodTargetBase and enemies from EnemyTargetBase, above
    // the planet numbers.
    EXPECT_EQ(g->Ships[3].Target, EnemyTargetBase + 90);
    EXPECT_EQ(g->Ships[0].Target, 5);
    EXPECT_EQ(g->Ships[0].CargoUpgrades, 0);
    EXPECT_EQ(g->Ships[0].EngineValue, 0);

    EXPECT_EQ(g->Presets, saved->Presets);
    EXPECT_EQ(g->Pilots, saved->Pilots);
    EXPECT_EQ(g->NewsLog, saved->NewsLog);
    EXPECT_EQ(g->Engines, saved->Engines);
    EXPECT_EQ(g->NewsLog[3], QStringLiteral("[3002.010] Café crème € news"));

    for (int p = 0; p < PlanetCount; ++p) {
        Planet expected = saved->Planets[p];
        // A planet's Active, RealName and DrawSize are not saved and keep the values the world had
        // before the load.
        expected.Active = planetsBefore[p].Active;
        expected.RealName = planetsBefore[p].RealName;
        expected.DrawSize = planetsBefore[p].DrawSize;
        EXPECT_EQ(g->Planets[p], expected) << "planet " << p;
    }
    for (int m = 0; m < SystemMarkerSlots; ++m) {
        SystemMarker expected = markersBefore[m];
        // Only markers below SystemMarkersUsed have their place and frame in the file; the others
        // keep the values of the world loaded over.
        if (m < SystemMarkersUsed) {
            expected.PosY = saved->SystemMarkers[m].PosY;
            expected.PosX = saved->SystemMarkers[m].PosX;
            expected.Frame = saved->SystemMarkers[m].Frame;
        }
        EXPECT_EQ(g->SystemMarkers[m], expected) << "marker " << m;
    }
    for (int c = 0; c < CommodityCount; ++c) {
        Commodity expected = saved->Commodities[c];
        const Commodity& fresh = commoditiesBefore[c];
        // These prices and stocks are the indices the file leaves out, so they keep the fresh
        // world's values.
        for (int k : {1, 44, 45})
            expected.Price[k] = fresh.Price[k];
        for (int k : {0, 1, 2, 44, 45})
            expected.Stock[k] = fresh.Stock[k];
        EXPECT_EQ(g->Commodities[c], expected) << "commodity " << c;
    }
    // The price at index 1, set before the load, is still there after it.
    EXPECT_EQ(g->Commodities[3].Price[1], Currency(77));

    // What the file does not hold stays as the game start made it.
    EXPECT_EQ(g->PodY[3], 42);
    // Pods, enemies, weapons, ship models and candidates are not in the file at all.
    EXPECT_EQ(g->Enemies[5].Heading, 3);
    EXPECT_EQ(g->Weapons[0].Name, QStringLiteral("kept"));
    EXPECT_EQ(g->ShipModels[1].Name, QStringLiteral("kept model"));
    EXPECT_EQ(g->Candidates[2].NickName, QStringLiteral("candidate"));

    // "Game Loaded..." goes to the screen only, not into the news log.
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("[3002.117] Game Loaded..."));
    for (const QString& line : g->NewsLog)
        EXPECT_FALSE(line.contains(QStringLiteral("Game Loaded")));

    // Saved again, the loaded game gives the same file.
    EXPECT_EQ(EncodeSavedGame(*g), ReadFile("trip.kessave"));
}

TEST_F(SaveGameTest, AFreshGameSavedAtOnceLoadsBackTheSame)
{
    // Saved from one seed and loaded over another, the loaded world must encode to the very bytes
    // that were written.
    auto saved = Fresh(3);
    ASSERT_TRUE(SaveGame(*saved, QStringLiteral("first"), true).saved());
    auto g = Fresh(4);
    ASSERT_TRUE(Load(*g, QStringLiteral("first.kessave")).loaded());
    EXPECT_EQ(EncodeSavedGame(*g), ReadFile("first.kessave"));
    // The free slot loads as a default Ship.
    EXPECT_EQ(g->Ships[1], Ship{}); // the free slot
    EXPECT_EQ(g->NewsLogUB(), 1);
}

TEST_F(SaveGameTest, AFileOfAnotherVersionIsRefusedAndChangesNothing)
{
    // Only the version text is changed; every other byte is a good played game's, so the refusal
    // rests on the version alone.
    auto saved = Played();
    QByteArray bytes = EncodeSavedGame(*saved);
    bytes.replace(2, 28, "Kestrovan SaveGame File 1.00");
    WriteFile("old.kessave", bytes);

    auto g = Fresh(2);
    // Encoded before the load, so any field the refused load touched would change these bytes.
    const QByteArray before = EncodeSavedGame(*g);
    const LoadResult r = Load(*g, QStringLiteral("old.kessave"));
    EXPECT_EQ(r.status, LoadStatus::WrongVersion);
    EXPECT_EQ(r.message, QStringLiteral("Error loading saved game, unsupported version!"));
    EXPECT_EQ(EncodeSavedGame(*g), before);
    // A refused load queues no line on the screen.
    EXPECT_EQ(g->MessageQueue[0], QString());
}

// ---- Damaged files --------------------------------------------------------------

struct Damage {
    const char* label;
    // Changes the bytes of an encoded file in place.
    std::function<void(QByteArray&)> apply;
};

class DamagedFileTest : public SaveGameTest {
protected:
    void SetUp() override
    {
        SaveGameTest::SetUp();
        // The world every damaged file is loaded over, kept with its bytes, planets and
        // commodities to compare after each load; the two tables are kept apart because the
        // encoding leaves out some of their fields.
        g = Fresh(2);
        before = EncodeSavedGame(*g);
        planets = g->Planets;
        commodities = g->Commodities;
    }

    // Loads the bytes over the fresh world and checks the file is refused
    // with a message and the world is left exactly as it was.
    void ExpectRefused(const QByteArray& bytes, const std::string& label)
    {
        SCOPED_TRACE(label);
        WriteFile("damaged.kessave", bytes);
        const LoadResult r = Load(*g, QStringLiteral("damaged.kessave"));
        EXPECT_FALSE(r.loaded());
        // A damaged header can make a file look like another version, so the unsupported message
        // is accepted too; any other refusal must carry the error prefix.
        EXPECT_TRUE(r.message == LoadUnsupportedMessage || r.message.startsWith(LoadErrorPrefix))
            << r.message.toStdString();
        if (r.message != LoadUnsupportedMessage) {
            // A reason must follow the prefix.
            EXPECT_GT(r.message.size(), LoadErrorPrefix.size()); // says why
        }
        // Nothing of a damaged file may reach the world, not even a part read before the damage
        // was found.
        EXPECT_EQ(EncodeSavedGame(*g), before);
        EXPECT_EQ(g->Planets, planets);
        EXPECT_EQ(g->Commodities, commodities);
        EXPECT_EQ(g->MessageQueue[0], QString());
    }

    std::unique_ptr<Game> g;
    QByteArray before;
    FixedTable<Planet, PlanetCount> planets;
    FixedTable<Commodity, CommodityCount> commodities;
};

TEST_F(DamagedFileTest, TruncatedAnywhere)
{
    // A played game's file, the largest of the worlds here, so the cuts fall in ships, routes,
    // pilots and news.
    const QByteArray whole = EncodeSavedGame(*Played());
    // The last record is the last engine's name, a two-byte length then its characters;
    // lastValueEnd is the byte just past them. For a 4-character name it is the file's size less
    // RecordSize plus 6, and the rest of that record is filler.
    const std::int64_t lastValueEnd = whole.size() - RecordSize + 2 + test::StringAt(whole, whole.size() / RecordSize).size();
    // Cuts in the header's length and version text, at a few small offsets, at ship 0's first byte
    // and one past it, and one byte short of the last value.
    std::vector<std::int64_t> cuts = {0, 1, 2, 29, 30, 127, 128, 130, 1024, 1025, lastValueEnd - 1};
    // The step of 15013 is odd while RecordSize divides 1024, so these cuts fall at shifting
    // places inside their records.
    for (std::int64_t cut = 1500; cut < lastValueEnd; cut += 15013)
        cuts.push_back(cut);
    for (const std::int64_t cut : cuts)
        ExpectRefused(whole.left(cut), "cut at " + std::to_string(cut));

    // The filler after the last value is not needed.
    WriteFile("short.kessave", whole.left(lastValueEnd));
    // Cut at lastValueEnd, one byte past the last refused cut, the file loads.
    EXPECT_TRUE(Load(*g, QStringLiteral("short.kessave")).loaded());
}

TEST_F(DamagedFileTest, CountsTheFileCannotHold)
{
    using L = FreshLayout;
    // Every damage starts from the same fresh file and writes one count record.
    const QByteArray base = EncodeSavedGame(*Fresh());
    // The ships' upper bound is tried near its type's top, over its limit, within the limit but
    // needing records past the file's end, and negative, where -1 would leave no ship to fly.
    const Damage damages[] = {
        {"ShipsUB huge", [](QByteArray& b) { test::PutLong(b, 8, 2'000'000'000); }},
        {"ShipsUB over the limit", [](QByteArray& b) { test::PutLong(b, 8, 100'000); }},
        {"ShipsUB beyond the file", [](QByteArray& b) { test::PutLong(b, 8, 500); }},
        {"ShipsUB negative", [](QByteArray& b) { test::PutLong(b, 8, -5); }},
        {"no ships", [](QByteArray& b) { test::PutLong(b, 8, -1); }},
        {"hold beyond the file", [](QByteArray& b) { test::PutInteger(b, L::Ship0 + 10, 32767); }},
        {"hold negative", [](QByteArray& b) { test::PutInteger(b, L::Ship0 + 10, -7); }},
        {"route count huge", [](QByteArray& b) { test::PutLong(b, L::Ship0 + 71, 1'000'000); }},
        {"route count of garbage", [](QByteArray& b) { test::PutLong(b, L::Ship0 + 71, 250); }},
        {"route count negative", [](QByteArray& b) { test::PutLong(b, L::Presets, -3); }},
        {"PilotsUB huge", [](QByteArray& b) { test::PutLong(b, L::PilotsUB, 1'000'000); }},
        {"NewsLogUB beyond the file", [](QByteArray& b) { test::PutLong(b, L::NewsLogUB, 999'999); }},
        {"NewsLogUB negative", [](QByteArray& b) { test::PutLong(b, L::NewsLogUB, -1); }},
        {"EnginesUB huge", [](QByteArray& b) { test::PutLong(b, L::EnginesUB, 2'000'000'000); }},
    };
    // Each case is applied to its own copy of the base bytes, so only one count is wrong at a
    // time.
    for (const Damage& d : damages) {
        QByteArray b = base;
        d.apply(b);
        ExpectRefused(b, d.label);
    }
}

TEST_F(DamagedFileTest, IndicesOutsideTheirTables)
{
    using L = FreshLayout;
    // Each index is set to a value outside its table. In the fresh game flown ship 1 is the free
    // slot and 2 lies past the upper bound; the targets are tried past each band of codes and past
    // TargetNone.
    const QByteArray base = EncodeSavedGame(*Fresh());
    const Damage damages[] = {
        {"flown ship a free slot", [](QByteArray& b) { test::PutInteger(b, 7, 1); }},
        {"flown ship missing", [](QByteArray& b) { test::PutInteger(b, 7, 2); }},
        {"flown ship negative", [](QByteArray& b) { test::PutInteger(b, 7, -1); }},
        {"model", [](QByteArray& b) { test::PutLong(b, L::Ship0 + 5, 6); }},
        {"pilot", [](QByteArray& b) { test::PutLong(b, L::Ship0 + 2, 1); }},
        {"cargo item", [](QByteArray& b) { test::PutLong(b, L::Ship0 + 11 + 3, 15); }},
        {"planet target", [](QByteArray& b) { test::PutLong(b, L::Ship0, 41); }},
        {"negative target", [](QByteArray& b) { test::PutLong(b, L::Ship0, -2); }},
        {"pod target past the pods", [](QByteArray& b) { test::PutLong(b, L::Ship0, PodTargetBase + PodCount); }},
        {"enemy target past the enemies",
         [](QByteArray& b) { test::PutLong(b, L::Ship0, EnemyTargetBase + EnemyCount); }},
        {"target past the codes", [](QByteArray& b) { test::PutLong(b, L::Ship0, TargetNone + 1); }},
        {"heading", [](QByteArray& b) { test::PutInteger(b, L::Ship0 + 4, 49); }},
        {"weapon", [](QByteArray& b) { test::PutLong(b, L::Ship0 + 74, 7); }},
        {"store kind", [](QByteArray& b) { test::PutLong(b, L::Planet0 + 7 + 2, 12); }},
        {"store picture", [](QByteArray& b) { test::PutLong(b, L::Planet0 + 7, 0); }},
        {"planet kind", [](QByteArray& b) { test::PutLong(b, L::Planet0 + 4, 4); }},
        {"gate frame", [](QByteArray& b) { test::PutDouble(b, L::Markers + 2, 11); }},
        {"sun frame", [](QByteArray& b) { test::PutDouble(b, L::Markers + 14, 2.5); }},
        {"commodity icon", [](QByteArray& b) { test::PutInteger(b, L::Commodity0 + 87, 0); }},
        {"payroll day", [](QByteArray& b) { test::PutLong(b, L::PilotsUB + 1, 9); }},
        {"too few engines", [](QByteArray& b) {
             // Keeps the upper bound record and five engines of five records each, and the upper
             // bound is set to 4 to match, so the file is whole but its engine table too short for
             // the ship models.
             b.truncate((L::EnginesUB + 5 * 5) * RecordSize);
             test::PutLong(b, L::EnginesUB, 4); // the models fit engines up to 9
         }},
        {"fuel not a number", [](QByteArray& b) { test::PutDouble(b, L::Ship0 + 53, std::nan("")); }},
        {"date infinite", [](QByteArray& b) { test::PutDouble(b, 3, std::numeric_limits<double>::infinity()); }},
        {"position infinite", [](QByteArray& b) { test::PutDouble(b, L::Planet0, -std::numeric_limits<double>::infinity()); }},
    };
    for (const Damage& d : damages) {
        QByteArray b = base;
        d.apply(b);
        ExpectRefused(b, d.label);
    }
}

TEST_F(DamagedFileTest, LinksOfAPlayedGame)
{
    // These damages are made on a played world and then encoded, so the file is well formed and
    // only a link or a value in it is wrong.
    const std::pair<const char*, std::function<void(Game&)>> damages[] = {
        {"pilot's ship", [](Game& g) { g.Pilots[1].Ship = 4; }},
        {"hired pilot without portrait", [](Game& g) { g.Pilots[0].Portrait = 0; }},
        {"portrait", [](Game& g) { g.Pilots[2].Portrait = 26; }},
        {"waypoint planet", [](Game& g) { g.Ships[2].Route.Waypoints[1].Planet = 41; }},
        {"waypoint item", [](Game& g) { g.Ships[2].Route.Waypoints[0].Item = 15; }},
        {"waypoint action", [](Game& g) { g.Ships[2].Route.Waypoints[0].Action = 4; }},
        {"buy waypoint without a commodity", [](Game& g) { g.Ships[2].Route.Waypoints[0].Item = -1; }},
        {"preset planet", [](Game& g) { g.Presets[1].Waypoints[0].Planet = -1; }},
        {"ship without mass", [](Game& g) { g.Ships[3].Mass = 0; }},
        {"ship of almost no mass", [](Game& g) { g.Ships[0].Mass = 1e-300; }},
        // Play never takes a ship below its hull and cargo, nor to a part of
        // a kilogram: selling the cargo would take such a ship below its hull.
        {"ship holding cargo at its hull's mass", [](Game& g) { g.Ships[0].Mass = g.ShipModels[0].Mass; }},
        {"ship of a part of a kilogram", [](Game& g) { g.Ships[2].Mass += 0.5; }},
        {"engine of negative thrust", [](Game& g) { g.Ships[0].EngineThrust = -1; }},
        {"catalogue engine of negative thrust", [](Game& g) { g.Engines[3].Thrust = -50; }},
        {"negative fuel tank", [](Game& g) { g.Ships[2].FuelCapacity = -100; }},
    };
    // A new played world for each damage, so one case's change does not carry into the next.
    for (const auto& [label, damage] : damages) {
        auto world = Played();
        damage(*world);
        ExpectRefused(EncodeSavedGame(*world), label);
    }
}

// Every amount money can hold, at either end of its range, is saved and
// loaded back; one raw step past it is damage.
TEST_F(SaveGameTest, ARichPlayersGameSavesAndLoadsBack)
{
    // Both ends of the money range are tried as cash; the other amounts stand at the top end in
    // both rounds.
    for (const Currency end : {Currency::Max(), Currency::Min()}) {
        auto saved = Played();
        saved->Cash = end;
        saved->Ships[0].Cargo[0].PaidPrice = Currency::Max();
        saved->Commodities[3].Price[0] = Currency::Max();
        saved->Commodities[3].Price[2] = Currency::Max();
        saved->Commodities[3].Price[7 + PriceFactorOffset] = Currency::Max();
        saved->Pilots[1].Salary = Currency::Max();
        const SaveResult r = SaveGame(*saved, QStringLiteral("rich"), false);
        ASSERT_TRUE(r.saved()) << r.message.toStdString();
        // Loaded over a fresh world of another seed, so each value seen comes from the file.
        auto g = Fresh(4);
        ASSERT_TRUE(Load(*g, QStringLiteral("rich.kessave")).loaded());
        EXPECT_EQ(g->Cash, end);
        EXPECT_EQ(g->Ships[0].Cargo[0].PaidPrice, Currency::Max());
        EXPECT_EQ(g->Commodities[3].Price[7 + PriceFactorOffset], Currency::Max());
        EXPECT_EQ(g->Pilots[1].Salary, Currency::Max());
        // Only the first twelve characters of the preview are compared, enough to show the leading
        // digits and that a debt carries its minus sign.
        EXPECT_EQ(ReadSavePreview(*g, QStringLiteral("rich.kessave")).cash.left(12),
                  end > Currency() ? QStringLiteral("Cash: 900,00") : QStringLiteral("Cash: -900,0"));
    }
}

TEST_F(DamagedFileTest, MoneyPastItsRange)
{
    // One raw step above the largest amount, and the lowest raw value the 64-bit store can hold.
    const Currency past = Currency::fromRaw(Currency::MaxRaw + 1);
    const Currency below = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    // The lambdas capture by reference and run within the loop below, while past and below still
    // exist.
    const std::pair<const char*, std::function<void(Game&)>> damages[] = {
        {"cash", [&](Game& g) { g.Cash = past; }},
        {"debt", [&](Game& g) { g.Cash = below; }},
        {"paid price", [&](Game& g) { g.Ships[0].Cargo[1].PaidPrice = past; }},
        {"base price", [&](Game& g) { g.Commodities[2].Price[0] = past; }},
        {"price factor", [&](Game& g) { g.Commodities[2].Price[40 + PriceFactorOffset] = past; }},
        {"salary", [&](Game& g) { g.Pilots[0].Salary = past; }},
    };
    for (const auto& [label, damage] : damages) {
        auto world = Played();
        damage(*world);
        ExpectRefused(EncodeSavedGame(*world), label);
    }
}

TEST_F(DamagedFileTest, GarbageBytes)
{
    // Garbage from a seeded generator, so each run damages the same bytes.
    const QByteArray base = EncodeSavedGame(*Played());
    QRandomGenerator rng(7);
    for (int round = 0; round < 12; ++round) {
        QByteArray b = base;
        // Garbage from some record on, keeping the header.
        const qsizetype from = RecordSize * (1 + rng.bounded(int(b.size() / RecordSize) - 1));
        for (qsizetype i = from; i < b.size(); ++i)
            b[i] = char(rng.bounded(256));
        ExpectRefused(b, "garbage from byte " + std::to_string(from));
    }
    QByteArray longText = base;
    // The two length bytes at the start of record 2 are overwritten; the text after them is left
    // as it was.
    longText[RecordSize] = char(0x2C); // PlayerName of 300 characters
    longText[RecordSize + 1] = char(0x01);
    ExpectRefused(longText, "text longer than its record");
    // Files with no valid header at all.
    ExpectRefused(QByteArray(5000, '\xFF'), "all ones");
    ExpectRefused(QByteArray("not a saved game at all"), "a text file");
}

TEST_F(SaveGameTest, AMissingOrStrayFileIsRefused)
{
    auto g = Fresh();
    const QByteArray before = EncodeSavedGame(*g);
    // A missing file, an empty name and names reaching out of the program folder are all refused
    // as damaged, with the error prefix, and the world is not touched.
    for (const char* name : {"nothing.kessave", "", "../trip.kessave", "sub/trip.kessave"}) {
        const LoadResult r = Load(*g, QString::fromLatin1(name));
        EXPECT_EQ(r.status, LoadStatus::Damaged) << name;
        EXPECT_TRUE(r.message.startsWith(LoadErrorPrefix));
    }
    EXPECT_EQ(EncodeSavedGame(*g), before);
}

// ---- Saving safely --------------------------------------------------------------

TEST_F(SaveGameTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    auto g = Fresh();
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("trip"), true).saved());
    const QByteArray old = ReadFile("trip.kessave");

    // A name too long for its record makes the save fail after the overwrite question, which the
    // Yes answers.
    g->Ships[0].Name = QString(127, 'x'); // does not fit its record
    ui.answers = {MsgResult::Yes};
    const SaveResult r = SaveGame(*g, QStringLiteral("trip"), true);
    EXPECT_EQ(r.status, SaveStatus::Failed);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("The game could not be saved: ")));
    EXPECT_EQ(ReadFile("trip.kessave"), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"trip.kessave"}); // no stray temporary file

    g->Ships[0].Name = QStringLiteral("Wren");
    g->CurShip = 1; // a world the loader would refuse is not written either
    // Confirmation is off for this save, so no answer is needed before the refusal.
    EXPECT_EQ(SaveGame(*g, QStringLiteral("trip"), false).status, SaveStatus::Failed);
    EXPECT_EQ(ReadFile("trip.kessave"), old);

    g->CurShip = 0;
    // A program folder that does not exist makes the save fail with a message.
    g->AppFolder = dir.path() + QStringLiteral("/no such folder/");
    const SaveResult missing = SaveGame(*g, QStringLiteral("trip"), true);
    EXPECT_EQ(missing.status, SaveStatus::Failed);
    EXPECT_FALSE(missing.message.isEmpty());
}

TEST_F(SaveGameTest, OverwritingAsksFirstWhenConfirmationIsOn)
{
    auto g = Fresh();
    // The first save into an empty folder asks nothing.
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("trip"), true).saved());
    EXPECT_TRUE(ui.messages.isEmpty());
    const QByteArray old = ReadFile("trip.kessave");
    g->Cash = Currency(1);

    // No keeps the old file and returns Cancelled, after exactly one question.
    ui.answers = {MsgResult::No};
    EXPECT_EQ(SaveGame(*g, QStringLiteral("trip"), true).status, SaveStatus::Cancelled);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], QStringLiteral("A saved game named 'trip' already exists.  Overwrite?"));
    EXPECT_EQ(ReadFile("trip.kessave"), old);

    ui.answers = {MsgResult::Yes};
    EXPECT_TRUE(SaveGame(*g, QStringLiteral("trip"), true).saved());
    // Currency(1) is written as 10000 raw, so the file now holds the new cash.
    EXPECT_EQ(test::MoneyAt(ReadFile("trip.kessave"), 4), 10000);

    g->Cash = Currency(2);
    EXPECT_TRUE(SaveGame(*g, QStringLiteral("trip"), false).saved()); // no question
    // With confirmation off there is no further question, so the count stays at the two the rounds
    // above showed.
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(test::MoneyAt(ReadFile("trip.kessave"), 4), 20000);
}

TEST_F(SaveGameTest, AnInvalidNameIsRefusedWithItsMessage)
{
    auto g = Fresh();
    // '.' and '/' are both forbidden, so the name is refused before anything is written.
    const SaveResult r = SaveGame(*g, QStringLiteral("../escape"), true);
    EXPECT_EQ(r.status, SaveStatus::Failed);
    EXPECT_EQ(r.message, SaveNameCharsMessage);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Spaces around a name are trimmed, and the file is named without them.
    EXPECT_TRUE(SaveGame(*g, QStringLiteral("  spaced  "), true).saved());
    EXPECT_TRUE(QFile::exists(PathOf("spaced.kessave")));
}

// ---- The load dialog's preview and check ----------------------------------------

TEST_F(SaveGameTest, PreviewShowsPlayerDateAndCash)
{
    auto g = Fresh();
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("first"), true).saved());
    SavePreview p = ReadSavePreview(*g, QStringLiteral("first.kessave"));
    EXPECT_TRUE(p.readable);
    EXPECT_EQ(p.player, QStringLiteral("Player Name: Rook"));
    EXPECT_EQ(p.date, QStringLiteral("Date: 3000.001"));
    // The fresh game's 40,000,000 raw cash shows as 4,000.00, each value after its label.
    EXPECT_EQ(p.cash, QStringLiteral("Cash: 4,000.00"));
    EXPECT_TRUE(IsCurrentSaveFile(*g, QStringLiteral("first.kessave")));

    g->Cash = Currency(0);
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("broke"), true).saved());
    // Zero cash shows as '.00', with no digit before the point.
    EXPECT_EQ(ReadSavePreview(*g, QStringLiteral("broke.kessave")).cash, QStringLiteral("Cash: .00"));
}

TEST_F(SaveGameTest, AnUnreadableFilePreviewsAsUnknownAndOnlyTheCurrentHeaderPassesTheCheck)
{
    auto g = Fresh();
    QByteArray good = EncodeSavedGame(*g);
    QByteArray other = good;
    other.replace(2, 28, "Kestrovan SaveGame File 1.00");
    QByteArray nanDate = good;
    // A NaN date makes an otherwise good file unreadable for the preview.
    test::PutDouble(nanDate, 3, std::nan(""));
    WriteFile("empty.kessave", {});
    WriteFile("short.kessave", good.left(3 * RecordSize));
    WriteFile("text.kessave", "hello");
    WriteFile("other.kessave", other);
    WriteFile("nan.kessave", nanDate);
    // Empty, cut after three records, plain text, a NaN date, missing and outside the folder: each
    // previews as unknown in all three lines.
    for (const char* name : {"empty.kessave", "short.kessave", "text.kessave", "nan.kessave", "missing.kessave",
                             "../x.kessave"}) {
        const SavePreview p = ReadSavePreview(*g, QString::fromLatin1(name));
        EXPECT_FALSE(p.readable) << name;
        EXPECT_EQ(p.player, QStringLiteral("Player Name: unknown")) << name;
        EXPECT_EQ(p.date, QStringLiteral("Date: unknown")) << name;
        EXPECT_EQ(p.cash, QStringLiteral("Cash: unknown")) << name;
    }
    // The check looks at the first record alone: a file of this version cut
    // short or damaged later passes it, and the game start then refuses it
    // as damaged.
    for (const char* name : {"empty.kessave", "text.kessave", "missing.kessave", "../x.kessave"})
        EXPECT_FALSE(IsCurrentSaveFile(*g, QString::fromLatin1(name))) << name;
    for (const char* name : {"short.kessave", "nan.kessave"})
        EXPECT_TRUE(IsCurrentSaveFile(*g, QString::fromLatin1(name))) << name;
    // Another version's file shows what it holds, and is still refused.
    const SavePreview p = ReadSavePreview(*g, QStringLiteral("other.kessave"));
    EXPECT_TRUE(p.readable);
    // A readable file of another version is marked as not current.
    EXPECT_FALSE(p.current);
    EXPECT_EQ(p.player, QStringLiteral("Player Name: ") + g->PlayerName);
    EXPECT_FALSE(IsCurrentSaveFile(*g, QStringLiteral("other.kessave")));
}

} // namespace

// The world the game start builds saves and loads like the hand-made one.
TEST(SaveGameOfTheGameStart, ANewGameSavedAtOnceLoadsBack)
{
    QTemporaryDir dir;
    // No UI is attached: the first save into an empty folder asks no question.
    auto saved = test::MakeGame(5);
    saved->AppFolder = dir.path() + '/';
    SetUpNewGameWorld(*saved);
    const SaveResult s = SaveGame(*saved, QStringLiteral("first"), true);
    ASSERT_TRUE(s.saved()) << s.message.toStdString();

    // Loaded over a second new world of another seed, in the same program folder.
    auto g = test::MakeGame(6);
    g->AppFolder = saved->AppFolder;
    SetUpNewGameWorld(*g);
    g->LoadFileName = QStringLiteral("first.kessave");
    const LoadResult r = LoadGame(*g);
    ASSERT_TRUE(r.loaded()) << r.message.toStdString();
    // The loaded world encodes to the same bytes as the one that was saved, so nothing the file
    // holds was lost or changed.
    EXPECT_EQ(EncodeSavedGame(*g), EncodeSavedGame(*saved));
    EXPECT_EQ(g->Ships[0], saved->Ships[0]);
}
