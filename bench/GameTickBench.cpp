// The cost of one game tick on a new game, with no window: every world step
// that lands in the tick shows up here. The empty world is a new game as it
// starts; the busy world (BusyWorld.h) has every enemy slot in use and a
// fleet on routes, with the view composed, and reports its heap allocations
// per tick; BM_BusyWorldRatios sets it against its yardsticks in one run.
#include "AllocationCount.h"
#include "BusyWorld.h"
#include "core/CargoPods.h"
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "flight/Enemies.h"
#include "flight/EnemyShots.h"
#include "flight/PlayerShots.h"
#include "flight/SpaceView.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

using namespace kestrov;

namespace {

std::unique_ptr<Game> NewGame(std::int32_t lowRes)
{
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
// tick; no game day in the measured ticks. Shown in the 600 or the 400 view,
// with the navigation map open (drawn instead of the view) or time
// compression on (the view presented on one tick in eleven).
void BM_BusyWorldTick(benchmark::State& state)
{
    bench::BusyView view;
    view.lowRes = static_cast<std::int32_t>(state.range(0));
    view.navMapOpen = state.range(1) != 0;
    view.timeCompression = state.range(2) != 0;
    auto g = bench::MakeBusyGame(view);
    for (int i = 0; i < 200; ++i) { // the first lists are drawn
        bench::FillBusyWorld(*g);
        GameTick(*g);
    }
    // The allocations are also counted apart for the lidar tick (one in
    // eleven, which redraws the lidar) and for the other ticks.
    long long lidarTicks = 0, lidarAllocations = 0, otherAllocations = 0;
    const long long before = bench::HeapAllocationCount();
    for (auto _ : state) {
        bench::FillBusyWorld(*g);
        g->DayCountdown = 100;
        const long long tickStart = bench::HeapAllocationCount();
        GameTick(*g);
        const long long made = bench::HeapAllocationCount() - tickStart;
        if (g->TickPhase == LidarPhase) {
            ++lidarTicks;
            lidarAllocations += made;
        } else {
            otherAllocations += made;
        }
        benchmark::DoNotOptimize(g->Cockpit.FramesPresented);
    }
    bench::ReportAllocations(state, before);
    const auto perTick = [](long long allocations, long long ticks) {
        return ticks > 0 ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
    };
    state.counters["allocs_lidar_tick"] = perTick(lidarAllocations, lidarTicks);
    state.counters["allocs_other_ticks"] = perTick(otherAllocations, state.iterations() - lidarTicks);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusyWorldTick)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->ArgNames({"lowres", "navmap", "compression"});

// The busy world against its yardsticks, measured side by side in one run so
// that the load of the machine weighs on each alike: the busy tick against
// the empty tick (a new game's flown ship cruising alone) and against the
// 16.7 ms frame of a 60 Hz display, and the view composed and presented
// (the backdrop and the stars drawn, the frame handed over) against one
// memcpy of the bytes presented. Each ratio is reported as a counter.
void BM_BusyWorldRatios(benchmark::State& state)
{
    constexpr double FrameOf60Hz = 1.0 / 60;
    auto busy = bench::MakeBusyGame(0);
    auto empty = NewGame(0);
    const auto cruise = [](Game& g) {
        Ship& ship = g.flown();
        ship.VelY = 3;
        ship.VelX = -2;
        ship.Fuel = ship.FuelCapacity;
        ship.ThrustMode = ThrustForwardAlt;
        g.DayCountdown = 100;
    };
    for (int i = 0; i < 200; ++i) {
        bench::FillBusyWorld(*busy);
        GameTick(*busy);
        cruise(*empty);
        GameTick(*empty);
    }
    const QImage& frame = busy->Cockpit.scr;
    const auto bytes = static_cast<std::size_t>(frame.sizeInBytes());
    std::vector<char> from(bytes, 1), to(bytes);

    double emptyTime = 0, busyTime = 0, composeTime = 0, copyTime = 0;
    // The thread's own processor time: the other programs of a shared
    // machine do not count.
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const auto timed = [&](double& total, auto&& work) {
        const double start = now();
        work();
        total += now() - start;
    };
    const long long before = bench::HeapAllocationCount();
    for (auto _ : state) {
        cruise(*empty);
        timed(emptyTime, [&] { GameTick(*empty); });
        bench::FillBusyWorld(*busy);
        busy->DayCountdown = 100;
        timed(busyTime, [&] { GameTick(*busy); });
        timed(composeTime, [&] {
            ClearFrameBuffer(*busy);
            DrawStarField(*busy);
            PresentFrame(*busy);
        });
        timed(copyTime, [&] { std::memcpy(to.data(), from.data(), bytes); });
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    bench::ReportAllocations(state, before);
    const double n = static_cast<double>(state.iterations());
    state.counters["empty_us"] = emptyTime / n * 1e6;
    state.counters["busy_us"] = busyTime / n * 1e6;
    state.counters["busy_per_empty"] = busyTime / emptyTime;
    state.counters["busy_per_frame"] = busyTime / n / FrameOf60Hz;
    state.counters["compose_present_us"] = composeTime / n * 1e6;
    state.counters["memcpy_us"] = copyTime / n * 1e6;
    state.counters["compose_present_per_memcpy"] = composeTime / copyTime;
}
BENCHMARK(BM_BusyWorldRatios)->Unit(benchmark::kMicrosecond);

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
