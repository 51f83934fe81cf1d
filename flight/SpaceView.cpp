/*
 * Composes the space view in Game's view buffer and hands it to the cockpit viewport.
 * ClearFrameBuffer lays down the backdrop, and the star, exhaust and smoke passes draw into the
 * same buffer. PresentFrame stamps the captions and copies the chosen square into the cockpit's
 * scr image. Particle positions, lives and brightness sit in Game's fixed arrays and carry over
 * between ticks. InitStarField fills them for a new game, and ResetStarField refills them after a
 * jump. Random positions and lives come from g.Rnd.
 */
#include "flight/SpaceView.h"

#include "core/BufferDrawing.h"
#include "core/Game.h"
#include "core/Headings.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/ShipSprites.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace kestrov {

namespace {

// Star layers by star index: the divisor of the ship's drift and the
// brightness bonus of the layer.
struct StarLayer {
    // Highest star index of the layer; each layer covers the indexes after the previous layer's
    // last star.
    int lastStar;
    double divisor;
    int bonus;
};
// Nearer layers move faster and shine brighter: stars 0 to 10 move at a 64th of the drift with no
// bonus, and the last layer moves at the full drift with a bonus of 50.
constexpr StarLayer StarLayers[] = {
    {10, 64, 0}, {15, 32, 10}, {21, 16, 20}, {30, 8, 30}, {37, 2, 40}, {49, 1, 50},
};
// A drawn star's state grows by 15 per frame up to 110. The grey level is state + 20 + bonus, so a
// last-layer star tops out at 180.
constexpr double StarBrightnessStep = 15;
constexpr double StarBrightnessTop = 110;

constexpr int ExhaustLifeAlt = 170;  // PgUp/A and PgDn/Z thrust
constexpr int ExhaustLifeArrow = 120; // the arrow keys
// Exhaust is plotted only while its life exceeds 30, and a slot is freed once its life falls under
// 60. The plotted green channel therefore runs from 120 or 170 down to 60.
constexpr int ExhaustMinLife = 60;
constexpr int ExhaustShownAbove = 30;
// Smoke starts at grey 150 and fades by 0 to 19 per tick until it falls under 20.
constexpr int SmokeStart = 150;
constexpr int SmokeMinGrey = 20;
constexpr double SmokeThickHull = 50; // at or below: every free slot emits

constexpr QRgb OverlayTextColour = 0xFFD250D2; // RGB(210, 80, 210)
// With time compression on, only this phase presents a frame.
constexpr int TimeCompressionPhase = 4;

QRgb Grey(int level)
{
    return qRgb(level, level, level);
}

// Inside the field the stars live in: -ViewMargin .. ViewSize on both axes.
bool InField(const Game& g, double y, double x)
{
    return -g.ViewMargin <= y && y <= g.ViewSize && -g.ViewMargin <= x && x <= g.ViewSize;
}

// A pixel at a rounded position inside the field (the field keeps every
// such position far inside the integers).
void Plot(QImage& buffer, double x, double y, QRgb colour)
{
    SetPixelV(buffer, CLng(x), CLng(y), colour);
}

// The frame rate's digits, rewritten in place as the rate changes.
QString& FrameRateText()
{
    // A function-local static, so the same string lives across frames and PresentFrame rewrites it
    // in place.
    static QString text;
    return text;
}

} // namespace

void ClearFrameBuffer(Game& g)
{
    // LowResMode picks the starmap element; if no element has that index, the square is filled
    // black instead.
    const int element = g.LowResMode;
    QImage& buffer = g.viewBuffer();
    if (Pictures().count(QStringLiteral("starmap")) > element) {
        // The backdrop is placed at (100, 100) in the buffer, with ViewSize on each side.
        BitBlt(buffer, 100, 100, g.ViewSize, g.ViewSize,
               Pictures().element(QStringLiteral("starmap"), element), 0, 0);
    } else {
        QPainter p(&buffer);
        p.fillRect(100, 100, g.ViewSize, g.ViewSize, Qt::black);
    }
}

void InitStarField(Game& g)
{
    for (int i = 0; i < ParticleCount; ++i) {
        // Rnd x 599 - 100 floored gives -100 to 498 on each axis.
        g.StarY[i] = Int(static_cast<double>(g.Rnd()) * 599 - 100);
        g.StarX[i] = Int(static_cast<double>(g.Rnd()) * 599 - 100);
        g.StarState[i] = 1.0;
    }
    const Ship& first = g.Ships[0];
    for (int i = 0; i < ParticleCount; ++i) {
        g.DamageFxY[i] = first.PosX;
        g.DamageFxX[i] = first.PosY;
        // A life or state of 1 marks a slot as live but dim. The first update drops it below its
        // threshold and frees it; an exhaust slot is never plotted at that life.
        g.DamageFxState[i] = 1;
    }
    for (int i = 0; i < ParticleCount; ++i) {
        g.ExhaustY[i] = first.PosX;
        g.ExhaustX[i] = first.PosY;
        g.ExhaustLife[i] = 1;
        g.ExhaustVelY[i] = 0;
        g.ExhaustVelX[i] = 0;
    }
}

