/*
 * Tests sprite drawing onto an opaque surface. TransparentBlt clips a premultiplied picture to the
 * surface and blends it source-over. The blend is checked against the per-pixel Over reference.
 * The wide kernels (SSE2, AVX2) of blit::BlendRect are checked byte for byte against the plain
 * kernel, both on raw rectangles and on the rectangles TransparentBlt's clipping picks out.
 * Kernels the processor lacks are skipped.
 */
#include "platform/Blit.h"
#include "platform/BlitKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kestrov {
namespace {

// Source-over of one premultiplied pixel onto an opaque one, pixel by pixel.
QRgb Over(QRgb s, QRgb d)
{
    // Alpha 0 keeps the surface and alpha 255 replaces it, skipping the arithmetic. Otherwise each
    // channel is s + d·(255−a)/255, rounded. Example: a 128, s 64, d 200 gives 64 + (25400 + 127)
    // / 255 = 64 + 100 = 164.
    const int a = qAlpha(s);
    if (a == 0)
        return d;
    if (a == 255)
        return s;
    const auto mix = [a](int sc, int dc) { return sc + (dc * (255 - a) + 127) / 255; };
    // qRgb sets alpha to 255, as the surface is opaque.
    return qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
}

// A picture of every alpha from 0 to 255 (runs of clear and opaque pixels
// among them), its colours premultiplied, over a surface of random colours.
TEST(TransparentBlt, BlendsEveryAlphaAsSourceOverAndClipsToTheSurface)
{
    std::mt19937 random(7);
    QImage picture(37, 9, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int n = y * picture.width() + x;
            // 37 × 9 = 333 pixels, so n % 256 covers every alpha from 0 to 255 at least once.
            int a = n % 256;
            if (y == 2)
                a = x < 20 ? 0 : 255; // runs of four of a kind
            // Each channel is scaled by a/255, so it never exceeds its alpha, as premultiplied
            // colour requires.
            const auto part = [&] { return static_cast<int>(random() % 256) * a / 255; };
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = qRgba(part(), part(), part(), a);
        }
    }
    QImage surface(50, 12, QImage::Format_RGB32);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            surface.setPixel(x, y, qRgb(random() % 256, random() % 256, random() % 256));

    // Placements: fully inside, clipped at top-left, clipped at bottom-right (20 + 37 > 50 and 6 +
    // 9 > 12), and wholly off to the right.
    for (const QPoint at : {QPoint(3, 1), QPoint(-5, -2), QPoint(20, 6), QPoint(60, 0)}) {
        QImage expected = surface;
        // The expected image blends only the pixels that fall inside the surface.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (QRect(QPoint(), surface.size()).contains(at.x() + x, at.y() + y))
                    expected.setPixel(at.x() + x, at.y() + y,
                                      Over(reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x],
                                           expected.pixel(at.x() + x, at.y() + y)));
        QImage drawn = surface;
        TransparentBlt(drawn, at.x(), at.y(), picture);
        EXPECT_EQ(drawn, expected) << at.x() << "," << at.y();
    }
}

// The wide kernels against the plain one, byte for byte (the surface's
// alpha bytes included: a clear pixel leaves them as they were).
class BlendKernel : public testing::TestWithParam<blit::Kernel> {
protected:
    void SetUp() override
    {
        // Skipping rather than failing keeps the suite usable on processors without AVX2 or SSE2.
        if (!blit::KernelAvailable(GetParam()))
            GTEST_SKIP() << "this processor lacks the kernel";
    }
};

// Every alpha against every surface colour, with premultiplied colours and
// with colours above their alpha (which wrap as the plain kernel's bytes do).
TEST_P(BlendKernel, MatchesThePlainKernelForEveryAlphaAndSurfaceColour)
{
    std::mt19937 random(11);
    for (const bool premultiplied : {true, false}) {
        // Index a·256 + c: the row gives the picture's alpha and the column gives the surface
        // colour.
        std::vector<QRgb> picture(256 * 256), surface(256 * 256);
        for (int a = 0; a < 256; ++a) {
            for (int c = 0; c < 256; ++c) {
                const auto part = [&] {
                    // Unpremultiplied channels reach up to 255 whatever the alpha, which is the
                    // wrapping case the comment above names.
                    return static_cast<int>(random() % 256) * (premultiplied ? a : 255) / 255;
                };
                picture[a * 256 + c] = qRgba(part(), part(), part(), a);
                // The surface alpha is random, so the kernels must treat that byte exactly as the
                // plain kernel does.
                surface[a * 256 + c] = qRgba(c, 255 - c, (c * 7) % 256, static_cast<int>(random() % 256));
            }
        }
        std::vector<QRgb> expected = surface, drawn = surface;
        // The plain kernel is the reference; both runs use stride 256 over a 256 × 256 block.
        blit::BlendRect(blit::Kernel::Plain, picture.data(), 256, expected.data(), 256, 256, 256);
        blit::BlendRect(GetParam(), picture.data(), 256, drawn.data(), 256, 256, 256);
        EXPECT_EQ(drawn, expected) << (premultiplied ? "premultiplied" : "above their alpha");
    }
}

