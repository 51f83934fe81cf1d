#include "core/screens/ScreenStyle.h"

#include <QPalette>
#include <QSignalBlocker>

namespace kestrov {

void UseBlackScreen(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(pal);
}

void SetCheck(QCheckBox* box, std::int16_t value)
{
    const QSignalBlocker block(box);
    box->setTristate(value == 2);
    switch (value) {
    case 0: box->setCheckState(Qt::Unchecked); break;
    case 1: box->setCheckState(Qt::Checked); break;
    default: box->setCheckState(Qt::PartiallyChecked); break;
    }
}

} // namespace kestrov
