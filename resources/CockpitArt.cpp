// Cockpit art: the lidar backdrop and the scanner frame with its power
// switch and range selector, the title logo and the two title buttons, the
// gauge box, the target viewer and the two charge icons. Instrument faces
// are dark so that the game's own blips, bars and labels stand out on them;
// the scanner is cyan, the controls amber.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"
#include "resources/ScannerLayout.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace kestrov::art {

namespace {

const QColor kScopeLine(22, 66, 74);
const QColor kScopeFaint(12, 36, 42);

// A dark glass plate with a thin bright rim at the top: the face of an
// instrument.
void InstrumentFace(QPainter& p, const QRectF& r, double radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(14, 18, 26));
    g.setColorAt(1, QColor(6, 8, 12));
    p.setPen(QPen(QColor(2, 3, 5), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(WithAlpha(pal::SteelLight, 0.25), 1));
    p.drawLine(QPointF(r.left() + radius, r.top() + 1), QPointF(r.right() - radius, r.top() + 1));
}

} // namespace

QList<QImage> LidarScreen()
{
    // The 100 x 100 scope face, drawn into the lidar buffer every lidar tick
    // before the blips: dark teal glass, range rings, a cross and a faint
    // raster.
    QImage image = NewOpaquePicture(100, 100, QColor(2, 6, 8));
    QPainter p(&image);
    Prepare(p);
    QRadialGradient g(QPointF(50, 50), 72);
    g.setColorAt(0, QColor(8, 26, 30));
    g.setColorAt(0.7, QColor(3, 12, 15));
    g.setColorAt(1, QColor(1, 4, 6));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 4; ++ring) {
        p.setPen(QPen(ring == 4 ? kScopeLine : kScopeFaint, ring == 4 ? 0.9 : 0.7));
        p.drawEllipse(QPointF(50, 50), ring * 12.0, ring * 12.0);
    }
    p.setPen(QPen(kScopeFaint, 0.7));
    p.drawLine(QPointF(50, 2), QPointF(50, 98));
    p.drawLine(QPointF(2, 50), QPointF(98, 50));
    p.setPen(QPen(kScopeLine, 0.7));
    for (int i = 1; i < 8; ++i) {
        const double t = i * 12.5;
        p.drawLine(QPointF(t, 49), QPointF(t, 51));
        p.drawLine(QPointF(49, t), QPointF(51, t));
    }
    // Raster lines, every second row a shade darker.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 0, 40));
    for (int y = 1; y < 100; y += 2)
        p.drawLine(0, y, 99, y);
    return {image};
}

QList<QImage> LidarFrame()
{
    using L = ScannerLayout;
    QImage image = NewPicture(L::FrameWidth, L::FrameHeight);
    QPainter p(&image);
    Prepare(p);
    // The bezel: steel all round, the control plate at the bottom.
    BevelPanel(p, QRectF(0, 0, L::FrameWidth, L::FrameHeight), QColor(58, 64, 76), 4, 1.5);
    const QRectF screen(L::Screen);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(2, 6, 8));
    p.drawRect(screen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.35), 1));
    p.drawRect(screen.adjusted(-0.5, -0.5, 0.5, 0.5));
    // Control plate.
    const QRectF plate(2, 202, L::FrameWidth - 4, L::FrameHeight - 204);
    BevelPanel(p, plate, QColor(40, 45, 56), 2, 1.0);
    // Sockets for the switch and the selector.
    for (const QRect& r : {L::Power, L::Range}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 8, 12));
        p.drawRoundedRect(QRectF(r).adjusted(-1, -1, 1, 1), 3, 3);
    }
    DrawLettering(p, "LIDAR", QPointF((L::Power.right() + L::Range.left()) / 2.0 + 1, 210), 5.5,
                  Shade(pal::Cyan, -0.1), pal::CyanDeep, 0.17);
    DrawLettering(p, "RANGE", QPointF((L::Power.right() + L::Range.left()) / 2.0 + 1, 218), 4.0,
                  WithAlpha(pal::SteelLight, 0.7), QColor(), 0.16);
    Rivet(p, QPointF(L::Power.right() + 7, 213), 1.3);
    Rivet(p, QPointF(L::Range.left() - 7, 213), 1.3);
    return {image};
}

