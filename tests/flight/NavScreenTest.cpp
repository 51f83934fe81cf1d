/*
 * Tests the navigation screen: the projection between map pixels and view offsets, the map pass
 * that plots planets and the ship's mark, hover and click picking on the map and the planet tree,
 * the range label, activation, the zoom slider and the autopilot switch. The NavMap fixture opens
 * the screen over a trading game, pushes every planet far away and lays out the map. placeOnMap
 * inverts the projection to put a planet on a chosen pixel, and pass repeats one tick's map work
 * in order. Hover results appear only after a pass, so tests move the cursor, run a pass, then
 * read NavHover or click.
 */
#include "flight/NavScreen.h"

#include "core/Lidar.h"
#include "flight/TargetInfo.h"
#include "planets/Landing.h"
#include "planets/TradingFixture.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

constexpr QRgb ShipMark = 0xFFBE0000;   // RGB(190, 0, 0)
constexpr QRgb PlanetDot = 0xFFBEBEBE;  // RGB(190, 190, 190)
constexpr QRgb TargetLine = 0xFF5A5A5A; // RGB(90, 90, 90)

// The navigation screen open over a game in flight: every planet far away,
// a map of 800 x 500 (the ship's mark at (400, 250)), zoom 200 (a map
// pixel is 100 view pixels), no lidar tick.
struct NavMap {
    std::unique_ptr<Game> g = test::MakeTradeGame();
    test::RecordingUi ui;
    NavMap(int width = 800, int height = 500)
    {
        g->setUi(&ui);
        for (std::int32_t i = 0; i < PlanetCount; ++i) {
            Planet& p = g->Planets[i];
            // Planets at 1.0e7 project far off the map, so only planets placed by a test are
            // plotted.
            p.PosY = p.PosX = 1.0e7;
        }
        g->TickPhase = 5;
        g->NavZoom = 200;
        g->NavScreenOpen = True16;
        LayoutNavMap(*g, width, height);
    }
    // The body runs before the members are destroyed, and ui is destroyed before g, so the pointer
    // is cleared first to keep g from holding a dangling UI.
    ~NavMap() { g->setUi(nullptr); }
    // Puts planet i where the map shows it at (x, y).
    void placeOnMap(std::int32_t i, int x, int y)
    {
        Planet& p = g->Planets[i];
        const QPointF offset = NavMapOffset(*g, x, y);
        // Adding ViewMargin + 48 to the offset from NavMapOffset gives the position that a pass
        // plots at (x, y), as the dot checks in the wide-map test confirm.
        p.PosX = offset.x() + g->ViewMargin + 48;
        p.PosY = offset.y() + g->ViewMargin + 48;
    }
    // One map pass as the tick runs it: cleared, planets plotted, finished.
    void pass()
    {
        // The order matters: the buffer is cleared, UpdatePlanets plots the planets, then
        // DrawNavMap finishes the frame and counts it.
        g->NavBuffer.fill(Qt::black);
        UpdatePlanets(*g);
        DrawNavMap(*g);
    }
    QRgb shown(int x, int y) const { return g->NavScreen.buffer.pixel(x, y); }
};

} // namespace

TEST(NavMap, ProjectionPutsTheShipAtTheCentreOfBothAxes)
{
    NavMap m(800, 500);
    // On an 800 x 500 map the centre is (400, 250).
    EXPECT_EQ(m.g->NavCentre, 400);
    EXPECT_EQ(m.g->NavCentreY, 250);
    const struct {
        std::int32_t zoom;
        double dy, dx;
        QPoint at;
    } cases[] = {
        {200, 0, 0, {400, 250}},
        {200, -500, 1000, {410, 245}},
        {200, 50, 150, {402, 250}}, // 1.5 and 0.5 round to even
        {10000, 12000, -30000, {394, 252}},
        {100, 100, 100, {402, 252}},
    };
    // Traced at zoom 200, where a map pixel is 100 view pixels: (-500, 1000) becomes 250 - 5 and
    // 400 + 10. At zoom 10000, 12000 / 5000 = 2.4 rounds to 2 and -30000 / 5000 = -6. The round
    // trip through NavMapOffset must land on the same pixel.
    for (const auto& c : cases) {
        m.g->NavZoom = c.zoom;
        EXPECT_EQ(NavMapPoint(*m.g, c.dy, c.dx), c.at) << c.zoom << " " << c.dy << " " << c.dx;
        const QPointF back = NavMapOffset(*m.g, c.at.x(), c.at.y());
        EXPECT_EQ(NavMapPoint(*m.g, back.y(), back.x()), c.at);
    }
}

