#pragma once
// What the pause dialog (frmPauseGame) holds while it is loaded: its two
// in-game options. The dialog mirrors this record.

#include <cstdint>

namespace kestrov {

struct PauseDialogState {
    // The dialog is loaded (shown or not): the game start loads it hidden,
    // every close unloads it, and the next pause loads it again.
    bool Loaded = false;
    // "Screen on right": 1 docks the cockpit's side panel at the left edge,
    // so the space view stands on the right. Design value 0.
    std::int16_t chkGTSleftAlign = 0;
    // "Joystick Enable". Design value 1.
    std::int16_t chkJoyStick = 1;
};

} // namespace kestrov
