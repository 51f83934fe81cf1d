/*
 * Turns the controller's state into commands for the flown ship on each tick. ReadJoystick copies
 * one device reading into a JoystickReading and unpacks its button mask. CenterJoystick stores the
 * stick's resting X and Y as JoyCenterX and JoyCenterY. PollJoystick measures each later reading
 * against that stored centre, and here only CenterJoystick sets it.
 */
#include "core/Joystick.h"

#include "core/Firing.h"
#include "core/Game.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "platform/JoystickDevice.h"

namespace kestrov {

namespace {

// Buttons are numbered from 1, so button 1 is Button[0]; -1 is the pressed flag that ReadJoystick
// writes.
bool Pressed(const JoystickReading& r, int button)
{
    return r.Button[button - 1] == -1;
}

// Inclusive: the stick is deflected to the low side of its centre.
bool Below(std::int32_t v, std::int32_t centre)
{
    // The sums are done in 64 bits, so a centre near either end of the 32-bit range cannot
    // overflow. With a centre of 32768, X from -267232 to 31768 counts as below.
    return static_cast<std::int64_t>(centre) - JoystickBand <= v && v <= static_cast<std::int64_t>(centre) - JoystickDeadZone;
}

bool Above(std::int32_t v, std::int32_t centre)
{
    // This mirrors Below: with a centre of 32768, 33768 to 332768 counts as above.
    return static_cast<std::int64_t>(centre) + JoystickDeadZone <= v && v <= static_cast<std::int64_t>(centre) + JoystickBand;
}

} // namespace

JoystickResult ReadJoystick(Game& g, std::int16_t id, JoystickReading& reading)
{
    if (!g.Joystick)
        return JoystickUnplugged;
    JoystickPosition position{reading.X, reading.Y, reading.Z, reading.Buttons};
    const JoystickResult result = g.Joystick->Read(id, position);
    if (result != JoystickOk)
        return result;
    reading.X = position.X;
    reading.Y = position.Y;
    reading.Z = position.Z;
    reading.Buttons = position.Buttons;
    if (reading.Buttons != 0) {
        // Bit b of the mask gives button b + 1. A mask of 5 marks buttons 1 and 3 as -1 and
        // buttons 2 and 4 as 0.
        for (int b = 0; b < 4; ++b)
            reading.Button[b] = (reading.Buttons & (1 << b)) != 0 ? -1 : 0;
    }
    return JoystickOk;
}

void CenterJoystick(Game& g)
{
    JoystickReading reading;
    // The result is not checked, so on any failure the reading keeps its zero defaults and those
    // become the centre.
    ReadJoystick(g, 0, reading);
    g.JoyCenterX = reading.X;
    g.JoyCenterY = reading.Y;
    AddMessage(g, QStringLiteral("Joystick centered.  X:") + Str(reading.X) + QStringLiteral(" Y:") + Str(reading.Y));
}

void PollJoystick(Game& g)
{
    JoystickReading reading;
    if (ReadJoystick(g, 0, reading) != JoystickOk)
        return;
    Ship& ship = g.flown();
    if (Pressed(reading, 1))
        FireWeapon(g, ship.ShotKind);
    // Button 2's thrust is set before the stick is read. A Y deflection in the same tick replaces
    // it with forward or reverse thrust.
    if (Pressed(reading, 2)) {
        g.flown().ThrustMode = ThrustForwardAlt;
        g.InputChanged = 1;
    }
    // Button 3 steps down only from 61 or more, so it stops at 41. Button 4 steps up only below
    // 23200, so 23180 becomes 23200 and then stays. If both buttons are held, both steps apply in
    // this order.
    if (Pressed(reading, 3) && g.LidarRange >= LidarRangeStepDownFrom)
        g.LidarRange -= LidarRangeStep;
    if (Pressed(reading, 4) && g.LidarRange < LidarRangeStepUpBelow)
        g.LidarRange += LidarRangeStep;

    if (Below(reading.X, g.JoyCenterX)) {
        g.TurnCmd = TurnCounterClockwise;
        g.InputChanged = 1;
    } else if (Above(reading.X, g.JoyCenterX)) {
        g.TurnCmd = TurnClockwise;
        g.InputChanged = 1;
    }
    if (Below(reading.Y, g.JoyCenterY)) {
        g.flown().ThrustMode = ThrustForward;
        g.InputChanged = 1;
    } else if (Above(reading.Y, g.JoyCenterY)) {
        g.flown().ThrustMode = ThrustReverse;
        g.InputChanged = 1;
    }
}

} // namespace kestrov
