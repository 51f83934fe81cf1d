/*
 * Builds the commodity table from a constant row list, rolls each planet's price factor for every
 * good, and keeps planet stocks topped up. InitCommodities hands each row in order to
 * AddCommodity, which resets the good's price and stock tables and draws one factor per planet.
 * The band for each draw depends on the base price and on whether the planet produces the good.
 * SeedPlanetStock and RestockPlanets share AddStock and differ only in the stock limit and the
 * roll ranges. Every roll draws from g.Rnd, so the order of goods and planets fixes the sequence
 * of draws.
 */
#include "planets/Commodities.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "planets/Prices.h"

namespace kestrov {

namespace {

struct CommodityRow {
    const char* name;
    const char* category;
    int basePrice;
    std::int32_t producerKind;
    std::int32_t unitMass;
};

// The row order sets each commodity's index, and its icon is that index plus one.
constexpr CommodityRow kCommodityRows[CommodityCount] = {
    {"Grain", "food", 10, ColonyFarming, 2000},
    {"Cigarettes", "luxury", 150, ColonyFarming, 2000},
    {"Beer", "food", 150, ColonyFarming, 8000},
    {"Tofu", "food", 15, ColonyFarming, 3000},
    {"Iron Ore", "ore", 20, ColonyMining, 14000},
    {"Zonium Ore", "ore", 100, ColonyMining, 14000},
    {"Gold Ore", "ore", 150, ColonyMining, 14000},
    {"Carrillum Ore", "ore", 300, ColonyMining, 14000},
    {"Medical Supplies", "medical", 100, ColonyIndustrial, 14000},
    {"SGM-1Z Guided Missle", "weapon", 3000, ColonyIndustrial, 20000},
    {"Xokarti Plant", "food", 120, ColonyFarming, 3000},
    {"Merzai Fruit", "food", 110, ColonyFarming, 3000},
    {"Refined Plasma", "fuel", 100, ColonyIndustrial, 9000},
    {"Lemons", "food", 100, ColonyFarming, 3000},
    {"Oranges", "food", 140, ColonyFarming, 3000},
};

// Factor = 1 + Int(r x A + B) / D.
struct FactorBand {
    double a, b, d;
};

// The factor band of a good: cheap goods spread most between planets.
FactorBand BandFor(Currency basePrice, bool producer)
{
    // Example: Grain at 10 on a non-producer gets n = Int(r x 60 + 10), from 10 to 69, so a factor
    // of 1.25 to 2.725; on a producer n runs from 1 to 60, giving 1.01 to 1.60.
    if (basePrice < Currency(60))
        return producer ? FactorBand{60, 1, 100} : FactorBand{60, 10, 40};
    if (basePrice <= Currency(1000))
        return producer ? FactorBand{20, 1, 100} : FactorBand{30, 10, 70};
    // Above 1000, as for the missile at 3000, a non-producer's n runs from 3 to 12, giving a
    // factor of 1.03 to 1.12.
    return producer ? FactorBand{10, 1, 100} : FactorBand{10, 3, 98};
}

bool IsProducer(const Game& g, const Commodity& c, std::int32_t planet)
{
    return g.Planets[planet].Kind == c.ProducerKind;
}

// One stock roll per commodity and planet below `limit`: producers add
// Int(r x producerRange + 1); the others roll one in fifteen, and an
// Industrial planet that rolls 4 adds Int(r x otherRange + 1).
void AddStock(Game& g, std::int32_t limit, double producerRange, double otherRange)
{
    for (std::int32_t c = 0; c < CommodityCount; ++c) {
        const Commodity& commodity = g.Commodities[c];
        for (std::int32_t p = 0; p < PlanetCount; ++p) {
            // PlanetStock gives a reference, so the additions below write straight into the table.
            std::int32_t& stock = PlanetStock(g, c, p);
            // The limit is tested before the roll, so stock can end above it: 49 plus a seed roll
            // of up to 36 reaches 85.
            if (stock >= limit)
                continue;
            if (IsProducer(g, commodity, p)) {
                stock += static_cast<std::int32_t>(Int(g.Rnd() * producerRange + 1));
            } else {
                // The fifteen-way roll is drawn for every non-producer, Industrial or not, so it
                // always takes a draw.
                const double k = Int(g.Rnd() * 15.0 + 1);
                if (k == 4 && g.Planets[p].Kind == ColonyIndustrial)
                    stock += static_cast<std::int32_t>(Int(g.Rnd() * otherRange + 1));
            }
        }
    }
}

} // namespace

void AddCommodity(Game& g, std::int32_t index, const QString& name, std::int32_t producerKind,
                  Currency basePrice, const QString& category, std::int32_t icon, std::int32_t unitMass)
{
    Commodity& c = g.Commodities[index];
    c.UnitMass = unitMass;
    c.Name = name;
    c.Icon = static_cast<std::int16_t>(icon);
    c.Category = category;
    // Price[0] is the base that drifts daily, and Price[1] and Price[2] track its highest and
    // lowest values. The low starts at the base, while the high keeps the reset value until a
    // price step passes it.
    c.Price.reset();
    c.Stock.reset();
    c.Price[0] = basePrice;
    c.Price[2] = basePrice;
    // ProducerKind must be set before the loop, because IsProducer reads it.
    c.ProducerKind = producerKind;
    for (std::int32_t p = 0; p < PlanetCount; ++p) {
        const FactorBand band = BandFor(c.Price[0], IsProducer(g, c, p));
        const double n = Int(g.Rnd() * band.a + band.b);
        // The factor for planet p is stored at p + PriceFactorOffset, after the base, high and low
        // entries.
        c.Price[p + PriceFactorOffset] = Currency::fromDouble(1 + n / band.d);
    }
}

void InitCommodities(Game& g)
{
    g.Commodities.reset();
    for (std::int32_t i = 0; i < CommodityCount; ++i) {
        const CommodityRow& row = kCommodityRows[i];
        AddCommodity(g, i, QString::fromLatin1(row.name), row.producerKind, Currency(row.basePrice),
                     QString::fromLatin1(row.category), i + 1, row.unitMass);
    }
}

void SeedPlanetStock(Game& g)
{
    // Opening stock: only stocks below 50 roll, producers add 1 to 36, and Industrial
    // non-producers add 1 to 26 on a roll of 4.
    AddStock(g, 50, 36, 26);
}

void RestockPlanets(Game& g)
{
    // Daily restock: stocks below 200 roll, adding 1 to 9 either way.
    AddStock(g, 200, 9, 9);
}

} // namespace kestrov
