/*
 * Runs the jump gates and the sun through each game tick. UpdateJumpGates walks the system markers
 * and shifts each one with the world; for a marker inside the view window it tests centring, then
 * draws and animates it. The action a centred marker triggers depends on its index (below
 * GateCount a gate, otherwise the sun), while the picture drawn depends on its Kind. A marker's
 * Frame also serves as its in-use flag: 0 means empty, and Animate cycles a used marker through 1
 * to FrameCount, never back to 0.
 */
#include "core/JumpGates.h"

#include "core/BufferDrawing.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

namespace kestrov {

namespace {

constexpr std::int32_t GateCount = 4;     // markers 0 to 3; marker 4 is the sun
constexpr double CentringReach = 15;      // pixels, strict
constexpr double SunBurnPoints = 12;
constexpr std::int32_t SunAnimationPhase = 6;
constexpr QRgb GateLabelColour = 0xFF0A0A0A; // RGB(10, 10, 10)
constexpr int GateLabelX = 19, GateLabelY = 44;

const QString& GateLabel()
{
    static const QString text = QStringLiteral("JUMP GATE");
    return text;
}

void DrawMarker(Game& g, const SystemMarker& marker)
{
    QImage& view = g.viewBuffer();
    if (view.isNull())
        return;
    // Marker positions are relative to the view, so the buffer position adds ViewMargin; CLng
    // rounds halves to even.
    const int x = CLng(marker.PosX + g.ViewMargin);
    const int y = CLng(marker.PosY + g.ViewMargin);
    const int frame = CLng(marker.Frame);
    if (marker.Kind == MarkerSun) {
        TransparentBlt(view, x, y, Pictures().picture(QStringLiteral("imlSun"), frame));
    } else if (marker.Kind == MarkerGate) {
        TransparentBlt(view, x, y, Pictures().picture(QStringLiteral("imlHt1"), frame));
        // The label sits at (19, 44) from the gate picture's top-left corner.
        StampText(view, ViewTextFont(), x + GateLabelX, y + GateLabelY, GateLabelColour, GateLabel());
    }
}

void Animate(const Game& g, SystemMarker& marker)
{
    // Gates step every tick and the sun only on tick phase 6. With a FrameCount of 8, frame 8
    // wraps to 1.
    const bool step = marker.Kind == MarkerGate || (marker.Kind == MarkerSun && g.TickPhase == SunAnimationPhase);
    if (!step)
        return;
    marker.Frame += 1;
    if (marker.Frame > marker.FrameCount)
        marker.Frame = 1;
}

// After the jump gate screen, jumped or not: the ship at rest with its
// autopilot, landing system and turn command off.
void StopAfterJumpScreen(Game& g)
{
    Ship& ship = g.flown();
    g.TurnCmd = TurnNone;
    ship.VelY = 0;
    ship.VelX = 0;
    ship.AutopilotOn = 0;
    ship.IlsOn = 0;
    ship.ThrustMode = ThrustOff;
    // The gear light goes to the off colour to match the landing system switched off above.
    g.Cockpit.lblGearColor = SwitchOffColor;
}

} // namespace

bool MarkerInView(const Game& g, const SystemMarker& marker)
{
    return -g.ViewMargin <= marker.PosY && marker.PosY <= g.ViewSize && -g.ViewMargin <= marker.PosX
        && marker.PosX <= g.ViewSize;
}

bool MarkerIsCentred(const Game& g, const SystemMarker& marker)
{
    // Marker positions are picture corners, so a 100-pixel picture is centred on the view when its
    // corner is at (ViewSize - 100) / 2. With ViewSize 600 that is 250, so the test needs 235 <
    // PosX < 265 and the same for PosY.
    const double h = (g.ViewSize - 100) / 2.0;
    const double low = h - CentringReach;
    const double high = h + CentringReach;
    return low < marker.PosX && marker.PosX < high && low < marker.PosY && marker.PosY < high;
}

void SunBurn(Game& g)
{
    TakeDamage(g.flown(), SunBurnPoints);
}

void UpdateJumpGates(Game& g)
{
    for (std::int32_t k = 0; k < SystemMarkersUsed; ++k) {
        SystemMarker& marker = g.SystemMarkers[k];
        // Empty markers are skipped before the drift, so they do not move.
        if (marker.Frame == 0)
            continue;
        DriftWithTheWorld(g, marker.PosY, marker.PosX);
        if (!MarkerInView(g, marker))
            continue;
        if (g.TickPhase == LidarPhase && g.flown().IlsOn == 1 && MarkerIsCentred(g, marker)) {
            if (k < GateCount) {
                g.ui().OpenScreen(ScreenId::JumpGate);
                StopAfterJumpScreen(g);
                // Returning at once leaves this gate undrawn, and the later markers are neither
                // shifted nor drawn this tick.
                return;
            }
            // The sun burns on every lidar tick that it stays centred, and it is still drawn and
            // animated.
            SunBurn(g);
        }
        DrawMarker(g, marker);
        // Drawing comes before animating, so the frame shown is the one set on the previous tick.
        Animate(g, marker);
    }
}

} // namespace kestrov
