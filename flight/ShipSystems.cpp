/*
 * Runs the fleet's per-tick systems from UpdateShipSystems. In order, it handles the flown ship's
 * target tracking and range display, then the fire key, then wear, thrust and recharge for each
 * ship with a nonzero heading, and finally the dashboard. Work is gated by comparing g.TickPhase
 * with the phase constants below, so most display updates happen once per cycle. ApplyThrust
 * changes velocity within the velocity bound and burns fuel. DrawShipGauges draws into the
 * cockpit's picDash image and creates that image on its first use.
 */
#include "flight/ShipSystems.h"

#include "core/Firing.h"
#include "core/Game.h"
#include "core/Headings.h"
#include "core/Lidar.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Refuel.h"
#include "core/ShipSprites.h"
#include "core/WorldBounds.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

#include <cmath>

namespace kestrov {

namespace {

constexpr std::int32_t RechargePhase = 3;
constexpr std::int32_t RangePhase = 8;          // also: charge icons hidden
constexpr std::int32_t TargetPicturePhase = 9;
constexpr std::int32_t DashboardPhase = 10;

// Each recharge step costs this much fuel, and the tank must hold more than this for the step to
// happen.
constexpr double RechargeFuelCost = 0.1;
constexpr double RechargeBelow = 100;
// At phase 10, velocities strictly between minus and plus this value on both axes snap to rest.
constexpr double RestBelow = 0.2;
// Hull wear happens when Int(Rnd x 26 + 1) equals 4, one of its 26 possible results.
constexpr int WearChances = 26;

// The flown ship's target point and velocity when it chases an enemy or
// a cargo pod, with the enemy's strength bar and, on phase 9, its picture.
void TrackTarget(Game& g, Ship& ship)
{
    const std::int32_t t = ship.Target;
    const Planet& home = g.Planets[0];
    if (IsEnemyTarget(t)) {
        // An enemy target code is the slot plus EnemyTargetBase. A slot that is no longer in
        // Enemies leaves the ship's previous destination and target velocity as they were.
        const std::int32_t j = t - EnemyTargetBase;
        if (!g.Enemies.contains(j))
            return;
        const Enemy& e = g.Enemies[j];
        ship.TargetVelY = CLng(e.VelY);
        ship.TargetVelX = CLng(e.VelX);
        // The destination is the enemy's position taken relative to the home planet and the ship,
        // then shifted by ViewMargin.
        ship.DestY = e.PosY - home.PosY - ship.PosY + g.ViewMargin;
        ship.DestX = e.PosX - home.PosX - ship.PosX + g.ViewMargin;
        std::int32_t band = 0;
        DrawGauge(g.Cockpit.picTargetViewer, 20, 30, e.Strength, e.StrengthMax, band, 80);
        // The picture changes only on phase 9, and only for a heading that can index the sprite
        // list. An empty list keeps the old picture.
        if (g.TickPhase == TargetPicturePhase && e.Heading >= 1 && e.Heading <= HeadingCount) {
            const QString& list = ShipSpriteList(e.Model);
            if (!list.isEmpty()) {
                g.Cockpit.imgTarget = {list, e.Heading};
                if (g.NavScreenOpen == True16)
                    g.NavScreen.imgTarget = {list, e.Heading};
            }
        }
    } else if (IsPodTarget(t)) {
        // Pods lie in a frame 100 pixels off the ships' frame.
        const std::int32_t i = t - PodTargetBase;
        if (!g.PodY.contains(i))
            return;
        ship.DestX = g.PodX[i] - home.PosX - ship.PosX + g.ViewMargin + 160;
        ship.DestY = g.PodY[i] - home.PosY - ship.PosY + g.ViewMargin + 160;
        ship.TargetVelY = CLng(g.PodVelY[i]);
        ship.TargetVelX = CLng(g.PodVelX[i]);
    }
}

// A recharge step of Int(Rnd x 2 + base) for 0.1 fuel, on phase 3 while the
// value is below 100 and the fuel above 0.1. Returns whether it recharged.
bool Recharge(Game& g, Ship& ship, double& value, double base)
{
    if (value < RechargeBelow && g.TickPhase == RechargePhase && ship.Fuel > RechargeFuelCost) {
        // Int(Rnd x 2 + base) with base 2 adds 2 or 3, and with base 5 adds 5 or 6. The limit is
        // checked before adding, so 99 can become 105.
        value += Int(static_cast<double>(g.Rnd()) * 2 + base);
        ship.Fuel -= RechargeFuelCost;
        return true;
    }
    return false;
}

// Wear, thrust and recharge of ship i.
void RunShip(Game& g, std::int32_t i)
{
    Ship& ship = g.Ships[i];
    if (Int(static_cast<double>(g.Rnd()) * WearChances + 1) == 4)
        ship.Hull -= 0.01;

    // Both forward modes push forward and both reverse modes push backward; any other mode coasts.
    switch (ship.ThrustMode) {
    case ThrustForward:
    case ThrustForwardAlt:
        ApplyThrust(g, 0, i);
        break;
    case ThrustReverse:
    case ThrustReverseAlt:
        ApplyThrust(g, 1, i);
        break;
    default:
        break;
    }

    const bool flown = i == g.CurShip;
    // Shields recharge before the weapon, so on a nearly empty tank the weapon can miss its step.
    // An icon lit on phase 3 stays lit until phase 8 finds no recharge and hides it.
    if (Recharge(g, ship, ship.Shields, 2)) {
        if (flown)
            g.Cockpit.imgCIsVisible = true;
    } else if (flown && g.TickPhase == RangePhase) {
        g.Cockpit.imgCIsVisible = false;
    }
    if (Recharge(g, ship, ship.WeaponCharge, 5)) {
        if (flown)
            g.Cockpit.imgCIwVisible = true;
    } else if (flown && g.TickPhase == RangePhase) {
        g.Cockpit.imgCIwVisible = false;
    }
}

// Phase 10, the flown ship: label colours, gauges, rest snap and speed.
void UpdateDashboard(Game& g)
{
    Ship& ship = g.flown();
    g.Cockpit.lblGearColor = ship.IlsOn != 0 ? SwitchOnColor : SwitchOffColor;
    g.LidarHover = HoverNone;
    if (g.GaugesEnabled == 1)
        DrawShipGauges(g);
    const QRgb autopilot = ship.AutopilotOn == 1 ? SwitchOnColor : SwitchOffColor;
    g.Cockpit.lblAutopilotColor = autopilot;
    if (g.NavScreenOpen == True16)
        g.NavScreen.lblAutopilotColor = autopilot;

    // The bounds are strict, so a velocity of exactly 0.2 is not snapped.
    if (-RestBelow < ship.VelY && ship.VelY < RestBelow && -RestBelow < ship.VelX && ship.VelX < RestBelow) {
        ship.VelY = 0;
        ship.VelX = 0;
    }
    // Within the velocities' bound (core/WorldBounds.h) the speed fits its
    // 32-bit record: 2e9 at most, a readout of 60,000,000.00.
    const double s = std::fabs(ship.VelY) + std::fabs(ship.VelX);
    ship.Speed = CLng(s);
    // The readout is the sum of the two axis speeds times 30 / 1000; e.g. |VelY| 3 plus |VelX| 4
    // is 7, which shows 0.21.
    ShowFormatted(g.Cockpit.lblSpeed, s * 30 / 1000, u"###,##0.00");
}

} // namespace

void UpdateShipSystems(Game& g)
{
    Ship& flown = g.flown();
    TrackTarget(g, flown);

    // The range text needs a target and phase 8.
    if (flown.Target != TargetNone && g.TickPhase == RangePhase)
        ShowTargetRange(g, 150 - g.Planets[0].PosY, 150 - g.Planets[0].PosX, flown.DestY, flown.DestX);

    if (g.FireKey == 1)
        FireWeapon(g, flown.ShotKind);

    // A ship with heading 0 is skipped entirely: no wear, thrust or recharge.
    const std::int32_t ub = g.ShipsUB();
    for (std::int32_t i = 0; i <= ub; ++i) {
        if (g.Ships[i].Heading != 0)
            RunShip(g, i);
    }

    if (g.TickPhase == DashboardPhase)
        UpdateDashboard(g);
}

void ApplyThrust(Game& g, std::int32_t reverse, std::int32_t index)
{
    Ship& ship = g.Ships[index];
    // Below 0.01 fuel the ship gets the emergency refuel instead of thrust. ThrustMode is switched
    // off so that the next tick does not thrust again.
    if (ship.Fuel < 0.01) {
        AddMessage(g, ship.Name + QStringLiteral(" out of fuel, calling for help..."));
        AutoRefuel(g, index, true, true);
        g.Ships[index].ThrustMode = ThrustOff;
        return;
    }
    // An out-of-range heading keeps a zero step, so fuel is still burned while the velocity stays
    // unchanged.
    HeadingStep step{0, 0};
    if (ship.Heading >= 1 && ship.Heading <= HeadingCount)
        step = ThrustStepOf(ship.Heading);
    // The step scales with thrust over mass; e.g. a table step of 1 with thrust 2000 and mass 1000
    // adds 2 per tick.
    const double stepY = step.dy / ship.Mass * ship.EngineThrust;
    const double stepX = step.dx / ship.Mass * ship.EngineThrust;
    ship.Fuel -= ship.EngineFuelUse / 100000.0;
    if (reverse == 0) {
        // HeldTo keeps each axis within the velocity bound, however long the thrust lasts.
        ship.VelY = HeldTo(Bound::Velocity, ship.VelY + stepY);
        ship.VelX = HeldTo(Bound::Velocity, ship.VelX + stepX);
    } else {
        ship.VelY = HeldTo(Bound::Velocity, ship.VelY - stepY);
        ship.VelX = HeldTo(Bound::Velocity, ship.VelX - stepX);
    }
}

void DrawShipGauges(Game& g)
{
    QImage& dash = g.Cockpit.picDash;
    // The first call builds the 132 x 37 dash from the picDash picture; later calls draw over the
    // existing image.
    if (dash.isNull()) {
        dash = QImage(132, 37, QImage::Format_RGB32);
        dash.fill(Qt::black);
        BitBlt(dash, 0, 0, 132, 37, Pictures().picture(QStringLiteral("picDash"), 1), 0, 0);
    }
    const Ship& ship = g.flown();
    std::int32_t band = 0;
    // Shields and weapon charge are measured against a fixed 100. Fuel is measured against the
    // tank size and hull against the model's maximum hull.
    DrawGauge(dash, 3, 1, ship.Shields, 100, band, 130);
    DrawGauge(dash, 12, 1, ship.WeaponCharge, 100, band, 130);
    DrawGauge(dash, 21, 1, ship.Fuel, ship.FuelCapacity, band, 130);
    DrawGauge(dash, 30, 1, ship.Hull, g.ShipModels[ship.Model].MaxHull, band, 130);
}

} // namespace kestrov
