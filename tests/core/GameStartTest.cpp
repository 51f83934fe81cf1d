#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/SaveGame.h"
#include "flight/Catalogues.h"
#include "flight/NavScreen.h"
#include "flight/OwnShips.h"
#include "flight/TargetInfo.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A new game as the program sets it up on a display of the given height:
// the start-up's cockpit layout, then the world of the game start.
std::unique_ptr<Game> NewGame(int screenHeight = 1024, std::int32_t lowRes = 0)
{
    test::RecordingUi ui;
    ui.display.height = screenHeight;
    auto g = test::MakeGame();
    g->setUi(&ui);
    g->LowResMode = lowRes;
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g);
    g->setUi(nullptr);
    return g;
}

} // namespace

struct ViewCase {
    int screenHeight;
    std::int32_t lowRes;
    std::int32_t viewSize;
    double shipPos;
};

class NewGameView : public testing::TestWithParam<ViewCase> {};

TEST_P(NewGameView, FirstShipSitsAtTheViewCentre)
{
    const ViewCase& c = GetParam();
    auto g = NewGame(c.screenHeight, c.lowRes);
    EXPECT_EQ(g->ViewSize, c.viewSize);
    EXPECT_EQ(g->ZoomHeight, c.viewSize);
    EXPECT_EQ(g->Cockpit.lblZoom, Str(c.viewSize));
    EXPECT_EQ(g->Ships[0].PosX, c.shipPos);
    EXPECT_EQ(g->Ships[0].PosY, c.shipPos);
}

INSTANTIATE_TEST_SUITE_P(Screens, NewGameView, testing::Values(
    ViewCase{1024, 0, 600, 384},   // the 600-pixel view
    ViewCase{1024, 1, 400, 284},   // the low-resolution option
    ViewCase{480, 0, 400, 284}));  // a screen under 500 pixels forces it

TEST(NewGame, SmallScreenForcesLowResolution)
{
    auto g = NewGame(480, 0);
    EXPECT_EQ(g->LowResMode, 1);
}

TEST(NewGame, FirstShipIsReadyAndHasNoTarget)
{
    auto g = NewGame();
    ASSERT_EQ(g->ShipsUB(), 1);
    EXPECT_EQ(g->CurShip, 0);
    const Ship& ship = g->Ships[0];
    const ShipModel& model = g->ShipModels[0];
    EXPECT_EQ(ship.Target, TargetNone);
    EXPECT_EQ(ship.Heading, 1);
    EXPECT_EQ(ship.Pilot, -1);
    EXPECT_EQ(ship.Shields, 100);
    EXPECT_EQ(ship.WeaponCharge, 100);
    EXPECT_EQ(ship.FuelCapacity, model.FuelCapacity);
    EXPECT_EQ(ship.Fuel, model.FuelCapacity);
    EXPECT_EQ(ship.Hull, model.MaxHull);
    EXPECT_EQ(ship.Mass, model.Mass);
    EXPECT_EQ(ship.Weapon, model.StdWeapon);
    EXPECT_EQ(ship.ShotKind, ship.Weapon + 1);
    EXPECT_EQ(ship.PurchaseDate, 2997.1);
    EXPECT_EQ(ship.Route.Count, 0);
    EXPECT_EQ(ship.Route.Current, -1);
    EXPECT_EQ(ship.Route.Running, False16);
    ASSERT_EQ(ship.CargoUB, model.CargoUB);
    ASSERT_EQ(ship.Cargo.ub(), ship.CargoUB);
    for (const CargoSlot& slot : ship.Cargo)
        EXPECT_EQ(slot.Item, CargoEmpty);
    if (g->Engines.contains(model.StdEngine)) {
        const Engine& engine = g->Engines[model.StdEngine];
        EXPECT_EQ(ship.EngineThrust, engine.Thrust);
        EXPECT_EQ(ship.EngineFuelUse, engine.FuelUse);
        EXPECT_EQ(ship.EngineName, engine.Name);
        EXPECT_EQ(ship.EngineMaker, engine.Maker);
    }
    EXPECT_FALSE(g->Ships[1].inUse()); // slot 1 stays free
}

