// The texts over the space view (the message lines, the time-compression
// caption, the frame rate) each have a black edge: no text's edge may cover
// a letter of another, wherever they come near.

#include "core/Game.h"
#include "core/Messages.h"
#include "flight/SpaceView.h"
#include "support/GameFontsInstalled.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrov {
namespace {

using test::RecordingUi;

enum class Caption { None, TimeCompression, FrameRate };

constexpr QRgb Backdrop = 0xFFF0E6C8;      // a bright planet behind the texts
constexpr QRgb Black = 0xFF000000;         // where only letters show
constexpr QRgb MessageLetters = 0xFFBEBEBE; // RGB(190, 190, 190)
constexpr QRgb CaptionLetters = 0xFFD250D2; // RGB(210, 80, 210)

// The view after the message step and the presentation of one frame: the
// queue holds `lines` (an empty one is a free line) and the presentation
// adds the caption, over the backdrop.
QImage View(const std::vector<QString>& lines, Caption caption, QRgb backdrop = Backdrop)
{
    RecordingUi ui;
    auto g = test::MakeGame();
    g->setUi(&ui);
    g->ViewBuffer[0] = QImage(800, 800, QImage::Format_RGB32);
    g->ViewBuffer[0].fill(backdrop);
    for (std::size_t i = 0; i < lines.size(); ++i)
        g->MessageQueue[static_cast<std::int32_t>(i)] = lines[i];
    g->DayCountdown = MessageScrollCountdown; // the frame of the daily scroll
    g->TickPhase = 2;
    DrawMessages(*g);
    if (caption == Caption::TimeCompression) {
        g->TimeCompression = True16;
        g->TickPhase = 4;
    } else if (caption == Caption::FrameRate) {
        g->ShowFps = 1;
        g->TickPhase = 1;
        ui.now = 1000.0;
        g->FpsStartTime = ui.now - 10.0 / 86400.0;
        g->FrameCount = 1234;
    }
    PresentFrame(*g);
    g->setUi(nullptr);
    return g->ViewBuffer[0].copy();
}

struct OverlapCase {
    std::string name;
    std::vector<QString> lines;
    Caption caption;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

const QString Shortage = QStringLiteral("[3000.014] Shortage of Hydrogen Fuel reported at Vexil Prime");

const OverlapCase kCases[] = {
    {"time_compression_over_the_first_line", {Shortage}, Caption::TimeCompression},
    {"frame_rate_over_the_first_line", {Shortage}, Caption::FrameRate},
    {"a_line_under_the_descenders_of_the_one_above",
     {QStringLiteral("[3000.013] gypsy jugs; quiz pyjamas"), Shortage}, Caption::None},
    {"all_of_them", {QStringLiteral("[3000.013] gypsy jugs; quiz pyjamas"), Shortage, Shortage},
     Caption::TimeCompression},
};

class ViewTexts : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ViewTexts, NoEdgeCoversALetter)
{
    KESTROV_REQUIRE_GAME_FONTS();
    const OverlapCase& c = GetParam();
    const QImage together = View(c.lines, c.caption);

    // Each text alone: the pixels wholly of its letter colour must keep
    // that colour when the others are drawn too.
    struct Alone {
        QImage view;
        QImage onBlack;
        QRgb letters;
    };
    std::vector<Alone> alone;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        std::vector<QString> one(c.lines.size());
        one[i] = c.lines[i];
        alone.push_back({View(one, Caption::None), View(one, Caption::None, Black), MessageLetters});
    }
    if (c.caption != Caption::None)
        alone.push_back({View({}, c.caption), View({}, c.caption, Black), CaptionLetters});

    // Where another text has ink of its own (its letters drawn alone on
    // black), its letters may lie over these: texts that touch overlap.
    const auto inkOfAnother = [&](std::size_t k, int x, int y) {
        for (std::size_t j = 0; j < alone.size(); ++j)
            if (j != k && alone[j].onBlack.pixel(x, y) != 0xFF000000u)
                return true;
        return false;
    };
    int letterPixels = 0;
    for (std::size_t k = 0; k < alone.size(); ++k) {
        const Alone& a = alone[k];
        int covered = 0;
        for (int y = 0; y < a.view.height(); ++y)
            for (int x = 0; x < a.view.width(); ++x) {
                if (a.view.pixel(x, y) != a.letters || inkOfAnother(k, x, y))
                    continue;
                ++letterPixels;
                if (together.pixel(x, y) != a.letters)
                    ++covered;
            }
        EXPECT_EQ(covered, 0) << "text " << k;
    }
    EXPECT_GT(letterPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Overlaps, ViewTexts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The texts are stamped over their edges as before: on the bright backdrop
// every text shows a black edge, and the letters of the frame drawn whole
// are those of each text drawn alone.
TEST(ViewTextsEdges, EveryTextKeepsItsEdge)
{
    KESTROV_REQUIRE_GAME_FONTS();
    for (const Caption caption : {Caption::None, Caption::TimeCompression, Caption::FrameRate}) {
        const QImage view = View({Shortage}, caption);
        int black = 0;
        for (int y = 100; y < 140; ++y)
            for (int x = 100; x < 400; ++x)
                black += view.pixel(x, y) == 0xFF000000u ? 1 : 0;
        EXPECT_GT(black, 100) << static_cast<int>(caption);
    }
}

} // namespace
} // namespace kestrov
