// However far and fast the ships fly, up to the bounds of the world's
// numbers, the game saves and loads; the save, the loader and the soak's
// world check refuse the same worlds, and only those play cannot make.
#include "core/CargoHold.h"
#include "core/CockpitLayout.h"
#include "core/Numbers.h"
#include "core/GameStart.h"
#include "core/RecordFile.h"
#include "core/SaveGame.h"
#include "core/WorldBounds.h"
#include "core/WorldInvariants.h"
#include "flight/ShipSystems.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrov;

namespace {

constexpr std::int32_t MaxLong = std::numeric_limits<std::int32_t>::max();

// A game as the game start makes it, in a program folder of its own.
class FarFlight : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g = NewGame(5);
    }
    void TearDown() override { g->setUi(nullptr); }

    std::unique_ptr<Game> NewGame(std::uint32_t seed)
    {
        auto game = test::MakeGame(seed);
        game->AppFolder = dir.path() + '/';
        game->setUi(&ui);
        LayoutCockpit(*game);
        SetUpNewGameWorld(*game);
        return game;
    }
    // The saved game loaded over a new game, as the game start loads it.
    LoadResult LoadInto(Game& game, const QString& file)
    {
        game.LoadFileName = file;
        return LoadGame(game);
    }

    QTemporaryDir dir;
    test::RecordingUi ui;
    std::unique_ptr<Game> g;
};

TEST_F(FarFlight, EveryNumberUpToItsBoundSavesAndLoadsBack)
{
    Ship& s = g->flown();
    s.Target = TargetNone;
    s.PosX = PlaceLimit;
    s.PosY = -PlaceLimit;
    s.VelX = VelocityLimit;
    s.VelY = -2e8;
    s.DestX = DestinationLimit;
    s.DestY = -1e10;
    s.Speed = MaxLong;
    // A target's velocity at the velocities' bound.
    s.TargetVelY = static_cast<std::int32_t>(VelocityLimit);
    s.TargetVelX = -static_cast<std::int32_t>(VelocityLimit);
    // A tank the outfitter enlarged to the end of its record, full.
    s.FuelCapacity = MaxLong - 47;
    s.Fuel = s.FuelCapacity;
    s.Mass += 21'474'836'000.0;
    s.EngineThrust = MaxLong;
    g->Engines[3].Thrust = MaxLong;
    g->Planets[7].PosY = 4e14;
    g->Planets[7].PosX = -4e14;
    g->SystemMarkers[2].PosX = PlaceLimit;
    g->GameDate = DateLimit;
    ASSERT_EQ(CheckWorldInvariants(*g), QStringList());

    const SaveResult r = SaveGame(*g, QStringLiteral("far"), false);
    ASSERT_TRUE(r.saved()) << r.message.toStdString();
    auto loaded = NewGame(6);
    const LoadResult l = LoadInto(*loaded, QStringLiteral("far.kessave"));
    ASSERT_TRUE(l.loaded()) << l.message.toStdString();
    Ship expected = s;
    expected.CargoUpgrades = 0;
    expected.EngineValue = 0;
    EXPECT_EQ(loaded->flown(), expected);
    EXPECT_EQ(loaded->Engines[3], g->Engines[3]);
    EXPECT_EQ(loaded->Planets[7].PosY, 4e14);
    EXPECT_EQ(loaded->SystemMarkers[2].PosX, PlaceLimit);
    EXPECT_EQ(loaded->GameDate, DateLimit);
}

