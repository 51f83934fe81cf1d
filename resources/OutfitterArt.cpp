// The outfitters' art: the four makers' logos that the weapons shop and the
// engine store show, the three makers' engines on the engine store's stand,
// and the stores' own picture buttons (the two stepping arrows and the
// information center's map button).
//
// A logo is a dark enamel plate with the maker's emblem glowing in its own
// colour above the maker's name: Zenel red, YHO Research cyan, ET Plasma
// orange, Nexstar blue-white. An engine stands in a dark showroom, lit from
// the upper left, its exhaust bell to the right burning in the maker's
// colour, as on the maker's store front.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace kestrov::art {

namespace {

constexpr int kLogoW = 73, kLogoH = 48;
constexpr int kEngineW = 266, kEngineH = 200;

struct Maker {
    const char* name;  // lettering under the emblem
    QColor colour;     // the emblem's light
};

const Maker kMakers[4] = {
    {"ZENEL", QColor(255, 70, 56)},
    {"YHO RESEARCH", pal::Cyan},
    {"ET PLASMA", QColor(255, 140, 40)},
    {"NEXSTAR", QColor(150, 200, 255)},
};

// Zenel: a bolt shaped like a Z.
void ZenelEmblem(QPainter& p, const QPointF& c, const QColor& light)
{
    const QPolygonF bolt({c + QPointF(-11, -10), c + QPointF(10, -10), c + QPointF(-2, 2), c + QPointF(11, 2),
                          c + QPointF(-10, 12), c + QPointF(2, 0), c + QPointF(-11, 0)});
    Glow(p, c, 16, light, 0.55);
    FillLit(p, bolt, light, 0.4);
    BevelEdges(p, bolt, light, 0.8, 0.8);
}

// YHO Research: an atom of three orbits round a bright core.
void YhoEmblem(QPainter& p, const QPointF& c, const QColor& light)
{
    Glow(p, c, 15, light, 0.45);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(light, 1.6));
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(c);
        p.rotate(60.0 * k);
        p.drawEllipse(QPointF(0, 0), 13, 4.5);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(light, 0.6));
    p.drawEllipse(c, 2.6, 2.6);
    Glow(p, c, 6, light, 0.9);
}

// ET Plasma: a drop of plasma with a hot core.
void EtPlasmaEmblem(QPainter& p, const QPointF& c, const QColor& light)
{
    QPainterPath drop;
    drop.moveTo(c + QPointF(0, -13));
    drop.cubicTo(c + QPointF(6, -4), c + QPointF(10, 1), c + QPointF(10, 5));
    drop.cubicTo(c + QPointF(10, 11), c + QPointF(5, 13), c + QPointF(0, 13));
    drop.cubicTo(c + QPointF(-5, 13), c + QPointF(-10, 11), c + QPointF(-10, 5));
    drop.cubicTo(c + QPointF(-10, 1), c + QPointF(-6, -4), c + QPointF(0, -13));
    Glow(p, c, 16, light, 0.5);
    FillLit(p, drop, light, 0.45);
    Glow(p, c + QPointF(-1, 5), 6, pal::FireCore, 0.9);
}

// Nexstar Aerospace: a four-pointed star.
void NexstarEmblem(QPainter& p, const QPointF& c, const QColor& light)
{
    QPolygonF star;
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        const double r = k % 2 == 0 ? 13 : 3.6;
        star << c + QPointF(std::sin(a) * r, -std::cos(a) * r);
    }
    Glow(p, c, 16, light, 0.55);
    FillLit(p, star, light, 0.5);
    Glow(p, c, 5, pal::EngineCore, 0.9);
}

