// The largest world the game's limits allow, on the game's own ship models,
// saves and loads as the game loads it: its file is exactly the largest the
// loader reads, and a table one past its limit is refused at load with its
// count.
#include "core/SaveGame.h"

#include "SaveGameWorld.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace kestrov;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

TEST(SaveGameLargest, TheLargestWorldTheLimitsAllowSavesAndLoads)
{
    if (UnderAddressSanitizer)
        GTEST_SKIP() << "a 760 MB file, written and read whole, is the normal build's: the sanitizer build "
                        "shadows every byte of it and takes minutes";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<Game> saved = test::MakeLargestSaveWorld(5, dir.path());
    test::RecordingUi ui;
    saved->setUi(&ui);
    const SaveResult r = SaveGame(*saved, QStringLiteral("largest"), false);
    saved->setUi(nullptr);
    ASSERT_TRUE(r.saved()) << r.message.toStdString();
    EXPECT_EQ(QFileInfo(dir.path() + QStringLiteral("/largest.kessave")).size(), MaxSaveFileBytes);

    // Loaded as the game loads it: over a new game's world, whose ship models
    // hold the saved ships to their hulls' masses.
    std::unique_ptr<Game> g = test::MakeNewGameSaveWorld(6, dir.path());
    g->LoadFileName = QStringLiteral("largest.kessave");
    ASSERT_EQ(g->ShipModels, saved->ShipModels); // the game's own ships on both sides
    const LoadResult loaded = LoadGame(*g);
    ASSERT_TRUE(loaded.loaded()) << loaded.message.toStdString();
    ASSERT_EQ(g->Ships.size(), MaxFleetSlots);
    for (std::int32_t i = 0; i < MaxFleetSlots; ++i) {
        Ship expected = saved->Ships[i];
        expected.CargoUpgrades = 0;
        expected.EngineValue = 0;
        ASSERT_EQ(g->Ships[i], expected) << "ship " << i;
    }
    EXPECT_EQ(g->Presets, saved->Presets);
    EXPECT_EQ(g->Pilots, saved->Pilots);
    EXPECT_EQ(g->NewsLog, saved->NewsLog);
    EXPECT_EQ(g->Engines, saved->Engines);
}

// A world one past a limit is none the game makes: its file is refused with
// the count that is too large.
TEST(SaveGameLargest, OnePastALimitIsRefusedAtLoadWithItsCount)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::pair<const char*, std::function<void(Game&)>> cases[] = {
        {"waypoints", [](Game& g) {
             Route& r = g.Presets[2];
             r.Count = MaxRouteWaypoints + 1;
             r.Waypoints.redim(MaxRouteWaypoints);
         }},
        {"cargo slots", [](Game& g) {
             Ship& s = g.Ships[0];
             s.CargoUB = MaxCargoSlots;
             s.Cargo.redim(s.CargoUB);
         }},
        {"news lines", [](Game& g) { g.NewsLog.redim(MaxNewsLogLines); }},
        {"engines", [](Game& g) { g.Engines.redimPreserve(MaxEngines); }},
        {"pilots", [](Game& g) { g.Pilots.redim(MaxPilotSlots); }},
        {"ships", [](Game& g) { g.Ships.redimPreserve(MaxFleetSlots); }},
    };
    for (const auto& [what, grow] : cases) {
        SCOPED_TRACE(what);
        std::unique_ptr<Game> world = test::MakePlayedSaveWorld(7, dir.path());
        grow(*world);
        SavedGame out;
        const LoadResult r = DecodeSavedGame(EncodeSavedGame(*world), *world, out);
        EXPECT_EQ(r.status, LoadStatus::Damaged);
        EXPECT_TRUE(r.message.contains(QLatin1String("impossible number of ") + QLatin1String(what)))
            << r.message.toStdString();
    }
}

// A file larger than the largest saved game is none the game wrote: it is
// not read at all (a sparse file, so the test costs no disk).
TEST(SaveGameLargest, AFileLargerThanTheLargestSaveIsNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<Game> g = test::MakeFreshSaveWorld(8, dir.path());
    {
        QFile file(dir.path() + QStringLiteral("/huge.kessave"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeSavedGame(*g));
        ASSERT_TRUE(file.resize(MaxSaveFileBytes + 1));
    }
    g->LoadFileName = QStringLiteral("huge.kessave");
    const LoadResult r = LoadGame(*g);
    EXPECT_EQ(r.status, LoadStatus::Damaged);
    EXPECT_EQ(r.message, LoadErrorPrefix + QStringLiteral("the file is far too large"));
}

} // namespace
