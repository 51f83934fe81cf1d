#include "core/Names.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

// A draw that picks entry k of a list of n entries: Int(r x n + 1) = k.
static float Pick(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

TEST(Names, CapitalLetterTableSkipsAFIQ)
{
    auto g = test::MakeScriptedGame({Pick(1, 26), Pick(10, 26), Pick(15, 26), Pick(26, 26), 0.0f, 0.99999f});
    EXPECT_EQ(RandomCapitalLetter(*g), "S");
    EXPECT_EQ(RandomCapitalLetter(*g), "J");
    EXPECT_EQ(RandomCapitalLetter(*g), "O");
    EXPECT_EQ(RandomCapitalLetter(*g), "Z");
    EXPECT_EQ(RandomVowel(*g), "a");
    EXPECT_EQ(RandomVowel(*g), "y");
}

TEST(Names, FirstNameDrawsSyllableEndingCapitalThenVowel)
{
    // syllable 4 "har", ending 3 "lee", capital 8 "H", vowel 3 "i".
    auto g = test::MakeScriptedGame({Pick(4, 10), Pick(3, 10), Pick(8, 26), Pick(3, 6)});
    EXPECT_EQ(MakeFirstName(*g), "Hharilee");
    EXPECT_EQ(test::Script(*g).remaining(), 0u);
}

TEST(Names, LastNameEndings)
{
    struct Case { std::initializer_list<float> draws; const char* name; };
    const Case cases[] = {
        // syllable 6 "bar", capital 17 "T", vowel 4 "o", son check 2 -> "son".
        {{Pick(6, 15), Pick(17, 26), Pick(4, 6), Pick(2, 8)}, "Tobarson"},
        // no son, no ending.
        {{Pick(6, 15), Pick(17, 26), Pick(4, 6), Pick(1, 8), Pick(1, 4)}, "Tobar"},
        // no son, ending: vowel 2 "e", capital 2 "B" -> "eb".
        {{Pick(6, 15), Pick(17, 26), Pick(4, 6), Pick(5, 8), Pick(2, 4), Pick(2, 6), Pick(2, 26)}, "Tobareb"},
    };
    for (const Case& c : cases) {
        auto g = test::MakeScriptedGame(c.draws);
        EXPECT_EQ(MakeLastName(*g), c.name);
        EXPECT_EQ(test::Script(*g).remaining(), 0u) << c.name;
    }
}

TEST(Names, SeededNamesKeepTheirShape)
{
    auto g = test::MakeGame(99);
    int sons = 0;
    for (int i = 0; i < 2000; ++i) {
        const QString first = MakeFirstName(*g);
        const QString last = MakeLastName(*g);
        for (const QString& n : {first, last}) {
            ASSERT_FALSE(n.contains(' '));
            ASSERT_TRUE(n[0].isUpper());
            ASSERT_FALSE(QStringLiteral("AFIQ").contains(n[0]));
            for (int k = 1; k < n.size(); ++k)
                ASSERT_FALSE(n[k].isUpper()) << n.toStdString();
        }
        if (last.endsWith("son")) ++sons;
    }
    EXPECT_GT(sons, 150); // about one in eight
    EXPECT_LT(sons, 350);
}
