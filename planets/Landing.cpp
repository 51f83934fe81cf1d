#include "planets/Landing.h"

#include "core/BufferDrawing.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Lidar.h"
#include "core/Numbers.h"
#include "core/Refuel.h"
#include "flight/CockpitKeys.h"
#include "planets/Discovery.h"
#include "planets/PlanetScreen.h"
#include "planets/Trading.h"
#include "platform/Blit.h"
#include "resources/Pictures.h"

#include <QPainter>

#include <algorithm>

namespace kestrov {

namespace {

// One axis of a planet picture (98 source pixels drawn `size` long) clipped
// at the view's leading edge: what part of the picture lands where.
struct ClippedSpan {
    std::int32_t dest, destLength, source, sourceLength;
};

ClippedSpan ClipLeadingEdge(double pos, std::int32_t size, double scale)
{
    if (pos >= 0)
        return {CLng(pos), size, 0, 98};
    const std::int32_t visible = CLng(size + pos);
    const std::int32_t source = CLng(98 - visible / scale);
    return {0, visible, source, 98 - source};
}

const QString PlanetList = QStringLiteral("imlSt1");

constexpr QRgb TargetLabelColour = 0xFFBEBEBE;   // RGB(190, 190, 190)
constexpr QRgb DotColour = 0xFFBEBEBE;           // RGB(190, 190, 190)
constexpr QRgb DimColour = 0xFF6E6E6E;           // RGB(110, 110, 110)
constexpr QRgb TargetBoxColour = 0xFF46AA46;     // RGB(70, 170, 70)
constexpr QRgb HoverLabelColour = 0xFFD2D2D2;    // RGB(210, 210, 210)
constexpr QRgb HoverBoxColour = 0xFFFFED60;      // RGB(255, 237, 96)
constexpr QRgb SystemLabelColour = 0xFF5A5A5A;   // RGB(90, 90, 90)

bool MayLand(const Ship& ship, std::int32_t planet)
{
    if (ship.AutopilotOn != 0)
        return ship.Target == planet;
    return ship.IlsOn != 0;
}

// The planet on the navigation map; the first hovered planet of the pass
// takes the hover.
void DrawOnNavMap(Game& g, std::int32_t i, bool& hoverTaken)
{
    QImage& map = g.NavBuffer;
    if (map.isNull() || g.NavZoom == 0)
        return;
    const Planet& planet = g.Planets[i];
    const QPoint at = NavMapPoint(g, planet.PosY - g.ViewMargin - 48, planet.PosX - g.ViewMargin - 48);
    const std::int32_t x = at.x();
    const std::int32_t y = at.y();
    if (!(x > 0 && x < 2 * g.NavCentre && y > 0 && y < 2 * g.NavCentreY))
        return;
    const bool hovered = g.NavMouseY - 4 < y && y < g.NavMouseY + 4 && g.NavMouseX - 4 < x && x < g.NavMouseX + 4;
    if (g.flown().Target == i) {
        StampText(map, NavMapFont(), x, y, TargetLabelColour, planet.Name);
        SetPixelV(map, x, y, DimColour);
        DrawBox(map, x - 2, y - 2, x + 2, y + 2, TargetBoxColour);
        // Not highlighted, but under the cursor it is what a click picks:
        // the destination stays the planet rather than a point beside it.
        if (hovered && !hoverTaken) {
            g.NavHover = i + 1;
            hoverTaken = true;
        }
    } else {
        if (hovered && !hoverTaken) {
            StampText(map, NavMapFont(), x, y, HoverLabelColour, planet.Name);
            g.NavHover = i + 1;
            DrawBox(map, x - 2, y - 2, x + 2, y + 2, HoverBoxColour);
            hoverTaken = true;
        } else if (!hovered && g.NavScreen.chkShowNames == 1) {
            StampText(map, NavMapFont(), x, y, DimColour, planet.Name);
        }
    }
    if (g.NavScreen.chkShowSysNames == 1 && planet.IsSystemCenter == True16)
        StampText(map, NavMapSystemFont(), x - 25, y - 15, SystemLabelColour, planet.Name, u" System");
    SetPixelV(map, x, y, DotColour);
}

// The planet's blip on the lidar.
void PlotOnLidar(Game& g, std::int32_t i)
{
    QImage& lidar = g.LidarBuffer;
    if (lidar.isNull() || g.LidarRange == 0)
        return;
    const Planet& planet = g.Planets[i];
    const double reach = g.LidarRange * 50.0;
    if (!(-(reach + g.ViewMargin) <= planet.PosY && planet.PosY <= reach && -(reach + g.ViewMargin) <= planet.PosX
          && planet.PosX <= reach))
        return;
    const double scale = g.LidarRange * 0.5;
    const std::int32_t x = ToPixel((planet.PosX - g.ViewMargin - 48) / scale + 50);
    const std::int32_t y = ToPixel((planet.PosY - g.ViewMargin - 48) / scale + 50);
    if (!(x > 0 && x < 100 && y > 0 && y < 100))
        return;
    const bool target = g.flown().Target == i;
    const bool hovered = !target && g.LidarMouseY - 2 < y && y < g.LidarMouseY + 2 && g.LidarMouseX - 2 < x
                         && x < g.LidarMouseX + 2 && g.LidarHover == HoverNone;
    if (target) {
        PrintOnLidar(g, x, y, DimColour, planet.Name);
    } else if (hovered) {
        PrintOnLidar(g, x, y, HoverLabelColour, planet.Name);
        g.LidarHover = i + 1;
    }
    if (target) {
        SetPixelV(lidar, x, y, DimColour);
        DrawBox(lidar, x - 2, y - 2, x + 2, y + 2, TargetBoxColour);
        return;
    }
    if (hovered)
        DrawBox(lidar, x - 2, y - 2, x + 2, y + 2, HoverBoxColour);
    SetPixelV(lidar, x, y, DotColour);
}

} // namespace

std::int32_t PlanetPictureInSpace(std::int32_t planet)
{
    return planet < Pictures().count(PlanetList) ? planet + 1 : 1;
}

std::int32_t PlanetPictureOnScreens(std::int32_t planet)
{
    return planet < Pictures().count(PlanetList) - 1 ? planet + 1 : 1;
}

bool PlanetIsCentred(const Game& g, const Planet& planet)
{
    const double h = (g.ViewSize - 100) / 2.0;
    const double low = h - (planet.DrawSize - 50);
    const double high = h + 25;
    return low < planet.PosX && planet.PosX < high && low < planet.PosY && planet.PosY < high;
}

void LandOnPlanet(Game& g, std::int32_t planet)
{
    AutoRefuel(g, g.CurShip, false, false);
    g.CurPlanet = planet;
    FillShipInventory(g);
    FillStationInventory(g);

    const Planet& p = g.Planets[g.CurPlanet];
    switch (p.Kind) {
    case ColonyIndustrial:
        g.PlanetScreen.lblPlanet = p.Name + QStringLiteral(" Spaceport");
        g.TradeCenter.lblPlanet = p.Name + QStringLiteral(" Trade Center");
        break;
    case ColonyFarming:
        g.PlanetScreen.lblPlanet = p.Name + QStringLiteral(" Farming Colony");
        g.TradeCenter.lblPlanet = p.Name + QStringLiteral(" Farmers Market");
        break;
    case ColonyMining:
        g.PlanetScreen.lblPlanet = p.Name + QStringLiteral(" Mining Colony");
        g.TradeCenter.lblPlanet = p.Name + QStringLiteral(" Trade Center");
        break;
    default:
        break;
    }
    const PictureRef picture{PlanetList, PlanetPictureOnScreens(planet)};
    g.PlanetScreen.imgplanet = picture;
    g.TradeCenter.imgPlanet = picture;
    LoadPlanetScreen(g);
    RevealPlanet(g, planet);

    // A ship on a running route trades without the planet screen and flies on.
    if (g.flown().Route.runs())
        return;
    // The planet screen takes the keyboard: nothing held in flight stays on.
    ReleaseHeldKeys(g);
    g.ui().OpenScreen(ScreenId::Planet);

    Ship& ship = g.flown();
    ship.ThrustMode = ThrustOff;
    g.TurnCmd = TurnNone;
    ship.VelY = 0;
    ship.VelX = 0;
    ship.AutopilotOn = 0;
    ship.IlsOn = 0;
    g.Cockpit.lblGearColor = SwitchOffColor;
}

void UpdatePlanets(Game& g)
{
    // The map's hover is that of this pass alone: a planet the cursor has
    // left is no longer the one a click on the map picks.
    bool navHoverTaken = false;
    if (g.NavScreenOpen == True16)
        g.NavHover = HoverNone;
    for (std::int32_t i = 0; i < PlanetCount; ++i) {
        if (g.Planets[i].Active == 0)
            continue;
        // The world moves past the flown ship.
        DriftWithTheWorld(g, g.Planets[i].PosY, g.Planets[i].PosX);
        // Landing, on the lidar tick, when the planet is centred and the ship
        // may land there.
        if (g.TickPhase == LidarPhase && PlanetIsCentred(g, g.Planets[i]) && MayLand(g.flown(), i))
            LandOnPlanet(g, i);
        // Its place on the navigation map, while the map is open.
        if (g.NavScreenOpen == True16)
            DrawOnNavMap(g, i, navHoverTaken);
        // Its dot on the lidar.
        if (g.TickPhase == LidarPhase)
            PlotOnLidar(g, i);
        // In view: discovered, and drawn in the space view.
        const Planet& planet = g.Planets[i];
        const double near = -(planet.DrawSize + g.ViewMargin);
        if (near <= planet.PosY && planet.PosY <= g.ViewSize && near <= planet.PosX && planet.PosX <= g.ViewSize) {
            RevealPlanet(g, i);
            DrawPlanetImage(g, PlanetPictureInSpace(i), planet.PosX + g.ViewMargin, planet.PosY + g.ViewMargin,
                            planet.DrawSize);
        }
    }
}

void DrawPlanetImage(Game& g, std::int32_t image, double x, double y, std::int32_t size)
{
    QImage& view = g.viewBuffer();
    if (view.isNull())
        return;
    if (!g.options.bigPlanetsOn()) {
        if (y <= 0 || x <= 0)
            return;
        TransparentBlt(view, CLng(x), CLng(y), Pictures().picture(PlanetList, image));
        return;
    }
    if (g.PlanetBufferImage != image || g.PlanetBuffer.isNull()) {
        if (g.PlanetBuffer.isNull())
            g.PlanetBuffer = QImage(100, 100, QImage::Format_RGB32);
        g.PlanetBuffer.fill(Qt::black);
        QPainter p(&g.PlanetBuffer);
        Pictures().draw(p, PlanetList, image, 0, 0);
        g.PlanetBufferImage = image;
    }
    // Clip against the left and top edges; right and bottom clip themselves.
    const double scale = size / 98.0;
    const ClippedSpan cx = ClipLeadingEdge(x, size, scale);
    const ClippedSpan cy = ClipLeadingEdge(y, size, scale);
    const std::int32_t dx = cx.dest, dw = cx.destLength, sx = cx.source, sw = cx.sourceLength;
    const std::int32_t dy = cy.dest, dh = cy.destLength, sy = cy.source, sh = cy.sourceLength;
    StretchBlt(view, dx, dy, dw, dh, g.PlanetBuffer, sx, sy, sw, sh);
}

} // namespace kestrov
