#pragma once
// Tests that compare drawn text need the game's own font families (installed
// by scripts/setup.sh); without them any machine font would stand in and
// the pixels would depend on the machine. Such a test starts with
// KESTROV_REQUIRE_GAME_FONTS(), which skips it with a clear message then.
#include "core/GameFonts.h"

#include <gtest/gtest.h>

#define KESTROV_REQUIRE_GAME_FONTS()                                                          \
    do {                                                                                      \
        if (!::kestrov::GameFontsInstalled())                                                 \
            GTEST_SKIP() << "the game's fonts (Liberation Sans, DejaVu Sans) are not "        \
                            "installed: run scripts/setup.sh (fonts-liberation, fonts-dejavu-core)"; \
    } while (false)
