// kestrov_wavgen: writes the game's thirteen sound effects as WAV files
// (22050 Hz, 16-bit, mono) into the folder given on the command line:
//   0000_000.WAV ... 0000_007.WAV  the game set (engine loop, shot, hit, click ...)
//   COIN2.WAV SLOTPULL.WAV SLOTROLL.WAV SLOTLOCK.WAV SLOTWIN.WAV  the casino set
// Everything is synthesised from fixed formulas and a fixed-seed noise
// source, so every build writes the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A fixed-seed noise source in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

int Frames(double seconds)
{
    return static_cast<int>(std::lround(seconds * kRate));
}

double Sine(double phase)
{
    return std::sin(2.0 * kPi * phase);
}

// Attack-then-exponential-decay envelope.
double Envelope(double t, double attack, double decay)
{
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Fades the first and last few milliseconds so no sound starts or stops with a click.
void Fade(Samples& s, double inSeconds, double outSeconds)
{
    const int in = std::min<int>(Frames(inSeconds), static_cast<int>(s.size()));
    const int out = std::min<int>(Frames(outSeconds), static_cast<int>(s.size()));
    for (int i = 0; i < in; ++i)
        s[static_cast<std::size_t>(i)] *= static_cast<double>(i) / in;
    for (int i = 0; i < out; ++i)
        s[s.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<double>(i) / out;
}

void Normalise(Samples& s, double peak)
{
    double m = 0;
    for (double v : s)
        m = std::max(m, std::abs(v));
    if (m > 0)
        for (double& v : s)
            v *= peak / m;
}

// One-pole low-pass filter.
void LowPass(Samples& s, double cutoff)
{
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    double y = 0;
    for (double& v : s) {
        y += a * (v - y);
        v = y;
    }
}

// Adds a tone with a gliding frequency and an envelope starting at `at` seconds.
void AddTone(Samples& s, double at, double seconds, double f0, double f1, double level,
             double attack, double decay, int harmonics = 1)
{
    double phase = 0;
    const int start = Frames(at);
    const int n = Frames(seconds);
    for (int i = 0; i < n && start + i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        phase += f / kRate;
        double v = 0;
        for (int h = 1; h <= harmonics; ++h)
            v += Sine(phase * h) / (h * h);
        s[static_cast<std::size_t>(start + i)] += level * Envelope(t, attack, decay) * v;
    }
}

// Adds a filtered noise burst.
void AddNoise(Samples& s, double at, double seconds, double level, double cutoff, double attack,
              double decay, std::uint32_t seed)
{
    Samples burst(static_cast<std::size_t>(Frames(seconds)));
    Noise noise(seed);
    for (double& v : burst)
        v = noise.next();
    LowPass(burst, cutoff);
    LowPass(burst, cutoff);
    Normalise(burst, 1.0);
    const int start = Frames(at);
    for (std::size_t i = 0; i < burst.size() && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[static_cast<std::size_t>(start) + i] += level * Envelope(t, attack, decay) * burst[i];
    }
}

// ---- The sounds ---------------------------------------------------------------

// Slot 0: the engine hum. Every partial completes a whole number of cycles in
// the loop's length, so the loop repeats without a seam.
Samples EngineHum()
{
    const double seconds = 0.5; // a partial of k x 2 Hz fits a whole number of cycles
    Samples s(static_cast<std::size_t>(Frames(seconds)));
    struct Partial { double freq, level; };
    const Partial partials[] = {{54, 1.0}, {56, 0.8}, {108, 0.55}, {110, 0.35}, {162, 0.3},
                                {216, 0.18}, {330, 0.1}, {440, 0.05}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const Partial& p : partials)
            v += p.level * Sine(p.freq * t + p.freq / 97.0);
        // A slow throb, also a whole number of cycles per loop.
        v *= 0.8 + 0.2 * Sine(4.0 * t);
        s[i] = v;
    }
    Normalise(s, 0.55);
    return s;
}

// Slot 1: an energy shot, a bright falling zap.
Samples Shot()
{
    Samples s(static_cast<std::size_t>(Frames(0.26)));
    AddTone(s, 0, 0.26, 2200, 260, 1.0, 0.003, 0.07, 3);
    AddNoise(s, 0, 0.05, 0.25, 6000, 0.001, 0.015, 11);
    Fade(s, 0.001, 0.02);
    Normalise(s, 0.8);
    return s;
}

// Slot 2: a missile launch, a rising rush.
Samples Launch()
{
    Samples s(static_cast<std::size_t>(Frames(0.5)));
    AddNoise(s, 0, 0.5, 1.0, 1800, 0.08, 0.2, 23);
    AddTone(s, 0, 0.5, 140, 420, 0.4, 0.05, 0.25, 2);
    Fade(s, 0.002, 0.05);
    Normalise(s, 0.7);
    return s;
}

// Slot 3: a short two-note beep.
Samples Beep()
{
    Samples s(static_cast<std::size_t>(Frames(0.22)));
    AddTone(s, 0, 0.1, 880, 880, 1.0, 0.004, 0.05);
    AddTone(s, 0.11, 0.1, 1175, 1175, 1.0, 0.004, 0.05);
    Fade(s, 0.002, 0.02);
    Normalise(s, 0.5);
    return s;
}

// Slot 4: a hit, a thump under a crackling burst.
Samples Hit()
{
    Samples s(static_cast<std::size_t>(Frames(0.4)));
    AddTone(s, 0, 0.4, 120, 40, 1.0, 0.002, 0.09, 2);
    AddNoise(s, 0, 0.4, 0.9, 3000, 0.001, 0.07, 41);
    AddNoise(s, 0.03, 0.3, 0.4, 700, 0.01, 0.1, 43);
    Fade(s, 0.001, 0.03);
    Normalise(s, 0.85);
    return s;
}

// Slot 5: a chime.
Samples Chime()
{
    Samples s(static_cast<std::size_t>(Frames(0.6)));
    AddTone(s, 0, 0.6, 1318.5, 1318.5, 1.0, 0.003, 0.2, 2);
    AddTone(s, 0, 0.6, 1975.5, 1975.5, 0.4, 0.003, 0.12);
    Fade(s, 0.001, 0.05);
    Normalise(s, 0.5);
    return s;
}

// Slot 6: a dull knock.
Samples Knock()
{
    Samples s(static_cast<std::size_t>(Frames(0.18)));
    AddTone(s, 0, 0.18, 180, 90, 1.0, 0.001, 0.035);
    AddNoise(s, 0, 0.05, 0.3, 1500, 0.001, 0.01, 61);
    Fade(s, 0.001, 0.02);
    Normalise(s, 0.6);
    return s;
}

// Slot 7: the soft interface click.
Samples Click()
{
    Samples s(static_cast<std::size_t>(Frames(0.03)));
    AddNoise(s, 0, 0.03, 0.6, 4000, 0.0005, 0.004, 71);
    AddTone(s, 0, 0.03, 1600, 1200, 0.5, 0.0005, 0.005);
    Fade(s, 0.0005, 0.005);
    Normalise(s, 0.35);
    return s;
}

// Casino: a coin dropping into the tray.
Samples Coin()
{
    Samples s(static_cast<std::size_t>(Frames(0.45)));
    AddTone(s, 0, 0.45, 2637, 2637, 1.0, 0.001, 0.09, 2);
    AddTone(s, 0.07, 0.38, 3520, 3520, 0.8, 0.001, 0.12, 2);
    AddNoise(s, 0, 0.02, 0.3, 8000, 0.0005, 0.004, 81);
    Fade(s, 0.0005, 0.04);
    Normalise(s, 0.6);
    return s;
}

// Casino: the lever, a ratchet of clicks and a clunk.
Samples Lever()
{
    Samples s(static_cast<std::size_t>(Frames(0.55)));
    for (int k = 0; k < 7; ++k) {
        const double at = 0.03 + k * 0.045;
        AddNoise(s, at, 0.03, 0.6, 3500 - k * 250.0, 0.0005, 0.006, 90u + static_cast<std::uint32_t>(k));
        AddTone(s, at, 0.03, 900 - k * 60.0, 700 - k * 60.0, 0.3, 0.0005, 0.006);
    }
    AddTone(s, 0.36, 0.19, 110, 70, 1.0, 0.002, 0.05, 2);
    AddNoise(s, 0.36, 0.1, 0.5, 900, 0.001, 0.03, 99);
    Fade(s, 0.001, 0.03);
    Normalise(s, 0.7);
    return s;
}

// Casino: the spinning reels, a whirr of regular clicks that loops cleanly
// (the casino repeats it).
Samples ReelSpin()
{
    const double seconds = 0.4;
    Samples s(static_cast<std::size_t>(Frames(seconds)));
    const int clicks = 10; // 25 clicks a second
    const double period = seconds / clicks;
    for (int k = 0; k < clicks; ++k)
        AddNoise(s, k * period, period, 0.7, 2500, 0.0008, 0.005, 120u + static_cast<std::uint32_t>(k % 3));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] += 0.12 * Sine(150.0 * t) + 0.06 * Sine(300.0 * t); // whole cycles per loop
    }
    Normalise(s, 0.5);
    return s;
}

