// The casino: the nine reel symbols, the red and the blue slot-machine
// cabinets with their pay tables, the coin slot, the lever and the two
// cursors (a gold coin and an open hand).
#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace kestrov::art {

namespace {

// A round fruit: a lit sphere with a dimple and an optional leaf.
void Fruit(QPainter& p, double f, const QPointF& c, double r, const QColor& skin, bool leaf)
{
    // The gradient centre sits up and to the left of the fruit's centre, with a radius of 1.3 r,
    // so the highlight falls toward the light. The gradient runs from the skin lightened by 0.45,
    // through the plain skin at 0.55, to the skin darkened by 0.55 at the far rim. The outline
    // width is 0.8 f, so it stays the same after downsampling.
    QRadialGradient g(c + QPointF(-0.35 * r, -0.4 * r), r * 1.3);
    g.setColorAt(0, Shade(skin, 0.45));
    g.setColorAt(0.55, skin);
    g.setColorAt(1, Shade(skin, -0.55));
    p.setPen(QPen(Shade(skin, -0.7), 0.8 * f));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (leaf) {
        // The leaf grows from just right of the top of the fruit (0.1 r, -0.95 r). Two quadratic
        // curves go out to a tip and return to the start point, giving one closed lobe for
        // FillLit.
        QPainterPath l;
        const QPointF s = c + QPointF(0.1 * r, -r * 0.95);
        l.moveTo(s);
        l.quadTo(s + QPointF(0.5 * r, -0.6 * r), s + QPointF(0.95 * r, -0.2 * r));
        l.quadTo(s + QPointF(0.4 * r, 0.15 * r), s);
        FillLit(p, l, QColor(60, 160, 50), 0.4);
    }
}

// Draws reel symbol s on a 32 x 32 design grid at four times the size; every coordinate is in
// design units multiplied by f. Cases 1 to 8 are the named symbols, and any other value draws the
// BAR plate.
QImage Symbol(int s)
{
    return Supersampled(32, 32, 4, [s](QPainter& p, double f) {
        const QPointF c(16 * f, 16 * f);
        switch (s) {
        // The mouth arc is given in sixteenths of a degree: it starts at 200° and spans 140°
        // counter-clockwise, past 270° at the bottom of the box, so it curves as a smile.
        case 1: { // a yellow face
            Fruit(p, f, c, 13 * f, QColor(255, 214, 40), false);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 30, 10));
            p.drawEllipse(c + QPointF(-4.5 * f, -3.5 * f), 1.8 * f, 2.6 * f);
            p.drawEllipse(c + QPointF(4.5 * f, -3.5 * f), 1.8 * f, 2.6 * f);
            p.setPen(QPen(QColor(40, 30, 10), 1.8 * f, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - 7 * f, c.y() - 5 * f, 14 * f, 13 * f), 200 * 16, 140 * 16);
            break;
        }
        // The outline is two cubic curves between (3, 17) and (29, 15), one above and one below.
        // The radial gradient is centred up and to the left, at (11, 11).
        case 2: { // a lemon
            QPainterPath lemon;
            lemon.moveTo(3 * f, 17 * f);
            lemon.cubicTo(6 * f, 4 * f, 26 * f, 4 * f, 29 * f, 15 * f);
            lemon.cubicTo(26 * f, 28 * f, 6 * f, 28 * f, 3 * f, 17 * f);
            QRadialGradient g(QPointF(11 * f, 11 * f), 18 * f);
            g.setColorAt(0, QColor(255, 250, 150));
            g.setColorAt(0.6, QColor(245, 220, 30));
            g.setColorAt(1, QColor(170, 140, 0));
            p.setPen(QPen(QColor(120, 100, 0), 0.8 * f));
            p.setBrush(g);
            p.drawPath(lemon);
            break;
        }
        // Translating to c, rotating and translating back turns the drawing about the symbol's
        // centre. With y pointing down, -45 is counter-clockwise, so the nib at x 30 points to the
        // upper right.
        case 3: { // a pen
            p.translate(c);
            p.rotate(-45);
            p.translate(-c);
            const QRectF body(4 * f, 13 * f, 19 * f, 6 * f);
            QLinearGradient g(body.topLeft(), body.bottomLeft());
            g.setColorAt(0, QColor(120, 150, 255));
            g.setColorAt(0.5, QColor(30, 60, 200));
            g.setColorAt(1, QColor(10, 20, 90));
            p.setPen(QPen(pal::Void, 0.6 * f));
            p.setBrush(g);
            p.drawRoundedRect(body, 2 * f, 2 * f);
            QPolygonF nib;
            nib << QPointF(23 * f, 13 * f) << QPointF(30 * f, 16 * f) << QPointF(23 * f, 19 * f);
            FillLit(p, nib, pal::SteelLight, 0.5);
            p.setPen(QPen(pal::SteelLight, 1.2 * f));
            p.drawLine(QPointF(7 * f, 12.5 * f), QPointF(15 * f, 12.5 * f)); // the clip
            break;
        }
        // The fruit is moved down 2 units so the leaf, which rises above the top of the sphere,
        // stays inside the picture.
        case 4: // a green fruit
            Fruit(p, f, c + QPointF(0, 2 * f), 12 * f, QColor(110, 200, 60), true);
            break;
        // Eleven grape centres in design units. They are drawn in array order, so each lower grape
        // overlaps the ones above it. The stalk is drawn last, at the top.
        case 5: { // a bunch of grapes
            const QPointF grapes[] = {{10, 10}, {16, 9}, {22, 10}, {13, 15}, {19, 15}, {10, 20},
                                      {16, 20}, {22, 20}, {13, 25}, {19, 25}, {16, 29}};
            for (const QPointF& g : grapes)
                Fruit(p, f, g * f, 3.6 * f, QColor(120, 50, 170), false);
            p.setPen(QPen(QColor(90, 60, 20), 1.6 * f));
            p.drawLine(QPointF(16 * f, 6 * f), QPointF(18 * f, 1.5 * f));
            break;
        }
        // The fruit is moved down 1.5 units, and the pores below use the same 1.5 offset so they
        // stay on it.
        case 6: { // an orange
            Fruit(p, f, c + QPointF(0, 1.5 * f), 12.5 * f, QColor(255, 140, 20), true);
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(QColor(150, 60, 0), 0.5));
            // The fixed seed gives the same 24 pores on every run. Taking sqrt of next() spreads
            // them evenly over the area of a disc of radius 10, rather than bunching them near the
            // centre.
            ArtRandom dots(808);
            for (int i = 0; i < 24; ++i) {
                const double a = dots.range(0, 2 * M_PI), r = std::sqrt(dots.next()) * 10;
                p.drawEllipse(c + QPointF(std::cos(a) * r * f, (1.5 + std::sin(a) * r) * f), 0.5 * f, 0.5 * f);
            }
            break;
        }
        case 7: { // a floppy disk
            const QRectF disk(4 * f, 4 * f, 24 * f, 24 * f);
            QPainterPath shape;
            shape.addRoundedRect(disk, 1.5 * f, 1.5 * f);
            FillLit(p, shape, QColor(30, 40, 80), 0.4);
            QPainterPath shutter;
            shutter.addRect(QRectF(10 * f, 4 * f, 12 * f, 8 * f));
            FillLit(p, shutter, pal::SteelLight, 0.4);
            // A rectangle in the body colour, painted over the steel shutter, forms the shutter's
            // window.
            p.fillRect(QRectF(17 * f, 5.5 * f, 3 * f, 5 * f), QColor(30, 40, 80));
            p.fillRect(QRectF(8 * f, 16 * f, 16 * f, 11 * f), pal::Paper);
            p.setPen(QPen(QColor(120, 130, 150), 0.7 * f));
            for (double y : {19.0, 22.0, 25.0})
                p.drawLine(QPointF(10 * f, y * f), QPointF(22 * f, y * f));
            break;
        }
        // The wax gradient runs left to right, so the left side is lighter. The glow is added
        // before the flame is drawn, so the solid flame sits on top of its own light.
        case 8: { // a lit candle
            const QRectF wax(11 * f, 13 * f, 10 * f, 17 * f);
            QLinearGradient g(wax.topLeft(), wax.topRight());
            g.setColorAt(0, QColor(255, 250, 235));
            g.setColorAt(1, QColor(190, 180, 160));
            p.setPen(QPen(QColor(120, 110, 90), 0.6 * f));
            p.setBrush(g);
            p.drawRoundedRect(wax, 1.5 * f, 1.5 * f);
            p.setPen(QPen(pal::Void, 1 * f));
            p.drawLine(QPointF(16 * f, 13 * f), QPointF(16 * f, 10.5 * f));
            Glow(p, QPointF(16 * f, 7 * f), 9 * f, pal::Fire, 0.8);
            QPainterPath flame;
            flame.moveTo(16 * f, 1.5 * f);
            flame.cubicTo(19.5 * f, 6 * f, 19 * f, 10.5 * f, 16 * f, 11 * f);
            flame.cubicTo(13 * f, 10.5 * f, 12.5 * f, 6 * f, 16 * f, 1.5 * f);
            p.setPen(Qt::NoPen);
            p.setBrush(pal::FireCore);
            p.drawPath(flame);
            break;
        }
        // The BAR plate: a dark lit plate, an inset warning-yellow border and bold lettering
        // (weight 0.24) centred on the symbol.
        default: { // 9: a plate reading BAR
            QPainterPath plate;
            plate.addRoundedRect(QRectF(2 * f, 8 * f, 28 * f, 16 * f), 2.5 * f, 2.5 * f);
            FillLit(p, plate, QColor(30, 30, 36), 0.3);
            p.setPen(QPen(pal::Warning, 1.2 * f));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(3.5 * f, 9.5 * f, 25 * f, 13 * f), 2 * f, 2 * f);
            DrawLettering(p, QStringLiteral("BAR"), c, 8 * f, pal::Paper, QColor(), 0.24);
            break;
        }
        }
    });
}

