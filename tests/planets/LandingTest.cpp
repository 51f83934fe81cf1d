/*
 * Tests planet motion, discovery, landing, the planet screens and planet drawing. Flight builds a
 * trade game with every planet far off at 100000, 98 in size and unnamed, on a tick that is not
 * the lidar tick and with planet 40 as the current planet. Each case then places only the planets
 * it needs and sets LidarPhase itself when a landing or a blip should happen. UpdatePlanets moves
 * planets by the flown ship's velocity, reveals those inside the view and, on the lidar tick,
 * lands on one inside the landing window. LandOnPlanet fills the planet and trade screens.
 */
#include "planets/Landing.h"

#include "planets/PlanetScreen.h"
#include "planets/TradingFixture.h"
#include "resources/Pictures.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// A trade game in flight: every planet far away and unknown, the ship at
// rest, a recording UI; TickPhase 0 is the lidar tick.
struct Flight {
    std::unique_ptr<Game> g = test::MakeTradeGame();
    test::RecordingUi ui;
    Flight()
    {
        // The UI is attached here and detached in the destructor; since g is declared before ui,
        // ui is destroyed first, and the detach keeps the game from holding a pointer to it.
        g->setUi(&ui);
        for (std::int32_t i = 0; i < PlanetCount; ++i) {
            Planet& p = g->Planets[i];
            p.PosY = p.PosX = 100000;
            p.DrawSize = 98;
            p.Name = UnknownPlanetName(i);
        }
        g->TickPhase = 5;
        // With planet 40 current, landedOn(i) for any planet a case places is true only after a
        // landing.
        g->CurPlanet = 40;
    }
    ~Flight() { g->setUi(nullptr); }
    Planet& place(std::int32_t i, double y, double x)
    {
        Planet& p = g->Planets[i];
        p.PosY = y;
        p.PosX = x;
        return p;
    }
    bool known(std::int32_t i) const { return g->Planets[i].Name == g->Planets[i].RealName; }
    bool landedOn(std::int32_t i) const { return g->CurPlanet == i; }
};

} // namespace

TEST(Landing, PlanetsMoveWithTheFlownShip)
{
    Flight f;
    f.place(3, 1000, 2000);
    f.g->Planets[4].Active = 0;
    f.g->flown().VelY = 2.5;
    f.g->flown().VelX = -1;
    UpdatePlanets(*f.g);
    // Each active planet is shifted by the ship's velocity: 1000 + 2.5 and 2000 - 1.
    EXPECT_DOUBLE_EQ(f.g->Planets[3].PosY, 1002.5);
    EXPECT_DOUBLE_EQ(f.g->Planets[3].PosX, 1999);
    EXPECT_DOUBLE_EQ(f.g->Planets[4].PosY, 100000); // inactive: left alone
}

TEST(Landing, PlanetsAreDiscoveredInsideTheRevealWindow)
{
    // -(DrawSize + ViewMargin) to ViewSize on both axes, bounds included.
    struct Case {
        double y, x;
        std::int32_t size;
        bool revealed;
    };
    // The cases put the margin at 100: -198 = -(98 + 100) and -394 = -(294 + 100) are still
    // revealed, while half a unit further out, or past the 600 view, is not.
    const Case cases[] = {
        {-198, 600, 98, true},   {600, -198, 98, true},   {-198.5, 0, 98, false},
        {0, 600.5, 98, false},   {-394, 0, 294, true},    {-394.5, 0, 294, false},
    };
    for (const Case& c : cases) {
        Flight f;
        f.place(7, c.y, c.x).DrawSize = c.size;
        UpdatePlanets(*f.g);
        EXPECT_EQ(f.known(7), c.revealed) << c.y << "," << c.x;
    }
}

TEST(Landing, TheLandingWindowAtTheLidarTick)
{
    struct Case {
        std::int32_t viewSize, size;
        double y, x;
        bool lands;
    };
    // The landing bounds are exclusive: at a 600 view and size 98, 202 and 275 fail while 202.01
    // and 274.99 land; the larger sizes and the 400 view shift the window.
    const Case cases[] = {
        {600, 98, 240, 240, true},    {600, 98, 202, 240, false}, {600, 98, 202.01, 240, true},
        {600, 98, 240, 275, false},   {600, 98, 274.99, 240, true}, {600, 196, 104.5, 104.5, true},
        {600, 196, 104, 200, false},  {600, 294, 6.5, 274.5, true}, {400, 98, 102.5, 174.5, true},
        {400, 98, 175, 140, false},
    };
    for (const Case& c : cases) {
        Flight f;
        f.g->ViewSize = c.viewSize;
        f.g->flown().IlsOn = 1;
        f.place(9, c.y, c.x).DrawSize = c.size;
        f.g->TickPhase = LidarPhase;
        UpdatePlanets(*f.g);
        EXPECT_EQ(f.landedOn(9), c.lands) << c.viewSize << " " << c.size << " " << c.y << "," << c.x;
        // Each landing opens exactly one screen; a miss opens none.
        EXPECT_EQ(f.ui.screens.size(), c.lands ? 1u : 0u);
    }
    // The same placement that lands on the lidar tick does nothing on tick 5.
    Flight f; // not on another tick
    f.g->flown().IlsOn = 1;
    f.place(9, 240, 240);
    UpdatePlanets(*f.g);
    EXPECT_FALSE(f.landedOn(9));
}

