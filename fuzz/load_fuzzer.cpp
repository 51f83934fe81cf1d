// Fuzz target of the saved-game loader (libFuzzer): whatever bytes a
// ".kessave" file holds, loading either refuses them with a message or
// accepts a world that saves and loads again. Built only with
// -DKESTROV_BUILD_FUZZ=ON and clang (cmake/fuzz.cmake).
//
// Most of a saved game is filler after each value, where mutations find
// nothing. An input that starts with a 0 byte is therefore packed: the file
// gets the identification record, then each following chunk of 16 bytes is
// the start of one more record, the rest of it zeros. Any other input is
// taken as the file itself. The
// seeds in fuzz/corpus are a fresh game and a game played for a while, each
// as a file and packed, and a few files that are not saved games.
#include "core/Game.h"
#include "core/RecordFile.h"
#include "core/SaveGame.h"
#include "core/SaveGameWorld.h" // the tests' fresh world

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kestrov;

namespace {

constexpr std::size_t PackedChunk = 16;

Game* NewWorld()
{
    return test::MakeFreshSaveWorld(4242, QStringLiteral("/nonexistent/")).release();
}

QByteArray Unpack(const std::uint8_t* data, std::size_t size)
{
    RecordWriter header;
    header.String(SaveFileHeader);
    const std::size_t records = (size + PackedChunk - 1) / PackedChunk;
    QByteArray file = header.bytes();
    file.append(static_cast<qsizetype>(records * RecordSize), '\0');
    for (std::size_t r = 0; r < records; ++r) {
        const std::size_t n = std::min(PackedChunk, size - r * PackedChunk);
        std::memcpy(file.data() + (r + 1) * RecordSize, data + r * PackedChunk, n);
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Game* fresh = NewWorld();   // the world a load reads over
    static Game* scratch = NewWorld(); // where an accepted file is put

    const QByteArray bytes = size > 0 && data[0] == 0
        ? Unpack(data + 1, size - 1)
        : QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SavedGame saved;
    const LoadResult result = DecodeSavedGame(bytes, *fresh, saved);
    if (!result.loaded()) {
        if (result.message.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }

    ApplySavedGame(*scratch, std::move(saved));
    SavedGame again;
    if (!DecodeSavedGame(EncodeSavedGame(*scratch), *fresh, again).loaded())
        std::abort(); // an accepted world must save and load again
    return 0;
}
