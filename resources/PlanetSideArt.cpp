// Planet-side art: the eleven store fronts of the planet screen, the sky
// above the stores, and the planet and trade screens' picture buttons.
//
// A store front is a steel frame with a dark name band across the top (the
// screen prints the store's name there in white) over a lit window that shows
// what the store deals in, each in its own colour of light.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"
#include "resources/ShipArt.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace kestrov::art {

namespace {

// Matches the 171x50 store-front pictures of frmPlanet.ImageList1.
constexpr int kFrontW = 171, kFrontH = 50;
// The window under the name band, in front pixels.
const QRectF kWindow(5, 18, 161, 28);

// A front: frame, name band with a neon line in the store's colour, and the
// window with its back wall lit in that colour; scene() draws the goods.
QImage Front(const QColor& light, const std::function<void(QPainter&)>& scene, bool lit = true)
{
    // After p.scale(f, f), every coordinate below is in front pixels (171x50), whatever
    // supersampling factor is used.
    return Supersampled(kFrontW, kFrontH, 3, [&](QPainter& p, double f) {
        p.scale(f, f);
        const QRectF all(0, 0, kFrontW, kFrontH);
        BevelPanel(p, all.adjusted(0.5, 0.5, -0.5, -0.5), QColor(62, 68, 80), 3, 1.4);
        // Name band.
        QLinearGradient band(QPointF(0, 2), QPointF(0, 16));
        band.setColorAt(0, QColor(16, 18, 26));
        band.setColorAt(1, QColor(8, 9, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        // The band spans x 3..168 and y 2.5..16, above the window, which starts at y 18.
        p.drawRoundedRect(QRectF(3, 2.5, kFrontW - 6, 13.5), 2, 2);
        // An unlit front (the empty store) gets no neon line and a grey wall instead of one tinted
        // by the store's light.
        if (lit) {
            p.setPen(QPen(WithAlpha(light, 0.9), 0.9));
            p.drawLine(QPointF(8, 15.2), QPointF(kFrontW - 8, 15.2));
            GlowStreak(p, QPointF(8, 15.2), QPointF(kFrontW - 8, 15.2), 3, light, 0.35);
        }
        // Window: back wall in the store's light, floor below.
        p.save();
        QPainterPath window;
        window.addRoundedRect(kWindow, 2, 2);
        // The clip cuts the scene at the rounded window, so goods that reach past it, such as the
        // engine flame to x 160, are trimmed. restore() drops the clip before the outline is
        // drawn.
        p.setClipPath(window);
        QLinearGradient wall(kWindow.topLeft(), kWindow.bottomLeft());
        wall.setColorAt(0, lit ? Mix(QColor(8, 10, 16), light, 0.22) : QColor(18, 20, 24));
        wall.setColorAt(0.7, lit ? Mix(QColor(8, 10, 16), light, 0.08) : QColor(12, 13, 16));
        wall.setColorAt(1, QColor(6, 7, 10));
        p.fillRect(kWindow, wall);
        // The scene is drawn after the wall and before the glass, so the sheen lies over the
        // goods.
        scene(p);
        // Glass: a faint diagonal sheen.
        QLinearGradient glass(kWindow.topLeft(), kWindow.topLeft() + QPointF(40, 28));
        glass.setColorAt(0, QColor(255, 255, 255, 30));
        glass.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.fillRect(kWindow, glass);
        p.restore();
        p.setPen(QPen(QColor(4, 5, 8), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kWindow, 2, 2);
        // Rivets sit on both side posts (x 2.6 and 168.4) at y 22 and 42.
        for (double x : {2.6, kFrontW - 2.6}) {
            Rivet(p, QPointF(x, 22), 0.9);
            Rivet(p, QPointF(x, 42), 0.9);
        }
    });
}

// The floor fills y 39 to the window bottom at 46 (18 + 28), takes 15% of the store's light, and
// has a faint lit edge along y 39.
void Floor(QPainter& p, const QColor& light)
{
    QLinearGradient g(QPointF(0, 38), QPointF(0, 46));
    g.setColorAt(0, Mix(QColor(30, 32, 40), light, 0.15));
    g.setColorAt(1, QColor(10, 11, 14));
    p.fillRect(QRectF(kWindow.left(), 39, kWindow.width(), 7), g);
    p.setPen(QPen(WithAlpha(light, 0.25), 0.4));
    p.drawLine(QPointF(kWindow.left(), 39), QPointF(kWindow.right(), 39));
}

void Spotlight(QPainter& p, double x, const QColor& c)
{
    // The cone is 4 pixels wide at the ceiling (y 18) and 28 at the floor (y 46).
    // CompositionMode_Plus adds its light to the wall and goods instead of covering them.
    QPolygonF cone({{x - 2, 18}, {x + 2, 18}, {x + 14, 46}, {x - 14, 46}});
    QLinearGradient g(QPointF(x, 18), QPointF(x, 46));
    g.setColorAt(0, WithAlpha(c, 0.35));
    g.setColorAt(1, WithAlpha(c, 0.0));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(cone);
    p.restore();
    Glow(p, QPointF(x, 19), 3, QColor(255, 250, 230), 0.9);
}

void Stripes(QPainter& p, const QRectF& r, const QColor& a, const QColor& b)
{
    p.save();
    p.setClipRect(r);
    p.fillRect(r, a);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    // Diagonal bars 2.5 wide every 5 pixels, each slanting over the band's own height, which gives
    // 45 degrees. Starting at left minus height makes the first bar cover the left corner; the
    // clip trims overhangs.
    for (double x = r.left() - r.height(); x < r.right(); x += 5)
        p.drawPolygon(QPolygonF({{x, r.bottom()}, {x + 2.5, r.bottom()}, {x + 2.5 + r.height(), r.top()},
                                 {x + r.height(), r.top()}}));
    p.restore();
}

void CrateCube(QPainter& p, QPointF top, double s, const QColor& base)
{
    // An isometric cube hung from its top corner: l and r are the 30-degree axes (0.87 ≈ cos 30°,
    // 0.5 = sin 30°) and d is the vertical edge. At s = 7 it is about 12.2 wide and 14 tall. Faces
    // are shaded lightest on top, darker on the left, darkest on the right.
    const QPointF l(-s * 0.87, s * 0.5), r(s * 0.87, s * 0.5), d(0, s);
    p.setPen(QPen(Shade(base, -0.6), 0.4));
    p.setBrush(Shade(base, 0.3));
    p.drawPolygon(QPolygonF({top, top + r, top + r + l, top + l}));
    p.setBrush(Shade(base, -0.05));
    p.drawPolygon(QPolygonF({top + l, top + l + r, top + l + r + d, top + l + d}));
    p.setBrush(Shade(base, -0.4));
    p.drawPolygon(QPolygonF({top + l + r, top + r, top + r + d, top + l + r + d}));
}

// An engine seen from the side, exhaust to the right, with its flame.
void EngineScene(QPainter& p, const QColor& flame, const QColor& trim)
{
    // The flame is drawn first, from x 96, so the bell (78..98) covers its root. The body spans
    // 30..80 and the intake 22..31, all centred on cy 31, mid-window.
    Floor(p, flame);
    const double cy = 31;
    GlowStreak(p, QPointF(96, cy), QPointF(160, cy), 11, flame, 0.9);
    GlowStreak(p, QPointF(96, cy), QPointF(130, cy), 5, Mix(flame, QColor(255, 255, 255), 0.6), 0.9);
    // Body, bell and intake ring.
    QPainterPath body;
    body.addRoundedRect(QRectF(30, cy - 8, 50, 16), 5, 5);
    FillLit(p, body, QColor(130, 136, 148), 0.45);
    QPolygonF bell({{78, cy - 6}, {98, cy - 10}, {98, cy + 10}, {78, cy + 6}});
    FillLit(p, bell, QColor(96, 100, 112), 0.45);
    BevelEdges(p, bell, QColor(96, 100, 112), 0.5, 1.0);
    QPolygonF intake({{22, cy - 9}, {31, cy - 9}, {31, cy + 9}, {22, cy + 9}});
    FillLit(p, intake, QColor(70, 74, 86), 0.4);
    p.setPen(QPen(trim, 2.2));
    p.drawLine(QPointF(46, cy - 7.6), QPointF(46, cy + 7.6));
    p.drawLine(QPointF(62, cy - 7.6), QPointF(62, cy + 7.6));
    p.setPen(QPen(QColor(30, 32, 40), 0.5));
    for (double x = 34; x < 78; x += 4)
        p.drawLine(QPointF(x, cy + 4), QPointF(x, cy + 7));
    // Stand.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 52));
    p.drawRect(QRectF(48, cy + 8, 14, 7));
}

QImage EmptyFront()
{
    // Picture 1: unlit (last argument false), with shutter slats 2.5 pixels high down the whole
    // window.
    return Front(QColor(90, 90, 90), [](QPainter& p) {
        // A pulled-down shutter.
        for (double y = kWindow.top(); y < kWindow.bottom(); y += 2.5) {
            QLinearGradient g(QPointF(0, y), QPointF(0, y + 2.5));
            g.setColorAt(0, QColor(64, 66, 72));
            g.setColorAt(1, QColor(30, 32, 36));
            p.fillRect(QRectF(kWindow.left(), y, kWindow.width(), 2.5), g);
        }
        p.setPen(QPen(QColor(20, 20, 24), 1.0));
        p.drawLine(QPointF(kWindow.left(), 44.5), QPointF(kWindow.right(), 44.5));
    }, false);
}

QImage ShipSalesFront()
{
    const QColor light(120, 180, 255);
    return Front(light, [&](QPainter& p) {
        Floor(p, light);
        // The three spotlights share the x of the three ships, 40, 85.5 and 131, with the middle
        // one at the window's centre.
        for (double x : {40.0, 85.5, 131.0})
            Spotlight(p, x, QColor(200, 220, 255));
        // The ships on show, noses to the right.
        DrawShip(p, 2, QPointF(85.5, 32), 14, 270, false, 1.0);
        DrawShip(p, 1, QPointF(40, 33), 10, 270 - 15, false, 1.0);
        DrawShip(p, 3, QPointF(131, 33), 10, 270 + 15, false, 1.0);
    });
}

QImage GeneralFront()
{
    const QColor light(255, 190, 110);
    // Picture 3, shared by repairs, trade, cargo and fuel tanks. Crates in a row stand 12 apart,
    // which is about 2 × 0.87 × 7, so neighbours touch. The upper crates sit 7 (one edge) higher
    // and halfway between, so each rests on two below.
    return Front(light, [&](QPainter& p) {
        Floor(p, light);
        Stripes(p, QRectF(kWindow.left(), 43, kWindow.width(), 3), QColor(30, 30, 30), pal::Warning);
        // Stacks of crates and a crane hook.
        const QColor wood(160, 118, 70), steel(90, 110, 130);
        CrateCube(p, {30, 28}, 7, wood);
        CrateCube(p, {42, 28}, 7, steel);
        CrateCube(p, {36, 21}, 7, wood);
        CrateCube(p, {120, 28}, 7, steel);
        CrateCube(p, {132, 28}, 7, wood);
        CrateCube(p, {144, 28}, 7, wood);
        CrateCube(p, {126, 21}, 7, wood);
        CrateCube(p, {138, 21}, 7, steel);
        p.setPen(QPen(QColor(120, 126, 136), 0.8));
        p.drawLine(QPointF(85, 18), QPointF(85, 30));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree: a start of 180 with a 180 span draws
        // the lower half-circle, the hook.
        p.drawArc(QRectF(82, 29, 6, 6), 180 * 16, 180 * 16);
        CrateCube(p, {85, 35}, 4.5, QColor(200, 90, 40));
        Glow(p, QPointF(85, 22), 20, light, 0.2);
    });
}

QImage HiringFront()
{
    const QColor light(110, 200, 255);
    return Front(light, [&](QPainter& p) {
        Floor(p, light);
        // Three pilots waiting, heads and shoulders against the lit wall.
        const double xs[] = {55, 85.5, 116};
        const QColor suits[] = {QColor(200, 120, 40), QColor(70, 110, 170), QColor(80, 150, 90)};
        for (int i = 0; i < 3; ++i) {
            const double x = xs[i];
            QPainterPath shoulders;
            shoulders.addRoundedRect(QRectF(x - 10, 35, 20, 14), 6, 6);
            FillLit(p, shoulders, suits[i], 0.4);
            QRadialGradient helmet(QPointF(x - 1.5, 27.5), 8);
            helmet.setColorAt(0, QColor(230, 236, 244));
            helmet.setColorAt(1, QColor(110, 118, 130));
            p.setPen(QPen(QColor(30, 34, 40), 0.5));
            p.setBrush(helmet);
            p.drawEllipse(QPointF(x, 29), 6.5, 6.5);
            QPainterPath visor;
            visor.addRoundedRect(QRectF(x - 4.5, 27, 9, 4.2), 2, 2);
            FillLit(p, visor, QColor(40, 120, 170), 0.5);
            Glow(p, QPointF(x - 2, 28), 1.6, QColor(255, 255, 255), 0.8);
        }
    });
}

QImage CasinoFront()
{
    const QColor light(255, 80, 200);
    return Front(light, [&](QPainter& p) {
        // Covers the tinted wall with dark magenta and draws no floor, so the casino is the only
        // store without one.
        p.fillRect(kWindow, QColor(30, 6, 30));
        // Rows of bulbs round the window.
        for (double x = kWindow.left() + 3; x < kWindow.right(); x += 6) {
            for (double y : {kWindow.top() + 2.5, kWindow.bottom() - 2.5}) {
                // Bulbs every 6 pixels along the top and bottom of the window alternate warm and
                // pink by the parity of x / 6.
                const bool warm = static_cast<int>(x / 6) % 2 == 0;
                Glow(p, QPointF(x, y), 3.2, warm ? pal::Warning : QColor(255, 120, 220), 0.9);
            }
        }
        // Three reels with cherries, a seven and a star.
        for (int i = 0; i < 3; ++i) {
            // Reels at x 60, 78 and 96, 15 wide, with centres at 67.5, 85.5 and 103.5, where the
            // cherries, the seven and the star are placed.
            const QRectF reel(60 + i * 18, 23, 15, 17);
            QLinearGradient g(reel.topLeft(), reel.bottomLeft());
            g.setColorAt(0, QColor(180, 180, 190));
            g.setColorAt(0.5, QColor(255, 255, 255));
            g.setColorAt(1, QColor(170, 170, 180));
            p.setPen(QPen(QColor(60, 10, 40), 0.6));
            p.setBrush(g);
            p.drawRoundedRect(reel, 1.5, 1.5);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 20, 40));
        p.drawEllipse(QPointF(65.5, 33.5), 2.4, 2.4);
        p.drawEllipse(QPointF(70, 34.5), 2.4, 2.4);
        p.setPen(QPen(QColor(40, 140, 40), 0.7));
        p.drawLine(QPointF(65.5, 31), QPointF(68.5, 27));
        p.drawLine(QPointF(70, 32), QPointF(68.5, 27));
        DrawLettering(p, "7", QPointF(85.5, 31.5), 9, QColor(220, 30, 40), QColor(), 0.24);
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            // Ten points from straight up at 36-degree steps, alternating between the outer radius
            // 5.6 and the inner radius 2.4, which gives a five-pointed star.
            const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 2.4 : 5.6;
            star << QPointF(103.5 + r * std::cos(a), 31.5 + r * std::sin(a));
        }
        FillLit(p, star, QColor(255, 200, 30), 0.4);
        // Dice on either side.
        for (double x : {28.0, 142.0}) {
            QPainterPath die;
            die.addRoundedRect(QRectF(x - 6, 27, 12, 12), 2.5, 2.5);
            FillLit(p, die, QColor(240, 240, 244), 0.35);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 20, 30));
            // Three pips on the diagonal: the face showing three.
            for (QPointF d : {QPointF(-3, -3), QPointF(0, 0), QPointF(3, 3)})
                p.drawEllipse(QPointF(x, 33) + d, 1.1, 1.1);
        }
    });
}

