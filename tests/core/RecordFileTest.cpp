/*
 * Tests the fixed-size record format of saved games: RecordWriter puts each value at the start of
 * its own RecordSize-byte record, little-endian and zero-padded, and RecordReader reads them back
 * in the same order. Text is stored as a two-byte length followed by Windows code page bytes. Both
 * sides refuse text longer than a record holds, a file cut inside a value, and counts that could
 * not fit the records left.
 */
#include "core/RecordFile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrov;

namespace {
// Cuts out record n, counting from 1.
QByteArray Record(const QByteArray& bytes, int n) { return bytes.mid((n - 1) * RecordSize, RecordSize); }
QByteArray Padded(QByteArray head)
{
    head.append(RecordSize - head.size(), '\0');
    return head;
}
} // namespace

TEST(RecordWriter, PutsEachValueLittleEndianAtTheStartOfItsOwnRecord)
{
    RecordWriter w;
    w.Integer(-2);
    w.Long(0x01020304);
    w.Double(1.5);
    w.Money(Currency::fromDouble(-1.25));
    w.String(QStringLiteral("Ab"));
    w.Slot({999, Currency(3)});
    const QByteArray b = w.bytes();
    ASSERT_EQ(w.records(), 6);
    ASSERT_EQ(b.size(), 6 * RecordSize);
    // -2 as a two's-complement 16-bit value is 0xFFFE, written low byte first.
    EXPECT_EQ(Record(b, 1), Padded(QByteArray("\xFE\xFF", 2)));
    EXPECT_EQ(Record(b, 2), Padded(QByteArray("\x04\x03\x02\x01", 4)));
    EXPECT_EQ(Record(b, 3), Padded(QByteArray("\0\0\0\0\0\0\xF8\x3F", 8)));
    EXPECT_EQ(Record(b, 4), Padded(QByteArray("\x2C\xCF\xFF\xFF\xFF\xFF\xFF\xFF", 8))); // -12500
    EXPECT_EQ(Record(b, 5), Padded(QByteArray("\x02\x00" "Ab", 4)));
    // A slot is a four-byte number followed by money: 999 is 0x03E7 and Currency(3) is raw 30000,
    // 0x7530, both written low byte first.
    EXPECT_EQ(Record(b, 6), Padded(QByteArray("\xE7\x03\0\0" "\x30\x75\0\0\0\0\0\0", 12)));
}

TEST(RecordWriter, EmptyTextIsTheLengthAlone)
{
    RecordWriter w;
    w.String(QString());
    EXPECT_EQ(w.bytes(), QByteArray(RecordSize, '\0'));
}

TEST(RecordWriter, RefusesTextLongerThanItsRecord)
{
    RecordWriter w;
    // Exactly MaxRecordText characters still fit in one record.
    w.String(QString(MaxRecordText, 'x'));
    EXPECT_EQ(w.records(), 1);
    EXPECT_THROW(w.String(QString(MaxRecordText + 1, 'x')), RecordFileError);
    EXPECT_EQ(w.records(), 1); // nothing of the refused value was written
}

TEST(AnsiText, WindowsCodePageBothWays)
{
    const QString text = QStringLiteral("Café € – Zoë ÿ");
    const QByteArray bytes = EncodeAnsi(text);
    EXPECT_EQ(bytes, QByteArray("Caf\xE9 \x80 \x96 Zo\xEB \xFF"));
    EXPECT_EQ(DecodeAnsi(bytes.constData(), int(bytes.size())), text);
    EXPECT_TRUE(IsAnsiText(text));

    // A character without a byte becomes "?"; the five unassigned bytes read
    // as control characters and write back as the same bytes.
    EXPECT_EQ(EncodeAnsi(QStringLiteral("a日b")), QByteArray("a?b"));
    EXPECT_FALSE(IsAnsiText(QStringLiteral("日")));
    const QByteArray odd("\x81\x8D\x8F\x90\x9D", 5);
    EXPECT_EQ(EncodeAnsi(DecodeAnsi(odd.constData(), 5)), odd);
}

TEST(RecordReader, ReadsBackWhatTheWriterWrote)
{
    RecordWriter w;
    w.Integer(-1);
    w.Long(-123456);
    w.Double(-0.001);
    w.Money(Currency::fromDouble(4000.5));
    w.String(QStringLiteral("Café"));
    w.Slot({7, Currency::fromDouble(12.3456)});
    RecordReader r(w.bytes());
    std::int16_t i = 0;
    std::int32_t l = 0;
    double d = 0;
    Currency m;
    QString s;
    CargoSlot slot;
    r.Integer(i);
    r.Long(l);
    r.Double(d);
    r.Money(m);
    r.String(s);
    // record() is the 1-based number of the next record to read: five values have been taken, so
    // it is the sixth.
    EXPECT_EQ(r.record(), 6);
    r.Slot(slot);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(l, -123456);
    EXPECT_EQ(d, -0.001);
    EXPECT_EQ(m, Currency::fromDouble(4000.5));
    EXPECT_EQ(s, QStringLiteral("Café"));
    EXPECT_EQ(slot, (CargoSlot{7, Currency::fromDouble(12.3456)}));
    EXPECT_EQ(r.recordsLeft(), 0);
    // Reading past the last record throws rather than yielding a zero.
    EXPECT_THROW(r.Integer(i), RecordFileError);
}

TEST(RecordReader, AcceptsAShortLastRecordHoldingItsValue)
{
    RecordWriter w;
    w.Long(5);
    w.String(QStringLiteral("end"));
    QByteArray bytes = w.bytes();
    bytes.chop(RecordSize - 5); // the last record keeps its 2 + 3 bytes
    RecordReader r(bytes);
    std::int32_t l = 0;
    QString s;
    r.Long(l);
    EXPECT_EQ(r.recordsLeft(), 1);
    r.String(s);
    EXPECT_EQ(s, QStringLiteral("end"));

    // One byte less cuts into the text itself, so reading it throws even though its record is the
    // last.
    bytes.chop(1);
    RecordReader cut(bytes);
    cut.Long(l);
    EXPECT_THROW(cut.String(s), RecordFileError);
}

TEST(RecordReader, RefusesATextLengthPastItsRecord)
{
    // Two records of bytes are there, so the refusal comes from the length 127 passing what one
    // record holds, not from the file ending.
    QByteArray bytes(2 * RecordSize, 'a');
    bytes[0] = char(127);
    bytes[1] = 0;
    RecordReader r(bytes);
    QString s;
    EXPECT_THROW(r.String(s), RecordFileError);
}

TEST(RecordReader, CountsMustFitTheLimitAndTheRestOfTheFile)
{
    RecordReader r(QByteArray(10 * RecordSize, '\0'));
    // A count times its records per item must fit in the records left: 5 ships of 2 records use
    // exactly the 10 there.
    EXPECT_NO_THROW(r.expectCount(5, 100, 2, "ships"));
    EXPECT_NO_THROW(r.expectCount(0, 100, 2, "ships"));
    EXPECT_THROW(r.expectCount(6, 100, 2, "ships"), RecordFileError);  // 12 records, 10 left
    EXPECT_THROW(r.expectCount(101, 100, 0, "ships"), RecordFileError); // over the limit
    EXPECT_THROW(r.expectCount(-1, 100, 1, "ships"), RecordFileError);
}
