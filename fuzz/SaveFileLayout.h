#pragma once
// The layout of a saved-game file: the type of each of its records, as the
// loader reads them over a fresh world. The play target's mutator
// (NumberMutation, fuzz/SaveFileProbe.h) finds the records of numbers by it.
// It reads through the file's one description (core/SaveFileFormat.h) with a
// reader that notes each record's type, so it lays a file out exactly as the
// loader reads it.

#include "core/Game.h"
#include "core/RecordFile.h"
#include "core/SaveFileFormat.h"
#include "core/SaveGame.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kestrov::fuzz {

// The kind of value a record holds (core/RecordFile.h).
enum class RecordType { Integer, Long, Double, Money, String, Slot };

// Reads as a RecordReader does, noting the type of each record read.
class LayoutReader {
public:
    static constexpr bool Reading = true;

    explicit LayoutReader(const QByteArray& bytes) : reader_(bytes) {}

    void Integer(std::int16_t& value) { take(&RecordReader::Integer, value, RecordType::Integer); }
    void Long(std::int32_t& value) { take(&RecordReader::Long, value, RecordType::Long); }
    void Double(double& value) { take(&RecordReader::Double, value, RecordType::Double); }
    void Money(Currency& value) { take(&RecordReader::Money, value, RecordType::Money); }
    void String(QString& value) { take(&RecordReader::String, value, RecordType::String); }
    void Slot(CargoSlot& slot) { take(&RecordReader::Slot, slot, RecordType::Slot); }
    void expectCount(std::int64_t count, std::int64_t max, std::int64_t recordsEach, const QString& what) const
    {
        reader_.expectCount(count, max, recordsEach, what);
    }

    std::vector<RecordType> types; // of the records read, in order

private:
    // Reads the record as the reader does and notes its type.
    template <class T>
    void take(void (RecordReader::*read)(T&), T& value, RecordType type)
    {
        (reader_.*read)(value);
        types.push_back(type);
    }

    RecordReader reader_;
};

// The type of each record of a file as the loader reads it over the fresh
// world: element i for record i + 1, so element 0 is the identification text
// and element 2 the date. Nothing when the bytes cannot be read as a file of
// this version; a file whose world the loader's check refuses is laid out.
inline std::optional<std::vector<RecordType>> SaveFileLayout(const QByteArray& bytes, const Game& fresh)
{
    LayoutReader reader(bytes);
    SavedGame out;
    bool wrongVersion = false;
    if (!savefile::ReadSaveFile(reader, fresh, out, wrongVersion).isEmpty())
        return std::nullopt;
    return std::move(reader.types);
}

} // namespace kestrov::fuzz
