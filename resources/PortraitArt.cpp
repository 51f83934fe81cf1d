// Pilot portraits (the hiring agency's and the cockpit's imgPilot): 15 men
// and 10 women, 42 x 42, head and shoulders in flight suits on the dark glass
// of a comm screen. Each portrait is one row of a table of looks (skin, hair,
// suit, extras), drawn on a 42-unit grid at four times the size. The light
// falls from the upper left; the comm screen throws a faint cyan rim light
// from the right.

#include "resources/ArtLists.h"
#include "resources/ArtStyle.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace kestrov::art {

namespace {

// Skin tones indexed by PortraitLook::skin. Every row of kMen and kWomen uses 0 to 6, and no
// lookup checks the range, so a new row must stay inside the table. Face, Neck and Ears derive
// their lit and shaded tones from these base colours through Shade.
const QColor kSkin[] = {
    {238, 204, 182}, // 0 pale
    {226, 180, 150}, // 1 light
    {206, 154, 114}, // 2 tan
    {186, 136, 96},  // 3 olive
    {156, 104, 70},  // 4 brown
    {118, 78, 52},   // 5 dark brown
    {88, 56, 38},    // 6 deep
};

// Hair colours indexed by PortraitLook::hair (0 to 8). One colour feeds the scalp hair, the back
// hair, the facial hair and, through Face, the brows.
const QColor kHair[] = {
    {30, 25, 24},    // 0 black
    {62, 40, 26},    // 1 dark brown
    {104, 70, 42},   // 2 brown
    {132, 56, 28},   // 3 auburn
    {186, 92, 40},   // 4 ginger
    {210, 170, 96},  // 5 blond
    {226, 214, 186}, // 6 platinum
    {130, 130, 134}, // 7 grey
    {196, 196, 200}, // 8 silver
};

// Suit colours indexed by PortraitLook::suit (0 to 5). Torso fills the body with one, and Neck
// shades it for the collar and the zip.
const QColor kSuit[] = {
    {206, 104, 34},  // 0 flight orange
    {88, 100, 58},   // 1 olive
    {44, 62, 104},   // 2 navy
    {92, 100, 114},  // 3 grey
    {118, 36, 44},   // 4 maroon
    {30, 108, 116},  // 5 teal
};

// Iris colours indexed by PortraitLook::eyes (0 to 3). An Implant overrides only the eye on the
// viewer's right.
const QColor kEyes[] = {{54, 34, 22}, {70, 100, 130}, {74, 96, 58}, {40, 28, 20}};

// BackHair draws a mass behind the head only for Long, Bob, Volume, Bun and Ponytail. FrontHair
// takes the cap's proportions, front edge and texture from the style, and Bald skips the cap and
// gets only a scalp sheen.
enum HairStyle {
    Crop,      // short all round
    Buzz,      // shaved close
    SidePart,  // combed to one side
    Bald,
    Swept,     // swept back with volume
    Curly,     // short tight curls
    Receding,  // thin on top
    Ridge,     // shaved sides, a ridge on top
    Bob,       // chin length with a fringe
    Long,      // past the shoulders
    Bun,       // pulled back into a bun
    Pixie,     // short, side fringe
    Ponytail,  // pulled back, tail over the shoulder
    Volume,    // a full cloud of curls
};

// Bit flags ORed into PortraitLook::extras. FacialHair alone reads Beard, Stubble, Moustache and
// Goatee, and Portrait calls it for men only. Ears draws Earring; Face draws Scar, Implant and
// Patch; Visor and Headset are drawn over the hair.
enum Extra : unsigned {
    Beard = 1u << 0,
    Stubble = 1u << 1,
    Moustache = 1u << 2,
    Goatee = 1u << 3,
    Headset = 1u << 4,
    Visor = 1u << 5,   // raised onto the forehead
    Scar = 1u << 6,
    Implant = 1u << 7, // a glowing eye implant
    Earring = 1u << 8,
    Patch = 1u << 9,   // eye patch
};

// One row of the look tables. skin, hair, suit and eyes index kSkin, kHair, kSuit and kEyes.
// female narrows the head, jaw, neck and shoulders and changes the lids, lips, cheeks and brows.
struct PortraitLook {
    bool female;
    int skin;
    int hair;
    HairStyle style;
    int suit;
    int eyes;
    unsigned extras;
};

// The fifteen men (imlMale), then the ten women (imlFemale).
const PortraitLook kMen[] = {
    {false, 1, 1, Crop, 0, 0, Headset},
    {false, 4, 0, Buzz, 1, 3, Stubble},
    {false, 0, 4, SidePart, 2, 1, Beard},
    {false, 6, 0, Bald, 3, 3, Visor | Goatee},
    {false, 2, 5, Swept, 4, 1, Scar},
    {false, 3, 7, Receding, 2, 0, Beard | Headset},
    {false, 5, 0, Curly, 5, 3, Headset},
    {false, 1, 2, Ridge, 1, 2, Scar | Implant},
    {false, 2, 0, Crop, 0, 0, Visor | Stubble},
    {false, 0, 8, Receding, 3, 1, Moustache},
    {false, 4, 1, Swept, 4, 0, Stubble | Headset},
    {false, 3, 0, SidePart, 5, 0, Visor},
    {false, 6, 7, Buzz, 2, 3, Beard},
    {false, 1, 3, Curly, 3, 2, Goatee | Headset},
    {false, 5, 0, Crop, 0, 3, Scar | Patch},
};

// The women's rows set no facial hair flags, and Portrait would ignore them anyway because
// FacialHair runs only when female is false.
const PortraitLook kWomen[] = {
    {true, 1, 5, Bob, 2, 1, Headset},
    {true, 5, 0, Volume, 0, 3, Earring},
    {true, 0, 4, Long, 1, 2, Visor},
    {true, 3, 0, Bun, 4, 0, Headset},
    {true, 2, 2, Ponytail, 5, 0, Scar},
    {true, 6, 0, Pixie, 3, 3, Earring | Implant},
    {true, 4, 1, Long, 2, 0, Headset},
    {true, 1, 6, Bob, 4, 1, Visor},
    {true, 2, 3, Ponytail, 1, 2, Earring},
    {true, 3, 8, Bun, 0, 0, Headset},
};

// Every x coordinate is an offset from Cx, so left and right features come from one formula with a
// sign s of -1 or 1. Here -1 is the viewer's left, the side the light comes from.
constexpr double Cx = 21; // the face's centre line

// The opaque comm-screen glass behind the pilot.
void Backdrop(QPainter& p)
{
    // The base gradient runs diagonally from the top-left corner to (20, 42). fillRect covers the
    // whole 42 x 42 grid, so the glass is opaque.
    QLinearGradient g(QPointF(0, 0), QPointF(20, 42));
    g.setColorAt(0, QColor(22, 30, 42));
    g.setColorAt(1, QColor(6, 9, 14));
    p.fillRect(QRectF(0, 0, 42, 42), g);
    // A cyan halo of radius 20 centred at (24, 14), a little right of the face's centre line,
    // fades from alpha 90 to 0 at its edge.
    QRadialGradient halo(QPointF(24, 14), 20);
    halo.setColorAt(0, QColor(40, 90, 110, 90));
    halo.setColorAt(1, QColor(40, 90, 110, 0));
    p.fillRect(QRectF(0, 0, 42, 42), halo);
    // A faint grid on the glass.
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.06), 0.25));
    // Lines fall at 3.5, 10.5 and so on up to 38.5, which gives six each way, seven units apart,
    // drawn with a quarter-unit pen.
    for (double x = 3.5; x < 42; x += 7)
        p.drawLine(QPointF(x, 0), QPointF(x, 42));
    for (double y = 3.5; y < 42; y += 7)
        p.drawLine(QPointF(0, y), QPointF(42, y));
}

