#include "platform/Blit.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrov {

namespace {

bool Is32Bit(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
        || f == QImage::Format_ARGB32_Premultiplied;
}

// Source-over of one premultiplied pixel onto an opaque one: a clear pixel
// leaves the surface as it is, an opaque one replaces it, and any other
// mixes in each colour the rest of the surface's share, rounded.
inline QRgb BlendPixel(QRgb s, QRgb d)
{
    const unsigned keep = 255 - qAlpha(s);
    const auto mix = [keep](unsigned sc, unsigned dc) { return sc + (dc * keep + 127) / 255; };
    return qRgb(static_cast<int>(mix(qRed(s), qRed(d))), static_cast<int>(mix(qGreen(s), qGreen(d))),
                static_cast<int>(mix(qBlue(s), qBlue(d))));
}

// One row of a transparent blit: n source pixels over n surface pixels.
void BlendRow(const QRgb* in, QRgb* out, int n)
{
    int col = 0;
#if defined(__SSE2__)
    // Four pixels at a time, with BlendPixel's arithmetic in 16-bit lanes
    // (t / 255 for t up to 255 x 255 + 127 is (t + 1 + (t >> 8)) >> 8). Four
    // clear pixels are skipped and four opaque ones copied at once.
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(127);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i lowByte = _mm_set1_epi16(0x00FF);
    const auto mixLanes = [&](__m128i sc, __m128i dc) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sc, _MM_SHUFFLE(3, 3, 3, 3)),
                                                  _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(dc, _mm_sub_epi16(full, alpha)), half);
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        return _mm_and_si128(_mm_add_epi16(sc, q), lowByte);
    };
    for (; col + 4 <= n; col += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + col));
        const __m128i a = _mm_and_si128(s, alphaBits);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF)
            continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaBits)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + col), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + col));
        const __m128i low = mixLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = mixLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i mixed = _mm_or_si128(_mm_packus_epi16(low, high), alphaBits);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + col),
                         _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed)));
    }
#endif
    for (; col < n; ++col) {
        const QRgb s = in[col];
        const unsigned a = qAlpha(s);
        if (a == 0)
            continue;
        out[col] = a == 255 ? s : BlendPixel(s, out[col]);
    }
}

} // namespace

void SetPixelV(QImage& surface, int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height())
        return;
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
    for (int y = std::max(y1 + 1, 0), end = std::min(y2 - 1, surface.height() - 1); y <= end; ++y) {
        SetPixelV(surface, x1, y, colour);
        SetPixelV(surface, x2, y, colour);
    }
}

void BitBlt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy)
{
    // Clip the rectangle to the source, then to the destination.
    if (sx < 0) { x -= sx; w += sx; sx = 0; }
    if (sy < 0) { y -= sy; h += sy; sy = 0; }
    if (x < 0) { sx -= x; w += x; x = 0; }
    if (y < 0) { sy -= y; h += y; y = 0; }
    w = std::min({w, src.width() - sx, dst.width() - x});
    h = std::min({h, src.height() - sy, dst.height() - y});
    if (w <= 0 || h <= 0)
        return;

    if (Is32Bit(dst.format()) && Is32Bit(src.format())) {
        const std::size_t bytes = static_cast<std::size_t>(w) * sizeof(QRgb);
        for (int row = 0; row < h; ++row) {
            const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy + row)) + sx;
            auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y + row)) + x;
            std::memcpy(out, in, bytes);
        }
        return;
    }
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
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(x, y, w, h), src, QRect(sx, sy, sw, sh));
}

void TransparentBlt(QImage& dst, int x, int y, const QImage& src)
{
    if (src.format() != QImage::Format_ARGB32_Premultiplied || !Is32Bit(dst.format())
        || dst.format() == QImage::Format_ARGB32) {
        QPainter p(&dst);
        p.drawImage(x, y, src);
        return;
    }
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src.width(), dst.width() - x);
    const int y1 = std::min(src.height(), dst.height() - y);
    if (x0 >= x1 || y0 >= y1)
        return;
    const uchar* in = src.constBits();
    uchar* out = dst.bits();
    const qsizetype inLine = src.bytesPerLine();
    const qsizetype outLine = dst.bytesPerLine();
    for (int row = y0; row < y1; ++row) {
        BlendRow(reinterpret_cast<const QRgb*>(in + row * inLine) + x0,
                 reinterpret_cast<QRgb*>(out + (y + row) * outLine) + x + x0, x1 - x0);
    }
}

} // namespace kestrov
