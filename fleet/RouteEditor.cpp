/*
 * Edits the flown ship's route as a list of rows in g.RouteEditor, built by LoadRouteEditor;
 * Delete, Up, Down and Clear change only the rows and Selected, and only RouteEditorOk and
 * SavePreset turn rows back into waypoints through WriteWaypoints. The add dialogs keep their
 * choices in g.AddWaypoint, and each OK appends one row. Choosing a planet or commodity also sets
 * g.SelectedPlanet or g.SelectedCommodity, which AddWaypointActivated reads back, so choices made
 * in the price index carry over into the dialog.
 */
#include "fleet/RouteEditor.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "fleet/Routes.h"
#include "resources/Pictures.h"

#include <algorithm>

namespace kestrov {

const char* const PresetEmptyMessage = "This preset is empty -- Click to load saved route, right-click to save.";
const char* const PresetNothingToSaveMessage = "Enter some actions to save in your preset.";

namespace {

constexpr std::int32_t LampEmpty = 1; // pictures of frmWayP.imgIndSrc
constexpr std::int32_t LampSaved = 2;

const QString PlanetPictures = QStringLiteral("imlSt1");
const QString CommodityIcons = QStringLiteral("frmCargo.ImageList1");

bool HasRow(const RouteEditorState& s, std::int32_t row)
{
    // Rejects -1 and any stale position, and guards every use of Selected and of Current - 1.
    return row >= 0 && row < s.Rows.size();
}

// The rows as a route's waypoints (0..n-1).
void WriteWaypoints(const QList<RouteRow>& rows, Route& route)
{
    // Both callers return early on an empty list, so n is at least 1 here; n rows fill waypoints
    // 0..n-1. Current and Running are left to the caller.
    const auto n = static_cast<std::int32_t>(rows.size());
    route.Count = n;
    route.Waypoints.redim(n - 1);
    for (std::int32_t r = 0; r < n; ++r)
        route.Waypoints[r] = RowToWaypoint(rows[r]);
}

// The row that moves takes its parts along but not its "[current]" mark.
void SwapWithNeighbour(RouteEditorState& s, std::int32_t from, std::int32_t to)
{
    // Only the row arriving at `to` loses its mark: moving a marked second row up clears the mark,
    // but a row moved down past it leaves the mark where it is.
    s.Rows.swapItemsAt(from, to);
    s.Rows[to].Mark.clear();
    s.Selected = to;
}

// Commodities the buy/sell dialog lists: one less than the icon list holds
// (its last picture is no commodity).
std::int32_t ListedCommodities()
{
    // The count is capped by both sizes: an icon list that holds no pictures gives -1, and nothing
    // is listed.
    return std::min(Pictures().count(CommodityIcons) - 1, CommodityCount);
}

// A route holds at most MaxRouteWaypoints: one more is refused before its
// dialog opens.
bool RouteIsFull(Game& g)
{
    // Checked before the dialog opens, so a full list never shows it.
    if (g.RouteEditor.Rows.size() < MaxRouteWaypoints)
        return false;
    g.ui().MessageBox(QStringLiteral("A route can hold no more than %1 waypoints.").arg(Format(MaxRouteWaypoints, QStringLiteral("#,###"))));
    return true;
}

} // namespace

// ---- The route editor --------------------------------------------------------------

void LoadRouteEditor(Game& g)
{
    RouteEditorState& s = g.RouteEditor;
    // The reset ticks both check boxes and restores the caption before the lamps are set.
    s = RouteEditorState{};
    for (std::int32_t i = 0; i < PresetCount; ++i)
        s.imgUsePreset[i] = g.Presets[i].Count > 0 ? LampSaved : LampEmpty;
    const Route& route = g.flown().Route;
    if (route.Count > 0) {
        s.Rows = RouteRows(g, route);
        // Current counts from 1: a Current of 3 selects row 2, and 0 or a value past the end
        // selects nothing.
        if (HasRow(s, route.Current - 1))
            s.Selected = route.Current - 1;
    }
}

void RouteEditorActivated(Game& g)
{
    const Ship& ship = g.flown();
    // A missing, out-of-table or inactive pilot leaves the caption unchanged.
    if (ship.Pilot == -1 || !g.Pilots.contains(ship.Pilot) || g.Pilots[ship.Pilot].Active != True16)
        return;
    g.RouteEditor.Caption = QStringLiteral("Pilot Orders [") + g.Pilots[ship.Pilot].NickName
        + QStringLiteral(" on board the ") + ship.Name + QStringLiteral("]");
}

void AddTradeWaypoint(Game& g)
{
    if (RouteIsFull(g))
        return;
    g.ui().OpenScreen(ScreenId::WayPadd);
    // The caption is set again once the dialog call returns.
    RouteEditorActivated(g);
}

void AddFuelStop(Game& g)
{
    if (RouteIsFull(g))
        return;
    g.ui().OpenScreen(ScreenId::WayPaddFuelStop);
    RouteEditorActivated(g);
}

void DeleteWaypoint(Game& g)
{
    RouteEditorState& s = g.RouteEditor;
    const std::int32_t i = s.Selected;
    if (!HasRow(s, i))
        return;
    s.Rows.removeAt(i);
    // Deleting row 2 of four selects row 1; deleting row 0 selects the new first row, or -1 when
    // the list is now empty.
    if (i > 0)
        s.Selected = i - 1;
    else
        s.Selected = s.Rows.isEmpty() ? -1 : 0;
}

void MoveWaypointUp(Game& g)
{
    RouteEditorState& s = g.RouteEditor;
    if (HasRow(s, s.Selected) && s.Selected >= 1)
        SwapWithNeighbour(s, s.Selected, s.Selected - 1);
}

void MoveWaypointDown(Game& g)
{
    RouteEditorState& s = g.RouteEditor;
    if (HasRow(s, s.Selected) && s.Selected < s.Rows.size() - 1)
        SwapWithNeighbour(s, s.Selected, s.Selected + 1);
}

void ClearWaypoints(Game& g)
{
    g.RouteEditor.Rows.clear();
    g.RouteEditor.Selected = -1;
}

void RouteEditorOk(Game& g)
{
    const RouteEditorState& s = g.RouteEditor;
    Route& route = g.flown().Route;
    if (s.Rows.isEmpty()) {
        route.Count = 0;
        return;
    }
    WriteWaypoints(s.Rows, route);
    // Selected 2 becomes Current 3. Without a selection or the tick, the route keeps its old
    // Current.
    if (HasRow(s, s.Selected) && s.chkSetCurrent)
        route.Current = s.Selected + 1;
    route.Running = s.chkRunNow ? True16 : False16;
}

// ---- Quick routes ----------------------------------------------------------------------

void LoadPreset(Game& g, std::int32_t i)
{
    // Rows loaded from a preset carry no "[current]" mark, since WaypointToRow sets none; the
    // flown ship's route changes only on OK.
    const Route& preset = g.Presets[i];
    if (preset.Count == 0) {
        g.ui().MessageBox(QString::fromLatin1(PresetEmptyMessage));
        return;
    }
    RouteEditorState& s = g.RouteEditor;
    s.Rows.clear();
    for (std::int32_t w = 0; w < preset.Count; ++w)
        s.Rows << WaypointToRow(g, preset.Waypoints[w]);
    s.Selected = HasRow(s, preset.Current - 1) ? preset.Current - 1 : -1;
}

void SavePreset(Game& g, std::int32_t i)
{
    RouteEditorState& s = g.RouteEditor;
    if (s.Rows.isEmpty()) {
        g.ui().MessageBox(QString::fromLatin1(PresetNothingToSaveMessage));
        return;
    }
    Route& preset = g.Presets[i];
    WriteWaypoints(s.Rows, preset);
    // Without a selection, the preset keeps its previous Current; Running is never touched here.
    if (HasRow(s, s.Selected))
        preset.Current = s.Selected + 1;
    s.imgUsePreset[i] = LampSaved;
}

void ClearAllPresets(Game& g)
{
    ClearPresets(g);
    for (std::int32_t& lamp : g.RouteEditor.imgUsePreset)
        lamp = LampEmpty;
}

// ---- The add-waypoint dialogs --------------------------------------------------------

void LoadAddWaypoint(Game& g, bool trade)
{
    AddWaypointState& s = g.AddWaypoint;
    s = AddWaypointState{};
    for (std::int32_t i = 0; i < PlanetCount; ++i) {
        Planet& planet = g.Planets[i];
        // Writes into the planet table itself, so an unnamed planet 7 stays "Planet 7" everywhere,
        // and list positions equal planet indices.
        if (planet.Name.isEmpty())
            planet.Name = QStringLiteral("Planet ") + QString::number(i);
        s.cboPlanet << planet.Name;
    }
    // This also sets g.SelectedPlanet to 0, since every selection is written through to the game.
    SelectWaypointPlanet(g, 0);
    if (trade) {
        for (std::int32_t c = 0; c < ListedCommodities(); ++c)
            s.cboItem << g.Commodities[c].Name;
        // When SelectedCommodity lies outside the list, ItemSelected stays -1 and the trade OK
        // adds nothing.
        SelectWaypointItem(g, g.SelectedCommodity);
    }
}

void AddWaypointActivated(Game& g, bool trade)
{
    if (trade)
        SelectWaypointItem(g, g.SelectedCommodity);
    SelectWaypointPlanet(g, g.SelectedPlanet);
}

void SelectWaypointPlanet(Game& g, std::int32_t p)
{
    AddWaypointState& s = g.AddWaypoint;
    // Out-of-range choices are ignored and the previous selection stays.
    if (p < 0 || p >= s.cboPlanet.size())
        return;
    s.PlanetSelected = p;
    g.SelectedPlanet = p;
    // The landing's rule: planet p's own picture while the list has one past
    // it, else the first.
    const int pictures = Pictures().count(PlanetPictures);
    // With 30 pictures, planet 28 shows picture 29, but planet 29 falls back to picture 1.
    s.imgplanet = {PlanetPictures, p + 1 < pictures ? p + 1 : 1};
}

void SelectWaypointItem(Game& g, std::int32_t c)
{
    AddWaypointState& s = g.AddWaypoint;
    if (c < 0 || c >= s.cboItem.size())
        return;
    s.ItemSelected = c;
    // Uses the same commodity + 1 numbering as the row's SmallIcon.
    s.imgItem = {CommodityIcons, c + 1};
    g.SelectedCommodity = c;
}

void ShowPriceIndexForWaypoint(Game& g)
{
    g.ui().OpenScreen(ScreenId::World);
    // The choices made in the price index are applied to the dialog once it returns.
    AddWaypointActivated(g, true);
}

void AddTradeWaypointOk(Game& g)
{
    const AddWaypointState& s = g.AddWaypoint;
    if (s.PlanetSelected < 0 || s.ItemSelected < 0)
        return;
    RouteRow row;
    row.Text = s.cboPlanet[s.PlanetSelected];
    row.Tag = s.PlanetSelected;
    row.SmallIcon = s.ItemSelected + 1;
    row.Action = s.Buy ? ActionBuyText : ActionSellText;
    // Stored already in the kept form, so the row shows what RowToWaypoint will read.
    row.Quanity = s.Maximum ? AmountMaxText : KeptAmountText(s.Text1);
    row.Item = s.cboItem[s.ItemSelected];
    g.RouteEditor.Rows << row;
}

void AddFuelStopOk(Game& g)
{
    const AddWaypointState& s = g.AddWaypoint;
    if (s.PlanetSelected < 0)
        return;
    RouteRow row;
    row.Text = s.cboPlanet[s.PlanetSelected];
    row.Tag = s.PlanetSelected;
    // The fixed icon makes RowToWaypoint read FuelStopItem as the item.
    row.SmallIcon = FuelStopIcon;
    row.Action = ActionFuelText;
    row.Quanity = FuelStopAmountText;
    row.Item = FuelStopItemText;
    g.RouteEditor.Rows << row;
}

} // namespace kestrov