QList<QImage> PowerSwitch()
{
    // Element 0: on (green lamp lit); element 1: off (lamp dark, red).
    QList<QImage> states;
    for (int on = 1; on >= 0; --on) {
        states << Supersampled(34, 18, 3, [&](QPainter& p, double f) {
            const QRectF r(0, 0, 34 * f, 18 * f);
            BevelPanel(p, r.adjusted(0.5 * f, 0.5 * f, -0.5 * f, -0.5 * f), QColor(50, 56, 68), 3 * f, 1.2 * f);
            const QPointF lamp(8.5 * f, 9 * f);
            p.setPen(QPen(QColor(10, 12, 16), 0.8 * f));
            p.setBrush(on ? QColor(90, 255, 120) : QColor(90, 24, 20));
            p.drawEllipse(lamp, 3.4 * f, 3.4 * f);
            if (on) {
                Glow(p, lamp, 9 * f, pal::LampGreen, 0.9);
                Glow(p, lamp + QPointF(-1 * f, -1 * f), 1.6 * f, QColor(255, 255, 255), 0.9);
            } else {
                Glow(p, lamp + QPointF(-1 * f, -1 * f), 1.2 * f, QColor(255, 160, 150), 0.35);
            }
            DrawLettering(p, "PWR", QPointF(23 * f, 9 * f), 6 * f,
                          on ? Shade(pal::Amber, 0.3) : WithAlpha(pal::Amber, 0.45), on ? pal::Amber : QColor(), 0.18);
        });
    }
    return states;
}

QList<QImage> RangeSelector()
{
    // Three cells "30", "70", "200" (the scanner's 30x, 70x and 200x for the
    // ranges 120, 280, 800); element i lights cell i.
    const char* labels[] = {"30", "70", "200"};
    QList<QImage> states;
    for (int chosen = 0; chosen < 3; ++chosen) {
        states << Supersampled(90, 18, 3, [&](QPainter& p, double f) {
            const QRectF r(0, 0, 90 * f, 18 * f);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(8, 10, 14));
            p.drawRoundedRect(r, 3 * f, 3 * f);
            for (int i = 0; i < 3; ++i) {
                const QRectF cell(i * 30 * f + 1 * f, 1 * f, 28 * f, 16 * f);
                if (i == chosen) {
                    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
                    g.setColorAt(0, QColor(255, 196, 90));
                    g.setColorAt(1, QColor(214, 120, 24));
                    p.setPen(Qt::NoPen);
                    p.setBrush(g);
                    p.drawRoundedRect(cell, 2 * f, 2 * f);
                    Glow(p, cell.center(), 16 * f, pal::Amber, 0.35);
                    DrawLettering(p, labels[i], cell.center(), 7 * f, QColor(40, 20, 4), QColor(), 0.2);
                } else {
                    BevelPanel(p, cell, QColor(36, 40, 50), 2 * f, 1 * f);
                    DrawLettering(p, labels[i], cell.center(), 7 * f, WithAlpha(pal::Amber, 0.55), QColor(), 0.18);
                }
            }
        });
    }
    return states;
}

QList<QImage> TitleBarLogo()
{
    return {Supersampled(160, 22, 3, [](QPainter& p, double f) {
        // A kestrel's stooping wings, then the name.
        QPolygonF wing;
        wing << QPointF(2, 6) << QPointF(11, 11) << QPointF(20, 6) << QPointF(11, 17);
        for (QPointF& q : wing)
            q *= f;
        FillLit(p, wing, pal::Amber, 0.4);
        Glow(p, QPointF(11 * f, 11 * f), 9 * f, pal::Amber, 0.35);
        DrawLetteringLeft(p, "KESTROVAN", QPointF(26 * f, 5 * f), 12 * f, Shade(pal::Amber, 0.25), pal::Amber, 0.17);
        p.setPen(QPen(WithAlpha(pal::Cyan, 0.6), 0.8 * f));
        p.drawLine(QPointF(26 * f, 20 * f), QPointF(157 * f, 20 * f));
    })};
}

namespace {

template <class Glyph>
QImage TitleButton(Glyph&& glyph)
{
    return Supersampled(18, 18, 4, [&](QPainter& p, double f) {
        const QRectF r(0.5 * f, 0.5 * f, 17 * f, 17 * f);
        BevelPanel(p, r, QColor(52, 58, 70), 3 * f, 1.2 * f);
        p.setPen(QPen(Shade(pal::Amber, 0.2), 1.8 * f, Qt::SolidLine, Qt::RoundCap));
        glyph(p, f);
        Glow(p, QPointF(9 * f, 9 * f), 8 * f, pal::Amber, 0.2);
    });
}

} // namespace

QList<QImage> MinimiseButton()
{
    return {TitleButton([](QPainter& p, double f) { p.drawLine(QPointF(5 * f, 12.5 * f), QPointF(13 * f, 12.5 * f)); })};
}

QList<QImage> MenuButton()
{
    return {TitleButton([](QPainter& p, double f) {
        for (double y : {5.5, 9.0, 12.5})
            p.drawLine(QPointF(5 * f, y * f), QPointF(13 * f, y * f));
    })};
}