TEST(NavMap, AWideMapKeepsTheShipMarkAndPlanetsOnTheMap)
{
    NavMap m(1000, 300);
    m.placeOnMap(3, 520, 150);  // level with the ship
    m.placeOnMap(4, 600, 290);  // near the bottom edge: still on the map
    m.pass();
    // The ship's mark is a plus of five pixels around the centre (500, 150) of a 1000 x 300 map.
    for (const QPoint p : {QPoint(500, 150), QPoint(499, 150), QPoint(501, 150), QPoint(500, 149), QPoint(500, 151)})
        EXPECT_EQ(m.shown(p.x(), p.y()), ShipMark) << p.x() << "," << p.y();
    EXPECT_EQ(m.shown(520, 150), PlanetDot);
    EXPECT_EQ(m.shown(600, 290), PlanetDot);
    // One pass counts one frame and asks the UI to refresh the nav screen.
    EXPECT_EQ(m.g->NavScreen.MapFrames, 1u);
    EXPECT_TRUE(m.ui.screenOps.contains("refresh Nav"));
}

TEST(NavMap, AClickOnADrawnPlanetPicksIt)
{
    NavMap m;
    m.placeOnMap(3, 430, 220);
    m.g->Planets[3].Kind = ColonyMining;
    // The cursor is 2.4 pixels off the planet on each axis, and the hover still finds it. Hover is
    // set only in the following pass, as the planet index plus one.
    NavMouseMoved(*m.g, 432.4, 217.6); // a few pixels beside it
    m.pass();
    EXPECT_EQ(m.g->NavHover, 4);
    NavMapClicked(*m.g, 432, 218);
    EXPECT_EQ(m.g->flown().Target, 3);
    const QString& name = m.g->Planets[3].Name;
    EXPECT_TRUE(name.startsWith("Unknown"));
    EXPECT_EQ(m.g->Cockpit.lblNAV, name);
    EXPECT_EQ(m.g->NavScreen.lblNAV, name);
    EXPECT_EQ(m.g->NavScreen.lblPtype, ""); // an unknown planet's kind is not told
    EXPECT_EQ(m.g->NavScreen.imgTarget, (PictureRef{"imlSt1", 4}));

    // Known, the same click tells its kind; the target line now ends by it.
    m.g->Planets[3].Name = m.g->Planets[3].RealName;
    m.pass();
    NavMapClicked(*m.g, 432, 218);
    EXPECT_EQ(m.g->NavScreen.lblPtype, "Mining Colony");
    EXPECT_EQ(m.g->flown().Target, 3); // clicked again, the target stays the planet
    m.pass();
    const QPoint end = NavMapDestination(*m.g);
    EXPECT_LE(std::abs(end.x() - 430), 2);
    EXPECT_LE(std::abs(end.y() - 220), 2);
    // Counts the grey target-line pixels in the box between the mark at (400, 250) and the planet.
    int linePixels = 0;
    for (int y = 215; y <= 250; ++y)
        for (int x = 400; x <= 435; ++x)
            linePixels += m.shown(x, y) == TargetLine ? 1 : 0;
    EXPECT_GE(linePixels, 25); // about 36 pixels from the mark to the planet
}

TEST(NavMap, TheHoverLastsOnlyAsLongAsTheCursorIsOnThePlanet)
{
    NavMap m;
    m.placeOnMap(3, 430, 220);
    NavMouseMoved(*m.g, 430, 220);
    m.pass();
    EXPECT_EQ(m.g->NavHover, 4);
    NavMouseMoved(*m.g, 100, 100);
    m.pass();
    // Moving away resets the hover at the next pass, so the click then sets a free point exactly
    // at the cursor.
    EXPECT_EQ(m.g->NavHover, HoverNone);
    NavMapClicked(*m.g, 100, 100);
    EXPECT_EQ(m.g->flown().Target, TargetNone);
    EXPECT_EQ(NavMapDestination(*m.g), QPoint(100, 100));
}

