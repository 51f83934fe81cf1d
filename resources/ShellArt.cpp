// Menu and dialog art: the title picture of the main menu and the splash,
// the menu's six buttons, the tip picture, the new-game screen's ship and the
// dialogs' picture buttons.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"
#include "resources/ShipArt.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace kestrov::art {

namespace {

// Deep space with a thin nebula and stars, into a rectangle of an image.
void SpaceScene(QImage& image, const QRect& r, std::uint32_t seed, double nebula)
{
    // Clouds on a grid four times coarser, smoothed up (they are soft).
    const int cw = r.width() / 4 + 1, ch = r.height() / 4 + 1;
    QImage clouds(cw, ch, QImage::Format_RGB32);
    for (int y = 0; y < ch; ++y) {
        auto* row = reinterpret_cast<QRgb*>(clouds.scanLine(y));
        for (int x = 0; x < cw; ++x) {
            const double u = (r.left() + x * 4) / 160.0, v = (r.top() + y * 4) / 160.0;
            const double warp = Fbm3(u, v, 0.3, seed + 1, 3);
            const double cloud = SmoothStep(-0.05, 0.55, Fbm3(u * 1.3 + warp, v * 1.3 - warp, 0.7, seed, 4)) * nebula;
            const double dust = SmoothStep(0.0, 0.6, Fbm3(u * 2.2, v * 2.2, 1.9, seed + 2, 3)) * nebula;
            row[x] = qRgb(static_cast<int>(4 + 60 * cloud + 30 * dust), static_cast<int>(6 + 20 * cloud + 24 * dust),
                          static_cast<int>(14 + 70 * cloud + 50 * dust));
        }
    }
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(r.left(), r.top(), cw * 4, ch * 4), clouds);
    }
    ArtRandom rnd(seed + 3);
    QPainter p(&image);
    Prepare(p);
    const int n = r.width() * r.height() / 260;
    for (int i = 0; i < n; ++i) {
        const QPointF at(rnd.range(r.left(), r.right()), rnd.range(r.top(), r.bottom()));
        const double b = rnd.next();
        const QColor c = rnd.next() < 0.25 ? QColor(180, 200, 255) : QColor(255, 244, 230);
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(c, 0.25 + 0.7 * b * b));
        p.drawEllipse(at, 0.45 + 0.5 * b * b, 0.45 + 0.5 * b * b);
        if (b > 0.96)
            Glow(p, at, 4, c, 0.6);
    }
}

// The game's name in large chrome-and-amber letters, centred on `centre`.
void Logo(QPainter& p, const QString& text, QPointF centre, double height)
{
    const double w = LetteringWidth(text, height);
    const QPainterPath centreLine = LetteringPath(text, height).translated(centre - QPointF(w / 2, height / 2));
    QPainterPathStroker stroker;
    stroker.setWidth(height * 0.2);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::SvgMiterJoin);
    stroker.setMiterLimit(1.2);
    const QPainterPath letters = stroker.createStroke(centreLine).simplified();
    // Glow behind.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setBrush(Qt::NoBrush);
    for (double k : {2.6, 1.6}) {
        p.setPen(QPen(WithAlpha(pal::Amber, k > 2 ? 0.12 : 0.22), height * 0.2 * k, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(centreLine);
    }
    p.restore();
    // Dark extrusion toward the lower right, then the faces.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 24, 6));
    for (double d = 3.0; d > 0; d -= 0.5)
        p.drawPath(letters.translated(-LightDirection() * d));
    QLinearGradient face(QPointF(0, centre.y() - height / 2), QPointF(0, centre.y() + height / 2));
    face.setColorAt(0.0, QColor(255, 250, 230));
    face.setColorAt(0.45, QColor(255, 196, 90));
    face.setColorAt(0.5, QColor(226, 120, 24));
    face.setColorAt(1.0, QColor(255, 170, 60));
    p.setBrush(face);
    p.drawPath(letters);
    p.setPen(QPen(WithAlpha(QColor(255, 250, 235), 0.7), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
}

} // namespace

QList<QImage> MenuTitle()
{
    // 640 x 240: sky and name above, a calm band below for the buttons and
    // the tip line, which the menu lays over this picture.
    QImage image = NewOpaquePicture(640, 240, pal::Void);
    SpaceScene(image, image.rect(), 8800, 1.0);
    QPainter p(&image);
    Prepare(p);
    // A gas giant's limb at the upper right.
    {
        const QPointF c(610, -40);
        const double r = 150;
        QRadialGradient g(c + QPointF(-70, 60), 230);
        g.setColorAt(0.0, QColor(120, 160, 210));
        g.setColorAt(0.5, QColor(40, 60, 110));
        g.setColorAt(1.0, QColor(6, 8, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.save();
        QPainterPath clip;
        clip.addEllipse(c, r, r);
        p.setClipPath(clip);
        for (int i = 0; i < 9; ++i) {
            p.setPen(QPen(WithAlpha(QColor(200, 220, 255), 0.05 + 0.03 * (i % 3)), 5));
            p.drawEllipse(c + QPointF(0, -20), r + 10 - i * 16, r - i * 16);
        }
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(QColor(150, 200, 255), 0.5), 2.5));
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180 * 16, 90 * 16);
    }
    // A trader outbound on the left, engines lit.
    DrawShip(p, 3, QPointF(80, 70), 32, 360 - 55, true, 1.0);
    DrawShip(p, 1, QPointF(150, 122), 12, 360 - 62, true, 1.0);
    Logo(p, "KESTROVAN", QPointF(330, 72), 52);
    // Emblem: the kestrel's wings under the name.
    QPolygonF wing({{300, 108}, {330, 122}, {360, 108}, {330, 134}});
    FillLit(p, wing, pal::Amber, 0.45);
    Glow(p, QPointF(330, 120), 22, pal::Amber, 0.35);
    p.setPen(QPen(WithAlpha(pal::Amber, 0.7), 1.2));
    p.drawLine(QPointF(140, 118), QPointF(290, 118));
    p.drawLine(QPointF(370, 118), QPointF(520, 118));
    // Calm band for the buttons and the tip line.
    QLinearGradient band(QPointF(0, 140), QPointF(0, 240));
    band.setColorAt(0.0, QColor(0, 0, 0, 0));
    band.setColorAt(0.25, QColor(2, 3, 8, 170));
    band.setColorAt(1.0, QColor(2, 3, 8, 235));
    p.fillRect(QRectF(0, 140, 640, 100), band);
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.35), 1));
    p.drawLine(QPointF(24, 146.5), QPointF(616, 146.5));
    return {image};
}

