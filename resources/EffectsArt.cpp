// Effects art: the explosion, the energy shots, the jump gate and the cargo
// pod. The fire of the explosion and the vortex of the gate are computed per
// pixel from fixed-seed noise; rings, sparks and lamps are painted on top.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"
#include "resources/Pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace kestrov::art {

namespace {

// Black-body style ramp for fire: 0 cold (dark red-brown) to 1 white hot.
QColor FireColour(double heat)
{
    struct Stop {
        double at;
        QColor c;
    };
    static const Stop stops[] = {{0.0, QColor(36, 10, 6)},     {0.3, QColor(170, 34, 10)},
                                 {0.55, QColor(250, 116, 22)}, {0.8, QColor(255, 212, 110)},
                                 {1.0, QColor(255, 252, 236)}};
    heat = Clamp01(heat);
    for (std::size_t i = 1; i < std::size(stops); ++i)
        if (heat <= stops[i].at)
            return Mix(stops[i - 1].c, stops[i].c, (heat - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return stops[std::size(stops) - 1].c;
}

// Writes a straight (non-premultiplied) colour with alpha over a pixel of a
// premultiplied image.
inline void BlendPixel(QRgb& dst, const QColor& c, double alpha)
{
    alpha = Clamp01(alpha);
    if (alpha <= 0)
        return;
    const double inv = 1.0 - alpha;
    const int a = static_cast<int>(std::lround(alpha * 255 + qAlpha(dst) * inv));
    const int r = static_cast<int>(std::lround(c.red() * alpha + qRed(dst) * inv));
    const int g = static_cast<int>(std::lround(c.green() * alpha + qGreen(dst) * inv));
    const int b = static_cast<int>(std::lround(c.blue() * alpha + qBlue(dst) * inv));
    dst = qRgba(std::min(r, a), std::min(g, a), std::min(b, a), a);
}

// ------------------------------------------------------------ explosion

struct Spark {
    double angle, speed, length;
    QColor colour;
};

QImage ExplosionFrame(double t, const std::vector<Spark>& sparks)
{
    const int size = 72;
    const QPointF c(40, 40); // the enemy sprite's centre, see Pictures.h
    QImage image = NewPicture(size, size);

    // Fireball and smoke, per pixel.
    const double grow = 1.0 - std::pow(1.0 - std::min(1.0, t * 1.8), 2.2);
    const double radius = 6 + 23 * grow;   // fireball
    const double smokeR = 8 + 24 * std::min(1.0, t * 1.2);
    const double heat = std::pow(1.0 - t, 1.35);
    const double fade = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - c.x(), dy = y + 0.5 - c.y();
            const double d = std::hypot(dx, dy);
            if (d > 34)
                continue;
            // Lobes of the cloud follow the direction from the centre, so the
            // outline billows; the inside churns with the position.
            const double ux = d > 0 ? dx / d : 0, uy = d > 0 ? dy / d : 0;
            const double lobes = Fbm3(ux * 1.6, uy * 1.6, t * 1.5, 7001, 3);
            const double churn = Fbm3(dx * 0.16, dy * 0.16, t * 3.0, 7002, 3);
            // Smoke: a brownish-grey shell that lingers and thins out.
            const double smokeEdge = smokeR * (1.0 + 0.32 * lobes);
            double smoke = SmoothStep(smokeEdge, smokeEdge * 0.5, d) * SmoothStep(0.06, 0.35, t);
            smoke *= 0.8 * fade * (0.55 + 0.45 * (0.5 + 0.5 * churn));
            if (smoke > 0)
                BlendPixel(row[x], Mix(QColor(44, 38, 36), QColor(104, 90, 80), 0.5 + 0.5 * churn), smoke);
            // Fireball: hot at first, then burning out from the middle.
            const double edge = radius * (1.0 + 0.34 * lobes);
            const double body = SmoothStep(edge, edge * 0.45, d);
            if (body > 0 && heat > 0.02) {
                const double hollow = t > 0.25 ? SmoothStep(0.0, edge * 0.8, d) * (t - 0.25) * 1.4 : 0.0;
                const double temp = heat * (0.4 + 0.7 * body) + 0.18 * churn - hollow * 0.5;
                BlendPixel(row[x], FireColour(temp), body * Clamp01(heat * 1.7) * fade);
            }
        }
    }

    QPainter p(&image);
    Prepare(p);
    // The first flash.
    if (t < 0.12) {
        const double k = 1.0 - t / 0.12;
        Glow(p, c, 10 + 30 * t / 0.12, QColor(255, 250, 230), k);
    }
    // Shock ring racing out.
    if (t < 0.3) {
        const double k = 1.0 - t / 0.3;
        const double r = 8 + 80 * t;
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(QColor(180, 210, 255), 0.4 * k), 0.8 + 1.4 * k));
        p.drawEllipse(c, std::min(r, 31.5), std::min(r, 31.5));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Sparks and debris.
    for (const Spark& s : sparks) {
        const double life = Clamp01(1.0 - t / 0.6);
        if (life <= 0)
            break;
        const double dist = s.speed * std::pow(t, 0.6) * 38;
        if (dist > 30)
            continue;
        const QPointF dir(std::cos(s.angle), std::sin(s.angle));
        const QPointF head = c + dir * (3 + dist);
        const QPointF tail = head - dir * (s.length * (0.4 + life));
        GlowStreak(p, tail, head, 2.6, s.colour, life);
        p.setPen(QPen(WithAlpha(Shade(s.colour, 0.5), life), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail * 0.3 + head * 0.7, head);
    }
    return image;
}

} // namespace

