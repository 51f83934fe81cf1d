/*
 * Tests the casino's four slot machines through a fixture that scripts the reel draws and records
 * the mixer's calls. Activation draws three reels for each machine. A coin (5 on the red machines
 * 0 and 1, 25 on the blue machines 2 and 3) must go in before a lever pull starts a spin. Step
 * then moves the spin on one timer event at a time; the reels stop after 50, 60 and 70 events and
 * the prize is paid. The tests follow that order and check cash, result texts, the plays and
 * flushes on each sound channel, and what closing does to spins under way.
 */
#include "planets/Casino.h"
#include "planets/PlanetScreen.h"

#include "core/Game.h"
#include "core/Sound.h"
#include "core/SoundFakeMixer.h"
#include "support/RecordingUi.h"
#include "support/WorldFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A casino open with a recording UI and a recording mixer; the twelve
// reel draws of the activation are scripted.
struct CasinoVisit {
    std::unique_ptr<Game> g = test::MakeScriptedGame();
    test::RecordingUi ui;
    test::FakeMixer mixer;
    // Declared after g, so it is built from a game that already exists.
    Casino casino{*g};
    CasinoVisit()
    {
        g->setUi(&ui);
        g->Mixer = &mixer;
        InitSound(*g);
        // 1000 gives the "cash: $1,000.00" text that the activation test expects.
        g->Cash = 1000;
        casino.Load();
        // Drops the calls made by InitSound and Load, so sounds() sees only what a test itself
        // causes.
        mixer.take();
    }
    ~CasinoVisit() { g->setUi(nullptr); }
    // Activation with every machine's reels at (a, b, c).
    void activate(std::int32_t a, std::int32_t b, std::int32_t c)
    {
        // Three draws per machine, machine by machine, in the order Activate reads them;
        // DrawFor(a, 9) is the draw that lands a reel on a.
        for (int m = 0; m < SlotMachineCount; ++m)
            test::Script(*g).push({test::DrawFor(a, 9), test::DrawFor(b, 9), test::DrawFor(c, 9)});
        casino.Activate();
    }
    // Timer events until the machine stops; returns their number.
    int runSpin(std::int32_t m)
    {
        int events = 0;
        // The cap of 1000 ends the loop even if a machine never stops; a normal spin takes 70
        // events.
        while (casino.machine(m).Spinning != False16 && events < 1000) {
            casino.Step(m);
            ++events;
        }
        return events;
    }
    // A coin, a pull and the whole spin.
    void play(std::int32_t m)
    {
        casino.InsertCoin(m);
        casino.PullLever(m);
        runSpin(m);
    }
    // The mixer's plays and flushes since the last look, as "play 3", "flush 3".
    QStringList sounds()
    {
        QStringList out;
        // Cuts a call such as "play 3 wave ..." down to its verb and channel, so the file name is
        // not compared.
        static const QRegularExpression wave(QStringLiteral(" wave .*$"));
        // Each take() hands over the calls recorded since the last one, so the next sounds() sees
        // only later calls.
        for (QString call : mixer.take()) {
            if (call.startsWith(QLatin1String("play")) || call.startsWith(QLatin1String("flush")))
                out << call.remove(wave);
        }
        return out;
    }
    std::vector<std::int32_t> reels(std::int32_t m) const
    {
        const SlotMachine& s = casino.machine(m);
        return {s.Reel[0], s.Reel[1], s.Reel[2]};
    }
};

} // namespace

TEST(Casino, LoadingSwapsInTheCasinoSoundSet)
{
    auto g = test::MakeGame();
    test::FakeMixer mixer;
    g->Mixer = &mixer;
    InitSound(*g);
    Casino casino(*g);
    casino.Load();
    // Slot 0 holds the coin sound and slot 4 the reel roll, whose Loops is 20.
    EXPECT_EQ(g->SoundSlots[0].File.section('/', -1), "COIN2.WAV");
    EXPECT_EQ(g->SoundSlots[4].File.section('/', -1), "SLOTROLL.WAV");
    EXPECT_EQ(g->SoundSlots[4].Loops, 20);
}

