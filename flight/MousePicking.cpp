/*
 * Turns mouse input on the cockpit into the flown ship's target. lscr_MouseMove only stores the
 * cursor in lidar-buffer pixels; a lidar pass then turns it into LidarHover. lscr_MouseDown acts
 * on that stored hover code, not on the click position, and hands it to one picker per kind, each
 * of which writes Target and usually a destination point. scr_MouseDown works apart from the
 * lidar: it maps the viewport point back to the view buffer through ViewportToBuffer and tests it
 * against the enemy sprite squares.
 */
#include "flight/MousePicking.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Lidar.h"
#include "core/Numbers.h"
#include "flight/SpaceView.h"
#include "flight/TargetInfo.h"

namespace kestrov {

namespace {

// Nothing hovered: the point under the cursor, measured from the display's
// centre (the flown ship), one display pixel standing for LidarRange / 4
// view pixels.
void PickFreePoint(Game& g, double x, double y)
{
    Ship& ship = g.flown();
    const Planet& home = g.Planets[0];
    // For example, with LidarRange 8 the scale is 2, so a cursor 30 pixels past ViewMargin puts
    // the point 60 view pixels out. The point is then taken relative to planet 0 and shifted by
    // 150.
    const double scale = g.LidarRange * 0.25;
    ship.DestX = (x - g.ViewMargin) * scale - home.PosX + 150;
    ship.DestY = (y - g.ViewMargin) * scale - home.PosY + 150;
    ShowTargetName(g, FreePointCaption(g));
    ShowTargetPictureRef(g, PictureRef{});
    ship.Target = TargetNone;
}

void PickEnemy(Game& g, std::int32_t code)
{
    // Enemy codes start at EnemyTargetBase. A slot outside the table returns with nothing changed
    // except lblRange, which the caller has already reset.
    const std::int32_t j = code - EnemyTargetBase;
    if (!g.Enemies.contains(j))
        return;
    Ship& ship = g.flown();
    const Enemy& e = g.Enemies[j];
    const Planet& home = g.Planets[0];
    ship.Target = code;
    ShowTargetName(g, EnemyTargetCaption(g, j));
    // Like the other pickers, this stores the destination relative to planet 0 and to the flown
    // ship, plus ViewMargin.
    ship.DestY = e.PosY - home.PosY - ship.PosY + g.ViewMargin;
    ship.DestX = e.PosX - home.PosX - ship.PosX + g.ViewMargin;
}

void PickPod(Game& g, std::int32_t code)
{
    const std::int32_t j = code - PodTargetBase;
    if (!g.PodY.contains(j))
        return;
    Ship& ship = g.flown();
    const Planet& home = g.Planets[0];
    ship.Target = code;
    ShowTargetName(g, QStringLiteral("Cargo"));
    ShowTargetPictureRef(g, PictureRef{QStringLiteral("imlCargo"), 1});
    ship.DestY = g.PodY[j] - home.PosY - ship.PosY + g.ViewMargin;
    ship.DestX = g.PodX[j] - home.PosX - ship.PosX + g.ViewMargin;
    // The pod's velocity, rounded by CLng, becomes the target velocity.
    ship.TargetVelY = CLng(g.PodVelY[j]);
    ship.TargetVelX = CLng(g.PodVelX[j]);
}

void PickPlanet(Game& g, std::int32_t p)
{
    if (!g.Planets.contains(p))
        return;
    g.flown().Target = p;
    UpdateNavVector(g);
    const QString& name = g.Planets[p].Name;
    g.Cockpit.lblNAV = name;
    // The navigation screen's label changes only while that screen is open and its text differs.
    if (g.NavScreenOpen == True16 && g.NavScreen.lblNAV != name)
        g.NavScreen.lblNAV = name;
    ShowTargetPicture(g);
}

} // namespace

void lscr_MouseMove(Game& g, double x, double y)
{
    // Halved because lscr shows the 100 x 100 lidar buffer at twice its size.
    g.LidarMouseY = CLng(y * 0.5);
    g.LidarMouseX = CLng(x * 0.5);
}

void lscr_MouseDown(Game& g, double x, double y)
{
    const std::int32_t code = g.LidarHover;
    if (code == HoverNone) {
        PickFreePoint(g, x, y);
        return;
    }
    // Reset for every hovered pick, before the pickers, some of which return early on an unknown
    // slot.
    g.Cockpit.lblRange = UnknownRangeText;
    if (IsEnemyTarget(code))
        PickEnemy(g, code);
    else if (IsPodTarget(code))
        PickPod(g, code);
    else
        PickPlanet(g, code - 1);
}

BufferPoint ViewportToBuffer(const Game& g, double x, double y, std::int32_t scrWidth)
{
    const FrameSource source = PresentedSquare(g);
    double scaleX = 1;
    double scaleY = 1;
    // The scrWidth guard avoids a division by zero. For example, a rect 800 wide in a viewport 400
    // wide gives scale 2, so x 100 maps to 200 + rect.x().
    if (source.stretched && scrWidth > 0) {
        scaleX = static_cast<double>(source.rect.width()) / scrWidth;
        scaleY = static_cast<double>(source.rect.height()) / scrWidth;
    }
    return {CLng(y * scaleY + source.rect.y()), CLng(x * scaleX + source.rect.x())};
}

void scr_MouseDown(Game& g, double x, double y, std::int32_t scrWidth)
{
    const BufferPoint at = ViewportToBuffer(g, x, y, scrWidth);
    // The loop does not stop at a hit, so a later slot overwrites an earlier one. UpdateTargetInfo
    // runs once per hit.
    for (std::int32_t i = 0; i < EnemyCount; ++i) {
        const Enemy& e = g.Enemies[i];
        // Heading 0 marks an unused slot.
        if (e.Heading == 0 || !g.ShipModels.contains(e.Model))
            continue;
        const double s = g.ShipModels[e.Model].SpriteSize;
        if (ToPixel(e.PosY) <= at.Y && at.Y <= ToPixel(e.PosY + s) && ToPixel(e.PosX) <= at.X
            && at.X <= ToPixel(e.PosX + s)) {
            g.flown().Target = EnemyTargetBase + i;
            UpdateTargetInfo(g);
        }
    }
}

} // namespace kestrov
