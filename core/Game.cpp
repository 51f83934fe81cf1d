/*
 * Builds the game context with the given generator or a default one, and with black square view
 * buffers.
 */
#include "core/Game.h"

namespace kestrov {

namespace {
QImage MakeBuffer(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}
} // namespace

Game::Game(std::unique_ptr<RandomSource> rng)
    : rng_(rng ? std::move(rng) : std::make_unique<SeededRandom>())
{
    // Each side adds the 100-pixel margin twice: 600 gives 800 and 400 gives 600.
    ViewBuffer[0] = MakeBuffer(600 + 2 * 100);
    ViewBuffer[1] = MakeBuffer(400 + 2 * 100);
    LidarBuffer = MakeBuffer(100);
}

void Game::setRng(std::unique_ptr<RandomSource> rng)
{
    rng_ = rng ? std::move(rng) : std::make_unique<SeededRandom>();
}

} // namespace kestrov
