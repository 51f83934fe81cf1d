// The generated sound effects and the SDL2_mixer layer (dummy audio driver).
#include "platform/SdlWaveMixer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>

namespace kestrov {
namespace {

// Every loop below walks these files, which must sit beside the test executable under exactly this
// upper-case spelling, since lookups are case-sensitive.
const char* const kSoundFiles[] = {
    "0000_000.WAV", "0000_001.WAV", "0000_002.WAV", "0000_003.WAV", "0000_004.WAV",
    "0000_005.WAV", "0000_006.WAV", "0000_007.WAV", "COIN2.WAV",    "SLOTPULL.WAV",
    "SLOTROLL.WAV", "SLOTLOCK.WAV", "SLOTWIN.WAV",
};

QString SoundPath(const char* name)
{
    // The build writes the sounds next to the executables.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// The format fields and samples that ReadWave finds; all stay zero or empty when the file cannot
// be opened or lacks the expected header, so every format check then fails.
struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads the canonical 44-byte RIFF header: channel count at byte 22, sample rate at 24, bits per
// sample at 34, data length at 40, samples from 44. It assumes the data chunk follows a 16-byte
// fmt chunk directly, and it reads samples as 16-bit little-endian pairs.
Wave ReadWave(const QString& path)
{
    Wave w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt ")
        return w;
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    w.channels = qFromLittleEndian<quint16>(d + 22);
    w.rate = static_cast<int>(qFromLittleEndian<quint32>(d + 24));
    w.bits = qFromLittleEndian<quint16>(d + 34);
    const int bytes = static_cast<int>(qFromLittleEndian<quint32>(d + 40));
    // Stops at the declared data length or at the file's end, whichever comes first, and drops an
    // odd trailing byte: with bytes = 5, i takes 0 and 2, giving two samples.
    for (int i = 0; i + 1 < bytes && 44 + i + 1 < b.size(); i += 2)
        w.samples.push_back(qFromLittleEndian<qint16>(d + 44 + i));
    return w;
}

class SdlWaveMixerTest : public ::testing::Test {
protected:
    // An overwrite flag of 0 keeps any SDL_AUDIODRIVER already set; otherwise SDL's dummy driver
    // opens a device with no sound hardware. This runs before the suite's first fixture builds a
    // mixer.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override
    {
        session = mixer.OpenSession();
        // A fatal failure here skips the test body, because every test in this fixture needs an
        // open session.
        ASSERT_NE(session, 0) << "the dummy audio device did not open";
    }
    void TearDown() override { mixer.CloseSession(session); }

    SdlWaveMixer mixer;
    std::int32_t session = 0;
};

TEST_F(SdlWaveMixerTest, EveryGeneratedSoundLoads)
{
    for (const char* name : kSoundFiles) {
        const std::int32_t wave = mixer.OpenWave(session, SoundPath(name));
        EXPECT_NE(wave, 0) << name;
        EXPECT_GT(mixer.waveFrames(wave), 0) << name;
    }
}

TEST(GeneratedSounds, AreShortMono16BitAt22050Hz)
{
    for (const char* name : kSoundFiles) {
        const Wave w = ReadWave(SoundPath(name));
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.rate, 22050) << name;
        EXPECT_EQ(w.bits, 16) << name;
        EXPECT_GT(w.samples.size(), 200u) << name;
        // Under 44100 samples, which at 22050 Hz mono is under two seconds.
        EXPECT_LT(w.samples.size(), 22050u * 2) << name;
        int peak = 0;
        for (std::int16_t s : w.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        // A peak above 3000, against the 16-bit maximum of 32767, rules out silence or
        // near-silence.
        EXPECT_GT(peak, 3000) << name << " is (nearly) silent";
    }
}

TEST(GeneratedSounds, TheLoopedSoundsJoinWithoutAJump)
{
    for (const char* name : {"0000_000.WAV", "SLOTROLL.WAV"}) {
        const Wave w = ReadWave(SoundPath(name));
        ASSERT_GT(w.samples.size(), 2u) << name;
        // The step from the last sample back to the first is no larger than
        // the largest step inside the sound.
        int largest = 0;
        // The differences are taken after promotion to int, so a step from -32768 to 32767 (65535)
        // cannot overflow.
        for (std::size_t i = 1; i < w.samples.size(); ++i)
            largest = std::max(largest, std::abs(w.samples[i] - w.samples[i - 1]));
        // If the largest inner step is 500, a seam of 600 fails: the loop would jump harder at the
        // wrap than anywhere inside the sound.
        EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), largest) << name;
    }
}

TEST_F(SdlWaveMixerTest, PlayFlushAndFreeOnTheEightChannels)
{
    const std::int32_t wave = mixer.OpenWave(session, SoundPath("0000_000.WAV"));
    ASSERT_NE(wave, 0);
    mixer.OpenChannel(session, 0);
    mixer.Play(session, 0, wave, 100);
    mixer.FlushChannel(session, 0);
    // Channel 7 is the highest of the eight channels, 0 to 7.
    mixer.Play(session, 7, wave, 0);
    mixer.FreeWave(session, wave); // still playing on channel 7: halted first
    EXPECT_EQ(mixer.waveFrames(wave), 0);
    // Channels and waves that do not exist are ignored.
    mixer.Play(session, 8, wave, 0);
    mixer.FlushChannel(session, 8);
    mixer.FlushChannel(session, -1);
    mixer.FreeWave(session, 999);
}

TEST_F(SdlWaveMixerTest, MissingOrWronglyNamedFilesGiveNoWave)
{
    EXPECT_EQ(mixer.OpenWave(session, SoundPath("NOSUCH.WAV")), 0);
    EXPECT_EQ(mixer.OpenWave(session, SoundPath("0000_000.wav")), 0); // names are case-sensitive
    // The directory and the junk file inside it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QFile junk(dir.path() + QStringLiteral("/JUNK.WAV"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a wave file");
    junk.close();
    // A .WAV name with non-WAV content must also give 0, so the name alone does not make a wave.
    EXPECT_EQ(mixer.OpenWave(session, junk.fileName()), 0);
}

TEST(SdlWaveMixerSession, OneSessionAtATimeAndNothingWithoutOne)
{
    // This test builds its own mixer outside the fixture, so it sets the driver itself.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlWaveMixer mixer;
    // With session 0 nothing is open: OpenWave returns 0 and FlushChannel must do nothing.
    EXPECT_EQ(mixer.OpenWave(0, SoundPath("0000_001.WAV")), 0);
    mixer.FlushChannel(0, 0);
    const std::int32_t session = mixer.OpenSession();
    ASSERT_NE(session, 0);
    EXPECT_EQ(mixer.OpenSession(), 0);
    mixer.CloseSession(session);
    const std::int32_t again = mixer.OpenSession(); // reopens after a close
    EXPECT_NE(again, 0);
    mixer.CloseSession(again);
}

} // namespace
} // namespace kestrov
