#pragma once
// Paces the frames shown on the display: at most one per display refresh.
// Showing a frame waits, when needed, until a refresh period has passed since
// the last one, as a copy synchronised to the display does; so a loop that
// shows a frame on every pass runs no faster than the display refreshes,
// while passes that show nothing run unhindered.

#include <cstdint>
#include <functional>

namespace kestrov {

class FramePacer {
public:
    using Clock = std::function<std::int64_t()>;      // now, in nanoseconds
    using Sleep = std::function<void(std::int64_t)>;  // waits that many nanoseconds

    // The steady clock and a real sleep; the period of the primary display.
    FramePacer();
    // A given clock and sleep (tests), with the period in nanoseconds.
    FramePacer(Clock clock, Sleep sleep, std::int64_t period);

    std::int64_t period() const { return period_; }
    void setPeriod(std::int64_t period) { period_ = period; }

    // Call before a frame is shown: waits until one period has passed since
    // the previous frame. A frame that comes late waits for nothing, and the
    // next period counts from it.
    void waitForRefresh();

    // The primary display's refresh period in nanoseconds; 60 Hz when the
    // display does not tell.
    static std::int64_t DisplayRefreshPeriod();

private:
    Clock clock_;
    Sleep sleep_;
    std::int64_t period_;
    std::int64_t last_ = 0;
    bool first_ = true;
};

} // namespace kestrov