// An amount with a dollar sign in the stroke lettering: an S with a bar.
// A negative amount draws the sign alone.
void DrawDollars(QPainter& p, int amount, const QPointF& centre, double height, const QColor& colour,
                 const QColor& glow)
{
    // The text is "S" followed by the digits, and only "S" when the amount is negative. The whole
    // string is measured first so that it is centred on `centre`.
    const QString text = QStringLiteral("S") + (amount < 0 ? QString() : QString::number(amount));
    const double w = LetteringWidth(text, height);
    const QPointF topLeft(centre.x() - w / 2, centre.y() - height / 2);
    DrawLetteringLeft(p, text, topLeft, height, colour, glow, 0.18);
    // The bar crosses the S at 0.42 of the S's width and extends 0.18 of the height above and
    // below the letters. For example, at height 10 it runs from 1.8 above the top to 11.8 below
    // it.
    const double sx = topLeft.x() + LetteringWidth(QStringLiteral("S"), height) * 0.42;
    p.setPen(QPen(colour, height * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(sx, topLeft.y() - height * 0.18), QPointF(sx, topLeft.y() + height * 1.18));
}

// Cabinet pieces (cabinet picture coordinates, which are the panel's).
constexpr QRectF CabinetBody(2, 2, 106, 274);
// Cabinet rectangles are in design units; R in Cabinet multiplies them by f. The pay line at y 128
// lies halfway down this window (108 to 148).
constexpr QRectF ReelWindow(7, 108, 106, 40);
constexpr QRectF ResultWindow(8, 164, 84, 21);

// `factor` is a prize multiplier, not the supersampling factor f. The red cabinet uses 1 and the
// blue uses 5, so the top prize reads 2000 or 10000 and the coin 5 or 25, matching the emblem.
QImage Cabinet(bool blue)
{
    const QColor paint = blue ? QColor(40, 80, 190) : QColor(190, 30, 40);
    const int factor = blue ? 5 : 1;
    return Supersampled(126, 278, 2, [&](QPainter& p, double f) {
        // Scales a rectangle given in design units to big-image pixels.
        auto R = [f](const QRectF& r) { return QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f); };
        // The body: a lacquered cabinet with a chrome rim.
        BevelPanel(p, R(CabinetBody), paint, 6 * f, 2.5 * f);
        // The lever's mount on the right side.
        BevelPanel(p, R(QRectF(104, 206, 16, 26)), pal::Steel, 3 * f, 1.2 * f);
        // The title band.
        BevelPanel(p, R(QRectF(8, 7, 94, 14)), pal::Void, 3 * f, 1 * f);
        DrawLettering(p, QStringLiteral("SLOTS"), QPointF(55 * f, 14 * f), 8 * f, pal::Warning,
                      WithAlpha(pal::Warning, 0.6), 0.2);
        // The pay table: two or three symbols and the prize.
        BevelPanel(p, R(QRectF(8, 24, 94, 56)), QColor(12, 10, 16), 3 * f, 1 * f);
        // symbol is the Symbol() index, count is how many copies appear in a row, and prize is the
        // amount before the cabinet multiplier.
        struct Row {
            int symbol, count, prize;
        };
        // Two or three BAR plates (9) and two or three faces (1).
        const Row rows[] = {{9, 3, 2000}, {1, 3, 1500}, {9, 2, 500}, {1, 2, 250}};
        // The rows start at y 27 and are 13 units apart (27, 40, 53, 66). Each row's symbols are
        // 11-unit squares placed 12 units apart, and the prize is centred vertically at y + 5.5.
        for (int i = 0; i < 4; ++i) {
            const double y = 27 + i * 13;
            // Each copy calls Symbol() again, rendering a fresh 32 x 32 picture that is scaled
            // into its 11-unit square.
            for (int k = 0; k < rows[i].count; ++k)
                p.drawImage(R(QRectF(11 + k * 12, y, 11, 11)), Symbol(rows[i].symbol));
            DrawDollars(p, rows[i].prize * factor, QPointF(77 * f, (y + 5.5) * f), 6.5 * f, pal::Paper, QColor());
        }
        // The coin slot's plate sits at (8, 84); the coin price beside it.
        DrawLettering(p, QStringLiteral("COIN"), QPointF(62 * f, 89 * f), 6 * f, pal::Paper, QColor(), 0.2);
        DrawDollars(p, 5 * factor, QPointF(62 * f, 99 * f), 7 * f, pal::Warning, WithAlpha(pal::Warning, 0.5));
        // The reel window: a dark recess with a chrome frame and a pay line.
        BevelPanel(p, R(ReelWindow.adjusted(-2, -2, 2, 2)), pal::SteelLight, 3 * f, 1.5 * f);
        p.fillRect(R(ReelWindow), QColor(235, 235, 228));
        p.setPen(QPen(WithAlpha(pal::LampRed, 0.7), 1 * f));
        p.drawLine(QPointF(ReelWindow.left() * f, 128 * f), QPointF(ReelWindow.right() * f, 128 * f));
        // The result window.
        p.fillRect(R(ResultWindow.adjusted(-1.5, -1.5, 1.5, 1.5)), pal::Steel);
        p.fillRect(R(ResultWindow), Qt::black);
        // Bulbs down both sides and a row along the foot.
        for (double y = 194; y < 268; y += 9) {
            for (double x : {10.0, 98.0})
                Glow(p, QPointF(x * f, y * f), 3.4 * f, pal::Warning, 0.9);
        }
        // Eight bulbs along the foot, at x 20 to 83.
        for (double x = 20; x < 92; x += 9)
            Glow(p, QPointF(x * f, 266 * f), 3.4 * f, pal::Warning, 0.9);
        // The big cabinet emblem.
        DrawLettering(p, blue ? QStringLiteral("25") : QStringLiteral("5"), QPointF(54 * f, 222 * f), 26 * f,
                      Shade(paint, 0.6), WithAlpha(Shade(paint, 0.5), 0.6), 0.2);
        DrawLettering(p, QStringLiteral("PLAY"), QPointF(54 * f, 248 * f), 8 * f, pal::Paper, QColor(), 0.2);
    });
}

