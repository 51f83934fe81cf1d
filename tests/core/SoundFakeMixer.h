#pragma once
// A WaveMixer for tests: records every call as a line of text
// ("open", "wave 3 /f/0000_000.WAV", "free 3", "channel 0", "play 1 wave 2 loops 0",
// "flush 1", "close 1") and hands out wave handles 1, 2, 3 ...
#include "platform/WaveMixer.h"

#include <QString>
#include <QStringList>

namespace kestrov::test {

class FakeMixer final : public WaveMixer {
public:
    bool opens = true;   // false: the device cannot be opened
    QStringList calls;
    std::int32_t nextWave = 1;

    std::int32_t OpenSession() override
    {
        calls << QStringLiteral("open");
        return opens ? 7 : 0;
    }
    void CloseSession(std::int32_t session) override { calls << QStringLiteral("close %1").arg(session); }
    std::int32_t OpenWave(std::int32_t, const QString& file) override
    {
        const std::int32_t handle = nextWave++;
        calls << QStringLiteral("wave %1 %2").arg(handle).arg(file);
        return handle;
    }
    void FreeWave(std::int32_t, std::int32_t wave) override { calls << QStringLiteral("free %1").arg(wave); }
    void OpenChannel(std::int32_t, std::int32_t channel) override { calls << QStringLiteral("channel %1").arg(channel); }
    void Play(std::int32_t, std::int32_t channel, std::int32_t wave, std::int32_t loops) override
    {
        calls << QStringLiteral("play %1 wave %2 loops %3").arg(channel).arg(wave).arg(loops);
    }
    void FlushChannel(std::int32_t, std::int32_t channel) override { calls << QStringLiteral("flush %1").arg(channel); }

    // The calls since the last take(), and a fresh log.
    QStringList take()
    {
        QStringList out = calls;
        calls.clear();
        return out;
    }
};

} // namespace kestrov::test
