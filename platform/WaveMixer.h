#pragma once
// The sound mixer as the game uses it: one session, waves loaded from files,
// one channel per sound slot, play with a repeat count, flush, free, close.
// SdlWaveMixer (platform/SdlWaveMixer.h) is the program's; tests install a
// recording fake. Handles are plain numbers, 0 meaning none.

#include <QString>
#include <cstdint>

namespace kestrov {

class WaveMixer {
public:
    virtual ~WaveMixer() = default;

    // Opens and activates a session with the game's eight channels; returns
    // its handle, or 0 when the audio device cannot be opened.
    virtual std::int32_t OpenSession() = 0;
    // Stops every channel, frees every wave of the session and closes it.
    virtual void CloseSession(std::int32_t session) = 0;
    // Loads a wave file; 0 when it cannot be read.
    virtual std::int32_t OpenWave(std::int32_t session, const QString& file) = 0;
    // Releases a loaded wave (a channel still playing it falls silent).
    virtual void FreeWave(std::int32_t session, std::int32_t wave) = 0;
    // Makes a channel ready for play.
    virtual void OpenChannel(std::int32_t session, std::int32_t channel) = 0;
    // Plays a wave on a channel, then repeats it `loops` more times.
    virtual void Play(std::int32_t session, std::int32_t channel, std::int32_t wave, std::int32_t loops) = 0;
    // Stops what the channel plays and empties its queue.
    virtual void FlushChannel(std::int32_t session, std::int32_t channel) = 0;
};

} // namespace kestrov
