/*
 * Loads wave sets into eight mixer slots and plays, stops and frees them through g.Mixer;
 * SoundState -1 marks a session that failed to open and turns most routines into no-ops. InitSound
 * opens the session and loads the game set, and each later set load replaces the wave held in
 * every slot. Every play goes through Play, which flushes the channel first, and the engine slot
 * keeps a latch in EngineSoundOn so a held loop is not restarted. CloseSound frees every handle
 * and then the session.
 */
#include "core/Sound.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "platform/WaveMixer.h"

namespace kestrov {

const WaveSet GameWaveSet = {{
    {"0000_000.WAV", 100}, // engine loop
    {"0000_001.WAV", 0},   // shot
    {"0000_002.WAV", 0},
    {"0000_003.WAV", 0},
    {"0000_004.WAV", 0},   // hit
    {"0000_005.WAV", 0},
    {"0000_006.WAV", 0},
    {"0000_007.WAV", 0},   // interface click
}};

const WaveSet CasinoWaveSet = {{
    {"COIN2.WAV", 0},
    {"SLOTPULL.WAV", 0},
    {"SLOTROLL.WAV", 20},
    {"SLOTLOCK.WAV", 0},
    {"SLOTROLL.WAV", 20},
    {"SLOTWIN.WAV", 0},
    {"SLOTROLL.WAV", 20},
    {"SLOTROLL.WAV", 20},
}};

namespace {

bool SoundDown(const Game& g)
{
    return g.SoundState == -1;
}

void LoadWaveSet(Game& g, const WaveSet& set)
{
    for (std::int32_t slot = 0; slot < SoundSlotCount; ++slot) {
        SoundSlot& s = g.SoundSlots[slot];
        // Each slot's path is AppFolder plus the trimmed file name, with no separator added, since
        // InitAppPath leaves AppFolder ending in a slash.
        s.File = g.AppFolder + Trim(QString::fromLatin1(set[static_cast<std::size_t>(slot)].file));
        s.Loops = set[static_cast<std::size_t>(slot)].loops;
        OpenWave(g, s.File, slot);
    }
}

void Play(Game& g, std::int32_t slot)
{
    // The flush comes before the range check, so a slot of 8 or more only flushes its channel and
    // plays nothing.
    FlushChannel(g, slot);
    if (slot >= 0 && slot < SoundSlotCount)
        PlayWave(g, slot, g.SoundSlots[slot]);
}

} // namespace

void InitSound(Game& g)
{
    if (!InitWaveMix(g)) {
        // On failure no wave is loaded and the box is unticked and locked; every later routine
        // except FlushChannel returns early on SoundState -1.
        g.options.SoundEffects = 0;
        g.options.SoundEffectsEnabled = false;
        g.SoundState = -1;
        return;
    }
    LoadWaveSet(g, GameWaveSet);
    g.SoundState = 1;
}

void LoadGameSounds(Game& g)
{
    if (SoundDown(g))
        return;
    LoadWaveSet(g, GameWaveSet);
}

void LoadCasinoSounds(Game& g)
{
    if (SoundDown(g))
        return;
    LoadWaveSet(g, CasinoWaveSet);
}

void PlaySound(Game& g, std::int32_t slot)
{
    if (!g.options.soundEffectsOn() || SoundDown(g))
        return;
    if (slot == SoundEngine) {
        // A nonzero latch means the loop is already playing, so further engine plays are skipped
        // until StopEngineSound clears it.
        if (g.EngineSoundOn != 0)
            return;
        g.EngineSoundOn = True16;
    }
    Play(g, slot);
}

void PlaySoundAlways(Game& g, std::int32_t slot)
{
    if (SoundDown(g))
        return;
    Play(g, slot);
}

void StopEngineSound(Game& g)
{
    if (SoundDown(g))
        return;
    g.EngineSoundOn = False16;
    FlushChannel(g, SoundEngine);
}

void FlushChannel(Game& g, std::int32_t channel)
{
    if (g.Mixer)
        g.Mixer->FlushChannel(g.WaveSession, channel);
}

void CloseSound(Game& g)
{
    // Session 0 means nothing is open, and the session is set back to 0 at the end, so a second
    // call returns at once.
    if (g.WaveSession == 0)
        return;
    for (std::int32_t slot = 0; slot <= g.WaveHandlesUB(); ++slot) {
        const std::int32_t handle = g.WaveHandles[slot];
        if (handle == 0)
            continue;
        FlushChannel(g, slot);
        if (g.Mixer)
            g.Mixer->FreeWave(g.WaveSession, handle);
        g.WaveHandles[slot] = 0;
    }
    if (g.Mixer)
        g.Mixer->CloseSession(g.WaveSession);
    g.WaveSession = 0;
}

bool InitWaveMix(Game& g)
{
    g.WaveHandles.redim(0);
    g.WaveSession = g.Mixer ? g.Mixer->OpenSession() : 0;
    return g.WaveSession != 0;
}

void OpenWave(Game& g, const QString& file, std::int32_t slot)
{
    if (slot > g.WaveHandlesUB())
        g.WaveHandles.redimPreserve(slot);
    if (!g.Mixer)
        return;
    // A slot that already holds a wave frees it before the new one is opened, so loading a set
    // again does not keep the old handle.
    if (g.WaveHandles[slot] != 0)
        g.Mixer->FreeWave(g.WaveSession, g.WaveHandles[slot]);
    g.WaveHandles[slot] = g.Mixer->OpenWave(g.WaveSession, file);
    g.Mixer->OpenChannel(g.WaveSession, slot);
}

void PlayWave(Game& g, std::int32_t channel, const SoundSlot& slot)
{
    if (channel > g.WaveHandlesUB() || g.WaveSession == 0 || !g.Mixer)
        return;
    g.Mixer->Play(g.WaveSession, channel, g.WaveHandles[channel], slot.Loops);
}

} // namespace kestrov
