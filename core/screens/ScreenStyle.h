#pragma once
// The look every screen of the game shares, in one place: black windows with
// white text, and check boxes that mirror a game value of 0 (unticked),
// 1 (ticked) or 2 (greyed), as the options and pause dialogs keep them.

#include <QCheckBox>
#include <QWidget>
#include <cstdint>

namespace kestrov {

// The frame of a fixed-size dialog: a title bar with only the close box.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                                    | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                    | Qt::WindowCloseButtonHint;

// Black background (painted by the widget) and white text.
void UseBlackScreen(QWidget* widget);

// Shows the value on the box without running its click handler.
void SetCheck(QCheckBox* box, std::int16_t value);

} // namespace kestrov