// A steel plate with a dark vertical slot in the middle. To its left, an amber arrow of three
// strokes meets at (10, 10) and points right at the slot.
QImage CoinSlot()
{
    return Supersampled(29, 20, 4, [](QPainter& p, double f) {
        BevelPanel(p, QRectF(0.5 * f, 0.5 * f, 28 * f, 19 * f), pal::SteelLight, 3 * f, 1.2 * f);
        p.fillRect(QRectF(13 * f, 3.5 * f, 3 * f, 13 * f), pal::Void);
        p.setPen(QPen(pal::Amber, 1.2 * f));
        p.drawLine(QPointF(4 * f, 10 * f), QPointF(10 * f, 10 * f));
        p.drawLine(QPointF(7.5 * f, 7.5 * f), QPointF(10 * f, 10 * f));
        p.drawLine(QPointF(7.5 * f, 12.5 * f), QPointF(10 * f, 10 * f));
    });
}

// The rod's horizontal gradient, light then white then dark, makes it read as round. The red knob
// is drawn last, and at radius 9 around y 10 it covers the top of the rod, which starts at y 16.
QImage Lever()
{
    return Supersampled(23, 111, 3, [](QPainter& p, double f) {
        // The rod from the pivot at the foot up to the red knob.
        const QRectF rod(9.5 * f, 16 * f, 4 * f, 86 * f);
        QLinearGradient g(rod.topLeft(), rod.topRight());
        g.setColorAt(0, pal::SteelLight);
        g.setColorAt(0.5, QColor(245, 248, 255));
        g.setColorAt(1, pal::SteelDark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(rod);
        BevelPanel(p, QRectF(4 * f, 96 * f, 15 * f, 14 * f), pal::Steel, 3 * f, 1.2 * f);
        Fruit(p, f, QPointF(11.5 * f, 10 * f), 9 * f, QColor(220, 20, 30), false);
    });
}

// A gold sphere with an inner ring. Passing -1 to DrawDollars draws the dollar sign with no
// amount.
QImage CoinCursor()
{
    return Supersampled(32, 32, 4, [](QPainter& p, double f) {
        const QPointF c(16 * f, 16 * f);
        Fruit(p, f, c, 13 * f, QColor(235, 180, 40), false);
        p.setPen(QPen(QColor(150, 100, 10), 1.2 * f));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 10 * f, 10 * f);
        DrawDollars(p, -1, c, 13 * f, QColor(120, 80, 0), QColor());
    });
}

