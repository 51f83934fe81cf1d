#pragma once
// The game's mixer on SDL2_mixer: eight channels, 22050 Hz, 16-bit; slot i
// plays on channel i. One session at a time.

#include "platform/WaveMixer.h"

#include <map>

struct Mix_Chunk;

namespace kestrov {

class SdlWaveMixer final : public WaveMixer {
public:
    static constexpr int Channels = 8;
    static constexpr int Frequency = 22050;

    SdlWaveMixer() = default;
    ~SdlWaveMixer() override;
    SdlWaveMixer(const SdlWaveMixer&) = delete;
    SdlWaveMixer& operator=(const SdlWaveMixer&) = delete;

    std::int32_t OpenSession() override;
    void CloseSession(std::int32_t session) override;
    std::int32_t OpenWave(std::int32_t session, const QString& file) override;
    void FreeWave(std::int32_t session, std::int32_t wave) override;
    void OpenChannel(std::int32_t session, std::int32_t channel) override;
    void Play(std::int32_t session, std::int32_t channel, std::int32_t wave, std::int32_t loops) override;
    void FlushChannel(std::int32_t session, std::int32_t channel) override;

    // Length of a loaded wave in sample frames of the device; 0 for none.
    int waveFrames(std::int32_t wave) const;

private:
    bool live(std::int32_t session) const { return session != 0 && session == session_; }
    static bool validChannel(std::int32_t channel) { return channel >= 0 && channel < Channels; }

    std::int32_t session_ = 0;
    std::int32_t nextWave_ = 1;
    std::map<std::int32_t, Mix_Chunk*> waves_;
    int bytesPerFrame_ = 4;
};

} // namespace kestrov
