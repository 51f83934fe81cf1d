/*
 * Implements WaveMixer on SDL2_mixer. OpenSession starts SDL's audio subsystem, opens the device
 * and allocates the channels; every other call first checks the session handle through live().
 * Loaded waves are kept as Mix_Chunk pointers in waves_, keyed by handles that count up from 1.
 * Channel numbers are passed straight to SDL_mixer once validChannel accepts them. CloseSession
 * halts all channels and frees every chunk before closing the device.
 */
#include "platform/SdlWaveMixer.h"

#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>

namespace kestrov {

SdlWaveMixer::~SdlWaveMixer()
{
    if (session_ != 0)
        CloseSession(session_);
}

std::int32_t SdlWaveMixer::OpenSession()
{
    // The handle is 1 while a session is open, so a second open fails until the first is closed.
    if (session_ != 0)
        return 0; // one session at a time
    // The window toolkit owns the process's signals: SDL must not swallow
    // SIGINT/SIGTERM, or the game could not be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    // 16-bit samples in native byte order, two output channels, 1024-frame buffer.
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // Fewer channels than asked would leave some slots unplayable, so the session fails and the
    // device is closed.
    if (Mix_AllocateChannels(Channels) != Channels) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Frame size comes from the format the device really opened, e.g. 2 channels × 16 bits = 4
    // bytes; if the query fails, the default 4 stays.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
        bytesPerFrame_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    session_ = 1;
    return session_;
}

void SdlWaveMixer::CloseSession(std::int32_t session)
{
    if (!live(session))
        return;
    // Channels are halted before their chunks are freed, so none plays freed memory.
    Mix_HaltChannel(-1);
    for (auto& [handle, chunk] : waves_)
        Mix_FreeChunk(chunk);
    waves_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    session_ = 0;
}

std::int32_t SdlWaveMixer::OpenWave(std::int32_t session, const QString& file)
{
    if (!live(session))
        return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(file).constData());
    if (!chunk)
        return 0;
    // Handles only grow and are never reused, so a stale handle finds no entry.
    const std::int32_t handle = nextWave_++;
    waves_[handle] = chunk;
    return handle;
}

void SdlWaveMixer::FreeWave(std::int32_t session, std::int32_t wave)
{
    if (!live(session))
        return;
    auto it = waves_.find(wave);
    if (it == waves_.end())
        return;
    // A channel still playing the chunk is halted before it is freed.
    for (int channel = 0; channel < Channels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == it->second)
            Mix_HaltChannel(channel);
    Mix_FreeChunk(it->second);
    waves_.erase(it);
}

void SdlWaveMixer::OpenChannel(std::int32_t, std::int32_t)
{
    // SDL_mixer's channels are ready once allocated.
}

void SdlWaveMixer::Play(std::int32_t session, std::int32_t channel, std::int32_t wave, std::int32_t loops)
{
    if (!live(session) || !validChannel(channel))
        return;
    auto it = waves_.find(wave);
    if (it == waves_.end())
        return;
    // Negative counts play once, so a wave never loops forever through this call.
    Mix_PlayChannel(channel, it->second, loops < 0 ? 0 : loops);
}

void SdlWaveMixer::FlushChannel(std::int32_t session, std::int32_t channel)
{
    if (!live(session) || !validChannel(channel))
        return;
    Mix_HaltChannel(channel);
}

int SdlWaveMixer::waveFrames(std::int32_t wave) const
{
    auto it = waves_.find(wave);
    if (it == waves_.end())
        return 0;
    // alen is in bytes: 44100 bytes at 4 bytes per frame gives 11025 frames, half a second at
    // 22050 Hz.
    return bytesPerFrame_ > 0 ? static_cast<int>(it->second->alen) / bytesPerFrame_ : 0;
}

} // namespace kestrov
