#include "platform/Display.h"

#include <QGuiApplication>
#include <QScreen>

namespace kestrov {

namespace {
std::optional<DisplayInfo>& Override()
{
    static std::optional<DisplayInfo> info;
    return info;
}
} // namespace

DisplayInfo QueryDisplay()
{
    if (Override())
        return *Override();
    DisplayInfo info;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.colorDepthBits = screen->depth();
        info.width = screen->size().width();
        info.height = screen->size().height();
    }
    return info;
}

void SetDisplayOverride(std::optional<DisplayInfo> info)
{
    Override() = info;
}

} // namespace kestrov