// The frame of the screen: a dark rim, a bright edge at the top and left,
// cyan corner brackets, and raster lines over everything.
void Frame(QPainter& p)
{
    // Antialiasing is turned off so each quarter-unit band lands crisply. save and restore return
    // the hint, pen and brush for the rest of the frame.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 22));
    // One band per unit row, at y 0.5, 1.5 up to 41.5, makes 42 black bands at alpha 22. Frame
    // runs last in Portrait, so these bands lie over everything already drawn.
    for (double y = 0.5; y < 42; y += 1)
        p.drawRect(QRectF(0, y, 42, 0.25));
    p.restore();

    // The vignette stays clear out to 60% of its radius, which is 19.2 units from (21, 19). It
    // then darkens to alpha 110 at 32 units. The corners lie 28 to 31 units away, so they get
    // most, but not all, of that shade.
    QRadialGradient vignette(QPointF(21, 19), 32);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, 42, 42), vignette);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(2, 3, 5), 1));
    // This rectangle runs from 0.5 to 41.5, so the one-unit pen covers exactly the outermost ring,
    // 0 to 1 and 41 to 42.
    p.drawRect(QRectF(0.5, 0.5, 41, 41));
    // The bevel is light steel along the inner top and left edges and Void along the bottom and
    // right, matching the upper-left light.
    p.setPen(QPen(WithAlpha(pal::SteelLight, 0.35), 0.5));
    p.drawLine(QPointF(1.25, 1.25), QPointF(40.75, 1.25));
    p.drawLine(QPointF(1.25, 1.25), QPointF(1.25, 40.75));
    p.setPen(QPen(WithAlpha(pal::Void, 0.8), 0.5));
    p.drawLine(QPointF(40.75, 1.5), QPointF(40.75, 40.75));
    p.drawLine(QPointF(1.5, 40.75), QPointF(40.75, 40.75));

    p.setPen(QPen(WithAlpha(pal::Cyan, 0.55), 0.6, Qt::SolidLine, Qt::SquareCap));
    // m is each bracket's inset from the corner and a the length of its arms. Only the two top
    // corners get a bracket, each an L drawn as a three-point polyline.
    const double m = 2.6, a = 4;
    p.drawPolyline(QPolygonF({{m, m + a}, {m, m}, {m + a, m}}));
    p.drawPolyline(QPolygonF({{42 - m - a, m}, {42 - m, m}, {42 - m, m + a}}));
}

// The head's outline: crown at y 6, widest near the temples, the jaw
// narrowing to the chin. Women's jaws are narrower and softer.
QPainterPath HeadShape(const PortraitLook& look)
{
    // These half widths must agree with HalfWidth, which Ears, FacialHair, FrontHair, RaisedVisor
    // and HeadsetOn use to place things at the head's edge.
    const double w = look.female ? 6.7 : 7.2;   // half width at the temples
    const double jaw = look.female ? 3.4 : 4.3; // half width at the jaw corner
    const double chin = look.female ? 26.6 : 27.3;
    QPainterPath path;
    // The outline starts at the crown and runs clockwise: down the right side to the temple at y
    // 14, then to the jaw corner at y 24 and the chin, then it mirrors up the left. For a man the
    // temples span x 13.8 to 28.2, and the right jaw corner sits at x 26.5.
    path.moveTo(Cx, 6);
    path.cubicTo(Cx + w * 0.62, 6, Cx + w, 8.8, Cx + w, 14);
    path.cubicTo(Cx + w, 18.5, Cx + w - 0.5, 21.5, Cx + jaw + 1.2, 24);
    path.cubicTo(Cx + jaw - 0.2, 25.8, Cx + 1.9, chin, Cx, chin);
    path.cubicTo(Cx - 1.9, chin, Cx - jaw + 0.2, 25.8, Cx - jaw - 1.2, 24);
    path.cubicTo(Cx - w + 0.5, 21.5, Cx - w, 18.5, Cx - w, 14);
    path.cubicTo(Cx - w, 8.8, Cx - w * 0.62, 6, Cx, 6);
    path.closeSubpath();
    return path;
}

// Returns the same temple half width as HeadShape: 7.2 for men, 6.7 for women.
double HalfWidth(const PortraitLook& look)
{
    return look.female ? 6.7 : 7.2;
}

// Skin lit from the upper left: light on the forehead and left cheek, the
// right side and the jaw in shade.
void FillSkin(QPainter& p, const QPainterPath& shape, const QColor& skin, QPointF hot, double radius)
{
    // The gradient is Shade(skin, 0.16) at hot, plain skin halfway out and Shade(skin, -0.42) at
    // radius. Past radius, Qt's default pad spread keeps the last colour. save and restore keep
    // the caller's pen and brush.
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(hot, radius);
    g.setColorAt(0, Shade(skin, 0.16));
    g.setColorAt(0.5, skin);
    g.setColorAt(1, Shade(skin, -0.42));
    p.setBrush(g);
    p.drawPath(shape);
    p.restore();
}

