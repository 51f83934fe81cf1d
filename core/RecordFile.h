#pragma once
// Files of fixed 128-byte records, the form of the saved game. Every value
// sits at the start of a record of its own; the rest of the record is filler
// (zeros when we write it). Little-endian throughout:
//   Integer  2-byte signed
//   Long     4-byte signed
//   Double   8-byte IEEE 754
//   Money    8-byte signed, the amount times 10000 (Currency)
//   String   2-byte unsigned length n (at most 126), then n bytes of
//            Windows-1252 text
//   Slot     a cargo slot: its item as a Long, then its price as Money
//
// RecordWriter, RecordReader and RecordCounter have the same member names,
// so one template can describe a file once and serve every direction (see
// SaveGame.cpp).
// Both throw RecordFileError: the writer for a value that does not fit its
// record, the reader for a value that is not wholly in the file.

#include "core/Currency.h"
#include "core/WorldRecords.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace kestrov {

constexpr int RecordSize = 128;
constexpr int MaxRecordText = RecordSize - 2; // bytes of text a String record holds

class RecordFileError : public std::runtime_error {
public:
    explicit RecordFileError(const QString& what) : std::runtime_error(what.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Windows-1252 text: every byte has a character; a character with no byte
// becomes "?".
QByteArray EncodeAnsi(const QString& text);
QString DecodeAnsi(const char* bytes, int length);
// True when the character, or every character of the text, has a
// Windows-1252 byte.
bool IsAnsiCharacter(QChar ch);
bool IsAnsiText(const QString& text);

// Counts the records a file would take, without writing them: the writer
// then takes its memory at once, and a size is known before any is used.
class RecordCounter {
public:
    static constexpr bool Reading = false;

    void Integer(std::int16_t) { ++records_; }
    void Long(std::int32_t) { ++records_; }
    void Double(double) { ++records_; }
    void Money(Currency) { ++records_; }
    void String(const QString&) { ++records_; }
    void Slot(const CargoSlot&) { ++records_; }

    std::int64_t records() const { return records_; }

private:
    std::int64_t records_ = 0;
};

class RecordWriter {
public:
    static constexpr bool Reading = false;

    RecordWriter() = default;
    // A writer with room for that many records.
    explicit RecordWriter(std::int64_t records) { bytes_.reserve(records * RecordSize); }

    void Integer(std::int16_t value);
    void Long(std::int32_t value);
    void Double(double value);
    void Money(Currency value);
    // Refuses (throws) a text longer than MaxRecordText bytes.
    void String(const QString& value);
    void Slot(const CargoSlot& slot);

    // Records written so far; the next one is record records() + 1.
    std::int64_t records() const { return bytes_.size() / RecordSize; }
    const QByteArray& bytes() const { return bytes_; }

private:
    char* newRecord();
    QByteArray bytes_;
};

class RecordReader {
public:
    static constexpr bool Reading = true;

    explicit RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    void Integer(std::int16_t& value);
    void Long(std::int32_t& value);
    void Double(double& value);
    void Money(Currency& value);
    void String(QString& value);
    void Slot(CargoSlot& slot);

    // The number (from 1) of the record the next value is read from.
    std::int64_t record() const { return next_ + 1; }
    // Records that still start inside the file (the last one may be short).
    std::int64_t recordsLeft() const;
    // Before a table of count elements of at least recordsEach records each
    // is made: refuses a count below 0 or above max, or one the rest of the
    // file cannot hold. what names the elements in the message.
    void expectCount(std::int64_t count, std::int64_t max, std::int64_t recordsEach, const QString& what) const;

private:
    const char* take(int width);
    QByteArray bytes_;
    std::int64_t next_ = 0; // 0-based index of the next record
};

} // namespace kestrov
