// Drawing the game's pictures: each list on its own (the registry draws a
// list the first time one of its pictures is asked for) and all of them (what
// prepareAll() costs).
#include "resources/Pictures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawPictureList(benchmark::State& state, const char* list)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kestrov::RenderPictureList(list));
}

void BM_DrawEveryList(benchmark::State& state)
{
    const QStringList lists = kestrov::Pictures().lists();
    for (auto _ : state)
        for (const QString& list : lists)
            benchmark::DoNotOptimize(kestrov::RenderPictureList(list));
}

} // namespace

#define KESTROV_PICTURE_BENCH(list) \
    BENCHMARK_CAPTURE(BM_DrawPictureList, list, #list)->Unit(benchmark::kMillisecond)

KESTROV_PICTURE_BENCH(menuTitle);
KESTROV_PICTURE_BENCH(menuButtons);
KESTROV_PICTURE_BENCH(picButtons);
KESTROV_PICTURE_BENCH(ship1);
KESTROV_PICTURE_BENCH(ship5);
KESTROV_PICTURE_BENCH(imlLargeShips);
KESTROV_PICTURE_BENCH(enemy1);
KESTROV_PICTURE_BENCH(imlMissle1);
KESTROV_PICTURE_BENCH(imlSt1);
KESTROV_PICTURE_BENCH(imlHt1);
KESTROV_PICTURE_BENCH(imlSun);
KESTROV_PICTURE_BENCH(imlCargo);
KESTROV_PICTURE_BENCH(starmap);
KESTROV_PICTURE_BENCH(lidar);
BENCHMARK_CAPTURE(BM_DrawPictureList, frmCargo_ImageList1, "frmCargo.ImageList1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawPictureList, frmPlanet_ImageList1, "frmPlanet.ImageList1")->Unit(benchmark::kMillisecond);
KESTROV_PICTURE_BENCH(planetBackdrop);
KESTROV_PICTURE_BENCH(imlMale);
KESTROV_PICTURE_BENCH(imlFemale);
KESTROV_PICTURE_BENCH(imlCombined);
BENCHMARK(BM_DrawEveryList)->Unit(benchmark::kMillisecond);
