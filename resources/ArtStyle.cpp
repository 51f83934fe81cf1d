/*
 * Shared drawing toolkit for the procedural art: blank and opaque pictures, box-filter
 * downsampling, a runner that builds the pictures of a list across threads, colour mixing, shading
 * keyed to LightDirection, additive glows, bevelled plates and rivets, a stroke font with its
 * measuring and drawing, the standard picture button, and seeded lattice noise. Builders draw
 * large and reduce the result; PictureButton shows the pattern through Supersampled at three times
 * size. The glyph table and the noise lattice are function-local statics built on first use and
 * only read afterwards, so builders running under ParallelPictures share them. Lettering
 * measurement and drawing share FindGlyph and kTracking, so measured widths match the drawn paths.
 */
#include "resources/ArtStyle.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <initializer_list>
#include <vector>

namespace kestrov::art {

// ---------------------------------------------------------------- pictures

QImage NewPicture(int w, int h)
{
    // Premultiplied ARGB is the format Downsample averages in and returns; the fill leaves every
    // pixel fully transparent.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage NewOpaquePicture(int w, int h, const QColor& fill)
{
    // Same format as NewPicture, but starts covered by fill, so nothing behind it shows through.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void Prepare(QPainter& p)
{
    // Smooth edges on shapes, and filtered sampling when pictures are drawn scaled or rotated.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage Downsample(const QImage& big, int w, int h)
{
    // Exact box filter when the factor is whole (it always is here): every
    // small pixel is the mean of its block of premultiplied big pixels.
    if (big.width() % w == 0 && big.height() % h == 0 && big.width() / w == big.height() / h) {
        // f is the shrink factor and n the pixels per block: at three times size, each output
        // pixel averages 9 inputs.
        const int f = big.width() / w;
        const int n = f * f;
        QImage small(w, h, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) {
            auto* out = reinterpret_cast<QRgb*>(small.scanLine(y));
            for (int x = 0; x < w; ++x) {
                int a = 0, r = 0, g = 0, b = 0;
                for (int j = 0; j < f; ++j) {
                    const auto* in = reinterpret_cast<const QRgb*>(big.constScanLine(y * f + j)) + x * f;
                    for (int i = 0; i < f; ++i) {
                        a += qAlpha(in[i]);
                        r += qRed(in[i]);
                        g += qGreen(in[i]);
                        b += qBlue(in[i]);
                    }
                }
                // Adding n/2 rounds to nearest: with n = 9, a block sum of 14 gives (14 + 4) / 9 =
                // 2 rather than 1. Since every premultiplied channel is at most its alpha, the
                // sums keep that order and the result stays a valid premultiplied pixel.
                out[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
            }
        }
        return small;
    }
    // Other sizes use Qt's smooth scaling, converted so callers get the same format either way.
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QList<QImage> ParallelPictures(int n, const std::function<QImage(int)>& make)
{
    // One slot per index, written only by the thread that claimed that index; a negative n yields
    // an empty list.
    std::vector<QImage> out(static_cast<std::size_t>(std::max(0, n)));
    std::atomic<int> next{0};
    auto work = [&] {
        // next++ is an atomic fetch-and-add, so each index goes to exactly one thread; a thread
        // stops once the counter passes n.
        for (int i = next++; i < n; i = next++)
            out[static_cast<std::size_t>(i)] = make(i);
    };
    // The calling thread works too, so one fewer helper is started: n = 10 on four hardware
    // threads gives three helpers; n = 1, or a reported concurrency of 0, gives none.
    const int helpers = std::min(n, static_cast<int>(std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    for (int t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    // Results keep index order whichever thread made them, since each was stored in its own slot
    // before the joins.
    return QList<QImage>(out.begin(), out.end());
}

// ---------------------------------------------------------------- colour

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = Clamp01(t);
    // Each channel, alpha included, moves the fraction t of the way from a to b: black to white at
    // 0.5 gives 127.5, which lround makes 128.
    auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor Shade(const QColor& c, double amount)
{
    // Positive amounts mix towards white, negative towards black, both keeping c's alpha: Shade(c,
    // -0.7) moves each colour channel 70% of the way to 0.
    QColor target = amount >= 0 ? QColor(255, 255, 255, c.alpha()) : QColor(0, 0, 0, c.alpha());
    return Mix(c, target, std::abs(amount));
}

QColor WithAlpha(const QColor& c, double alpha01)
{
    QColor out = c;
    // Alpha is given from 0 to 1 and clamped; the colour channels are unchanged.
    out.setAlphaF(static_cast<float>(Clamp01(alpha01)));
    return out;
}

// ---------------------------------------------------------------- shading

namespace {

QLinearGradient LitGradient(const QRectF& box, const QColor& base, double contrast)
{
    // Gradient along the light through the box: from the corner nearest the
    // light to the one farthest from it.
    const QPointF l = LightDirection();
    const QPointF c = box.center();
    // half is the box's extent along l from its centre, so the gradient ends touch the box's
    // extreme corners in that direction: for l = (1, 0) and a 20×10 box, half is 10 and the ends
    // lie on the right and left edges.
    const double half = 0.5 * (std::abs(l.x()) * box.width() + std::abs(l.y()) * box.height());
    QLinearGradient g(c + l * half, c - l * half);
    // The far end is darkened 1.3 times as much as the lit end is brightened, so shadows weigh
    // more than highlights.
    g.setColorAt(0.0, Shade(base, contrast));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, Shade(base, -contrast * 1.3));
    return g;
}

} // namespace

void FillLit(QPainter& p, const QPolygonF& shape, const QColor& base, double contrast)
{
    // save and restore keep the caller's pen and brush; the shape is filled with no outline.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(LitGradient(shape.boundingRect(), base, contrast));
    p.drawPolygon(shape);
    p.restore();
}

void FillLit(QPainter& p, const QPainterPath& shape, const QColor& base, double contrast)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(LitGradient(shape.boundingRect(), base, contrast));
    p.drawPath(shape);
    p.restore();
}

void BevelEdges(QPainter& p, const QPolygonF& shape, const QColor& base, double width, double strength)
{
    // Fewer than three points enclose nothing, so nothing is drawn.
    if (shape.size() < 3)
        return;
    // Orientation of the polygon decides which side of an edge is outside.
    double area = 0;
    for (int i = 0; i < shape.size(); ++i) {
        const QPointF& a = shape[i];
        const QPointF& b = shape[(i + 1) % shape.size()];
        // Shoelace sum: twice the signed area, whose sign tells which way round the points run.
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double sign = area > 0 ? 1.0 : -1.0;
    const QPointF l = LightDirection();
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < shape.size(); ++i) {
        const QPointF a = shape[i];
        const QPointF b = shape[(i + 1) % shape.size()];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        // Repeated points make zero-length edges with no direction; they are skipped.
        if (len < 1e-6)
            continue;
        // Outward normal in y-down screen coordinates; the rim runs just
        // inside the edge.
        const QPointF n = QPointF(d.y(), -d.x()) * (sign / len);
        // facing is the dot product of edge normal and light: edges turned towards the light get a
        // highlight, the rest a shadow, and because alpha scales with |facing|, edges side-on to
        // the light fade out.
        const double facing = n.x() * l.x() + n.y() * l.y();
        QColor c = facing > 0 ? Shade(base, 0.55) : Shade(base, -0.7);
        c.setAlphaF(static_cast<float>(Clamp01(std::abs(facing) * strength)));
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
        // Shifting the line half a pen width inwards keeps the whole rim inside the outline.
        const QPointF in = n * (-width / 2);
        p.drawLine(a + in, b + in);
    }
    p.restore();
}

// Glows fade to nothing at their rim, so they need no antialiasing: each is
// one unantialiased square (or turned rectangle) filled with a radial
// gradient, which the raster engine fills much faster than a smooth disc.
void Glow(QPainter& p, const QPointF& centre, double r, const QColor& colour, double strength)
{
    // A zero or negative radius draws nothing.
    if (r <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Plus adds the glow's light to what lies beneath, so overlapping glows brighten rather than
    // cover each other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient g(centre, r);
    const double s = Clamp01(strength);
    g.setColorAt(0.0, WithAlpha(colour, s));
    g.setColorAt(0.25, WithAlpha(colour, 0.55 * s));
    g.setColorAt(0.6, WithAlpha(colour, 0.16 * s));
    g.setColorAt(1.0, WithAlpha(colour, 0.0));
    // The square's corners lie beyond the gradient radius, where the last stop is fully
    // transparent, so only a disc of light shows.
    p.fillRect(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), g);
    p.restore();
}

void GlowStreak(QPainter& p, const QPointF& a, const QPointF& b, double width, const QColor& colour,
                double strength)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Coincident ends give no direction; nothing is drawn.
    if (len < 1e-6)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // These three steps map the square from (-1, -1) to (1, 1) onto a box along a→b, len long and
    // width across: a = (0, 0), b = (10, 0), width 4 gives a 10 by 4 box centred on (5, 0), and
    // the unit radial gradient becomes an ellipse reaching both ends.
    p.translate((a + b) / 2);
    p.rotate(std::atan2(d.y(), d.x()) * 180.0 / M_PI);
    p.scale(len / 2, width / 2);
    QRadialGradient g(QPointF(0, 0), 1.0);
    const double s = Clamp01(strength);
    g.setColorAt(0.0, WithAlpha(colour, s));
    g.setColorAt(0.35, WithAlpha(colour, 0.5 * s));
    g.setColorAt(1.0, WithAlpha(colour, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(-1, -1, 2, 2));
    p.restore();
}

void BevelPanel(QPainter& p, const QRectF& r, const QColor& face, double radius, double bevel)
{
    p.save();
    QPainterPath outer;
    outer.addRoundedRect(r, radius, radius);
    // Face: a gentle vertical sheen, lighter at the top.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // The face runs from a highlight at the top to shadow at the bottom, with a small drop between
    // 0.48 and 0.52 that splits it into two halves.
    g.setColorAt(0.0, Shade(face, 0.22));
    g.setColorAt(0.48, face);
    g.setColorAt(0.52, Shade(face, -0.08));
    g.setColorAt(1.0, Shade(face, -0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(outer);
    // Rims: light on the upper-left edges, dark on the lower-right ones.
    const QRectF in = r.adjusted(bevel / 2, bevel / 2, -bevel / 2, -bevel / 2);
    QPainterPath rim;
    rim.addRoundedRect(in, std::max(0.0, radius - bevel / 2), std::max(0.0, radius - bevel / 2));
    // Light at the top-left, fully transparent at the middle, dark at the bottom-right, so the rim
    // fades out towards the other two corners.
    QLinearGradient rg(r.topLeft(), r.bottomRight());
    rg.setColorAt(0.0, WithAlpha(Shade(face, 0.7), 0.95));
    rg.setColorAt(0.5, WithAlpha(face, 0.0));
    rg.setColorAt(1.0, WithAlpha(Shade(face, -0.75), 0.95));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rg), bevel));
    p.drawPath(rim);
    // A thin dark outline drawn last, over the rim, separates the panel from what lies around it.
    p.setPen(QPen(WithAlpha(pal::Void, 0.8), 1.0));
    p.drawPath(outer);
    p.restore();
}

void Rivet(QPainter& p, const QPointF& at, double r)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient centre is shifted towards the light by 0.45 r and its radius is 1.3 r, so the
    // brightest spot sits on the lit side and the far rim reaches Gunmetal.
    QRadialGradient g(at + LightDirection() * (r * 0.45), r * 1.3);
    g.setColorAt(0.0, pal::SteelLight);
    g.setColorAt(0.6, pal::Steel);
    g.setColorAt(1.0, pal::Gunmetal);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
    p.restore();
}

// ---------------------------------------------------------------- lettering

namespace {

// One glyph: strokes (polylines) on a grid 4 wide and 6 high, y down.
using Stroke = std::vector<QPointF>;
// Matched by its character; width is the advance in grid units before tracking, 4 unless given.
struct Glyph {
    char ch;
    std::vector<Stroke> strokes;
    double width = 4;
};

const std::vector<Glyph>& Glyphs()
{
    // Entries exist only for uppercase letters, digits, a few signs, lowercase x and space.
    static const std::vector<Glyph> glyphs = {
        {'A', {{{0, 6}, {0, 1.2}, {1.2, 0}, {2.8, 0}, {4, 1.2}, {4, 6}}, {{0, 3.4}, {4, 3.4}}}},
        {'B', {{{0, 3}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}}}},
        {'C', {{{4, 0}, {1.2, 0}, {0, 1.2}, {0, 4.8}, {1.2, 6}, {4, 6}}}},
        {'D', {{{0, 0}, {2.8, 0}, {4, 1.2}, {4, 4.8}, {2.8, 6}, {0, 6}, {0, 0}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
        {'G', {{{4, 1}, {3, 0}, {1.2, 0}, {0, 1.2}, {0, 4.8}, {1.2, 6}, {2.8, 6}, {4, 4.8}, {4, 3.2}, {2.2, 3.2}}}},
        {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
        {'I', {{{0.6, 0}, {2.4, 0}}, {{1.5, 0}, {1.5, 6}}, {{0.6, 6}, {2.4, 6}}}, 3},
        {'J', {{{4, 0}, {4, 4.8}, {2.8, 6}, {1.2, 6}, {0, 4.8}}}},
        {'K', {{{0, 0}, {0, 6}}, {{4, 0}, {1.2, 3}, {0, 3}}, {{1.2, 3}, {4, 6}}}},
        {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {'M', {{{0, 6}, {0, 0}, {2.5, 3.4}, {5, 0}, {5, 6}}}, 5},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'O', {{{1.2, 0}, {2.8, 0}, {4, 1.2}, {4, 4.8}, {2.8, 6}, {1.2, 6}, {0, 4.8}, {0, 1.2}, {1.2, 0}}}},
        {'P', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.2}, {3, 3.2}, {0, 3.2}}}},
        {'Q', {{{1.2, 0}, {2.8, 0}, {4, 1.2}, {4, 4.8}, {2.8, 6}, {1.2, 6}, {0, 4.8}, {0, 1.2}, {1.2, 0}},
               {{2.4, 4.4}, {4.2, 6.2}}}},
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.2}, {3, 3.2}, {0, 3.2}}, {{1.8, 3.2}, {4, 6}}}},
        {'S', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'U', {{{0, 0}, {0, 4.8}, {1.2, 6}, {2.8, 6}, {4, 4.8}, {4, 0}}}},
        {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
        {'W', {{{0, 0}, {1.2, 6}, {2.5, 2.6}, {3.8, 6}, {5, 0}}}, 5},
        {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
        {'Y', {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}},
        {'Z', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
        {'0', {{{1.2, 0}, {2.8, 0}, {4, 1.2}, {4, 4.8}, {2.8, 6}, {1.2, 6}, {0, 4.8}, {0, 1.2}, {1.2, 0}},
               {{3.2, 1.4}, {0.8, 4.6}}}},
        {'1', {{{0.6, 1.2}, {2, 0}, {2, 6}}, {{0.6, 6}, {3.4, 6}}}},
        {'2', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2}, {0, 6}, {4, 6}}}},
        {'3', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1.4, 3}}, {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'4', {{{3, 6}, {3, 0}, {0, 4.2}, {4, 4.2}}}},
        {'5', {{{4, 0}, {0, 0}, {0, 2.8}, {3, 2.8}, {4, 3.8}, {4, 5}, {3, 6}, {0, 6}}}},
        {'6', {{{3.6, 0}, {1.2, 0}, {0, 1.2}, {0, 4.8}, {1.2, 6}, {2.8, 6}, {4, 4.8}, {4, 4}, {3, 3}, {0, 3}}}},
        {'7', {{{0, 0}, {4, 0}, {1.4, 6}}}},
        {'8', {{{1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 4}, {0, 5}, {1, 6}, {3, 6},
                {4, 5}, {4, 4}, {3, 3}}}},
        {'9', {{{4, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 4.8}, {2.8, 6}, {0.4, 6}}}},
        {'.', {{{0.5, 5.7}, {0.5, 6}}}, 1},
        {'-', {{{0.4, 3.2}, {3.2, 3.2}}}, 3.6},
        {':', {{{0.5, 1.6}, {0.5, 1.9}}, {{0.5, 5.7}, {0.5, 6}}}, 1},
        {'/', {{{0, 6}, {3, 0}}}, 3},
        {'+', {{{0.2, 3}, {3.8, 3}}, {{2, 1.2}, {2, 4.8}}}},
        {'x', {{{0.4, 2.6}, {3.2, 6}}, {{3.2, 2.6}, {0.4, 6}}}, 3.6},
        {' ', {}, 2.4},
    };
    return glyphs;
}

const Glyph* FindGlyph(QChar c)
{
    // Characters outside Latin-1 become 0 and find no glyph.
    char ch = c.toLatin1();
    // Lowercase letters fold to uppercase, except 'x', which has its own entry.
    if (ch != 'x' && ch >= 'a' && ch <= 'z')
        ch = static_cast<char>(ch - 'a' + 'A');
    // Linear search; the first entry with the character wins.
    for (const Glyph& g : Glyphs())
        if (g.ch == ch)
            return &g;
    return nullptr;
}

// Added after every glyph; LetteringWidth drops the one after the last glyph.
constexpr double kTracking = 1.5; // grid units between letters

} // namespace

