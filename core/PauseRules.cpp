#include "core/PauseRules.h"

#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameEnd.h"
#include "core/Numbers.h"
#include "core/Settings.h"
#include "core/Sound.h"

namespace kestrov {

namespace {

// A value put into a box by the program runs the box's click rule only when
// it changes what the box shows.
void PutSideBox(Game& g, std::int16_t value)
{
    if (g.PauseDialog.chkGTSleftAlign != value)
        PauseSideBoxClick(g, value);
}

void PutJoystickBox(Game& g, std::int16_t value)
{
    if (g.PauseDialog.chkJoyStick != value)
        PauseJoystickBoxClick(g, value);
}

} // namespace

void PauseDialogLoad(Game& g)
{
    g.PauseDialog = PauseDialogState{};
    g.PauseDialog.Loaded = true;
    if (const auto side = ReadCheckSetting(g, SettingKey::GtsAlign))
        PutSideBox(g, *side);
    if (const auto joystick = ReadCheckSetting(g, SettingKey::JoystickEnable))
        PutJoystickBox(g, *joystick);
    g.JoystickEnabled = g.PauseDialog.chkJoyStick == 1 ? True16 : False16;
}

void EnsurePauseDialogLoaded(Game& g)
{
    if (!g.PauseDialog.Loaded)
        PauseDialogLoad(g);
}

void LoadPauseDialogOptions(Game& g)
{
    // A dialog left loaded by the last game (ended from the cockpit) is
    // loaded afresh, so the stored options apply to every game.
    PauseDialogLoad(g);
    // The cockpit of a new game starts with its panel at the design side;
    // the dialog's box decides where it goes.
    AlignSidePanel(g, g.PauseDialog.chkGTSleftAlign);
}

void PauseSideBoxClick(Game& g, std::int16_t value)
{
    g.PauseDialog.chkGTSleftAlign = value;
    if (value != 0 && value != 1)
        return;
    AlignSidePanel(g, value);
    g.ui().RefreshScreen(ScreenId::Cockpit);
}

void PauseJoystickBoxClick(Game& g, std::int16_t value)
{
    g.PauseDialog.chkJoyStick = value;
    g.JoystickEnabled = value == 1 ? True16 : False16;
}

void PauseDialogActivate(Game& g)
{
    StopEngineSound(g);
}

void PauseDialogUnload(Game& g)
{
    if (!g.PauseDialog.Loaded)
        return;
    WriteSetting(g, SettingKey::GtsAlign, Str(g.PauseDialog.chkGTSleftAlign));
    WriteSetting(g, SettingKey::JoystickEnable, Str(g.PauseDialog.chkJoyStick));
    g.GamePaused = False16;
    g.PauseDialog.Loaded = false;
    g.ui().UnloadScreen(ScreenId::Pause);
    g.ui().ShowScreen(ScreenId::Cockpit);
}

void PauseResume(Game& g)
{
    PauseDialogUnload(g);
}

void PauseSave(Game& g)
{
    g.ui().OpenScreen(ScreenId::Save);
    PauseDialogActivate(g);
}

void PauseExitToMenu(Game& g)
{
    PauseDialogUnload(g);
    ReturnToMenu(g);
}

} // namespace kestrov
