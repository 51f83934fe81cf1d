#pragma once
// What the saved-game fuzz target does with one input, shared with the test
// that replays the corpus in the normal suite (tests/core/SaveCorpusTest.cpp),
// so that every damaged file found once stays a test.
//
// An input that starts with a 0 byte is packed: most of a saved game is
// filler after each value, where mutations find nothing, so the file gets
// the identification record and then each following chunk of 16 bytes is
// the start of one more record, the rest of it zeros. Any other input is the
// file itself.
//
// The probe goes the whole way a file goes in the game: the load dialog's
// preview and identification check of its head, then the file put into a
// program folder and loaded by LoadGame over a world, and the bytes decoded
// directly. Its promises:
//   - a refusal always says why;
//   - the identification check and the loader agree: a file whose first
//     record is the identification text is never called another version,
//     and any other file always is;
//   - the preview of the file and of its bytes are the same;
//   - an accepted world saves and loads again, to the same bytes;
//   - and it still saves once play has changed it: every ship has sold
//     its cargo (what the loader accepts, play keeps savable).
//
// The second probe (PlaySaveFile, of fuzz/play_fuzzer.cpp) starts a new game
// with the file as the game start does and flies it: a cycle of ticks with
// the map closed, in which a game day comes, then, at the helm of another
// ship of the fleet when there is one, a cycle with the map open, and back at
// the helm of the first ship, the save. Its promises: a world the game start
// accepts keeps the world check (CheckWorldInvariants) after every tick,
// plays on and saves again, with no number of the tick overflowing (the
// sanitizers watch every conversion).
//
// The play target's mutator tries numbers at their bounds where the file
// holds numbers (NumberMutation, over SaveFileLayout's types of records,
// fuzz/SaveFileLayout.h).
#include "core/CargoHold.h"
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/GameUi.h"
#include "core/Random.h"
#include "core/RecordFile.h"
#include "core/SaveGame.h"
#include "core/WorldBounds.h"
#include "core/WorldInvariants.h"
#include "flight/NavScreen.h"
#include "flight/OwnShips.h"
#include "fuzz/SaveFileLayout.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace kestrov::fuzz {

constexpr std::size_t PackedChunk = 16;

inline QByteArray UnpackInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || data[0] != 0)
        return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ++data;
    --size;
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

// The packed input of a whole file: the inverse of UnpackInput for a file
// whose records hold nothing past their first 16 bytes.
inline QByteArray PackFile(const QByteArray& file)
{
    QByteArray packed(1, '\0');
    for (qsizetype at = RecordSize; at < file.size(); at += RecordSize)
        packed += file.mid(at, static_cast<qsizetype>(PackedChunk)).leftJustified(PackedChunk, '\0');
    return packed;
}

