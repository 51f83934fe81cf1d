/*
 * Fills a DisplayInfo from the primary screen's depth and size; without a screen, the struct's
 * defaults stay.
 */
#include "platform/Display.h"

#include <QGuiApplication>
#include <QScreen>

namespace kestrov {

DisplayInfo QueryDisplay()
{
    DisplayInfo info;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.colorDepthBits = screen->depth();
        info.width = screen->size().width();
        info.height = screen->size().height();
    }
    return info;
}

} // namespace kestrov
