/*
 * Tests the star field, thrust exhaust, damage smoke and frame presentation routines on a game
 * built by MakeFlightGame, reading results from the game's star, exhaust and smoke arrays and from
 * pixels of the view buffer. Random draws are queued with ScriptDraws, so each particle's place
 * and life can be checked exactly. Each test builds a fresh game, fills the buffer with a known
 * colour, calls one routine and compares positions, states or pixels. The presentation tests
 * attach a RecordingUi, which counts viewport presents and supplies the clock read as ui.now.
 */
#include "flight/ShipSystemsFixture.h"
#include "flight/SpaceView.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

using test::MakeFlightGame;
using test::MaxDraw;
using test::ScriptDraws;

// Every star switched off but the one given, at (y, x) with brightness 1.
void OnlyStar(Game& g, int star, double y, double x)
{
    // With every other state at 0, the chosen star is the only one that moves or draws, so its
    // position and pixel can be read alone.
    for (int i = 0; i < ParticleCount; ++i)
        g.StarState[i] = 0;
    g.StarState[star] = 1;
    g.StarY[star] = y;
    g.StarX[star] = x;
}

// Counts exact colour matches; the rebirth test uses it to prove that every pixel of the buffer
// stayed black.
int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// ---- Stars --------------------------------------------------------------------------

struct LayerCase {
    // star is the index tested, divisor the number the flown ship's velocity is divided by for
    // that star's layer, and bonus the grey added to that layer's brightness.
    int star;
    double divisor;
    int bonus;
};

class StarLayer : public testing::TestWithParam<LayerCase> {};

TEST_P(StarLayer, MovesByItsShareOfTheDriftAndBrightensToItsTop)
{
    const LayerCase& c = GetParam();
    auto g = MakeFlightGame();
    OnlyStar(*g, c.star, 200, 200);
    g->flown().VelY = 64;
    g->flown().VelX = -128;
    QImage& buffer = g->viewBuffer();
    buffer.fill(Qt::black);
    DrawStarField(*g);
    // Worked example for star 22, divisor 8: StarY = 200 + 64 / 8 = 208 and StarX = 200 - 128 / 8
    // = 184.
    EXPECT_DOUBLE_EQ(g->StarY[c.star], 200 + 64 / c.divisor);
    EXPECT_DOUBLE_EQ(g->StarX[c.star], 200 - 128 / c.divisor);
    // The pixel is read 100 further on in the buffer than the star's coordinates, so star 22 is
    // looked for at (284, 308).
    const int px = static_cast<int>(std::lround(g->StarX[c.star] + 100));
    const int py = static_cast<int>(std::lround(g->StarY[c.star] + 100));
    // A new star shows in grey 21 + b in its first frame ...
    EXPECT_EQ(buffer.pixel(px, py), qRgb(21 + c.bonus, 21 + c.bonus, 21 + c.bonus));
    // Starting from state 1, one frame leaves the state at 16.
    EXPECT_EQ(g->StarState[c.star], 16);

    // ... and 130 + b from its ninth frame on.
    g->flown().VelY = g->flown().VelX = 0;
    for (int frame = 2; frame <= 9; ++frame)
        DrawStarField(*g);
    EXPECT_EQ(buffer.pixel(px, py), qRgb(130 + c.bonus, 130 + c.bonus, 130 + c.bonus));
    EXPECT_EQ(g->StarState[c.star], 110);
}

// The cases take the first and last star of each layer: 0 to 10 divide the drift by 64, 11 to 15
// by 32, 16 to 21 by 16, 22 to 30 by 8, 31 to 37 by 2 and 38 to 49 by 1, with the bonus rising by
// 10 per layer.
INSTANTIATE_TEST_SUITE_P(Layers, StarLayer,
                         testing::Values(LayerCase{0, 64, 0}, LayerCase{10, 64, 0}, LayerCase{11, 32, 10},
                                         LayerCase{15, 32, 10}, LayerCase{16, 16, 20}, LayerCase{21, 16, 20},
                                         LayerCase{22, 8, 30}, LayerCase{30, 8, 30}, LayerCase{31, 2, 40},
                                         LayerCase{37, 2, 40}, LayerCase{38, 1, 50}, LayerCase{49, 1, 50}));