QList<QImage> GaugeBox()
{
    // The four bars run on rows 3-5, 12-14, 21-23, 30-32 from x 1 to 131;
    // between them sit faint quarter marks.
    QImage image = NewOpaquePicture(132, 37, QColor(7, 9, 13));
    QPainter p(&image);
    p.setPen(QColor(30, 36, 46));
    p.drawRect(0, 0, 131, 36);
    for (int row : {3, 12, 21, 30}) {
        p.setPen(QColor(16, 19, 26));
        for (int y = row; y < row + 3; ++y)
            p.drawLine(1, y, 131, y);
        for (int q = 1; q < 4; ++q) {
            const int x = 1 + q * 130 / 4;
            p.setPen(QColor(44, 52, 66));
            p.drawLine(x, row + 4, x, row + 5);
        }
    }
    return {image};
}

QList<QImage> TargetViewer()
{
    // The target viewer's face: HUD corner brackets around a dark field.
    // The enemy strength bar runs at x 30..110, y 20..22.
    return {Supersampled(200, 60, 2, [](QPainter& p, double f) {
        const QRectF r(0, 0, 200 * f, 60 * f);
        InstrumentFace(p, r.adjusted(0.5 * f, 0.5 * f, -0.5 * f, -0.5 * f), 3 * f);
        p.setPen(QPen(WithAlpha(pal::Cyan, 0.6), 1.2 * f, Qt::SolidLine, Qt::SquareCap));
        const double a = 8 * f, m = 3 * f;
        const QPointF tl(m, m), tr(r.width() - m, m), bl(m, r.height() - m), br(r.width() - m, r.height() - m);
        p.drawPolyline(QPolygonF({tl + QPointF(0, a), tl, tl + QPointF(a, 0)}));
        p.drawPolyline(QPolygonF({tr - QPointF(a, 0), tr, tr + QPointF(0, a)}));
        p.drawPolyline(QPolygonF({bl - QPointF(0, a), bl, bl + QPointF(a, 0)}));
        p.drawPolyline(QPolygonF({br - QPointF(a, 0), br, br - QPointF(0, a)}));
        p.setPen(QPen(WithAlpha(pal::Cyan, 0.08), 1 * f));
        for (double x = 20; x < 200; x += 20)
            p.drawLine(QPointF(x * f, 6 * f), QPointF(x * f, 54 * f));
    })};
}

QList<QImage> ShieldChargeIcon()
{
    return {Supersampled(12, 12, 4, [](QPainter& p, double f) {
        QPainterPath shield;
        shield.moveTo(6 * f, 1 * f);
        shield.lineTo(10.5 * f, 2.6 * f);
        shield.cubicTo(10.5 * f, 7 * f, 8.5 * f, 9.5 * f, 6 * f, 11 * f);
        shield.cubicTo(3.5 * f, 9.5 * f, 1.5 * f, 7 * f, 1.5 * f, 2.6 * f);
        shield.closeSubpath();
        Glow(p, QPointF(6 * f, 6 * f), 7 * f, pal::Cyan, 0.45);
        FillLit(p, shield, QColor(60, 190, 240), 0.45);
        p.setPen(QPen(QColor(200, 245, 255), 0.8 * f));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shield);
    })};
}

QList<QImage> WeaponChargeIcon()
{
    return {Supersampled(12, 12, 4, [](QPainter& p, double f) {
        QPolygonF bolt;
        bolt << QPointF(7, 0.5) << QPointF(2.5, 6.8) << QPointF(5.6, 6.8) << QPointF(4.4, 11.5) << QPointF(9.5, 4.8)
             << QPointF(6.3, 4.8);
        for (QPointF& q : bolt)
            q *= f;
        Glow(p, QPointF(6 * f, 6 * f), 7 * f, pal::Amber, 0.45);
        FillLit(p, bolt, QColor(255, 200, 60), 0.4);
        p.setPen(QPen(QColor(255, 240, 200), 0.6 * f));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(bolt);
    })};
}

QList<QImage> NavTreeIcon()
{
    // A small ringed globe beside every planet and system of the
    // navigation screen's tree.
    return {Supersampled(16, 16, 4, [](QPainter& p, double f) {
        p.scale(f, f);
        QPainterPath globe;
        globe.addEllipse(QPointF(8, 8), 5, 5);
        Glow(p, QPointF(8, 8), 7.5, pal::Cyan, 0.3);
        FillLit(p, globe, QColor(70, 140, 200), 0.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(220, 200, 140), 1.1));
        p.drawEllipse(QPointF(8, 8.4), 7.4, 2.2);
        Glow(p, QPointF(6, 6), 1.6, QColor(255, 255, 255), 0.7);
    })};
}

} // namespace kestrov::art