// The first ship is fitted as the shipyard fits a new ship of model 0; only
// its purchase date is its own.
TEST(NewGame, FirstShipIsTheYardsShipOfModelZero)
{
    auto g = NewGame();
    Ship expected = NewShipOfModel(*g, 0);
    expected.PurchaseDate = FirstShipPurchaseDate;
    EXPECT_TRUE(g->Ships[0] == expected);
}

TEST(NewGame, CashDateAndCounters)
{
    auto g = NewGame();
    EXPECT_EQ(g->Cash, Currency(4000));
    EXPECT_EQ(g->Cockpit.lblCash, "$4,000.00");
    EXPECT_EQ(g->TradeCenter.lblCash, "$4,000.00");
    EXPECT_EQ(g->GameDate, 3000.0);
    EXPECT_EQ(g->DayCountdown, 0);
    EXPECT_EQ(g->PayrollDay, 1);
    EXPECT_EQ(g->TickPhase, 0);
    EXPECT_EQ(g->GameStopped, 0);
    EXPECT_EQ(g->LidarRange, 140);
    EXPECT_EQ(g->LidarHover, HoverNone);
    EXPECT_EQ(g->NavZoom, 200);
    EXPECT_EQ(g->Cockpit.lblRange, "--");
    EXPECT_EQ(g->PilotsUB(), 0);
    for (double rate : {g->Inflation, g->LendingRate}) {
        EXPECT_GE(rate, 11);
        EXPECT_LE(rate, 16);
        EXPECT_EQ(rate, Int(rate));
    }
}

TEST(NewGame, NewsLogStartsWithGameStart)
{
    auto g = NewGame();
    ASSERT_EQ(g->NewsLogUB(), 1);
    EXPECT_EQ(g->NewsLog[0], "");
    EXPECT_EQ(g->NewsLog[1], "[3000.000] Game Start...");
    EXPECT_EQ(g->MessageQueue[0], "[3000.000] Game Start...");
    EXPECT_EQ(g->MessageQueue[1], "");
}

TEST(NewGame, ShotsAndEnemiesAreFree)
{
    auto g = NewGame();
    for (const Shot& s : g->Shots) {
        EXPECT_EQ(s.Active, False16);
        EXPECT_EQ(s.Age, 1);
        EXPECT_EQ(s.PosY, 0);
        EXPECT_EQ(s.VelX, 0);
    }
    for (const Enemy& e : g->Enemies) {
        EXPECT_EQ(e.Heading, 0);
        EXPECT_EQ(e.PosY, -100);
        EXPECT_EQ(e.PosX, 1);
        EXPECT_EQ(e.ShotY, -100);
        EXPECT_EQ(e.ShotX, -100);
        EXPECT_EQ(e.SpawnRoll, 1);
        EXPECT_EQ(e.Friction, 1);
        EXPECT_EQ(e.WantedHeading, 1);
        EXPECT_EQ(e.DestPlanet, EnemyIdle);
        EXPECT_EQ(e.Model, 0);
    }
}

TEST(NewGame, PodsAreInactiveWithinTheirField)
{
    auto g = NewGame();
    for (std::int32_t j = 0; j < PodCount; ++j) {
        for (double v : {g->PodY[j], g->PodX[j]}) {
            EXPECT_GE(v, -100);
            EXPECT_LE(v, 498);
            EXPECT_EQ(v, Int(v));
        }
        EXPECT_EQ(g->PodActive[j], 0);
        EXPECT_EQ(g->PodVelY[j], 0);
    }
}

TEST(NewGame, PresetsAreCleared)
{
    auto g = test::MakeGame();
    g->Presets[2].Count = 3;
    g->Presets[2].Waypoints.redim(2);
    g->Presets[2].Running = True16;
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g);
    for (const Route& r : g->Presets) {
        EXPECT_EQ(r.Count, 0);
        EXPECT_EQ(r.Waypoints.ub(), 0);
        EXPECT_EQ(r.Current, -1);
        EXPECT_EQ(r.Running, False16);
    }
}