QList<QImage> MenuButtons()
{
    const QStringList captions = {"NEW GAME", "LOAD", "OPTIONS", "HELP", "ABOUT", "EXIT"};
    const double th = PictureButtonCaptionHeight(captions, 96, 40);
    return ParallelPictures(6, [&](int i) {
        return PictureButton(captions[i], 96, 40, i == 5 ? ButtonTone::Red : ButtonTone::Amber, th);
    });
}

QList<QImage> TipPicture()
{
    // A small lamp: "show the next tip".
    return {Supersampled(24, 24, 4, [](QPainter& p, double f) {
        p.scale(f, f);
        BevelPanel(p, QRectF(0.5, 0.5, 23, 23), QColor(48, 54, 66), 11.5, 1.4);
        QPainterPath bulb;
        bulb.addEllipse(QPointF(12, 10), 5.2, 5.2);
        Glow(p, QPointF(12, 10), 10, pal::Warning, 0.55);
        FillLit(p, bulb, QColor(255, 226, 110), 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 156, 168));
        p.drawRect(QRectF(9.5, 15, 5, 2.2));
        p.setBrush(QColor(110, 116, 128));
        p.drawRect(QRectF(10, 17.4, 4, 1.8));
        Glow(p, QPointF(10.5, 8.5), 2.2, QColor(255, 255, 255), 0.9);
    })};
}

QList<QImage> ClientShip()
{
    // The new-game screen's picture: the first ship (model 0) climbing out
    // of orbit, in a framed port.
    QImage image = NewOpaquePicture(95, 105, pal::Void);
    SpaceScene(image, image.rect(), 9500, 0.7);
    QImage art = Supersampled(95, 105, 3, [](QPainter& p, double f) {
        p.scale(f, f);
        // The planet below.
        QRadialGradient g(QPointF(30, 118), 70);
        g.setColorAt(0.0, QColor(60, 120, 190));
        g.setColorAt(0.8, QColor(20, 50, 100));
        g.setColorAt(1.0, QColor(6, 12, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(40, 150), 80, 80);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(QColor(140, 200, 255), 0.7), 1.5));
        p.drawEllipse(QPointF(40, 150), 80, 80);
        DrawShip(p, 0, QPointF(50, 46), 30, 360 - 12, true, 1.0);
    });
    QPainter p(&image);
    Prepare(p);
    p.drawImage(0, 0, art);
    // The port's frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 78, 92), 3));
    p.drawRoundedRect(QRectF(1.5, 1.5, 92, 102), 6, 6);
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.5), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, 88, 98), 4, 4);
    return {image};
}

QList<QImage> DialogButtons()
{
    const QStringList captions = {"OK", "HELP", "CANCEL", "START", "BUY", "CLOSE", "LAUNCH", "SAVE", "LOAD", "DELETE"};
    const double th = PictureButtonCaptionHeight(captions, 80, 28);
    return ParallelPictures(10, [&](int i) {
        return PictureButton(captions[i], 80, 28, i == 9 ? ButtonTone::Red : ButtonTone::Amber, th);
    });
}

} // namespace kestrov::art
