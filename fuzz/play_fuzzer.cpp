// Fuzz target of playing a saved game (libFuzzer): whatever bytes a
// ".kessave" file holds, the game start either refuses them with a message
// or starts a game that flies a cycle of ticks with the map closed (a game
// day among them) and, at the helm of another ship of the fleet when there
// is one, a cycle with the map open, keeping the world check after every
// tick, and then saves (PlaySaveFile, fuzz/SaveFileProbe.h). Built only with
// -DKESTROV_BUILD_FUZZ=ON and clang (cmake/fuzz.cmake), over the same corpus
// as the load target; the normal test suite replays fuzz/corpus through the
// same probe.
//
// Its mutator puts numbers at their bounds into the records that hold
// numbers half of the time (NumberMutation, fuzz/SaveFileProbe.h), so that
// play meets the largest numbers the loader accepts and the first it refuses.
#include "fuzz/SaveFileProbe.h"

#include "core/SaveGameWorld.h" // the tests' fresh world
#include "support/RecordingUi.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace kestrov;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The tick draws text and pictures: a headless application for them.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    test::RecordingUi ui;
    const QString broken =
        fuzz::PlaySaveFile(fuzz::UnpackInput(data, size), folder.path(), ui, QStringLiteral("input.kessave"));
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Half of the mutations are libFuzzer's own byte mutations, and so is every
// mutation of an input that does not lay out as a saved game.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    static Game* fresh = test::MakeFreshSaveWorld(4242, QStringLiteral("/nonexistent/")).release();
    std::minstd_rand rng(seed);
    if (rng() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::optional<QByteArray> mutated =
        fuzz::NumberMutation(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), *fresh, rng);
    if (!mutated || static_cast<std::size_t>(mutated->size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, mutated->constData(), static_cast<std::size_t>(mutated->size()));
    return static_cast<std::size_t>(mutated->size());
}
