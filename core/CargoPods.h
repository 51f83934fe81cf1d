#pragma once
// The cargo pods a destroyed enemy leaves behind: 91 slots, pod j belonging
// to enemy slot j, in view coordinates like the planets. PodActive is 0 for
// no pod, else the animation picture (1..9) the pod shows next.

#include <cstdint>

namespace kestrov {

class Game;

// Once per tick, after the enemies: every pod drifts with its own velocity
// and the world, shows on the lidar (purple; the target boxed, the hovered
// one labelled "Cargo"), and, while in view, loads a random cargo into the
// flown ship flying over it and is drawn and animated.
void UpdateCargoPods(Game& g);

// The last picture of the pod animation.
constexpr std::int32_t PodLastFrame = 9;

} // namespace kestrov