QImage InformationFront()
{
    const QColor light(90, 230, 255);
    return Front(light, [&](QPainter& p) {
        Floor(p, light);
        // A holographic globe on a pedestal between two data screens.
        const QPointF c(85.5, 29);
        Glow(p, c, 16, light, 0.35);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(light, 0.85), 0.6));
        p.drawEllipse(c, 9, 9);
        for (double k : {0.35, 0.7})
            p.drawEllipse(c, 9 * k, 9);
        for (double y : {-5.5, 0.0, 5.5})
            p.drawLine(QPointF(c.x() - std::sqrt(81 - y * y), c.y() + y), QPointF(c.x() + std::sqrt(81 - y * y), c.y() + y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 66, 78));
        p.drawRect(QRectF(80, 39, 11, 6));
        for (double x : {28.0, 120.0}) {
            const QRectF screen(x, 22, 24, 16);
            p.setPen(QPen(QColor(70, 80, 96), 1.0));
            p.setBrush(QColor(6, 24, 34));
            p.drawRect(screen);
            p.setPen(QPen(WithAlpha(light, 0.8), 1.0));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(x + 3, 25.5 + i * 3.3), QPointF(x + 6 + (i * 7 % 13) + 4, 25.5 + i * 3.3));
            Glow(p, screen.center(), 14, light, 0.2);
        }
    });
}

