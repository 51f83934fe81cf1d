#pragma once
// The game controller on SDL2's joystick API. The joystick subsystem is
// started on the first read; the first controller SDL knows is opened then,
// or on a later read once one is plugged in; one that is unplugged is closed
// and reads as JoystickUnplugged. Each read updates SDL's joystick state
// itself, so no SDL event loop is needed.

#include "platform/JoystickDevice.h"

struct _SDL_Joystick;

namespace kestrov {

class SdlJoystick final : public JoystickDevice {
public:
    SdlJoystick() = default;
    ~SdlJoystick() override;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    JoystickResult Read(std::int32_t id, JoystickPosition& position) override;

    // Whether a controller is open now.
    bool isOpen() const { return device_ != nullptr; }

    // An SDL axis value (-32768..32767) in the game's units (0..65535).
    static std::int32_t AxisToGameUnits(int sdlValue) { return sdlValue + 32768; }

private:
    bool started_ = false;
    bool failed_ = false;
    _SDL_Joystick* device_ = nullptr;
};

} // namespace kestrov
