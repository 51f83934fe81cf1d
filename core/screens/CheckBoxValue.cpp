/*
 * Shows a 0, 1 or 2 game value on a check box with its signals blocked, so no click handler runs.
 */
#include "core/screens/CheckBoxValue.h"

#include <QSignalBlocker>

namespace kestrov {

void SetCheck(QCheckBox* box, std::int16_t value)
{
    const QSignalBlocker block(box);
    box->setTristate(value == 2);
    switch (value) {
    case 0: box->setCheckState(Qt::Unchecked); break;
    case 1: box->setCheckState(Qt::Checked); break;
    // Any value other than 0 or 1 falls here and greys the box.
    default: box->setCheckState(Qt::PartiallyChecked); break;
    }
}

} // namespace kestrov