TEST(Casino, ActivationDrawsEveryReelLeftFirstMachineByMachine)
{
    CasinoVisit v;
    // The expected reels match Int(r × 9) + 1: 0.12 gives Int(1.08) + 1 = 2, 0.34 gives Int(3.06)
    // + 1 = 4, and MaxDraw gives 9.
    const float draws[] = {0.0f, 0.12f, 0.25f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, test::MaxDraw, 0.34f, 0.1f, 0.2f};
    for (float r : draws)
        test::Script(*v.g).push(r);
    v.casino.Activate();
    EXPECT_EQ(v.reels(0), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(v.reels(1), (std::vector<std::int32_t>{4, 5, 6}));
    EXPECT_EQ(v.reels(2), (std::vector<std::int32_t>{7, 8, 9}));
    EXPECT_EQ(v.reels(3), (std::vector<std::int32_t>{4, 1, 2}));
    // All twelve draws are used, three for each of the four machines.
    EXPECT_EQ(test::Script(*v.g).remaining(), 0u);
    EXPECT_EQ(v.casino.CashText(), "cash: $1,000.00");
    for (int m = 0; m < SlotMachineCount; ++m) {
        EXPECT_TRUE(v.casino.AcceptsCoin(m));
        EXPECT_EQ(v.casino.machine(m).Result, "");
    }
}

TEST(Casino, PrizeClassesAndPrizesOfBothCabinets)
{
    struct Case {
        std::int32_t a, b, c, prizeClass, red, blue;
    };
    // The rule these cases show: two 1s give class 1, two 9s class 2, three 1s class 3 and three
    // 9s class 4; any other triple, even 2, 2, 2, gives nothing. Blue machines pay five times the
    // red prize.
    const Case cases[] = {
        {1, 1, 9, 1, 250, 1250},   {5, 1, 1, 1, 250, 1250},   {1, 4, 1, 1, 250, 1250},
        {9, 2, 9, 2, 500, 2500},   {9, 9, 3, 2, 500, 2500},   {1, 1, 1, 3, 1500, 7500},
        {9, 9, 9, 4, 2000, 10000}, {1, 9, 5, 0, 0, 0},        {2, 2, 2, 0, 0, 0},
        {6, 7, 8, 0, 0, 0},        {1, 9, 9, 2, 500, 2500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrizeClass(c.a, c.b, c.c), c.prizeClass) << c.a << c.b << c.c;
        for (std::int32_t m : {0, 1})
            EXPECT_EQ(Prize(m, c.prizeClass), c.red);
        for (std::int32_t m : {2, 3})
            EXPECT_EQ(Prize(m, c.prizeClass), c.blue);
    }
    EXPECT_EQ(CoinPrice(0), 5);
    EXPECT_EQ(CoinPrice(1), 5);
    EXPECT_EQ(CoinPrice(2), 25);
    EXPECT_EQ(CoinPrice(3), 25);
}

TEST(Casino, APullStepsTheReelsAndStopsThemAfterFiftySixtyAndSeventyEvents)
{
    CasinoVisit v;
    v.activate(4, 3, 2);
    v.casino.InsertCoin(0);
    // A pull sets Tick to 1 and the timer interval to 80; each Step then adds one to Tick.
    v.casino.PullLever(0);
    EXPECT_EQ(v.casino.machine(0).Tick, 1);
    EXPECT_EQ(v.casino.machine(0).TimerInterval, 80);
    int events = 0;
    auto stepTo = [&](int n) {
        while (events < n) {
            v.casino.Step(0);
            ++events;
        }
    };
    stepTo(49);
    EXPECT_EQ(v.casino.machine(0).ReelStopped[0], False16);
    stepTo(50);
    EXPECT_EQ(v.casino.machine(0).Tick, 51);
    EXPECT_EQ(v.casino.machine(0).ReelStopped[0], True16);
    EXPECT_EQ(v.casino.machine(0).Reel[0], 9);   // 4 + 50 places = 4 + 5 around nine
    stepTo(59);
    EXPECT_EQ(v.casino.machine(0).ReelStopped[1], False16);
    stepTo(60);
    // Reel 1 moves 60 places: 60 mod 9 = 6, and 3 + 6 = 9.
    EXPECT_EQ(v.casino.machine(0).ReelStopped[1], True16);
    stepTo(69);
    EXPECT_EQ(v.casino.machine(0).Spinning, True16);
    stepTo(70);
    EXPECT_EQ(v.casino.machine(0).Tick, 71);
    EXPECT_EQ(v.casino.machine(0).Spinning, False16);
    // Reel 2 moves 70 places: 70 mod 9 = 7, and 2 + 7 = 9. The result 9, 9, 9 is class 4, which
    // pays 2000 on red machine 0 after a coin of 5.
    EXPECT_EQ(v.reels(0), (std::vector<std::int32_t>{9, 9, 9}));
    EXPECT_EQ(v.casino.machine(0).TimerInterval, 0);
    EXPECT_EQ(v.casino.machine(0).Result, "$2000");
    EXPECT_EQ(v.g->Cash, Currency(1000 - 5 + 2000));
    EXPECT_EQ(v.casino.CashText(), "cash: $2,995.00");
    EXPECT_TRUE(v.casino.AcceptsCoin(0));
}

TEST(Casino, EachCabinetPaysItsOwnPrizes)
{
    struct Case {
        std::int32_t machine, a, b, c;
        const char* result;
        int cashAfter;
    };
    // Every pull moves the reels by 5, 6 and 7 places. A start of 5, 4, 3 ends on 1, 1, 1 (class
    // 3: 1500 red, 7500 blue), and a start of 1, 1, 1 ends on 6, 7, 8, which pays nothing.
    const Case cases[] = {
        {1, 4, 3, 2, "$2000", 1000 - 5 + 2000},  {3, 4, 3, 2, "$10000", 1000 - 25 + 10000},
        {2, 5, 4, 3, "$7500", 1000 - 25 + 7500}, {0, 5, 4, 3, "$1500", 1000 - 5 + 1500},
        {2, 1, 1, 1, "", 1000 - 25},             {1, 5, 4, 4, "$250", 1000 - 5 + 250}, // 1, 1, 2
    };
    for (const Case& c : cases) {
        CasinoVisit v;
        v.activate(c.a, c.b, c.c);
        v.play(c.machine);
        EXPECT_EQ(v.casino.machine(c.machine).Result, c.result) << c.machine << c.a << c.b << c.c;
        EXPECT_EQ(v.g->Cash, Currency(c.cashAfter)) << c.machine;
    }
}

TEST(Casino, CoinsAreRefusedWhileOneIsInWhileSpinningAndWithTooLittleCash)
{
    CasinoVisit v;
    v.activate(2, 3, 4);
    v.g->Cash = 5;
    // The coin of 5 takes the last 5 of cash; the machine then waits for the lever and takes no
    // second coin.
    v.casino.InsertCoin(0);
    EXPECT_EQ(v.g->Cash, Currency(0));
    EXPECT_EQ(v.casino.CashText(), "cash: $.00");
    EXPECT_EQ(v.casino.machine(0).Result, "pull lever ->");
    EXPECT_FALSE(v.casino.AcceptsCoin(0));
    v.g->Cash = 100;
    v.casino.InsertCoin(0); // a coin is in
    EXPECT_EQ(v.g->Cash, Currency(100));
    v.casino.PullLever(0);
    v.casino.InsertCoin(0); // spinning
    EXPECT_EQ(v.g->Cash, Currency(100));
    EXPECT_FALSE(v.casino.AcceptsCoin(0));
    EXPECT_TRUE(v.ui.messages.isEmpty());

    v.g->Cash = Currency::fromRaw(249900); // 24.99
    // Blue machine 2 needs 25, more than the 24.99 held. The coin is refused with a message, and
    // cash, result and readiness stay as they were.
    v.casino.InsertCoin(2);
    EXPECT_EQ(v.ui.messages, QStringList{"You don't have enough cash."});
    EXPECT_EQ(v.g->Cash, Currency::fromRaw(249900));
    EXPECT_TRUE(v.casino.AcceptsCoin(2));
    EXPECT_EQ(v.casino.machine(2).Result, "");
}

TEST(Casino, ALeverWithoutACoinOrDuringASpinDoesNothing)
{
    CasinoVisit v;
    v.activate(2, 3, 4);
    // SlotMachine is compared whole, so the pull without a coin must change no field at all.
    const SlotMachine idle = v.casino.machine(1);
    v.casino.PullLever(1);
    EXPECT_EQ(v.casino.machine(1), idle);
    v.casino.InsertCoin(1);
    v.casino.PullLever(1);
    for (int i = 0; i < 10; ++i)
        v.casino.Step(1);
    const SlotMachine spinning = v.casino.machine(1);
    // Clears the sounds of the coin, the pull and the steps, so only the second pull's sounds
    // would show.
    v.sounds();
    v.casino.PullLever(1);
    EXPECT_EQ(v.casino.machine(1), spinning);
    EXPECT_TRUE(v.sounds().isEmpty());
}

TEST(Casino, SoundsArePlayedAndFlushedInOrder)
{
    CasinoVisit v;
    v.activate(4, 3, 2); // a win on 9, 9, 9
    v.casino.InsertCoin(3);
    EXPECT_EQ(v.sounds(), (QStringList{"flush 0", "play 0"}));
    v.casino.PullLever(3);
    // The pull plays sound 1, then starts the roll on channel 4, which is machine 3's roll
    // channel.
    EXPECT_EQ(v.sounds(), (QStringList{"flush 1", "play 1", "flush 4", "play 4"}));
    for (int i = 0; i < 49; ++i)
        v.casino.Step(3);
    EXPECT_TRUE(v.sounds().isEmpty());
    v.casino.Step(3);
    // The first reel stops on the 50th event and plays stop sound 3.
    EXPECT_EQ(v.sounds(), (QStringList{"flush 3", "play 3"}));
    v.runSpin(3);
    // The other two reels stop with sound 3. Then the win plays on 5 and the roll on channel 4 is
    // flushed.
    EXPECT_EQ(v.sounds(), (QStringList{"flush 3", "play 3", "flush 3", "play 3", "flush 5", "play 5", "flush 4"}));
}

TEST(Casino, WithSoundEffectsOffOnlyTheWinIsSilent)
{
    CasinoVisit v;
    v.g->options.SoundEffects = 0;
    v.activate(4, 3, 2);
    v.play(0);
    const QStringList heard = v.sounds();
    // The coin, the pull, the roll on channel 2 and the three stop sounds still play. Only win
    // sound 5 is missing, and the roll's flush ends the list.
    EXPECT_EQ(heard.filter("play"),
              (QStringList{"play 0", "play 1", "play 2", "play 3", "play 3", "play 3"}));
    EXPECT_EQ(heard.last(), "flush 2");
    EXPECT_EQ(v.casino.machine(0).Result, "$2000");
}

TEST(Casino, TwoMachinesSpinOnTheirOwnRollChannels)
{
    CasinoVisit v;
    v.activate(2, 3, 4);
    v.casino.InsertCoin(1);
    v.casino.PullLever(1);
    v.casino.InsertCoin(2);
    v.casino.PullLever(2);
    // Machine 1 rolls on channel 6 and machine 2 on channel 7, so neither spin cuts off the
    // other's sound.
    EXPECT_EQ(v.sounds().filter("play"), (QStringList{"play 0", "play 1", "play 6", "play 0", "play 1", "play 7"}));
    v.runSpin(1);
    EXPECT_EQ(v.sounds().last(), "flush 6");
    EXPECT_EQ(v.casino.machine(2).Spinning, True16);
    v.runSpin(2);
    EXPECT_EQ(v.sounds().last(), "flush 7");
}

TEST(Casino, NinePullsBringTheReelsBackAndTheReturnIsAboutSixCoins)
{
    CasinoVisit v;
    v.activate(3, 7, 5);
    v.g->Cash = 100000;
    std::vector<QString> results;
    // Nine pulls move the reels 45, 54 and 63 places, all multiples of 9, so the tenth result
    // repeats the first.
    for (int pull = 0; pull < 10; ++pull) {
        v.play(2);
        results.push_back(v.casino.machine(2).Result);
    }
    EXPECT_EQ(results[9], results[0]);
    v.play(2); // the eleventh pull of one machine...
    // By the same period of nine, the eleventh pull repeats the second.
    EXPECT_EQ(results[1], v.casino.machine(2).Result);

    // Each pull moves the reels by (5, 6, 7) places: over the 729 start
    // positions one pull returns 29.49 for a coin of 5, 147.46 for 25.
    double red = 0, blue = 0;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            for (int c = 1; c <= 9; ++c) {
                // (a + 4) % 9 + 1 moves a five places round 1..9: a = 4 gives 9 and a = 5 gives 1.
                // b and c move six and seven places in the same way.
                const int w = PrizeClass((a + 4) % 9 + 1, (b + 5) % 9 + 1, (c + 6) % 9 + 1);
                red += Prize(0, w);
                blue += Prize(3, w);
            }
        }
    }
    // Per coin paid, 29.49 / 5 and 147.46 / 25 both come to about 5.9 coins.
    EXPECT_NEAR(red / 729, 29.49, 0.005);
    EXPECT_NEAR(blue / 729, 147.46, 0.005);

    // The same through the machine over a full period from one start.
    CasinoVisit w;
    w.activate(1, 1, 1);
    w.g->Cash = 100000;
    for (int pull = 0; pull < 9; ++pull)
        w.play(0);
    // Nine pulls bring 1, 1, 1 back to 1, 1, 1.
    EXPECT_EQ(w.reels(0), (std::vector<std::int32_t>{1, 1, 1}));
}

