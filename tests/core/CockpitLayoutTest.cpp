/*
 * Checks LayoutCockpit and its callers against screen sizes. The fixture hands a RecordingUi to
 * the game so that the layout reads the display size set by Screen. Layout sets the draw mode and
 * panel side before laying out. The table covers the viewport size, the too-small flag, the forced
 * solid mode, the viewport rectangle, the zoom labels, the cash labels and the side panel. Other
 * tests cover the draw-option lockout, resizing by the window's own size, switching the panel
 * side, and the fixed design rectangles against a 480-pixel screen.
 */
#include "core/CockpitLayout.h"

#include "core/Game.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace kestrov {
namespace {

class CockpitLayoutTest : public ::testing::Test {
protected:
    test::RecordingUi ui;
    std::unique_ptr<Game> g = test::MakeGame();

    void SetUp() override { g->setUi(&ui); }
    // Unhooks the recorder so that the game holds no pointer to it once the test ends.
    void TearDown() override { g->setUi(nullptr); }

    void Screen(int width, int height) { ui.display = DisplayInfo{24, width, height}; }
    void Layout(bool solid, bool panelLeft)
    {
        g->DrawSolid = ToBool16(solid);
        g->CockpitLayout.PanelLeft = panelLeft;
        LayoutCockpit(*g);
    }
    const CockpitLayoutRecord& layout() const { return g->CockpitLayout; }
};

struct LayoutCase {
    const char* name;
    int width, height;
    bool solid, panelLeft;
    // expected
    int viewportMax;
    bool small, solidAfter;
    QRect scr;
    bool zoomLabels;
};

// Prints only the case name so that a failing row is named.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class CockpitLayoutTable : public CockpitLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CockpitLayoutTable, FitsTheScreen)
{
    const LayoutCase& c = GetParam();
    Screen(c.width, c.height);
    Layout(c.solid, c.panelLeft);

    EXPECT_EQ(g->ViewportMax, c.viewportMax);
    EXPECT_EQ(g->ViewportSize, c.viewportMax);
    EXPECT_EQ(g->ScreenTooSmall, ToBool16(c.small));
    EXPECT_EQ(g->DrawSolid, ToBool16(c.solidAfter));
    EXPECT_EQ(layout().scr, c.scr);
    EXPECT_EQ(layout().lblViewPort, QString::number(c.viewportMax));
    EXPECT_EQ(layout().ZoomLabelsVisible, c.zoomLabels);
    // The cash labels sit at the bottom of the panel.
    EXPECT_EQ(layout().lblCashTop, c.height - 17 - 3);
    EXPECT_EQ(layout().lblCashLTop, c.height - 14 - 6);
    // The panel is 202 wide and as tall as the screen, at x 0 on the left or at 1024 - 202 = 822
    // on the right of a 1024 screen.
    EXPECT_EQ(layout().picGTS, QRect(c.panelLeft ? 0 : c.width - 202, 0, 202, c.height));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CockpitLayoutTable,
    ::testing::Values(
        // A small screen forces the solid 400-pixel viewport even when the
        // stretched presentation was chosen.
        LayoutCase{"h480_right", 640, 480, false, false, 400, true, true, {0, 0, 400, 400}, false},
        LayoutCase{"h480_left", 640, 480, false, true, 400, true, true, {640 - 400 - 20, 40, 400, 400}, false},
        LayoutCase{"h594_left_solid", 800, 594, true, true, 400, true, true, {800 - 400 - 20, 40, 400, 400}, false},
        LayoutCase{"h595_is_not_small", 800, 595, true, false, 600, false, true, {0, 0, 600, 600}, false},
        LayoutCase{"h768_solid_right", 1024, 768, true, false, 600, false, true, {0, 0, 600, 600}, false},
        LayoutCase{"h768_solid_left", 1024, 768, true, true, 600, false, true, {1024 - 600 - 4, 0, 600, 600}, false},
        LayoutCase{"h768_stretch_right", 1024, 768, false, false, 768, false, false, {0, 0, 768, 768}, true},
        LayoutCase{"h768_stretch_left", 1024, 768, false, true, 768, false, false, {1024 - 768, 1, 768, 768}, true},
        LayoutCase{"h1080_solid", 1920, 1080, true, false, 600, false, true, {0, 0, 600, 600}, false}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(CockpitLayoutTest, SmallScreenSelectsSolidAndLocksBothDrawButtons)
{
    Screen(640, 480);
    g->options.DrawOption = 1;
    Layout(false, false);
    // A small screen sets the draw option to 0 and disables both buttons, whatever the option was
    // before.
    EXPECT_EQ(g->options.DrawOption, 0);
    EXPECT_FALSE(g->options.DrawOptionsEnabled);
}

TEST_F(CockpitLayoutTest, LargeScreenLeavesTheDrawButtonsAlone)
{
    Screen(1024, 768);
    g->options.DrawOption = 1;
    Layout(false, false);
    EXPECT_EQ(g->options.DrawOption, 1);
    EXPECT_TRUE(g->options.DrawOptionsEnabled);
}

TEST_F(CockpitLayoutTest, ResizedWindowPlacesByItsOwnWidth)
{
    Screen(1024, 768);
    g->CockpitLayout.PanelLeft = true;
    CockpitResized(*g, 900, 700);
    // The viewport is placed from the window width: 900 - 600 - 4 = 296, not the screen's 420.
    EXPECT_EQ(layout().scr, QRect(900 - 600 - 4, 0, 600, 600));
    EXPECT_EQ(layout().picGTS, QRect(0, 0, 202, 700));
    // The cash labels stay at the bottom of the panel, in a window that a
    // desktop's bars keep shorter than the screen too.
    EXPECT_EQ(layout().lblCashTop, 700 - 20);
}

TEST_F(CockpitLayoutTest, PanelSideOptionMovesTheViewportAtOnce)
{
    Screen(1024, 768);
    Layout(true, false);
    // A value of 1 puts the panel on the left and 0 on the right; each of them lays out again at
    // once, so the viewport moves to x 420 and back to 0.
    AlignSidePanel(*g, 1);
    EXPECT_TRUE(layout().PanelLeft);
    EXPECT_EQ(layout().scr.topLeft(), QPoint(420, 0));
    AlignSidePanel(*g, 2); // not a box value: nothing happens
    EXPECT_TRUE(layout().PanelLeft);
    AlignSidePanel(*g, 0);
    EXPECT_FALSE(layout().PanelLeft);
    EXPECT_EQ(layout().scr.topLeft(), QPoint(0, 0));
}

TEST(CockpitDesign, PanelControlsFitAboveTheCashOfA480PixelScreen)
{
    // The cash labels start 20 pixels above the bottom, at 460 on a 480 screen. Each control must
    // end at or above that line and inside the panel width.
    const int cashTop = 480 - 14 - 6;
    for (const QRect& r : {CockpitDesign::lidar, CockpitDesign::picDash, CockpitDesign::picTargetViewer,
                           CockpitDesign::cmdShip, CockpitDesign::imgPilot, CockpitDesign::lblORDERS,
                           CockpitDesign::lblAction, CockpitDesign::Label11}) {
        EXPECT_LE(r.y() + r.height(), cashTop);
        EXPECT_LE(r.x() + r.width(), CockpitDesign::PanelWidth);
    }
}

} // namespace
} // namespace kestrov
