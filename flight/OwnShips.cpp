#include "flight/OwnShips.h"

#include "core/Codes.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/PlayerNames.h"
#include "core/ShipSprites.h"
#include "flight/CockpitKeys.h"
#include "flight/Dashboard.h"
#include "flight/SpaceView.h"
#include "flight/TargetInfo.h"

namespace kestrov {

namespace {

// The cockpit's picture, name, engine and pilot controls for ship i.
void ShowFlownShip(Game& g, const Ship& ship)
{
    CockpitState& c = g.Cockpit;
    c.cmdShip = {QStringLiteral("imlLargeShips"), ship.Model + 1};
    c.lblShipName = ship.Name;
    c.lblShipType = ship.EngineName;
    SetPilotDisplay(g, ship.Pilot);
}

} // namespace

void SwitchToShip(Game& g, std::int16_t i)
{
    // A held key's command ends on the ship it started on.
    if (i != g.CurShip)
        ReleaseHeldKeys(g);
    ResetStarField(g);
    Ship& next = g.Ships[i];
    const Ship& current = g.Ships[g.CurShip];
    const std::int32_t d = HalfSpriteWhole(g, current) - HalfSpriteWhole(g, next);
    ShowFlownShip(g, next);

    const double dX = current.PosX - next.PosX + d;
    const double dY = current.PosY - next.PosY + d;
    ShiftWorld(g, dY, dX, WorldShift::ShipChange);

    g.CurShip = i;
    next.PosX = g.ViewSize / 2.0 - HalfSpriteWhole(g, next) + 100;
    next.PosY = next.PosX;
    // A planet target is picked again at the helm: the flown ship's point
    // depends on the view centre it now stands at, and a point set while it
    // was not flown, or in a view of another size, lies beside the planet.
    if (IsPlanetTarget(next.Target) && g.Planets.contains(next.Target))
        SetPlanetDestination(g, i);
    UpdateTargetInfo(g);
}

void CompactFleet(Game& g)
{
    const std::int32_t ub = g.ShipsUB();
    std::int32_t gap = -1;
    bool sawFree = false;
    bool found = false;
    for (std::int32_t j = 0; j <= ub; ++j) {
        if (g.Ships[j].Heading == 0) {
            gap = j;
            sawFree = true;
        } else if (sawFree) {
            found = true;
            break;
        }
    }
    if (!found)
        return;

    std::int32_t source = -1;
    for (std::int32_t j = ub; j >= 1; --j) {
        if (g.Ships[j].Heading != 0) {
            source = j;
            break;
        }
    }
    if (source <= gap)
        return;

    g.Ships[gap] = g.Ships[source];
    g.Ships[source].Heading = 0;
    // The pilot flies the ship in its new slot, and the freed slot keeps none.
    g.Ships[source].Pilot = -1;
    const std::int32_t pilot = g.Ships[gap].Pilot;
    if (pilot != -1 && g.Pilots.contains(pilot))
        g.Pilots[pilot].Ship = gap;

    if (g.CurShip == source)
        SwitchToShip(g, static_cast<std::int16_t>(gap));
}

QString AskShipName(Game& g, std::int32_t ship, bool isNew)
{
    const Ship& s = g.Ships[ship];
    GetNameState& prompt = g.GetName;
    const QString& modelName = g.ShipModels[s.Model].Name;
    prompt.lblPrompt = (isNew ? QStringLiteral("Enter a name for your new ")
                              : QStringLiteral("Enter a name for this "))
        + modelName;
    prompt.txtName = s.Name.isEmpty() ? QStringLiteral("Ship") + Str(ship + 1) : s.Name;
    prompt.imgShip = {ShipSpriteList(s.Model), 1};

    g.ui().OpenScreen(ScreenId::GetName);

    const QString result = KeptName(prompt.txtName);
    g.GetName = GetNameState{};
    return result;
}

} // namespace kestrov
