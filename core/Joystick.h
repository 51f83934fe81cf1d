#pragma once
// The optional game controller: the stick turns (X) and thrusts (Y) the
// flown ship, button 1 fires, button 2 thrusts, buttons 3 and 4 step the
// lidar range. Stick commands last one tick (the tick's end clears them)
// and are renewed by every poll while the stick stays deflected. The device
// is g.Joystick (the program's SdlJoystick); with none, nothing is read.

#include "platform/JoystickDevice.h"

#include <cstdint>

namespace kestrov {

class Game;

struct JoystickReading {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
    std::int32_t Buttons = 0;              // bit 0 button 1 ... bit 3 button 4
    std::int32_t Button[4] = {0, 0, 0, 0}; // -1 pressed, from the mask
};

// Reads joystick id into the reading; JoystickOk on success, else the
// device's reason (JoystickUnplugged without a device) and the reading is
// left as it was. With a button mask of 0 the button flags are left as they
// were.
JoystickResult ReadJoystick(Game& g, std::int16_t id, JoystickReading& reading);

// The stick's present position becomes its centre, reported in the message
// queue ("Joystick centered.  X: 32768 Y: 32768"); without a controller the
// centre is (0, 0).
void CenterJoystick(Game& g);

// Once per tick while the joystick is enabled: fire, thrust, lidar range and
// the stick's turn and thrust commands. A missing or unplugged controller
// gives no command.
void PollJoystick(Game& g);

// The stick must move this far from its centre to command, and a deflection
// past the band commands nothing.
constexpr std::int32_t JoystickDeadZone = 1000;
constexpr std::int32_t JoystickBand = 300000;
// Lidar range steps of buttons 3 and 4.
constexpr std::int32_t LidarRangeStep = 20;
constexpr std::int32_t LidarRangeStepDownFrom = 61;  // at least
constexpr std::int32_t LidarRangeStepUpBelow = 23200;

} // namespace kestrov
