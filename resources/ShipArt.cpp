// Ship art: the six hulls, drawn afresh at each of the 48 headings with the
// light fixed on the upper left of the screen; the missiles; the large ship
// pictures of the cockpit and the ship sales store.
//
// A hull is a list of flat parts (polygons in hull units: the hull fits in
// the unit circle, nose toward -y), panel lines and lamps. Drawing one turns
// the parts to the heading first and shades them afterwards, so that every
// heading is lit from the same side.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"
#include "resources/ShipArt.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <vector>

namespace kestrov::art {

namespace {

// Paint: lit plating; Raised: plating standing above the hull (casts a
// shadow on it); Dark: recesses; Glass: canopies; Nozzle: engine bells.
enum class Finish { Paint, Raised, Dark, Glass, Nozzle };

struct Part {
    QPolygonF shape;
    QColor colour;
    Finish finish = Finish::Paint;
};

struct Lamp {
    QPointF at;
    QColor colour;
    double radius; // hull units
    double strength = 1.0;
};

struct Hull {
    std::vector<Part> parts;
    std::vector<QLineF> panelLines;
    std::vector<Lamp> engines;  // glow behind the nozzles
    std::vector<Lamp> lamps;    // beacons and navigation lights
    std::vector<QLineF> stripes; // painted stripes (accent colour, width in hull units)
    QColor stripeColour;
    double stripeWidth = 0.04;
    std::vector<QPointF> windows; // lit windows, tiny warm dots
    QPainterPath silhouette;      // the union of the parts (made once)
};

Hull Finished(Hull h)
{
    for (const Part& part : h.parts) {
        QPainterPath piece;
        piece.addPolygon(part.shape);
        piece.closeSubpath();
        h.silhouette = h.silhouette.united(piece);
    }
    return h;
}

// A polygon symmetric about the hull's axis from its right half, listed from
// the front (on the axis or right of it) to the back.
QPolygonF Mirror(std::initializer_list<QPointF> right)
{
    QPolygonF poly;
    std::vector<QPointF> pts(right);
    for (const QPointF& p : pts)
        poly << p;
    for (auto it = pts.rbegin(); it != pts.rend(); ++it)
        if (it->x() != 0.0)
            poly << QPointF(-it->x(), it->y());
    return poly;
}

QPolygonF Flip(const QPolygonF& poly)
{
    QPolygonF out;
    for (auto it = poly.rbegin(); it != poly.rend(); ++it)
        out << QPointF(-it->x(), it->y());
    return out;
}

QPolygonF Poly(std::initializer_list<QPointF> pts)
{
    QPolygonF poly;
    for (const QPointF& p : pts)
        poly << p;
    return poly;
}

QPolygonF Box(double x0, double y0, double x1, double y1)
{
    return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Adds a part and its mirror image.
void Pair(Hull& h, const QPolygonF& right, const QColor& c, Finish f = Finish::Paint)
{
    h.parts.push_back({right, c, f});
    h.parts.push_back({Flip(right), c, f});
}

void PairLamp(std::vector<Lamp>& lamps, QPointF right, const QColor& c, double r, double s = 1.0)
{
    lamps.push_back({right, c, r, s});
    lamps.push_back({QPointF(-right.x(), right.y()), c, r, s});
}

void NavLights(Hull& h, QPointF rightTip)
{
    // Red on the left (port), green on the right (starboard).
    h.lamps.push_back({rightTip, pal::LampGreen, 0.09, 0.8});
    h.lamps.push_back({QPointF(-rightTip.x(), rightTip.y()), pal::LampRed, 0.09, 0.8});
}

const QColor kNoseLamp(255, 255, 255);

// Model 0, "Econo Trader 1100": a blunt freighter between two cargo pods.
Hull EconoTrader()
{
    Hull h;
    const QColor ochre(214, 156, 54), grey(128, 134, 142), dark(46, 50, 58);
    // Struts to the pods.
    Pair(h, Poly({{0.2, -0.2}, {0.4, -0.16}, {0.4, 0.02}, {0.2, 0.0}}), grey);
    Pair(h, Poly({{0.2, 0.26}, {0.4, 0.3}, {0.4, 0.46}, {0.2, 0.44}}), grey);
    // The pods.
    Pair(h, Poly({{0.42, -0.5}, {0.55, -0.54}, {0.66, -0.46}, {0.66, 0.52}, {0.58, 0.62}, {0.42, 0.62},
                  {0.36, 0.52}, {0.36, -0.42}}),
         ochre);
    // Pod nozzles.
    Pair(h, Box(0.44, 0.6, 0.58, 0.7), dark, Finish::Nozzle);
    // The body: a chamfered box with a blunt nose.
    h.parts.push_back({Mirror({{0, -0.88}, {0.14, -0.86}, {0.26, -0.72}, {0.28, 0.64}, {0.2, 0.78}, {0, 0.8}}),
                       grey, Finish::Paint});
    // Nose cap and the bridge glass.
    h.parts.push_back({Mirror({{0, -0.88}, {0.14, -0.86}, {0.24, -0.74}, {0.2, -0.66}, {0, -0.68}}), ochre,
                       Finish::Paint});
    h.parts.push_back({Mirror({{0, -0.6}, {0.12, -0.58}, {0.15, -0.44}, {0, -0.42}}), QColor(60, 150, 190),
                       Finish::Glass});
    // Cargo hatches.
    h.parts.push_back({Mirror({{0, -0.3}, {0.16, -0.3}, {0.16, 0.0}, {0, 0.0}}), dark, Finish::Dark});
    h.parts.push_back({Mirror({{0, 0.1}, {0.16, 0.1}, {0.16, 0.4}, {0, 0.4}}), dark, Finish::Dark});
    // Main nozzle.
    h.parts.push_back({Mirror({{0, 0.76}, {0.12, 0.76}, {0.12, 0.86}, {0, 0.86}}), dark, Finish::Nozzle});
    h.panelLines = {{0.36, -0.2, 0.66, -0.2}, {0.36, 0.2, 0.66, 0.2}, {-0.36, -0.2, -0.66, -0.2},
                    {-0.36, 0.2, -0.66, 0.2}, {-0.2, 0.55, 0.2, 0.55}};
    h.stripes = {{0.51, -0.44, 0.51, 0.5}, {-0.51, -0.44, -0.51, 0.5}};
    h.stripeColour = QColor(70, 56, 30);
    h.stripeWidth = 0.05;
    PairLamp(h.engines, {0.51, 0.72}, pal::EngineGlow, 0.2);
    h.engines.push_back({{0, 0.88}, pal::EngineGlow, 0.2});
    NavLights(h, {0.6, -0.44});
    h.lamps.push_back({{0, -0.86}, kNoseLamp, 0.12, 1.0});
    return h;
}

// Model 1, "SK-111 Star Killer": a needle with swept red wings, one engine.
Hull StarKiller()
{
    Hull h;
    const QColor red(196, 36, 40), steel(96, 102, 116), dark(36, 38, 46);
    // Wings.
    Pair(h, Poly({{0.1, -0.12}, {0.3, 0.16}, {0.66, 0.6}, {0.62, 0.74}, {0.4, 0.66}, {0.12, 0.52}}), red);
    // Tail fins.
    Pair(h, Poly({{0.1, 0.48}, {0.3, 0.72}, {0.3, 0.84}, {0.1, 0.76}}), steel);
    // Fuselage.
    h.parts.push_back({Mirror({{0, -0.98}, {0.06, -0.8}, {0.13, -0.36}, {0.16, 0.3}, {0.15, 0.7}, {0.1, 0.8},
                               {0, 0.8}}),
                       steel, Finish::Paint});
    // Intakes.
    Pair(h, Poly({{0.13, -0.1}, {0.2, 0.0}, {0.2, 0.22}, {0.15, 0.22}}), dark, Finish::Dark);
    // Long canopy.
    h.parts.push_back({Mirror({{0, -0.6}, {0.06, -0.46}, {0.08, -0.2}, {0, -0.1}}), QColor(120, 60, 70),
                       Finish::Glass});
    h.parts.push_back({Mirror({{0, 0.74}, {0.1, 0.74}, {0.1, 0.88}, {0, 0.88}}), dark, Finish::Nozzle});
    h.stripes = {{0, -0.92, 0, -0.66}, {0.24, 0.1, 0.56, 0.56}, {-0.24, 0.1, -0.56, 0.56}};
    h.stripeColour = QColor(236, 232, 224);
    h.stripeWidth = 0.035;
    h.panelLines = {{-0.14, 0.4, 0.14, 0.4}};
    h.engines.push_back({{0, 0.9}, QColor(255, 110, 70), 0.24});
    NavLights(h, {0.63, 0.66});
    h.lamps.push_back({{0, -0.95}, kNoseLamp, 0.12, 1.0});
    return h;
}

// Model 2, "Elite Trader 2100": a smooth teal teardrop with a delta wing.
Hull EliteTrader2100()
{
    Hull h;
    const QColor teal(40, 150, 150), white(184, 194, 200), dark(34, 44, 52);
    // Wing.
    Pair(h, Poly({{0.22, -0.2}, {0.5, 0.1}, {0.72, 0.34}, {0.72, 0.48}, {0.26, 0.46}}), teal);
    // Wingtip nacelles.
    Pair(h, Poly({{0.66, 0.12}, {0.72, 0.08}, {0.78, 0.14}, {0.78, 0.54}, {0.66, 0.54}}), white);
    // Fuselage.
    h.parts.push_back({Mirror({{0, -0.92}, {0.12, -0.84}, {0.22, -0.64}, {0.28, -0.28}, {0.28, 0.44},
                               {0.22, 0.74}, {0, 0.78}}),
                       white, Finish::Paint});
    // Teal saddle over the middle.
    h.parts.push_back({Mirror({{0, -0.26}, {0.22, -0.22}, {0.24, 0.36}, {0, 0.4}}), teal, Finish::Paint});
    h.parts.push_back({Mirror({{0, -0.7}, {0.1, -0.64}, {0.14, -0.4}, {0, -0.36}}), QColor(50, 120, 170),
                       Finish::Glass});
    Pair(h, Box(0.06, 0.72, 0.18, 0.84), dark, Finish::Nozzle);
    h.panelLines = {{-0.24, 0.05, 0.24, 0.05}, {0.4, 0.2, 0.62, 0.44}, {-0.4, 0.2, -0.62, 0.44}};
    PairLamp(h.engines, {0.12, 0.86}, pal::EngineGlow, 0.2);
    NavLights(h, {0.76, 0.5});
    h.lamps.push_back({{0, -0.9}, kNoseLamp, 0.12, 1.0});
    return h;
}

// Model 3, "Elite Trader 2200": a twin-hulled ivory freighter with a green
// bridge wing.
Hull EliteTrader2200()
{
    Hull h;
    const QColor ivory(196, 190, 172), green(58, 150, 84), dark(36, 42, 40);
    // Bridge wing between the hulls.
    h.parts.push_back({Mirror({{0, -0.34}, {0.5, -0.22}, {0.5, 0.3}, {0, 0.36}}), green, Finish::Paint});
    // The twin hulls.
    Pair(h, Poly({{0.36, -0.74}, {0.46, -0.62}, {0.54, -0.3}, {0.54, 0.7}, {0.46, 0.78}, {0.28, 0.78},
                  {0.24, 0.7}, {0.24, -0.3}, {0.28, -0.62}}),
         ivory);
    Pair(h, Box(0.3, 0.76, 0.48, 0.86), dark, Finish::Nozzle);
    // The spine.
    h.parts.push_back({Mirror({{0, -0.94}, {0.08, -0.86}, {0.13, -0.6}, {0.13, 0.66}, {0.08, 0.76}, {0, 0.78}}),
                       ivory, Finish::Paint});
    h.parts.push_back({Mirror({{0, -0.76}, {0.07, -0.7}, {0.09, -0.5}, {0, -0.46}}), QColor(60, 140, 120),
                       Finish::Glass});
    // Cargo bays on the hulls.
    Pair(h, Box(0.3, -0.1, 0.48, 0.2), dark, Finish::Dark);
    Pair(h, Box(0.3, 0.3, 0.48, 0.6), dark, Finish::Dark);
    h.stripes = {{0.39, -0.6, 0.39, -0.2}, {-0.39, -0.6, -0.39, -0.2}};
    h.stripeColour = green;
    h.stripeWidth = 0.05;
    h.panelLines = {{-0.13, 0.0, 0.13, 0.0}, {-0.13, 0.45, 0.13, 0.45}};
    PairLamp(h.engines, {0.39, 0.88}, pal::EngineGlow, 0.22);
    NavLights(h, {0.52, -0.4});
    h.lamps.push_back({{0, -0.92}, kNoseLamp, 0.1, 1.0});
    return h;
}

// Model 4, the "Carrier": a long grey slab with a flight deck, sponsons, an
// offset bridge tower and four engines.
Hull Carrier()
{
    Hull h;
    const QColor grey(132, 138, 148), deck(62, 66, 76), dark(34, 36, 42), orange(230, 120, 30);
    // Sponsons with hangar bays.
    Pair(h, Poly({{0.28, -0.36}, {0.44, -0.3}, {0.48, -0.2}, {0.48, 0.5}, {0.42, 0.58}, {0.28, 0.58}}), grey);
    Pair(h, Box(0.34, -0.16, 0.46, 0.04), dark, Finish::Dark);
    Pair(h, Box(0.34, 0.14, 0.46, 0.34), dark, Finish::Dark);
    // Main hull.
    h.parts.push_back({Mirror({{0, -0.95}, {0.14, -0.93}, {0.26, -0.78}, {0.31, -0.5}, {0.31, 0.8},
                               {0.26, 0.88}, {0, 0.88}}),
                       grey, Finish::Paint});
    // Orange prow.
    h.parts.push_back({Mirror({{0, -0.95}, {0.14, -0.93}, {0.24, -0.8}, {0.2, -0.76}, {0, -0.78}}), orange,
                       Finish::Paint});
    // Flight deck.
    h.parts.push_back({Mirror({{0, -0.72}, {0.13, -0.72}, {0.15, 0.66}, {0, 0.66}}), deck, Finish::Dark});
    // Bridge tower on the right.
    h.parts.push_back({Poly({{0.19, 0.06}, {0.3, 0.02}, {0.36, 0.1}, {0.36, 0.44}, {0.19, 0.44}}),
                       QColor(158, 164, 174), Finish::Raised});
    h.parts.push_back({Poly({{0.22, 0.1}, {0.33, 0.08}, {0.33, 0.16}, {0.22, 0.16}}), QColor(70, 150, 190),
                       Finish::Glass});
    // Engine block and four nozzles.
    for (double x : {0.06, 0.2})
        Pair(h, Box(x, 0.86, x + 0.1, 0.95), dark, Finish::Nozzle);
    // Greebles along both flanks.
    ArtRandom rnd(4404);
    for (int i = 0; i < 14; ++i) {
        const double y = -0.6 + i * 0.1;
        if (y > -0.4 && y < 0.6)
            continue; // the sponsons cover this stretch
        const double w = rnd.range(0.03, 0.07);
        Pair(h, Box(0.31 - w, y, 0.31, y + 0.06), Shade(grey, rnd.range(-0.3, 0.15)));
    }
    // Deck markings.
    for (int i = 0; i < 9; ++i) {
        const double y = -0.62 + i * 0.15;
        h.stripes.push_back({0, y, 0, y + 0.07});
    }
    h.stripeColour = QColor(240, 200, 80);
    h.stripeWidth = 0.025;
    // Rows of cabin windows along the sponsons and the flanks.
    for (int i = 0; i < 8; ++i) {
        const double y = -0.26 + i * 0.1;
        h.windows.push_back({0.465, y});
        h.windows.push_back({-0.465, y});
    }
    for (int i = 0; i < 5; ++i) {
        h.windows.push_back({0.22, -0.66 + i * 0.08});
        h.windows.push_back({-0.22, -0.66 + i * 0.08});
    }
    h.panelLines = {{-0.31, -0.5, 0.31, -0.5}, {-0.31, 0.7, 0.31, 0.7}, {0.15, -0.72, 0.15, 0.66},
                    {-0.15, -0.72, -0.15, 0.66}};
    for (double x : {0.11, 0.25})
        PairLamp(h.engines, {x, 0.97}, pal::EngineGlow, 0.12);
    NavLights(h, {0.47, -0.24});
    h.lamps.push_back({{0.3, 0.04}, pal::LampRed, 0.05, 0.9});
    h.lamps.push_back({{0, -0.92}, kNoseLamp, 0.07, 1.0});
    return h;
}

// Model 5, the "Heptazoid Advanced Fighter": an alien violet crescent with
// two forward claws and a green eye.
Hull Heptazoid()
{
    Hull h;
    const QColor violet(120, 56, 160), magenta(200, 70, 170), dark(40, 20, 50);
    // Claws.
    Pair(h, Poly({{0.16, -0.28}, {0.42, -0.5}, {0.56, -0.86}, {0.66, -0.62}, {0.7, -0.22}, {0.62, 0.18},
                  {0.44, 0.46}, {0.24, 0.52}, {0.18, 0.28}}),
         violet);
    // Inner membranes.
    Pair(h, Poly({{0.24, -0.16}, {0.44, -0.34}, {0.56, -0.3}, {0.52, 0.06}, {0.36, 0.28}, {0.24, 0.24}}),
         magenta);
    // Body.
    h.parts.push_back({Mirror({{0, -0.64}, {0.12, -0.56}, {0.2, -0.28}, {0.22, 0.2}, {0.16, 0.58}, {0, 0.72}}),
                       Shade(violet, -0.15), Finish::Paint});
    // Spines down the back.
    for (double y : {0.0, 0.2, 0.4})
        h.parts.push_back({Mirror({{0, y - 0.08}, {0.06, y + 0.04}, {0, y + 0.02}}), magenta, Finish::Paint});
    h.parts.push_back({Mirror({{0, -0.5}, {0.09, -0.42}, {0.08, -0.3}, {0, -0.26}}), QColor(60, 190, 80),
                       Finish::Glass});
    h.parts.push_back({Mirror({{0, 0.62}, {0.1, 0.6}, {0.08, 0.76}, {0, 0.78}}), dark, Finish::Nozzle});
    h.panelLines = {{0.3, -0.1, 0.6, -0.5}, {-0.3, -0.1, -0.6, -0.5}};
    h.engines.push_back({{0, 0.8}, QColor(200, 90, 255), 0.26});
    PairLamp(h.lamps, {0.56, -0.84}, QColor(150, 255, 120), 0.08, 0.8);
    h.lamps.push_back({{0, -0.62}, kNoseLamp, 0.12, 1.0});
    return h;
}

const Hull& HullOf(int model)
{
    static const Hull hulls[] = {Finished(EconoTrader()),     Finished(StarKiller()), Finished(EliteTrader2100()),
                                 Finished(EliteTrader2200()), Finished(Carrier()),    Finished(Heptazoid())};
    return hulls[model];
}

// Draws a hull with its centre at `centre`, `unit` pixels per hull unit,
// turned `degreesCcw` counter-clockwise from nose-up; px is the size of one
// pixel of the finished picture (the supersampling factor). plumes adds the
// thrust plumes of the large pictures.
void DrawHull(QPainter& p, const Hull& hull, QPointF centre, double unit, double degreesCcw, bool plumes,
              double px)
{
    QTransform xf;
    xf.translate(centre.x(), centre.y());
    xf.rotate(-degreesCcw);
    xf.scale(unit, unit);

    if (plumes) {
        // Thrust plumes of the large pictures: streaks behind each engine.
        for (const Lamp& e : hull.engines) {
            const QPointF a = xf.map(e.at);
            const QPointF b = xf.map(e.at + QPointF(0, 0.75));
            GlowStreak(p, a, b, e.radius * unit * 1.3, e.colour, 0.9);
            GlowStreak(p, a, (a * 2 + b) / 3, e.radius * unit * 0.6, pal::EngineCore, 0.8);
        }
    }

    // Soft dark halo so the hull reads against bright planets.
    const QPainterPath silhouette = xf.map(hull.silhouette);
    p.save();
    p.setPen(QPen(WithAlpha(pal::Void, 0.55), px * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(silhouette);
    p.restore();

    for (const Part& part : hull.parts) {
        const QPolygonF shape = xf.map(part.shape);
        switch (part.finish) {
        case Finish::Raised: {
            // The shadow falls away from the light, onto the hull only.
            p.save();
            p.setClipPath(silhouette);
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(pal::Void, 0.55));
            p.drawPolygon(shape.translated(-LightDirection() * (px * 2.2)));
            p.restore();
            FillLit(p, shape, part.colour, 0.42);
            BevelEdges(p, shape, part.colour, px * 0.75, 1.0);
            break;
        }
        case Finish::Paint:
            FillLit(p, shape, part.colour, 0.42);
            BevelEdges(p, shape, part.colour, px * 0.75, 1.0);
            break;
        case Finish::Dark:
            FillLit(p, shape, part.colour, 0.25);
            // Recessed: the rims are the other way round.
            BevelEdges(p, shape, Shade(part.colour, -0.2), px * 0.6, 0.6);
            break;
        case Finish::Glass: {
            const QRectF box = shape.boundingRect();
            QLinearGradient g(box.topLeft(), box.bottomRight());
            g.setColorAt(0.0, Shade(part.colour, 0.55));
            g.setColorAt(0.4, part.colour);
            g.setColorAt(1.0, Shade(part.colour, -0.6));
            p.setPen(QPen(WithAlpha(pal::Void, 0.7), px * 0.5));
            p.setBrush(g);
            p.drawPolygon(shape);
            // Specular glint toward the light.
            const QPointF c = box.center() + LightDirection() * (std::min(box.width(), box.height()) * 0.22);
            Glow(p, c, std::max(px * 1.2, std::min(box.width(), box.height()) * 0.35), QColor(230, 245, 255), 0.8);
            break;
        }
        case Finish::Nozzle: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 22, 28));
            p.drawPolygon(shape);
            BevelEdges(p, shape, pal::Steel, px * 0.5, 0.8);
            break;
        }
        }
    }