QImage HandCursor()
{
    return Supersampled(32, 32, 4, [](QPainter& p, double f) {
        // An open hand, palm toward the viewer, fingers spread upward.
        const QColor skin(250, 220, 190);
        QPainterPath hand;
        // Winding fill makes the overlapping palm and finger rectangles fill as one solid shape.
        hand.setFillRule(Qt::WindingFill);
        hand.addRoundedRect(QRectF(8 * f, 14 * f, 16 * f, 15 * f), 5 * f, 5 * f);
        // Each finger is {x, top, length}. Its rectangle is 3 units taller than the length, so it
        // reaches down into the palm.
        const double fingers[4][3] = {{8.5, 5, 11}, {12.5, 2, 14}, {16.5, 2.5, 13.5}, {20.5, 6, 10}};
        for (const auto& fg : fingers)
            hand.addRoundedRect(QRectF(fg[0] * f, fg[1] * f, 3.6 * f, (fg[2] + 3) * f), 1.8 * f, 1.8 * f);
        QPainterPath thumb;
        thumb.moveTo(9 * f, 22 * f);
        thumb.lineTo(3 * f, 14 * f);
        thumb.lineTo(5.5 * f, 12.5 * f);
        thumb.lineTo(11 * f, 18 * f);
        thumb.closeSubpath();
        // Uniting with the thumb and simplifying leaves a single outer contour, so the ink outline
        // does not trace the inner overlaps.
        hand = hand.united(thumb).simplified();
        FillLit(p, hand, skin, 0.25);
        p.setPen(QPen(pal::Ink, 1.4 * f));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hand);
    });
}

} // namespace

QList<QImage> SlotSymbols()
{
    // Element i is symbol i + 1, so the list runs from symbol 1 to the BAR plate (9).
    return ParallelPictures(9, [](int i) { return Symbol(i + 1); });
}

QList<QImage> SlotCabinets()
{
    // The red cabinet comes first, then the blue.
    return {Cabinet(false), Cabinet(true)};
}

QList<QImage> SlotCoinSlot()
{
    return {CoinSlot()};
}

QList<QImage> SlotLever()
{
    return {Lever()};
}

QList<QImage> CasinoCursors()
{
    // The coin cursor comes first, then the hand.
    return {CoinCursor(), HandCursor()};
}

} // namespace kestrov::art