TEST(Landing, TheLandingSystemOrTheAutopilotTargetPermitsIt)
{
    struct Case {
        std::int16_t ils;
        std::int32_t autopilot, target;
        bool lands;
    };
    // ILS alone lands whatever the target; the autopilot lands only when its target is planet 9;
    // with both on, a different target blocks the landing.
    const Case cases[] = {
        {0, 0, 9, false}, {1, 0, 999, true}, {1, 1, 8, false}, {0, 1, 9, true},
    };
    for (const Case& c : cases) {
        Flight f;
        f.g->flown().IlsOn = c.ils;
        f.g->flown().AutopilotOn = c.autopilot;
        f.g->flown().Target = c.target;
        f.place(9, 240, 240);
        f.g->TickPhase = LidarPhase;
        UpdatePlanets(*f.g);
        EXPECT_EQ(f.landedOn(9), c.lands);
    }
}

TEST(Landing, ALandingPreparesThePlanetAndTradeScreens)
{
    Flight f;
    f.g->flown().Fuel = 500;
    test::Load(*f.g, 0, 2);
    LandOnPlanet(*f.g, 12);
    EXPECT_EQ(f.g->CurPlanet, 12);
    EXPECT_TRUE(f.known(12));
    // Topping 500 up to the 1000 tank charges $500, leaving $3500, and queues a message naming the
    // charge.
    EXPECT_DOUBLE_EQ(f.g->flown().Fuel, 1000); // topped off
    EXPECT_EQ(f.g->Cash, Currency(3500));
    EXPECT_EQ(f.g->MessageQueue[0], QStringLiteral("Lark: topping off tanks -- fuel cost was $500.00"));
    EXPECT_EQ(f.g->TradeCenter.lblCash, QStringLiteral("$3,500.00"));
    // The two loaded units give two rows on the ship side, while the station side lists every
    // commodity.
    EXPECT_EQ(f.g->TradeCenter.Ship.size(), 2);
    EXPECT_EQ(f.g->TradeCenter.Station.size(), CommodityCount);
    EXPECT_EQ(f.ui.screens, std::vector<ScreenId>{ScreenId::Planet});
    // Each store front copies its store's name and picture; a store with no name gets the "Empty
    // Storefront" tooltip.
    for (std::int32_t i = 0; i < StoresPerPlanet; ++i) {
        const Store& store = f.g->Planets[12].Stores[i];
        const StoreFrontView& front = f.g->PlanetScreen.Fronts[i];
        EXPECT_EQ(front.Name, store.Name);
        EXPECT_EQ(front.Picture, store.Picture);
        EXPECT_EQ(front.ToolTip, store.Name.isEmpty() ? QStringLiteral("Empty Storefront")
                                                      : QStringLiteral("Click to visit ") + store.Name);
    }
}

TEST(Landing, CaptionsByColonyKind)
{
    struct Case {
        std::int32_t kind;
        QString planet, trade;
    };
    const Case cases[] = {
        {ColonyIndustrial, QStringLiteral("Tau Spaceport"), QStringLiteral("Tau Trade Center")},
        {ColonyFarming, QStringLiteral("Tau Farming Colony"), QStringLiteral("Tau Farmers Market")},
        {ColonyMining, QStringLiteral("Tau Mining Colony"), QStringLiteral("Tau Trade Center")},
        {4, QStringLiteral("<select planet>"), QString()}, // not set
    };
    for (const Case& c : cases) {
        Flight f;
        f.g->Planets[5].Kind = c.kind;
        f.g->Planets[5].Name = QStringLiteral("Tau"); // the name at the moment of landing
        LandOnPlanet(*f.g, 5);
        EXPECT_EQ(f.g->PlanetScreen.lblPlanet, c.planet);
        EXPECT_EQ(f.g->TradeCenter.lblPlanet, c.trade);
    }
}