TEST(DrawStarField, AStarLeavingTheFieldIsRebornInTheViewUndrawn)
{
    struct Case {
        double y, x, vy, vx;
    };
    // Each case places star 49 (divisor 1) beyond one side of the field and drifts it one further
    // out, for example y -100 moving to -101.
    for (const Case& c : {Case{-100, 50, -1, 0}, Case{50, -100, 0, -1}, Case{600, 50, 1, 0}, Case{50, 600, 0, 1}}) {
        auto g = MakeFlightGame();
        OnlyStar(*g, 49, c.y, c.x);
        g->StarState[49] = 80;
        g->flown().VelY = c.vy;
        g->flown().VelX = c.vx;
        // The two draws, 0.5 and 0.25, put the reborn star at y 300, x 150.
        ScriptDraws(*g, {0.5f, 0.25f});
        QImage& buffer = g->viewBuffer();
        buffer.fill(Qt::black);
        DrawStarField(*g);
        EXPECT_EQ(g->StarState[49], 1.0);
        EXPECT_EQ(g->StarY[49], 300);
        EXPECT_EQ(g->StarX[49], 150);
        // The reborn star is not drawn in the frame it reappears, so the buffer is all black.
        EXPECT_EQ(CountPixels(buffer, qRgb(0, 0, 0)), buffer.width() * buffer.height());
    }
}

TEST(DrawStarField, AStarOnTheFieldsEdgeStays)
{
    auto g = MakeFlightGame();
    // The star keeps y -100, so a star exactly on the edge counts as inside; its state advances to
    // 16 as for a fresh star.
    OnlyStar(*g, 49, -100, 600);
    DrawStarField(*g);
    EXPECT_EQ(g->StarY[49], -100);
    EXPECT_EQ(g->StarState[49], 16);
}

TEST(InitStarField, ScattersStarsAroundTheViewAndParksTheParticles)
{
    auto g = MakeFlightGame();
    // Stars land in y -100 to 498, so some start outside the drawn square; exhaust and smoke
    // particles are all set to 1.
    InitStarField(*g);
    for (int i = 0; i < ParticleCount; ++i) {
        EXPECT_GE(g->StarY[i], -100);
        EXPECT_LE(g->StarY[i], 498);
        EXPECT_EQ(g->StarState[i], 1.0);
        EXPECT_EQ(g->ExhaustLife[i], 1);
        EXPECT_EQ(g->ExhaustY[i], g->Ships[0].PosX);
        EXPECT_EQ(g->DamageFxState[i], 1);
    }
}

TEST(ResetStarField, ScattersTheStarsInTheViewAndCutsTheExhaust)
{
    auto g = MakeFlightGame();
    InitStarField(*g);
    for (int i = 0; i < ParticleCount; ++i) {
        g->StarState[i] = 90;
        g->ExhaustLife[i] = 150;
        g->DamageFxState[i] = 77;
    }
    // Unlike InitStarField, the reset scatters stars over 0 to 599, restarts each at state 1 and
    // zeroes exhaust life, while smoke states keep the 77 set above.
    ResetStarField(*g);
    for (int i = 0; i < ParticleCount; ++i) {
        EXPECT_EQ(g->StarState[i], 1.0);
        EXPECT_GE(g->StarY[i], 0);
        EXPECT_LT(g->StarY[i], 600);
        EXPECT_EQ(g->ExhaustLife[i], 0);
        EXPECT_EQ(g->DamageFxState[i], 77);
    }
}

// ---- Exhaust ------------------------------------------------------------------------

// A flown ship with every particle free.
std::unique_ptr<Game> ExhaustGame(std::int32_t thrustMode)
{
    auto g = MakeFlightGame();
    // InitStarField gives every exhaust particle life 1; zeroing them frees every slot, so
    // emission fills slots from 0 and the fourth particle lands in slot 3.
    InitStarField(*g);
    for (int i = 0; i < ParticleCount; ++i)
        g->ExhaustLife[i] = 0;
    g->flown().ThrustMode = thrustMode;
    return g;
}

int LiveExhaust(const Game& g)
{
    int n = 0;
    for (int i = 0; i < ParticleCount; ++i)
        n += g.ExhaustLife[i] != 0 ? 1 : 0;
    return n;
}

