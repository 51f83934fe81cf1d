// The cost of one game tick on a new game, with no window: every world step
// that lands in the tick shows up here. The empty world is a new game as it
// starts; the busy world (BusyWorld.h) has every enemy slot in use with the
// view composed, and reports its heap allocations per tick.
#include "AllocationCount.h"
#include "BusyWorld.h"
#include "core/CargoPods.h"
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/PlayerShots.h"
#include "core/TickSteps.h"
#include "flight/Enemies.h"
#include "flight/EnemyShots.h"
#include "platform/Display.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace kestrov;

namespace {

std::unique_ptr<Game> NewGame(std::int32_t lowRes)
{
    SetDisplayOverride(DisplayInfo{24, 1280, 1024});
    auto g = std::make_unique<Game>(std::make_unique<SeededRandom>(2024));
    g->LowResMode = lowRes;
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g);
    return g;
}

// One tick; a game day (economy, engine news, date) every 160th.
void BM_GameTick(benchmark::State& state)
{
    auto g = NewGame(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        GameTick(*g);
        benchmark::DoNotOptimize(g->TickPhase);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameTick)->Arg(0)->Arg(1)->ArgName("lowres");

// One tick of the busy world, put back into the same state before every
// tick; no game day in the measured ticks.
void BM_BusyWorldTick(benchmark::State& state)
{
    auto g = bench::MakeBusyGame(static_cast<std::int32_t>(state.range(0)));
    for (int i = 0; i < 200; ++i) { // the first lists are drawn
        bench::FillBusyWorld(*g);
        GameTick(*g);
    }
    const long long before = bench::HeapAllocationCount();
    for (auto _ : state) {
        bench::FillBusyWorld(*g);
        g->DayCountdown = 100;
        GameTick(*g);
        benchmark::DoNotOptimize(g->Cockpit.FramesPresented);
    }
    bench::ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusyWorldTick)->Arg(0)->Arg(1)->ArgName("lowres");

// The busy tick's own objects alone: the enemy shots, the enemies, the
// pods and the player's shots, through every tick phase (the lidar tick
// included).
void BM_BusyWorldObjects(benchmark::State& state)
{
    auto g = bench::MakeBusyGame(0);
    for (int i = 0; i < 200; ++i) {
        bench::FillBusyWorld(*g);
        GameTick(*g);
    }
    const long long before = bench::HeapAllocationCount();
    for (auto _ : state) {
        bench::FillBusyWorld(*g);
        g->TickPhase = g->TickPhase == 10 ? 0 : g->TickPhase + 1;
        MoveEnemyShots(*g);
        DoEnemies(*g);
        UpdateCargoPods(*g);
        UpdateShots(*g);
    }
    bench::ReportAllocations(state, before);
}
BENCHMARK(BM_BusyWorldObjects);

// The day step alone: the tick on which a new game day starts.
void BM_GameDayTick(benchmark::State& state)
{
    auto g = NewGame(0);
    for (auto _ : state) {
        g->DayCountdown = 0;
        GameTick(*g);
    }
}
BENCHMARK(BM_GameDayTick);

// Setting up the world of a new game.
void BM_SetUpNewGameWorld(benchmark::State& state)
{
    auto g = NewGame(0);
    for (auto _ : state)
        SetUpNewGameWorld(*g);
}
BENCHMARK(BM_SetUpNewGameWorld)->Unit(benchmark::kMicrosecond);

} // namespace