// Pictures of every width around the kernels' steps, drawn through
// TransparentBlt's clipping at each edge of the surface: runs of clear,
// opaque and part-clear pixels as sprites have them.
TEST_P(BlendKernel, MatchesThePlainKernelForEverySizeAndClipping)
{
    std::mt19937 random(13);
    const auto sprite = [&](int w, int h) {
        QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) {
            int run = 0, a = 0;
            for (int x = 0; x < w; ++x) {
                // Each run lasts run + 1 pixels (1 to 12), then a new kind is drawn: clear,
                // opaque, or a random alpha for each pixel (a = −1).
                if (run-- <= 0) {
                    run = static_cast<int>(random() % 12);
                    const int kind = static_cast<int>(random() % 3);
                    a = kind == 0 ? 0 : kind == 1 ? 255 : -1;
                }
                const int alpha = a >= 0 ? a : static_cast<int>(random() % 256);
                const auto part = [&] { return static_cast<int>(random() % 256) * alpha / 255; };
                reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = qRgba(part(), part(), part(), alpha);
            }
        }
        return picture;
    };
    QImage surface(100, 90, QImage::Format_RGB32);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            reinterpret_cast<QRgb*>(surface.scanLine(y))[x] = static_cast<QRgb>(random());

    struct Case {
        int w, h;
    };
    // Widths sit on and around 4, 8, 16 and 32, so both the full steps and the leftover tails run.
    const Case sizes[] = {{1, 1}, {3, 2}, {4, 4}, {5, 3}, {7, 5}, {8, 8}, {9, 3}, {12, 4}, {15, 6},
                          {16, 16}, {17, 5}, {24, 24}, {31, 3}, {32, 32}, {33, 4}, {72, 72}};
    for (const Case c : sizes) {
        const QImage picture = sprite(c.w, c.h);
        // Placements: inside, at the origin, one column cut on the left, only one column visible,
        // only one row visible, flush with the bottom-right, one column past the right, a single
        // corner pixel, left-and-bottom cut, right-and-top cut, wholly right, wholly above.
        const QPoint places[] = {{10, 10}, {0, 0}, {-1, 2}, {-c.w + 1, 5}, {3, -c.h + 1},
                                 {100 - c.w, 90 - c.h}, {100 - c.w + 1, 7}, {99, 89},
                                 {-3, 90 - c.h + 2}, {100 - c.w + 3, -2}, {100, 0}, {0, -c.h}};
        for (const QPoint at : places) {
            // The visible part in picture coordinates is x0..x1 by y0..y1. Example: width 8 at x =
            // −1 gives x0 = 1 and x1 = min(8, 101) = 8, so 7 columns.
            const int x0 = std::max(0, -at.x()), y0 = std::max(0, -at.y());
            const int x1 = std::min(c.w, surface.width() - at.x());
            const int y1 = std::min(c.h, surface.height() - at.y());
            QImage expected = surface;
            // An empty rectangle means nothing is drawn, and the surface must come back unchanged.
            if (x0 < x1 && y0 < y1) {
                // Both images have 4-byte pixels, so strides in pixels are bytesPerLine / 4.
                const qsizetype inLine = picture.bytesPerLine() / 4, outLine = expected.bytesPerLine() / 4;
                blit::BlendRect(blit::Kernel::Plain,
                                reinterpret_cast<const QRgb*>(picture.constBits()) + y0 * inLine + x0, inLine,
                                reinterpret_cast<QRgb*>(expected.bits()) + (at.y() + y0) * outLine + at.x() + x0,
                                outLine, x1 - x0, y1 - y0);
            }
            QImage drawn = surface;
            TransparentBlt(drawn, at.x(), at.y(), picture);
            // memcmp compares every byte of the buffers, surface alpha bytes included.
            EXPECT_EQ(0, std::memcmp(drawn.constBits(), expected.constBits(),
                                     static_cast<std::size_t>(expected.sizeInBytes())))
                << c.w << "x" << c.h << " at " << at.x() << "," << at.y();

            // The same rectangle through the kernel under test.
            QImage kernel = surface;
            // The kernel under test gets the same clipped rectangle and pointers as the reference.
            if (x0 < x1 && y0 < y1) {
                const qsizetype inLine = picture.bytesPerLine() / 4, outLine = kernel.bytesPerLine() / 4;
                blit::BlendRect(GetParam(),
                                reinterpret_cast<const QRgb*>(picture.constBits()) + y0 * inLine + x0, inLine,
                                reinterpret_cast<QRgb*>(kernel.bits()) + (at.y() + y0) * outLine + at.x() + x0,
                                outLine, x1 - x0, y1 - y0);
            }
            EXPECT_EQ(0, std::memcmp(kernel.constBits(), expected.constBits(),
                                     static_cast<std::size_t>(expected.sizeInBytes())))
                << c.w << "x" << c.h << " at " << at.x() << "," << at.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWideKernel, BlendKernel,
                         testing::Values(blit::Kernel::Sse2, blit::Kernel::Avx2),
                         [](const testing::TestParamInfo<blit::Kernel>& info) {
                             // Names the instances after the kernel, so a skipped or failing one
                             // is easy to spot.
                             return info.param == blit::Kernel::Sse2 ? std::string("Sse2") : std::string("Avx2");
                         });

} // namespace
} // namespace kestrov
