/*
 * Checks how enemy shots are aimed, moved, aged, drawn and scored against the flown ship. Each
 * test builds a flight game, places a shot in enemy slot 4 with ShotAt, runs one MoveEnemyShots
 * update, and then reads one of these: the ship's shields and hull, the shot's own fields, the
 * view buffer or the fake mixer's log. The hit box, the split of damage between shields and hull,
 * the hit sound and the shot's life limit each get their own cases.
 */
#include "flight/EnemiesFixture.h"

#include "core/Sound.h"
#include "core/SoundFakeMixer.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using namespace test;

TEST(SetEnemyShotVelocity, AlongTheShipsHeading)
{
    auto g = MakeFlightGame();
    Enemy& e = LiveEnemy(*g, 3, 0, 100, 100);
    // The four headings step by 12, and each step turns the expected per-axis speeds a quarter:
    // heading 1 gives (-10, 0) as y, x and heading 13 gives (-1, -10).
    for (const auto& [heading, vy, vx] : {std::tuple{1, -10, 0}, std::tuple{13, -1, -10}, std::tuple{25, 9, -1},
                                          std::tuple{37, 1, 10}}) {
        e.Heading = static_cast<std::int16_t>(heading);
        SetEnemyShotVelocity(*g, 3);
        EXPECT_EQ(e.ShotVelY, vy) << heading;
        EXPECT_EQ(e.ShotVelX, vx) << heading;
    }
}

// A shot of slot 4 put where it will be after this tick's move.
Enemy& ShotAt(Game& g, double y, double x, double damage = 1.2)
{
    Enemy& e = g.Enemies[4];
    // A life of 3 keeps the shot alive and well short of the update that ends it.
    e.ShotLife = 3;
    e.ShotY = y;
    e.ShotX = x;
    e.ShotVelY = e.ShotVelX = 0;
    // Zero shot and enemy velocities stop the tick's move from carrying the shot off the spot it
    // was put on.
    e.VelY = e.VelX = 0;
    e.ShotDamage = damage;
    return e;
}

struct BoxCase {
    double dy, dx; // from the flown ship's sprite corner
    bool hit;
};

class HitBox : public testing::TestWithParam<BoxCase> {};

// The box is the sprite's upper-left quarter (16 pixels of a 32-pixel
// sprite) widened by 2, all edges strict.
TEST_P(HitBox, Edges)
{
    const BoxCase& c = GetParam();
    auto g = MakeFlightGame();
    const Ship& ship = g->flown();
    ShotAt(*g, ship.PosY + c.dy, ship.PosX + c.dx);
    MoveEnemyShots(*g);
    EXPECT_EQ(g->flown().Shields < 100, c.hit);
}

// Traced against the box rule: -2 and 18 lie on the excluded edges and miss, -1.9 and 17.9 fall
// just inside and hit, and (24, 24) is outside on both axes.
INSTANTIATE_TEST_SUITE_P(Cases, HitBox,
                         testing::Values(BoxCase{0, 0, true}, BoxCase{-2, 0, false}, BoxCase{-1.9, -1.9, true},
                                         BoxCase{0, -2, false}, BoxCase{17.9, 17.9, true}, BoxCase{18, 0, false},
                                         BoxCase{0, 18, false}, BoxCase{24, 24, false}));

TEST(MoveEnemyShots, TheCarriersBoxIsItsQuarterToo)
{
    auto g = MakeFlightGame();
    g->flown().Model = 4; // 98 pixels: h = 49
    const Ship& ship = g->flown();
    // With h = 49 the box reaches 49 + 2 = 51, exclusive, so 50.9 hits and 51 misses.
    ShotAt(*g, ship.PosY + 50.9, ship.PosX + 50.9);
    MoveEnemyShots(*g);
    EXPECT_LT(g->flown().Shields, 100);
    ShotAt(*g, ship.PosY + 51, ship.PosX);
    // Shields are read after the first hit, so the second update can be checked for no further
    // loss.
    const double shields = g->flown().Shields;
    MoveEnemyShots(*g);
    EXPECT_EQ(g->flown().Shields, shields);
}

struct DamageCase {
    double shields, hull, damage;
    double wantShields, wantHull;
};

class Damage : public testing::TestWithParam<DamageCase> {};

