#pragma once
// The program's GameUi on Qt: message boxes with the program's title (and no
// icon unless asked for), screens through the screen host, yielding through the event loop, the clock.

#include "core/GameUi.h"
#include "platform/FramePacer.h"

class QMessageBox;

namespace kestrov {

class ScreenHost;
class Shell;

class QtGameUi final : public GameUi {
public:
    QtGameUi(ScreenHost& screens, Shell& shell) : screens_(screens), shell_(shell) {}

    MsgResult MessageBox(const QString& text, MsgButtons buttons) override;
    MsgResult MessageBoxWithIcon(const QString& text, MsgButtons buttons, MsgIcon icon) override;
    void MessageInFlight(const QString& text) override;
    void OpenScreen(ScreenId screen) override;
    void DoEvents() override;
    double Now() override;
    DisplayInfo Display() override; // the primary screen
    void ShowScreen(ScreenId screen) override;
    void HideScreen(ScreenId screen) override;
    void UnloadScreen(ScreenId screen) override;
    void RefreshScreen(ScreenId screen) override;
    void ShowMenuWithNextTip() override;
    // At most one space-view frame per display refresh: waits for it.
    void PresentViewport() override;
    // The shell's QuitGame.
    void QuitProgram() override;

    // The text as the box shows it: a carriage return is a line break.
    static QString DisplayText(const QString& text);
    // A message box is at least this wide, and wide enough for its title.
    static constexpr int MinimumBoxWidth = 240;
    // Gives a message box the program's title, the text, the buttons and the
    // border of a fixed dialog.
    static void SetUpBox(QMessageBox& box, const QString& text, MsgButtons buttons, MsgIcon icon);

private:
    ScreenHost& screens_;
    Shell& shell_;
    FramePacer pacer_;
};

} // namespace kestrov
