// Every world the screens let a player build saves and loads back: routes
// with any amount the buy/sell dialog takes, and the largest fleet, route,
// presets and roster the shipyard, the route editor and the hiring agency
// allow. One more ship, waypoint or pilot is refused before anything changes.
#include "core/GameStart.h"
#include "core/SaveGame.h"
#include "fleet/Pilots.h"
#include "fleet/RouteEditor.h"
#include "planets/ShipSales.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace kestrov;

namespace {

class SavedWorldLimits : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g = Fresh(21);
        g->setUi(&ui);
    }
    void TearDown() override { g->setUi(nullptr); }

    std::unique_ptr<Game> Fresh(std::uint32_t seed)
    {
        auto world = test::MakeGame(seed);
        world->AppFolder = dir.path() + '/';
        SetUpNewGameWorld(*world);
        return world;
    }
    // Saves the game and loads it into a new world, which it returns.
    std::unique_ptr<Game> SavedAndLoaded()
    {
        const SaveResult s = SaveGame(*g, QStringLiteral("limits"), false);
        EXPECT_TRUE(s.saved()) << s.message.toStdString();
        auto loaded = Fresh(22);
        loaded->setUi(&ui);
        loaded->LoadFileName = QStringLiteral("limits.kessave");
        const LoadResult r = LoadGame(*loaded);
        EXPECT_TRUE(r.loaded()) << r.message.toStdString();
        return loaded;
    }
    // One buy/sell row through the dialog, "this many:" with the typed text.
    void AddTypedAmount(const QString& typed)
    {
        LoadAddWaypoint(*g, true);
        g->AddWaypoint.Maximum = false;
        g->AddWaypoint.Text1 = typed;
        AddTradeWaypointOk(*g);
    }

    QTemporaryDir dir;
    std::unique_ptr<Game> g;
    test::RecordingUi ui;
};

TEST_F(SavedWorldLimits, AnyAmountTheDialogTakesSavesAndLoadsInRoutesAndPresets)
{
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const std::pair<const char*, std::int32_t> typed[] = {
        {"-25", -25},          {"2000000000", 2'000'000'000}, {"99999999999", Max}, {"-99999999999", Min},
        {"-2147483648", Min},  {"-1", AmountMax},             {"0", 0},             {"7 crates", 7},
        {"lots", 0},
    };
    LoadRouteEditor(*g);
    for (const auto& [text, amount] : typed)
        AddTypedAmount(QString::fromLatin1(text));
    RouteEditorOk(*g);
    SavePreset(*g, 4);
    const Route route = g->flown().Route;
    ASSERT_EQ(route.Count, std::size(typed));
    for (std::int32_t i = 0; i < route.Count; ++i)
        EXPECT_EQ(route.Waypoints[i].Amount, typed[i].second) << typed[i].first;

    auto loaded = SavedAndLoaded();
    EXPECT_EQ(loaded->flown().Route, route);
    EXPECT_EQ(loaded->Presets[4], g->Presets[4]);
}

TEST_F(SavedWorldLimits, TheLargestWorldTheScreensAllowSavesAndLoads)
{
    g->Cash = Currency(1'000'000'000);
    ui.onOpenScreen = [this](ScreenId s) {
        if (s == ScreenId::GetName)
            g->GetName.txtName = QStringLiteral("Ship");
    };

    // The fleet: the shipyard sells until the table holds MaxFleetSlots
    // slots, one of them free; then it refuses and nothing changes.
    LoadShipSales(*g);
    ShipSalesActivated(*g);
    while (g->Ships.size() < MaxFleetSlots || g->Ships[g->ShipsUB()].inUse())
        ASSERT_TRUE(BuyShip(*g)) << g->Ships.size();
    EXPECT_EQ(g->Ships.size(), MaxFleetSlots);
    const Currency cash = g->Cash;
    ui.messages.clear();
    EXPECT_FALSE(BuyShip(*g));
    EXPECT_EQ(ui.messages, QStringList{FleetFullMessage()});
    EXPECT_EQ(g->Ships.size(), MaxFleetSlots);
    EXPECT_EQ(g->Cash, cash);
    // A trade-in needs no new slot and still goes through.
    SetTradeIn(*g, true);
    EXPECT_TRUE(BuyShip(*g));
    EXPECT_EQ(g->Ships.size(), MaxFleetSlots);

    // The flown ship's route and the five presets at their longest.
    LoadRouteEditor(*g);
    LoadAddWaypoint(*g, false);
    for (std::int32_t i = 0; i < MaxRouteWaypoints; ++i) {
        SelectWaypointPlanet(*g, i % PlanetCount);
        AddFuelStopOk(*g);
    }
    ui.messages.clear();
    ui.screens.clear();
    AddTradeWaypoint(*g);
    AddFuelStop(*g);
    EXPECT_EQ(ui.messages, QStringList(2, QStringLiteral("A route can hold no more than 1,000 waypoints.")));
    EXPECT_TRUE(ui.screens.empty());
    EXPECT_EQ(g->RouteEditor.Rows.size(), MaxRouteWaypoints);
    RouteEditorOk(*g);
    for (std::int32_t i = 0; i < PresetCount; ++i)
        SavePreset(*g, i);

    // The roster: the agency hires until the table holds MaxPilotSlots slots.
    LoadHiringAgency(*g);
    while (g->Pilots.size() < MaxPilotSlots || g->Pilots[g->PilotsUB()].Active == True16)
        ASSERT_TRUE(HireCandidateOnView(*g)) << g->Pilots.size();
    ui.messages.clear();
    EXPECT_FALSE(HireCandidateOnView(*g));
    EXPECT_EQ(ui.messages, QStringList{RosterFullMessage()});
    EXPECT_EQ(g->Pilots.size(), MaxPilotSlots);

    auto loaded = SavedAndLoaded();
    EXPECT_EQ(EncodeSavedGame(*loaded), EncodeSavedGame(*g));
}

} // namespace