QPainterPath LetteringPath(const QString& text, double height)
{
    // u is pixels per grid unit, so the 6-unit glyph height fills height.
    const double u = height / 6.0;
    QPainterPath path;
    double x = 0;
    for (QChar c : text) {
        const Glyph* g = FindGlyph(c);
        // Characters with no glyph draw nothing and advance like a space.
        if (!g)
            g = FindGlyph(QChar(' '));
        for (const Stroke& s : g->strokes) {
            // Each stroke starts its own subpath, so the strokes of one glyph are not joined to
            // each other.
            path.moveTo(QPointF(x + s[0].x(), s[0].y()) * u);
            for (std::size_t i = 1; i < s.size(); ++i)
                path.lineTo(QPointF(x + s[i].x(), s[i].y()) * u);
        }
        x += g->width + kTracking;
    }
    return path;
}

double PictureButtonCaptionHeight(const QStringList& captions, int w, int h)
{
    // The same sums as PictureButton makes, at one pixel per unit.
    const double stripW = w - 2 - 10, stripH = h - 2 - 8;
    double th = stripH * 0.62;
    // th only shrinks, so the result fits every caption: w = 100, h = 30 gives a strip of 88 by 20
    // and th 12.4; a caption 100 wide at that height exceeds 82, so th becomes about 10.2.
    for (const QString& c : captions) {
        const double tw = LetteringWidth(c, th);
        if (tw > stripW - 6)
            th *= (stripW - 6) / tw;
    }
    return th;
}

