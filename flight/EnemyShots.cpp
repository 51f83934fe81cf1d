#include "flight/EnemyShots.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Headings.h"
#include "core/Lidar.h"
#include "core/Numbers.h"
#include "core/ShipSprites.h"
#include "core/Sound.h"
#include "core/WorldBounds.h"
#include "flight/ShipSystems.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

namespace kestrov {

namespace {

// The enemies' plasma: the energy-shot picture no gun of the player draws.
const QString ShotList = QStringLiteral("weapon1");

// The hit box reaches this far past the upper-left quarter of the sprite.
constexpr double HitMargin = 2;

// The flown ship takes the damage: its shields first, the hull the rest.
void Hit(Game& g, Enemy& e)
{
    const double d = CLng(e.ShotDamage + 1);
    // The gauges are redrawn before the damage, so they show it at their
    // next regular redraw.
    if (g.GaugesEnabled == 1)
        DrawShipGauges(g);
    TakeDamage(g.flown(), d);
    e.ShotLife = EnemyShotLastLife;
    PlaySound(g, SoundHit);
}

} // namespace

void SetEnemyShotVelocity(Game& g, std::int32_t j)
{
    Enemy& e = g.Enemies[j];
    if (e.Heading < 1 || e.Heading > HeadingCount)
        return;
    const HeadingStep& step = HeadingStepOf(e.Heading);
    e.ShotVelY = -step.dy;
    e.ShotVelX = -step.dx;
}

void MoveEnemyShots(Game& g)
{
    const Ship& ship = g.flown();
    const double h = CLng(HalfSprite(g, ship));
    for (std::int32_t j = 0; j < EnemyCount; ++j) {
        Enemy& e = g.Enemies[j];
        if (e.ShotLife == 0)
            continue;
        e.ShotY = HeldTo(Bound::Place, e.ShotY + e.ShotVelY + e.VelY + ship.VelY);
        e.ShotX = HeldTo(Bound::Place, e.ShotX + e.ShotVelX + e.VelX + ship.VelX);
        if (ship.PosX - HitMargin < e.ShotX && e.ShotX < ship.PosX + h + HitMargin
            && ship.PosY - HitMargin < e.ShotY && e.ShotY < ship.PosY + h + HitMargin)
            Hit(g, e);
        if (e.ShotY >= 0 && e.ShotX >= 0)
            TransparentBlt(g.viewBuffer(), ToPixel(e.ShotX), ToPixel(e.ShotY), Pictures().picture(ShotList, EnemyShotPicture));
        e.ShotLife += 1;
        if (e.ShotLife > EnemyShotLastLife)
            e.ShotLife = 0;
    }
}

} // namespace kestrov
