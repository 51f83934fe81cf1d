#pragma once
// The house style of Kestrovan's pictures: one palette, one light, and the
// drawing helpers every picture is made with. docs/ART.md explains how to use
// them so that new pictures match the old ones.
//
// The rules in short:
//  - Everything is drawn by code with QPainter, antialiased, into transparent
//    ARGB32_Premultiplied images. Small sprites are drawn at several times
//    their size and scaled down (Supersampled), which keeps edges soft.
//  - The light comes from the upper left of the screen, always: a ship drawn
//    at heading 25 is lit on the same side as at heading 1. Faces turned to
//    the light are lighter, edges turned to it get a bright rim, edges turned
//    away a dark one (FillLit, BevelEdges).
//  - Glows (engines, lamps, plasma) are added light: radial gradients drawn
//    with the Plus composition (Glow).
//  - Text inside pictures uses our own stroke lettering (Lettering*), never a
//    system font, so the pictures are the same on every machine.
//  - Randomness (stars, debris, noise) comes only from ArtRandom or the
//    noise functions with a fixed seed: the same pictures on every run.

#include "core/Random.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <functional>

namespace kestrov::art {

// ---------------------------------------------------------------- palette
namespace pal {
// Space and shadows
inline const QColor Void{3, 5, 10};
inline const QColor DeepSpace{8, 12, 24};
inline const QColor Nebula{38, 26, 70};
// Metals: the cool gunmetal of hulls and panels, light to dark
inline const QColor SteelLight{176, 186, 200};
inline const QColor Steel{112, 122, 138};
inline const QColor SteelDark{54, 60, 72};
inline const QColor Gunmetal{30, 34, 44};
// The two accents of the interface: kestrel amber and scanner cyan
inline const QColor Amber{255, 166, 48};
inline const QColor AmberDeep{196, 96, 16};
inline const QColor Cyan{96, 224, 255};
inline const QColor CyanDeep{20, 120, 170};
// Signal colours
inline const QColor LampRed{255, 60, 48};
inline const QColor LampGreen{80, 255, 120};
inline const QColor Warning{255, 210, 40};
// Engine light (blue-white) and fire (for explosions and missiles)
inline const QColor EngineCore{220, 240, 255};
inline const QColor EngineGlow{70, 150, 255};
inline const QColor FireCore{255, 246, 200};
inline const QColor Fire{255, 150, 40};
inline const QColor FireDeep{200, 40, 10};
// Text on the interface
inline const QColor Ink{12, 14, 20};
inline const QColor Paper{230, 236, 244};
} // namespace pal

// ---------------------------------------------------------------- the light
// Direction toward the light in screen coordinates (x right, y down): the
// upper left, a little more from above than from the side.
inline QPointF LightDirection()
{
    return {-0.6, -0.8};
}
// The same light in 3D for globes (z toward the viewer), normalised.
struct Vec3 {
    double x, y, z;
};
inline Vec3 GlobeLight()
{
    return {-0.56, -0.50, 0.66};
}

// ---------------------------------------------------------------- pictures
// A transparent picture of w x h pixels.
QImage NewPicture(int w, int h);
// An opaque picture filled with one colour.
QImage NewOpaquePicture(int w, int h, const QColor& fill);
// Antialiasing and smooth scaling on.
void Prepare(QPainter& p);
// Scales a large drawing down to w x h with area averaging.
QImage Downsample(const QImage& big, int w, int h);

// Draws at factor times the size and scales down: draw(painter, factor) gets
// a painter on the big image; coordinates are big-image pixels.
template <class Draw>
QImage Supersampled(int w, int h, int factor, Draw&& draw)
{
    QImage big = NewPicture(w * factor, h * factor);
    {
        QPainter p(&big);
        Prepare(p);
        draw(p, static_cast<double>(factor));
    }
    return factor == 1 ? big : Downsample(big, w, h);
}

// Makes pictures 0..n-1 with make(i), spread over the machine's cores (each
// picture is its own QImage, which QPainter may draw in any thread). The
// result is the same as making them one after the other.
QList<QImage> ParallelPictures(int n, const std::function<QImage(int)>& make);

// ---------------------------------------------------------------- colour
// t from 0 (a) to 1 (b), alpha included.
QColor Mix(const QColor& a, const QColor& b, double t);
// amount > 0 toward white, < 0 toward black (-1 .. 1).
QColor Shade(const QColor& c, double amount);
QColor WithAlpha(const QColor& c, double alpha01);

// ---------------------------------------------------------------- shading
// Fills a polygon with a gradient across it along the light: lighter on the
// lit side, darker on the far side. contrast is the Shade amount at the ends.
void FillLit(QPainter& p, const QPolygonF& shape, const QColor& base, double contrast = 0.35);
void FillLit(QPainter& p, const QPainterPath& shape, const QColor& base, double contrast = 0.35);
// Rims every edge of a closed polygon: edges facing the light bright, edges
// facing away dark, in proportion. width in pixels.
void BevelEdges(QPainter& p, const QPolygonF& shape, const QColor& base, double width, double strength = 1.0);
// Added light: a radial glow of the colour fading out at radius r.
void Glow(QPainter& p, const QPointF& centre, double r, const QColor& colour, double strength = 1.0);
// A soft elliptical glow (for flames and streaks), axis from a to b.
void GlowStreak(QPainter& p, const QPointF& a, const QPointF& b, double width, const QColor& colour,
                double strength = 1.0);
// A bevelled interface panel: face with a vertical sheen, bright upper-left
// rim, dark lower-right rim, rounded corners of radius.
void BevelPanel(QPainter& p, const QRectF& r, const QColor& face, double radius, double bevel);
// A small round screw head.
void Rivet(QPainter& p, const QPointF& at, double r);

// ---------------------------------------------------------------- lettering
// Our own geometric stroke letters (A-Z, 0-9, space and . - : / + x), drawn
// as strokes on a 4 x 6 grid. Lower case draws as upper case, except "x".
// The path holds the centre lines of the strokes with the cap height
// `height`, its top-left at (0, 0).
QPainterPath LetteringPath(const QString& text, double height);
double LetteringWidth(const QString& text, double height);
// Draws text centred on `centre` (or with its top-left at the box corner for
// Qt::AlignLeft) in colour, with an optional glow colour behind it. weight is
// the stroke width as a fraction of the height (0.15 regular, 0.2 bold).
void DrawLettering(QPainter& p, const QString& text, const QPointF& centre, double height, const QColor& colour,
                   const QColor& glow = QColor(), double weight = 0.16);
void DrawLetteringLeft(QPainter& p, const QString& text, const QPointF& topLeft, double height,
                       const QColor& colour, const QColor& glow = QColor(), double weight = 0.16);

// ---------------------------------------------------------------- buttons
enum class ButtonTone { Amber, Cyan, Red, Green };
// The picture of a command button: a bevelled steel plate with a coloured
// edge light and the caption in the tone's colour. The caption is as large
// as the button allows, or captionHeight pixels when given (a row of buttons
// shares one height: PictureButtonCaptionHeight).
QImage PictureButton(const QString& caption, int w, int h, ButtonTone tone = ButtonTone::Amber,
                     double captionHeight = 0);
// The largest caption height at which every caption fits a w x h button.
double PictureButtonCaptionHeight(const QStringList& captions, int w, int h);

// ---------------------------------------------------------------- chance
// A small fixed-seed generator for pictures (xorshift). Never the game's.
class ArtRandom {
public:
    explicit ArtRandom(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t nextBits()
    {
        std::uint32_t x = state_;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state_ = x;
        return x;
    }
    // Uniform in [0, 1).
    double next() { return UnitFromTopBits(nextBits()); }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    int below(int n) { return static_cast<int>(next() * n); }

private:
    std::uint32_t state_;
};

// Smooth value noise in 3D, about -1 .. 1, and its fractal sum (octaves of
// doubling frequency and halving amplitude), about -1 .. 1.
double Noise3(double x, double y, double z, std::uint32_t seed);
double Fbm3(double x, double y, double z, std::uint32_t seed, int octaves, double gain = 0.5);
// Ridged fractal noise 0 .. 1 (sharp crests: mountain ranges, cracks).
double Ridged3(double x, double y, double z, std::uint32_t seed, int octaves);

inline double Clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline double SmoothStep(double e0, double e1, double x)
{
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

} // namespace kestrov::art