QList<QImage> Explosion()
{
    ArtRandom rnd(1977);
    std::vector<Spark> sparks;
    for (int i = 0; i < 26; ++i) {
        const QColor colour = i % 3 == 0 ? QColor(255, 240, 200) : (i % 3 == 1 ? pal::Fire : QColor(255, 200, 90));
        sparks.push_back({rnd.range(0, 2 * M_PI), rnd.range(0.45, 0.95), rnd.range(2.5, 6.0), colour});
    }
    return ParallelPictures(47, [&](int i) { return ExplosionFrame(std::min(1.0, i / 45.0), sparks); });
}

// ------------------------------------------------------------ energy shots

namespace {

// A round shot of a player's gun: a soft ball of light with a white-hot
// heart; phased cannons carry rings round it, ion and tachyon shots flare in
// spikes.
struct Bolt {
    QColor colour;
    double core;    // core radius
    double halo;    // glow radius
    int rings;      // phased cannons carry rings
    int spikes;     // ions and tachyons flare in spikes
};

QImage BoltPicture(const Bolt& b)
{
    return Supersampled(16, 16, 4, [&](QPainter& p, double f) {
        const QPointF c(8 * f, 8 * f);
        Glow(p, c, b.halo * f, b.colour, 0.9);
        for (int i = 0; i < b.spikes; ++i) {
            const double a = M_PI * i / b.spikes + M_PI / 4;
            const QPointF d(std::cos(a), std::sin(a));
            GlowStreak(p, c - d * (7.5 * f), c + d * (7.5 * f), 1.6 * f, b.colour, i % 2 ? 0.55 : 0.9);
        }
        for (int r = 0; r < b.rings; ++r) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(WithAlpha(Shade(b.colour, 0.3), 0.8), 0.8 * f));
            const double rr = (4.2 + 1.8 * r) * f;
            p.drawEllipse(c, rr, rr * 0.55);
        }
        Glow(p, c, b.core * 2.2 * f, Mix(b.colour, QColor(255, 255, 255), 0.5), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 250));
        p.drawEllipse(c, b.core * 0.7 * f, b.core * 0.7 * f);
    });
}

// The enemies' plasma, which no gun of the player fires: a hollow ring of
// red fire round a small orange-hot heart, with a dark gap between the two,
// so incoming fire is told from the player's round green, teal, blue and
// violet balls by its colour and by its shape.
QImage HostilePlasma()
{
    const QColor red = pal::LampRed;
    const QColor hot = Mix(pal::LampRed, pal::Fire, 0.45);
    return Supersampled(16, 16, 4, [&](QPainter& p, double f) {
        const QPointF c(8 * f, 8 * f);
        const double ring = 4.6 * f;
        // A faint red haze round the ring, the ring's own glow, hollow in the
        // middle.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        QRadialGradient haze(c, 7.8 * f);
        haze.setColorAt(0.0, WithAlpha(red, 0.0));
        haze.setColorAt(0.38, WithAlpha(red, 0.0));
        haze.setColorAt(0.59, WithAlpha(red, 0.85));
        haze.setColorAt(0.75, WithAlpha(red, 0.35));
        haze.setColorAt(1.0, WithAlpha(red, 0.0));
        p.fillRect(QRectF(c.x() - 7.8 * f, c.y() - 7.8 * f, 15.6 * f, 15.6 * f), haze);
        p.restore();
        // The ring itself, hotter along its line.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(hot, 1.3 * f));
        p.drawEllipse(c, ring, ring);
        // The heart.
        Glow(p, c, 2.8 * f, pal::Fire, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::FireCore);
        p.drawEllipse(c, 1.1 * f, 1.1 * f);
    });
}

} // namespace

