// Commodity icons (the cargo screen's ImageList1): 16 pictures of 32 x 32,
// picture c + 1 for commodity c. Each is a small lit object with a soft
// shadow falling to the lower right, drawn on a 32-unit grid at four times
// the size.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace kestrov::art {

namespace {

// Wraps a drawing in a 32 x 32 supersampled image. Because the painter is scaled by the factor f,
// each draw callback works in plain 32-unit icon coordinates and never sees the supersampling
// factor.
QImage Icon(const std::function<void(QPainter&)>& draw)
{
    return Supersampled(32, 32, 4, [&](QPainter& p, double f) {
        p.scale(f, f);
        draw(p);
    });
}

// A shadow under an object: a dark blurred ellipse, offset from the light.
void Shadow(QPainter& p, QPointF at, double rx, double ry)
{
    // save/restore keeps the temporary scale, pen and brush from leaking into whatever the icon
    // draws next.
    p.save();
    // A unit-radius gradient, fading from translucent black at the centre to clear at the rim, so
    // the scale below can stretch it into any ellipse.
    QRadialGradient g(at, 1.0);
    g.setColorAt(0, QColor(0, 0, 0, 120));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    // Scaling about `at` instead of the origin keeps the centre fixed. Shadow(p, {17, 28.5}, 11,
    // 2.6), for example, covers x 6..28 and y 25.9..31.1, and the gradient stretches with it.
    p.translate(at);
    p.scale(rx, ry);
    p.translate(-at);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, 1.0, 1.0);
    p.restore();
}

// A lit ball: base colour, lighter toward the light, with a glint.
void Ball(QPainter& p, QPointF c, double rx, double ry, const QColor& base, double glint = 0.8)
{
    // The highlight centre moves toward the light by 0.45 of the smaller radius, and the gradient
    // reaches 1.25 times the larger one. For rx 9 and ry 8.5, that is an offset of 3.825 and a
    // radius of 11.25, so the far rim lands in the dark end.
    QRadialGradient g(c + LightDirection() * (std::min(rx, ry) * 0.45), std::max(rx, ry) * 1.25);
    g.setColorAt(0, Shade(base, 0.35));
    g.setColorAt(0.55, base);
    g.setColorAt(1, Shade(base, -0.55));
    p.setPen(QPen(Shade(base, -0.65), 0.5));
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    // A glint of 0 skips the white spot. The grain kernels and beer foam pass 0.
    if (glint > 0)
        Glow(p, c + LightDirection() * (std::min(rx, ry) * 0.5), std::min(rx, ry) * 0.55, QColor(255, 255, 255), glint);
}

// An upright cube seen from above the front corner: top lightest, the left
// face lit, the right face in shade.
void Cube(QPainter& p, QPointF top, double s, const QColor& base)
{
    // l and r run 30 degrees below the horizontal (0.87 and 0.5 are its cosine and sine), and d
    // drops straight down by s. Every face corner is a sum of these, so neighbouring faces share
    // edges exactly.
    const QPointF l(-s * 0.87, s * 0.5), r(s * 0.87, s * 0.5), d(0, s);
    // Faces go top, left, right, each one shade darker. Crate's plank lines use this geometry
    // (0.87 times 11 is 9.57), so changing these vectors moves them off the faces.
    const QPolygonF topFace({top, top + r, top + r + l, top + l});
    const QPolygonF left({top + l, top + l + r, top + l + r + d, top + l + d});
    const QPolygonF right({top + l + r, top + r, top + r + d, top + l + r + d});
    p.setPen(QPen(Shade(base, -0.6), 0.5));
    p.setBrush(Shade(base, 0.3));
    p.drawPolygon(topFace);
    p.setBrush(Shade(base, -0.05));
    p.drawPolygon(left);
    p.setBrush(Shade(base, -0.4));
    p.drawPolygon(right);
}