// Casino: a reel locking into place.
Samples ReelStop()
{
    Samples s(static_cast<std::size_t>(Frames(0.16)));
    AddTone(s, 0, 0.16, 300, 150, 1.0, 0.001, 0.03, 2);
    AddNoise(s, 0, 0.05, 0.7, 2500, 0.0005, 0.012, 131);
    Fade(s, 0.0005, 0.02);
    Normalise(s, 0.7);
    return s;
}

// Casino: the win fanfare, a rising arpeggio.
Samples Win()
{
    Samples s(static_cast<std::size_t>(Frames(1.0)));
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int k = 0; k < 4; ++k)
        AddTone(s, k * 0.12, 1.0 - k * 0.12, notes[k], notes[k], 1.0, 0.005, k == 3 ? 0.3 : 0.12, 3);
    AddTone(s, 0.48, 0.52, 1318.5, 1318.5, 0.5, 0.005, 0.25, 2);
    Fade(s, 0.002, 0.08);
    Normalise(s, 0.65);
    return s;
}

// ---- WAV writing ------------------------------------------------------------------

void Put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteWav(const std::string& path, const Samples& samples)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out += "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);                   // PCM
    Put16(out, 1);                   // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);           // bytes per second
    Put16(out, 2);                   // bytes per frame
    Put16(out, 16);                  // bits per sample
    out += "data";
    Put32(out, dataBytes);
    for (double v : samples) {
        const double clamped = std::clamp(v, -1.0, 1.0);
        const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        Put16(out, static_cast<std::uint16_t>(sample));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/')
        folder += '/';

    struct Sound {
        const char* file;
        std::function<Samples()> make;
    };
    const Sound sounds[] = {
        {"0000_000.WAV", EngineHum}, {"0000_001.WAV", Shot},   {"0000_002.WAV", Launch},
        {"0000_003.WAV", Beep},      {"0000_004.WAV", Hit},    {"0000_005.WAV", Chime},
        {"0000_006.WAV", Knock},     {"0000_007.WAV", Click},  {"COIN2.WAV", Coin},
        {"SLOTPULL.WAV", Lever},     {"SLOTROLL.WAV", ReelSpin}, {"SLOTLOCK.WAV", ReelStop},
        {"SLOTWIN.WAV", Win},
    };
    for (const Sound& sound : sounds) {
        if (!WriteWav(folder + sound.file, sound.make())) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), sound.file);
            return 1;
        }
    }
    return 0;
}
