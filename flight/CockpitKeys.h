#pragma once
// The cockpit keyboard: frmMain.Form_KeyDown and Form_KeyUp as two tables.
//
// A key press runs down the press table from the top: every row whose key,
// modifiers and condition match acts, and a row marked `ends` stops the
// evaluation once it has acted; the others let it go on, so one press can act
// through several rows (Ctrl+S saves and then moves energy to the shields).
// A release runs down the release table the same way, modifiers ignored.
// The keys whose release ends a command are remembered while they are down,
// so that they can be released when the cockpit loses the keyboard.
//
// The handlers only set commands and switches that the tick reads (thrust,
// turning, fire, ...) or open screens; they never move the ship. Modifier
// tests look only at the bits a row names: the Ctrl+S row also answers to
// Ctrl+Shift+S. Keys are Windows-style codes (platform/KeyCodes.h).

#include <array>
#include <cstdint>
#include <span>

namespace kestrov {

class Game;

struct KeyRow {
    const char* id;                 // the row's number in the key table ("5a" ...)
    std::array<int, 8> keys;        // key codes the row answers to (0 = unused)
    int required;                   // shift bits that must all be down
    int forbidden;                  // shift bits that must all be up
    // The row's condition for this key; nullptr: none.
    bool (*condition)(Game& g, int key);
    void (*action)(Game& g, int key);
    bool ends;                      // stops the evaluation once it has acted

    bool answers(int key, int shift) const;
};

// The press table, top to bottom, and the release table.
std::span<const KeyRow> KeyDownTable();
std::span<const KeyRow> KeyUpTable();

// frmMain.Form_KeyDown: one press (an auto-repeated one too) of a key.
void Form_KeyDown(Game& g, int keyCode, int shift);
// frmMain.Form_KeyUp: one release (never an auto-repeated one).
void Form_KeyUp(Game& g, int keyCode, int shift);

// The cockpit has lost the keyboard (a screen opened over it, a landing, its
// window deactivated) or the keys' ship (another ship taken over: a number
// key, the flown ship lost). A key released elsewhere never reaches the cockpit, so
// every key still held there (g.HeldKeys) is released now as if it went up,
// in the order of the release table, and the record is emptied. A key not
// held is left alone: a second call does nothing, and a release that reaches
// the cockpit later does nothing (g.KeysEndedEarly), whichever ship is flown
// by then.
void ReleaseHeldKeys(Game& g);

// The key's release ends a command (turning, thrust, fire): the cockpit keeps
// it in g.HeldKeys while it is down.
bool ReleaseEndsACommand(int keyCode);

// The money chord (Shift+Ctrl+Alt+C) adds this while cash is below the limit.
constexpr int MoneyChordAmount = 200000;
constexpr int MoneyChordLimit = 10000;

} // namespace kestrov
