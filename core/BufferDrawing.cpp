#include "core/BufferDrawing.h"

#include "core/GameFonts.h"
#include "platform/Blit.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kestrov {

const QFont& ViewTextFont()
{
    static const QFont font = GameFont(GameFace::Arial, 8.25, true);
    return font;
}

const QFont& NavMapFont()
{
    static const QFont font = GameFont(GameFace::Verdana, 8.25);
    return font;
}

const QFont& NavMapSystemFont()
{
    static const QFont font = GameFont(GameFace::Verdana, 8.25, true);
    return font;
}

const QFont& LidarFont()
{
    static const QFont font = GameFontPixels(GameFace::SmallFonts, 7);
    return font;
}

const QFont& ViewOverlayFont()
{
    static const QFont font = GameFontPixels(GameFace::Arial, 11, true);
    return font;
}

void PrintAt(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

void PrintAt(QPainter& p, int x, int y, QRgb colour, const QString& text)
{
    p.setPen(QColor::fromRgb(colour));
    PrintAt(p, x, y, text);
}

void PrintInto(QImage& buffer, const QFont& font, int x, int y, QRgb colour, const QString& text)
{
    if (buffer.isNull())
        return;
    QPainter p(&buffer);
    p.setFont(font);
    PrintAt(p, x, y, colour, text);
}

namespace {

// The minor coordinate of a line's pixel, k steps along its major axis from
// the start `from`, the line rising `rise` over `run` (run > 0). A line
// rising forward follows the painter's 16.16 fixed-point walk, which samples
// half a step on and rounds its slope down; a line falling forward takes the
// floor of its exact position.
std::int64_t MinorAt(std::int64_t from, std::int64_t rise, std::int64_t run, std::int64_t k)
{
    if (rise >= 0) {
        const std::int64_t slope = (rise << 16) / run;
        return ((from << 16) + slope * k + slope - (slope >> 1)) >> 16;
    }
    const std::int64_t exact = from * run + rise * k;
    return exact >= 0 ? exact / run : -((-exact + run - 1) / run);
}

} // namespace

void DrawLine(QImage& buffer, int x1, int y1, int x2, int y2, QRgb colour)
{
    if (buffer.isNull())
        return;
    // Walk the longer axis forward; a line as long as wide walks across.
    const bool steep = std::abs(static_cast<std::int64_t>(y2) - y1) > std::abs(static_cast<std::int64_t>(x2) - x1);
    std::int64_t major1 = steep ? y1 : x1, minor1 = steep ? x1 : y1;
    std::int64_t major2 = steep ? y2 : x2, minor2 = steep ? x2 : y2;
    if (major2 < major1) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const std::int64_t run = major2 - major1;
    const std::int64_t rise = minor2 - minor1;
    const std::int64_t majorSize = steep ? buffer.height() : buffer.width();
    const std::int64_t minorSize = steep ? buffer.width() : buffer.height();
    const std::int64_t from = std::max<std::int64_t>(major1, 0);
    const std::int64_t to = std::min<std::int64_t>(major2, majorSize - 1);
    for (std::int64_t major = from; major <= to; ++major) {
        const std::int64_t minor = run == 0 ? minor1 : MinorAt(minor1, rise, run, major - major1);
        if (minor < 0 || minor >= minorSize)
            continue;
        const int x = static_cast<int>(steep ? minor : major);
        const int y = static_cast<int>(steep ? major : minor);
        SetPixelV(buffer, x, y, colour);
    }
}

void Dot(QPainter& p, int x, int y, QRgb colour)
{
    p.setPen(QColor::fromRgb(colour));
    p.drawPoint(x, y);
}

void Box(QPainter& p, int x1, int y1, int x2, int y2, QRgb colour)
{
    p.setPen(QColor::fromRgb(colour));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

} // namespace kestrov
