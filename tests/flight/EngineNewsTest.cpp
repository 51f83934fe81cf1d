/*
 * Exercises the engine-news events with a game whose random source is a script of draws. Each test
 * lists the draws in the order the event consumes them. MaybeNewEngineEvent rolls for an event.
 * NewEngineEvent then either adds an engine to the catalogue or improves an existing one, and
 * writes a dated line to NewsLog and the message queue. A remaining count of zero in the script
 * shows that the event took exactly the listed draws.
 */
#include "flight/EngineNews.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::DrawFor;
using test::MaxDraw;

namespace {

// A game with the built catalogue, dated 3000.010, drawing from a script.
std::unique_ptr<Game> CatalogueGame(std::initializer_list<float> draws)
{
    auto g = test::MakeGame();
    InitEngineCatalogue(*g);
    // The fixed date becomes the "[3000.010] " prefix of every expected news line.
    g->GameDate = 3000.010;
    g->setRng(std::make_unique<ScriptedRandom>(draws));
    return g;
}

// Engine index k of 1..30 in a catalogue of 31.
float PickEngine(int k) { return DrawFor(k, 30); }
// The improvement amount d = Int(r x 113 + 4) x 10.
float Amount(int d) { return DrawFor(d / 10, 113, 4); }

// NewsLogUB is the log's upper bound, so this returns the newest entry.
QString LastNews(Game& g) { return g.NewsLog[g.NewsLogUB()]; }

} // namespace

TEST(EngineNews, OneDayInThirtyTwo)
{
    // Draw 4 of 32 gives no event, so the catalogue and the news log stay as they were. Draw 5 of
    // 32 starts the event, which then consumes a full new-engine roll.
    auto quiet = CatalogueGame({DrawFor(4, 32)});
    const Table<Engine> before = quiet->Engines;
    MaybeNewEngineEvent(*quiet);
    EXPECT_EQ(quiet->Engines, before);
    EXPECT_TRUE(quiet->NewsLog.empty());

    auto news = CatalogueGame({DrawFor(5, 32), DrawFor(3, 7), DrawFor(45, 110, 9), DrawFor(5, 3, 5), DrawFor(3, 3),
                               DrawFor(2, 26)});
    MaybeNewEngineEvent(*news);
    EXPECT_EQ(test::Script(*news).remaining(), 0u);
    EXPECT_EQ(news->EnginesUB(), 31);
}

TEST(EngineNews, NewEngineJoinsTheCatalogueWithItsNewsLine)
{
    // The fuel use is the thrust divided by the drawn divisor, rounded: 45000 / 5 = 9000, 45000 /
    // 6 = 7500, and 45000 / 7 = 6428.57..., which becomes 6429.
    const std::pair<int, int> divisors[] = {{5, 9000}, {6, 7500}, {7, 6429}};
    for (const auto& [divisor, fuelUse] : divisors) {
        auto g = CatalogueGame({DrawFor(3, 7), DrawFor(45, 110, 9), DrawFor(divisor, 3, 5), DrawFor(3, 3),
                                DrawFor(2, 26)});
        NewEngineEvent(*g);
        EXPECT_EQ(test::Script(*g).remaining(), 0u);
        ASSERT_EQ(g->EnginesUB(), 31);
        const Engine& e = g->Engines[31];
        EXPECT_EQ(e.Maker, "Nexstar Aerospace");
        // The number in the name is the thrust in thousands: 45 for 45000.
        EXPECT_EQ(e.Name, "Mako B45");
        EXPECT_EQ(e.Thrust, 45000);
        EXPECT_EQ(e.FuelUse, fuelUse);
        EXPECT_EQ(e.PriceFactor, EnginePriceFactor(45000, fuelUse));
        EXPECT_EQ(LastNews(*g), "[3000.010] Nexstar Aerospace produces new Mako B45 engine!");
        EXPECT_EQ(g->MessageQueue[0], LastNews(*g));
    }
    // The highest thrust draw yields 118000, and the name's number follows it.
    auto top = CatalogueGame({DrawFor(3, 7), MaxDraw, DrawFor(5, 3, 5), DrawFor(1, 3), DrawFor(1, 26)});
    NewEngineEvent(*top);
    EXPECT_EQ(top->Engines[31].Thrust, 118000);
    EXPECT_EQ(top->Engines[31].Name, "Tarantula S118");
}

// A catalogue that has grown to the most a saved game holds gets no new
// engine: the event improves one instead (the "new engine" roll, then an
// improvement's draws).
TEST(EngineNews, AFullCatalogueOnlySeesEnginesImprove)
{
    auto g = CatalogueGame({DrawFor(3, 7), DrawFor(1, MaxEngines - 1), DrawFor(13, 26), DrawFor(1, 3), Amount(500)});
    // redimPreserve(MaxEngines - 1) makes indices 0 to MaxEngines - 1, so the catalogue holds
    // MaxEngines entries, as the size check confirms.
    g->Engines.redimPreserve(MaxEngines - 1);
    // The added slots take engine 1's values.
    for (std::int32_t k = 31; k < MaxEngines; ++k)
        g->Engines[k] = g->Engines[1];
    NewEngineEvent(*g);
    EXPECT_EQ(test::Script(*g).remaining(), 0u);
    EXPECT_EQ(g->Engines.size(), MaxEngines);
    EXPECT_TRUE(LastNews(*g).contains(QStringLiteral("Higher output"))) << LastNews(*g).toStdString();
}

