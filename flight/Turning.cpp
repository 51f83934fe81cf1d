/*
 * Runs the flown ship's turning and destruction and moves the rest of the fleet, once per tick.
 * UpdateShipHeading advances the destruction countdown once ExplosionCounter has passed 21. When
 * the countdown ends it calls DestroyFlownShip, which frees the slot and either switches to the
 * first live ship or ends the game; otherwise it applies the turn command and draws the sprite.
 * MoveAndDrawFleet shifts every other live ship by the flown ship's velocity less its own, plots
 * it on the lidar on lidar ticks and draws it when it is in view. In all three functions, a
 * Heading of 0 marks a free slot.
 */
#include "flight/Turning.h"

#include "core/Game.h"
#include "core/GameEnd.h"
#include "core/Headings.h"
#include "core/Lidar.h"
#include "core/Numbers.h"
#include "core/ShipSprites.h"
#include "core/WorldBounds.h"
#include "flight/OwnShips.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

namespace kestrov {

namespace {

constexpr QRgb FleetDotColour = 0xFF00FF00; // RGB(0, 255, 0)

// Destruction countdown of the flown ship: set to 22 by the tick's death
// check, counted on here; past 27 the ship is gone.
constexpr std::int16_t CountdownRunsAbove = 21;
constexpr std::int16_t CountdownEndsAbove = 27;

// The flown ship is gone: its slot is freed (and its pilot, if any, no longer
// flies it); the first live ship takes over, or the game is over.
void DestroyFlownShip(Game& g)
{
    // Zeroed so the next flown ship does not inherit a running countdown: left above 21, it would
    // go on counting and pass 27 again within a few ticks.
    g.ExplosionCounter = 0;
    Ship& lost = g.flown();
    // Freed before the search below, which also visits CurShip, so the lost ship cannot be chosen
    // again.
    lost.Heading = 0;
    if (lost.Pilot != -1) {
        // The pilot's record is cleared only if it still names this ship; the ship's own Pilot
        // link is dropped either way.
        if (g.Pilots.contains(lost.Pilot) && g.Pilots[lost.Pilot].Ship == g.CurShip)
            g.Pilots[lost.Pilot].Ship = -1;
        lost.Pilot = -1;
    }
    const std::int32_t ub = g.ShipsUB();
    // Lowest index wins: the first slot with a nonzero Heading becomes the flown ship.
    for (std::int32_t i = 0; i <= ub; ++i) {
        if (g.Ships[i].Heading != 0) {
            SwitchToShip(g, static_cast<std::int16_t>(i));
            return;
        }
    }
    // No live ship is left: the message is shown, then the game goes back to the menu.
    g.ui().MessageInFlight(QString::fromLatin1(EliminatedMessage));
    ReturnToMenu(g);
}

} // namespace

void DrawShipSprite(Game& g, const Ship& ship)
{
    // A Heading outside 1..HeadingCount, such as 0 for a free slot, would pick no picture, so
    // nothing is drawn; a model with no sprite list is skipped as well.
    const QString& list = ShipSpriteList(ship.Model);
    if (list.isEmpty() || ship.Heading < 1 || ship.Heading > HeadingCount)
        return;
    TransparentBlt(g.viewBuffer(), ToPixel(ship.PosX), ToPixel(ship.PosY), Pictures().picture(list, ship.Heading));
}

void UpdateShipHeading(Game& g)
{
    // The countdown starts at 22 and gains one per tick: 23, 24 and so on until it reaches 28,
    // which passes 27 and destroys the ship. On every tick before that, the ship still turns and
    // is drawn below.
    if (g.ExplosionCounter > CountdownRunsAbove) {
        g.ExplosionCounter += 1;
        if (g.ExplosionCounter > CountdownEndsAbove) {
            DestroyFlownShip(g);
            return;
        }
    }

    Ship& ship = g.flown();
    // With Quick-Turn, each tick moves the heading by two picture steps instead of one.
    const int step = g.options.quickTurnOn() ? 2 : 1;
    int heading = ship.Heading;
    // Clockwise lowers the heading number and counter-clockwise raises it.
    if (g.TurnCmd == TurnClockwise)
        heading -= step;
    else if (g.TurnCmd == TurnCounterClockwise)
        heading += step;
    // The turned value may fall outside the heading range (with a step of 2, heading 1 turned
    // clockwise gives -1), so WrapTurnedHeading folds it back before it is stored.
    ship.Heading = static_cast<std::int16_t>(WrapTurnedHeading(heading));

    DrawShipSprite(g, ship);
}

void MoveAndDrawFleet(Game& g)
{
    const std::int32_t ub = g.ShipsUB();
    const double flownVelY = g.flown().VelY;
    const double flownVelX = g.flown().VelX;
    // Lidar mapping: with LidarRange 4, range is 200 and lidarScale is 2. A ship at PosX =
    // ViewMargin + 198 lands on pixel 50, the centre. One at ViewMargin + 298 reaches 100 and is
    // rejected by the strict bounds below.
    const double range = g.LidarRange * 50.0;
    const double lidarScale = g.LidarRange * 0.5;
    const double viewEdge = g.ViewSize + g.ViewMargin;
    for (std::int32_t i = 0; i <= ub; ++i) {
        // Skipped because UpdateShipHeading draws the flown ship.
        if (i == g.CurShip)
            continue;
        Ship& ship = g.Ships[i];
        if (ship.Heading == 0)
            continue;

        // Positions are relative to the flown ship, so each ship moves by its own velocity
        // subtracted and the flown ship's velocity added, held to Bound::Place.
        ship.PosX = HeldTo(Bound::Place, ship.PosX - ship.VelX + flownVelX);
        ship.PosY = HeldTo(Bound::Place, ship.PosY - ship.VelY + flownVelY);

        // Ships move on every tick, but the dots are plotted only on lidar ticks.
        if (g.TickPhase == LidarPhase) {
            const double low = -(range + g.ViewMargin);
            if (low <= ship.PosX && ship.PosX <= range && low <= ship.PosY && ship.PosY <= range) {
                const std::int32_t px = CLng((ship.PosX - g.ViewMargin - 198) / lidarScale + 50);
                const std::int32_t py = CLng((ship.PosY - g.ViewMargin - 198) / lidarScale + 50);
                // Only pixels 1..99 are written, so a dot never lands on the screen's outer edge.
                if (0 < px && px < 100 && 0 < py && py < 100)
                    SetPixelV(g.LidarBuffer, px, py, FleetDotColour);
            }
        }

        // The sprite's corner must lie within 0..ViewSize+ViewMargin of the view buffer.
        if (0 <= ship.PosX && ship.PosX <= viewEdge && 0 <= ship.PosY && ship.PosY <= viewEdge)
            DrawShipSprite(g, ship);
    }
}

} // namespace kestrov