QImage FuelFront()
{
    const QColor light(80, 255, 200);
    return Front(light, [&](QPainter& p) {
        Floor(p, light);
        // Two tanks, a pump and its glowing hose.
        for (double x : {30.0, 56.0}) {
            QPainterPath tank;
            tank.addRoundedRect(QRectF(x - 10, 22, 20, 20), 8, 8);
            FillLit(p, tank, QColor(200, 206, 214), 0.45);
            p.setPen(QPen(QColor(230, 120, 30), 2.0));
            p.drawLine(QPointF(x - 9, 33), QPointF(x + 9, 33));
        }
        QPainterPath pump;
        pump.addRoundedRect(QRectF(104, 22, 18, 22), 2, 2);
        FillLit(p, pump, QColor(200, 60, 50), 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 30, 24));
        p.drawRect(QRectF(107, 25, 12, 6));
        Glow(p, QPointF(113, 28), 6, light, 0.6);
        QPainterPath hose;
        hose.moveTo(122, 30);
        hose.cubicTo(140, 30, 138, 42, 148, 40);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 34, 40), 2.0));
        p.drawPath(hose);
        p.setPen(QPen(WithAlpha(light, 0.9), 0.8));
        p.drawPath(hose);
        Stripes(p, QRectF(kWindow.left(), 43, kWindow.width(), 3), QColor(30, 30, 30), pal::Warning);
    });
}

