// Placeholder bodies of the start and tick steps of features not written
// yet (see core/TickSteps.h). Each says which feature fills it; until then
// it does nothing.
#include "core/TickSteps.h"

#include "core/Game.h"

namespace kestrov {


// ---- Joystick: filled by the joystick ----------------------------------------
// No joystick yet: the "unplugged" result, the reading left as it was.
std::int32_t ReadJoystick(Game&, std::int16_t, JoystickReading&) { return 167; }
void PollJoystick(Game&) {}

// ---- Called by the cockpit's keys and links: filled by the joystick ----------
void CenterJoystick(Game&) {}

} // namespace kestrov
