#pragma once
// A shell for screen tests: the program's screen handling without the
// program's own actions (no game start, menu, help or quitting).
#include "core/screens/Shell.h"

namespace kestrov::test {

class NullShell final : public Shell {
public:
    void newGame() override {}
    void startGame() override {}
    void openLoadDialog() override {}
    void showMenu() override {}
    void openHelp() override {}
    void quitGame() override {}
};

} // namespace kestrov::test