QImage WeaponsFront()
{
    const QColor light(255, 70, 50);
    return Front(light, [&](QPainter& p) {
        Floor(p, light);
        // A twin-barrelled turret between racks of shells.
        QPainterPath dome;
        dome.addEllipse(QPointF(85.5, 38), 16, 9);
        FillLit(p, dome, QColor(90, 96, 108), 0.45);
        for (double dy : {-3.2, 3.2}) {
            // Each barrel tapers from a half-width of 1.4 at the turret to 1.0 at the muzzle. The
            // two sit 6.4 apart, and the muzzle glow at (151, 24) sits on them.
            QPolygonF barrel({{88, 33 + dy - 1.4}, {150, 24 + dy - 1.0}, {150, 24 + dy + 1.0}, {88, 33 + dy + 1.4}});
            FillLit(p, barrel, QColor(150, 156, 168), 0.5);
        }
        Glow(p, QPointF(151, 24), 6, light, 0.7);
        for (int i = 0; i < 5; ++i) {
            // Five shells 7 apart from x 18, each 5 wide with a pointed tip at y 24.
            const double x = 18 + i * 7;
            QPainterPath shell;
            shell.moveTo(x, 44);
            shell.lineTo(x, 30);
            shell.quadTo(x + 2.5, 24, x + 5, 30);
            shell.lineTo(x + 5, 44);
            shell.closeSubpath();
            FillLit(p, shell, QColor(200, 160, 60), 0.45);
        }
        Stripes(p, QRectF(kWindow.left(), 44, kWindow.width(), 2), QColor(30, 10, 10), QColor(230, 60, 40));
    });
}

} // namespace