void ResetStarField(Game& g)
{
    for (int i = 0; i < ParticleCount; ++i) {
        // A star with state 0 is neither rescattered here nor drawn.
        if (g.StarState[i] == 0)
            continue;
        g.StarState[i] = 1.0;
        // Rescattered inside the visible square only, 0 to ViewSize - 1, unlike the wider spread
        // InitStarField uses.
        g.StarY[i] = Int(static_cast<double>(g.Rnd()) * g.ViewSize);
        g.StarX[i] = Int(static_cast<double>(g.Rnd()) * g.ViewSize);
    }
    // All exhaust lives are zeroed, so every slot is free on the next tick.
    for (std::int32_t& life : g.ExhaustLife)
        life = 0;
}

void DrawStarField(Game& g)
{
    const Ship& ship = g.flown();
    QImage& buffer = g.viewBuffer();
    int star = 0;
    for (const StarLayer& layer : StarLayers) {
        // star carries on from the previous layer, so each layer runs from just after the previous
        // lastStar up to its own.
        for (; star <= layer.lastStar; ++star) {
            if (g.StarState[star] == 0)
                continue;
            // E.g. a drift of 64 per tick moves a first-layer star by 1 and a last-layer star by
            // 64.
            g.StarY[star] += ship.VelY / layer.divisor;
            g.StarX[star] += ship.VelX / layer.divisor;
            if (!InField(g, g.StarY[star], g.StarX[star])) {
                // Reborn somewhere in the visible square, shown from the next tick.
                g.StarState[star] = 1.0;
                g.StarY[star] = Int(static_cast<double>(g.Rnd()) * g.ViewSize);
                g.StarX[star] = Int(static_cast<double>(g.Rnd()) * g.ViewSize);
                continue;
            }
            // E.g. a reborn star at state 1 in the layer with bonus 30 plots grey 51.
            const int grey = CInt(g.StarState[star] + 20 + layer.bonus);
            // Star coordinates are measured from the visible corner, so ViewMargin is added to
            // reach buffer pixels.
            Plot(buffer, g.StarX[star] + g.ViewMargin, g.StarY[star] + g.ViewMargin, Grey(grey));
            g.StarState[star] = std::min(g.StarState[star] + StarBrightnessStep, StarBrightnessTop);
        }
    }
}

void GetHeadingVector(Game& g, double& dy, double& dx)
{
    const int heading = g.flown().Heading;
    if (heading < 1 || heading > HeadingCount)
        return;
    // Uses HeadingStepOf, not the thrust table that ApplyThrust reads.
    const HeadingStep& step = HeadingStepOf(heading);
    dy = step.dy;
    dx = step.dx;
}

void DrawThrustExhaust(Game& g)
{
    const Ship& ship = g.flown();
    QImage& buffer = g.viewBuffer();
    bool emitted = false;
    for (int i = 0; i < ParticleCount; ++i) {
        // Every slot moves by its own velocity, whether live or not.
        g.ExhaustY[i] += g.ExhaustVelY[i];
        g.ExhaustX[i] += g.ExhaustVelX[i];
        // A slot is live while its life is nonzero and it stays in the field; otherwise it is free
        // for reuse.
        if (g.ExhaustLife[i] != 0 && InField(g, g.ExhaustY[i], g.ExhaustX[i])) {
            if (g.ExhaustLife[i] > ExhaustShownAbove)
                Plot(buffer, g.ExhaustX[i], g.ExhaustY[i], qRgb(200, g.ExhaustLife[i], 120));
            // Life falls by 0 to 49 per tick; e.g. 120 may fall to 71, then to 60 or lower, and
            // under 60 the slot is freed.
            g.ExhaustLife[i] = CLng(g.ExhaustLife[i] - Int(static_cast<double>(g.Rnd()) * 50));
            if (g.ExhaustLife[i] < ExhaustMinLife)
                g.ExhaustLife[i] = 0;
        } else if (!emitted && ship.ThrustMode != ThrustOff) {
            emitted = true;
            const bool alt = ship.ThrustMode == ThrustForwardAlt || ship.ThrustMode == ThrustReverseAlt;
            g.ExhaustLife[i] = alt ? ExhaustLifeAlt : ExhaustLifeArrow;
            const int half = HalfSpriteWhole(g, ship);
            // Int(Rnd x 12) is 0 to 11, so a new particle starts -6 to +5 from the ship's position
            // plus half its sprite.
            g.ExhaustY[i] = Int(static_cast<double>(g.Rnd()) * 12) + ship.PosY + half - 6;
            g.ExhaustX[i] = Int(static_cast<double>(g.Rnd()) * 12) + ship.PosX + half - 6;
            // The particle moves along the heading step; a heading outside 1..48 leaves the slot's
            // previous velocity.
            GetHeadingVector(g, g.ExhaustVelY[i], g.ExhaustVelX[i]);
        }
    }
}

