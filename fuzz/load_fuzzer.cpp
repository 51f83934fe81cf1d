// Fuzz target of saved games (libFuzzer): whatever bytes a ".kessave" file
// holds, the load dialog's preview and check and the game start's loading
// either refuse them with a message or accept a world that saves and loads
// again (fuzz/SaveFileProbe.h). Built only with -DKESTROV_BUILD_FUZZ=ON and
// clang (cmake/fuzz.cmake); the normal test suite replays fuzz/corpus.
//
// The seeds in fuzz/corpus are real saves of several game states (fresh,
// played, a big fleet with full holds and routes, long news), each as a file
// and packed, and files that are not saved games or are damaged ones.
#include "fuzz/SaveFileProbe.h"

#include "core/Game.h"
#include "core/SaveGameWorld.h" // the tests' fresh world

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kestrov;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static Game* fresh = test::MakeFreshSaveWorld(4242, QStringLiteral("/nonexistent/")).release();
    static Game* scratch = test::MakeFreshSaveWorld(4242, folder.path()).release();

    const QString broken =
        fuzz::ProbeSaveFile(fuzz::UnpackInput(data, size), *fresh, *scratch, QStringLiteral("input.kessave"));
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