QList<QImage> StoreFronts()
{
    // The order is the order of the store-front pictures, so index i is picture i + 1: 1 empty, 6
    // engines, 10 ET Plasma, 11 Nexstar. The array is static, so it is built once and shared by
    // the parallel calls below.
    static const std::function<QImage()> fronts[] = {
        EmptyFront,
        ShipSalesFront,
        GeneralFront,
        HiringFront,
        CasinoFront,
        [] { return Front(QColor(120, 170, 255), [](QPainter& p) { EngineScene(p, QColor(110, 170, 255), QColor(190, 196, 210)); }); },
        InformationFront,
        FuelFront,
        WeaponsFront,
        // ET Plasma Inc.: orange fire and the maker's orange bands.
        [] { return Front(QColor(255, 140, 40), [](QPainter& p) { EngineScene(p, QColor(255, 130, 40), QColor(240, 110, 20)); }); },
        // Nexstar Aerospace: white-blue fire and a star on the wall.
        [] {
            return Front(QColor(200, 220, 255), [](QPainter& p) {
                EngineScene(p, QColor(200, 225, 255), QColor(50, 90, 200));
                QPolygonF star;
                for (int k = 0; k < 8; ++k) {
                    const double a = -M_PI / 2 + k * M_PI / 4, r = k % 2 ? 1.6 : 5.0;
                    // An eight-point star at (14, 25), just left of the engine's intake, which
                    // starts at x 22.
                    star << QPointF(14 + r * std::cos(a), 25 + r * std::sin(a));
                }
                FillLit(p, star, QColor(140, 180, 255), 0.4);
                Glow(p, QPointF(14, 25), 7, QColor(160, 200, 255), 0.5);
            });
        },
    };
    return ParallelPictures(11, [](int i) { return fronts[i](); });
}

