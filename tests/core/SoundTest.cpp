// Sound slots, the two wave sets, the engine latch and flush-before-play,
// against a recording mixer.
#include "core/Game.h"
#include "core/Sound.h"
#include "core/Startup.h"
#include "core/SoundFakeMixer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using test::FakeMixer;

// The mixer is declared before the game, so it is destroyed after it and the game's pointer to it
// never outlives it.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = test::MakeGame();
        // Wave file names are appended directly to this folder, so it ends in a slash.
        g->AppFolder = QStringLiteral("/games/Kestrovan/");
        g->Mixer = &mixer;
    }
    // Starts the mixer and discards its log, so a test sees only the calls it makes itself.
    void StartSound()
    {
        InitSound(*g);
        mixer.take();
    }

    FakeMixer mixer;
    std::unique_ptr<Game> g;
};

TEST_F(SoundTest, StartUpLoadsTheGameSetIntoSlotsZeroToSeven)
{
    InitSound(*g);
    EXPECT_EQ(g->SoundState, 1);
    QStringList expected{QStringLiteral("open")};
    // The fake hands out wave handles 1 to 8, so slot n gets handle n+1 and its own channel n.
    // Only slot 0, the engine, loops 100 times.
    for (int slot = 0; slot < 8; ++slot) {
        const QString file = QStringLiteral("/games/Kestrovan/0000_00%1.WAV").arg(slot);
        expected << QStringLiteral("wave %1 %2").arg(slot + 1).arg(file) << QStringLiteral("channel %1").arg(slot);
        EXPECT_EQ(g->SoundSlots[slot].File, file);
        EXPECT_EQ(g->SoundSlots[slot].Loops, slot == 0 ? 100 : 0);
        EXPECT_EQ(g->WaveHandles[slot], slot + 1);
    }
    EXPECT_EQ(mixer.calls, expected);
    EXPECT_EQ(g->options.SoundEffects, 1);
    EXPECT_TRUE(g->options.SoundEffectsEnabled);
}

TEST_F(SoundTest, AMixerThatCannotOpenLeavesTheGameSilent)
{
    // OpenSession returns 0, so start-up gives up: the state goes to -1, the session stays 0, and
    // the sound option is switched off and disabled.
    mixer.opens = false;
    InitSound(*g);
    EXPECT_EQ(g->SoundState, -1);
    EXPECT_EQ(g->WaveSession, 0);
    EXPECT_EQ(g->options.SoundEffects, 0);
    EXPECT_FALSE(g->options.SoundEffectsEnabled);
    mixer.take();

    // Afterwards no call reaches the mixer, not even a flush, and the engine latch stays clear.
    g->options.SoundEffects = 1; // even a ticked box plays nothing
    PlaySound(*g, SoundShot);
    PlaySound(*g, SoundEngine);
    PlaySoundAlways(*g, 2);
    StopEngineSound(*g);
    LoadGameSounds(*g);
    LoadCasinoSounds(*g);
    CloseSound(*g);
    EXPECT_TRUE(mixer.calls.isEmpty()) << mixer.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(g->EngineSoundOn, 0);
}

TEST_F(SoundTest, NoMixerAtAllCountsAsAFailedOne)
{
    g->Mixer = nullptr;
    InitSound(*g);
    EXPECT_EQ(g->SoundState, -1);
    PlaySound(*g, SoundClick); // no crash
}

TEST_F(SoundTest, EveryPlayFlushesItsChannelFirst)
{
    StartSound();
    // Every play flushes its channel first, so a repeated sound restarts instead of overlapping.
    // Slot 1 plays wave 2 and slot 4 plays wave 5.
    PlaySound(*g, SoundShot);
    PlaySound(*g, SoundShot); // the second shot cuts the first
    PlaySound(*g, SoundHit);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 1", "play 1 wave 2 loops 0", "flush 1", "play 1 wave 2 loops 0",
                                         "flush 4", "play 4 wave 5 loops 0"}));
}

TEST_F(SoundTest, TheEngineLoopStartsOnceUntilItIsStopped)
{
    StartSound();
    // The first engine play sets the latch. While the latch is set, later calls issue nothing at
    // all, not even a flush.
    PlaySound(*g, SoundEngine);
    PlaySound(*g, SoundEngine); // key auto-repeat
    PlaySound(*g, SoundEngine);
    EXPECT_EQ(g->EngineSoundOn, True16);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 0", "play 0 wave 1 loops 100"}));

    // Stopping flushes channel 0 and clears the latch, so the next engine play starts the loop
    // again.
    StopEngineSound(*g);
    EXPECT_EQ(g->EngineSoundOn, False16);
    EXPECT_EQ(mixer.take(), QStringList{"flush 0"});

    PlaySound(*g, SoundEngine);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 0", "play 0 wave 1 loops 100"}));
}

