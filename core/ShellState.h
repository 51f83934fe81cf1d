#pragma once
// What the rules show on the program's own screens: the splash screen and
// the main menu. The screens mirror these records.

#include <QString>
#include <cstdint>

namespace kestrov {

// frmStart, the splash screen (start-up and every game start).
struct SplashState {
    QString WaitText = QStringLiteral("Loading"); // lblWait
    bool ProgressVisible = false;                  // ProgressBar1
    std::int32_t ProgressMax = 100;
    std::int32_t ProgressValue = 0;
};

// frmMenu, the main menu.
struct MenuState {
    QString TipText; // lblTip: the tip of the moment
};

} // namespace kestrov