QList<QImage> PlanetBackdrop()
{
    // The sky over the spaceport: dusk, a ringed giant, two moons and the
    // skyline of the port. The screen stretches it to its width.
    const int w = 475, h = 207;
    // An opaque picture. The screen stretches it to its width.
    QImage image = NewOpaquePicture(w, h, QColor(10, 8, 20));
    QPainter p(&image);
    Prepare(p);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, h));
    sky.setColorAt(0.0, QColor(8, 8, 26));
    sky.setColorAt(0.45, QColor(40, 24, 70));
    sky.setColorAt(0.75, QColor(150, 70, 80));
    sky.setColorAt(0.9, QColor(240, 150, 90));
    sky.setColorAt(1.0, QColor(255, 200, 130));
    p.fillRect(QRectF(0, 0, w, h), sky);
    ArtRandom rnd(2025);
    for (int i = 0; i < 160; ++i) {
        // Stars only in the upper half, with alpha falling to 0 at mid-height: (0.2 + 0.6b) × (1 -
        // y / 103.5).
        const QPointF at(rnd.range(0, w), rnd.range(0, h * 0.5));
        const double b = rnd.next();
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(QColor(230, 230, 255), (0.2 + 0.6 * b) * (1.0 - at.y() / (h * 0.5))));
        p.drawEllipse(at, 0.5 + 0.4 * b, 0.5 + 0.4 * b);
    }
    // The ringed giant.
    const QPointF giant(340, 70);
    p.save();
    p.translate(giant);
    // The rings are drawn in two halves. The upper arcs (0 to 180 degrees, counter-clockwise in
    // Qt) go before the body so the giant hides them. The lower arcs at 1095 go after it,
    // brighter, to cross in front.
    p.rotate(-14);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(WithAlpha(QColor(230, 200, 170), 0.18 + 0.05 * (i % 3)), 2.2));
        p.drawArc(QRectF(-92 - i * 4, -16 - i * 0.8, 184 + i * 8, 32 + i * 1.6), 0, 180 * 16);
    }
    p.restore();
    QRadialGradient body(giant + QPointF(-18, -18), 70);
    body.setColorAt(0, QColor(240, 190, 140));
    body.setColorAt(0.6, QColor(170, 100, 90));
    body.setColorAt(1, QColor(40, 20, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(giant, 52, 52);
    p.save();
    QPainterPath clip;
    clip.addEllipse(giant, 52, 52);
    // Bands are clipped to the disc. Each drops 14 pixels over its 120-pixel length.
    p.setClipPath(clip);
    for (int i = -4; i <= 4; ++i) {
        p.setPen(QPen(WithAlpha(QColor(120, 60, 60), 0.25), 3 + (i % 2)));
        p.drawLine(QPointF(giant.x() - 60, giant.y() + i * 11 + 6), QPointF(giant.x() + 60, giant.y() + i * 11 - 8));
    }
    p.restore();
    p.save();
    p.translate(giant);
    p.rotate(-14);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(WithAlpha(QColor(240, 214, 180), 0.3 + 0.06 * (i % 3)), 2.2));
        p.drawArc(QRectF(-92 - i * 4, -16 - i * 0.8, 184 + i * 8, 32 + i * 1.6), 180 * 16, 180 * 16);
    }
    p.restore();
    // Two moons.
    for (auto [c, r] : {std::pair{QPointF(90, 48), 11.0}, std::pair{QPointF(140, 30), 5.0}}) {
        QRadialGradient m(c + QPointF(-r * 0.4, -r * 0.4), r * 1.4);
        m.setColorAt(0, QColor(230, 230, 240));
        m.setColorAt(1, QColor(80, 80, 110));
        p.setBrush(m);
        p.drawEllipse(c, r, r);
    }
    // A ship climbing out on its trail.
    GlowStreak(p, QPointF(190, 150), QPointF(236, 96), 3, QColor(255, 220, 180), 0.7);
    Glow(p, QPointF(236, 96), 4, QColor(255, 255, 255), 0.9);
    // Far and near skyline.
    for (int layer = 0; layer < 2; ++layer) {
        const QColor c = layer == 0 ? QColor(60, 36, 70) : QColor(18, 12, 24);
        double x = 0;
        // Each layer has its own fixed seed, so the skyline repeats on every draw. The far layer's
        // base sits 14 pixels above the bottom; the near layer stands on it.
        ArtRandom r2(layer ? 77 : 55);
        while (x < w) {
            const double bw = r2.range(10, 30) * (layer ? 1.2 : 0.8);
            const double bh = r2.range(12, layer ? 46 : 34);
            const double base = h - (layer ? 0 : 14);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRect(QRectF(x, base - bh, bw + 1, bh));
            // On the near layer about 35% of window cells are lit and 30% of buildings get a red
            // roof beacon. These draws come from the same generator as the building sizes, so
            // changing them reshapes the skyline.
            if (layer == 1) {
                p.setBrush(QColor(255, 200, 110, 200));
                for (double wy = base - bh + 4; wy < base - 3; wy += 5)
                    for (double wx = x + 3; wx < x + bw - 2; wx += 4)
                        if (r2.next() < 0.35)
                            p.drawRect(QRectF(wx, wy, 1.4, 1.6));
                if (r2.next() < 0.3) {
                    Glow(p, QPointF(x + bw / 2, base - bh - 2), 3, pal::LampRed, 0.9);
                    p.setPen(QPen(c, 1));
                    p.drawLine(QPointF(x + bw / 2, base - bh), QPointF(x + bw / 2, base - bh - 2));
                }
            }
            x += bw + r2.range(1, 8);
        }
    }
    // The control tower of the port.
    QPolygonF tower({{400, 207}, {404, 120}, {396, 112}, {426, 112}, {418, 120}, {422, 207}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 10, 20));
    p.drawPolygon(tower);
    p.setBrush(QColor(120, 220, 255, 220));
    // The lit band of the tower's cab, just under its top edge at y 112.
    p.drawRect(QRectF(399, 114, 24, 3));
    Glow(p, QPointF(411, 110), 5, pal::LampRed, 0.9);
    return {image};
}

QList<QImage> PlanetLaunchButton()
{
    // Sized 93x35 to match the registry's planetLaunch picture.
    return {PictureButton("LAUNCH", 93, 35, ButtonTone::Amber)};
}

QList<QImage> TradeCloseButton()
{
    // Sized 116x32 to match the registry's tradeClose picture.
    return {PictureButton("CLOSE", 116, 32, ButtonTone::Amber)};
}

} // namespace kestrov::art