    if (hull.stripeColour.isValid()) {
        p.save();
        p.setPen(QPen(WithAlpha(hull.stripeColour, 0.85), hull.stripeWidth * unit, Qt::SolidLine, Qt::FlatCap));
        for (const QLineF& l : hull.stripes)
            p.drawLine(xf.map(l));
        p.restore();
    }
    p.save();
    p.setPen(QPen(WithAlpha(pal::Void, 0.45), std::max(px * 0.45, 0.8), Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& l : hull.panelLines)
        p.drawLine(xf.map(l));
    p.restore();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 150));
    for (const QPointF& w : hull.windows)
        p.drawEllipse(xf.map(w), px * 0.45, px * 0.45);
    p.restore();

    for (const Lamp& e : hull.engines) {
        const QPointF c = xf.map(e.at);
        Glow(p, c, e.radius * unit * 1.6, e.colour, 0.75 * e.strength);
        Glow(p, c, e.radius * unit * 0.7, Mix(e.colour, pal::EngineCore, 0.6), 0.7 * e.strength);
    }
    for (const Lamp& l : hull.lamps) {
        const QPointF c = xf.map(l.at);
        Glow(p, c, std::max(l.radius * unit * 2.0, px * 2.2), l.colour, 0.6 * l.strength);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(l.colour);
        const double r = std::max(l.radius * unit * 0.55, px * 1.1);
        p.drawEllipse(c, r, r);
        p.restore();
    }
}