TEST(NewGame, KeepsWhatCarriesOverBetweenGames)
{
    auto g = NewGame();
    g->RateDayCounter = 17;
    g->LastMarketEventItem = 4;
    g->CurPlanet = 12;
    g->GamePaused = True16;
    g->GameStopped = 1;
    AddMessage(*g, "old line");
    SetUpNewGameWorld(*g);
    EXPECT_EQ(g->RateDayCounter, 17);
    EXPECT_EQ(g->LastMarketEventItem, 4);
    EXPECT_EQ(g->CurPlanet, 12);
    EXPECT_EQ(g->GamePaused, True16);
    EXPECT_EQ(g->GameStopped, 0);
    EXPECT_EQ(g->MessageQueue[1], ""); // the old queue is gone
}

// ---- The whole start, with its screens ----------------------------------------

namespace {

// Records the splash's progress at every repaint.
class ProgressUi final : public GameUi {
public:
    explicit ProgressUi(Game& g) : g_(g) {}
    std::vector<int> progress;
    QStringList ops;
    MsgResult MessageBox(const QString& text, MsgButtons) override
    {
        ops << "message " + text;
        return MsgResult::Ok;
    }
    void OpenScreen(ScreenId) override {}
    void DoEvents() override {}
    double Now() override { return 45000.5; }
    void ShowScreen(ScreenId s) override { ops << "show " + test::RecordingUi::Name(s); }
    void HideScreen(ScreenId s) override { ops << "hide " + test::RecordingUi::Name(s); }
    void UnloadScreen(ScreenId s) override { ops << "unload " + test::RecordingUi::Name(s); }
    void RefreshScreen(ScreenId s) override
    {
        if (s == ScreenId::Splash)
            progress.push_back(g_.Splash.ProgressValue);
    }

private:
    Game& g_;
};

} // namespace

