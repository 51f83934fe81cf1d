#include "flight/PlayerShots.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Headings.h"
#include "core/Numbers.h"
#include "core/Sound.h"
#include "flight/TargetInfo.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

namespace kestrov {

namespace {

const QString MissileList = QStringLiteral("imlMissle1");
const QString EnergyShotList = QStringLiteral("weapon1");
const QString PodList = QStringLiteral("imlCargo");
const QString PodCaption = QStringLiteral("Cargo");

constexpr QRgb ShotDotColour = 0xFFDCDC14; // RGB(220, 220, 20)
constexpr double DotOffset = 192;

// Shots are drawn inside this square of the view buffer (also for the
// 400-pixel view).
constexpr double DrawLow = 1;
constexpr double DrawHigh = 800;

// A missile aims this far into an enemy sprite from its corner.
constexpr double EnemyAimOffset = 16;
constexpr double MissileThrustDivisor = 18;
constexpr std::int32_t MissileDamage = 250;

// The hull box around an enemy's corner (Y inclusive, X strict) and the
// box around an enemy shot's corner (Y inclusive, X strict).
constexpr double HullAbove = 6, HullBelow = 36, HullLeft = 4, HullRight = 36;
constexpr double EnemyShotAbove = 6, EnemyShotBelow = 6, EnemyShotLeft = 4, EnemyShotRight = 14;
// Where a destroyed enemy shot is parked.
constexpr double ParkedShotY = -100;

// Pods lie in view coordinates, 100 pixels off the ships' frame.
constexpr double PodFrameOffset = 100;

bool IsMissile(const Shot& s)
{
    return s.Kind == WeaponMissile;
}

void Retire(Shot& s)
{
    s.Active = False16;
    s.Age = 1;
}

// The missile's wanted heading toward its target, one turning step and
// one push. A target that names no planet or enemy slot (a pod, none, or a
// code past its table) leaves the wanted heading as it was.
void SteerMissile(Game& g, std::int32_t i)
{
    Shot& s = g.Shots[i];
    const std::int32_t t = s.Target;
    if (IsPlanetTarget(t)) {
        if (g.Planets.contains(t)) {
            const Planet& p = g.Planets[t];
            s.WantedHeading = GetHeadingToPoint(s.PosY, s.PosX, p.PosY, p.PosX);
        }
    } else if (IsEnemyTarget(t)) {
        const std::int32_t j = t - EnemyTargetBase;
        if (g.Enemies.contains(j)) {
            const Enemy& e = g.Enemies[j];
            s.TargetY = e.PosY + EnemyAimOffset;
            s.TargetX = e.PosX + EnemyAimOffset;
            s.WantedHeading = GetHeadingToPoint(s.PosY, s.PosX, s.TargetY, s.TargetX);
        }
    }
    s.Heading = WrapTurnedHeading(TurnTowards(s.Heading, s.WantedHeading));
    AccelerateMissile(g, i);
}

void Draw(Game& g, const Shot& s)
{
    if (!(DrawLow <= s.PosY && s.PosY <= DrawHigh && DrawLow <= s.PosX && s.PosX <= DrawHigh))
        return;
    const QString* list = nullptr;
    std::int32_t picture = 0;
    if (IsMissile(s)) {
        list = &MissileList;
        picture = s.Heading;
    } else {
        list = &EnergyShotList;
        picture = WeaponShotPicture(s.Kind);
    }
    if (picture < 1 || picture > Pictures().count(*list))
        return;
    TransparentBlt(g.viewBuffer(), CLng(s.PosX), CLng(s.PosY), Pictures().picture(*list, picture));
}

// The damage of one hit: a die of 1..6 plus the gun's force, or plus 250
// for a missile.
std::int32_t Damage(Game& g, const Shot& s)
{
    const double die = Int(g.Rnd() * 6.0 + 1);
    if (IsMissile(s))
        return CLng(die + MissileDamage);
    const double force = g.Weapons.contains(s.Kind - 1) ? g.Weapons[s.Kind - 1].Force : 0;
    return CLng(die + force);
}

// Enemy j is destroyed: it explodes, and any model but the Star Killer
// leaves pod j behind, which becomes the flown ship's target.
void Kill(Game& g, Shot& s, std::int32_t j)
{
    Enemy& e = g.Enemies[j];
    e.ExplodeFrame = 1;
    e.Heading = 0;
    PlaySound(g, SoundHit);
    Retire(s);
    Ship& ship = g.flown();
    if (ship.Target == EnemyTargetBase + j) {
        g.LidarHover = HoverNone;
        ClearTarget(g);
    }
    if (e.Model == 1)
        return;
    g.PodY[j] = e.PosY - PodFrameOffset;
    g.PodX[j] = e.PosX - PodFrameOffset;
    g.PodActive[j] = 1;
    g.PodVelY[j] = e.VelY;
    g.PodVelX[j] = e.VelX;
    ship.Target = PodTargetBase + j;
    ShowTargetName(g, PodCaption);
    ShowTargetPictureRef(g, PictureRef{PodList, 1});
    const Planet& home = g.Planets[0];
    ship.DestX = g.PodX[j] - home.PosX - ship.PosY + g.ViewMargin;
    ship.DestY = g.PodY[j] - home.PosY - ship.PosX + g.ViewMargin;
    ship.TargetVelY = CLng(g.PodVelY[j]);
    ship.TargetVelX = CLng(g.PodVelX[j]);
}

// Enemy j survives the hit: it becomes the target, a peaceful ship raises
// the alert, and it turns on the player unless its roll (by its strength
// before the hit) gives exactly 3.
void Wound(Game& g, Shot& s, std::int32_t j, std::int32_t damage)
{
    Enemy& e = g.Enemies[j];
    PlaySound(g, SoundHit);
    if (e.Model != 5 && e.DestPlanet != EnemyHunting)
        g.EnemyAlert = 1;
    g.flown().Target = EnemyTargetBase + j;
    if (Int(e.Strength * 5 * static_cast<double>(g.Rnd())) != 3) {
        e.DestPlanet = EnemyHunting;
        ShowTargetName(g, EnemyTargetCaption(g, j));
    }
    g.LidarHover = EnemyTargetBase + j;
    Retire(s);
    e.Strength -= damage;
}

// The shot against every enemy slot: its hull, or else its shot.
void TestHits(Game& g, Shot& s)
{
    for (std::int32_t j = 0; j < EnemyCount; ++j) {
        Enemy& e = g.Enemies[j];
        if (!(e.PosY - HullAbove <= s.PosY && s.PosY <= e.PosY + HullBelow)) {
            if (e.ShotY - EnemyShotAbove <= s.PosY && s.PosY <= e.ShotY + EnemyShotBelow
                && e.ShotX - EnemyShotLeft < s.PosX && s.PosX < e.ShotX + EnemyShotRight) {
                e.ShotY = ParkedShotY;
                e.ShotLife = 0;
                Retire(s);
            }
            continue;
        }
        if (!(e.PosX - HullLeft < s.PosX && s.PosX < e.PosX + HullRight))
            continue;
        if (e.Heading == 0)
            continue;
        const std::int32_t damage = Damage(g, s);
        if (e.Strength < damage)
            Kill(g, s, j);
        else
            Wound(g, s, j, damage);
    }
}

} // namespace

void AccelerateMissile(Game& g, std::int32_t slot)
{
    Shot& s = g.Shots[slot];
    if (s.Heading < 1 || s.Heading > HeadingCount)
        return;
    const HeadingStep& step = HeadingStepOf(s.Heading);
    s.VelY += step.dy / MissileThrustDivisor;
    s.VelX += step.dx / MissileThrustDivisor;
}

void UpdateShots(Game& g)
{
    const Ship& ship = g.flown();
    const double reach = g.LidarRange * 50.0;
    const double scale = g.LidarRange * 0.5;
    for (std::int32_t i = 0; i < ShotCount; ++i) {
        Shot& s = g.Shots[i];
        if (s.Active != True16)
            continue;
        // Missiles move with the world, energy shots with the ship.
        if (IsMissile(s)) {
            s.PosY = s.PosY - s.VelY + ship.VelY;
            s.PosX = s.PosX - s.VelX + ship.VelX;
        } else {
            s.PosY -= s.VelY;
            s.PosX -= s.VelX;
        }
        // Its dot on the lidar.
        if (g.TickPhase == LidarPhase && s.PosY <= reach && s.PosY >= -(reach + g.ViewMargin) && s.PosX <= reach
            && s.PosX >= -(reach + g.ViewMargin)) {
            SetPixelV(g.LidarBuffer, CLng((s.PosX - g.ViewMargin - DotOffset) / scale + 50),
                      CLng((s.PosY - g.ViewMargin - DotOffset) / scale + 50), ShotDotColour);
        }
        // Ageing; a retired shot is still drawn and can hit in this update.
        s.Age += 1;
        if (s.Age > (IsMissile(s) ? MissileLife : EnergyShotLife))
            Retire(s);
        else if (IsMissile(s))
            SteerMissile(g, i);
        Draw(g, s);
        TestHits(g, s);
    }
}

} // namespace kestrov
