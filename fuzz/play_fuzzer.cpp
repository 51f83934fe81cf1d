// Fuzz target of playing a saved game (libFuzzer): whatever bytes a
// ".kessave" file holds, the game start either refuses them with a message
// or starts a game that flies a cycle of ticks with the map closed (a game
// day among them) and, at the helm of another ship of the fleet when there
// is one, a cycle with the map open, keeping the world check after every
// tick, and then saves (PlaySaveFile, fuzz/SaveFileProbe.h). Built only with
// -DKESTROV_BUILD_FUZZ=ON and clang (cmake/fuzz.cmake), over the same corpus
// as the load target; the normal test suite replays fuzz/corpus through the
// same probe.
#include "fuzz/SaveFileProbe.h"

#include "support/RecordingUi.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
