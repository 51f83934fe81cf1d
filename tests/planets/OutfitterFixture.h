#pragma once
// A player landed at planet 0 with ship 0 (the trade fixture's), a Gold Ore
// price of exactly 100 there, so that a catalogue item of price factor f
// costs 100 x f, and a recording UI.
#include "planets/TradingFixture.h"

namespace kestrov::test {

struct Outfitter {
    std::unique_ptr<Game> g = MakeTradeGame();
    RecordingUi ui;
    explicit Outfitter(double cash = 4000)
    {
        g->setUi(&ui);
        g->Cash = Currency::fromDouble(cash);
        SetUnitPrice(*g, CommodityGoldOre, 0, Currency(100));
    }
    ~Outfitter() { g->setUi(nullptr); }
    Outfitter(const Outfitter&) = delete;
    Outfitter& operator=(const Outfitter&) = delete;
};

} // namespace kestrov::test
