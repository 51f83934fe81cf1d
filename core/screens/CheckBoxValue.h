#pragma once
// Check boxes that mirror a game value of 0 (unticked), 1 (ticked) or 2
// (greyed), as the options and pause dialogs keep them.

#include <QCheckBox>
#include <cstdint>

namespace kestrov {

// Shows the value on the box without running its click handler.
void SetCheck(QCheckBox* box, std::int16_t value);

} // namespace kestrov