TEST(DrawThrustExhaust, EmitsOneParticlePerTickWithItsLifeByThrustMode)
{
    // Modes 1 and 2 give a new particle life 120; modes 3 and 4 give 170.
    for (const auto& [mode, life] : {std::pair{1, 120}, std::pair{2, 120}, std::pair{3, 170}, std::pair{4, 170}}) {
        auto g = ExhaustGame(mode);
        auto& script = ScriptDraws(*g);
        // Each tick takes one draw per living particle and two for the new one, so ticks 1 to 4
        // use 2, 3, 4 and 5 draws; remaining() being 0 at the end proves that count exactly.
        for (int tick = 1; tick <= 4; ++tick) {
            for (int live = 1; live < tick; ++live)
                script.push(0.0f);           // the living ones keep their life
            // Draw 0 gives the low end of the spread, -6 from the sprite centre (corner + 16) in
            // y, and MaxDraw gives the high end, +5 in x.
            script.push({0.0f, MaxDraw});    // the new one's place
            DrawThrustExhaust(*g);
            EXPECT_EQ(LiveExhaust(*g), tick);
        }
        EXPECT_EQ(g->ExhaustLife[3], life) << "mode " << mode;
        // Within the sprite's centre -6 .. +5, streaming along the heading step.
        const Ship& s = g->flown();
        EXPECT_EQ(g->ExhaustY[3], s.PosY + 16 - 6);
        EXPECT_EQ(g->ExhaustX[3], s.PosX + 16 + 5);
        EXPECT_EQ(g->ExhaustVelY[0], 10);
        EXPECT_EQ(g->ExhaustVelX[0], 0);
        EXPECT_EQ(script.remaining(), 0u);
    }
}

TEST(DrawThrustExhaust, WithoutThrustNothingNewAndTheOldOnesFade)
{
    auto g = ExhaustGame(ThrustForward);
    DrawThrustExhaust(*g);
    ASSERT_EQ(LiveExhaust(*g), 1);
    g->flown().ThrustMode = ThrustOff;
    // The loop stops once all particles are gone; the 30-tick bound keeps a particle that never
    // fades from hanging the test, and the check below then fails instead.
    for (int tick = 0; tick < 30 && LiveExhaust(*g) > 0; ++tick)
        DrawThrustExhaust(*g);
    EXPECT_EQ(LiveExhaust(*g), 0);
}

TEST(DrawThrustExhaust, PlotsALivingParticleInItsColour)
{
    auto g = ExhaustGame(ThrustForwardAlt);
    // Draws 0 and 0 place the particle; draw 0.5 is the living particle's draw on the second tick,
    // which takes 25 from its life of 170, where draw 0 in the test above took nothing.
    ScriptDraws(*g, {0.0f, 0.0f, 0.5f});
    QImage& buffer = g->viewBuffer();
    buffer.fill(Qt::black);
    DrawThrustExhaust(*g);  // emitted
    g->flown().ThrustMode = ThrustOff;
    DrawThrustExhaust(*g);  // moved by its step and drawn
    // The particle is read at its coordinates truncated to whole pixels, after it has moved by its
    // step.
    EXPECT_EQ(buffer.pixel(static_cast<int>(g->ExhaustX[0]), static_cast<int>(g->ExhaustY[0])),
              qRgb(200, 170, 120));
    EXPECT_EQ(g->ExhaustLife[0], 170 - 25);
}

// ---- Smoke ---------------------------------------------------------------------------

int LiveSmoke(const Game& g)
{
    // A state of exactly 150 is what DrawDamageSmoke gives a puff started in that call, so this
    // counts the puffs started.
    int n = 0;
    for (int i = 0; i < ParticleCount; ++i)
        n += g.DamageFxState[i] == 150 ? 1 : 0;
    return n;
}

TEST(DrawDamageSmoke, ThickensOnceTheHullIsFiftyOrLess)
{
    // At hull 51 one puff starts per call; at 50 every free slot starts one, so all ParticleCount
    // slots do.
    for (const auto& [hull, perTick] : {std::pair{51.0, 1}, std::pair{50.0, ParticleCount}}) {
        auto g = MakeFlightGame();
        for (int i = 0; i < ParticleCount; ++i)
            g->DamageFxState[i] = 0;
        g->flown().Hull = hull;
        DrawDamageSmoke(*g);
        EXPECT_EQ(LiveSmoke(*g), perTick) << "hull " << hull;
    }
}

TEST(DrawDamageSmoke, StartsBelowAndRightOfTheSpriteCorner)
{
    auto g = MakeFlightGame();
    for (int i = 0; i < ParticleCount; ++i)
        g->DamageFxState[i] = 0;
    g->flown().Hull = 60;
    // Draws 0 and MaxDraw put the puff at the corner less 80 in y and the corner less 84 in x.
    ScriptDraws(*g, {0.0f, MaxDraw});
    DrawDamageSmoke(*g);
    const double corner = g->flown().PosX;
    EXPECT_EQ(g->DamageFxY[0], corner - 80);
    EXPECT_EQ(g->DamageFxX[0], corner - 4 - 80);
}

// ---- Presentation ---------------------------------------------------------------------

