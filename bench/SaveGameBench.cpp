// Saved games at size: saving and loading a big game (ten ships with full
// holds, each on a running route with a pilot, all presets set and a news
// log of 5,000 lines; the tests' MakeBigSaveWorld), through the files of a
// temporary program folder exactly as the save dialog and the game start do.
#include "core/Game.h"
#include "core/SaveGame.h"
#include "core/SaveGameWorld.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace kestrov;

namespace {

// SaveGame: encode, read back and check, write and replace the file.
void BM_SaveBigGame(benchmark::State& state)
{
    QTemporaryDir folder;
    auto g = test::MakeBigSaveWorld(77, folder.path());
    for (auto _ : state) {
        const SaveResult r = SaveGame(*g, QStringLiteral("big"), false);
        if (!r.saved())
            state.SkipWithError(qPrintable(r.message));
    }
    state.counters["bytes"] = static_cast<double>(EncodeSavedGame(*g).size());
}
BENCHMARK(BM_SaveBigGame)->Unit(benchmark::kMillisecond);

// LoadGame: read the file, decode and check it, put it into the world.
void BM_LoadBigGame(benchmark::State& state)
{
    QTemporaryDir folder;
    auto saved = test::MakeBigSaveWorld(77, folder.path());
    if (!SaveGame(*saved, QStringLiteral("big"), false).saved())
        state.SkipWithError("the big game could not be saved");
    auto g = test::MakeFreshSaveWorld(77, folder.path());
    g->LoadFileName = QStringLiteral("big.kessave");
    for (auto _ : state) {
        const LoadResult r = LoadGame(*g);
        if (!r.loaded())
            state.SkipWithError(qPrintable(r.message));
    }
}
BENCHMARK(BM_LoadBigGame)->Unit(benchmark::kMillisecond);

} // namespace
