// The playground's words: the cash word reads the whole money range and
// refuses what lies past it or is no amount, instead of setting $0.
#include "core/Currency.h"
#include "tools/playground/PlaygroundWords.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

using playground::ReadMoneyWord;
using playground::ReadScenario;

Currency Units(std::int64_t units) { return Currency::fromRaw(units * Currency::Scale); }

TEST(PlaygroundWords, TheCashWordReadsTheWholeMoneyRangeExactly)
{
    struct Case {
        const char* word;
        Currency money;
    };
    const Case cases[] = {
        {"4000", Currency(4000)},
        {"0", Currency(0)},
        {"-250", Currency(-250)},
        {"12.5", Currency::fromDouble(12.5)},
        {".25", Currency::fromDouble(0.25)},
        {"+7", Currency(7)},
        {"2147483648", Units(2147483648LL)},
        {"899999999999999", Units(899999999999999LL)},
        {"900000000000000", Currency::Max()},
        {"-900000000000000", Currency::Min()},
    };
    for (const Case& c : cases) {
        const std::optional<Currency> read = ReadMoneyWord(QString::fromLatin1(c.word));
        ASSERT_TRUE(read.has_value()) << c.word;
        EXPECT_EQ(read->raw(), c.money.raw()) << c.word;
    }
}

TEST(PlaygroundWords, TheCashWordRefusesWhatIsNoAmountOfMoney)
{
    for (const char* word : {"900000000000001", "-900000000000001", "1e20", "abc", "12abc", "", "-", "1,000", "4 000"}) {
        EXPECT_FALSE(ReadMoneyWord(QString::fromLatin1(word)).has_value()) << word;
        const playground::Scenario s = ReadScenario({QStringLiteral("enemy"), QStringLiteral("cash"), QString::fromLatin1(word)});
        EXPECT_FALSE(s.refusal.isEmpty()) << word;
        EXPECT_FALSE(s.cash.has_value()) << word;
    }
    // A cash word with no amount after it is refused too.
    EXPECT_FALSE(ReadScenario({QStringLiteral("cash")}).refusal.isEmpty());
}

// The refusal names money's ends as words the cash word takes, and they are
// its ends: each is read as that end, and a unit past it is refused.
TEST(PlaygroundWords, TheRefusalNamesTheEndsTheCashWordTakes)
{
    const playground::Scenario s = ReadScenario({QStringLiteral("cash"), QStringLiteral("abc")});
    const QRegularExpressionMatch ends =
        QRegularExpression(QStringLiteral("^cash \"abc\": not an amount from (\\S+) to (\\S+)$")).match(s.refusal);
    ASSERT_TRUE(ends.hasMatch()) << s.refusal.toStdString();
    const std::pair<QString, Currency> cases[] = {{ends.captured(1), Currency::Min()}, {ends.captured(2), Currency::Max()}};
    for (const auto& [word, end] : cases) {
        const std::optional<Currency> read = ReadMoneyWord(word);
        ASSERT_TRUE(read.has_value()) << word.toStdString();
        EXPECT_EQ(read->raw(), end.raw()) << word.toStdString();
        const QString past = QString::number(Val(word) + (end > Currency(0) ? 1 : -1), 'f', 0);
        EXPECT_FALSE(ReadMoneyWord(past).has_value()) << past.toStdString();
    }
}

TEST(PlaygroundWords, TheOtherWordsSetUpTheirSituation)
{
    const playground::Scenario s = ReadScenario(
        {QStringLiteral("enemy"), QStringLiteral("weak"), QStringLiteral("missiles"), QStringLiteral("20"),
         QStringLiteral("cash"), QStringLiteral("899999999999999"), QStringLiteral("unknown")});
    EXPECT_TRUE(s.refusal.isEmpty());
    EXPECT_TRUE(s.enemy);
    EXPECT_TRUE(s.weak);
    EXPECT_FALSE(s.hunter);
    EXPECT_EQ(s.missiles, 20);
    ASSERT_TRUE(s.cash.has_value());
    EXPECT_EQ(s.cash->raw(), Units(899999999999999LL).raw());
    EXPECT_FALSE(ReadScenario({QStringLiteral("enemy")}).cash.has_value());
}

} // namespace
} // namespace kestrov
