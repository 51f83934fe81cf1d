/*
 * Builds the price index. Loading lists the commodity names, resets sorting and reselects the
 * remembered commodity. Each selection rebuilds one row per named planet from the shared price and
 * stock lookups. A column click only records a sort key and direction. Closing passes an in-range
 * planet index back into SelectedPlanet.
 */
#include "planets/PriceIndex.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "planets/Prices.h"

namespace kestrov {

namespace {

// The point the ranges are measured from.
constexpr double RangeFromY = 150;
constexpr double RangeFromX = 150;

QString KindText(std::int32_t kind)
{
    switch (kind) {
    case ColonyIndustrial: return QStringLiteral("Industrial");
    case ColonyFarming: return QStringLiteral("Farming Colony");
    case ColonyMining: return QStringLiteral("Mining Colony");
    default: return QString();
    }
}

// Guards every lookup into Commodities, so a -1 or stale selection never indexes it.
bool IsCommodity(std::int32_t c) { return c >= 0 && c < CommodityCount; }

} // namespace

void LoadPriceIndex(Game& g)
{
    PriceIndexState& w = g.PriceIndex;
    w.cboItem.clear();
    for (std::int32_t c = 0; c < CommodityCount; ++c)
        w.cboItem << g.Commodities[c].Name;
    w.ItemSelected = -1;
    w.SortKey = 0;
    w.SortDescending = false;
    w.Sorted = false;
    // With the selection cleared first, an invalid SelectedCommodity leaves nothing chosen and an
    // empty list; a valid one fills the list here, and the call below fills it again.
    SelectPriceIndexItem(g, IsCommodity(g.SelectedCommodity) ? g.SelectedCommodity : -1);

    w.lblLendRate = Format(g.LendingRate, QStringLiteral("##.00")) + QStringLiteral("%");
    w.lblInflation = Format(g.Inflation, QStringLiteral("###.00")) + QStringLiteral("%");
    w.lblDate = Format(g.GameDate, QStringLiteral("####.000"));
    FillWorldPriceList(g);
}

void SelectPriceIndexItem(Game& g, std::int32_t item)
{
    if (!IsCommodity(item))
        return;
    PriceIndexState& w = g.PriceIndex;
    w.ItemSelected = item;
    w.imgItem = {QStringLiteral("frmCargo.ImageList1"), item + 1};
    g.SelectedCommodity = item;
    FillWorldPriceList(g);
}

void FillWorldPriceList(Game& g)
{
    PriceIndexState& w = g.PriceIndex;
    w.Rows.clear();
    // Bumped even when no commodity is chosen, so the screen still notices the list was emptied.
    ++w.RowsVersion;
    const std::int32_t c = w.ItemSelected;
    if (!IsCommodity(c))
        return;
    const Commodity& item = g.Commodities[c];
    QString system;
    for (std::int32_t p = 0; p < PlanetCount; ++p) {
        const Planet& planet = g.Planets[p];
        // Checked before the "Unknown" test, so a hidden system centre still names the system of
        // the planets that follow it.
        if (planet.IsSystemCenter == True16)
            system = planet.Name;
        if (planet.Name.left(7) == QStringLiteral("Unknown"))
            continue;
        WorldPriceRow row;
        row.Icon = item.Icon;
        row.Tag = p;
        row.Planet = planet.Name;
        row.System = system + QStringLiteral(" System");
        row.Kind = KindText(planet.Kind);
        // Example: a planet at (150, 3150) lies 3000 away, giving 3, which the pattern shows as
        // "003k".
        row.Range = Format(Distance(RangeFromY, RangeFromX, planet.PosY, planet.PosX) / 1000,
                           QStringLiteral("###,###,000k"));
        row.Price = Format(CommodityPrice(g, c, p), QStringLiteral("#,###,###.00"));
        row.Quanity = Format(static_cast<double>(PlanetStock(g, c, p)), QStringLiteral("000"));
        w.Rows << row;
    }
}

void PriceIndexColumnClick(Game& g, std::int32_t column)
{
    PriceIndexState& w = g.PriceIndex;
    if (w.SortKey == column) {
        w.SortDescending = !w.SortDescending;
    } else {
        w.SortKey = column;
        w.SortDescending = false;
    }
    w.Sorted = true;
}

void ClosePriceIndex(Game& g, std::int32_t selectedPlanet)
{
    if (selectedPlanet >= 0 && selectedPlanet < PlanetCount)
        g.SelectedPlanet = selectedPlanet;
}

} // namespace kestrov
