#pragma once
// The look every screen of the game shares, in one place: black windows with
// white text, and check boxes that mirror a game value of 0 (unticked),
// 1 (ticked) or 2 (greyed), as the options and pause dialogs keep them.

#include <QCheckBox>
#include <QWidget>
#include <cstdint>

namespace kestrov {

// A window's border, by the kind of screen (each screen's row in the screen
// table, core/screens/ScreenTable.h, names its kind).
enum class WindowKind {
    FullScreen,        // borderless and maximised: menu, splash, cockpit
    Dialog,            // a fixed dialog: title and close box, stays above its owner
    ToolWindow,        // a small tool window over its owner: title and close box
    MinimisableDialog, // a dialog that can be minimised (the pause dialog)
    Window,            // a sizable window of its own (help)
};

// The frame of a fixed-size dialog: a title bar with only the close box.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                                    | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                    | Qt::WindowCloseButtonHint;

// Black background (painted by the widget) and white text.
void UseBlackScreen(QWidget* widget);

// Shows the value on the box without running its click handler.
void SetCheck(QCheckBox* box, std::int16_t value);

} // namespace kestrov
