#include "platform/Blit.h"

#include <gtest/gtest.h>

#include <random>

namespace kestrov {
namespace {

// Source-over of one premultiplied pixel onto an opaque one, pixel by pixel.
QRgb Over(QRgb s, QRgb d)
{
    const int a = qAlpha(s);
    if (a == 0)
        return d;
    if (a == 255)
        return s;
    const auto mix = [a](int sc, int dc) { return sc + (dc * (255 - a) + 127) / 255; };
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
            int a = n % 256;
            if (y == 2)
                a = x < 20 ? 0 : 255; // runs of four of a kind
            const auto part = [&] { return static_cast<int>(random() % 256) * a / 255; };
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = qRgba(part(), part(), part(), a);
        }
    }
    QImage surface(50, 12, QImage::Format_RGB32);
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            surface.setPixel(x, y, qRgb(random() % 256, random() % 256, random() % 256));

    for (const QPoint at : {QPoint(3, 1), QPoint(-5, -2), QPoint(20, 6), QPoint(60, 0)}) {
        QImage expected = surface;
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

} // namespace
} // namespace kestrov