TEST(PresentFrame, TimeCompressionPresentsOneTickInEleven)
{
    // Phases 0 to 10 are run once each: without compression all 11 present a frame, with it only
    // one does, both by Cockpit.FramesPresented and by the UI's count.
    for (const bool compressed : {false, true}) {
        auto g = MakeFlightGame();
        test::RecordingUi ui;
        g->setUi(&ui);
        g->TimeCompression = compressed ? True16 : False16;
        for (int phase = 0; phase <= 10; ++phase) {
            g->TickPhase = phase;
            PresentFrame(*g);
        }
        EXPECT_EQ(g->Cockpit.FramesPresented, compressed ? 1u : 11u);
        EXPECT_EQ(ui.viewportPresents, compressed ? 1 : 11);
    }
}

struct SquareCase {
    // solid and tooSmall set DrawSolid and ScreenTooSmall, lowRes picks the 400-pixel view over
    // the 600 one, zoom sets both zoom sides, and want is the square the frame must be copied
    // from.
    bool solid;
    bool tooSmall;
    int lowRes;
    int zoom;
    QRect want;
};

class PresentedSquareCase : public testing::TestWithParam<SquareCase> {};

TEST_P(PresentedSquareCase, StaysInsideTheBuffer)
{
    const SquareCase& c = GetParam();
    auto g = MakeFlightGame();
    g->DrawSolid = c.solid ? True16 : False16;
    g->ScreenTooSmall = c.tooSmall ? True16 : False16;
    g->LowResMode = c.lowRes;
    g->ViewSize = c.lowRes ? 400 : 600;
    g->ZoomHeight = g->ZoomWidth = c.zoom;
    const FrameSource source = PresentedSquare(*g);
    EXPECT_EQ(source.rect, c.want);
    // The frame is stretched only when it is neither solid nor on a screen that is too small.
    EXPECT_EQ(source.stretched, !c.solid && !c.tooSmall);
    EXPECT_TRUE(g->viewBuffer().rect().contains(source.rect));

    // The copy shows the square's corner pixel at the viewport's corner.
    QImage& buffer = g->viewBuffer();
    buffer.fill(Qt::black);
    // Marking the square's top-left pixel lets the test prove the copy starts exactly at want's
    // corner.
    buffer.setPixel(c.want.topLeft(), qRgb(1, 2, 3));
    PresentFrame(*g);
    EXPECT_EQ(g->Cockpit.scr.size(), c.want.size());
    EXPECT_EQ(g->Cockpit.scr.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(g->Cockpit.ScrStretched, source.stretched);
}

// The square is centred in the view that starts at 100: zoom 500 on the 600 view gives 100 + (600
// - 500) / 2 = 150, zoom 100 gives 350, and zoom 768 is held to the full 600 at 100.
INSTANTIATE_TEST_SUITE_P(
    Modes, PresentedSquareCase,
    testing::Values(SquareCase{true, false, 0, 600, QRect(100, 100, 600, 600)},
                    // The 400-pixel view copies its own 400 pixels, not 600.
                    SquareCase{true, false, 1, 400, QRect(100, 100, 400, 400)},
                    SquareCase{true, true, 1, 400, QRect(100, 100, 400, 400)},
                    SquareCase{false, false, 0, 600, QRect(100, 100, 600, 600)},
                    SquareCase{false, false, 0, 500, QRect(150, 150, 500, 500)},
                    SquareCase{false, false, 0, 100, QRect(350, 350, 100, 100)},
                    // Zooming out stops at the visible square.
                    SquareCase{false, false, 0, 768, QRect(100, 100, 600, 600)},
                    SquareCase{false, false, 1, 600, QRect(100, 100, 400, 400)}));

bool HasOverlayText(const QImage& buffer, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = buffer.pixel(x, y);
            // Red and blue above 100 with green under half the red picks out the purple overlay
            // letters, such as (210, 80, 210), against the black fill.
            if (qRed(p) > 100 && qBlue(p) > 100 && qGreen(p) < qRed(p) / 2)
                return true;
        }
    return false;
}

TEST(PresentFrame, PrintsTheTimeCompressionCaptionOnItsFrame)
{
    auto g = MakeFlightGame();
    g->viewBuffer().fill(Qt::black);
    g->TimeCompression = True16;
    g->TickPhase = 4;
    PresentFrame(*g);
    // On phase 4 the caption falls inside the 130 by 14 box at (170, 110).
    EXPECT_TRUE(HasOverlayText(g->viewBuffer(), QRect(170, 110, 130, 14)));
}