QImage Logo(int k)
{
    return Supersampled(kLogoW, kLogoH, 3, [&](QPainter& p, double f) {
        p.scale(f, f);
        const Maker& maker = kMakers[k];
        BevelPanel(p, QRectF(0.5, 0.5, kLogoW - 1, kLogoH - 1), QColor(20, 22, 30), 4, 1.2);
        QLinearGradient enamel(QPointF(0, 3), QPointF(0, kLogoH - 3));
        enamel.setColorAt(0, Mix(QColor(10, 12, 18), maker.colour, 0.12));
        enamel.setColorAt(1, QColor(6, 7, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(enamel);
        p.drawRoundedRect(QRectF(3, 3, kLogoW - 6, kLogoH - 6), 3, 3);
        const QPointF emblem(kLogoW / 2.0, 18);
        switch (k) {
        case 0: ZenelEmblem(p, emblem, maker.colour); break;
        case 1: YhoEmblem(p, emblem, maker.colour); break;
        case 2: EtPlasmaEmblem(p, emblem, maker.colour); break;
        default: NexstarEmblem(p, emblem, maker.colour); break;
        }
        const QString name = QString::fromLatin1(maker.name);
        double h = 6.5;
        const double room = kLogoW - 10;
        if (LetteringWidth(name, h) > room)
            h *= room / LetteringWidth(name, h);
        DrawLettering(p, name, QPointF(kLogoW / 2.0, 39), h, Shade(maker.colour, 0.45), maker.colour, 0.18);
    });
}

// One engine on its stand. body: length of the casing; rings: trim bands;
// fins: cooling fins along the casing.
struct EngineLook {
    QColor flame;
    QColor trim;
    double length;
    double radius;
    int rings;
    bool fins;
};

const EngineLook kEngines[3] = {
    {QColor(110, 200, 255), QColor(96, 224, 255), 128, 30, 1, true},   // YHO Research
    {QColor(255, 130, 40), QColor(240, 110, 20), 104, 36, 2, false},   // ET Plasma
    {QColor(200, 225, 255), QColor(50, 90, 200), 140, 26, 3, false},   // Nexstar Aerospace
};

QImage EnginePicture(int k)
{
    return Supersampled(kEngineW, kEngineH, 2, [&](QPainter& p, double f) {
        p.scale(f, f);
        const EngineLook& e = kEngines[k];
        // The showroom: a dark wall with a pool of light, and the floor.
        QRadialGradient wall(QPointF(110, 70), 190);
        wall.setColorAt(0, QColor(34, 38, 50));
        wall.setColorAt(1, QColor(8, 9, 14));
        p.fillRect(QRectF(0, 0, kEngineW, kEngineH), wall);
        QLinearGradient floor(QPointF(0, 150), QPointF(0, kEngineH));
        floor.setColorAt(0, QColor(30, 33, 42));
        floor.setColorAt(1, QColor(10, 11, 15));
        p.fillRect(QRectF(0, 150, kEngineW, kEngineH - 150), floor);
        p.setPen(QPen(WithAlpha(e.trim, 0.35), 1));
        p.drawLine(QPointF(0, 150.5), QPointF(kEngineW, 150.5));

        const double cy = 100;
        const double left = 34;
        const double right = left + e.length;
        const double r = e.radius;
        // The flame behind the bell.
        GlowStreak(p, QPointF(right + 40, cy), QPointF(kEngineW + 10, cy), r * 1.1, e.flame, 0.8);
        GlowStreak(p, QPointF(right + 36, cy), QPointF(right + 90, cy), r * 0.5,
                   Mix(e.flame, QColor(255, 255, 255), 0.6), 0.9);
        // Stand and its shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(QPointF((left + right) / 2 + 12, 162), e.length * 0.55, 7);
        for (double x : {left + e.length * 0.25, left + e.length * 0.7}) {
            QPolygonF leg({{x - 8, cy + r - 2}, {x + 8, cy + r - 2}, {x + 12, 158}, {x - 12, 158}});
            FillLit(p, leg, QColor(46, 50, 60), 0.4);
            BevelEdges(p, leg, QColor(46, 50, 60), 1, 0.8);
        }
        // Intake, casing and bell.
        QPainterPath intake;
        intake.addRoundedRect(QRectF(left - 14, cy - r - 3, 18, 2 * r + 6), 4, 4);
        FillLit(p, intake, QColor(66, 70, 82), 0.45);
        QPainterPath casing;
        casing.addRoundedRect(QRectF(left, cy - r, e.length, 2 * r), r * 0.45, r * 0.45);
        QLinearGradient round(QPointF(0, cy - r), QPointF(0, cy + r));
        round.setColorAt(0, QColor(196, 204, 218));
        round.setColorAt(0.35, QColor(140, 148, 162));
        round.setColorAt(1, QColor(44, 48, 58));
        p.setBrush(round);
        p.drawPath(casing);
        QPolygonF bell({{right - 4, cy - r * 0.7}, {right + 40, cy - r * 1.25}, {right + 40, cy + r * 1.25},
                        {right - 4, cy + r * 0.7}});
        FillLit(p, bell, QColor(100, 104, 116), 0.5);
        BevelEdges(p, bell, QColor(100, 104, 116), 1.2, 1.0);
        p.setBrush(Mix(QColor(20, 16, 14), e.flame, 0.5));
        p.drawEllipse(QPointF(right + 40, cy), 5, r * 1.22);
        Glow(p, QPointF(right + 40, cy), r * 0.9, e.flame, 0.7);
        // Trim bands, fins and rivets.
        for (int i = 0; i < e.rings; ++i) {
            const double x = left + e.length * (i + 1) / (e.rings + 1);
            p.setPen(Qt::NoPen);
            p.setBrush(e.trim);
            p.drawRect(QRectF(x - 3, cy - r + 0.5, 6, 2 * r - 1));
            p.setBrush(QColor(255, 255, 255, 60));
            p.drawRect(QRectF(x - 3, cy - r + 0.5, 6, r * 0.5));
        }
        if (e.fins) {
            p.setPen(QPen(QColor(28, 30, 38), 1.4));
            for (double x = left + 12; x < right - 10; x += 7)
                p.drawLine(QPointF(x, cy + r * 0.15), QPointF(x, cy + r * 0.85));
        }
        for (double x = left + 8; x < right - 4; x += 18) {
            Rivet(p, QPointF(x, cy - r + 5), 1.3);
        }
        // A lamp on the casing in the maker's colour.
        Glow(p, QPointF(left + 10, cy - r * 0.45), 5, e.trim, 0.9);
    });
}

// A stepping arrow on a button plate; -1 points left, +1 right.
QImage ArrowButton(int direction)
{
    QImage picture = PictureButton(QString(), 40, 28);
    QPainter p(&picture);
    Prepare(p);
    const QPointF c(20, 14);
    const double d = direction;
    const QPolygonF arrow({c + QPointF(6 * d, 0), c + QPointF(-4 * d, -6), c + QPointF(-4 * d, 6)});
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(pal::Amber, 0.35));
    p.drawPolygon(arrow);
    Glow(p, c, 9, pal::Amber, 0.5);
    return picture;
}

// The information center's map button: a folded star chart and the caption.
QImage MapButton()
{
    QImage picture = PictureButton(QString(), 230, 40, ButtonTone::Cyan);
    QPainter p(&picture);
    Prepare(p);
    const QRectF chart(12, 9, 26, 22);
    p.setPen(QPen(pal::Cyan, 1));
    p.setBrush(QColor(16, 40, 56));
    p.drawPolygon(QPolygonF({chart.topLeft(), chart.topLeft() + QPointF(9, 2), chart.topLeft() + QPointF(17, 0),
                             chart.topRight(), chart.bottomRight(), chart.bottomLeft() + QPointF(17, 0),
                             chart.bottomLeft() + QPointF(9, 2), chart.bottomLeft()}));
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.6), 0.8));
    p.drawLine(chart.topLeft() + QPointF(9, 2), chart.bottomLeft() + QPointF(9, 2));
    p.drawLine(chart.topLeft() + QPointF(17, 0), chart.bottomLeft() + QPointF(17, 0));
    for (const QPointF& star : {QPointF(17, 15), QPointF(24, 24), QPointF(32, 14), QPointF(30, 27)})
        Glow(p, star, 2.4, pal::Cyan, 1.0);
    DrawLettering(p, QStringLiteral("PURCHASE MAP OF SYSTEM"), QPointF(132, 20), 8, Shade(pal::Cyan, 0.35), pal::Cyan, 0.17);
    return picture;
}

} // namespace

QList<QImage> MakerLogos()
{
    return ParallelPictures(4, Logo);
}

QList<QImage> EnginePictures()
{
    return ParallelPictures(3, EnginePicture);
}

QList<QImage> OutfitterButtons()
{
    return {ArrowButton(-1), ArrowButton(1), MapButton()};
}

} // namespace kestrov::art