// The soak's check after every tick holds the world to the save's rule: a
// number is broken for the one exactly when the other refuses it.
TEST_F(FarFlight, TheWorldCheckAndTheSaveRefuseTheSameNumbers)
{
    const double values[] = {0.0, 5e8, -3e8, VelocityLimit, -VelocityLimit,
                             std::nextafter(VelocityLimit, 2 * VelocityLimit), 1e300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double v : values) {
        SCOPED_TRACE(v);
        auto game = NewGame(8);
        game->flown().VelX = v;
        const bool sound = CheckWorldInvariants(*game).isEmpty();
        const SaveResult r = SaveGame(*game, QStringLiteral("check"), false);
        EXPECT_EQ(r.saved(), sound) << r.message.toStdString();
        EXPECT_EQ(r.saved(), std::fabs(v) <= VelocityLimit);
        if (!r.saved()) {
            EXPECT_TRUE(r.message.contains(QStringLiteral("ship 0 velocity is not a usable number")))
                << r.message.toStdString();
        }
        game->setUi(nullptr);
    }
}

// Within the velocities' bound the speed the dashboard keeps fits its
// record and its readout stays a few digits long, so a ship flying as fast
// as a saved game may hold breaks neither the tick nor the save.
TEST_F(FarFlight, AShipAtTheVelocitiesBoundKeepsItsSpeed)
{
    const struct {
        double y, x;
        std::int32_t speed;
        const char* shown;
    } cases[] = {{3e8, -4e8, 700'000'000, "21,000,000.00"},
                 {VelocityLimit, -VelocityLimit, 2'000'000'000, "60,000,000.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Ship& s = g->flown();
        s.VelY = c.y;
        s.VelX = c.x;
        g->TickPhase = 10;
        ASSERT_NO_THROW(UpdateShipSystems(*g));
        EXPECT_EQ(g->flown().Speed, c.speed);
        EXPECT_EQ(g->Cockpit.lblSpeed, QLatin1String(c.shown));
        const SaveResult r = SaveGame(*g, QStringLiteral("fast"), false);
        EXPECT_TRUE(r.saved()) << r.message.toStdString();
    }
}

// A file whose ship weighs less than its hull and cargo is none the game
// made: selling the cargo would take it below its hull, and every later save
// would be refused. The loader refuses it at once, with the save's reason,
// and the world check finds it too.
TEST_F(FarFlight, AMassBelowHullAndCargoIsRefusedByTheLoaderTheSaveAndTheWorldCheck)
{
    Ship& s = g->flown();
    ASSERT_EQ(AddCargo(*g, 3, 5, false, g->CurShip, Currency(10)), CargoLoaded);
    ASSERT_TRUE(SaveGame(*g, QStringLiteral("loaded"), false).saved());
    s.Mass = g->ShipModels[s.Model].Mass; // the hold's mass forgotten
    const QString reason = QStringLiteral("ship 0 mass is less than its hull and cargo weigh");

    const SaveResult r = SaveGame(*g, QStringLiteral("light"), false);
    EXPECT_FALSE(r.saved());
    EXPECT_TRUE(r.message.contains(reason)) << r.message.toStdString();
    EXPECT_FALSE(CheckWorldInvariants(*g).filter(QStringLiteral("ship 0 mass")).isEmpty());

    {
        QFile file(dir.path() + QStringLiteral("/light.kessave"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeSavedGame(*g));
    }
    auto loaded = NewGame(6);
    const LoadResult l = LoadInto(*loaded, QStringLiteral("light.kessave"));
    EXPECT_EQ(l.status, LoadStatus::Damaged);
    EXPECT_EQ(l.message, LoadErrorPrefix + reason);

    // The same game as play keeps it loads, sells its cargo and saves again.
    auto kept = NewGame(7);
    ASSERT_TRUE(LoadInto(*kept, QStringLiteral("loaded.kessave")).loaded());
    for (int unit = 0; unit < 5; ++unit)
        UnloadCargo(*kept, 3, kept->CurShip);
    EXPECT_EQ(kept->flown().Mass, kept->ShipModels[kept->flown().Model].Mass);
    EXPECT_TRUE(SaveGame(*kept, QStringLiteral("sold"), false).saved());
    kept->setUi(nullptr);
    loaded->setUi(nullptr);
}

} // namespace
