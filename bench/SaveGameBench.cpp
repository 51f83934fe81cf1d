// Saved games at size: saving and loading a big game (ten ships with full
// holds, each on a running route with a pilot, all presets set and a news
// log of 5,000 lines; the tests' MakeBigSaveWorld) and the largest game the
// limits allow on the game's own ship models (MakeLargestSaveWorld, the
// world the saved-game test checks: a file of MaxSaveFileBytes), through
// the files of a temporary program folder exactly as the save dialog and the
// game start do. The largest game's runs report the process's peak resident
// memory so far (peak_rss_MB: for the save, the world and its file; for the
// load, the file and the world read from it); run one of them alone
// (--benchmark_filter) for the figure of that step.
#include "core/Game.h"
#include "core/SaveGame.h"
#include "core/SaveGameWorld.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kestrov;

namespace {

// Saves the game under `name` once per iteration.
void SaveEachIteration(benchmark::State& state, Game& g, const QString& name)
{
    for (auto _ : state) {
        const SaveResult r = SaveGame(g, name, false);
        if (!r.saved())
            state.SkipWithError(qPrintable(r.message));
    }
}

// Loads the game's LoadFileName over it once per iteration.
void LoadEachIteration(benchmark::State& state, Game& g)
{
    for (auto _ : state) {
        const LoadResult r = LoadGame(g);
        if (!r.loaded())
            state.SkipWithError(qPrintable(r.message));
    }
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The largest game's file size and the process's peak memory so far.
void CountLargestGame(benchmark::State& state)
{
    state.counters["MB"] = static_cast<double>(MaxSaveFileBytes) / (1 << 20);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// SaveGame: encode, read back and check, write and replace the file.
void BM_SaveBigGame(benchmark::State& state)
{
    QTemporaryDir folder;
    auto g = test::MakeBigSaveWorld(77, folder.path());
    SaveEachIteration(state, *g, QStringLiteral("big"));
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
    LoadEachIteration(state, *g);
}
BENCHMARK(BM_LoadBigGame)->Unit(benchmark::kMillisecond);

void BM_SaveLargestGame(benchmark::State& state)
{
    QTemporaryDir folder;
    auto g = test::MakeLargestSaveWorld(77, folder.path());
    SaveEachIteration(state, *g, QStringLiteral("largest"));
    CountLargestGame(state);
}
BENCHMARK(BM_SaveLargestGame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadLargestGame(benchmark::State& state)
{
    QTemporaryDir folder;
    // The file is made by a child process, so that the peak memory reported
    // is the loading's alone.
    const pid_t child = fork();
    if (child == 0) {
        auto saved = test::MakeLargestSaveWorld(77, folder.path());
        _exit(SaveGame(*saved, QStringLiteral("largest"), false).saved() ? 0 : 1);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("the largest game could not be saved");
    // Loaded as the game loads it, over a new game's world.
    auto g = test::MakeNewGameSaveWorld(78, folder.path());
    g->LoadFileName = QStringLiteral("largest.kessave");
    LoadEachIteration(state, *g);
    CountLargestGame(state);
}
BENCHMARK(BM_LoadLargestGame)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
