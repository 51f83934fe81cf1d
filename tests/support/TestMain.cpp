// Test entry point: a headless Qt application around GoogleTest, so tests can
// use QImage, QPainter and, in the screens tests, widgets.
#include "core/screens/GameApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    kestrov::GameApplication app(argc, argv); // the program's, with its error boundary
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
