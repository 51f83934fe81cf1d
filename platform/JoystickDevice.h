#pragma once
// The game controller as the game reads it: joystick 0, the first controller,
// read once per call without an event loop. Positions are in the game's
// units, 0..65535 on each axis with the rest position near 32768; buttons
// are a mask (bit 0 button 1 ... bit 3 button 4). SdlJoystick
// (platform/SdlJoystick.h) is the program's.

#include <cstdint>

namespace kestrov {

struct JoystickPosition {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
    std::int32_t Buttons = 0;
};

// Results of a read: success, else why there is nothing to read (the codes
// of the system's joystick calls).
enum JoystickResult : std::int32_t {
    JoystickOk = 0,
    JoystickBadId = 165,     // only joystick 0 exists
    JoystickUnplugged = 167, // no controller attached
};

class JoystickDevice {
public:
    virtual ~JoystickDevice() = default;
    // Reads controller `id`; on success fills the position and returns
    // JoystickOk, else returns the reason and leaves the position alone.
    virtual JoystickResult Read(std::int32_t id, JoystickPosition& position) = 0;
};

} // namespace kestrov
