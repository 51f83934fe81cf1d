#include "platform/SdlJoystick.h"

#include <SDL.h>

namespace kestrov {

namespace {
constexpr int ButtonsRead = 4;
}

SdlJoystick::~SdlJoystick()
{
    if (device_)
        SDL_JoystickClose(device_);
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

JoystickResult SdlJoystick::Read(std::int32_t id, JoystickPosition& position)
{
    if (id != 0)
        return JoystickBadId;
    if (!started_ && !failed_) {
        // The window toolkit owns the process's signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Read while the game window has the focus or not: the game polls
        // the controller itself.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        failed_ = !started_;
        // No event loop reads SDL's queue: the reads below take the state
        // straight from the device.
        if (started_)
            SDL_JoystickEventState(SDL_IGNORE);
    }
    if (!started_)
        return JoystickUnplugged;

    // Detects controllers plugged in or out and refreshes the open one.
    SDL_JoystickUpdate();
    if (device_ && !SDL_JoystickGetAttached(device_)) {
        SDL_JoystickClose(device_);
        device_ = nullptr;
    }
    if (!device_ && SDL_NumJoysticks() > 0)
        device_ = SDL_JoystickOpen(0);
    if (!device_)
        return JoystickUnplugged;

    JoystickPosition read;
    read.X = AxisToGameUnits(SDL_JoystickGetAxis(device_, 0));
    read.Y = AxisToGameUnits(SDL_JoystickGetAxis(device_, 1));
    read.Z = SDL_JoystickNumAxes(device_) > 2 ? AxisToGameUnits(SDL_JoystickGetAxis(device_, 2)) : 0;
    const int buttons = SDL_JoystickNumButtons(device_);
    for (int b = 0; b < ButtonsRead && b < buttons; ++b) {
        if (SDL_JoystickGetButton(device_, b) != 0)
            read.Buttons |= 1 << b;
    }
    position = read;
    return JoystickOk;
}

} // namespace kestrov