// Runs one file through the game. fresh is the world a load reads over (it
// is never changed); scratch receives what is loaded; folder is scratch's
// program folder, where the file is put as fileName. Returns the broken
// promise, or an empty text when all held.
inline QString ProbeSaveFile(const QByteArray& bytes, const Game& fresh, Game& scratch, const QString& fileName)
{
    // The load dialog: the preview and the identification check.
    const SavePreview preview = PreviewOfSaveHead(bytes.left(PreviewRecords * RecordSize));
    const bool current = HasSaveFileHeader(bytes.left(RecordSize));

    // The bytes themselves.
    SavedGame saved;
    const LoadResult decoded = DecodeSavedGame(bytes, fresh, saved);
    if (!decoded.loaded() && decoded.message.isEmpty())
        return QStringLiteral("a refusal without a reason");
    if ((decoded.status == LoadStatus::WrongVersion) == current)
        return QStringLiteral("the identification check says %1 but the loader says %2")
            .arg(current ? "this version" : "another version", decoded.message);

    // The file, as the dialog and the game start read it.
    {
        QFile file(scratch.AppFolder + fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QStringLiteral("the probe could not write its file");
    }
    const SavePreview filePreview = ReadSavePreview(scratch, fileName);
    if (filePreview.readable != preview.readable || filePreview.player != preview.player
        || filePreview.date != preview.date || filePreview.cash != preview.cash)
        return QStringLiteral("the file previews otherwise than its bytes");
    if (IsCurrentSaveFile(scratch, fileName) != current)
        return QStringLiteral("the file's identification check differs from its bytes'");
    scratch.LoadFileName = fileName;
    const LoadResult loaded = LoadGame(scratch);
    if (loaded.status != decoded.status)
        return QStringLiteral("the file loads otherwise than its bytes: %1").arg(loaded.message);
    if (!loaded.loaded())
        return {};

    // An accepted world saves, and what it saves loads to the same file.
    const QByteArray once = EncodeSavedGame(scratch);
    SavedGame again;
    const LoadResult reread = DecodeSavedGame(once, fresh, again);
    if (!reread.loaded())
        return QStringLiteral("an accepted world does not load again: %1").arg(reread.message);
    ApplySavedGame(scratch, std::move(again));
    if (EncodeSavedGame(scratch) != once)
        return QStringLiteral("an accepted world changes when saved and loaded again");

    // Play on: every owned ship sells all it holds.
    for (std::int32_t i = 0; i <= scratch.Ships.ub(); ++i) {
        if (!scratch.Ships[i].inUse())
            continue;
        for (std::int32_t k = 0; k <= scratch.Ships[i].CargoUB; ++k) {
            const std::int32_t item = scratch.Ships[i].Cargo[k].Item;
            if (scratch.Commodities.contains(item))
                UnloadCargo(scratch, item, i);
        }
    }
    SavedGame played;
    const LoadResult after = DecodeSavedGame(EncodeSavedGame(scratch), fresh, played);
    if (!after.loaded())
        return QStringLiteral("an accepted world cannot be saved once its ships sold their cargo: %1")
            .arg(after.message);
    return {};
}

// The ticks a loaded world is flown, each way: one whole cycle of the tick
// phases (the lidar, the range and the dashboard each get their turn).
constexpr int PlayedTicks = TickPhases;
// The tick of the first cycle on which a game day comes (the economy, the
// engine news, the payroll day): the probe sets the day's countdown so,
// rather than fly a whole day of ticks.
constexpr int DayTick = PlayedTicks / 2;

// The first ship in use other than the flown one; -1 when there is none.
inline std::int16_t OtherShipInUse(const Game& g)
{
    for (std::int32_t i = 0; i <= g.Ships.ub(); ++i) {
        if (i != g.CurShip && g.Ships[i].inUse())
            return static_cast<std::int16_t>(i);
    }
    return -1;
}

// Starts a new game with the file as the game start does (over the new
// world, taking the helm of the saved flown ship), in the program folder
// folder, with ui answering; flies it PlayedTicks ticks with the map closed
// (a game day among them), takes the helm of another ship in use (when there
// is one) and flies as many ticks with the map open, takes the helm of the
// first ship back (when it is still in use) and saves. The world check runs
// after every tick. Returns the broken promise, or an empty text when the
// file was refused, the game ended (its last ship lost) or all held; saved
// (when given) tells whether the played world was saved.
inline QString PlaySaveFile(const QByteArray& bytes, const QString& folder, GameUi& ui, const QString& fileName,
                            bool* saved = nullptr)
{
    if (saved)
        *saved = false;
    {
        QFile file(folder + QLatin1Char('/') + fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QStringLiteral("the probe could not write its file");
    }
    Game g(std::make_unique<SeededRandom>(4242));
    g.setUi(&ui);
    const auto done = [&g](const QString& broken) {
        g.setUi(nullptr);
        return broken;
    };
    g.AppFolder = folder + QLatin1Char('/');
    LayoutCockpit(g);
    g.LoadFileName = fileName;
    g.LoadRequested = True16;
    if (!StartGame(g))
        return done({});
    LayoutNavMap(g, 300, 200);
    g.DayCountdown = DayTick;
    const std::int16_t first = g.CurShip;

    // Flies a cycle; false when the game ended or the world check failed
    // (broken says how).
    QString broken;
    int tick = 0;
    const auto fly = [&](bool mapOpen) {
        g.NavScreenOpen = mapOpen ? True16 : False16;
        for (int t = 0; t < PlayedTicks; ++t) {
            ++tick;
            const std::int16_t flown = g.CurShip;
            GameTick(g);
            if (g.GameStopped == 1)
                return false; // the game ended (its last ship lost): nothing to save
            const QStringList problems = CheckWorldInvariants(g);
            if (!problems.isEmpty()) {
                broken = QStringLiteral("the world check fails after tick %1 (ship %2 flown, the map %3): %4")
                             .arg(tick)
                             .arg(flown)
                             .arg(mapOpen ? QStringLiteral("open") : QStringLiteral("closed"), problems.front());
                return false;
            }
        }
        return true;
    };
    if (!fly(false))
        return done(broken);
    if (const std::int16_t other = OtherShipInUse(g); other >= 0)
        SwitchToShip(g, other);
    if (!fly(true))
        return done(broken);
    if (g.CurShip != first && g.Ships.contains(first) && g.Ships[first].inUse())
        SwitchToShip(g, first);

    const SaveResult result = SaveGame(g, QStringLiteral("played"), false);
    if (!result.saved())
        return done(QStringLiteral("a loaded world cannot be saved once played: %1").arg(result.message));
    if (saved)
        *saved = true;
    return done({});
}

// ---- Numbers at their bounds (the play target's mutator) ----------------------

// The input with the record at index (counted as SaveFileLayout counts them:
// 0 is the identification, which a packed input does not hold) as write
// makes it with a RecordWriter, in the input's own form: the record's first
// PackedChunk bytes, its whole chunk in a packed input. An input that ends
// inside them grows.
template <class Write>
QByteArray WithRecord(QByteArray input, std::int64_t index, Write write)
{
    RecordWriter record;
    write(record);
    const QByteArray value = record.bytes().left(PackedChunk);
    const bool packed = !input.isEmpty() && input[0] == '\0';
    const qsizetype at = packed ? 1 + (index - 1) * qsizetype(PackedChunk) : index * RecordSize;
    if (input.size() < at + value.size())
        input.resize(at + value.size());
    input.replace(at, value.size(), value);
    return input;
}

// The value there turned round (the most positive for the most negative).
template <class T>
T Negated(T there)
{
    return there == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : T(-there);
}

// The numbers tried in a record holding there. A Double: every bound, minus
// it and half of it, the smallest denormal, minus zero, there turned round.
inline std::vector<double> DoubleTrials(double there)
{
    std::vector<double> trials{std::numeric_limits<double>::denorm_min(), -0.0, -there};
    for (const Bound kind : AllBounds)
        trials.insert(trials.end(), {LimitOf(kind), -LimitOf(kind), LimitOf(kind) / 2});
    return trials;
}
// A Long: the ends and halves of the quantities' and the 32-bit records'
// bounds, the least 32-bit number, 0, there turned round.
inline std::vector<std::int32_t> LongTrials(std::int32_t there)
{
    std::vector<std::int32_t> trials{std::numeric_limits<std::int32_t>::min(), 0, Negated(there)};
    for (const std::int32_t limit : {QuantityLimit, LongLimit})
        trials.insert(trials.end(), {limit, -limit, limit / 2, -limit / 2});
    return trials;
}
// A Money (its raw value): the ends of money's range and their halves, 0,
// there turned round.
inline std::vector<std::int64_t> MoneyTrials(std::int64_t there)
{
    return {Currency::MaxRaw, -Currency::MaxRaw, Currency::MaxRaw / 2, -Currency::MaxRaw / 2, 0, Negated(there)};
}

// The input with a number at a bound in one of its records of a number (a
// Long, a Double or a Money), the record and the number chosen by rng; in
// the input's own form (packed or the whole file). Nothing when the input
// does not lay out as a file over the fresh world, or holds no number.
template <class Rng>
std::optional<QByteArray> NumberMutation(const QByteArray& input, const Game& fresh, Rng& rng)
{
    const QByteArray file = UnpackInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                                        static_cast<std::size_t>(input.size()));
    const std::optional<std::vector<RecordType>> layout = SaveFileLayout(file, fresh);
    if (!layout)
        return std::nullopt;
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < layout->size(); ++i) {
        const RecordType type = (*layout)[i];
        if (type == RecordType::Long || type == RecordType::Double || type == RecordType::Money)
            numbers.push_back(static_cast<std::int64_t>(i));
    }
    if (numbers.empty())
        return std::nullopt;
    const std::int64_t index = numbers[rng() % numbers.size()];
    const auto pick = [&rng](const auto& trials) { return trials[rng() % trials.size()]; };
    RecordReader there(file.mid(index * RecordSize)); // the layout has read the record: it is in the file
    switch ((*layout)[index]) {
    case RecordType::Long: {
        std::int32_t value = 0;
        there.Long(value);
        return WithRecord(input, index, [n = pick(LongTrials(value))](RecordWriter& w) { w.Long(n); });
    }
    case RecordType::Double: {
        double value = 0;
        there.Double(value);
        return WithRecord(input, index, [n = pick(DoubleTrials(value))](RecordWriter& w) { w.Double(n); });
    }
    default: { // a Money
        Currency value;
        there.Money(value);
        return WithRecord(input, index,
                          [n = pick(MoneyTrials(value.raw()))](RecordWriter& w) { w.Money(Currency::fromRaw(n)); });
    }
    }
}

} // namespace kestrov::fuzz
