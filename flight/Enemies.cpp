#include "flight/Enemies.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Headings.h"
#include "core/Lidar.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/ShipSprites.h"
#include "core/Sound.h"
#include "core/WorldBounds.h"
#include "flight/EnemyShots.h"
#include "flight/TargetInfo.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

#include <algorithm>
#include <cmath>

namespace kestrov {

namespace {

const QString ExplosionList = QStringLiteral("enemy1");

constexpr QRgb LockBoxColour = 0xFF464646;   // RGB(70, 70, 70)
constexpr QRgb HoverTextColour = 0xFFD2D2D2; // RGB(210, 210, 210)
constexpr QRgb HoverBoxColour = 0xFFFFED60;  // RGB(255, 237, 96)
constexpr QRgb HunterBlipColour = 0xFFFF0A0A; // RGB(255, 10, 10)
constexpr QRgb TraderBlipColour = 0xFF6464FF; // RGB(100, 100, 255)

// The chances, each "1 in n": the roll Int(Rnd x n + 1) must give the value.
struct Chance {
    double n;
    std::int32_t hit;
};
constexpr Chance SpawnChance{1214, 1};
constexpr Chance NearHomeChance{3, 2};     // a planet among 0..4 instead of 0..39
constexpr Chance HostileSpawnChance{314, 2};
constexpr Chance HeptazoidChance{134, 2};
constexpr Chance RadioChance{1996, 2};
constexpr Chance GiveUpChance{9107, 3};
constexpr Chance WanderChance{8107, 3};
constexpr Chance RestChance{823, 12};
constexpr Chance RestHostileChance{154, 2};

bool Roll(double draw, Chance c)
{
    return Int(draw * c.n + 1) == c.hit;
}

bool Roll(Game& g, Chance c)
{
    return Roll(g.Rnd(), c);
}

// Planets 0..39 are destinations; planet 40 never is.
constexpr double DestinationPlanets = 40;
constexpr double HomePlanets = 5;

// A spawned ship appears this far down and right of its planet's corner, and
// steers to this offset of its destination planet's corner.
constexpr double SpawnOffset = 137;
constexpr double DestinationOffset = 125;
// Where a Heptazoid comes in from, far up and to the left.
constexpr double HeptazoidStart = -12000;
constexpr std::int16_t SpawnFriction = 4;
constexpr std::int16_t SpawnHeading = 24; // facing down

// The lidar blip's offset and the fire zone around the flown ship.
constexpr double BlipOffset = 248;
constexpr double FireZone = 100;
// The shot leaves the ship this far from its corner.
constexpr double ShotOffsetY = 12;
constexpr double ShotOffsetX = 6;

constexpr double ArrivalDistance = 19;
constexpr double RestWindow = 20;
constexpr std::int32_t RestPhase = 2;
constexpr double HunterSpeedLimit = 160;
constexpr double TraderSpeedLimit = 30;

// The explosion picture is drawn 24 pixels up and left of the ship's corner,
// only this far inside the view.
constexpr double ExplosionShift = 24;
constexpr double ExplosionNearEdge = 25;
constexpr double ExplosionFarEdge = 20;
// Ships are drawn inside this band of the view buffer.
constexpr double DrawNearEdge = 50;
constexpr double DrawFarEdge = 400;

constexpr const char* RadioEndings[RadioLineCount] = {
    "] Please deselect me, what did I ever do to you?",
    "] Break your lock...",
    "] Break your lock or I will engage you.",
    "] Break your lock!",
    "] Listen to me when I say you should not have me targeted.",
    "] Break your lock or I will engage you!",
    "] That's it; eat plasma!",
    "] Now you are mad huh?",
    "] Uh oh..",
    "] Are you sure you want to fight me?",
    "] I dare you to attack me.",
    "] I'll give you ten seconds to break that lock -- or else.",
    "] De-select me, and I will probably not kill you, ok?",
};

bool IsHunting(const Enemy& e)
{
    return e.DestPlanet == EnemyHunting;
}

// Int(Rnd x 40), or, when the 1-in-3 roll hits, Int(Rnd x 5).
std::int16_t DrawDestinationPlanet(Game& g)
{
    auto planet = static_cast<std::int16_t>(Int(g.Rnd() * DestinationPlanets));
    if (Roll(g, NearHomeChance))
        planet = static_cast<std::int16_t>(Int(g.Rnd() * HomePlanets));
    return planet;
}

// The flown ship's target line follows slot j's new destination.
void UpdateTargetLabel(Game& g, std::int32_t j)
{
    if (g.flown().Target == EnemyTargetBase + j)
        ShowTargetName(g, EnemyTargetCaption(g, j));
}

void NewDestination(Game& g, std::int32_t j)
{
    g.Enemies[j].DestPlanet = DrawDestinationPlanet(g);
    UpdateTargetLabel(g, j);
}

// The explosion runs whether or not it is drawn.
void RunExplosion(Game& g, Enemy& e)
{
    if (e.ExplodeFrame == 0)
        return;
    const double far = g.ViewSize - ExplosionFarEdge;
    if (e.ExplodeFrame >= 1 && e.ExplodeFrame <= ExplosionDrawnFrames && ExplosionNearEdge < e.PosX
        && e.PosX < far && ExplosionNearEdge < e.PosY && e.PosY < far) {
        TransparentBlt(g.viewBuffer(), CLng(e.PosX - ExplosionShift), CLng(e.PosY - ExplosionShift),
                       Pictures().picture(ExplosionList, e.ExplodeFrame));
    }
    e.ExplodeFrame += 1;
    if (e.ExplodeFrame > ExplosionLastFrame)
        e.ExplodeFrame = 0;
}

// A free slot: the spawn roll, every tick; a ship only once the slot's
// explosion is over.
void MaybeSpawn(Game& g, std::int32_t j)
{
    const bool hit = Roll(g, SpawnChance);
    Enemy& e = g.Enemies[j];
    if (!hit || e.ExplodeFrame != 0)
        return;
    const Planet& planet = g.Planets[DrawDestinationPlanet(g)];
    // Beside a planet at the edge of the world, at the edge too.
    e.PosY = HeldTo(Bound::Place, planet.PosY + SpawnOffset);
    e.PosX = HeldTo(Bound::Place, planet.PosX + SpawnOffset);
    e.VelY = 0;
    e.VelX = 0;
    e.Friction = SpawnFriction;
    e.Heading = SpawnHeading;
    e.DestPlanet = 0; // every new trader first heads for the home planet
    if (Roll(g, HostileSpawnChance))
        e.DestPlanet = EnemyHunting;
    e.ShotLife = 0;
    e.SpawnFlag = 1;
    auto model = static_cast<std::int16_t>(Int(g.Rnd() * 5));
    if (model == 4) // the Carrier never flies as an enemy
        model = 0;
    if (Roll(g, HeptazoidChance))
        model = HeptazoidModel;
    e.Model = model;
    const ShipModel& m = g.ShipModels[model];
    e.Strength = m.MaxHull;
    if (model == HeptazoidModel) {
        e.DestPlanet = EnemyHunting;
        e.PosY = HeptazoidStart;
        e.PosX = HeptazoidStart;
    }
    e.StrengthMax = CLng(e.Strength);
    e.ShotDamage = g.Weapons[m.StdWeapon].Force;
}

// The blip, the lock-on box with the radio, or the hover box and label.
void PlotOnLidar(Game& g, std::int32_t j)
{
    Enemy& e = g.Enemies[j];
    const double reach = 50.0 * g.LidarRange;
    const double low = -(reach + g.ViewMargin);
    if (e.PosY > reach || e.PosX > reach || e.PosY < low || e.PosX < low)
        return;
    const double scale = g.LidarRange * 0.5;
    const std::int32_t bx = CLng((e.PosX - g.ViewMargin - BlipOffset) / scale + 50);
    const std::int32_t by = CLng((e.PosY - g.ViewMargin - BlipOffset) / scale + 50);
    if (!(0 < bx && bx < 100 && 0 < by && by < 100))
        return;
    QImage& lidar = g.LidarBuffer;
    if (g.flown().Target == EnemyTargetBase + j) {
        DrawBox(lidar, bx - 2, by - 2, bx + 2, by + 2, LockBoxColour);
        if (Roll(g, RadioChance)) {
            const auto r = static_cast<std::int32_t>(Int(g.Rnd() * RadioLineCount + 1));
            AddMessage(g, QStringLiteral("[s") + Str(j) + QLatin1String(RadioLineEnding(r)));
            if (r == RadioLineHostile)
                e.DestPlanet = EnemyHunting;
        }
    } else if (by - 2 < g.LidarMouseY && g.LidarMouseY < by + 2 && bx - 2 < g.LidarMouseX
               && g.LidarMouseX < bx + 2 && g.LidarHover == HoverNone) {
        // A hunter's destination is the player: it gets no label.
        if (!IsHunting(e)) {
            CaptionText caption;
            WriteEnemyTargetCaption(g, j, caption);
            PrintOnLidar(g, bx, by, HoverTextColour, QStringView(caption.constData(), caption.size()));
        }
        g.LidarHover = EnemyTargetBase + j;
        DrawBox(lidar, bx - 2, by - 2, bx + 2, by + 2, HoverBoxColour);
    }
    SetPixelV(lidar, bx, by, IsHunting(e) ? HunterBlipColour : TraderBlipColour);
}

// A hunter with no shot in flight fires when the flown ship is close.
void MaybeFire(Game& g, std::int32_t j)
{
    Enemy& e = g.Enemies[j];
    const Ship& ship = g.flown();
    if (e.ShotLife != 0 || !IsHunting(e) || !(std::fabs(e.PosY - ship.PosY) < FireZone)
        || !(std::fabs(e.PosX - ship.PosX) < FireZone))
        return;
    PlaySound(g, SoundShot);
    e.ShotLife = 1;
    e.ShotY = e.PosY + ShotOffsetY;
    e.ShotX = e.PosX + ShotOffsetX;
    if (Roll(g, GiveUpChance)) {
        // The hunter gives up; this last shot keeps the velocity the slot's
        // previous shot left behind.
        e.DestPlanet = static_cast<std::int16_t>(Int(g.Rnd() * DestinationPlanets));
        return;
    }
    SetEnemyShotVelocity(g, j);
}

// Damping of one axis by f: two independent tests, so a drift between 0 and
// f survives and a small negative one turns positive.
void Damp(double& v, float f)
{
    if (v > 0)
        v -= f;
    if (v < 0)
        v += f;
}

// Alert, destination point, damping and the heading to the destination.
void Steer(Game& g, std::int32_t j)
{
    Enemy& e = g.Enemies[j];
    if (g.EnemyAlert == 1 && e.Model == AlertModel) {
        e.DestPlanet = EnemyHunting;
        g.EnemyAlert = 0;
    }
    if (IsHunting(e)) {
        e.DestY = g.flown().PosY;
        e.DestX = g.flown().PosX;
    } else if (g.Planets.contains(e.DestPlanet)) {
        e.DestY = g.Planets[e.DestPlanet].PosY + DestinationOffset;
        e.DestX = g.Planets[e.DestPlanet].PosX + DestinationOffset;
    } // a ship with no planet to head for keeps its last point
    const float f = static_cast<float>(e.Friction) / 12.0f;
    Damp(e.VelY, f);
    Damp(e.VelX, f);
    e.WantedHeading = static_cast<std::int16_t>(GetHeadingToPoint(e.PosY, e.PosX, e.DestY, e.DestX));
}

// The thrust divisor for a distance to the destination; 0 inside the gaps
// between the bands, where the ship gets no thrust.
std::int32_t ThrustDivisor(double d, bool hunting, std::int32_t m)
{
    if (d >= 20 && d <= 300) {
        if (hunting || d >= 140)
            return 14 - m;
        return 16 - m;
    }
    if (d >= 301 && d <= 2000)
        return 14 - m;
    if (d >= 2001 && d <= 10000)
        return 10 - m;
    if (d > 10001)
        return 6 - m;
    return 0;
}

// Arrival or thrust, only for a ship that faces its destination.
void ArriveOrThrust(Game& g, std::int32_t j)
{
    Enemy& e = g.Enemies[j];
    if (e.WantedHeading != e.Heading)
        return;
    const double d = Distance(e.PosY, e.PosX, e.DestY, e.DestX);
    if (d >= 0 && d <= ArrivalDistance) {
        e.VelY = 0;
        e.VelX = 0;
        NewDestination(g, j);
        return;
    }
    const std::int32_t divisor = ThrustDivisor(d, IsHunting(e), e.Model);
    if (divisor != 0)
        ThrustEnemy(g, j, divisor);
}

// A ship at rest at its destination may pick a new one, and may turn
// hostile doing so. The draw is taken every tick.
void MaybeRest(Game& g, std::int32_t j)
{
    const float draw = g.Rnd();
    Enemy& e = g.Enemies[j];
    if (!(e.VelX < 1 && e.VelY < 1 && Roll(draw, RestChance) && e.Model != HeptazoidModel
          && g.TickPhase == RestPhase && e.DestY - RestWindow <= e.PosY && e.PosY <= e.DestY + RestWindow
          && e.DestX - RestWindow <= e.PosX && e.PosX <= e.DestX + RestWindow))
        return;
    e.DestPlanet = DrawDestinationPlanet(g);
    if (Roll(g, RestHostileChance))
        e.DestPlanet = EnemyHunting;
    UpdateTargetLabel(g, j);
}

// One step toward the wanted heading, the short way across 48 | 1.
void Turn(Enemy& e)
{
    e.Heading = static_cast<std::int16_t>(WrapTurnedHeading(TurnTowards(e.Heading, e.WantedHeading)));
}

// The speed limit per axis.
void ClampSpeed(Enemy& e)
{
    const double limit = IsHunting(e) ? HunterSpeedLimit : TraderSpeedLimit;
    e.VelY = std::clamp(e.VelY, -limit, limit);
    e.VelX = std::clamp(e.VelX, -limit, limit);
}

// The lock-on frame (fading with the tick phase) and the ship.
void Draw(Game& g, std::int32_t j)
{
    const Enemy& e = g.Enemies[j];
    const double far = g.ViewSize + DrawFarEdge;
    if (!(DrawNearEdge <= e.PosX && e.PosX <= far && DrawNearEdge <= e.PosY && e.PosY <= far))
        return;
    const QString& list = ShipSpriteList(e.Model);
    if (list.isEmpty() || e.Heading < 1 || e.Heading > HeadingCount)
        return;
    const std::int32_t x = CLng(e.PosX);
    const std::int32_t y = CLng(e.PosY);
    if (g.flown().Target == EnemyTargetBase + j) {
        const std::int32_t s = g.ShipModels[e.Model].SpriteSize;
        DrawBox(g.viewBuffer(), x, y, x + s, y + s, qRgb(170 - 10 * g.TickPhase, 0, 0));
    }
    TransparentBlt(g.viewBuffer(), x, y, Pictures().picture(list, e.Heading));
}

void RunLiveShip(Game& g, std::int32_t j)
{
    if (g.TickPhase == LidarPhase)
        PlotOnLidar(g, j);
    MaybeFire(g, j);
    // Wandering: the roll every tick; a Heptazoid never wanders.
    if (Roll(g, WanderChance) && g.Enemies[j].Model != HeptazoidModel)
        NewDestination(g, j);
    Steer(g, j);
    ArriveOrThrust(g, j);
    MaybeRest(g, j);
    Enemy& e = g.Enemies[j];
    Turn(e);
    ClampSpeed(e);
    Draw(g, j);
}

} // namespace

const char* RadioLineEnding(std::int32_t r)
{
    if (r < 1 || r > RadioLineCount)
        return "]";
    return RadioEndings[r - 1];
}

void ThrustEnemy(Game& g, std::int32_t j, std::int32_t divisor)
{
    Enemy& e = g.Enemies[j];
    if (e.WantedHeading < 1 || e.WantedHeading > HeadingCount || divisor == 0)
        return;
    const HeadingStep& step = HeadingStepOf(e.WantedHeading);
    e.VelY -= step.dy / divisor;
    e.VelX -= step.dx / divisor;
}

void DoEnemies(Game& g)
{
    const Ship& ship = g.flown();
    for (std::int32_t j = 0; j < EnemyCount; ++j) {
        Enemy& e = g.Enemies[j];
        // Every slot drifts with the world.
        e.PosY = HeldTo(Bound::Place, e.PosY + e.VelY + ship.VelY);
        e.PosX = HeldTo(Bound::Place, e.PosX + e.VelX + ship.VelX);
        RunExplosion(g, e);
        if (e.Heading == 0)
            MaybeSpawn(g, j);
        else
            RunLiveShip(g, j);
    }
}

} // namespace kestrov
