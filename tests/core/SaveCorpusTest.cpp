// The fuzz corpus of saved games, replayed: every input keeps the promises
// of fuzz/SaveFileProbe.h, the real saves among the seeds (save-*) load, and
// the files that only an older loader took are refused with their reason.
#include "fuzz/SaveFileLayout.h"
#include "fuzz/SaveFileProbe.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/SaveGameWorld.h"
#include "core/WorldBounds.h"
#include "support/RecordingUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kestrov {
namespace {

QDir Corpus()
{
    return QDir(QStringLiteral(KESTROV_SAVE_CORPUS));
}

TEST(SaveCorpus, EveryInputKeepsThePromises)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto fresh = test::MakeFreshSaveWorld(4242, QStringLiteral("/nonexistent/"));
    const auto scratch = test::MakeFreshSaveWorld(4242, folder.path());

    const QStringList inputs = Corpus().entryList(QDir::Files, QDir::Name);
    ASSERT_GE(inputs.size(), 20);
    int realSaves = 0;
    for (const QString& name : inputs) {
        QFile file(Corpus().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray input = file.readAll();
        const QByteArray bytes =
            fuzz::UnpackInput(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
        EXPECT_EQ(fuzz::ProbeSaveFile(bytes, *fresh, *scratch, QStringLiteral("input.kessave")), QString())
            << name.toStdString();
        if (name.startsWith(QLatin1String("save-"))) {
            SavedGame saved;
            const LoadResult r = DecodeSavedGame(bytes, *fresh, saved);
            EXPECT_TRUE(r.loaded()) << name.toStdString() << ": " << r.message.toStdString();
            ++realSaves;
        }
    }
    EXPECT_GE(realSaves, 8);
}

// Every input the game start accepts is flown, with the map closed through
// a game day and at the helm of another ship with it open, keeps the world
// check after every tick, and is saved again (the play fuzz target's
// promise).
TEST(SaveCorpus, EveryInputTheGameStartTakesPlaysOnAndSavesAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    test::RecordingUi ui;
    int played = 0;
    for (const QString& name : Corpus().entryList(QDir::Files, QDir::Name)) {
        QFile file(Corpus().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray input = file.readAll();
        const QByteArray bytes =
            fuzz::UnpackInput(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
        bool saved = false;
        const QString broken = fuzz::PlaySaveFile(bytes, folder.path(), ui, QStringLiteral("input.kessave"), &saved);
        EXPECT_TRUE(broken.isEmpty()) << name.toStdString() << ": " << broken.toStdString();
        played += saved ? 1 : 0;
    }
    EXPECT_GE(played, 12);
}

// The played save with its flown ship's velocity past its bound (once taken,
// its world ran off to infinity within a few ticks) is refused with its
// reason; at the bound it loads, plays and saves again.
TEST(SaveCorpus, AVelocityPastTheWorldsLimitIsRefusedWithItsReason)
{
    const auto fresh = test::MakeFreshSaveWorld(4242, QStringLiteral("/nonexistent/"));
    for (const char* name : {"flown-velocity-past-limit.packed", "flown-velocity-at-limit.packed"}) {
        QFile file(Corpus().filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray input = file.readAll();
        SavedGame saved;
        const LoadResult r = DecodeSavedGame(
            fuzz::UnpackInput(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size()), *fresh,
            saved);
        if (QLatin1String(name).contains(QLatin1String("past"))) {
            EXPECT_TRUE(r.message.startsWith(LoadErrorPrefix + QStringLiteral("ship 2 velocity is not a usable number")))
                << r.message.toStdString();
        } else {
            EXPECT_TRUE(r.loaded()) << r.message.toStdString();
            EXPECT_EQ(saved.Ships[2].VelY, VelocityLimit);
        }
    }
}

// Files an older loader took whose worlds play could not keep, refused at
// once with the save's reason:
//  - a big fleet's save whose ships weigh what their hulls weigh, their full
//    holds forgotten: once they sold their cargo they would weigh less than
//    a hull, and no save of that game could be made again;
//  - a new game's save whose ship names the pilot of a free slot: the world
//    check failed on every tick, and the next pilot hired would have taken
//    that slot without a ship.
struct RefusedFile {
    const char* name;
    const char* file;
    const char* reason;
};

void PrintTo(const RefusedFile& f, std::ostream* os) { *os << f.file; }

class SaveCorpusRefusal : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(SaveCorpusRefusal, AFileThePlayCouldNotKeepIsRefusedWithTheSavesReason)
{
    const auto fresh = test::MakeFreshSaveWorld(4242, QStringLiteral("/nonexistent/"));
    QFile file(Corpus().filePath(QLatin1String(GetParam().file)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    SavedGame saved;
    const LoadResult r = DecodeSavedGame(
        fuzz::UnpackInput(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size()), *fresh, saved);
    EXPECT_EQ(r.status, LoadStatus::Damaged);
    EXPECT_EQ(r.message, LoadErrorPrefix + QLatin1String(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    SaveCorpus, SaveCorpusRefusal,
    ::testing::Values(
        RefusedFile{"hold_mass_forgotten", "hold-mass-forgotten.kessave",
                    "ship 0 mass is less than its hull and cargo weigh"},
        RefusedFile{"pilot_not_hired", "pilot-not-hired.packed",
                    "ship 0 has pilot 0, who is not hired for it (ship -1)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCorpus, PackingKeepsTheStartOfEveryRecord)
{
    const auto g = test::MakePlayedSaveWorld(4242, QStringLiteral("/nonexistent/"));
    const QByteArray file = EncodeSavedGame(*g);
    const QByteArray packed = fuzz::PackFile(file);
    const QByteArray unpacked =
        fuzz::UnpackInput(reinterpret_cast<const std::uint8_t*>(packed.constData()), packed.size());
    ASSERT_EQ(unpacked.size(), file.size());
    // Every record keeps its first 16 bytes; the rest is zeros.
    for (qsizetype at = 0; at < file.size(); at += RecordSize) {
        const qsizetype kept = at == 0 ? RecordSize : qsizetype(fuzz::PackedChunk);
        ASSERT_EQ(unpacked.mid(at, kept), file.mid(at, kept)) << at / RecordSize + 1;
        ASSERT_EQ(unpacked.mid(at + kept, RecordSize - kept), QByteArray(RecordSize - kept, '\0'));
    }
    SavedGame saved;
    EXPECT_TRUE(DecodeSavedGame(unpacked, *g, saved).loaded());
}

// The play target's mutator finds the numbers by the file's layout: a real
// save lays out record for record, its date a Double after the
// identification and the player's name; and the date written there at its
// bound, into the whole file or the packed one, loads at either end and is
// refused just past it, with the very number in the reason.
TEST(SaveCorpus, TheMutatorPutsANumberIntoItsRecord)
{
    const auto fresh = test::MakeFreshSaveWorld(4242, QStringLiteral("/nonexistent/"));
    const QByteArray file = EncodeSavedGame(*test::MakePlayedSaveWorld(77, QStringLiteral("/nonexistent/")));
    const std::optional<std::vector<fuzz::RecordType>> layout = fuzz::SaveFileLayout(file, *fresh);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(static_cast<qsizetype>(layout->size()) * RecordSize, file.size());
    ASSERT_GE(layout->size(), 3u);
    EXPECT_EQ((*layout)[0], fuzz::RecordType::String);
    EXPECT_EQ((*layout)[2], fuzz::RecordType::Double);
    EXPECT_FALSE(fuzz::SaveFileLayout(file.left(RecordSize * 9), *fresh).has_value()); // cut in the first ship

    struct Case {
        double date;
        bool loads;
    };
    const Case cases[] = {{DateLimit, true},
                          {-DateLimit, true},
                          {std::nextafter(DateLimit, std::numeric_limits<double>::infinity()), false}};
    for (const QByteArray& input : {file, fuzz::PackFile(file)}) {
        for (const Case& c : cases) {
            const QByteArray mutated = fuzz::WithRecord(input, 2, [&](RecordWriter& w) { w.Double(c.date); });
            ASSERT_EQ(mutated.size(), input.size());
            SavedGame saved;
            const LoadResult r = DecodeSavedGame(
                fuzz::UnpackInput(reinterpret_cast<const std::uint8_t*>(mutated.constData()), mutated.size()),
                *fresh, saved);
            if (c.loads) {
                EXPECT_TRUE(r.loaded()) << c.date << ": " << r.message.toStdString();
                EXPECT_EQ(saved.GameDate, c.date);
            } else {
                // The reason tells the number from its bound.
                EXPECT_EQ(r.message.toStdString(),
                          (LoadErrorPrefix
                           + QStringLiteral("the date is not a usable number: 1000000000.0000001 is past 1e+09 "
                                            "either way"))
                              .toStdString());
            }
        }
    }
}

} // namespace
} // namespace kestrov
