/*
 * Fills the pilot roster and fleet list records from the pilot and ship slots and applies their
 * OK, fire and assign actions back to those slots. Loading resets each record, so the selection
 * starts at -1, and Selected guards every use of it against a missing row. Pilot-ship links are
 * kept on both sides, Pilots[p].Ship and Ships[j].Pilot, and the assign step rewrites both.
 */
#include "fleet/FleetLists.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/PlayerNames.h"
#include "fleet/Pilots.h"
#include "flight/Dashboard.h"
#include "flight/OwnShips.h"

namespace kestrov {

namespace {

// The live ship pilot p flies: the ship its link names when that ship is
// live and names p back, else the first live ship that names p; -1 none.
std::int32_t ShipOfPilot(const Game& g, std::int32_t p)
{
    // The pilot's own link counts only when it names a live slot that points back at the same
    // pilot.
    const std::int32_t linked = g.Pilots[p].Ship;
    if (g.Ships.contains(linked) && g.Ships[linked].inUse() && g.Ships[linked].Pilot == p)
        return linked;
    // Otherwise the lowest live slot naming the pilot wins.
    for (std::int32_t j = 0; j <= g.ShipsUB(); ++j)
        if (g.Ships[j].inUse() && g.Ships[j].Pilot == p)
            return j;
    return -1;
}

bool Selected(std::int32_t selected, qsizetype rows)
{
    // A negative selection means no row; an index at or beyond the row count counts as none too.
    return selected >= 0 && selected < rows;
}

} // namespace

QString EditedName(const QString& typed)
{
    return Trim(KeptName(typed));
}

// ---- The pilot roster ----------------------------------------------------------------

void LoadPilotRoster(Game& g)
{
    PilotRosterState& s = g.PilotRoster;
    s = PilotRosterState{};
    for (std::int32_t i = 0; i <= g.PilotsUB(); ++i) {
        const Pilot& p = g.Pilots[i];
        // Only active pilots get rows, so a row's position need not match its slot.
        if (p.Active != True16)
            continue;
        PilotRow row;
        row.Text = p.NickName;
        row.Icon = p.Portrait;
        row.Tag = i;
        row.RealName = p.RealName;
        row.Salary = FormatMoney(p.Salary);
        const std::int32_t ship = ShipOfPilot(g, i);
        if (ship != -1)
            row.ShipName = g.Ships[ship].Name;
        s.Rows << row;
    }
}

void PilotRosterOk(Game& g)
{
    for (const PilotRow& row : g.PilotRoster.Rows) {
        Pilot& p = g.Pilots[row.Tag];
        // An untouched row leaves the nickname as it is, even when it holds characters EditedName
        // would drop.
        if (row.Text != p.NickName)
            p.NickName = EditedName(row.Text);
    }
}

bool PilotRosterFire(Game& g)
{
    PilotRosterState& s = g.PilotRoster;
    if (!Selected(s.Selected, s.Rows.size()))
        return false;
    const std::int32_t p = s.Rows[s.Selected].Tag;
    g.Pilots[p].Active = False16;
    FirePilot(g, p);
    // The rows after the removed one move up, so the selection is cleared rather than left on a
    // different pilot.
    s.Rows.removeAt(s.Selected);
    s.Selected = -1;
    return true;
}

void PilotRosterAssign(Game& g)
{
    PilotRosterState& s = g.PilotRoster;
    if (!Selected(s.Selected, s.Rows.size()))
        return;
    const std::int32_t p = s.Rows[s.Selected].Tag;
    // Every ship the pilot flew loses it and stops its route, so no other ship still claims the
    // pilot.
    for (std::int32_t j = 0; j <= g.ShipsUB(); ++j) {
        Ship& ship = g.Ships[j];
        if (ship.Pilot == p) {
            ship.Pilot = -1;
            ship.Route.Running = False16;
        }
    }
    Ship& flown = g.flown();
    // The former pilot's link is cleared only when that pilot slot exists.
    if (flown.Pilot != -1 && g.Pilots.contains(flown.Pilot))
        g.Pilots[flown.Pilot].Ship = -1;
    flown.Pilot = p;
    // Both sides of the link now name each other.
    g.Pilots[p].Ship = g.CurShip;
    SetPilotDisplay(g, p);
}

// ---- The fleet list -----------------------------------------------------------------------

void LoadShipList(Game& g)
{
    ShipListState& s = g.ShipList;
    s = ShipListState{};
    for (std::int32_t i = 0; i <= g.ShipsUB(); ++i) {
        const Ship& ship = g.Ships[i];
        if (!ship.inUse())
            continue;
        ShipListRow row;
        row.Text = ship.Name;
        row.Icon = ship.Model + 1;
        row.Tag = i;
        row.Type = g.ShipModels[ship.Model].Name;
        // A pilot index outside the pilot slots leaves the column empty.
        if (ship.Pilot != -1 && g.Pilots.contains(ship.Pilot))
            row.Pilot = g.Pilots[ship.Pilot].NickName;
        s.Rows << row;
    }
}

void ShipListOk(Game& g)
{
    ShipListState& s = g.ShipList;
    for (const ShipListRow& row : s.Rows) {
        Ship& ship = g.Ships[row.Tag];
        if (row.Text != ship.Name)
            ship.Name = EditedName(row.Text);
    }
    // With no row selected the choice is fleet slot 0; when that slot is
    // free the flown ship stays.
    const std::int32_t chosen = Selected(s.Selected, s.Rows.size()) ? s.Rows[s.Selected].Tag : 0;
    if (g.Ships[chosen].inUse())
        SwitchToShip(g, static_cast<std::int16_t>(chosen));
}

} // namespace kestrov
