/*
 * Handlers for the navigation screen: the open flag, the destination panel, the zoom, tree and map
 * clicks, and the per-tick copy of the map. Loading and activation set NavScreenOpen, and
 * deactivation clears it. Tree and map clicks set the flown ship's Target and then refresh the nav
 * vector, the name lines, the kind and the picture. LayoutNavMap must give NavBuffer a size before
 * DrawNavMap does anything, because drawing returns on a null buffer. NavHover holds the planet
 * index + 1 from the last map pass.
 */
#include "flight/NavScreen.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Lidar.h"
#include "core/Numbers.h"
#include "flight/ScreenLists.h"
#include "flight/TargetInfo.h"
#include "platform/Blit.h"

namespace kestrov {

namespace {

constexpr QRgb ShipMarkColour = 0xFFBE0000; // RGB(190, 0, 0)

bool IsKnownPlanetIndex(std::int32_t p)
{
    return p >= 0 && p < PlanetCount;
}

// lblPtype by the planet's colony kind; another kind leaves it as it is.
void ShowColonyKind(Game& g, std::int32_t planet)
{
    const QString kind = ColonyKindText(g.Planets[planet].Kind);
    if (!kind.isEmpty())
        g.NavScreen.lblPtype = kind;
}

// A planet destination shown: hovered on the map, its destination point
// set, its name on both name lines, its kind and its picture.
void ShowPlanetDestination(Game& g)
{
    const std::int32_t t = g.flown().Target;
    // The index + 1 stored here is the same coding that NavMapClicked undoes.
    g.NavHover = t + 1;
    UpdateNavVector(g);
    ShowTargetName(g, g.Planets[t].Name);
    ShowColonyKind(g, t);
    ShowTargetPicture(g);
}

// Form_Load and Form_Activate alike: a planet destination is shown.
void ShowCurrentDestination(Game& g)
{
    // Only planet targets are shown; a free point, an enemy or a pod leaves the panel as it
    // stands.
    if (IsKnownPlanetIndex(g.flown().Target))
        ShowPlanetDestination(g);
}

void TakeZoom(Game& g)
{
    // A zoom below 100 is not taken; any other value is clamped and mirrored to the slider and the
    // label.
    if (g.NavZoom > 99)
        NavZoomChanged(g, g.NavZoom);
}

} // namespace

QString ColonyKindText(std::int32_t kind)
{
    switch (kind) {
    case ColonyIndustrial: return QStringLiteral("Industrialized");
    case ColonyFarming: return QStringLiteral("Farming Colony");
    case ColonyMining: return QStringLiteral("Mining Colony");
    default: return {};
    }
}

void NavScreenLoaded(Game& g)
{
    g.NavScreenOpen = True16;
    ShowCurrentDestination(g);
    TakeZoom(g);
}

void NavScreenActivated(Game& g)
{
    g.NavScreenOpen = True16;
    // The tree is refilled on every activation but not on loading.
    FillNavPlanetTree(g);
    ShowCurrentDestination(g);
    TakeZoom(g);
}

void NavScreenDeactivated(Game& g)
{
    g.NavScreenOpen = False16;
}

void NavZoomChanged(Game& g, std::int32_t value)
{
    // For example, 50 becomes 100 and 20000 becomes 10000, shown as "Zoom: 10000".
    value = std::clamp(value, NavZoomMin, NavZoomMax);
    g.NavScreen.Slider1 = value;
    g.NavScreen.lblZoom = QStringLiteral("Zoom: ") + PlainText(value);
    g.NavZoom = value;
}

void NavMouseMoved(Game& g, double x, double y)
{
    g.NavMouseX = ToPixel(x);
    g.NavMouseY = ToPixel(y);
}

void NavNodeClicked(Game& g, std::int32_t tag)
{
    if (!IsKnownPlanetIndex(tag))
        return;
    g.NavScreen.lblRange = QStringLiteral("range:    ");
    g.flown().Target = tag;
    ShowPlanetDestination(g);
}

void NavMapClicked(Game& g, int x, int y)
{
    Ship& ship = g.flown();
    if (g.NavHover == HoverNone) {
        // The free point under the cursor, in the navigation frame: the
        // target line then ends at the click.
        const QPointF offset = NavMapOffset(g, x, y);
        const QPointF home = HomePlanetAnchor(g);
        // Undoes the map's projection: the offset is made relative to the home planet's anchor,
        // then shifted by ViewMargin - 50 into the frame DestX uses.
        ship.DestX = offset.x() - home.x() + g.ViewMargin - 50;
        ship.DestY = offset.y() - home.y() + g.ViewMargin - 50;
        ShowTargetName(g, FreePointCaption(g));
        ShowTargetPictureRef(g, PictureRef{});
        ship.Target = TargetNone;
        return;
    }
    const std::int32_t planet = g.NavHover - 1;
    // A hover code past the planet table is ignored, and the old target is kept.
    if (!IsKnownPlanetIndex(planet))
        return;
    ship.Target = planet;
    UpdateNavVector(g);
    const QString& name = g.Planets[planet].Name;
    ShowTargetName(g, name);
    // For planets whose name starts with "Unknown", the kind line is cleared instead of filled.
    if (name.startsWith(QStringLiteral("Unknown")))
        g.NavScreen.lblPtype.clear();
    else
        ShowColonyKind(g, planet);
    ShowTargetPicture(g);
}

void ToggleNavAutopilot(Game& g)
{
    Ship& ship = g.flown();
    // Any value other than 1 turns the autopilot on.
    ship.AutopilotOn = ship.AutopilotOn == 1 ? 0 : 1;
    g.Cockpit.lblAutopilotColor = SwitchClickedColor;
    g.NavScreen.lblAutopilotColor = SwitchClickedColor;
}

void LayoutNavMap(Game& g, int width, int height)
{
    // At least 1 pixel each way, so the QImage is never empty.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The buffers are reallocated only on a size change, so repeated layouts at the same size keep
    // the drawn map.
    if (g.NavBuffer.size() != QSize(width, height)) {
        g.NavBuffer = QImage(width, height, QImage::Format_RGB32);
        g.NavBuffer.fill(Qt::black);
        g.NavScreen.buffer = g.NavBuffer.copy();
    }
    // CLng rounds halves to even: a width of 301 gives 150.5, which becomes 150.
    g.NavCentre = CLng(width / 2.0);
    g.NavCentreY = CLng(height / 2.0);
}

void DrawNavMap(Game& g)
{
    QImage& map = g.NavBuffer;
    if (map.isNull())
        return;
    // The target line is drawn first, so the ship's mark lies on top of it.
    DrawTargetLine(g);
    const int cx = g.NavCentre;
    const int cy = g.NavCentreY;
    // A five-pixel plus sign centred on the map.
    SetPixelV(map, cx, cy, ShipMarkColour);
    SetPixelV(map, cx - 1, cy, ShipMarkColour);
    SetPixelV(map, cx + 1, cy, ShipMarkColour);
    SetPixelV(map, cx, cy - 1, ShipMarkColour);
    SetPixelV(map, cx, cy + 1, ShipMarkColour);
    QImage& shown = g.NavScreen.buffer;
    // The visible buffer is rebuilt whenever its size or format differs, so the BitBlt always
    // copies the whole map.
    if (shown.size() != map.size() || shown.format() != map.format())
        shown = QImage(map.size(), map.format());
    BitBlt(shown, 0, 0, map.width(), map.height(), map, 0, 0);
    ++g.NavScreen.MapFrames;
    g.ui().RefreshScreen(ScreenId::Nav);
}

} // namespace kestrov