TEST_P(Damage, ShieldsFirstThenHull)
{
    const DamageCase& c = GetParam();
    auto g = MakeFlightGame();
    Ship& ship = g->flown();
    ship.Shields = c.shields;
    ship.Hull = c.hull;
    Enemy& e = ShotAt(*g, ship.PosY, ship.PosX, c.damage);
    MoveEnemyShots(*g);
    // Traced: 2 points take shields from 50 to 48. Shields of 1.5 absorb 1.5, and the remaining
    // 0.5 comes off the hull, leaving 119.5. With no shields the hull drops from 1 to -1, so the
    // hull is not clamped at zero.
    EXPECT_DOUBLE_EQ(ship.Shields, c.wantShields);
    EXPECT_DOUBLE_EQ(ship.Hull, c.wantHull);
    EXPECT_EQ(e.ShotLife, 0); // a hit ends the shot in the same update
}

// Both guns do CLng(force + 1) = 2 points (1.5 rounds to even).
INSTANTIATE_TEST_SUITE_P(Cases, Damage,
                         testing::Values(DamageCase{50, 120, 0.5, 48, 120}, DamageCase{50, 120, 1.2, 48, 120},
                                         DamageCase{2, 120, 1.2, 0, 120}, DamageCase{1.5, 120, 0.5, 0, 119.5},
                                         DamageCase{0, 1, 1.2, 0, -1}));

TEST(MoveEnemyShots, AHitPlaysTheHitSoundAndEachShotHitsOnItsOwn)
{
    auto g = MakeFlightGame();
    FakeMixer mixer;
    g->Mixer = &mixer;
    InitSound(*g);
    // Draining the log after InitSound leaves only the plays caused by the hits.
    mixer.take();
    Ship& ship = g->flown();
    ShotAt(*g, ship.PosY, ship.PosX);
    // Copying slot 4 into slot 9 puts a second identical shot on the ship. Each hit costs 2
    // points, so shields end at 100 - 2 - 2 = 96 and the hit sound plays twice.
    g->Enemies[9] = g->Enemies[4];
    MoveEnemyShots(*g);
    EXPECT_DOUBLE_EQ(ship.Shields, 96);
    const QString hit = QStringLiteral("play 4 wave 5 loops 0");
    EXPECT_EQ(mixer.take().filter(QStringLiteral("play")), QStringList({hit, hit}));
}

TEST(MoveEnemyShots, MovesWithItsVelocityTheShipsDriftAndTheWorldThenAges)
{
    auto g = MakeFlightGame();
    Enemy& e = ShotAt(*g, 100, 100);
    e.ShotLife = 1;
    e.ShotVelY = -10;
    e.ShotVelX = 1;
    e.VelY = 2;
    e.VelX = 3;
    g->flown().VelY = 0.5;
    g->flown().VelX = -0.5;
    QImage& view = g->viewBuffer();
    view.fill(Qt::black);
    MoveEnemyShots(*g);
    // Each axis adds the shot's velocity, the enemy's velocity and the flown ship's velocity: 100
    // - 10 + 2 + 0.5 = 92.5 and 100 + 1 + 3 - 0.5 = 103.5.
    EXPECT_DOUBLE_EQ(e.ShotY, 92.5);
    EXPECT_DOUBLE_EQ(e.ShotX, 103.5);
    EXPECT_EQ(e.ShotLife, 2);
    // The shot must light something in the 16-pixel square whose corner is x 103, y 92.
    EXPECT_TRUE(AnyLitPixel(view, 103, 92, 16, 16));
}

TEST(MoveEnemyShots, TheNinthUpdateEndsTheShotAndANegativePositionIsNotDrawn)
{
    auto g = MakeFlightGame();
    Enemy& e = ShotAt(*g, -20, 300);
    e.ShotLife = 9;
    QImage& view = g->viewBuffer();
    view.fill(Qt::black);
    MoveEnemyShots(*g);
    // A shot at life 9 reaches its limit in this update, so its life drops to 0 and the shot at y
    // = -20 is never drawn.
    EXPECT_EQ(e.ShotLife, 0);
    EXPECT_FALSE(AnyLitPixel(view, 0, 0, view.width(), view.height()));
    MoveEnemyShots(*g); // a slot without a shot stays where it is
    EXPECT_EQ(e.ShotY, -20);
}

} // namespace
} // namespace kestrov