QList<QImage> EnergyShots()
{
    // Weapons 1..7: Anaconda 30, 50 and 80 (plasma: green, teal, yellow-
    // green), Cobra 120 and 180 (ion, blue), M11 and M11R (tachyon, violet).
    // After them the enemies' plasma, drawn apart (HostilePlasma).
    const Bolt bolts[] = {
        {QColor(120, 255, 110), 1.6, 5.0, 0, 0}, {QColor(60, 240, 205), 1.9, 6.0, 0, 0},
        {QColor(190, 255, 80), 2.2, 7.0, 1, 0},  {QColor(90, 200, 255), 2.0, 6.5, 0, 4},
        {QColor(110, 170, 255), 2.4, 7.5, 2, 4}, {QColor(230, 110, 255), 2.0, 7.0, 0, 6},
        {QColor(255, 130, 220), 1.6, 6.0, 0, 6},
    };
    static_assert(std::size(bolts) == WeaponShotPictures);
    QList<QImage> shots;
    for (const Bolt& bolt : bolts)
        shots << BoltPicture(bolt);
    shots << HostilePlasma(); // EnemyShotPicture
    return shots;
}

// ------------------------------------------------------------ jump gate

namespace {

QImage GateFrame(int frame, bool active)
{
    const int size = 98;
    const double cx = 49, cy = 49;
    const double inner = 35.5;
    QImage image = NewPicture(size, size);

    // The vortex inside the ring, per pixel: three spiral arms turning one
    // arm-step per ten frames, bright toward the middle where the label is.
    const double phase = 2 * M_PI * (frame - 1) / 10.0;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double r = std::hypot(dx, dy);
            if (r > inner + 1)
                continue;
            const double cover = Clamp01(inner + 0.5 - r);
            const double a = std::atan2(dy, dx);
            const double rn = r / inner;
            double light;
            QColor colour;
            if (active) {
                const double arms = 0.5 + 0.5 * std::sin(3 * a + rn * 7.0 - phase * 1.0);
                // Noise sampled round a circle in noise space, so frame 10
                // runs smoothly back into frame 1.
                const double swirl = 0.5 + 0.5 * Fbm3(dx * 0.07 + 0.8 * std::cos(phase), dy * 0.07,
                                                      0.8 * std::sin(phase), 5150, 3);
                light = Clamp01(1.05 - rn * rn * 0.75) * (0.55 + 0.3 * arms + 0.25 * swirl);
                light = std::max(light, Clamp01(1.0 - rn * 1.6)); // white heart
                colour = Mix(Mix(QColor(20, 40, 140), QColor(60, 170, 255), Clamp01(light * 1.3)),
                             QColor(235, 250, 255), Clamp01((light - 0.55) * 2.2));
            } else {
                const double swirl = 0.5 + 0.5 * Fbm3(dx * 0.08, dy * 0.08, 1.0, 5151, 3);
                light = 0.25 + 0.2 * swirl * (1 - rn);
                colour = Mix(QColor(6, 10, 24), QColor(30, 60, 110), light);
            }
            BlendPixel(row[x], colour, cover);
        }
    }

    QPainter p(&image);
    Prepare(p);
    const QPointF c(cx, cy);
    // The ring: a steel torus, lit from the upper left.
    QPainterPath ring;
    ring.addEllipse(c, 46.5, 46.5);
    ring.addEllipse(c, inner, inner);
    QLinearGradient g(c + LightDirection() * 46.5, c - LightDirection() * 46.5);
    g.setColorAt(0.0, QColor(196, 204, 216));
    g.setColorAt(0.5, QColor(92, 100, 116));
    g.setColorAt(1.0, QColor(34, 38, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ring);
    // Inner and outer lips.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 22, 30), 1.2));
    p.drawEllipse(c, 46.2, 46.2);
    p.setPen(QPen(WithAlpha(active ? pal::Cyan : QColor(60, 80, 110), 0.8), 1.4));
    p.drawEllipse(c, inner + 0.6, inner + 0.6);
    // Ten clamps around the ring, each with a lamp; two lit lamps chase
    // round the ring, one clamp per frame.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF d(std::cos(a), std::sin(a));
        const QPointF n(-d.y(), d.x());
        const QPointF m = c + d * 41;
        QPolygonF clamp;
        clamp << m - n * 3.6 - d * 6 << m + n * 3.6 - d * 6 << m + n * 2.8 + d * 5.5 << m - n * 2.8 + d * 5.5;
        FillLit(p, clamp, QColor(70, 76, 90), 0.5);
        BevelEdges(p, clamp, QColor(70, 76, 90), 0.7, 1.0);
        const QPointF lamp = c + d * 42.5;
        const int lit = (frame - 1) % 10;
        const bool on = active && (i == lit || i == (lit + 5) % 10);
        p.setPen(Qt::NoPen);
        p.setBrush(on ? pal::Amber : QColor(90, 60, 30));
        p.drawEllipse(lamp, 1.6, 1.6);
        if (on)
            Glow(p, lamp, 6, pal::Amber, 0.9);
    }
    if (active)
        Glow(p, c, 30, QColor(120, 200, 255), 0.25);
    return image;
}

} // namespace