TEST(NavMap, AClickOnEmptySpacePicksThePointUnderTheCursor)
{
    for (std::int32_t zoom : {200, 1000, 10000}) {
        NavMap m(900, 600);
        // Planet 0 gets fractional coordinates, and the free destination must still land exactly
        // on the clicked pixel.
        m.g->Planets[0].PosY = -12345.25;
        m.g->Planets[0].PosX = 6789.5;
        NavZoomChanged(*m.g, zoom);
        m.g->flown().Target = 5;
        m.g->NavScreen.imgTarget = {"imlSt1", 6};
        m.g->Cockpit.imgTarget = {"imlSt1", 6};
        for (const QPoint click : {QPoint(120, 80), QPoint(451, 300), QPoint(880, 590)}) {
            NavMapClicked(*m.g, click.x(), click.y());
            EXPECT_EQ(m.g->flown().Target, TargetNone);
            // At each zoom the free destination projects back onto the clicked pixel, and any
            // earlier target and images are cleared.
            EXPECT_EQ(NavMapDestination(*m.g), click) << zoom;
            EXPECT_EQ(m.g->Cockpit.lblNAV, FreePointCaption(*m.g));
            EXPECT_EQ(m.g->NavScreen.lblNAV, FreePointCaption(*m.g));
            EXPECT_TRUE(m.g->Cockpit.imgTarget.empty());
            EXPECT_TRUE(m.g->NavScreen.imgTarget.empty());
        }
    }
}

TEST(NavMap, ATreeClickTargetsThePlanetWithItsLabels)
{
    NavMap m;
    Planet& p = m.g->Planets[11];
    p.Name = p.RealName;
    p.Kind = ColonyFarming;
    // A tree click targets by planet index and, like a map hover, sets NavHover to the index plus
    // one while blanking the range.
    NavNodeClicked(*m.g, 11);
    const Ship& ship = m.g->flown();
    EXPECT_EQ(ship.Target, 11);
    EXPECT_EQ(m.g->NavHover, 12);
    EXPECT_EQ(m.g->NavScreen.lblRange, "range:    ");
    EXPECT_EQ(m.g->Cockpit.lblNAV, p.Name);
    EXPECT_EQ(m.g->NavScreen.lblNAV, p.Name);
    EXPECT_EQ(m.g->NavScreen.lblPtype, "Farming Colony");
    EXPECT_EQ(m.g->NavScreen.imgTarget, (PictureRef{"imlSt1", 12}));
    // This uses the same formula as a lidar planet pick: the planet minus planet 0 minus the ship,
    // plus the margin and 185 in y or 175 in x.
    EXPECT_DOUBLE_EQ(ship.DestY, p.PosY - m.g->Planets[0].PosY - ship.PosX + m.g->ViewMargin + 185);
    EXPECT_DOUBLE_EQ(ship.DestX, p.PosX - m.g->Planets[0].PosX - ship.PosX + m.g->ViewMargin + 175);

    // A kind outside the three leaves the label as it was.
    m.g->Planets[12].Kind = 0;
    NavNodeClicked(*m.g, 12);
    EXPECT_EQ(m.g->NavScreen.lblPtype, "Farming Colony");
    // A tag that names no planet changes nothing.
    NavNodeClicked(*m.g, 41);
    // The target stays at 12 from the earlier click.
    EXPECT_EQ(ship.Target, 12);
}