TEST(StartGame, StepsTheProgressBarAndShowsTheCockpit)
{
    auto g = test::MakeGame();
    ProgressUi ui(*g);
    g->setUi(&ui);
    LayoutCockpit(*g);
    g->FirstShipName = "Pelican";
    ASSERT_TRUE(StartGame(*g));

    EXPECT_EQ(ui.progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(g->Splash.ProgressMax, 10);
    EXPECT_FALSE(g->Splash.ProgressVisible);
    EXPECT_EQ(ui.ops, (QStringList{"show Splash", "hide Menu", "show Cockpit", "hide Splash",
                                   "unload Splash", "unload Nav"}));
    EXPECT_EQ(g->Ships[0].Name, "Pelican");
    EXPECT_EQ(g->Cockpit.lblShipName, "Pelican");
    EXPECT_EQ(g->Cockpit.lblShipType, g->Ships[0].EngineName);
    EXPECT_TRUE(g->Cockpit.picGTSVisible);
    EXPECT_EQ(g->FpsStartTime, 45000.5);
    g->setUi(nullptr);
}

TEST(StartGame, TimingModeComesFromTheOptions)
{
    auto g = test::MakeGame();
    LayoutCockpit(*g);
    ASSERT_TRUE(StartGame(*g));
    EXPECT_TRUE(g->Clock.RunWideOpen);
    EXPECT_EQ(g->Clock.Timer1Interval, 0);

    g->options.RunWideOpen = false;
    g->options.SpeedInterval = 35;
    ASSERT_TRUE(StartGame(*g));
    EXPECT_FALSE(g->Clock.RunWideOpen);
    EXPECT_EQ(g->Clock.Timer1Interval, 35);
}

TEST(StartGame, AnUnreadableSavedGameStartsNoGame)
{
    auto g = test::MakeGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    LayoutCockpit(*g);
    g->AppFolder = QStringLiteral("/nonexistent-kestrovan-folder/");
    g->LoadFileName = QStringLiteral("missing.kessave");
    g->LoadRequested = True16;
    EXPECT_FALSE(StartGame(*g));
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(g->LoadRequested, False16);
    EXPECT_EQ(g->GameStopped, 1);
    EXPECT_TRUE(ui.screenOps.contains("show Menu"));
    EXPECT_FALSE(ui.screenOps.contains("show Cockpit"));
    // A game about to be loaded logs no "Game Start...".
    EXPECT_EQ(g->NewsLogUB(), 0);
    g->setUi(nullptr);
}

namespace {

// A game started in `dir` with the recording UI, planet 3 named "Vessa".
std::unique_ptr<Game> GameInFolder(const QTemporaryDir& dir, test::RecordingUi& ui)
{
    auto g = test::MakeGame();
    g->setUi(&ui);
    g->AppFolder = dir.path() + '/';
    LayoutCockpit(*g);
    EXPECT_TRUE(StartGame(*g));
    g->Planets[3].Name = QStringLiteral("Vessa");
    return g;
}

// Saves the game and starts it again from that file, as the load dialog does.
void SaveAndLoad(Game& g)
{
    ASSERT_TRUE(SaveGame(g, QStringLiteral("aimed"), false).saved());
    g.LoadFileName = QStringLiteral("aimed.kessave");
    g.LoadRequested = True16;
    ASSERT_TRUE(StartGame(g));
}

} // namespace

// A game saved with a planet as its target keeps it: the destination label
// names it, the viewer shows its picture (its range follows at the tick) and
// the destination point (where P flies) is that planet's. With the map open
// the map names it too.
TEST(StartGame, ALoadedGameKeepsItsPlanetTarget)
{
    for (const bool mapOpen : {false, true}) {
        QTemporaryDir dir;
        test::RecordingUi ui;
        auto g = GameInFolder(dir, ui);
        g->flown().Target = 3;
        UpdateNavVector(*g);
        const double destY = g->flown().DestY;
        const double destX = g->flown().DestX;
        g->NavScreenOpen = mapOpen ? True16 : False16;
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad(*g));
        const PictureRef planetPicture{QStringLiteral("imlSt1"), 4}; // planet 3's picture in space
        EXPECT_EQ(g->flown().Target, 3) << mapOpen;
        EXPECT_EQ(g->Cockpit.lblNAV, QStringLiteral("Vessa")) << mapOpen;
        EXPECT_EQ(g->flown().DestY, destY) << mapOpen;
        EXPECT_EQ(g->flown().DestX, destX) << mapOpen;
        EXPECT_EQ(g->Cockpit.lblRange, QStringLiteral("range: --")) << mapOpen;
        EXPECT_EQ(g->Cockpit.imgTarget, planetPicture) << mapOpen;
        EXPECT_FALSE(g->Cockpit.picTargetViewer.isNull()) << mapOpen;
        if (mapOpen) {
            EXPECT_EQ(g->NavScreen.lblNAV, QStringLiteral("Vessa"));
            EXPECT_EQ(g->NavScreen.imgTarget, planetPicture);
        }
        g->setUi(nullptr);
    }
}

struct LoadedTargetCase {
    const char* kind;
    std::int32_t target; // the flown ship's target when the game is saved
    bool kept;           // a planet, which the load keeps
    friend void PrintTo(const LoadedTargetCase& c, std::ostream* os) { *os << c.kind; }
};

class LoadedTarget : public testing::TestWithParam<LoadedTargetCase> {};

