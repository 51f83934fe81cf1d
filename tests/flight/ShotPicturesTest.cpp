// The shots on the view: the enemies' plasma is a picture of its own, and no
// shot of the player's, whatever gun the flown ship carries, looks like it.
#include "flight/EnemiesFixture.h"
#include "flight/PlayerShots.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using namespace test;

constexpr int At = 100; // the shots' corner on the view
constexpr int Side = 16;

QImage DrawnAt(Game& g)
{
    return g.viewBuffer().copy(At, At, Side, Side);
}

// What an enemy's shot in flight leaves on a black view.
QImage EnemyShotDrawn()
{
    auto g = MakeFlightGame();
    g->viewBuffer().fill(Qt::black);
    Enemy& e = g->Enemies[4];
    e.ShotLife = 3;
    e.ShotY = e.ShotX = At;
    MoveEnemyShots(*g);
    return DrawnAt(*g);
}

// What an energy shot of the given kind, fired by the player, leaves on a
// black view.
QImage PlayerShotDrawn(std::int32_t kind)
{
    auto g = MakeFlightGame();
    g->viewBuffer().fill(Qt::black);
    Shot& s = g->Shots[0];
    s = Shot{};
    s.Active = True16;
    s.Kind = kind;
    s.PosY = s.PosX = At;
    s.Heading = s.WantedHeading = 1;
    s.Target = TargetNone;
    UpdateShots(*g);
    return DrawnAt(*g);
}

// A picture of the energy shots alone on a black view.
QImage ShotPicture(int k)
{
    QImage view(Side, Side, MakeFlightGame()->viewBuffer().format());
    view.fill(Qt::black);
    TransparentBlt(view, 0, 0, Pictures().picture(QStringLiteral("weapon1"), k));
    return view;
}

TEST(ShotPictures, EnemyShotsDrawTheEnemiesOwnPicture)
{
    EXPECT_EQ(EnemyShotDrawn(), ShotPicture(EnemyShotPicture));
}

// Every kind a ship's gun can fire (the catalogue's weapons: a saved game
// holds no other) draws its own ball, never the enemies' picture.
TEST(ShotPictures, NoWeaponOfTheCatalogueDrawsTheEnemiesPicture)
{
    const QImage enemy = EnemyShotDrawn();
    ASSERT_TRUE(AnyLitPixel(enemy, 0, 0, Side, Side));
    const auto g = MakeFlightGame();
    ASSERT_EQ(g->Weapons.size(), WeaponShotPictures);
    for (std::int32_t kind = 1; kind <= g->Weapons.size(); ++kind) {
        const QImage drawn = PlayerShotDrawn(kind);
        EXPECT_NE(WeaponShotPicture(kind), EnemyShotPicture) << g->Weapons[kind - 1].Name.toStdString();
        EXPECT_EQ(drawn, ShotPicture(kind)) << g->Weapons[kind - 1].Name.toStdString();
        EXPECT_NE(drawn, enemy) << g->Weapons[kind - 1].Name.toStdString();
    }
}

} // namespace
} // namespace kestrov