TEST(NavMap, TheRangeLineFollowsTheTargetWhileOpen)
{
    NavMap m;
    // The distance from (0, 0) to (3000, 4000) is 5000, printed with a thousands separator.
    ShowTargetRange(*m.g, 0, 0, 3000, 4000);
    EXPECT_EQ(m.g->NavScreen.lblRange, "range: 5,000");
    m.g->NavScreenOpen = False16;
    // With the screen closed, only the cockpit's label follows the target; the nav label keeps
    // 5,000.
    ShowTargetRange(*m.g, 0, 0, 30, 40);
    EXPECT_EQ(m.g->NavScreen.lblRange, "range: 5,000");
    EXPECT_EQ(m.g->Cockpit.lblRange, "range: 50");
}

TEST(NavMap, OpeningWithoutATargetLeavesTheDestinationAlone)
{
    NavMap m;
    m.g->NavScreenOpen = False16;
    m.g->flown().Target = TargetNone;
    // Loading and then activating with no target sets the defaults: no hover, placeholder labels,
    // and zoom 200 on both the label and the slider.
    NavScreenLoaded(*m.g);
    NavScreenActivated(*m.g);
    EXPECT_EQ(m.g->NavScreenOpen, True16);
    EXPECT_EQ(m.g->NavHover, HoverNone);
    EXPECT_EQ(m.g->NavScreen.lblNAV, "<select destination>");
    EXPECT_EQ(m.g->NavScreen.lblPtype, "Planet Type: <N/A>");
    EXPECT_EQ(m.g->NavScreen.lblZoom, "Zoom: 200");
    EXPECT_EQ(m.g->NavScreen.Slider1, 200);

    m.g->flown().Target = 0;
    m.g->Planets[0].Kind = ColonyIndustrial;
    NavScreenActivated(*m.g);
    // With planet 0 targeted, activation hovers it (index plus one) and fills its labels and the
    // tree.
    EXPECT_EQ(m.g->NavHover, 1);
    EXPECT_EQ(m.g->NavScreen.lblNAV, m.g->Planets[0].Name);
    EXPECT_EQ(m.g->NavScreen.lblPtype, "Industrialized");
    EXPECT_FALSE(m.g->NavScreen.Tree.isEmpty());

    NavScreenDeactivated(*m.g);
    // Deactivating is what clears NavScreenOpen.
    EXPECT_EQ(m.g->NavScreenOpen, False16);
}

TEST(NavMap, TheSliderSetsTheZoom)
{
    NavMap m;
    const struct {
        std::int32_t value;
        const char* label;
    } cases[] = {{10000, "Zoom: 10000"}, {100, "Zoom: 100"}, {2550, "Zoom: 2550"}};
    for (const auto& c : cases) {
        NavZoomChanged(*m.g, c.value);
        EXPECT_EQ(m.g->NavZoom, c.value);
        EXPECT_EQ(m.g->NavScreen.lblZoom, c.label);
    }
    // One map pixel covers NavZoom / 2 view pixels.
    NavZoomChanged(*m.g, 10000);
    // At zoom 10000 a map pixel covers 5000, so 5000 to the right is one pixel past 400.
    EXPECT_EQ(NavMapPoint(*m.g, 0, 5000), QPoint(401, 250));
}

TEST(NavMap, TheAutoLabelSwitchesOnlyTheAutopilot)
{
    NavMap m;
    Ship& ship = m.g->flown();
    const struct {
        std::int32_t before, after;
    } cases[] = {{1, 0}, {0, 1}, {5, 1}};
    // Only a value of 1 turns the autopilot off; 0 and any other value, such as 5, become 1.
    // Thrust mode and the running route stay as set, and both labels take the clicked colour
    // whatever colour they had before.
    for (const auto& c : cases) {
        ship.AutopilotOn = c.before;
        ship.ThrustMode = ThrustForwardAlt;
        ship.Route.Running = True16;
        m.g->Cockpit.lblAutopilotColor = SwitchOffColor;
        ToggleNavAutopilot(*m.g);
        EXPECT_EQ(ship.AutopilotOn, c.after);
        EXPECT_EQ(ship.ThrustMode, ThrustForwardAlt);
        EXPECT_EQ(ship.Route.Running, True16);
        EXPECT_EQ(m.g->Cockpit.lblAutopilotColor, SwitchClickedColor);
        EXPECT_EQ(m.g->NavScreen.lblAutopilotColor, SwitchClickedColor);
    }
}