double LetteringWidth(const QString& text, double height)
{
    const double u = height / 6.0;
    double x = 0;
    for (QChar c : text) {
        const Glyph* g = FindGlyph(c);
        // A character with no glyph counts as 2.4, the space's width, matching LetteringPath.
        x += (g ? g->width : 2.4) + kTracking;
    }
    // The tracking after the last glyph is dropped and empty text measures 0: "AI" at height 12 is
    // (5.5 + 4.5 - 1.5) × 2 = 17.
    return std::max(0.0, x - kTracking) * u;
}

void DrawLetteringLeft(QPainter& p, const QString& text, const QPointF& topLeft, double height,
                       const QColor& colour, const QColor& glow, double weight)
{
    const QPainterPath centre = LetteringPath(text, height).translated(topLeft);
    // The stroke width scales with height through weight, never under 0.6 pixels.
    const double w = std::max(0.6, height * weight);
    p.save();
    p.setBrush(Qt::NoBrush);
    // A default-constructed QColor is invalid, so the halo is drawn only when a glow colour is
    // given.
    if (glow.isValid()) {
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        // Two wide, faint strokes added under the letters make the halo: 3.2 and 1.9 times the
        // stroke width, at 22% and 35% of the glow's alpha.
        p.setPen(QPen(WithAlpha(glow, glow.alphaF() * 0.22), w * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(centre);
        p.setPen(QPen(WithAlpha(glow, glow.alphaF() * 0.35), w * 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(centre);
        // Back to normal blending, so the letters cover their halo.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    QPen pen(colour, w, Qt::SolidLine, Qt::SquareCap, Qt::SvgMiterJoin);
    pen.setMiterLimit(1.2); // sharp points (V, M, N) are cut square
    p.setPen(pen);
    p.drawPath(centre);
    p.restore();
}

void DrawLettering(QPainter& p, const QString& text, const QPointF& centre, double height, const QColor& colour,
                   const QColor& glow, double weight)
{
    const double w = LetteringWidth(text, height);
    // The top-left comes from the measured width and given height, so the text is centred on
    // centre both ways.
    DrawLetteringLeft(p, text, centre - QPointF(w / 2, height / 2), height, colour, glow, weight);
}

// ---------------------------------------------------------------- buttons

QImage PictureButton(const QString& caption, int w, int h, ButtonTone tone, double captionHeight)
{
    // The tone picks the accent used by the strip's border, its edge light, the caption and the
    // lamps; Amber when no case matches.
    QColor accent = pal::Amber;
    switch (tone) {
    case ButtonTone::Amber: accent = pal::Amber; break;
    case ButtonTone::Cyan: accent = pal::Cyan; break;
    case ButtonTone::Red: accent = QColor(255, 90, 70); break;
    case ButtonTone::Green: accent = QColor(110, 240, 120); break;
    }
    // Drawn at three times size: every size below is in button pixels times f, the factor the
    // callback receives.
    return Supersampled(w, h, 3, [&](QPainter& p, double f) {
        const QRectF r(0, 0, w * f, h * f);
        // Dark outer frame, then the steel plate inset by one pixel.
        p.setPen(Qt::NoPen);
        p.setBrush(pal::Void);
        p.drawRoundedRect(r, 4 * f, 4 * f);
        const QRectF plate = r.adjusted(1 * f, 1 * f, -1 * f, -1 * f);
        BevelPanel(p, plate, QColor(46, 52, 64), 3 * f, 1.4 * f);
        // A recessed glass strip behind the caption.
        const QRectF strip = plate.adjusted(5 * f, 4 * f, -5 * f, -4 * f);
        QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
        sg.setColorAt(0, QColor(8, 10, 16));
        sg.setColorAt(1, QColor(22, 26, 36));
        p.setBrush(sg);
        p.setPen(QPen(WithAlpha(Shade(accent, -0.5), 0.55), 1 * f));
        p.drawRoundedRect(strip, 2 * f, 2 * f);
        // Edge light along the bottom of the strip.
        p.setPen(QPen(WithAlpha(accent, 0.8), 1 * f));
        p.drawLine(QPointF(strip.left() + 3 * f, strip.bottom() - 0.5 * f),
                   QPointF(strip.right() - 3 * f, strip.bottom() - 0.5 * f));
        // Caption, as large as the strip allows.
        const double maxH = strip.height() * 0.62;
        // A positive captionHeight, such as one from PictureButtonCaptionHeight, gives buttons a
        // shared size capped at maxH; the width check below can still shrink it.
        double th = captionHeight > 0 ? std::min(maxH, captionHeight * f) : maxH;
        const double avail = strip.width() - 6 * f;
        const double tw = LetteringWidth(caption, th);
        if (tw > avail)
            th *= avail / tw;
        DrawLettering(p, caption, strip.center(), th, Shade(accent, 0.35), accent, 0.17);
        // Two small lamps at the plate's ends.
        for (double x : {plate.left() + 2.6 * f, plate.right() - 2.6 * f}) {
            const QPointF at(x, plate.center().y());
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(accent, -0.3));
            p.drawEllipse(at, 0.9 * f, 0.9 * f);
            Glow(p, at, 2.6 * f, accent, 0.7);
        }
    });
}

// ---------------------------------------------------------------- noise

namespace {

// A fixed permutation of 0..255 and 256 lattice values, made once from a
// fixed seed; a noise seed shifts the lattice, so different seeds read
// different, unrelated stretches of it.
struct Lattices {
    // perm holds the shuffled 0..255 twice, so an index built by adding a lattice coordinate to a
    // perm entry, up to 511, needs no wrap.
    std::array<std::uint8_t, 512> perm{};
    std::array<double, 256> value{};
    Lattices()
    {
        ArtRandom rnd(0x4b455354u);
        for (int i = 0; i < 256; ++i) {
            perm[i] = static_cast<std::uint8_t>(i);
            value[i] = rnd.next() * 2.0 - 1.0;
        }
        // Each position from the top down is swapped with one chosen by rnd.below(i + 1).
        for (int i = 255; i > 0; --i)
            std::swap(perm[i], perm[rnd.below(i + 1)]);
        for (int i = 0; i < 256; ++i)
            perm[256 + i] = perm[i];
    }
};

const Lattices& Lattice()
{
    // C++ initialises a function-local static once, even when several threads reach it together.
    static const Lattices lattices;
    return lattices;
}

inline double Fade(double t)
{
    // 6t^5 - 15t^4 + 10t^3 is 0 at 0 and 1 at 1, with flat slope and curvature at both ends, so
    // neighbouring cells join without creases; Fade(0.5) is 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double Noise3(double x, double y, double z, std::uint32_t seed)
{
    const Lattices& L = Lattice();
    // The seed moves the sample point by whole lattice cells.
    const std::uint32_t sx = seed * 71u, sy = seed * 113u + 17u, sz = seed * 199u + 41u;
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    // Passing through int64 and then uint32 wraps negative cells modulo 2^32, so & 255 gives a
    // true modulo: floor -1 lands on cell 255.
    const int ix = static_cast<int>((static_cast<std::uint32_t>(static_cast<std::int64_t>(fx)) + sx) & 255u);
    const int iy = static_cast<int>((static_cast<std::uint32_t>(static_cast<std::int64_t>(fy)) + sy) & 255u);
    const int iz = static_cast<int>((static_cast<std::uint32_t>(static_cast<std::int64_t>(fz)) + sz) & 255u);
    const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
    const auto& P = L.perm;
    const auto& V = L.value;
    // The eight cell corners are hashed by chained perm lookups: adding 1 steps to the next cell
    // along that axis.
    const int a = P[ix] + iy, b = P[ix + 1] + iy;
    const int aa = P[a] + iz, ab = P[a + 1] + iz, ba = P[b] + iz, bb = P[b + 1] + iz;
    auto lerp = [](double u, double v, double t) { return u + (v - u) * t; };
    // Blends the eight corner values along x, then y, then z; the result is a weighted mean of
    // lattice values, so it stays within their range, and at whole coordinates it equals the
    // corner's value.
    return lerp(lerp(lerp(V[P[aa]], V[P[ba]], tx), lerp(V[P[ab]], V[P[bb]], tx), ty),
                lerp(lerp(V[P[aa + 1]], V[P[ba + 1]], tx), lerp(V[P[ab + 1]], V[P[bb + 1]], tx), ty), tz);
}

double Fbm3(double x, double y, double z, std::uint32_t seed, int octaves, double gain)
{
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave reads a different stretch of the lattice (seed + 131 × o), at 2.03 times the
        // previous frequency, weighted by gain.
        sum += amp * Noise3(x, y, z, seed + static_cast<std::uint32_t>(o) * 131u);
        norm += amp;
        amp *= gain;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    // Dividing by the summed weights keeps the result in the noise's range: 3 octaves with gain
    // 0.5 weigh 1, 0.5 and 0.25, over 1.75.
    return sum / norm;
}

double Ridged3(double x, double y, double z, std::uint32_t seed, int octaves)
{
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // 1 - |n| peaks where the noise crosses zero and squaring sharpens the ridges; octaves
        // halve in weight, step 2.1 in frequency and take seeds 977 apart.
        const double n = 1.0 - std::abs(Noise3(x, y, z, seed + static_cast<std::uint32_t>(o) * 977u));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5;
        x *= 2.1;
        y *= 2.1;
        z *= 2.1;
    }
    return sum / norm;
}

} // namespace kestrov::art
