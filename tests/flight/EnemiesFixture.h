#pragma once
// Enemy ships in a flight world: a live ship put into any slot, and the
// draws of one pass of DoEnemies scripted slot by slot.
//   auto g = kestrov::test::MakeFlightGame();
//   auto& script = kestrov::test::ScriptDraws(*g);
//   kestrov::test::LiveEnemy(*g, 5, 2, 300, 200);      // a model 2 at (x 300, y 200)
//   kestrov::test::PushTick(script, {{5, {0.5f, 0.5f}}}); // its wander and rest draws
#include "flight/Enemies.h"
#include "flight/EnemyShots.h"
#include "flight/ShipSystemsFixture.h"
#include "flight/TargetInfo.h"

#include <QImage>
#include <map>
#include <vector>

namespace kestrov::test {

// Slot j made a live ship of the model, facing up and heading for the home
// planet, at rest with the corner of its sprite at (posX, posY).
inline Enemy& LiveEnemy(Game& g, std::int32_t j, std::int32_t model, double posX, double posY)
{
    Enemy& e = g.Enemies[j];
    e = Enemy{};
    e.Model = static_cast<std::int16_t>(model);
    e.Heading = 1;
    e.WantedHeading = 1;
    e.Friction = 4;
    e.DestPlanet = 0;
    e.PosX = posX;
    e.PosY = posY;
    e.Strength = g.ShipModels[model].MaxHull;
    e.StrengthMax = g.ShipModels[model].MaxHull;
    e.ShotDamage = g.Weapons[g.ShipModels[model].StdWeapon].Force;
    return e;
}

// The draws of one pass over the 91 slots: the given draws for the listed
// slots, one missed spawn roll (0.5) for every other slot.
inline void PushTick(ScriptedRandom& script, const std::map<int, std::vector<float>>& bySlot)
{
    for (int j = 0; j < EnemyCount; ++j) {
        const auto it = bySlot.find(j);
        if (it == bySlot.end()) {
            script.push(0.5f);
            continue;
        }
        for (const float draw : it->second)
            script.push(draw);
    }
}

// Whether any pixel of the w x h rectangle at (x, y) is not black.
inline bool AnyLitPixel(const QImage& image, int x, int y, int w, int h)
{
    for (int row = std::max(y, 0); row < std::min(y + h, image.height()); ++row)
        for (int col = std::max(x, 0); col < std::min(x + w, image.width()); ++col)
            if ((image.pixel(col, row) & 0xFFFFFF) != 0)
                return true;
    return false;
}

} // namespace kestrov::test
