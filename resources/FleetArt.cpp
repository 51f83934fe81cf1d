// The fleet and crew screens: the hiring agency's and the route editor's
// buttons, the fleet list's model icons, the route editor's preset lamps,
// its "Quick Routes" heading, and the clear-all-presets knob with its pointer.
#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"
#include "resources/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrov::art {

namespace {

// An arrow head pointing left (dir -1) or right (dir 1), centred at c.
QPolygonF Arrow(const QPointF& c, double size, int dir)
{
    const double h = size / 2;
    return QPolygonF{{c.x() + dir * h, c.y()}, {c.x() - dir * h * 0.7, c.y() - h}, {c.x() - dir * h * 0.7, c.y() + h}};
}

} // namespace

QList<QImage> HireButtons()
{
    // 1 back, 2 next: a steel plate with an amber arrow.
    return ParallelPictures(2, [](int i) {
        QImage image = PictureButton(QString(), 48, 28);
        QPainter p(&image);
        Prepare(p);
        const int dir = i == 0 ? -1 : 1;
        const QPolygonF head = Arrow({24, 14}, 14, dir);
        p.setPen(Qt::NoPen);
        Glow(p, {24, 14}, 12, pal::Amber, 0.35);
        p.setBrush(pal::Amber);
        p.drawPolygon(head);
        p.setPen(QPen(pal::AmberDeep, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(head);
        return image;
    });
}

QList<QImage> RouteButtons()
{
    // 1 TRADE, 2 FUEL, 3 DELETE, 4 CLEAR, 5 UP, 6 DOWN.
    const QStringList captions = {"TRADE", "FUEL", "DELETE", "CLEAR", "UP", "DOWN"};
    const double th = PictureButtonCaptionHeight(captions, 98, 30);
    return ParallelPictures(6, [&](int i) {
        const ButtonTone tone = i == 2 || i == 3 ? ButtonTone::Red : i == 1 ? ButtonTone::Green : ButtonTone::Amber;
        return PictureButton(captions[i], 98, 30, tone, th);
    });
}

QList<QImage> ShipModelIcons()
{
    // Model k at picture k + 1: its sprite turned up-right, fitted to 32 x 32
    // (the Carrier's larger sprite scaled down).
    QList<QImage> icons;
    for (int model = 0; model < 5; ++model) {
        const QString list = QStringLiteral("ship%1").arg(model + 1);
        const QImage& sprite = Pictures().picture(list, 43);
        icons << (sprite.width() == 32 ? sprite
                                       : sprite.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return icons;
}

QList<QImage> PresetLamps()
{
    // 1 an empty preset: a dim disc; 2 a saved one: a lit green disc.
    return ParallelPictures(2, [](int i) {
        return Supersampled(32, 24, 4, [i](QPainter& p, double f) {
            BevelPanel(p, QRectF(1 * f, 1 * f, 30 * f, 22 * f), pal::Gunmetal, 3 * f, 1.2 * f);
            const QPointF c(16 * f, 12 * f);
            const double r = 7 * f;
            p.setPen(QPen(pal::Void, 1.2 * f));
            p.setBrush(i == 0 ? Shade(pal::LampGreen, -0.82) : pal::LampGreen);
            p.drawEllipse(c, r, r);
            if (i == 1)
                Glow(p, c, r * 1.8, pal::LampGreen, 0.6);
            // The glass's highlight toward the light.
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(pal::Paper, i == 0 ? 0.18 : 0.7));
            p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.4), r * 0.3, r * 0.22);
        });
    });
}

QList<QImage> QuickRoutesHeading()
{
    // "QUICK ROUTES" read from the bottom up, in amber on the dark panel.
    QImage image = NewPicture(14, 126);
    QPainter p(&image);
    Prepare(p);
    p.translate(7, 63);
    p.rotate(-90);
    DrawLettering(p, QStringLiteral("QUICK ROUTES"), {0, 0}, 8, pal::Amber, WithAlpha(pal::AmberDeep, 0.5), 0.18);
    return {image};
}

QList<QImage> ClearPresetsKnob()
{
    // A small red knob.
    return {Supersampled(8, 8, 4, [](QPainter& p, double f) {
        p.setPen(QPen(pal::Void, 0.8 * f));
        p.setBrush(pal::LampRed);
        p.drawEllipse(QPointF(4 * f, 4 * f), 3.4 * f, 3.4 * f);
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(pal::Paper, 0.6));
        p.drawEllipse(QPointF(3 * f, 2.8 * f), 1.1 * f, 0.8 * f);
    })};
}

QList<QImage> ClearPresetsPointer()
{
    // The knob's mouse pointer: a white arrow (hot spot at the top left)
    // with a red cross beside it.
    return {Supersampled(32, 32, 4, [](QPainter& p, double f) {
        const QPolygonF arrow{{1 * f, 1 * f},  {1 * f, 17 * f}, {5 * f, 13 * f}, {8 * f, 20 * f},
                              {11 * f, 19 * f}, {8 * f, 12 * f}, {13 * f, 12 * f}};
        p.setPen(QPen(pal::Void, 1.2 * f));
        p.setBrush(pal::Paper);
        p.drawPolygon(arrow);
        p.setPen(QPen(pal::LampRed, 2.4 * f, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17 * f, 17 * f), QPointF(26 * f, 26 * f));
        p.drawLine(QPointF(26 * f, 17 * f), QPointF(17 * f, 26 * f));
    })};
}

} // namespace kestrov::art