void DrawDamageSmoke(Game& g)
{
    const Ship& ship = g.flown();
    QImage& buffer = g.viewBuffer();
    bool emitted = false;
    for (int i = 0; i < ParticleCount; ++i) {
        // Smoke drifts by a fifth of the ship's velocity per tick.
        g.DamageFxY[i] += ship.VelY / 5;
        g.DamageFxX[i] += ship.VelX / 5;
        if (g.DamageFxState[i] != 0 && InField(g, g.DamageFxY[i], g.DamageFxX[i])) {
            Plot(buffer, g.DamageFxX[i] + g.ViewMargin, g.DamageFxY[i] + g.ViewMargin,
                 Grey(std::clamp(g.DamageFxState[i], 0, 255)));
            g.DamageFxState[i] = CLng(g.DamageFxState[i] - Int(static_cast<double>(g.Rnd()) * 20));
            if (g.DamageFxState[i] < SmokeMinGrey)
                g.DamageFxState[i] = 0;
        } else if (!emitted) {
            // A hull of 50 or less lets every free slot emit in the same tick.
            if (ship.Hull > SmokeThickHull)
                emitted = true;
            g.DamageFxState[i] = SmokeStart;
            // Int(Rnd x 5) is 0 to 4, so a new puff lands 80 to 84 below the coordinate it is
            // taken from.
            g.DamageFxY[i] = ship.PosX - Int(static_cast<double>(g.Rnd()) * 5) - 80;
            g.DamageFxX[i] = ship.PosY - Int(static_cast<double>(g.Rnd()) * 5) - 80;
        }
    }
}

FrameSource PresentedSquare(const Game& g)
{
    // Zooming out stops at the visible square, so the source square never
    // reaches past the buffer.
    const int side = g.ViewSize + 2 * g.ViewMargin;
    // Zoom sizes are clamped to 1 to ViewSize, so the square is never empty and never larger than
    // the visible square.
    const int zoomH = std::clamp(g.ZoomHeight, 1, g.ViewSize);
    const int zoomW = std::clamp(g.ZoomWidth, 1, g.ViewSize);
    // k centres the zoom square; e.g. ViewSize 300, margin 100 and zoom height 200 give k = 50 +
    // 100 = 150, a square from 150 to 349.
    int k = CLng((g.ViewSize - zoomH) / 2.0 + g.ViewMargin);

    FrameSource source;
    if (g.ScreenTooSmall != False16 || g.DrawSolid != False16) {
        // The visible square's own size, 1:1.
        k = std::clamp(k, 0, side - g.ViewSize);
        source.rect = QRect(k, k, g.ViewSize, g.ViewSize);
        source.stretched = false;
    } else {
        source.rect = QRect(k, k, zoomW, zoomH);
        source.stretched = true;
    }
    return source;
}

void PresentFrame(Game& g)
{
    const bool compressed = g.TimeCompression != False16;
    // The early return also skips the frame count and the captions on the other phases.
    if (compressed && g.TickPhase != TimeCompressionPhase)
        return;
    QImage& buffer = g.viewBuffer();
    // The captions over the view, stamped together with their edges after
    // everything else: their edges leave the letters of the message lines
    // alone.
    std::array<EdgedText, 2> captions;
    std::size_t n = 0;
    if (compressed)
        captions[n++] = {&ViewOverlayFont(), 170, 110, OverlayTextColour, u"[Time Compression]", {}};

    if (g.ShowFps == 1) {
        // FrameCount counts presented frames since FpsStartTime, and the rate text is refreshed
        // only on phases 1 and 6.
        g.FrameCount += 1;
        if (g.TickPhase == 1 || g.TickPhase == 6) {
            // The difference of Now values times 86400, floored, gives whole seconds. The clamp
            // comes before the int cast so that the conversion stays in range.
            const double seconds = std::clamp(Int((g.ui().Now() - g.FpsStartTime) * 86400.0), -1.0, 2.0e9);
            const auto s = static_cast<std::int32_t>(seconds);
            // More than one second must have passed, which also keeps the division away from zero;
            // e.g. 450 frames over 15 seconds shows 30.0.
            if (s > 1) {
                QString& rate = FrameRateText();
                ShowFormatted(rate, g.FrameCount / s, u"00.0");
                captions[n++] = {&ViewOverlayFont(), 110, 110, OverlayTextColour, rate, u" fps"};
            }
        }
    }
    // With no caption, nothing is stamped and the message lines are not gathered.
    if (n > 0) {
        std::array<EdgedText, MessageLines> messages;
        const std::size_t shown = MessagesOnView(g, messages);
        StampEdgedTexts(buffer, std::span(captions).first(n), TextEdgeColour, std::span(messages).first(shown));
    }

    const FrameSource source = PresentedSquare(g);
    QImage& scr = g.Cockpit.scr;
    // scr is reallocated only when the square's size or the image format changes.
    if (scr.size() != source.rect.size() || scr.format() != QImage::Format_RGB32)
        scr = QImage(source.rect.size(), QImage::Format_RGB32);
    BitBlt(scr, 0, 0, source.rect.width(), source.rect.height(), buffer, source.rect.x(), source.rect.y());
    g.Cockpit.ScrStretched = source.stretched;
    ++g.Cockpit.FramesPresented;
    g.ui().PresentViewport();
}

} // namespace kestrov