void Torso(QPainter& p, const PortraitLook& look)
{
    // s narrows the shoulders to 0.86 for women. The neckline's ±6.5 is not scaled, so only the
    // outer slope of the shoulders changes.
    const QColor suit = kSuit[look.suit];
    const double s = look.female ? 0.86 : 1.0; // shoulder width
    QPainterPath body;
    // The outline starts below the bottom edge, at y 43, so no gap shows there. A man's shoulder
    // reaches x -1, past the left edge, while a woman's stops at about x 2.1.
    body.moveTo(Cx - 22 * s, 43);
    body.lineTo(Cx - 21.5 * s, 37.5);
    body.cubicTo(Cx - 20 * s, 32.5, Cx - 14 * s, 30.6, Cx - 6.5, 29.4);
    body.lineTo(Cx + 6.5, 29.4);
    body.cubicTo(Cx + 14 * s, 30.6, Cx + 20 * s, 32.5, Cx + 21.5 * s, 37.5);
    body.lineTo(Cx + 22 * s, 43);
    body.closeSubpath();
    FillLit(p, body, suit, 0.32);

    p.save();
    // Clipping to the body keeps the seams, straps, buckles, patch and rim inside the suit's
    // outline, even where a line runs down to y 43.
    p.setClipPath(body);
    // Seams down from the shoulders and a chest strap across.
    p.setPen(QPen(Shade(suit, -0.45), 0.45));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(Cx - 9.5, 30), QPointF(Cx - 11, 43));
    p.drawLine(QPointF(Cx + 9.5, 30), QPointF(Cx + 11, 43));
    p.setPen(QPen(Shade(suit, 0.28), 0.3));
    // Only the left seam gets this lighter line, 0.4 units inside it, on the side facing the
    // light.
    p.drawLine(QPointF(Cx - 9.1, 30.2), QPointF(Cx - 10.6, 43));
    // Harness straps over both shoulders.
    const QColor strap(34, 36, 42);
    p.setPen(QPen(strap, 2.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(Cx - 7.5, 29.5), QPointF(Cx - 6.3, 43));
    p.drawLine(QPointF(Cx + 7.5, 29.5), QPointF(Cx + 6.3, 43));
    p.setPen(QPen(WithAlpha(pal::SteelLight, 0.35), 0.35));
    p.drawLine(QPointF(Cx - 8.4, 29.8), QPointF(Cx - 7.3, 43));
    // Buckles.
    p.setPen(QPen(Shade(pal::Steel, -0.3), 0.3));
    p.setBrush(pal::Steel);
    p.drawRoundedRect(QRectF(Cx - 8.2, 37.2, 3.2, 2), 0.4, 0.4);
    p.drawRoundedRect(QRectF(Cx + 5.0, 37.2, 3.2, 2), 0.4, 0.4);
    // The shoulder patch: amber on the left arm.
    const QRectF patch(Cx - 17.5 * s, 34, 4.2, 3.2);
    p.setPen(QPen(Shade(pal::AmberDeep, -0.4), 0.3));
    p.setBrush(pal::AmberDeep);
    p.drawRoundedRect(patch, 0.6, 0.6);
    p.setPen(QPen(pal::Amber, 0.45));
    p.drawLine(QPointF(patch.left() + 0.9, patch.center().y() + 0.6), QPointF(patch.center().x(), patch.top() + 0.9));
    p.drawLine(QPointF(patch.center().x(), patch.top() + 0.9), QPointF(patch.right() - 0.9, patch.center().y() + 0.6));
    // Cyan rim light down the right shoulder.
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.28), 0.9));
    p.setBrush(Qt::NoBrush);
    QPainterPath rim;
    // The rim uses the same control points as the body's right shoulder curve but starts at Cx + 9
    // rather than at the neckline.
    rim.moveTo(Cx + 9, 29.8);
    rim.cubicTo(Cx + 14 * s, 30.8, Cx + 20 * s, 32.7, Cx + 21.4 * s, 37.5);
    p.drawPath(rim);
    p.restore();
}