TEST(Casino, ClosingStopsEveryRollSoundAndKeepsTheCoinsInPlay)
{
    CasinoVisit v;
    v.activate(2, 3, 4);
    v.casino.InsertCoin(0);
    v.casino.InsertCoin(1);
    v.casino.PullLever(1);
    v.casino.Step(1);
    const Currency cash = v.g->Cash;
    v.sounds();
    v.casino.Close();
    // Closing flushes every machine's roll channel (2, 4, 6 and 7), although only machine 1 is
    // spinning.
    EXPECT_EQ(v.sounds(), (QStringList{"flush 2", "flush 4", "flush 6", "flush 7"}));
    // Machine 0's coin is not refunded, and machine 1's cut-off spin pays nothing.
    EXPECT_EQ(v.g->Cash, cash);
    for (int m = 0; m < SlotMachineCount; ++m) {
        EXPECT_EQ(v.casino.machine(m).TimerInterval, 0);
        EXPECT_EQ(v.casino.machine(m).Spinning, False16);
    }
    // A timer event already on its way changes nothing.
    const SlotMachine closed = v.casino.machine(1);
    v.casino.Step(1);
    EXPECT_EQ(v.casino.machine(1), closed);
}

TEST(Casino, TheCasinoFrontOpensTheCasinoTitledByTheStoresName)
{
    auto g = test::MakeGame();
    test::RecordingUi ui;
    g->setUi(&ui);
    g->CurPlanet = 4;
    Store& store = g->Planets[4].Stores[6];
    store.Name = "Lucky Smith Casino";
    store.Kind = StoreCasino;
    // A store of the casino kind opens the casino screen, with the store's name as its caption.
    VisitStore(*g, 6);
    EXPECT_EQ(ui.screens, std::vector<ScreenId>{ScreenId::Casino});
    EXPECT_EQ(g->CasinoScreen.Caption, "Lucky Smith Casino");
    g->setUi(nullptr);
}