TEST(EngineNews, ImprovementsRenameAndChangeOneValue)
{
    enum { K = 11, M = 13, X = 24 };
    struct Case {
        int engine; int letter; int kind; float amount;
        int setFuelUse; int setPriceFactor;
        const char* news; int thrust; int fuelUse; int priceFactor;
    };
    // Each row gives the draws (engine, letter, kind, amount), the values forced on the engine
    // before the event, and the expected news and values afterwards. Kind 1 reads "Higher output",
    // kind 2 "More efficent" and kind 3 "Cheaper". The two cheaper rows differ only in amount: 500
    // leaves a price factor of 20 at 20, while 510 brings it to 19.
    const Case cases[] = {
        {4, K, 1, Amount(500), 0, 0,
         "Higher output YHO Research Panther K22 engine replaces Raider 22.", 22500, 4400, 55},
        {2, X, 2, DrawFor(84, 213, 84), 1600, 0,
         "More efficent Nexstar Aerospace Barracuda X14 engine replaces P14.", 14000, 1581, 42},
        {1, M, 3, Amount(500), 0, 20,
         "Cheaper Nexstar Aerospace Barracuda M11 engine replaces P11.", 11000, 2200, 20},
        {1, M, 3, Amount(510), 0, 20,
         "Cheaper Nexstar Aerospace Barracuda M11 engine replaces P11.", 11000, 2200, 19},
        {10, M, 1, Amount(40), 0, 0,
         "Higher output ET Plasma Inc. Atlas M129 engine replaces Atlas F125.", 130037, 16250, 520},
    };
    for (const Case& c : cases) {
        auto g = CatalogueGame({DrawFor(1, 7), PickEngine(c.engine), DrawFor(c.letter, 26), DrawFor(c.kind, 3),
                                c.amount});
        Engine& e = g->Engines[c.engine];
        if (c.setFuelUse)
            e.FuelUse = c.setFuelUse;
        if (c.setPriceFactor)
            e.PriceFactor = c.setPriceFactor;
        // Engine 0 is copied so the test can show the event never touches it. An unchanged count
        // of 30 shows an improvement replaces an engine rather than adding one.
        const Engine untouched = g->Engines[0];
        NewEngineEvent(*g);
        EXPECT_EQ(test::Script(*g).remaining(), 0u);
        EXPECT_EQ(LastNews(*g), QStringLiteral("[3000.010] ") + c.news);
        EXPECT_EQ(e.Thrust, c.thrust) << c.news;
        EXPECT_EQ(e.FuelUse, c.fuelUse) << c.news;
        EXPECT_EQ(e.PriceFactor, c.priceFactor) << c.news;
        EXPECT_EQ(g->Engines[0], untouched);
        EXPECT_EQ(g->EnginesUB(), 30);
    }
}

TEST(EngineNews, EngineZeroIsNeverPicked)
{
    // The lowest draw picks engine 1 and the highest picks engine 30, so the pick spans 1 to 30
    // and never reaches 0.
    for (const auto& [draw, picked] : {std::pair(0.0f, 1), std::pair(MaxDraw, 30)}) {
        auto g = CatalogueGame({DrawFor(1, 7), draw, DrawFor(1, 26), DrawFor(1, 3), Amount(40)});
        const Engine before = g->Engines[picked];
        NewEngineEvent(*g);
        // Kind 1 with Amount(40) adds exactly 40 to the picked engine's thrust.
        EXPECT_EQ(g->Engines[picked].Thrust, before.Thrust + 40);
    }
}

TEST(EngineNews, OtherMakersKeepTheirNameAndDrawNoLetter)
{
    // This script has no letter draw. For this maker the engine keeps its name, and the script
    // must still run out exactly.
    auto g = CatalogueGame({DrawFor(1, 7), PickEngine(7), DrawFor(2, 3), DrawFor(100, 213, 84)});
    g->Engines[7].Maker = "Zenel";
    NewEngineEvent(*g);
    EXPECT_EQ(test::Script(*g).remaining(), 0u);
    EXPECT_EQ(g->Engines[7].Name, "Raider 41");
    EXPECT_EQ(LastNews(*g), "[3000.010] More efficent Zenel Raider 41 engine replaces Raider 41.");
}

TEST(EngineNews, PriceFactorNeverDropsBelowOne)
{
    auto g = CatalogueGame({DrawFor(1, 7), PickEngine(3), DrawFor(1, 26), DrawFor(3, 3), MaxDraw});
    // A factor of 1 with the largest price cut still ends at 1.
    g->Engines[3].PriceFactor = 1;
    NewEngineEvent(*g);
    EXPECT_EQ(g->Engines[3].PriceFactor, 1);
}
