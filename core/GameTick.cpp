#include "core/GameTick.h"

#include "core/CargoPods.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Joystick.h"
#include "core/JumpGates.h"
#include "core/Lidar.h"
#include "core/Messages.h"
#include "fleet/Autopilot.h"
#include "fleet/Pilots.h"
#include "flight/Enemies.h"
#include "flight/EnemyShots.h"
#include "flight/EngineNews.h"
#include "flight/NavScreen.h"
#include "flight/PlayerShots.h"
#include "flight/ShipSystems.h"
#include "flight/SpaceView.h"
#include "flight/Turning.h"
#include "planets/Economy.h"
#include "planets/Landing.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

namespace kestrov {

namespace {

// The navigation map is redrawn from nothing every tick.
void ClearNavBuffer(Game& g)
{
    if (g.NavScreenOpen != False16 && !g.NavBuffer.isNull())
        g.NavBuffer.fill(Qt::black);
}

// The joystick, when it is enabled.
void JoystickPoll(Game& g)
{
    if (g.JoystickEnabled != False16)
        PollJoystick(g);
}

// The frame's background: the star field.
void FrameBackground(Game& g)
{
    ClearFrameBuffer(g);
    DrawStarField(g);
}

// The phase of the 11-tick cycle and, every 160 ticks, a game day.
void PhaseAndDay(Game& g)
{
    g.TickPhase += 1;
    g.DayCountdown -= 1;
    if (g.DayCountdown < 1) {
        MaybeNewEngineEvent(g);
        EconomyTick(g);
        g.DayCountdown = TicksPerDay;
        g.PayrollDay += 1;
        if (g.PayrollDay >= 7) {
            g.PayrollDay = 1;
            WeeklyPayroll(g);
        }
    }
}

// The lidar tick: backdrop and target line.
void LidarBackdrop(Game& g)
{
    if (g.TickPhase != TickPhases)
        return;
    const QImage& backdrop = Pictures().picture(QStringLiteral("imlLidarScreen"), 1);
    BitBlt(g.LidarBuffer, 0, 0, backdrop.width(), backdrop.height(), backdrop, 0, 0);
    g.TickPhase = LidarPhase;
    DrawTargetLine(g);
}

// From the sixth tick of the program run on, one yield per tick. The count
// stops once it is past the silent ticks, so it never overflows.
void Yield(Game& g)
{
    if (g.TickCount <= SilentTicks)
        g.TickCount += 1;
    if (g.TickCount > SilentTicks)
        g.ui().DoEvents();
}

// A ship below a third of its hull smokes.
void DamageSmoke(Game& g)
{
    const Ship& ship = g.flown();
    if (g.ShipModels[ship.Model].MaxHull / 3.0 > ship.Hull)
        DrawDamageSmoke(g);
}

// The destruction sequence starts once (UpdateShipHeading runs it).
void DestructionCheck(Game& g)
{
    if (g.flown().Hull < 0 && g.ExplosionCounter < 21)
        g.ExplosionCounter = 22;
}

// The lidar screen, on its tick.
void LidarBlit(Game& g)
{
    if (g.TickPhase == LidarPhase)
        BlitLidar(g);
}

// The navigation map while its screen is open, else the space view.
void Present(Game& g)
{
    if (g.NavScreenOpen != False16)
        DrawNavMap(g);
    else
        PresentFrame(g);
}

// Joystick commands last one tick.
void EndJoystickCommands(Game& g)
{
    if (g.InputChanged == 1) {
        g.TurnCmd = TurnNone;
        g.flown().ThrustMode = ThrustOff;
        g.InputChanged = 0;
    }
}

using TickStep = void (*)(Game&);

// The tick, in order.
constexpr TickStep TickSteps[] = {
    ClearNavBuffer,
    JoystickPoll,
    FrameBackground,
    PhaseAndDay,
    LidarBackdrop,
    Yield,
    KeepTheWorldInside,    // the flown ship stops at the edge of the world; where the world drifts from
    UpdatePlanets,         // the world in flight: world shift, landing, planets
    UpdateJumpGates,       //    gates and the sun
    DrawThrustExhaust,
    MoveEnemyShots,
    DoEnemies,
    UpdateCargoPods,
    UpdateShots,           //    the player's shots and missiles
    DrawMessages,
    MoveAndDrawFleet,      //    the other own ships
    DoAutopilot,
    UpdateShipHeading,     //    destruction countdown and turning
    DamageSmoke,
    UpdateShipSystems,
    DestructionCheck,
    LidarBlit,
    Present,
    EndJoystickCommands,
};

} // namespace

void GameTick(Game& g)
{
    if (g.Clock.TickInProgress) {
        ++g.Clock.TicksDropped;
        return;
    }
    const InProgress running(g.Clock.TickInProgress);
    for (TickStep step : TickSteps) {
        step(g);
        if (g.GameStopped == 1) {
            // The game ended inside this step (pause dialog, closed cockpit,
            // last ship lost): nothing more of this tick; the joystick's
            // one-tick commands still end here.
            EndJoystickCommands(g);
            return;
        }
    }
}

bool MainLoopPass(Game& g)
{
    return MainLoopPass(g, [&g] { g.ui().DoEvents(); });
}

bool MainLoopPass(Game& g, const std::function<void()>& yield)
{
    if (g.GamePaused == False16)
        GameTick(g);
    else
        yield();
    return g.GameStopped != 1;
}

void CockpitTimerEvent(Game& g)
{
    if (g.GameStopped == 1) {
        g.Clock.Timer1Interval = 0;
        return;
    }
    if (g.GamePaused != False16)
        return;
    GameTick(g);
}

} // namespace kestrov