// Whatever the saved target, after the load the cockpit's destination label,
// its target viewer and the map show the same destination, the one P flies
// to: the kept planet (name, picture, range from the tick on), or a free
// point at the saved destination (its coordinates, no picture, no range),
// which the load makes of a pod or an enemy (the new world has neither) as
// of a free point. Another own ship with the same target keeps the planet
// (its point the planet's, and at its helm the one a pick there gives) or
// flies on to the free point.
TEST_P(LoadedTarget, LabelViewerAndMapShowWhereTheShipFlies)
{
    const LoadedTargetCase& c = GetParam();
    QTemporaryDir dir;
    test::RecordingUi ui;
    auto g = GameInFolder(dir, ui);
    Ship& ship = g->flown();
    ship.Target = c.target;
    if (c.kept) {
        UpdateNavVector(*g);
    } else {
        // A point within reach: out of reach the tick would clear the labels.
        ship.DestY = 150 - g->Planets[0].PosY + 1200.5;
        ship.DestX = 150 - g->Planets[0].PosX - 1700.25;
    }
    const double destY = ship.DestY;
    const double destX = ship.DestX;
    g->Ships[1] = ship;
    if (c.kept)
        SetPlanetDestination(*g, 1);
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad(*g));
    const Ship& flown = g->flown();
    EXPECT_EQ(flown.Target, c.kept ? 3 : TargetNone);
    EXPECT_EQ(flown.DestY, destY);
    EXPECT_EQ(flown.DestX, destX);
    const Ship& other = g->Ships[1];
    const AutopilotPoint otherPoint = c.kept ? PlanetPoint(*g, 3) : AutopilotPoint{destY, destX};
    EXPECT_EQ(other.Target, flown.Target);
    EXPECT_EQ(other.DestY, otherPoint.Y);
    EXPECT_EQ(other.DestX, otherPoint.X);
    const QString destination = c.kept ? QStringLiteral("Vessa") : FreePointCaption(*g);
    const PictureRef picture = c.kept ? PictureRef{QStringLiteral("imlSt1"), 4} : PictureRef{};
    EXPECT_EQ(g->Cockpit.lblNAV, destination);
    EXPECT_EQ(g->Cockpit.imgTarget, picture);

    // The tick shows the range to a planet; a free point has none.
    for (int tick = 0; tick < 11; ++tick)
        GameTick(*g);
    const double range = Distance(150 - g->Planets[0].PosY, 150 - g->Planets[0].PosX, flown.DestY, flown.DestX);
    EXPECT_EQ(g->Cockpit.lblRange,
              c.kept ? QStringLiteral("range: ") + Format(range, QStringLiteral("###,###,##0"))
                     : QStringLiteral("--"));
    EXPECT_EQ(g->Cockpit.lblNAV, destination);
    EXPECT_EQ(g->Cockpit.imgTarget, picture);

    // The map, opened, names the same destination.
    NavScreenLoaded(*g);
    NavScreenActivated(*g);
    GameTick(*g);
    EXPECT_EQ(g->NavScreen.lblNAV, destination);
    EXPECT_EQ(g->NavScreen.imgTarget, picture);
    EXPECT_EQ(g->Cockpit.lblNAV, destination);

    // The other ship's helm taken: its planet's point becomes the one a pick
    // at that helm gives, a free point stays; the ship left keeps its point.
    SwitchToShip(*g, 1);
    const double heldY = other.DestY;
    const double heldX = other.DestX;
    if (c.kept)
        UpdateNavVector(*g); // the point a pick gives
    EXPECT_EQ(heldY, c.kept ? other.DestY : destY);
    EXPECT_EQ(heldX, c.kept ? other.DestX : destX);
    EXPECT_EQ(g->Ships[0].DestY, destY);
    EXPECT_EQ(g->Ships[0].DestX, destX);
    g->setUi(nullptr);
}

INSTANTIATE_TEST_SUITE_P(SavedTargets, LoadedTarget, testing::Values(
    LoadedTargetCase{"planet", 3, true},
    LoadedTargetCase{"enemy", EnemyTargetBase + 4, false},
    LoadedTargetCase{"pod", PodTargetBase + 2, false},
    LoadedTargetCase{"free_point", TargetNone, false}),
    [](const testing::TestParamInfo<LoadedTargetCase>& info) { return std::string(info.param.kind); });
