/*
 * Runs the repair bay's screen state. LoadRepairBay resets the whole record, marks it open and
 * fills the bar and the estimate. RepairHull then charges for and adds hull points one at a time
 * to the ship flown when it starts, refreshing the screen and serving events after each point.
 * CloseRepairBay clears Open, which the running repair loop checks after every point.
 */
#include "planets/RepairBay.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "core/ShipSprites.h"
#include "planets/Stores.h"

#include <algorithm>

namespace kestrov {

namespace {

const QString AmountPattern = QStringLiteral("###,###.00");

void ShowRepairBayCash(Game& g)
{
    g.RepairBay.lblCash = StoreCashCaption(g);
}

} // namespace

void LoadRepairBay(Game& g)
{
    RepairBayState& r = g.RepairBay;
    r = RepairBayState{};
    r.Open = true;
    const Ship& s = g.flown();
    const ShipModel& m = g.ShipModels[s.Model];
    ShowRepairBayCash(g);
    r.Caption = QStringLiteral("Ship Repairs");
    r.BarMax = m.MaxHull;
    const double hull = Int(s.Hull);
    // The bar value is Int of the hull, kept within 0..MaxHull.
    r.BarValue = static_cast<std::int32_t>(std::clamp<double>(hull, 0, r.BarMax));
    if (hull >= m.MaxHull) {
        r.cmdRepairEnabled = false;
        r.lblEstimate = QStringLiteral("Your ") + m.Name + QStringLiteral("'s hull is not damaged.");
    } else {
        // The rate is 21 to 24 per missing point: a rate of 23 with a hull of 100 out of 120 gives
        // an estimate of 460.00.
        const double rate = Int(g.Rnd() * 4 + 1) + 20;
        const Currency estimate = Currency::fromDouble(rate * (m.MaxHull - hull));
        r.lblEstimate = QStringLiteral("[") + Str(hull) + QStringLiteral("/") + Str(m.MaxHull) + QStringLiteral("] ")
            + Format(estimate, AmountPattern);
    }
    r.imgShip = {ShipSpriteList(s.Model), 1};
}

void RepairHull(Game& g)
{
    RepairBayState& r = g.RepairBay;
    // Repair! stays disabled on every path out of this call.
    r.cmdRepairEnabled = false;
    // The ship repaired: the flown one when Repair! was pressed.
    const std::int32_t shipIndex = g.CurShip;
    const std::int32_t maxHull = g.ShipModels[g.Ships[shipIndex].Model].MaxHull;
    Currency total;
    for (;;) {
        // Each point costs 21 to 26. The step is added to the total first and taken back out when
        // it is not paid.
        const Currency step(static_cast<int>(Int(g.Rnd() * 6 + 1)) + 20);
        total += step;
        // A point is paid before it is done, while the cash is more than its price.
        if (!(g.Ships[shipIndex].Hull < maxHull) || !PayFromSurplus(g, step)) {
            total -= step;
            r.lblEstimate = QStringLiteral("You are out of cash.  Partial repair cost: ") + Format(total, AmountPattern);
            ShowRepairBayCash(g);
            g.ui().RefreshScreen(ScreenId::RepairBay);
            return;
        }
        // The bar fills a point early. With a BarMax of 120, a BarValue of 117 becomes 118, but
        // 118 jumps straight to 120.
        if (Int(r.BarValue + 2) < r.BarMax)
            r.BarValue += 1;
        else
            r.BarValue = r.BarMax;
        g.Ships[shipIndex].Hull += 1;
        g.ui().RefreshScreen(ScreenId::RepairBay);
        g.ui().DoEvents();
        // Closed meanwhile: the point is paid, nothing more happens.
        if (!r.Open)
            return;
        if (!(g.Ships[shipIndex].Hull < maxHull))
            break;
    }
    r.lblEstimate = QStringLiteral("Repairs Completed. Total cost: ") + Format(total, AmountPattern);
    ShowRepairBayCash(g);
    g.ui().RefreshScreen(ScreenId::RepairBay);
}

void CloseRepairBay(Game& g)
{
    g.RepairBay.Open = false;
}

} // namespace kestrov
