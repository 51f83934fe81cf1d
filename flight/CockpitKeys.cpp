/*
 * Turns cockpit key presses and releases into game actions through two tables of rows. Each row
 * holds keys, modifier bits that must or must not be down, an optional condition, an action and an
 * "ends" flag. Evaluate walks a table in order and runs every matching row whose condition holds,
 * so one key can drive several rows. It stops after a row marked ends, or once the game stops or
 * the current ship is gone. Keys whose release ends a command are tracked in HeldKeys.
 * ReleaseHeldKeys sends those releases itself and marks each key in KeysEndedEarly, so the later
 * real key-up is swallowed.
 */
#include "flight/CockpitKeys.h"

#include "core/CockpitLayout.h"
#include "core/Firing.h"
#include "core/Game.h"
#include "core/Joystick.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "core/Sound.h"
#include "flight/Dashboard.h"
#include "flight/OwnShips.h"
#include "platform/KeyCodes.h"

#include <algorithm>

namespace kestrov {

namespace {

using vk::LetterCode;
using HeldKeySet = decltype(Game::HeldKeys);

Ship& Flown(Game& g) { return g.flown(); }

// ---- Conditions --------------------------------------------------------------

bool HasPilot(Game& g, int) { return Flown(g).Pilot != -1; }
bool HasNoPilot(Game& g, int) { return Flown(g).Pilot == -1; }
bool CashBelowChordLimit(Game& g, int) { return g.Cash < Currency(MoneyChordLimit); }
bool SlotZeroInUse(Game& g, int) { return g.Ships[0].Heading != 0; }
// Key 2 is slot 1 ... key 9 slot 8; the slot must lie below ShipsUB (the
// last slot of the fleet table is kept free), tested before the slot is read.
bool SlotInUse(Game& g, int key)
{
    // Key 2 gives k = 1 and key 9 gives k = 8. The bound is tested first, so Ships[k] is read only
    // when ShipsUB > k.
    const std::int32_t k = key - vk::Key0 - 1;
    return g.ShipsUB() > k && g.Ships[k].Heading != 0;
}
bool AutopilotEngaged(Game& g, int) { return Flown(g).AutopilotOn == 1; }
// The viewport and zoom rows act only when DrawSolid is not True16.
bool Stretched(const Game& g) { return g.DrawSolid != True16; }
bool ViewportCanGrow(Game& g, int)
{
    // Growth stops once the viewport width reaches ViewportMax.
    return Stretched(g) && g.CockpitLayout.scr.width() < g.ViewportMax;
}
// Each step is 4, so from 104 one press reaches 100, and the next press is refused.
bool ZoomCanGoIn(Game& g, int) { return Stretched(g) && g.ZoomHeight > 100; }
bool ViewportCanShrink(Game& g, int)
{
    // The viewport never shrinks below 200 wide; each step takes 2 off the width.
    return Stretched(g) && g.CockpitLayout.scr.width() > 200;
}
// Zooming out stops at the visible square as well as at the viewport: the
// picture cannot show more than the view holds.
bool ZoomCanGoOut(Game& g, int)
{
    // For example, with ViewportSize 400 and ViewSize 300, zooming out stops once ZoomHeight
    // reaches 300.
    return Stretched(g) && g.ZoomHeight < std::min(g.ViewportSize, g.ViewSize);
}
bool CanChargeShields(Game& g, int)
{
    // Shields cost 10 weapon charge, so the charge must be above 10 to stay positive.
    const Ship& s = Flown(g);
    return s.WeaponCharge > 10 && s.Shields < 100;
}
bool CanChargeWeapons(Game& g, int)
{
    // Weapons cost 10 shield points, so shields must be above 20 to stay above 10.
    const Ship& s = Flown(g);
    return s.Shields > 20 && s.WeaponCharge < 100;
}

// ---- Actions --------------------------------------------------------------------

void Pause(Game& g, int) { ShowPauseDialog(g); }
void Missile(Game& g, int) { FireMissile(g); }
void Save(Game& g, int) { OpenSaveDialog(g); }
void HullChord(Game& g, int) { Flown(g).Hull = 0; }
void RouteEditor(Game& g, int) { OpenRouteEditor(g); }
void NoPilotMessage(Game& g, int)
{
    AddMessage(g, QStringLiteral("There is no pilot assigned to this ship!"));
}
void ToggleRoute(Game& g, int)
{
    Ship& s = Flown(g);
    // Starting a route only sets the flag; stopping it also drops the autopilot and cuts thrust.
    if (s.Route.Running == False16) {
        s.Route.Running = True16;
    } else {
        s.Route.Running = False16;
        s.AutopilotOn = 0;
        s.ThrustMode = ThrustOff;
    }
}
void MoneyChord(Game& g, int)
{
    Receive(g, Currency(MoneyChordAmount));
}
void SwitchToSlotZero(Game& g, int) { SwitchToShip(g, 0); }
void SwitchToSlot(Game& g, int key) { SwitchToShip(g, static_cast<std::int16_t>(key - vk::Key0 - 1)); }
void ToggleTimeCompression(Game& g, int)
{
    // Any value other than True16 counts as off, so this switch always lands on True16 or False16.
    g.TimeCompression = g.TimeCompression != True16 ? True16 : False16;
}
void Cargo(Game& g, int) { OpenCargoList(g); }
void Nav(Game& g, int) { OpenNavScreen(g); }
void LandingSystem(Game& g, int) { ToggleLandingSystem(g); }
void Autopilot(Game& g, int)
{
    Ship& s = Flown(g);
    if (s.AutopilotOn == 0) {
        s.AutopilotOn = 1;
    } else {
        s.AutopilotOn = 0;
        s.ThrustMode = ThrustOff;
    }
}
void CancelAutopilot(Game& g, int)
{
    Ship& s = Flown(g);
    s.Route.Running = False16;
    s.AutopilotOn = 0;
    s.ThrustMode = ThrustOff;
}
void ToggleFps(Game& g, int)
{
    // Turning the counter on resets the frame count and start time, so the rate is measured from
    // this moment.
    if (g.ShowFps == 1) {
        g.ShowFps = 0;
    } else {
        g.ShowFps = 1;
        g.FrameCount = 0;
        g.FpsStartTime = g.ui().Now();
    }
}
void Joystick(Game& g, int) { CenterJoystick(g); }
// The viewport stays centred on the same point: 2 pixels more or less each
// way, the top-left corner 1 pixel out or in.
void ResizeViewport(Game& g, int step)
{
    QRect& scr = g.CockpitLayout.scr;
    // For example, x 100 and width 400 with step 1 become x 99 and width 402.
    scr.setRect(scr.x() - step, scr.y() - step, scr.width() + 2 * step, scr.height() + 2 * step);
    g.CockpitLayout.lblViewPort = PlainText(scr.width());
}
void GrowViewport(Game& g, int) { ResizeViewport(g, 1); }
void ShrinkViewport(Game& g, int) { ResizeViewport(g, -1); }
void Zoom(Game& g, int step)
{
    // Both sides move by the same step: -4 zooms in and +4 zooms out.
    g.ZoomHeight += step;
    g.ZoomWidth += step;
    g.Cockpit.lblZoom = Str(g.ZoomHeight);
}
void ZoomIn(Game& g, int) { Zoom(g, -4); }
void ZoomOut(Game& g, int) { Zoom(g, 4); }
void FireOn(Game& g, int) { g.FireKey = 1; }
void TurnClockwiseCmd(Game& g, int) { g.TurnCmd = TurnClockwise; }
void TurnCounterClockwiseCmd(Game& g, int) { g.TurnCmd = TurnCounterClockwise; }
void Thrust(Game& g, std::int32_t mode)
{
    PlaySound(g, SoundEngine);
    Flown(g).ThrustMode = mode;
}
void ThrustForwardCmd(Game& g, int) { Thrust(g, ThrustForward); }
void ThrustReverseCmd(Game& g, int) { Thrust(g, ThrustReverse); }
void ThrustForwardAltCmd(Game& g, int) { Thrust(g, ThrustForwardAlt); }
void ThrustReverseAltCmd(Game& g, int) { Thrust(g, ThrustReverseAlt); }
void ChargeShields(Game& g, int)
{
    Ship& s = Flown(g);
    s.WeaponCharge -= 10;
    s.Shields += 10;
    // Shields are capped at 100. The weapon charge cannot go below zero here, because
    // CanChargeShields requires more than 10.
    if (s.Shields > 100)
        s.Shields = 100;
}
void ChargeWeapons(Game& g, int)
{
    Ship& s = Flown(g);
    s.WeaponCharge += 10;
    if (s.WeaponCharge > 100)
        s.WeaponCharge = 100;
    // Only the weapon charge is capped; CanChargeWeapons keeps shields above 10 after the cost.
    s.Shields -= 10;
}

// Release actions.
void EndLeftTurn(Game& g, int)
{
    // Only the turn this key started is cleared, so releasing Left while Right's clockwise turn is
    // active keeps that turn.
    if (g.TurnCmd == TurnCounterClockwise)
        g.TurnCmd = TurnNone;
}
void EndRightTurn(Game& g, int)
{
    if (g.TurnCmd == TurnClockwise)
        g.TurnCmd = TurnNone;
}
void EndThrust(Game& g, int)
{
    // Releasing any thrust key stops all thrust, whichever mode is active.
    Flown(g).ThrustMode = ThrustOff;
    StopEngineSound(g);
}
void FireOff(Game& g, int) { g.FireKey = 0; }

// Any requires no modifier but does not forbid one, so Ctrl+X also matches Any rows for X. With a
// pilot, row 5 opens the route editor and ends, so row 6 never runs. Without a pilot, row 5a shows
// the message and row 6's condition fails.
constexpr int Any = 0;
constexpr int Ctrl = CtrlBit;
constexpr int CtrlAlt = CtrlBit | AltBit;
constexpr int ShiftCtrlAlt = ShiftBit | CtrlBit | AltBit;
constexpr int Alt = AltBit;

// Row 18 and row 18a share the Plus keys: Alt+Plus grows the viewport, while Plus with AltBit
// forbidden zooms in.
constexpr int Digit(int d) { return vk::Key0 + d; }
constexpr int Plus = vk::OemPlus;
constexpr int PlusPad = vk::Add;
constexpr int Minus = vk::OemMinus;
constexpr int MinusPad = vk::Subtract;

// id, keys, required, forbidden, condition, action, ends
const KeyRow kKeyDown[] = {
    {"1", {vk::Escape}, Any, 0, nullptr, Pause, true},
    {"2", {vk::Return}, Any, 0, nullptr, Missile, false},
    {"3", {LetterCode('S')}, Ctrl, 0, nullptr, Save, false},
    {"4", {LetterCode('D')}, CtrlAlt, 0, nullptr, HullChord, false},
    {"5", {LetterCode('X')}, Ctrl, 0, HasPilot, RouteEditor, true},
    {"5a", {LetterCode('X')}, Ctrl, 0, HasNoPilot, NoPilotMessage, false},
    {"6", {LetterCode('X')}, Any, 0, HasPilot, ToggleRoute, false},
    {"7", {LetterCode('C')}, ShiftCtrlAlt, 0, CashBelowChordLimit, MoneyChord, true},
    {"8", {Digit(1)}, Any, 0, SlotZeroInUse, SwitchToSlotZero, false},
    {"9", {Digit(2), Digit(3), Digit(4), Digit(5), Digit(6), Digit(7), Digit(8), Digit(9)},
     Any, 0, SlotInUse, SwitchToSlot, false},
    {"10", {LetterCode('T')}, Any, 0, nullptr, ToggleTimeCompression, true},
    {"11", {LetterCode('C')}, Any, 0, nullptr, Cargo, false},
    {"12", {LetterCode('N')}, Any, 0, nullptr, Nav, false},
    {"13", {LetterCode('L')}, Any, 0, nullptr, LandingSystem, false},
    {"14", {LetterCode('P')}, Any, 0, nullptr, Autopilot, false},
    {"15", {vk::Left, vk::Up, vk::Right, vk::Down}, Any, 0, AutopilotEngaged, CancelAutopilot, false},
    {"16", {LetterCode('F')}, Alt, 0, nullptr, ToggleFps, false},
    {"17", {LetterCode('J')}, Alt, 0, nullptr, Joystick, false},
    {"18", {Plus, PlusPad}, Alt, 0, ViewportCanGrow, GrowViewport, false},
    {"18a", {Plus, PlusPad}, Any, AltBit, ZoomCanGoIn, ZoomIn, false},
    {"19", {Minus, MinusPad}, Alt, 0, ViewportCanShrink, ShrinkViewport, false},
    {"19a", {Minus, MinusPad}, Any, AltBit, ZoomCanGoOut, ZoomOut, false},
    {"20", {vk::Space}, Any, 0, nullptr, FireOn, false},
    {"21", {vk::Right}, Any, 0, nullptr, TurnClockwiseCmd, false},
    {"22", {vk::Left}, Any, 0, nullptr, TurnCounterClockwiseCmd, false},
    {"23", {vk::Up}, Any, 0, nullptr, ThrustForwardCmd, false},
    {"24", {vk::Down}, Any, 0, nullptr, ThrustReverseCmd, false},
    {"25", {vk::Prior, LetterCode('A')}, Any, 0, nullptr, ThrustForwardAltCmd, false},
    {"26", {vk::Next, LetterCode('Z')}, Any, 0, nullptr, ThrustReverseAltCmd, false},
    {"27", {LetterCode('S')}, Any, 0, CanChargeShields, ChargeShields, false},
    {"28", {LetterCode('W')}, Any, 0, CanChargeWeapons, ChargeWeapons, false},
};

// Evaluate gets shift 0 for key-up and every row here is Any, so modifiers never affect a release.
const KeyRow kKeyUp[] = {
    {"left", {vk::Left}, Any, 0, nullptr, EndLeftTurn, false},
    {"right", {vk::Right}, Any, 0, nullptr, EndRightTurn, false},
    {"thrust", {vk::Down, vk::Up, LetterCode('A'), LetterCode('Z'), vk::Prior, vk::Next},
     Any, 0, nullptr, EndThrust, false},
    {"space", {vk::Space}, Any, 0, nullptr, FireOff, false},
};

void Evaluate(Game& g, std::span<const KeyRow> table, int key, int shift)
{
    // Every row acts on the flown ship, so nothing runs without a valid current ship.
    if (!g.Ships.contains(g.CurShip))
        return; // no game: nothing to fly
    for (const KeyRow& row : table) {
        if (!row.answers(key, shift))
            continue;
        if (row.condition && !row.condition(g, key))
            continue;
        row.action(g, key);
        // A screen opened by the row may have ended the game.
        if (row.ends || g.GameStopped != 0 || !g.Ships.contains(g.CurShip))
            return;
    }
}

} // namespace

bool KeyRow::answers(int key, int shift) const
{
    // Every required bit must be down and no forbidden bit may be; for example, Ctrl|Alt satisfies
    // required Ctrl.
    if ((shift & required) != required || (shift & forbidden) != 0)
        return false;
    // Entries of 0 in keys never match.
    for (int k : keys)
        if (k != 0 && k == key)
            return true;
    return false;
}

std::span<const KeyRow> KeyDownTable() { return kKeyDown; }
std::span<const KeyRow> KeyUpTable() { return kKeyUp; }

bool ReleaseEndsACommand(int keyCode)
{
    // Codes outside the HeldKeys bitset are refused before any bit is touched.
    if (keyCode <= 0 || static_cast<std::size_t>(keyCode) >= HeldKeySet().size())
        return false;
    for (const KeyRow& row : KeyUpTable())
        if (row.answers(keyCode, 0))
            return true;
    return false;
}

void Form_KeyDown(Game& g, int keyCode, int shift)
{
    // Held before its rows act: a screen the press opens finds it down.
    if (ReleaseEndsACommand(keyCode)) {
        // A new press clears any early-end mark, so this key's next release runs its rows. The key
        // is recorded as held only while a ship is flown.
        g.KeysEndedEarly.reset(static_cast<std::size_t>(keyCode));
        if (g.Ships.contains(g.CurShip))
            g.HeldKeys.set(static_cast<std::size_t>(keyCode));
    }
    Evaluate(g, KeyDownTable(), keyCode, shift);
}

void Form_KeyUp(Game& g, int keyCode, int)
{
    if (ReleaseEndsACommand(keyCode)) {
        g.HeldKeys.reset(static_cast<std::size_t>(keyCode));
        // Its command already ended on the ship it started on.
        if (g.KeysEndedEarly.test(static_cast<std::size_t>(keyCode))) {
            g.KeysEndedEarly.reset(static_cast<std::size_t>(keyCode));
            return;
        }
    }
    Evaluate(g, KeyUpTable(), keyCode, 0);
}

void ReleaseHeldKeys(Game& g)
{
    if (g.HeldKeys.none())
        return;
    // The held set is copied and then cleared, so the releases below read the copy while
    // Form_KeyUp clears the live set.
    HeldKeySet held = g.HeldKeys;
    g.HeldKeys.reset();
    for (const KeyRow& row : KeyUpTable()) {
        for (int key : row.keys) {
            if (key <= 0 || !held.test(static_cast<std::size_t>(key)))
                continue;
            // Clearing the bit in the copy releases a key only once, even if it appeared in
            // several rows.
            held.reset(static_cast<std::size_t>(key));
            Form_KeyUp(g, key, 0);
            // The mark is set after Form_KeyUp, because setting it before would make that call
            // swallow this release.
            g.KeysEndedEarly.set(static_cast<std::size_t>(key));
        }
    }
}

} // namespace kestrov
