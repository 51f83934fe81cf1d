#pragma once
// A game for the jump gates, with its messages recorded: every planet
// active, and the four systems' centre planets (0, 11, 21, 31) named and
// placed where each test wants them.
//   struct Gates : kestrov::test::JumpGateWorld {
//       Gates() { centre(11, 150, 4150, "Rigel"); }
//   };
#include "core/Game.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

namespace kestrov::test {

struct JumpGateWorld {
    std::unique_ptr<Game> g = MakeGame();
    RecordingUi ui;

    JumpGateWorld()
    {
        g->setUi(&ui);
        for (Planet& p : g->Planets)
            p.Active = 1;
    }
    ~JumpGateWorld() { g->setUi(nullptr); }
    JumpGateWorld(const JumpGateWorld&) = delete;
    JumpGateWorld& operator=(const JumpGateWorld&) = delete;

    // Puts planet p's corner at (y, x) under the name.
    void centre(std::int32_t p, double y, double x, const char* name)
    {
        g->Planets[p].PosY = y;
        g->Planets[p].PosX = x;
        g->Planets[p].Name = QString::fromLatin1(name);
    }
};

} // namespace kestrov::test
