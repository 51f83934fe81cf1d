/*
 * Reads and writes saved games as a run of RecordSize-byte records, each value little-endian at
 * the start of its own record. Text is Windows-1252 behind a two-byte length. RecordWriter appends
 * one zeroed record per value. RecordReader walks the records with next_ through take, so values
 * must be read back in the order and kinds they were written. A file cut short, an overlong text
 * or an impossible count throws RecordFileError.
 */
#include "core/RecordFile.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace kestrov {

namespace {

// Characters of the bytes 0x80..0x9F; the five bytes Windows-1252 leaves
// unassigned read as the control character of the same number.
constexpr char16_t AnsiHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Codes below 0x80 and 0xA0..0xFF are their own byte; a code that is its own byte in 0x80..0x9F,
// or any code above 0xFF, maps only when AnsiHigh lists it, else -1.
int AnsiByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (AnsiHigh[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QByteArray EncodeAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const int b = AnsiByte(ch.unicode());
        // An unmappable character becomes '?', so encoding never fails, but that text reads back
        // changed.
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QString DecodeAnsi(const char* bytes, int length)
{
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Every byte yields a character, so decoding cannot fail.
        out.append(QChar(b >= 0x80 && b < 0xA0 ? AnsiHigh[b - 0x80] : char16_t(b)));
    }
    return out;
}

bool IsAnsiCharacter(QChar ch)
{
    return AnsiByte(ch.unicode()) >= 0;
}

bool IsAnsiText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), IsAnsiCharacter);
}

// ---- Writing ----------------------------------------------------------------

char* RecordWriter::newRecord()
{
    const auto at = bytes_.size();
    // The record is appended whole and zeroed before the value goes in, so each record's unused
    // tail is zero. The returned pointer holds only until the next append.
    bytes_.append(RecordSize, '\0');
    return bytes_.data() + at;
}

void RecordWriter::Integer(std::int16_t value)
{
    qToLittleEndian(value, newRecord());
}

void RecordWriter::Long(std::int32_t value)
{
    qToLittleEndian(value, newRecord());
}

void RecordWriter::Double(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, newRecord());
}

void RecordWriter::Money(Currency value)
{
    qToLittleEndian(value.raw(), newRecord());
}

void RecordWriter::String(const QString& value)
{
    const QByteArray text = EncodeAnsi(value);
    // Measured after encoding, one byte per character. An overlong text throws rather than being
    // cut.
    if (text.size() > MaxRecordText) {
        throw RecordFileError(QStringLiteral("the text \"%1...\" is longer than %2 characters")
                                  .arg(value.left(20))
                                  .arg(MaxRecordText));
    }
    char* rec = newRecord();
    // Length first, then the bytes; the record's rest stays zero.
    qToLittleEndian(static_cast<std::uint16_t>(text.size()), rec);
    std::memcpy(rec + 2, text.constData(), static_cast<std::size_t>(text.size()));
}

void RecordWriter::Slot(const CargoSlot& slot)
{
    char* rec = newRecord();
    // Item takes the first 4 bytes and the price's raw value the next 8; RecordReader::Slot reads
    // the same 12.
    qToLittleEndian(slot.Item, rec);
    qToLittleEndian(slot.PaidPrice.raw(), rec + 4);
}

// ---- Reading ----------------------------------------------------------------

std::int64_t RecordReader::recordsLeft() const
{
    // Rounded up, so a last record shorter than RecordSize still counts. A cursor past the end
    // gives 0, not a negative count.
    const std::int64_t records = (bytes_.size() + RecordSize - 1) / RecordSize;
    return records > next_ ? records - next_ : 0;
}

void RecordReader::expectCount(std::int64_t count, std::int64_t max, std::int64_t recordsEach,
                               const QString& what) const
{
    if (count < 0 || count > max) {
        throw RecordFileError(QStringLiteral("record %1 holds an impossible number of %3 (%2)")
                                  .arg(next_)
                                  .arg(count)
                                  .arg(what));
    }
    // A count within its bound is then checked against the unread records, so a file cut short
    // fails before any of the items is read.
    if (count * recordsEach > recordsLeft()) {
        throw RecordFileError(QStringLiteral("the file ends before its %1 %2").arg(count).arg(what));
    }
}

const char* RecordReader::take(int width)
{
    const std::int64_t start = next_ * RecordSize;
    // Only width bytes must exist, so a short last record still reads when its value fits. next_
    // advances only on success.
    if (start + width > bytes_.size())
        throw RecordFileError(QStringLiteral("the file ends in record %1").arg(next_ + 1));
    ++next_;
    return bytes_.constData() + start;
}

void RecordReader::Integer(std::int16_t& value)
{
    value = qFromLittleEndian<std::int16_t>(take(2));
}

void RecordReader::Long(std::int32_t& value)
{
    value = qFromLittleEndian<std::int32_t>(take(4));
}

void RecordReader::Double(double& value)
{
    const auto bits = qFromLittleEndian<std::uint64_t>(take(8));
    std::memcpy(&value, &bits, sizeof value);
}

void RecordReader::Money(Currency& value)
{
    value = Currency::fromRaw(qFromLittleEndian<std::int64_t>(take(8)));
}

void RecordReader::String(QString& value)
{
    const std::int64_t start = next_ * RecordSize;
    if (start + 2 > bytes_.size())
        throw RecordFileError(QStringLiteral("the file ends in record %1").arg(next_ + 1));
    // The length is read without advancing, so take can demand exactly 2 + length bytes. A length
    // over MaxRecordText is refused before that.
    const int length = qFromLittleEndian<std::uint16_t>(bytes_.constData() + start);
    if (length > MaxRecordText) {
        throw RecordFileError(QStringLiteral("the text of record %1 is longer than its record")
                                  .arg(next_ + 1));
    }
    const char* rec = take(2 + length);
    value = DecodeAnsi(rec + 2, length);
}

void RecordReader::Slot(CargoSlot& slot)
{
    // The 4-byte item, then the 8-byte raw price, as RecordWriter::Slot lays them.
    const char* rec = take(12);
    slot.Item = qFromLittleEndian<std::int32_t>(rec);
    slot.PaidPrice = Currency::fromRaw(qFromLittleEndian<std::int64_t>(rec + 4));
}

} // namespace kestrov