QList<QImage> JumpGate()
{
    // Frames 1..10 running, 11 the gate at rest.
    return ParallelPictures(11, [](int i) { return i < 10 ? GateFrame(i + 1, true) : GateFrame(1, false); });
}

QList<QImage> JumpGateButtons()
{
    // Four windows onto the four systems, 270 x 120: each a strip of its
    // own sky with the system's sun (gold, red, white, blue) low on the
    // right and the gate at rest on the left, in a steel frame with the
    // system's number in amber.
    const QColor suns[4] = {QColor(255, 200, 90), QColor(255, 110, 70), QColor(235, 240, 255),
                            QColor(110, 170, 255)};
    return ParallelPictures(4, [&suns](int i) {
        const int w = 270, h = 120;
        QImage image = NewOpaquePicture(w, h, pal::Void);
        QPainter p(&image);
        Prepare(p);
        const QRectF window(6, 6, w - 12, h - 12);
        // The sky: a faint nebula and a fixed scatter of stars.
        p.save();
        p.setClipRect(window);
        for (int y = 6; y < h - 6; y += 2) {
            for (int x = 6; x < w - 6; x += 2) {
                const double n = Clamp01(0.5 + 0.5 * Fbm3(x * 0.012, y * 0.012, i * 3.1, 6100 + i, 4) - 0.35);
                if (n > 0)
                    p.fillRect(QRectF(x, y, 2, 2), WithAlpha(Mix(pal::Nebula, suns[i], 0.25), n * 1.4));
            }
        }
        ArtRandom stars(7300 + static_cast<std::uint32_t>(i));
        for (int s = 0; s < 70; ++s) {
            const QPointF at(stars.range(window.left(), window.right()), stars.range(window.top(), window.bottom()));
            const double b = stars.range(0.25, 1.0);
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(pal::Paper, b));
            p.drawEllipse(at, 0.6 + 0.5 * b, 0.6 + 0.5 * b);
        }
        // The system's sun, half behind the frame's right edge.
        const QPointF sun(w - 40, h - 30);
        Glow(p, sun, 70, suns[i], 0.55);
        Glow(p, sun, 30, Mix(suns[i], QColor(255, 255, 255), 0.5), 0.9);
        // The gate, open.
        p.drawImage(QPointF(24, (h - 98) / 2.0), GateFrame(1 + 2 * i, true));
        p.restore();
        // The frame and the system's number.
        QPainterPath frame;
        frame.addRect(QRectF(0, 0, w, h));
        frame.addRect(window);
        p.setPen(Qt::NoPen);
        QLinearGradient steel(0, 0, w, h);
        steel.setColorAt(0, pal::Steel);
        steel.setColorAt(1, pal::Gunmetal);
        p.setBrush(steel);
        p.drawPath(frame);
        p.setPen(QPen(pal::Void, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(window.adjusted(-0.5, -0.5, 0.5, 0.5));
        for (const QPointF at : {QPointF(3, 3), QPointF(w - 3, 3), QPointF(3, h - 3), QPointF(w - 3, h - 3)})
            Rivet(p, at, 1.6);
        DrawLettering(p, QStringLiteral("SYSTEM %1").arg(i + 1), QPointF(190, 24), 11, pal::Amber,
                      WithAlpha(pal::Amber, 0.5), 0.18);
        return image;
    });
}

// ------------------------------------------------------------ cargo pod

namespace {

QImage PodFrame(double degrees, double beacon, bool open)
{
    return Supersampled(32, 32, 4, [&](QPainter& p, double f) {
        QTransform xf;
        xf.translate(16 * f, 16 * f);
        xf.rotate(degrees);
        xf.scale(f, f);
        const QColor shell(200, 140, 40);
        // The canister: a capsule with two steel bands and black-and-yellow
        // ends.
        QPainterPath body;
        body.addRoundedRect(QRectF(-6.5, -11, 13, 22), 4.5, 4.5);
        const QPainterPath bodyXf = xf.map(body);
        p.setPen(QPen(WithAlpha(pal::Void, 0.6), 1.4 * f));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bodyXf);
        FillLit(p, bodyXf, shell, 0.45);
        p.save();
        p.setClipPath(bodyXf);
        for (double y : {-11.0, 7.5}) {
            QPainterPath end;
            end.addRect(QRectF(-7, y, 14, 3.5));
            FillLit(p, xf.map(end), QColor(40, 40, 44), 0.3);
            p.setPen(QPen(pal::Warning, 1.1 * f));
            for (double x = -8; x < 8; x += 3)
                p.drawLine(xf.map(QLineF(x, y + 3.5, x + 3, y)));
        }
        for (double y : {-4.0, 2.5}) {
            QPainterPath band;
            band.addRect(QRectF(-7, y, 14, 1.6));
            FillLit(p, xf.map(band), pal::Steel, 0.5);
        }
        p.restore();
        const QPolygonF outline = xf.map(QPolygonF(QRectF(-6.5, -11, 13, 22)));
        Q_UNUSED(outline);
        if (open) {
            // The lid is off: the goods show.
            QPainterPath hatch;
            hatch.addRoundedRect(QRectF(-4.5, -6.5, 9, 12), 1.5, 1.5);
            FillLit(p, xf.map(hatch), QColor(24, 22, 20), 0.2);
            for (int i = 0; i < 3; ++i) {
                QPainterPath crate;
                crate.addRect(QRectF(-3.5 + (i % 2) * 3.5, -5 + i * 3.6, 3.2, 3.0));
                FillLit(p, xf.map(crate), QColor(150, 110, 60), 0.4);
            }
        } else {
            QPainterPath hatch;
            hatch.addRoundedRect(QRectF(-4, -2.2, 8, 4.4), 1, 1);
            FillLit(p, xf.map(hatch), Shade(shell, -0.3), 0.3);
        }
        // The locator beacon on the top end.
        const QPointF lamp = xf.map(QPointF(0, -8.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(QColor(80, 30, 20), QColor(255, 90, 60), beacon));
        p.drawEllipse(lamp, 1.4 * f, 1.4 * f);
        if (beacon > 0)
            Glow(p, lamp, 7 * f * (0.5 + 0.5 * beacon), pal::LampRed, beacon);
    });
}

} // namespace

QList<QImage> CargoPod()
{
    // Frames 1..9: a slow tumble (40 degrees a frame) with the beacon
    // flashing on frames 1 and 2; 10: beacon dark; 11: opened.
    QList<QImage> frames;
    for (int f = 1; f <= 9; ++f) {
        const double beacon = f == 1 ? 1.0 : (f == 2 ? 0.45 : 0.0);
        frames << PodFrame((f - 1) * 40.0, beacon, false);
    }
    frames << PodFrame(0, 0, false);
    frames << PodFrame(0, 0, true);
    return frames;
}

} // namespace kestrov::art