TEST_F(SoundTest, SoundOptionOffSilencesPlaySoundButNotTheCasino)
{
    StartSound();
    // With the option at 0, PlaySound issues nothing and does not set the latch. PlaySoundAlways
    // ignores the option.
    g->options.SoundEffects = 0;
    PlaySound(*g, SoundEngine);
    PlaySound(*g, SoundClick);
    EXPECT_EQ(g->EngineSoundOn, 0); // the latch is not set either
    EXPECT_TRUE(mixer.take().isEmpty());

    PlaySoundAlways(*g, 2);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 2", "play 2 wave 3 loops 0"}));

    // Only 0 silences sound, so a greyed box (2) still plays.
    g->options.SoundEffects = 2; // a greyed box still plays
    PlaySound(*g, SoundClick);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 7", "play 7 wave 8 loops 0"}));
}

TEST_F(SoundTest, PlaySoundAlwaysIgnoresTheEngineLatch)
{
    StartSound();
    PlaySound(*g, SoundEngine);
    mixer.take();
    // The latch is already set, yet PlaySoundAlways restarts the engine loop.
    PlaySoundAlways(*g, SoundEngine);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 0", "play 0 wave 1 loops 100"}));
}

TEST_F(SoundTest, ASlotOfEightOrMoreIsFlushedAndNotPlayed)
{
    StartSound();
    // Slots 8 and 9 have no loaded wave: their channel is still flushed, but nothing is played.
    PlaySound(*g, 8);
    PlaySoundAlways(*g, 9);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 8", "flush 9"}));
}

TEST_F(SoundTest, TheCasinoSetReplacesTheGameSetAndLeavingBringsItBack)
{
    StartSound();
    // For each slot the old wave is freed, the casino file gets the next handle (9 to 16) and the
    // channel is reopened. The rolling sounds loop 20 times.
    LoadCasinoSounds(*g);
    const char* casino[] = {"COIN2.WAV", "SLOTPULL.WAV", "SLOTROLL.WAV", "SLOTLOCK.WAV",
                            "SLOTROLL.WAV", "SLOTWIN.WAV", "SLOTROLL.WAV", "SLOTROLL.WAV"};
    const int loops[] = {0, 0, 20, 0, 20, 0, 20, 20};
    QStringList expected;
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(g->SoundSlots[slot].File, QStringLiteral("/games/Kestrovan/") + casino[slot]);
        EXPECT_EQ(g->SoundSlots[slot].Loops, loops[slot]);
        expected << QStringLiteral("free %1").arg(slot + 1)
                 << QStringLiteral("wave %1 /games/Kestrovan/%2").arg(slot + 9).arg(casino[slot])
                 << QStringLiteral("channel %1").arg(slot);
    }
    EXPECT_EQ(mixer.take(), expected);

    PlaySoundAlways(*g, 2);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 2", "play 2 wave 11 loops 20"}));

    // Reloading the game set hands out handles 17 to 24, so the engine now plays wave 17.
    LoadGameSounds(*g);
    mixer.take();
    EXPECT_EQ(g->SoundSlots[0].File, QStringLiteral("/games/Kestrovan/0000_000.WAV"));
    PlaySound(*g, SoundEngine);
    EXPECT_EQ(mixer.take(), (QStringList{"flush 0", "play 0 wave 17 loops 100"}));
}

TEST_F(SoundTest, TheExitStopsTheEngineAndClosesTheSessionWithEveryWave)
{
    StartSound();
    PlaySound(*g, SoundEngine);
    mixer.take();
    ShutDownSound(*g);
    // The exit flushes channel 0 twice: the first flush comes from stopping the engine. Each slot
    // is then flushed and its wave freed, and the session (7, from the fake) is closed.
    QStringList expected{"flush 0", "flush 0"};
    for (int slot = 0; slot < 8; ++slot)
        expected << QStringLiteral("flush %1").arg(slot) << QStringLiteral("free %1").arg(slot + 1);
    expected << QStringLiteral("close 7");
    EXPECT_EQ(mixer.take(), expected);
    // Once the session is reset to 0, a later CloseSound finds nothing to close.
    EXPECT_EQ(g->WaveSession, 0);
    EXPECT_EQ(g->EngineSoundOn, 0);

    CloseSound(*g); // nothing left to close
    EXPECT_TRUE(mixer.take().isEmpty());
}

TEST_F(SoundTest, PlayingBeforeTheMixerStartedDoesNothing)
{
    PlaySound(*g, SoundClick); // SoundState 0, no session yet
    // Before InitSound the channel is still flushed, but no wave is played.
    EXPECT_EQ(mixer.take(), QStringList{"flush 7"});
}

} // namespace
} // namespace kestrov