TEST(Landing, PlanetPictures)
{
    ASSERT_EQ(Pictures().count(QStringLiteral("imlSt1")), 29);
    struct Case {
        std::int32_t planet, space, screens;
    };
    // The cases show the space picture running up to 29 while the screen picture falls back to 1
    // from planet 28 on.
    for (const Case c : {Case{0, 1, 1}, Case{27, 28, 28}, Case{28, 29, 1}, Case{35, 1, 1}}) {
        EXPECT_EQ(PlanetPictureInSpace(c.planet), c.space);
        EXPECT_EQ(PlanetPictureOnScreens(c.planet), c.screens);
        Flight f;
        LandOnPlanet(*f.g, c.planet);
        EXPECT_EQ(f.g->PlanetScreen.imgplanet, (PictureRef{QStringLiteral("imlSt1"), c.screens}));
        EXPECT_EQ(f.g->TradeCenter.imgPlanet, (PictureRef{QStringLiteral("imlSt1"), c.screens}));
    }
}

TEST(Landing, TheShipIsStoppedAfterTheLaunch)
{
    Flight f;
    Ship& s = f.g->flown();
    s.IlsOn = 1;
    s.ThrustMode = ThrustForward;
    s.VelY = 0.5;
    s.VelX = -0.25;
    f.g->TurnCmd = TurnClockwise;
    f.g->Cockpit.lblGearColor = SwitchOnColor;
    f.place(9, 240, 240);
    f.place(10, 240, 5000); // shifted after the landing with the stopped ship's velocity
    f.g->TickPhase = LidarPhase;
    struct {
        double y = 0, x = 0;
    } seen;
    // The hook records the velocity while the planet screen opens, so the test can tell the ship
    // is stopped only afterwards.
    f.ui.onOpenScreen = [&](ScreenId) { seen.y = f.g->flown().VelY;
        seen.x = f.g->flown().VelX;
     };
    UpdatePlanets(*f.g);
    EXPECT_EQ(seen.y, 0.5); // still moving while the planet screen is up
    EXPECT_EQ(s.ThrustMode, ThrustOff);
    EXPECT_EQ(f.g->TurnCmd, TurnNone);
    EXPECT_EQ(s.VelY, 0);
    EXPECT_EQ(s.VelX, 0);
    EXPECT_EQ(s.AutopilotOn, 0);
    EXPECT_EQ(s.IlsOn, 0);
    EXPECT_EQ(f.g->Cockpit.lblGearColor, SwitchOffColor);
    // Planet 10 comes later in the pass and is shifted by the already zeroed velocity, so its x
    // stays 5000.
    EXPECT_DOUBLE_EQ(f.g->Planets[10].PosX, 5000);
}

TEST(Landing, OnlyARunningRouteWithWaypointsSkipsThePlanetScreen)
{
    struct Case {
        Bool16 running;
        std::int32_t count;
        bool screen;
    };
    // Only a running route with at least one waypoint skips the screen; either condition alone
    // does not.
    for (const Case c : {Case{True16, 1, false}, Case{True16, 0, true}, Case{False16, 2, true}}) {
        Flight f;
        Ship& s = f.g->flown();
        s.AutopilotOn = 1;
        s.Target = 9;
        s.VelY = 0.5;
        s.Route.Running = c.running;
        s.Route.Count = c.count;
        f.place(9, 240, 240);
        f.g->TickPhase = LidarPhase;
        UpdatePlanets(*f.g);
        EXPECT_TRUE(f.landedOn(9));
        EXPECT_TRUE(f.known(9));
        EXPECT_EQ(f.ui.screens.size(), c.screen ? 1u : 0u) << c.running << " " << c.count;
        // When the screen is skipped the autopilot stays on and the ship keeps its speed.
        EXPECT_EQ(s.AutopilotOn, c.screen ? 0 : 1);
        EXPECT_EQ(s.VelY, c.screen ? 0 : 0.5);
    }
}

TEST(Landing, PlainPlanetsNeedACornerInsideTheBuffer)
{
    Flight f;
    QImage& view = f.g->viewBuffer();
    view.fill(Qt::black);
    const QRgb black = QColor(Qt::black).rgb();
    // The arguments are x, y and size: an image at x 0 or y -0.5 is not drawn, and the checked
    // pixels lie where each image would have fallen.
    DrawPlanetImage(*f.g, 2, 0, 150, 98); // x at 0: nothing
    DrawPlanetImage(*f.g, 2, 150, -0.5, 98);
    EXPECT_EQ(view.pixel(50, 160), black);
    EXPECT_EQ(view.pixel(160, 50), black);
    // Drawn at its own width, the image at x 150.5 covers x 200 but not x 300, though 294 is asked
    // for.
    DrawPlanetImage(*f.g, 2, 150.5, 300, 294); // own size, whatever the size
    EXPECT_NE(view.pixel(200, 350), black);
    EXPECT_EQ(view.pixel(300, 350), black);
}

