#include "planets/Economy.h"

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/WorldBounds.h"
#include "planets/Commodities.h"
#include "planets/World.h"

namespace kestrov {

namespace {

// Int(Rnd x n + k): a whole number k .. k + n - 1. Computed in double, so
// that every draw below 1 stays below k + n.
double Roll(Game& g, int n, int k)
{
    return Int(static_cast<double>(g.Rnd()) * n + k);
}

void LendingRateStep(Game& g)
{
    g.RateDayCounter = 0;
    const double before = g.LendingRate;
    if (g.Inflation > 15 && g.LendingRate < 29)
        g.LendingRate += Roll(g, 3, 1);
    if (g.Inflation < 15 && g.LendingRate > 17)
        g.LendingRate -= Roll(g, 3, 1);
    if (g.Inflation < 11 && g.LendingRate > 8)
        g.LendingRate -= Roll(g, 3, 1);

    if (g.LendingRate > before)
        LogMessage(g, QStringLiteral("Galatic Federal Reserve raises Lending rate, stating that inflation is very high."));
    else if (g.LendingRate < before)
        LogMessage(g, QStringLiteral("Galatic Federal Reserve lowers Lending rate to stimulate the economy."));
    g.PriceIndex.lblLendRate = Format(g.LendingRate, QStringLiteral("##.00")) + QStringLiteral("%");
}

void InflationDrift(Game& g)
{
    if (g.LendingRate > 15)
        g.Inflation = HeldTo(Bound::Rate, g.Inflation - (g.LendingRate / 50000 + 0.01));
    else
        g.Inflation = HeldTo(Bound::Rate, g.Inflation + (0.01 - g.LendingRate / 30000));
}

// A twenty-eighth to a tenth of the base price.
double EventAmount(Game& g, const Commodity& c)
{
    return c.Price[0] / Roll(g, 19, 10);
}

void PriceStep(Game& g, std::int16_t i)
{
    Commodity& c = g.Commodities[i];
    double change = 0; // + up (shortage), - down (surplus)

    if (Roll(g, 20, 0) + 1 == 2) {
        // Both parts of each test are evaluated: the roll is drawn even when
        // this commodity had the last event.
        const bool shortage = Roll(g, 53, 0) + 1 == 2;
        if (shortage && g.LastMarketEventItem != i) {
            const double amount = EventAmount(g, c);
            LogMessage(g, c.Name + QStringLiteral(" Shortage! Prices are up by ")
                              + Format(amount, QStringLiteral("##,###.00")));
            change = amount;
            g.LastMarketEventItem = i;
        } else {
            const bool surplus = Roll(g, 53, 0) + 1 == 2;
            if (surplus && g.LastMarketEventItem != i) {
                const double amount = EventAmount(g, c);
                LogMessage(g, c.Name + QStringLiteral(" surplus! Prices are down by ")
                                  + Format(amount, QStringLiteral("##,###.00")));
                change = -amount;
                g.LastMarketEventItem = i;
            }
        }
    }

    double x = c.Price[0].toDouble() + change;
    if (g.LendingRate > 15)
        x = x - x / Roll(g, 19, 3979);
    else
        x = x + x / Roll(g, 19, 3679);

    const Currency rounded = Currency::fromDouble(x);
    c.Price[0] = rounded;
    if (x > c.Price[1].toDouble())
        c.Price[1] = rounded;
    if (x < c.Price[2].toDouble())
        c.Price[2] = rounded;
}

void AdvanceDate(Game& g)
{
    // The calendar ends at the dates' bound. A new year never passes it: the
    // bound is a whole year, and the last day of a year lies below it.
    g.GameDate = HeldTo(Bound::Date, g.GameDate + 0.001);
    if (Trim(Format(g.GameDate, QStringLiteral("####.000"))).endsWith(QStringLiteral("365")))
        g.GameDate = Int(g.GameDate) + 1;
    g.Cockpit.lblDate = QStringLiteral("[") + Format(g.GameDate, QStringLiteral("####.000")) + QStringLiteral("]");
}

} // namespace

void InitEconomy(Game& g)
{
    SetPlanetNames(g);
    g.Randomize();
    InitCommodities(g);
    g.Inflation = Roll(g, 6, 11);
    g.LendingRate = Roll(g, 6, 11);
    g.GameDate = NewGameDate;
    if (g.LoadRequested == False16)
        LogMessage(g, QStringLiteral("Game Start..."));
}

void EconomyTick(Game& g)
{
    g.RateDayCounter += 1;
    RestockPlanets(g);
    if (g.RateDayCounter == LendingRateStepDays)
        LendingRateStep(g);
    InflationDrift(g);
    for (std::int16_t i = 0; i < CommodityCount; ++i)
        PriceStep(g, i);
    AdvanceDate(g);
}

} // namespace kestrov
