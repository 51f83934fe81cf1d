/*
 * Sleeps between shown frames so they are at least one display refresh period apart. The clock and
 * the sleep are injectable.
 */
#include "platform/FramePacer.h"

#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <thread>

namespace kestrov {

namespace {

constexpr std::int64_t NanosPerSecond = 1'000'000'000;
constexpr double FallbackRate = 60.0;

std::int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SleepFor(std::int64_t nanos)
{
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanos));
}

} // namespace

FramePacer::FramePacer() : FramePacer(SteadyNow, SleepFor, DisplayRefreshPeriod()) {}

FramePacer::FramePacer(Clock clock, Sleep sleep, std::int64_t period)
    : clock_(std::move(clock)), sleep_(std::move(sleep)), period_(period)
{
}

void FramePacer::waitForRefresh()
{
    std::int64_t now = clock_();
    // The first frame never waits; it only sets the reference time.
    if (!first_) {
        const std::int64_t due = last_ + period_;
        if (now < due) {
            sleep_(due - now);
            // The next period counts from the due time, not from a re-read clock, so oversleeping
            // does not push later frames back.
            now = due;
        }
    }
    first_ = false;
    last_ = now;
}

std::int64_t FramePacer::DisplayRefreshPeriod()
{
    double rate = FallbackRate;
    if (QGuiApplication::instance()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            if (screen->refreshRate() >= 20.0 && screen->refreshRate() <= 1000.0)
                rate = screen->refreshRate();
    }
    // Example: a 60 Hz screen gives 1e9 / 60, truncated to 16666666 ns. Rates outside 20..1000 Hz
    // fall back to 60.
    return static_cast<std::int64_t>(NanosPerSecond / rate);
}

} // namespace kestrov