TEST(Landing, BigPlanetsAreStretchedAndClipped)
{
    Flight f;
    f.g->options.BigPlanets = 1;
    QImage& view = f.g->viewBuffer();
    view.fill(Qt::white);
    const QRgb white = QColor(Qt::white).rgb();
    // Big planets are stretched to the draw size: 300 + 196 = 496, so x 495 is covered and 497 is
    // not.
    DrawPlanetImage(*f.g, 2, 300, 300, 196);
    EXPECT_EQ(f.g->PlanetBufferImage, 2);
    EXPECT_NE(view.pixel(300, 300), white); // opaque square
    EXPECT_NE(view.pixel(495, 495), white);
    EXPECT_EQ(view.pixel(497, 300), white);
    // At x -100 and y -50 the 196 square reaches x 95 and y 145 and is cut off at the buffer's
    // edges.
    DrawPlanetImage(*f.g, 3, -100, -50, 196); // clipped at the left and top edges
    EXPECT_EQ(f.g->PlanetBufferImage, 3);
    EXPECT_NE(view.pixel(0, 0), white);
    EXPECT_NE(view.pixel(95, 145), white);
    EXPECT_EQ(view.pixel(97, 100), white);
    EXPECT_EQ(view.pixel(50, 147), white);
}

TEST(Landing, LidarBlipsAndTheFirstHover)
{
    Flight f;
    f.g->LidarRange = 140;
    f.g->LidarBuffer.fill(Qt::black);
    f.g->TickPhase = LidarPhase;
    // lidar x = (PosX - 100 - 48) / 70 + 50
    f.place(3, 148 + 70 * 10, 148 - 70 * 20); // (y 60, x 30)
    // Planet 4 takes the same blip as planet 3: y (848 - 148) / 70 + 50 = 60 and x (-1252 - 148) /
    // 70 + 50 = 30.
    f.place(4, 148 + 70 * 10, 148 - 70 * 20);
    // The mouse sits one pixel off the blip and still counts as hovering it.
    f.g->LidarMouseY = 61;
    f.g->LidarMouseX = 29;
    f.g->LidarHover = HoverNone;
    UpdatePlanets(*f.g);
    EXPECT_EQ(f.g->LidarBuffer.pixel(30, 60), QColor(190, 190, 190).rgb());
    // The hover holds the planet's index plus one, and a later planet at the same spot does not
    // replace the first.
    EXPECT_EQ(f.g->LidarHover, 4); // planet 3, the first in the pass
    f.g->LidarBuffer.fill(Qt::black);
    f.g->TickPhase = 4;
    UpdatePlanets(*f.g);
    EXPECT_EQ(f.g->LidarBuffer.pixel(30, 60), QColor(Qt::black).rgb()); // lidar ticks only
}

TEST(Landing, StoreFrontsOpenByKind)
{
    Flight f;
    f.g->CurPlanet = 0;
    Planet& p = f.g->Planets[0];
    // An empty store sets CurStore but opens no screen; a trade store opens the trade screen and a
    // casino opens the casino screen.
    p.Stores[3].Kind = StoreEmpty;
    p.Stores[4].Kind = StoreTrade;
    p.Stores[5].Kind = StoreCasino;
    VisitStore(*f.g, 3);
    EXPECT_EQ(f.g->CurStore, 3);
    EXPECT_TRUE(f.ui.screens.empty());
    VisitStore(*f.g, 4);
    EXPECT_EQ(f.g->CurStore, 4);
    EXPECT_EQ(f.ui.screens, std::vector<ScreenId>{ScreenId::PlanetTrade});
    VisitStore(*f.g, 5);
    EXPECT_EQ(f.g->CurStore, 5);
    EXPECT_EQ(f.ui.screens, (std::vector<ScreenId>{ScreenId::PlanetTrade, ScreenId::Casino}));
}

TEST(Landing, LaunchUnloadsTheTradeCenterAndShowsTheCash)
{
    Flight f;
    f.g->Cash = Currency(1234);
    // Launching unloads the trade screen and writes the cash to the cockpit label with separators.
    LaunchFromPlanet(*f.g);
    EXPECT_TRUE(f.ui.screenOps.contains(QStringLiteral("unload PlanetTrade")));
    EXPECT_EQ(f.g->Cockpit.lblCash, QStringLiteral("$1,234.00"));
}
