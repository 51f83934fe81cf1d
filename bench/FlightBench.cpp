// The cost of flying: a whole tick with the flown ship thrusting, turning
// and smoking and another ship of the fleet in view, the composition of the
// space view on its own, and the presentation of a finished frame.
//
// Each benchmark also reports the heap allocations per iteration (calls of
// malloc and realloc, counted by AllocationCount), so the fixed-size hot path stays that
// way.
#include "AllocationCount.h"
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "flight/ShipSystems.h"
#include "flight/SpaceView.h"
#include "flight/Turning.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace kestrov;
using kestrov::bench::HeapAllocationCount;
using kestrov::bench::ReportAllocations;

namespace {

// A new game with the flown ship under way: thrusting (PgUp), turning, its
// hull down to a fifth so the smoke shows, and a second ship alongside.
std::unique_ptr<Game> FlyingGame(std::int32_t lowRes, bool solid)
{
    auto g = std::make_unique<Game>(std::make_unique<SeededRandom>(2024));
    g->LowResMode = lowRes;
    g->DrawSolid = solid ? True16 : False16;
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g);
    Ship& ship = g->flown();
    ship.ThrustMode = ThrustForwardAlt;
    ship.Hull = g->ShipModels[ship.Model].MaxHull / 5.0;
    g->TurnCmd = TurnCounterClockwise;
    Ship& wing = g->Ships[1];
    wing = ship;
    wing.Name = QStringLiteral("Wing");
    wing.ThrustMode = ThrustOff;
    wing.PosX = ship.PosX + 60;
    wing.PosY = ship.PosY - 40;
    g->ZoomHeight = g->ZoomWidth = g->ViewSize - 100;
    return g;
}

// Keeps the ship at a steady cruise so millions of ticks look like one.
void Cruise(Game& g)
{
    Ship& ship = g.flown();
    ship.VelY = 3;
    ship.VelX = -2;
    ship.Fuel = ship.FuelCapacity;
    ship.ThrustMode = ThrustForwardAlt;
}

// A whole tick of a flying ship with the view composed and presented.
void BM_FlyingTick(benchmark::State& state)
{
    auto g = FlyingGame(static_cast<std::int32_t>(state.range(0)), true);
    for (int i = 0; i < 200; ++i) { // the first lists are drawn, the particles running
        Cruise(*g);
        GameTick(*g);
    }
    const long long before = HeapAllocationCount();
    for (auto _ : state) {
        Cruise(*g);
        GameTick(*g);
        benchmark::DoNotOptimize(g->Cockpit.FramesPresented);
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FlyingTick)->Arg(0)->Arg(1)->ArgName("lowres");

// The space view alone, in tick order: backdrop, stars, exhaust, the other
// ship, the flown ship, smoke, ship systems, presentation.
void BM_ComposeView(benchmark::State& state)
{
    auto g = FlyingGame(0, true);
    for (int i = 0; i < 200; ++i) {
        Cruise(*g);
        GameTick(*g);
    }
    const long long before = HeapAllocationCount();
    for (auto _ : state) {
        Cruise(*g);
        g->TickPhase = g->TickPhase == 10 ? 0 : g->TickPhase + 1;
        ClearFrameBuffer(*g);
        DrawStarField(*g);
        DrawThrustExhaust(*g);
        MoveAndDrawFleet(*g);
        UpdateShipHeading(*g);
        DrawDamageSmoke(*g);
        UpdateShipSystems(*g);
        PresentFrame(*g);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ComposeView);

// PresentFrame on its own: Solid (the visible square 1:1) and Stretch (a
// zoom square handed on for scaling), in both view sizes.
void BM_PresentFrame(benchmark::State& state)
{
    auto g = FlyingGame(static_cast<std::int32_t>(state.range(0)), state.range(1) != 0);
    g->TickPhase = 3; // no frame-rate sample, no caption
    PresentFrame(*g);
    const long long before = HeapAllocationCount();
    for (auto _ : state) {
        PresentFrame(*g);
        benchmark::DoNotOptimize(g->Cockpit.scr.constBits());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PresentFrame)->Args({0, 1})->Args({1, 1})->Args({0, 0})->ArgNames({"lowres", "solid"});

} // namespace