// The neck and the suit's raised collar ring round it.
void Neck(QPainter& p, const PortraitLook& look)
{
    const QColor skin = kSkin[look.skin];
    // n is the neck's half width at the top, and the neck flares 0.4 more by y 31. Its top edge at
    // y 22 lies above the chin, so the head filled later hides it.
    const double n = look.female ? 3.0 : 3.6;
    QPainterPath neck;
    neck.moveTo(Cx - n, 22);
    neck.lineTo(Cx + n, 22);
    neck.lineTo(Cx + n + 0.4, 31);
    neck.lineTo(Cx - n - 0.4, 31);
    neck.closeSubpath();
    // The neck uses Shade(skin, -0.22) because it sits under the chin, and its light centre sits
    // low and left, at (Cx - 2, 27).
    FillSkin(p, neck, Shade(skin, -0.22), QPointF(Cx - 2, 27), 6);
    // The jaw's shadow on the neck.
    QLinearGradient shade(QPointF(0, 24), QPointF(0, 28.5));
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillPath(neck, shade);

    // Collar: a padded ring, open at the front.
    const QColor collar = Shade(kSuit[look.suit], -0.25);
    // The ring's ends meet at x Cx ± (n + 2.6), y 30.4. Its inner edge rises to the neck at y 27.8
    // and sags to about y 30.05 at the throat, and its outer edge sags to about y 32.65.
    QPainterPath ring;
    ring.moveTo(Cx - n - 2.6, 30.4);
    ring.cubicTo(Cx - n - 2.2, 28.2, Cx - n, 27.6, Cx - n + 0.2, 27.8);
    ring.cubicTo(Cx - 1.5, 30.8, Cx + 1.5, 30.8, Cx + n - 0.2, 27.8);
    ring.cubicTo(Cx + n, 27.6, Cx + n + 2.2, 28.2, Cx + n + 2.6, 30.4);
    ring.cubicTo(Cx + 3, 33.4, Cx - 3, 33.4, Cx - n - 2.6, 30.4);
    ring.closeSubpath();
    FillLit(p, ring, collar, 0.4);
    p.setPen(QPen(Shade(collar, -0.55), 0.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ring);
    // The zip from the collar down.
    p.setPen(QPen(Shade(kSuit[look.suit], -0.55), 0.55));
    p.drawLine(QPointF(Cx, 32.3), QPointF(Cx, 43));
    p.setPen(QPen(pal::SteelLight, 0.3));
    p.drawLine(QPointF(Cx - 0.15, 32.6), QPointF(Cx - 0.15, 43));
}

// Ears are drawn before Face, so the head's fill covers the inner part of each ear and only the
// outer rim shows. Each ear is centred 0.3 beyond the temple half width at y 17.4; for a man that
// is x 13.5 and 28.5.
void Ears(QPainter& p, const PortraitLook& look)
{
    const QColor skin = kSkin[look.skin];
    const double w = HalfWidth(look);
    for (int side : {-1, 1}) {
        const QPointF c(Cx + side * (w + 0.3), 17.4);
        QPainterPath ear;
        ear.addEllipse(c, 1.35, 2.3);
        // The left ear is shaded by -0.05 and the right by -0.2. Each highlight sits up and toward
        // the viewer's left.
        FillSkin(p, ear, Shade(skin, side < 0 ? -0.05 : -0.2), c + QPointF(-0.6, -1), 2.6);
        p.setPen(QPen(Shade(skin, -0.45), 0.3));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // The left ear therefore gets the half from 90 to 270 degrees and the right ear the half
        // from -90 to 90, which puts each fold on the ear's outer side.
        p.drawArc(QRectF(c.x() - 0.7, c.y() - 1.4, 1.4, 2.8), side < 0 ? 90 * 16 : -90 * 16, 180 * 16);
        if (look.extras & Earring) {
            p.setPen(Qt::NoPen);
            p.setBrush(pal::Amber);
            // The earring hangs 2.5 below the ear's centre, just past the lobe at 2.3, and is
            // nudged 0.1 outward by side.
            p.drawEllipse(c + QPointF(side * 0.1, 2.5), 0.55, 0.55);
            Glow(p, c + QPointF(side * 0.1, 2.5), 1.4, pal::Amber, 0.5);
        }
    }
}

// The head is lit from (Cx - 3.5, 12) with radius 15, so the forehead and left cheek are brightest
// and the right jaw darkest. Everything up to the restore is clipped to the head, so the shading
// cannot spill onto the hair or the backdrop.
void Face(QPainter& p, const PortraitLook& look, const QPainterPath& head)
{
    const QColor skin = kSkin[look.skin];
    FillSkin(p, head, skin, QPointF(Cx - 3.5, 12), 15);

    p.save();
    p.setClipPath(head);
    // The shaded right side and the soft shadow under the cheekbone.
    QLinearGradient side(QPointF(Cx + 1, 0), QPointF(Cx + 8, 0));
    side.setColorAt(0, QColor(0, 0, 0, 0));
    side.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 0, 42, 42), side);
    // Cheeks: a little warmth, more for women.
    for (int s : {-1, 1})
        Glow(p, QPointF(Cx + s * 3.8, 20.6), 3.2, QColor(200, 70, 60), look.female ? 0.2 : 0.08);
    // The forehead's sheen.
    Glow(p, QPointF(Cx - 2.5, 10.5), 4.5, Shade(skin, 0.5), 0.22);
    // The cyan rim on the far cheek.
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.3), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head.translated(0.45, 0));
    p.restore();

    const QColor line = Shade(skin, -0.55);
    // Hair colours 5, 6 and 8 take Shade -0.35 for the brows so that they still read against the
    // skin. The rest, grey 7 included, take only -0.1.
    const QColor brow = look.hair == 8 || look.hair == 6 || look.hair == 5 ? Shade(kHair[look.hair], -0.35)
                                                                           : Shade(kHair[look.hair], -0.1);
    // eyeY is the eye line. The sockets, brows and nose are placed from it, while the mouth, scar
    // and patch strap use fixed y values.
    const double eyeY = 17.2;
    // Eye sockets: a soft shade around each eye.
    p.save();
    p.setPen(Qt::NoPen);
    for (int s : {-1, 1}) {
        QRadialGradient socket(QPointF(Cx + s * 2.9, eyeY - 0.2), 2.4);
        socket.setColorAt(0, WithAlpha(Shade(skin, -0.5), 0.35));
        socket.setColorAt(1, WithAlpha(Shade(skin, -0.5), 0.0));
        p.setBrush(socket);
        p.drawEllipse(QPointF(Cx + s * 2.9, eyeY - 0.2), 2.4, 2.4);
    }
    p.restore();

    // Eyes: white, iris, pupil, glint, and the upper lid line.
    const bool male = !look.female;
    for (int s : {-1, 1}) {
        const QPointF c(Cx + s * 2.9, eyeY);
        // With an eye patch, the viewer's right eye is skipped entirely, and the patch is drawn
        // over the bare socket at the end of Face.
        if (s > 0 && (look.extras & Patch))
            continue;
        // The eye is an almond with corners at ±1.35. The upper curve's control point lies higher,
        // at -1.05, than the lower's at +0.75, so the top arches more.
        QPainterPath eye;
        eye.moveTo(c + QPointF(-1.35, 0.1));
        eye.quadTo(c + QPointF(0, -1.05), c + QPointF(1.35, 0.1));
        eye.quadTo(c + QPointF(0, 0.75), c + QPointF(-1.35, 0.1));
        p.setPen(Qt::NoPen);
        // The white is a Mix of skin and off-white at 0.62, so it keeps some of the skin's tone.
        p.setBrush(Mix(skin, QColor(236, 234, 228), 0.62));
        p.drawPath(eye);
        p.save();
        // The iris and pupil are clipped to the almond, so its edges cut off their top and bottom.
        // The glint comes after the restore and is not clipped.
        p.setClipPath(eye);
        const QColor iris = (s > 0 && (look.extras & Implant)) ? QColor(90, 230, 255) : kEyes[look.eyes];
        p.setBrush(iris);
        p.drawEllipse(c + QPointF(0.05, -0.05), 0.72, 0.72);
        p.setBrush(QColor(8, 8, 10));
        p.drawEllipse(c + QPointF(0.05, -0.05), 0.34, 0.34);
        p.restore();
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(c + QPointF(-0.3, -0.35), 0.2, 0.2);
        // Lid and lashes.
        QPainterPath lid;
        lid.moveTo(c + QPointF(-1.45, 0.2));
        lid.quadTo(c + QPointF(0, -1.15), c + QPointF(1.45, 0.1));
        // The lid line runs a little wider than the eye, to ±1.45, and is thicker for women. Women
        // also get one extra stroke at the outer corner, from s·1.4 to s·1.85, flicking up and
        // away from the nose.
        p.setPen(QPen(QColor(20, 14, 12, 230), look.female ? 0.55 : 0.42, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        if (look.female) {
            p.drawLine(c + QPointF(s * 1.4, 0.05), c + QPointF(s * 1.85, -0.35));
        }
        // The implant adds a cyan glow and a steel ring. The arc starts at -40 degrees and sweeps
        // 260, so it leaves a 100-degree gap centred on the bottom.
        if (s > 0 && (look.extras & Implant)) {
            Glow(p, c, 2.2, pal::Cyan, 0.55);
            p.setPen(QPen(WithAlpha(pal::SteelLight, 0.8), 0.3));
            p.drawArc(QRectF(c.x() - 1.9, c.y() - 1.9, 3.8, 3.8), -40 * 16, 260 * 16);
        }
    }

    // Brows: heavier for men.
    for (int s : {-1, 1}) {
        // The brows sit 2 units above the eye line. Each starts at its inner end, 1.7 toward the
        // nose and slightly lower, arches, and ends 1.8 outward; men's strokes are 0.85 wide
        // against 0.55 for women.
        const QPointF c(Cx + s * 2.9, eyeY - 2.0);
        QPainterPath b;
        b.moveTo(c + QPointF(-s * 1.7, 0.45));
        b.quadTo(c + QPointF(s * 0.1, -0.8), c + QPointF(s * 1.8, 0.2));
        p.setPen(QPen(brow, male ? 0.85 : 0.55, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(b);
    }

    // Nose: the shaded right side of the bridge, the tip and the nostrils.
    {
        QPainterPath nose;
        // The bridge line runs down the shaded right side from just below the eye line to about
        // eyeY + 4.3. The two short strokes on either side of Cx mark the nostrils, and a glow
        // left of the tip catches the light.
        nose.moveTo(Cx + 0.6, eyeY + 0.4);
        nose.cubicTo(Cx + 0.9, eyeY + 2.4, Cx + 1.8, eyeY + 3.4, Cx + 1.3, eyeY + 4.3);
        p.setPen(QPen(WithAlpha(line, 0.5), 0.55, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(nose);
        p.setPen(QPen(WithAlpha(line, 0.75), 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(Cx - 1.3, eyeY + 4.4), QPointF(Cx - 0.6, eyeY + 4.7));
        p.drawLine(QPointF(Cx + 0.6, eyeY + 4.7), QPointF(Cx + 1.3, eyeY + 4.4));
        Glow(p, QPointF(Cx - 0.4, eyeY + 3.6), 1.1, Shade(skin, 0.6), 0.35);
    }

    // Mouth: the line between the lips, the lower lip's light and shadow.
    {
        // Women's mouths sit 0.3 higher and are 0.25 narrower on each side. FacialHair assumes the
        // men's y of 23.6 for its mouth cut-out and moustache.
        const double y = look.female ? 23.3 : 23.6;
        const double hw = look.female ? 1.75 : 2.0;
        // The lip colour mixes shaded skin toward a red: 0.45 for women, 0.25 for men.
        const QColor lip = look.female ? Mix(Shade(skin, -0.15), QColor(170, 60, 66), 0.45)
                                       : Mix(Shade(skin, -0.2), QColor(150, 70, 66), 0.25);
        // The lips form one closed shape, with corners at ±hw, an upper edge controlled 0.9 above
        // y and a lower edge controlled 1.5 below. The seam that follows bows 0.35 down between
        // the same corners.
        QPainterPath lips;
        lips.moveTo(Cx - hw, y);
        lips.quadTo(Cx, y - 0.9, Cx + hw, y);
        lips.quadTo(Cx, y + 1.5, Cx - hw, y);
        p.setPen(Qt::NoPen);
        p.setBrush(lip);
        p.drawPath(lips);
        QPainterPath seam;
        seam.moveTo(Cx - hw, y);
        seam.quadTo(Cx, y + 0.35, Cx + hw, y);
        p.setPen(QPen(Shade(lip, -0.6), 0.38, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(seam);
        Glow(p, QPointF(Cx - 0.4, y + 0.7), 0.9, Shade(lip, 0.6), 0.3);
        // The shadow under the lower lip.
        p.setPen(QPen(WithAlpha(line, 0.35), 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(Cx - 0.8, y + 1.65), QPointF(Cx + 0.8, y + 1.65));
    }

    // The scar runs down the left cheek from (16.4, 13.6) to (18.8, 20.8). It is a stroke in
    // Shade(skin, 0.35), then a thinner one in Shade(skin, -0.5) 0.3 to its right.
    if (look.extras & Scar) {
        p.setPen(QPen(Shade(skin, 0.35), 0.45, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(Cx - 4.6, 13.6), QPointF(Cx - 2.2, 20.8));
        p.setPen(QPen(WithAlpha(Shade(skin, -0.5), 0.7), 0.25));
        p.drawLine(QPointF(Cx - 4.3, 13.7), QPointF(Cx - 1.9, 20.8));
        // (2.4, 7.2) is the scar's run from start to end, so t picks points along it. At t 0.55,
        // for example, the stitch centres on (17.72, 17.56), and each stitch crosses the scar with
        // the thinner pen.
        for (double t : {0.3, 0.55, 0.8}) {
            const QPointF at = QPointF(Cx - 4.6, 13.6) + (QPointF(2.4, 7.2) * t);
            p.drawLine(at + QPointF(-0.6, 0.2), at + QPointF(0.6, -0.2));
        }
    }
    // The strap runs from the left temple to the covered eye and on to x Cx + 7.2, a man's temple
    // half width. The patch's half width of 1.8 covers the eye's 1.35.
    if (look.extras & Patch) {
        const QPointF c(Cx + 2.9, eyeY);
        p.setPen(QPen(QColor(18, 18, 20), 0.5));
        p.drawLine(QPointF(Cx - 6.8, 13.2), c);
        p.drawLine(c, QPointF(Cx + 7.2, 19.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 24, 28));
        p.drawEllipse(c + QPointF(0, 0.1), 1.8, 1.45);
        p.setPen(QPen(QColor(70, 70, 78), 0.25));
        p.setBrush(Qt::NoBrush);
        // A 90-degree arc from 60 to 150 degrees puts a grey edge on the patch's upper left,
        // toward the light.
        p.drawArc(QRectF(c.x() - 1.5, c.y() - 1.2, 3, 2.6), 60 * 16, 90 * 16);
    }
}

// Beards, moustaches, stubble: hair colour over the jaw, the mouth left clear.
void FacialHair(QPainter& p, const PortraitLook& look, const QPainterPath& head)
{
    // mouthY matches the men's mouth in Face, the only kind that reaches here. The small ellipse
    // around it is cut out of the beard so the lips stay clear.
    const QColor hair = kHair[look.hair];
    const double mouthY = 23.6;
    QPainterPath mouth;
    mouth.addEllipse(QPointF(Cx, mouthY + 0.1), 1.9, 0.75);

    p.save();
    p.setClipPath(head);
    if (look.extras & (Beard | Stubble)) {
        // The beard's half width is one unit past the temples, so its sides reach the head's edge.
        // The head clip trims the excess, and also the flat bottom at y 30, below the chin.
        const double w = HalfWidth(look) + 1;
        QPainterPath beard;
        // The top edge starts at the sideburns at y 16.5, curves over the cheeks to the mouth
        // corners at y 21.6, and crosses above the upper lip at about y 21.15.
        beard.moveTo(Cx - w, 16.5);
        beard.cubicTo(Cx - w + 0.4, 19.5, Cx - 5, 20.4, Cx - 3.2, 21.6);
        beard.cubicTo(Cx - 1.5, 21.0, Cx + 1.5, 21.0, Cx + 3.2, 21.6);
        beard.cubicTo(Cx + 5, 20.4, Cx + w - 0.4, 19.5, Cx + w, 16.5);
        beard.lineTo(Cx + w, 30);
        beard.lineTo(Cx - w, 30);
        beard.closeSubpath();
        beard = beard.subtracted(mouth);
        // When both flags are set, Beard wins and gets a FillLit fill with texture. Stubble alone
        // is a plain translucent fill of Shade(hair, -0.2).
        if (look.extras & Beard) {
            FillLit(p, beard, hair, 0.3);
            // Texture: short strokes.
            p.setPen(QPen(WithAlpha(Shade(hair, -0.4), 0.6), 0.25, Qt::SolidLine, Qt::RoundCap));
            // The 22 strokes form two rows of 11. x steps 1.2 from Cx - 6, the second row moves
            // 0.6 right and 2.2 down, and (i·7) % 3 adds 0, 0.4 or 0.8 of jitter. For i = 13: x =
            // 15 + 2·1.2 + 0.6 = 18.0 and y = 22.5 + 2.2 + 1·0.4 = 25.1.
            for (int i = 0; i < 22; ++i) {
                const double x = Cx - 6 + (i % 11) * 1.2 + (i / 11) * 0.6;
                const double y = 22.5 + (i / 11) * 2.2 + ((i * 7) % 3) * 0.4;
                p.drawLine(QPointF(x, y), QPointF(x + 0.2, y + 1.0));
            }
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(Shade(hair, -0.2), 0.35));
            p.drawPath(beard);
        }
    }
    // The clip is dropped here, so the moustache and goatee are not trimmed by the head outline.
    p.restore();
    // Beard also triggers the moustache, so every full beard comes with one.
    if (look.extras & (Moustache | Goatee | Beard)) {
        QPainterPath m;
        // The moustache's tips sit 0.3 below the mouth line at ±2.6. Its upper edge rises toward
        // mouthY - 1.4 with a notch at Cx, and its lower edge follows the upper lip.
        m.moveTo(Cx - 2.6, mouthY + 0.3);
        m.cubicTo(Cx - 2.2, mouthY - 1.3, Cx - 0.6, mouthY - 1.4, Cx, mouthY - 0.9);
        m.cubicTo(Cx + 0.6, mouthY - 1.4, Cx + 2.2, mouthY - 1.3, Cx + 2.6, mouthY + 0.3);
        m.cubicTo(Cx + 1.5, mouthY - 0.4, Cx - 1.5, mouthY - 0.4, Cx - 2.6, mouthY + 0.3);
        FillLit(p, m, hair, 0.3);
    }
    if (look.extras & Goatee) {
        // The goatee runs from just under the lower lip, at mouthY + 1.3, to a rounded point at
        // mouthY + 3.9, which is y 27.5.
        QPainterPath g;
        g.moveTo(Cx - 1.8, mouthY + 1.3);
        g.quadTo(Cx, mouthY + 0.8, Cx + 1.8, mouthY + 1.3);
        g.quadTo(Cx + 1.9, mouthY + 3.6, Cx, mouthY + 3.9);
        g.quadTo(Cx - 1.9, mouthY + 3.6, Cx - 1.8, mouthY + 1.3);
        FillLit(p, g, hair, 0.3);
    }
}

// Hair drawn behind the head and shoulders (long styles).
void BackHair(QPainter& p, const PortraitLook& look)
{
    // Portrait draws this before the torso, neck and head, so they cover the middle and lower
    // parts and only the hair around the head shows.
    const QColor hair = kHair[look.hair];
    QPainterPath back;
    switch (look.style) {
    case Long:
        // Long hair starts at y 4.6, above the head's crown at 6, widens to about ±9.6 at y 18 and
        // falls to ±10.5 at y 36, where the suit covers it.
        back.moveTo(Cx, 4.6);
        back.cubicTo(Cx + 8.5, 4.6, Cx + 10, 11, Cx + 9.6, 18);
        back.cubicTo(Cx + 9.4, 25, Cx + 11, 31, Cx + 10.5, 36);
        back.lineTo(Cx - 10.5, 36);
        back.cubicTo(Cx - 11, 31, Cx - 9.4, 25, Cx - 9.6, 18);
        back.cubicTo(Cx - 10, 11, Cx - 8.5, 4.6, Cx, 4.6);
        break;
    case Bob:
        // The bob follows almost the same outline as long hair down to y 17 but ends at y 25.6,
        // around the jaw.
        back.moveTo(Cx, 4.6);
        back.cubicTo(Cx + 8.4, 4.6, Cx + 9.6, 11, Cx + 9.4, 17);
        back.cubicTo(Cx + 9.3, 21, Cx + 9.6, 24, Cx + 8.6, 25.6);
        back.lineTo(Cx - 8.6, 25.6);
        back.cubicTo(Cx - 9.6, 24, Cx - 9.3, 21, Cx - 9.4, 17);
        back.cubicTo(Cx - 9.6, 11, Cx - 8.4, 4.6, Cx, 4.6);
        break;
    case Volume:
        // Volume is an ellipse plus up to 18 curls, 20 degrees apart round it. With y pointing
        // down, sin(a) ≥ 0.75 marks the bottom, so i = 3 to 6 (60 to 120 degrees) are skipped and
        // 14 curls remain.
        back.addEllipse(QPointF(Cx, 15.5), 10.4, 11.2);
        for (int i = 0; i < 18; ++i) {
            const double a = 2 * M_PI * i / 18.0;
            if (std::sin(a) < 0.75)
                back.addEllipse(QPointF(Cx + std::cos(a) * 10.2, 15.5 + std::sin(a) * 10.8), 2.2, 2.2);
        }
        // Winding fill makes the overlapping curls add to the mass, and simplified merges them
        // into one outline, so the rim stroke later follows only the outer edge.
        back.setFillRule(Qt::WindingFill);
        back = back.simplified();
        break;
    case Bun:
        // The bun is a small ellipse at the crown, a little right of centre. FrontHair's cap, with
        // a crown at 5.0, later covers its lower part.
        back.addEllipse(QPointF(Cx + 0.5, 4.8), 3.4, 2.8);
        break;
    case Ponytail:
        // The ponytail is a closed band that starts behind the right side of the head, near x Cx +
        // 5 to 6 at y 9 to 10, and curves down to a tip at (33.5, 34).
        back.moveTo(Cx + 6, 9);
        back.cubicTo(Cx + 11, 10, Cx + 11.5, 18, Cx + 10.2, 24);
        back.cubicTo(Cx + 9.5, 28, Cx + 11, 31, Cx + 12.5, 34);
        back.cubicTo(Cx + 9, 33, Cx + 7.4, 29, Cx + 8, 24);
        back.cubicTo(Cx + 8.6, 18, Cx + 7.8, 12, Cx + 5, 10);
        back.closeSubpath();
        break;
    // Other styles have nothing behind the head, and returning here also skips the texture and the
    // rim.
    default:
        return;
    }
    FillLit(p, back, Shade(hair, -0.15), 0.35);
    p.save();
    p.setClipPath(back);
    p.setPen(QPen(WithAlpha(Shade(hair, -0.5), 0.55), 0.3));
    p.setBrush(Qt::NoBrush);
    // For Long, Bob and Ponytail, nine strands at x Cx + i·2.2, for i from -4 to 4, run from y 6
    // to 38, clipped to the hair's shape. Bun gets no texture.
    if (look.style == Long || look.style == Bob || look.style == Ponytail)
        for (int i = -4; i <= 4; ++i) {
            QPainterPath strand;
            strand.moveTo(Cx + i * 2.2, 6);
            strand.cubicTo(Cx + i * 2.6, 14, Cx + i * 2.4, 24, Cx + i * 2.5, 38);
            p.drawPath(strand);
        }
    if (look.style == Volume)
        for (int i = 0; i < 40; ++i) {
            // The 40 small arcs form five rows of eight, 2.7 apart across, with every other row
            // shifted 1.3 and rows 4.2 apart from y 5.5 to 22.3. For i = 13: row 1, x = 11 + 5·2.7
            // + 1.3 = 25.8, y = 9.7.
            const double x = Cx - 10 + (i % 8) * 2.7 + (i / 8 % 2) * 1.3;
            const double y = 5.5 + (i / 8) * 4.2;
            p.drawArc(QRectF(x - 1, y - 1, 2, 2), 20 * 16, 230 * 16);
        }
    p.restore();
    // The cyan rim on the right.
    p.save();
    // The clip keeps the cyan rim to x ≥ 25, the right side.
    p.setClipRect(QRectF(Cx + 4, 0, 20, 42));
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.25), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(back);
    p.restore();
}

// The hair on the head: a cap from the crown to the hairline, shaped by the
// style, with strands along its sweep.
void FrontHair(QPainter& p, const PortraitLook& look)
{
    // Bald gets only a soft white glow high on the left of the scalp.
    if (look.style == Bald) {
        Glow(p, QPointF(Cx - 2.5, 8.3), 3, QColor(255, 255, 255), 0.18);
        return;
    }
    const QColor hair = kHair[look.hair];
    const double w = HalfWidth(look);
    // crown is the top of the cap, hairline the middle of its front edge, and sideBottom where its
    // sides end. out is how far the hair stands past the temple half width. Crop and SidePart keep
    // these defaults.
    double crown = 4.9, hairline = 11.0, sideBottom = 15.0, out = 0.8;
    switch (look.style) {
    case Buzz: crown = 5.6; out = 0.2; hairline = 10.2; break;
    case Swept: crown = 3.2; hairline = 10.4; out = 1.0; break;
    case Receding: crown = 5.6; hairline = 9.0; out = 0.3; break;
    case Ridge: crown = 3.0; hairline = 10.0; out = 0.0; break;
    case Curly: crown = 3.9; hairline = 10.6; out = 1.3; break;
    case Bun: case Ponytail: crown = 5.0; hairline = 10.3; out = 0.5; sideBottom = 16; break;
    case Pixie: crown = 4.2; hairline = 11.5; out = 1.0; break;
    case Bob: case Long: crown = 4.4; hairline = 12.0; out = 1.4; sideBottom = 18; break;
    case Volume: crown = 4.0; hairline = 10.8; out = 1.0; sideBottom = 16; break;
    default: break;
    }

    QPainterPath cap;
    // The outer edge runs from the left side, out·0.6 past the temple, over the crown to the
    // matching right point. It then steps in to 0.7 inside the temple and comes back along a front
    // edge shaped by the style.
    cap.moveTo(Cx - w - out * 0.6, sideBottom);
    cap.cubicTo(Cx - w - out, 9, Cx - w * 0.7, crown, Cx, crown);
    cap.cubicTo(Cx + w * 0.7, crown, Cx + w + out, 9, Cx + w + out * 0.6, sideBottom);
    cap.lineTo(Cx + w - 0.7, sideBottom);
    if (look.style == Receding) {
        // Temples bare, a tuft in the middle.
        cap.cubicTo(Cx + w - 1.2, 10.5, Cx + 4.5, 8.4, Cx + 2.4, 8.4);
        cap.cubicTo(Cx + 1.4, 9.3, Cx - 1.4, 9.3, Cx - 2.4, 8.4);
        cap.cubicTo(Cx - 4.5, 8.4, Cx - w + 1.2, 10.5, Cx - w + 0.7, sideBottom);
    } else if (look.style == Bob || look.style == Pixie || look.style == Long) {
        // A fringe swept toward the viewer's right.
        const double f = look.style == Long ? 10.6 : hairline;
        cap.cubicTo(Cx + w - 0.6, 12, Cx + 5, f + 1.0, Cx + 3, f);
        cap.cubicTo(Cx + 0.5, f - 0.6, Cx - 2, f - 1.8, Cx - 4.8, f - 1.2);
        cap.cubicTo(Cx - 5.8, f, Cx - w + 0.6, 12.5, Cx - w + 0.7, sideBottom);
    } else {
        cap.cubicTo(Cx + w - 0.6, 11.5, Cx + w * 0.6, hairline, Cx, hairline);
        cap.cubicTo(Cx - w * 0.6, hairline, Cx - w + 0.6, 11.5, Cx - w + 0.7, sideBottom);
    }
    cap.closeSubpath();

    if (look.style == Ridge) {
        // Shaved sides in a faint shadow, a ridge of hair on top.
        QPainterPath sides = cap;
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(hair, 0.35));
        p.drawPath(sides);
        QPainterPath ridge;
        ridge.moveTo(Cx - 2.4, hairline + 0.2);
        ridge.cubicTo(Cx - 3.2, 6, Cx - 1.8, 2.4, Cx + 0.6, 2.4);
        ridge.cubicTo(Cx + 2.8, 2.6, Cx + 3.0, 6, Cx + 2.4, hairline + 0.2);
        ridge.closeSubpath();
        FillLit(p, ridge, hair, 0.4);
        p.setPen(QPen(WithAlpha(Shade(hair, -0.5), 0.6), 0.3));
        // The strokes fall at x -1.6, -0.8, 0, 0.8 and 1.6; the 1.7 bound still admits the last
        // one after floating-point steps. Each leans inward toward the top, and Ridge returns
        // before the sheen, outline and rim.
        for (double x = -1.6; x <= 1.7; x += 0.8)
            p.drawLine(QPointF(Cx + x, hairline), QPointF(Cx + x * 0.7 + 0.4, 3.4));
        return;
    }
    // Buzz is a flat fill with WithAlpha 0.72, with no texture, outline or rim.
    if (look.style == Buzz) {
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(hair, 0.72));
        p.drawPath(cap);
        return;
    }

    if (look.style == Curly) {
        QPainterPath curls = cap;
        curls.setFillRule(Qt::WindingFill);
        // Eleven curls sit along the top of an ellipse centred at (Cx, 12). Their angles run from
        // π·1.02 to π·1.98, where sin is negative, so the points lie above the centre; at i = 5
        // the curl sits at (Cx, 4.6).
        for (int i = 0; i < 11; ++i) {
            const double a = M_PI * (1.02 + 0.96 * i / 10.0);
            curls.addEllipse(QPointF(Cx + std::cos(a) * (w + 0.2), 12 + std::sin(a) * 7.4), 1.6, 1.6);
        }
        // simplified merges the curls and the cap into one outline, so the fill, the clip and the
        // edge strokes all follow the bumpy edge.
        cap = curls.simplified();
    }
    FillLit(p, cap, hair, 0.45);
    p.save();
    p.setClipPath(cap);
    // Sheen where the light meets the crown.
    Glow(p, QPointF(Cx - 3, crown + 2.2), 4.0, Shade(hair, 0.7), 0.3);
    p.setBrush(Qt::NoBrush);
    if (look.style == Curly || look.style == Volume) {
        p.setPen(QPen(WithAlpha(Shade(hair, -0.55), 0.7), 0.3));
        // The 24 arcs form three rows of eight, 2 apart across, with every other row shifted 1 and
        // rows 2.2 apart starting at crown + 1.5.
        for (int i = 0; i < 24; ++i) {
            const double x = Cx - 7 + (i % 8) * 2 + (i / 8 % 2) * 1.0;
            const double y = crown + 1.5 + (i / 8) * 2.2;
            p.drawArc(QRectF(x - 0.8, y - 0.8, 1.6, 1.6), 30 * 16, 220 * 16);
        }
    } else {
        // Strands following the sweep of the style.
        p.setPen(QPen(WithAlpha(Shade(hair, -0.5), 0.55), 0.28));
        // sweep bends the strands toward the viewer's right, most for SidePart and not at all for
        // Swept. Each strand runs from hairline + 1 to crown - 1, its top shifted by 1.6·sweep;
        // for SidePart and i = 0 that is from Cx + 0.88 to Cx + 3.52.
        const double sweep = look.style == SidePart ? 2.2 : (look.style == Swept ? 0.0 : 0.8);
        for (int i = -6; i <= 6; ++i) {
            QPainterPath strand;
            strand.moveTo(Cx + i * 1.2 + sweep * 0.4, hairline + 1);
            strand.quadTo(Cx + i * 1.0 + sweep, (crown + hairline) / 2, Cx + i * 0.8 + sweep * 1.6, crown - 1);
            p.drawPath(strand);
        }
        p.setPen(QPen(WithAlpha(Shade(hair, 0.45), 0.45), 0.25));
        // The five lighter strands at i = -5, -3, -1, 1 and 3 start half a unit right of the dark
        // ones and act as highlights.
        for (int i = -5; i <= 3; i += 2) {
            QPainterPath strand;
            strand.moveTo(Cx + i * 1.2 + 0.5, hairline + 0.5);
            strand.quadTo(Cx + i * 1.0 + sweep + 0.5, (crown + hairline) / 2, Cx + i * 0.8 + sweep * 1.6, crown);
            p.drawPath(strand);
        }
        if (look.style == SidePart) {
            p.setPen(QPen(WithAlpha(Shade(hair, -0.7), 0.8), 0.4));
            // The parting is a dark line on the left, from just above the hairline to just below
            // the crown.
            p.drawLine(QPointF(Cx - 3.2, hairline - 0.4), QPointF(Cx - 2.6, crown + 0.8));
        }
    }
    p.restore();
    // Edge: a thin dark outline and the cyan rim on the right.
    p.setPen(QPen(WithAlpha(Shade(hair, -0.6), 0.6), 0.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cap);
    p.save();
    // The rim clip starts at x 24, three units right of centre, and the outline is shifted 0.2
    // right so the cyan sits along the hair's right edge.
    p.setClipRect(QRectF(Cx + 3, 0, 20, 42));
    p.setPen(QPen(WithAlpha(pal::Cyan, 0.35), 0.6));
    p.drawPath(cap.translated(0.2, 0));
    p.restore();
    if (look.style == Ponytail) {
        // The band that holds it.
        p.setPen(QPen(pal::Amber, 0.7));
        p.drawLine(QPointF(Cx + 6.6, 9.2), QPointF(Cx + 7.6, 10.6));
    }
}

// A visor pushed up onto the forehead: tinted glass in a steel rim.
void RaisedVisor(QPainter& p, const PortraitLook& look)
{
    // w is 1.2 past the temples, so the visor overhangs the sides of the head.
    const double w = HalfWidth(look) + 1.2;
    QPainterPath glass;
    glass.moveTo(Cx - w, 10.6);
    glass.cubicTo(Cx - w + 1, 6.2, Cx + w - 1, 6.2, Cx + w, 10.6);
    glass.cubicTo(Cx + w - 1.2, 9.0, Cx - w + 1.2, 9.0, Cx - w, 10.6);
    glass.closeSubpath();
    // The drawn band lies between two arches whose ends share the same x. At the ends it spans y
    // 10.6 to 12.3, and at the centre about y 7.3 to 9.4.
    QPainterPath band;
    band.moveTo(Cx - w, 10.6);
    band.cubicTo(Cx - w + 1, 6.2, Cx + w - 1, 6.2, Cx + w, 10.6);
    band.lineTo(Cx + w, 12.3);
    band.cubicTo(Cx + w - 1, 8.4, Cx - w + 1, 8.4, Cx - w, 12.3);
    band.closeSubpath();
    // The tint runs diagonally from pale cyan at the upper left to near black at the lower right,
    // and the SteelDark pen outlines it.
    QLinearGradient g(QPointF(Cx - w, 7), QPointF(Cx + w, 11));
    g.setColorAt(0, QColor(120, 210, 240));
    g.setColorAt(0.45, QColor(30, 90, 130));
    g.setColorAt(1, QColor(10, 30, 50));
    p.setPen(QPen(pal::SteelDark, 0.5));
    p.setBrush(g);
    p.drawPath(band);
    p.setPen(QPen(WithAlpha(QColor(255, 255, 255), 0.7), 0.35, Qt::SolidLine, Qt::RoundCap));
    // A short white glint sits near the left end. Then a steel rivet goes at each end, 0.3 inside
    // w, at y 11.2.
    p.drawLine(QPointF(Cx - w + 2.2, 8.6), QPointF(Cx - w + 4.6, 7.7));
    for (int s : {-1, 1}) {
        p.setPen(QPen(Shade(pal::Steel, -0.3), 0.3));
        p.setBrush(pal::Steel);
        p.drawEllipse(QPointF(Cx + s * (w - 0.3), 11.2), 1.0, 1.0);
    }
}

// A headset: band over the crown, an ear cup on the left, a boom microphone
// to the corner of the mouth with a small amber lamp.
void HeadsetOn(QPainter& p, const PortraitLook& look)
{
    // The band starts above the left ear cup at y 16, curves over the crown and stops at (Cx +
    // 1.5, 3.9). A thin steel line offset up and left marks its lit edge.
    const double w = HalfWidth(look);
    QPainterPath arc;
    arc.moveTo(Cx - w - 0.9, 16);
    arc.cubicTo(Cx - w - 1.4, 6.4, Cx - 4, 3.8, Cx + 1.5, 3.9);
    p.setPen(QPen(QColor(36, 38, 46), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(QPen(WithAlpha(pal::SteelLight, 0.45), 0.3));
    p.drawPath(arc.translated(-0.3, -0.2));
    // Cup.
    const QRectF cup(Cx - w - 2.3, 14.8, 3.4, 5.2);
    QPainterPath cupPath;
    cupPath.addRoundedRect(cup, 1.2, 1.2);
    FillLit(p, cupPath, QColor(52, 56, 66), 0.5);
    p.setPen(QPen(QColor(14, 14, 18), 0.3));
    p.drawPath(cupPath);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Amber);
    p.drawEllipse(cup.center() + QPointF(-0.3, -1.2), 0.35, 0.35);
    // Boom.
    QPainterPath boom;
    boom.moveTo(cup.center() + QPointF(0.6, 1.6));
    boom.cubicTo(QPointF(Cx - w + 0.6, 24.5), QPointF(Cx - 4.5, 25.4), QPointF(Cx - 2.6, 24.6));
    p.setPen(QPen(QColor(30, 32, 38), 0.65, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 42, 50));
    p.drawEllipse(QPointF(Cx - 2.5, 24.6), 0.8, 0.6);
    Glow(p, QPointF(Cx - 2.5, 24.5), 1.3, pal::LampGreen, 0.5);
}

// The drawing order is the layering. Back hair goes behind the suit, the neck and collar over the
// suit, and the ears under the head's fill. Facial hair and front hair go over the face, the visor
// and headset over the hair, and Frame last, so its scanlines and vignette cover everything.
// FacialHair runs only for men, whatever the extras say. The callback scales by f, so every helper
// works in 42-unit coordinates.
QImage Portrait(const PortraitLook& look)
{
    return Supersampled(42, 42, 4, [&](QPainter& p, double f) {
        p.scale(f, f);
        Backdrop(p);
        BackHair(p, look);
        Torso(p, look);
        Neck(p, look);
        Ears(p, look);
        const QPainterPath head = HeadShape(look);
        Face(p, look, head);
        if (!look.female)
            FacialHair(p, look, head);
        FrontHair(p, look);
        if (look.extras & Visor)
            RaisedVisor(p, look);
        if (look.extras & Headset)
            HeadsetOn(p, look);
        Frame(p);
    });
}

// N comes from the array's type, so kMen gives 15 and kWomen 10 without a separate count.
// ParallelPictures is asked for N pictures, the i-th built from looks[i]. The lambda captures
// looks by reference, and both tables are namespace-scope arrays that outlive any call.
template <std::size_t N>
QList<QImage> Portraits(const PortraitLook (&looks)[N])
{
    return ParallelPictures(static_cast<int>(N), [&](int i) { return Portrait(looks[i]); });
}

} // namespace

// Pictures built from the 15 rows of kMen.
QList<QImage> MalePortraits()
{
    return Portraits(kMen);
}

// Pictures built from the 10 rows of kWomen.
QList<QImage> FemalePortraits()
{
    return Portraits(kWomen);
}

} // namespace kestrov::art