// The missile: a slim body with four fins, a red nose and a flame.
void DrawMissile(QPainter& p, QPointF centre, double unit, double degreesCcw)
{
    QTransform xf;
    xf.translate(centre.x(), centre.y());
    xf.rotate(-degreesCcw);
    xf.scale(unit, unit);
    const QPointF tail = xf.map(QPointF(0, 0.42));
    GlowStreak(p, tail, xf.map(QPointF(0, 1.0)), unit * 0.34, pal::Fire, 0.9);
    GlowStreak(p, tail, xf.map(QPointF(0, 0.7)), unit * 0.18, pal::FireCore, 0.9);
    const QPolygonF fins = xf.map(Mirror({{0, 0.05}, {0.12, 0.2}, {0.3, 0.44}, {0.28, 0.52}, {0, 0.42}}));
    FillLit(p, fins, QColor(150, 40, 40), 0.4);
    const QPolygonF body = xf.map(Mirror({{0, -0.8}, {0.06, -0.66}, {0.09, -0.5}, {0.09, 0.4}, {0, 0.44}}));
    FillLit(p, body, QColor(200, 204, 210), 0.45);
    BevelEdges(p, body, QColor(200, 204, 210), unit * 0.03, 1.0);
    const QPolygonF nose = xf.map(Mirror({{0, -0.8}, {0.06, -0.66}, {0.08, -0.56}, {0, -0.56}}));
    FillLit(p, nose, QColor(220, 50, 40), 0.4);
    Glow(p, xf.map(QPointF(0, -0.74)), unit * 0.2, QColor(255, 255, 255), 0.9);
}

} // namespace

