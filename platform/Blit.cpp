/*
 * Draws into QImages with clipping: single pixels, box outlines, 1:1 and scaled copies, and
 * alpha-blended sprites. Each call cuts its area to the surfaces first and returns when nothing is
 * left. Between 32-bit formats, rows are written directly. Other format pairs go through a
 * QPainter, and sprites go to the widest blend kernel.
 */
#include "platform/Blit.h"

#include "platform/BlitKernels.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kestrov {

namespace {

bool Is32Bit(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
        || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void SetPixelV(QImage& surface, int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height())
        return;
    // The alpha byte is forced to 255 so the written pixel is opaque in every 32-bit format,
    // whatever alpha the colour carried.
    if (Is32Bit(surface.format()))
        reinterpret_cast<QRgb*>(surface.scanLine(y))[x] = colour | 0xFF000000u;
    else
        surface.setPixel(x, y, colour);
}

void DrawBox(QImage& surface, int x1, int y1, int x2, int y2, QRgb colour)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    for (int x = std::max(x1, 0), end = std::min(x2, surface.width() - 1); x <= end; ++x) {
        SetPixelV(surface, x, y1, colour);
        SetPixelV(surface, x, y2, colour);
    }
    // The sides between the top and bottom rows (a box at the ends of the
    // integers has its rows there too).
    const int top = y1 == std::numeric_limits<int>::max() ? y1 : y1 + 1;
    const int bottom = y2 == std::numeric_limits<int>::min() ? y2 : y2 - 1;
    // A one-row box from (2,3) to (5,3) gives top 4 and bottom 2, so this loop draws nothing
    // beyond its single row.
    for (int y = std::max(top, 0), end = std::min(bottom, surface.height() - 1); y <= end; ++y) {
        SetPixelV(surface, x1, y, colour);
        SetPixelV(surface, x2, y, colour);
    }
}

void BitBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy)
{
    // Clip the rectangle to the source, then to the destination.
    if (sx < 0) { x -= sx; w += sx; sx = 0; }
    if (sy < 0) { y -= sy; h += sy; sy = 0; }
    // Example: x = -4, sx = 2, w = 10 becomes x = 0, sx = 6, w = 6, dropping the four columns left
    // of the destination.
    if (x < 0) { sx -= x; w += x; x = 0; }
    if (y < 0) { sy -= y; h += y; y = 0; }
    w = std::min({w, src.width() - sx, dst.width() - x});
    h = std::min({h, src.height() - sy, dst.height() - y});
    if (w <= 0 || h <= 0)
        return;

    // Each row is one memcpy of w four-byte pixels, since all three 32-bit formats share that
    // layout.
    if (Is32Bit(dst.format()) && Is32Bit(src.format())) {
        const std::size_t bytes = static_cast<std::size_t>(w) * sizeof(QRgb);
        for (int row = 0; row < h; ++row) {
            const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy + row)) + sx;
            auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y + row)) + x;
            std::memcpy(out, in, bytes);
        }
        return;
    }
    // In Source mode the painter overwrites the destination, converting the format, instead of
    // blending with what it holds.
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), src, QRect(sx, sy, w, h));
}

void StretchBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw,
                int sh)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || dst.isNull() || src.isNull())
        return;
    if (w == sw && h == sh) {
        BitBlt(dst, x, y, w, h, src, sx, sy);
        return;
    }
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // With smoothing off, the painter takes the nearest source pixel instead of filtering.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(x, y, w, h), src, QRect(sx, sy, sw, sh));
}

void TransparentBlt(QImage& dst, int x, int y, const QImage& src)
{
    // The part of the picture over the surface, measured in 64 bits: a
    // picture anywhere in the integers is clipped, not wrapped round.
    const std::int64_t x0 = std::max<std::int64_t>(0, -std::int64_t{x});
    const std::int64_t y0 = std::max<std::int64_t>(0, -std::int64_t{y});
    // Example: x = -5, a 20-pixel-wide picture and a 100-pixel surface give x0 = 5 and x1 = 20, so
    // picture columns 5..19 are drawn.
    const std::int64_t x1 = std::min<std::int64_t>(src.width(), std::int64_t{dst.width()} - x);
    const std::int64_t y1 = std::min<std::int64_t>(src.height(), std::int64_t{dst.height()} - y);
    if (x0 >= x1 || y0 >= y1)
        return;
    // The kernels need a premultiplied source and a 32-bit destination other than plain ARGB32.
    // Any other pair is blended by QPainter's default source-over.
    if (src.format() != QImage::Format_ARGB32_Premultiplied || !Is32Bit(dst.format())
        || dst.format() == QImage::Format_ARGB32) {
        QPainter p(&dst);
        p.drawImage(x, y, src);
        return;
    }
    // Both are 32-bit surfaces, whose lines are whole pixels.
    const qsizetype inLine = src.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const qsizetype outLine = dst.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const auto* in = reinterpret_cast<const QRgb*>(src.constBits()) + y0 * inLine + x0;
    auto* out = reinterpret_cast<QRgb*>(dst.bits()) + (y + y0) * outLine + x + x0;
    blit::BlendRect(blit::WidestKernel(), in, inLine, out, outLine, static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0));
}

} // namespace kestrov
