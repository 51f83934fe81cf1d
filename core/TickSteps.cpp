// Placeholder bodies of the start and tick steps that other parts of the
// game fill in (see core/TickSteps.h). Each says which part replaces it.
// Until then they do nothing, except where a stand-in keeps the game
// playable: the backdrop is plain black, the finished view is copied 1:1 to
// the viewport, and the layout sizes the viewport.
#include "core/TickSteps.h"

#include "core/Game.h"
#include "platform/Display.h"

#include <QPainter>

namespace kestrov {

// ---- Space view effects and presentation: filled by the flight deck --------

// Stand-in until the star backdrop lands: the visible square in black.
void ClearFrameBuffer(Game& g)
{
    QImage& buffer = g.viewBuffer();
    QPainter p(&buffer);
    p.fillRect(100, 100, g.ViewSize, g.ViewSize, Qt::black);
}

void DrawStarField(Game&) {}
void InitStarField(Game&) {}
void ResetStarField(Game&) {}
void DrawThrustExhaust(Game&) {}
void DrawDamageSmoke(Game&) {}

// Stand-in until the real presentation lands: the solid 1:1 copy of the
// visible square onto the viewport.
void PresentFrame(Game& g)
{
    const QImage& buffer = g.viewBuffer();
    g.Cockpit.scr = buffer.copy(g.ViewMargin, g.ViewMargin, g.ViewSize, g.ViewSize);
    ++g.Cockpit.FramesPresented;
}

// ---- Lidar and target line: filled by the lidar and gauges ------------------
void DrawTargetLine(Game&) {}
void BlitLidar(Game&) {}

// ---- The world in flight: filled by planets in flight and landing, jump
// gates, cargo pods and the player's shots -----------------------------------
void UpdateJumpGates(Game&) {}
void UpdateCargoPods(Game&) {}
void UpdateShots(Game&) {}

// ---- Enemies: filled by the enemy ships and their shots ---------------------
void MoveEnemyShots(Game&) {}
void DoEnemies(Game&) {}

// ---- Own ships: filled by the ship systems, turning and explosion -----------
void MoveAndDrawFleet(Game&) {}
void UpdateShipHeading(Game&) {}
void UpdateShipSystems(Game&) {}
void SwitchToShip(Game&, std::int16_t) {}

// ---- Navigation map: filled by the navigation screen ------------------------
void DrawNavMap(Game&) {}

// ---- Fleet automation and crew: filled by the autopilot and the pilots ------
void DoAutopilot(Game&) {}
void WeeklyPayroll(Game&) {}

// ---- Joystick: filled by the joystick ----------------------------------------
// No joystick yet: the "unplugged" result, the reading left as it was.
std::int32_t ReadJoystick(Game&, std::int16_t, JoystickReading&) { return 167; }
void PollJoystick(Game&) {}

// ---- Cockpit layout: filled by the cockpit ----------------------------------
// Stand-in: only the viewport size rule (the largest side the screen allows,
// 600 for the solid presentation, 400 on a screen under 595 pixels).
void LayoutCockpit(Game& g)
{
    g.ViewportMax = QueryDisplay().height;
    if (g.ViewportMax < 595) {
        g.ViewportMax = 400;
        g.ScreenTooSmall = True16;
        g.DrawSolid = True16;
        g.options.DrawOption = 0;
        g.options.DrawOptionsEnabled = false;
    }
    if (g.DrawSolid == True16 && g.ScreenTooSmall == False16)
        g.ViewportMax = 600;
    g.ViewportSize = g.ViewportMax;
}

// ---- Pause dialog: filled by the pause dialog ---------------------------------
void LoadPauseDialogOptions(Game&) {}

} // namespace kestrov