TEST(PresentFrame, ShowsTheFrameRateFromTwoWholeSecondsOnPhasesOneAndSix)
{
    struct Case {
        double secondsAgo;
        int phase;
        bool shown;
    };
    // A start three seconds back shows the rate on phases 1 and 6 but not on phase 2; 1.5 seconds
    // back is short of two whole seconds and shows nothing.
    for (const Case& c : {Case{3, 1, true}, Case{3, 6, true}, Case{3, 2, false}, Case{1.5, 1, false}}) {
        auto g = MakeFlightGame();
        test::RecordingUi ui;
        g->setUi(&ui);
        g->viewBuffer().fill(Qt::black);
        g->ShowFps = 1;
        g->FrameCount = 59;
        // The clock counts days, so seconds are divided by 86400 to set the start that many
        // seconds before ui.now.
        g->FpsStartTime = ui.now - c.secondsAgo / 86400.0;
        g->TickPhase = c.phase;
        PresentFrame(*g);
        // The frame count rises from 59 to 60 whether or not the rate is shown.
        EXPECT_EQ(g->FrameCount, 60);
        EXPECT_EQ(HasOverlayText(g->viewBuffer(), QRect(110, 110, 60, 14)), c.shown)
            << c.secondsAgo << " s, phase " << c.phase;
    }
}

// On a purple planet the overlay's letters keep their colour and stand on a
// black edge.
TEST(PresentFrame, OverlayTextHasADarkEdgeOverAPurplePlanet)
{
    struct Case {
        bool compressed;
        int phase;
        QRect area;
    };
    // Each box starts one pixel up and left of the text boxes tested above and reaches further, to
    // hold the letters' black edge.
    for (const Case& c : {Case{true, 4, QRect(169, 109, 140, 16)}, Case{false, 1, QRect(109, 109, 70, 16)}}) {
        auto g = MakeFlightGame();
        test::RecordingUi ui;
        g->setUi(&ui);
        const QRgb planet = qRgb(150, 70, 190);
        g->viewBuffer().fill(planet);
        g->TimeCompression = c.compressed ? True16 : False16;
        g->ShowFps = c.compressed ? 0 : 1;
        g->FrameCount = 59;
        g->FpsStartTime = ui.now - 3 / 86400.0;
        g->TickPhase = c.phase;
        PresentFrame(*g);
        const QImage& buffer = g->viewBuffer();
        int letters = 0, edge = 0;
        for (int y = 0; y < buffer.height(); ++y)
            for (int x = 0; x < buffer.width(); ++x) {
                const QRgb p = buffer.pixel(x, y);
                letters += p == qRgb(210, 80, 210);
                edge += p == qRgb(0, 0, 0);
                // Every pixel that differs from the planet colour must lie within the overlay's
                // box.
                if (p != planet) {
                    EXPECT_TRUE(c.area.contains(x, y)) << x << ", " << y;
                }
            }
        EXPECT_GT(letters, 10) << c.compressed;
        EXPECT_GT(edge, 10) << c.compressed;
    }
}

TEST(GetHeadingVector, GivesTheOrdinaryStepOfTheFlownShipsHeading)
{
    auto g = MakeFlightGame();
    // Starting dy and dx at -7 shows both outputs are overwritten: headings 4 and 0 each give (9,
    // 2).
    double dy = -7, dx = -7;
    g->flown().Heading = 4;
    GetHeadingVector(*g, dy, dx);
    EXPECT_EQ(dy, 9);
    EXPECT_EQ(dx, 2);
    g->flown().Heading = 0;
    GetHeadingVector(*g, dy, dx);
    EXPECT_EQ(dy, 9);
    EXPECT_EQ(dx, 2);
}

TEST(ClearFrameBuffer, LaysTheBackdropIntoTheVisibleSquareOnly)
{
    auto g = MakeFlightGame();
    QImage& buffer = g->viewBuffer();
    buffer.fill(qRgb(250, 3, 250));
    ClearFrameBuffer(*g);
    // Pixels just outside the square from 100 to 699, at (99, 99) and (700, 700), keep the fill.
    EXPECT_EQ(buffer.pixel(99, 99), qRgb(250, 3, 250));
    EXPECT_EQ(buffer.pixel(700, 700), qRgb(250, 3, 250));
    int kept = 0;
    // Sampling every seventh pixel inside the square finds none left with the fill colour.
    for (int y = 100; y < 700; y += 7)
        for (int x = 100; x < 700; x += 7)
            kept += buffer.pixel(x, y) == qRgb(250, 3, 250) ? 1 : 0;
    EXPECT_EQ(kept, 0);
}

} // namespace
} // namespace kestrov
