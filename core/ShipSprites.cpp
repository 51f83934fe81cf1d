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
    return model.SpriteSize / 2;
}

std::int32_t HalfSpriteWhole(const Game& g, const Ship& ship)
{
    return HalfSpriteWhole(g.ShipModels[ship.Model]);
}

} // namespace kestrov
