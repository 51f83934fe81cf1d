/*
 * Gives a ship's half-sprite offset in two forms, exact and rounded down, both taken from its
 * model's sprite size, and maps a model number to the name of its sprite list.
 */
#include "core/ShipSprites.h"

#include "core/Game.h"

namespace kestrov {

double HalfSprite(const ShipModel& model)
{
    return model.SpriteSize / 2.0;
}

double HalfSprite(const Game& g, const Ship& ship)
{
    return HalfSprite(g.ShipModels[ship.Model]);
}

std::int32_t HalfSpriteWhole(const ShipModel& model)
{
    // Integer division rounds down: a sprite size of 33 gives 16 here, where HalfSprite gives
    // 16.5.
    return model.SpriteSize / 2;
}

std::int32_t HalfSpriteWhole(const Game& g, const Ship& ship)
{
    return HalfSpriteWhole(g.ShipModels[ship.Model]);
}

const QString& ShipSpriteList(std::int32_t model)
{
    static const QString Lists[] = {
        QStringLiteral("ship1"), QStringLiteral("ship2"), QStringLiteral("ship3"),
        QStringLiteral("ship4"), QStringLiteral("ship5"), QStringLiteral("ship6"),
    };
    static const QString None;
    return model >= 0 && model < ShipModelCount ? Lists[model] : None;
}

} // namespace kestrov
