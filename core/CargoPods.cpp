/*
 * Runs the wreck pods each tick. Every active pod moves by its own velocity plus the flown ship's,
 * and the result is held within the place bounds. During the lidar phase the pod is plotted on the
 * lidar first, even when it is out of view. Inside the view, a pod the ship passes over is picked
 * up. A pod still active afterwards is drawn and steps its animation frame in PodActive, cycling 1
 * to PodLastFrame.
 */
#include "core/CargoPods.h"

#include "core/CargoHold.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Lidar.h"
#include "core/Numbers.h"
#include "core/WorldBounds.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

namespace kestrov {

namespace {

const QString PodList = QStringLiteral("imlCargo");
const QString PodLabel = QStringLiteral("Cargo");

constexpr QRgb LockBoxColour = 0xFF464646;   // RGB(70, 70, 70)
constexpr QRgb HoverTextColour = 0xFFD2D2D2; // RGB(210, 210, 210)
constexpr QRgb HoverBoxColour = 0xFFFFED60;  // RGB(255, 237, 96)
constexpr QRgb PodBlipColour = 0xFF6400AA;   // RGB(100, 0, 170)
constexpr double BlipOffset = 48;

// The flown ship is over a pod whose corner lies strictly between these
// offsets past H = (ViewSize - 100) / 2 on both axes.
constexpr double PickUpFrom = 14;
constexpr double PickUpTo = 41;

// Pods outside the lidar's reach (LidarRange times 50, plus ViewMargin on the low side) are
// skipped. The rest map onto the 100-pixel grid with 50 at the centre. For example, LidarRange 10
// and x equal to ViewMargin + 48 + 50 give 50 / 5 + 50 = 60.
void PlotOnLidar(Game& g, std::int32_t j)
{
    const double reach = g.LidarRange * 50.0;
    const double low = -(reach + g.ViewMargin);
    const double y = g.PodY[j];
    const double x = g.PodX[j];
    if (!(low <= y && y <= reach && low <= x && x <= reach))
        return;
    const double scale = g.LidarRange * 0.5;
    const std::int32_t lx = CLng((x - g.ViewMargin - BlipOffset) / scale + 50);
    const std::int32_t ly = CLng((y - g.ViewMargin - BlipOffset) / scale + 50);
    if (!(0 < lx && lx < 100 && 0 < ly && ly < 100))
        return;
    QImage& lidar = g.LidarBuffer;
    // A targeted pod gets the lock box and never the hover label. Hovering takes the cursor within
    // one lidar pixel, and only the first pod found while LidarHover is still free claims it.
    if (g.flown().Target == PodTargetBase + j) {
        DrawBox(lidar, lx - 2, ly - 2, lx + 2, ly + 2, LockBoxColour);
    } else if (g.LidarMouseY - 2 < ly && ly < g.LidarMouseY + 2 && g.LidarMouseX - 2 < lx
               && lx < g.LidarMouseX + 2 && g.LidarHover == HoverNone) {
        PrintOnLidar(g, lx, ly, HoverTextColour, PodLabel);
        g.LidarHover = PodTargetBase + j;
        DrawBox(lidar, lx - 2, ly - 2, lx + 2, ly + 2, HoverBoxColour);
    }
    // The blip is set after any box, so it stays visible on top.
    SetPixelV(lidar, lx, ly, PodBlipColour);
}

// A random load of 1..9 units of one of the commodities 1..6; the pod is
// gone once all of it is aboard, and the ship stops steering for it.
void PickUp(Game& g, std::int32_t j)
{
    const auto item = static_cast<std::int32_t>(Int(g.Rnd() * 6.0 + 1));
    const auto qty = static_cast<std::int32_t>(Int(g.Rnd() * 9.0 + 1));
    // The loaded units record a paid price of 0, which pulls down their average purchase price.
    if (AddCargo(g, item, qty, true, g.CurShip, Currency(0)) != CargoLoaded)
        return; // the hold ran full: the pod stays for another try
    g.PodActive[j] = 0;
    ClearTarget(g);
    Ship& ship = g.flown();
    ship.AutopilotOn = 0;
    ship.ThrustMode = ThrustOff;
}

} // namespace

void UpdateCargoPods(Game& g)
{
    // For example, a ViewSize of 500 gives h 200, so a pickup happens while both corner
    // coordinates lie strictly between 214 and 241.
    const double h = (g.ViewSize - 100) / 2.0;
    for (std::int32_t j = 0; j < PodCount; ++j) {
        if (g.PodActive[j] == 0)
            continue;
        const Ship& ship = g.flown();
        g.PodY[j] = HeldTo(Bound::Place, g.PodY[j] + g.PodVelY[j] + ship.VelY);
        g.PodX[j] = HeldTo(Bound::Place, g.PodX[j] + g.PodVelX[j] + ship.VelX);
        if (g.TickPhase == LidarPhase)
            PlotOnLidar(g, j);

        const double y = g.PodY[j];
        const double x = g.PodX[j];
        if (!(-g.ViewMargin <= y && y <= g.ViewSize && -g.ViewMargin <= x && x <= g.ViewSize))
            continue;
        if (h + PickUpFrom < x && x < h + PickUpTo && h + PickUpFrom < y && y < h + PickUpTo)
            PickUp(g, j);
        // A pod picked up this tick is neither drawn nor animated.
        if (g.PodActive[j] == 0)
            continue;
        const std::int32_t frame = g.PodActive[j];
        if (frame >= 1 && frame <= PodLastFrame)
            TransparentBlt(g.viewBuffer(), CLng(x + g.ViewMargin), CLng(y + g.ViewMargin),
                           Pictures().picture(PodList, frame));
        // After frame 9 the animation wraps back to 1, so PodActive never returns to 0 here.
        g.PodActive[j] = frame + 1 > PodLastFrame ? 1 : frame + 1;
    }
}

} // namespace kestrov