void DrawShip(QPainter& p, int model, QPointF centre, double unit, double degreesCcw, bool plumes, double px)
{
    if (model < 0 || model > 5)
        return;
    DrawHull(p, HullOf(model), centre, unit, degreesCcw, plumes, px);
}

QList<QImage> ShipSprites(int model)
{
    const int size = model == 4 ? 98 : 32;
    const int factor = model == 4 ? 2 : 3;
    QList<QImage> frames = ParallelPictures(48, [&](int i) {
        return Supersampled(size, size, factor, [&](QPainter& p, double f) {
            // The samples smooth the edges; the painter's own antialiasing
            // would only slow the many small fills down.
            p.setRenderHint(QPainter::Antialiasing, false);
            const double half = size * f / 2.0;
            DrawShip(p, model, QPointF(half, half), half * 0.92, i * 7.5, false, f);
        });
    });
    frames << frames.front(); // picture 49 is not used; it repeats heading 1
    return frames;
}

QList<QImage> MissileSprites()
{
    QList<QImage> frames = ParallelPictures(48, [](int i) {
        return Supersampled(24, 24, 4, [&](QPainter& p, double f) {
            p.setRenderHint(QPainter::Antialiasing, false);
            DrawMissile(p, QPointF(12 * f, 12 * f), 11 * f, i * 7.5);
        });
    });
    frames << frames.front();
    return frames;
}

QList<QImage> LargeShips()
{
    // Models 0..4 (the store sells those), nose to the upper right, with
    // their engines lit.
    static const double unitOf[] = {42, 44, 42, 42, 47};
    return ParallelPictures(5, [](int m) {
        return Supersampled(128, 96, 3, [&](QPainter& p, double f) {
            DrawShip(p, m, QPointF(68 * f, 48 * f), unitOf[m] * f, 360 - 62, true, f);
        });
    });
}

} // namespace kestrov::art