// The outline is stroked last, with no brush, so the fill and bevel cannot cover the dark edge.
void Rock(QPainter& p, const QPolygonF& outline, const QColor& base)
{
    FillLit(p, outline, base, 0.45);
    BevelEdges(p, outline, base, 0.5, 0.9);
    p.setPen(QPen(Shade(base, -0.7), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
}

// The shard is built pointing up from base in a frame rotated by deg degrees. len is its full
// height and w its half-width.
void Crystal(QPainter& p, QPointF base, double len, double w, double deg, const QColor& c, double glow)
{
    p.save();
    p.translate(base);
    p.rotate(deg);
    // The square shoulders sit at 0.75 of the length, and the point is at len on the centre line.
    QPolygonF shard({{-w, 0}, {-w, -len * 0.75}, {0, -len}, {w, -len * 0.75}, {w, 0}});
    FillLit(p, shard, c, 0.5);
    // Only the right half is darkened, which gives the shard a second facet.
    QPolygonF facet({{0, 0}, {0, -len}, {w, -len * 0.75}, {w, 0}});
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Shade(c, -0.4), 0.6));
    p.drawPolygon(facet);
    p.setPen(QPen(Shade(c, 0.6), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(shard);
    // The painter is restored before the glow, so the glow is placed in unrotated coordinates.
    // That is why the rotated up-vector is computed by hand below.
    p.restore();
    if (glow > 0)
        Glow(p, base + QPointF(std::sin(deg * M_PI / 180), -std::cos(deg * M_PI / 180)) * len * 0.5, len * 0.7, c,
             glow);
}

// The leaf lies along the local +x axis from `at`. The rotation aims it, so a rotation of -90
// points it straight up.
void Leaf(QPainter& p, QPointF at, double len, double deg, const QColor& c)
{
    p.save();
    p.translate(at);
    p.rotate(deg);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // Two mirrored quadratic curves close back at the stem, and their control points set the
    // widest point at 0.42 of the length on each side.
    leaf.quadTo(len * 0.45, -len * 0.42, len, 0);
    leaf.quadTo(len * 0.45, len * 0.42, 0, 0);
    FillLit(p, leaf, c, 0.4);
    p.setPen(QPen(Shade(c, -0.5), 0.35));
    // The midrib stops at 0.9 of the length so it does not touch the point.
    p.drawLine(QPointF(0, 0), QPointF(len * 0.9, 0));
    p.restore();
}

// Layers run shadow, sack, stitching, wheat ears, then the tie, so each layer covers the one
// before it.
QImage Grain()
{
    return Icon([](QPainter& p) {
        Shadow(p, {17, 28.5}, 11, 2.6);
        // A burlap sack, tied at the neck, with wheat ears standing out.
        QPainterPath sack;
        sack.moveTo(10, 13);
        sack.cubicTo(4, 17, 5, 28, 16, 28.5);
        sack.cubicTo(27, 28, 28, 17, 22, 13);
        sack.closeSubpath();
        FillLit(p, sack, QColor(186, 150, 96), 0.4);
        p.setPen(QPen(QColor(120, 90, 50), 0.4));
        // Starting at 17 and stepping by 2.4 gives five seams at y 17, 19.4, 21.8, 24.2 and 26.6.
        // Each seam drops 0.6 across the sack.
        for (double y = 17; y < 27; y += 2.4)
            p.drawLine(QPointF(8, y), QPointF(24, y + 0.6));
        for (int i = 0; i < 3; ++i) {
            // The three ears fan out at -28, 0 and 28 degrees from upright. dir is that upright
            // vector rotated, and side is dir turned a quarter circle for the kernel pairs.
            const double a = -28 + i * 28;
            const QPointF base(16, 14);
            const QPointF dir(std::sin(a * M_PI / 180), -std::cos(a * M_PI / 180));
            const QPointF side(-dir.y(), dir.x());
            const QPointF tip = base + dir * 11.5;
            p.setPen(QPen(QColor(200, 160, 60), 0.8));
            p.drawLine(base, tip);
            // Four kernel pairs sit at 5.5, 7.3, 9.1 and 10.9 along the stalk, one unit-radius
            // ball each side. A single grain caps the tip at 11.5.
            for (int k = 0; k < 4; ++k) {
                const QPointF at = base + dir * (5.5 + k * 1.8);
                Ball(p, at - side * 1.1, 1.0, 1.0, QColor(236, 192, 84), 0);
                Ball(p, at + side * 1.1, 1.0, 1.0, QColor(222, 178, 70), 0);
            }
            Ball(p, tip, 0.9, 0.9, QColor(240, 200, 90), 0);
        }
        // The tie is drawn after the ears so it covers their bases at the sack's neck.
        p.setPen(QPen(QColor(90, 60, 30), 1.4));
        p.drawLine(QPointF(11, 13.5), QPointF(21, 13.5));
    });
}

QImage Cigarettes()
{
    return Icon([](QPainter& p) {
        Shadow(p, {17, 28.5}, 10, 2.4);
        for (int i = 0; i < 3; ++i) {
            // The sticks start at x 11, 14.6 and 18.2, and their tops are at 5, 3.5 and 6.6. The
            // middle one stands highest.
            const double x = 11 + i * 3.6, top = 5 + (i == 1 ? -1.5 : 0.8 * i);
            const QRectF stick(x, top, 3.0, 12);
            p.setPen(QPen(QColor(150, 150, 150), 0.3));
            p.setBrush(QColor(246, 244, 238));
            p.drawRect(stick);
            p.setBrush(QColor(220, 140, 60));
            p.drawRect(QRectF(x, top, 3.0, 3.2));
        }
        // The pack is drawn after the sticks, so it hides everything below y 11 and only the
        // filters and upper ends show.
        QPolygonF pack({{7, 11}, {25, 11}, {25, 28}, {7, 28}});
        FillLit(p, pack, QColor(196, 40, 44), 0.4);
        QPolygonF band({{7, 17}, {25, 17}, {25, 22}, {7, 22}});
        FillLit(p, band, QColor(238, 232, 220), 0.3);
        p.setPen(QPen(QColor(60, 10, 10), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(pack);
        p.setPen(QPen(QColor(200, 160, 60), 0.8));
        p.drawLine(QPointF(10, 19.5), QPointF(22, 19.5));
    });
}

QImage Beer()
{
    return Icon([](QPainter& p) {
        Shadow(p, {16, 29}, 9, 2.2);
        // Handle.
        p.setPen(QPen(QColor(190, 200, 210, 220), 2.2));
        p.setBrush(Qt::NoBrush);
        // The handle goes first so the glass, whose right edge runs from 22 to 21, covers its
        // inner side.
        p.drawRoundedRect(QRectF(19, 12, 7, 10), 3, 3);
        // The glass with beer, then the foam.
        QPolygonF glass({{8, 9}, {22, 9}, {21, 28}, {9, 28}});
        // The gradient runs across the glass from x 8 to 22, light on the left and dark on the
        // right. Its y is ignored, so the shading is the same at every height.
        QLinearGradient g(QPointF(8, 0), QPointF(22, 0));
        g.setColorAt(0, QColor(255, 200, 80));
        g.setColorAt(0.4, QColor(240, 160, 30));
        g.setColorAt(1, QColor(150, 80, 10));
        p.setPen(QPen(QColor(90, 50, 10), 0.5));
        p.setBrush(g);
        p.drawPolygon(glass);
        p.setPen(QPen(QColor(255, 240, 200, 160), 0.6));
        // Four bubbles rise diagonally, from (12, 24) to (18.9, 14.1).
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(12 + i * 2.3, 24 - i * 3.3), 0.5, 0.5);
        // The foam balls sit at x 9.5, 13.1, 16.7 and 20.3. Odd ones drop 0.6 to make the head
        // uneven. They are drawn after the glass so they overhang its rim at y 9.
        for (int i = 0; i < 4; ++i)
            Ball(p, QPointF(9.5 + i * 3.6, 8.5 + (i % 2) * 0.6), 2.6, 2.2, QColor(250, 246, 236), 0);
        GlowStreak(p, QPointF(10, 11), QPointF(10.5, 26), 1.5, QColor(255, 255, 240), 0.6);
    });
}

QImage Tofu()
{
    return Icon([](QPainter& p) {
        Shadow(p, {16, 28}, 12, 2.6);
        const QColor tofu(236, 228, 200);
        Cube(p, {9.5, 13}, 6.2, tofu);
        Cube(p, {20.5, 13}, 6.2, tofu);
        // The top cube is drawn last so it overlaps the two beneath it.
        Cube(p, {15, 6.5}, 6.2, tofu);
    });
}

QImage Ore(const QColor& rock, const QColor& fleck, bool crystals, const QColor& crystal, double glow)
{
    return Icon([=](QPainter& p) {
        Shadow(p, {17, 28}, 12, 2.6);
        // Three rocks go left, right, then top, shaded -0.1, 0 and +0.1. The last-drawn rock is
        // lightest and sits in front.
        Rock(p, QPolygonF({{4, 24}, {7, 16}, {13, 13}, {18, 16}, {17, 25}, {10, 28}}), Shade(rock, -0.1));
        Rock(p, QPolygonF({{14, 26}, {16, 17}, {23, 12}, {29, 17}, {28, 25}, {21, 28.5}}), rock);
        Rock(p, QPolygonF({{9, 14}, {12, 7}, {19, 6}, {21, 12}, {16, 16}, {11, 16}}), Shade(rock, 0.1));
        // The fleck generator is seeded from the rock colour, so each ore kind gets its own fleck
        // layout.
        ArtRandom rnd(static_cast<std::uint32_t>(rock.rgb()));
        for (int i = 0; i < 9; ++i) {
            const QPointF at(rnd.range(8, 26), rnd.range(9, 26));
            p.setPen(Qt::NoPen);
            p.setBrush(fleck);
            p.drawEllipse(at, 0.8, 0.6);
        }
        // Only the ores built with crystals true get the three shards. Their glow strength is
        // passed through to each shard.
        if (crystals) {
            Crystal(p, {15, 12}, 9, 1.6, -18, crystal, glow);
            Crystal(p, {18, 13}, 7, 1.4, 22, crystal, glow);
            Crystal(p, {22, 20}, 6, 1.3, 40, crystal, glow);
        }
    });
}

QImage GoldOre()
{
    return Icon([](QPainter& p) {
        Shadow(p, {17, 28}, 12, 2.6);
        const QColor gold(232, 178, 40);
        // Each nugget takes its glint from its bounding-box centre, nudged 1.2 up and left.
        auto nugget = [&](QPolygonF poly) {
            FillLit(p, poly, gold, 0.5);
            BevelEdges(p, poly, gold, 0.5, 1.0);
            const QPointF c = poly.boundingRect().center();
            Glow(p, c + QPointF(-1.2, -1.2), 2.2, QColor(255, 250, 220), 0.9);
        };
        nugget(QPolygonF({{4, 23}, {7, 17}, {13, 16}, {15, 21}, {12, 27}, {6, 27}}));
        nugget(QPolygonF({{15, 24}, {17, 16}, {24, 14}, {28, 19}, {26, 26}, {19, 28}}));
        nugget(QPolygonF({{10, 14}, {13, 7}, {20, 7}, {21, 13}, {16, 16}}));
    });
}

QImage Medical()
{
    return Icon([](QPainter& p) {
        Shadow(p, {16.5, 28.5}, 12, 2.5);
        p.setPen(QPen(QColor(80, 90, 100), 1.6));
        p.setBrush(Qt::NoBrush);
        // The handle is only stroked, and the box drawn next covers its lower part from y 9.
        p.drawRoundedRect(QRectF(12, 5, 8, 6), 2, 2);
        QPainterPath box;
        box.addRoundedRect(QRectF(4, 9, 24, 18), 3, 3);
        FillLit(p, box, QColor(236, 240, 244), 0.35);
        p.setPen(QPen(QColor(120, 130, 140), 0.5));
        p.drawPath(box);
        // The arms are 4 wide. They span x 10..22 and y 12..24, so the cross centres on the box
        // centre at (16, 18).
        QPolygonF cross({{14, 12}, {18, 12}, {18, 16}, {22, 16}, {22, 20}, {18, 20}, {18, 24}, {14, 24}, {14, 20},
                         {10, 20}, {10, 16}, {14, 16}});
        FillLit(p, cross, QColor(40, 170, 90), 0.35);
    });
}

QImage Missile()
{
    return Icon([](QPainter& p) {
        Shadow(p, {17, 27}, 12, 2.2);
        // The shadow is drawn before this transform. Everything after is laid out along a vertical
        // axis, then turned 45 degrees, which carries the nose at (0, -14) to about (25.9, 6.1),
        // the upper right.
        p.translate(16, 16);
        p.rotate(45);
        // The fins go first so the body covers their roots.
        QPolygonF fins({{0, 4}, {5, 10}, {5, 13}, {0, 11}, {-5, 13}, {-5, 10}});
        FillLit(p, fins, QColor(170, 40, 40), 0.4);
        QPolygonF body({{0, -14}, {2, -10}, {2.4, -6}, {2.4, 12}, {-2.4, 12}, {-2.4, -6}, {-2, -10}});
        FillLit(p, body, QColor(206, 210, 216), 0.5);
        BevelEdges(p, body, QColor(206, 210, 216), 0.4, 1.0);
        // The nose is redrawn in red over the body's tip, down to y -8.
        QPolygonF nose({{0, -14}, {2, -10}, {2.3, -8}, {-2.3, -8}, {-2, -10}});
        FillLit(p, nose, QColor(220, 50, 40), 0.4);
        p.setPen(QPen(QColor(240, 200, 40), 1.0));
        p.drawLine(QPointF(-2.4, -2), QPointF(2.4, -2));
        p.setPen(QPen(QColor(40, 40, 48), 1.2));
        p.drawLine(QPointF(-1.6, 12.6), QPointF(1.6, 12.6));
    });
}

QImage Xokarti()
{
    return Icon([](QPainter& p) {
        Shadow(p, {16, 29}, 9, 2.2);
        // Fronds first, the pot in front.
        const double angles[] = {-62, -30, 0, 30, 62};
        for (double a : angles)
            Leaf(p, {16, 20}, 13.5 - std::abs(a) * 0.04, a - 90, a == 0 ? QColor(170, 80, 210) : QColor(140, 64, 180));
        // The glows are placed 12.5 out along the centre and outer frond directions, using the
        // same sine/cosine up-vector as the fronds.
        for (double a : {-62.0, 0.0, 62.0}) {
            const QPointF tip = QPointF(16, 20) + QPointF(std::sin(a * M_PI / 180), -std::cos(a * M_PI / 180)) * 12.5;
            Glow(p, tip, 2.6, QColor(120, 255, 200), 0.9);
        }
        // The pot is drawn last so it hides where the fronds meet at (16, 20).
        QPolygonF pot({{9, 20}, {23, 20}, {21, 29}, {11, 29}});
        FillLit(p, pot, QColor(90, 100, 120), 0.45);
        p.setPen(QPen(QColor(160, 170, 190), 0.8));
        p.drawLine(QPointF(9, 20.5), QPointF(23, 20.5));
    });
}

QImage Merzai()
{
    return Icon([](QPainter& p) {
        Shadow(p, {16, 29}, 11, 2.4);
        const QColor skin(236, 96, 120);
        // Spikes around the fruit, then the fruit, then its crown.
        for (int i = 0; i < 12; ++i) {
            // Twelve spikes are spaced 30 degrees apart. Each base spans 1.6 either side at radius
            // 8, and each tip is at 11.5.
            const double a = i * M_PI / 6;
            const QPointF d(std::cos(a), std::sin(a));
            QPolygonF spike({QPointF(16, 18) + d * 8 + QPointF(-d.y(), d.x()) * 1.6,
                             QPointF(16, 18) + d * 11.5, QPointF(16, 18) + d * 8 - QPointF(-d.y(), d.x()) * 1.6});
            FillLit(p, spike, QColor(250, 170, 60), 0.4);
        }
        // The fruit's 9 x 8.5 body is drawn over the spike bases, so only the points show.
        Ball(p, {16, 18}, 9, 8.5, skin, 0.8);
        p.setPen(QPen(Shade(skin, -0.4), 0.4));
        // These are full ellipses (Qt arcs count in sixteenths of a degree) centred on x 16, with
        // widths 18, 14 and 10 as |i| runs 0, 1 and 2.
        for (int i = -2; i <= 2; ++i)
            p.drawArc(QRectF(16 - 9 + std::abs(i) * 2, 9.5, 18 - std::abs(i) * 4, 17), 0, 16 * 360);
        // Rotations of -130 and -50 angle the two crown leaves up-left and up-right from the top
        // of the fruit.
        Leaf(p, {16, 10}, 7, -130, QColor(70, 170, 80));
        Leaf(p, {16, 10}, 7, -50, QColor(60, 150, 70));
    });
}

QImage Plasma()
{
    return Icon([](QPainter& p) {
        Shadow(p, {16, 29}, 9, 2.2);
        QPainterPath can;
        can.addRoundedRect(QRectF(8, 6, 16, 22), 3.5, 3.5);
        FillLit(p, can, QColor(150, 158, 170), 0.45);
        // Window onto the glowing plasma.
        QRectF window(11, 10, 10, 14);
        // The window gradient runs vertically, light cyan at the top to deep blue at the bottom.
        QLinearGradient g(window.topLeft(), window.bottomLeft());
        g.setColorAt(0, QColor(160, 250, 255));
        g.setColorAt(1, QColor(20, 150, 220));
        p.setPen(QPen(QColor(30, 40, 50), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(window, 2, 2);
        Glow(p, window.center(), 9, pal::Cyan, 0.8);
        p.setPen(QPen(QColor(230, 255, 255, 200), 0.5));
        QPainterPath wave;
        wave.moveTo(12, 18);
        wave.cubicTo(14, 15, 17, 21, 20, 16);
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        // Caps.
        for (double y : {4.5, 26.5}) {
            QPolygonF cap({{10, y}, {22, y}, {22, y + 2.5}, {10, y + 2.5}});
            FillLit(p, cap, QColor(70, 76, 88), 0.4);
        }
        p.setPen(QPen(pal::Warning, 1.0));
        p.drawLine(QPointF(8.5, 8), QPointF(8.5, 26));
    });
}

QImage Citrus(const QColor& skin, bool lemon)
{
    return Icon([=](QPainter& p) {
        Shadow(p, {17, 28.5}, 12, 2.5);
        // The lemon uses stretched ellipses with a nub at each outer end: x 27.5 on the front
        // fruit, which reaches 28, and 4.5 on the back fruit, which reaches 4. The orange uses
        // circles with a stem dot.
        if (lemon) {
            Ball(p, {11.5, 20}, 7.5, 5.6, Shade(skin, -0.05), 0.7);
            Ball(p, {20, 17}, 8, 6, skin, 0.8);
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(skin, -0.2));
            p.drawEllipse(QPointF(27.5, 17), 1.2, 1.0);
            p.drawEllipse(QPointF(4.5, 20), 1.1, 0.9);
        } else {
            Ball(p, {11, 20}, 7, 7, Shade(skin, -0.05), 0.7);
            Ball(p, {20, 16.5}, 7.5, 7.5, skin, 0.8);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 80, 30));
            // The stem sits at y 9.6, just inside the top of the front orange, which reaches y 9.
            p.drawEllipse(QPointF(20, 9.6), 0.9, 0.7);
        }
        // Both branches share this leaf, drawn last over the front fruit.
        Leaf(p, {20, 10}, 7.5, -40, QColor(60, 150, 60));
    });
}

QImage Crate()
{
    return Icon([](QPainter& p) {
        Shadow(p, {16.5, 28}, 12, 2.6);
        // With s = 11 at (16, 5), the cube's left corner is (6.43, 10.5), its front corner is (16,
        // 16) and its right corner is (25.57, 10.5). The plank lines below repeat these.
        Cube(p, {16, 5}, 11, QColor(150, 112, 70));
        p.setPen(QPen(QColor(70, 50, 30), 0.7));
        // Planks on the two visible sides.
        for (double t : {0.33, 0.66}) {
            const QPointF a(16 - 9.57, 10.5), b(16, 16);
            p.drawLine(a + QPointF(0, 11 * t), b + QPointF(0, 11 * t));
            p.drawLine(b + QPointF(0, 11 * t), QPointF(16 + 9.57, 10.5) + QPointF(0, 11 * t));
        }
    });
}

} // namespace

QList<QImage> CommodityIcons()
{
    // The table is built once on first call, and its order is the commodity order. Lambdas bind
    // the parameters of the shared Ore and Citrus painters.
    static const std::function<QImage()> icons[] = {
        Grain,
        Cigarettes,
        Beer,
        Tofu,
        [] { return Ore(QColor(110, 100, 96), QColor(170, 80, 40), false, QColor(), 0); },               // Iron Ore
        [] { return Ore(QColor(80, 84, 90), QColor(90, 200, 110), true, QColor(90, 255, 120), 0.6); },    // Zonium Ore
        GoldOre,
        [] { return Ore(QColor(70, 64, 80), QColor(140, 100, 200), true, QColor(150, 110, 255), 0.45); }, // Carrillum
        Medical,
        Missile,
        Xokarti,
        Merzai,
        Plasma,
        [] { return Citrus(QColor(246, 222, 60), true); },  // Lemons
        [] { return Citrus(QColor(250, 150, 30), false); }, // Oranges
        Crate,
    };
    // The callback indexes icons directly, so the count passed here must stay equal to the table's
    // sixteen entries.
    return ParallelPictures(16, [](int i) { return icons[i](); });
}

} // namespace kestrov::art
