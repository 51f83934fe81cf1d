/*
 * Lets the engine store page through the catalogue by price factor and buy the shown engine.
 * FindCheaperEngine and FindDearerEngine each scan the whole catalogue for the nearest factor on
 * one side. Step chains these searches to pass over other makers, and ShowEngine then fills the
 * labels from ShownEngine. All display state lives in g.Outfitters.Engines, and BuyEngine reads
 * the engine that ShownEngine points at.
 */
#include "planets/EngineStore.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "flight/Catalogues.h"
#include "planets/Prices.h"
#include "planets/Stores.h"

namespace kestrov {

namespace {

// Price factors at or above this are never offered by a dearer step.
constexpr std::int32_t DearestFactor = 100000000;

// The maker the clicked store sells, or "" for a store of every maker.
QString StoreMaker(const Game& g)
{
    // The filter comes from the store clicked on the landed planet; any other filter value sells
    // every maker.
    switch (g.Planets[g.CurPlanet].Stores[g.CurStore].MakerFilter) {
    case MakerFilterEtPlasma: return MakerEtPlasma;
    case MakerFilterNexstar: return MakerNexstar;
    default: return QString();
    }
}

// One step from the shown engine with `find`, passing over engines of other
// makers in a maker's store; the shown engine stays when none is left.
void Step(Game& g, std::int32_t (*find)(const Game&, std::int32_t), std::int32_t none)
{
    EngineStoreState& s = g.Outfitters.Engines;
    const QString maker = StoreMaker(g);
    // The search starts from the shown engine's factor, not its index. Engines sharing that factor
    // are therefore unreachable: with engines 0 and 3 both at 100, stepping from engine 0 never
    // lands on engine 3.
    std::int32_t i = find(g, g.Engines[s.ShownEngine].PriceFactor);
    if (!maker.isEmpty()) {
        // Each pass moves strictly further along the factor scale, so the loop ends at an offered
        // engine or at none.
        while (i != none && g.Engines[i].Maker != maker)
            i = find(g, g.Engines[i].PriceFactor);
    }
    // At either end ShownEngine is kept, but the display below is still refreshed.
    if (i != none)
        s.ShownEngine = i;
    ShowEngine(g);
}

// The logo and the engine picture of a maker; other makers change neither.
void ShowMakerPictures(EngineStoreState& s, const QString& maker)
{
    if (maker == MakerYho) {
        s.imgLogo = LogoYhoResearch;
        s.imgEng = 0;
    } else if (maker == MakerEtPlasma) {
        s.imgLogo = LogoEtPlasma;
        s.imgEng = 1;
    } else if (maker == MakerNexstar) {
        s.imgLogo = LogoNexstar;
        s.imgEng = 2;
    }
}

} // namespace

std::int32_t FindCheaperEngine(const Game& g, std::int32_t value)
{
    std::int32_t result = -1;
    // With factors 200, 450 and 450 and value 500, the first 450 wins, because a later tie fails
    // the strict test.
    std::int32_t best = 0;
    for (std::int32_t i = 0; i <= g.EnginesUB(); ++i) {
        const std::int32_t factor = g.Engines[i].PriceFactor;
        if (factor < value && factor > best) {
            result = i;
            best = factor;
        }
    }
    return result;
}

std::int32_t FindDearerEngine(const Game& g, std::int32_t value)
{
    std::int32_t result = g.EnginesUB() + 1;
    std::int32_t best = DearestFactor;
    for (std::int32_t i = 0; i <= g.EnginesUB(); ++i) {
        const std::int32_t factor = g.Engines[i].PriceFactor;
        if (factor > value && factor < best) {
            result = i;
            best = factor;
        }
    }
    return result;
}

void EngineStoreActivated(Game& g)
{
    EngineStoreState& s = g.Outfitters.Engines;
    s.lblCash = StoreCashCaption(g);
    s.ShownEngine = 0;
    ShowDearerEngine(g);
    ShowCheaperEngine(g);
    ShowEngine(g);
}

void ShowEngine(Game& g)
{
    EngineStoreState& s = g.Outfitters.Engines;
    // The clamp keeps the index inside the catalogue before the engine is read.
    if (s.ShownEngine > g.EnginesUB())
        s.ShownEngine = g.EnginesUB();
    if (s.ShownEngine < 0)
        s.ShownEngine = 0;
    const Engine& engine = g.Engines[s.ShownEngine];
    s.lblNFO[0] = engine.Maker + QStringLiteral(" ") + engine.Name;
    s.lblNFO[1] = Str(engine.Thrust) + QStringLiteral("kg");
    // FuelUse is shown in thousands: 2500 shows as "2.5@WOT".
    s.lblNFO[2] = Format(engine.FuelUse / 1000.0, QStringLiteral("0.0")) + QStringLiteral("@WOT");
    s.lblNFO[3] = FormatMoney(CataloguePrice(g, engine, g.CurPlanet));
    // The trade-in line shows the flown ship's EngineValue, which BuyEngine sets to the bought
    // engine's price factor.
    s.lblNFO[4] = PlainText(g.flown().EngineValue);
    ShowMakerPictures(s, engine.Maker);
}

void ShowCheaperEngine(Game& g)
{
    Step(g, FindCheaperEngine, -1);
}

void ShowDearerEngine(Game& g)
{
    Step(g, FindDearerEngine, g.EnginesUB() + 1);
}

bool BuyEngine(Game& g)
{
    const Engine& engine = g.Engines[g.Outfitters.Engines.ShownEngine];
    const Currency price = CataloguePrice(g, engine, g.CurPlanet);
    // RefuseCharge returns true when the purchase is refused, and nothing has been paid at that
    // point.
    if (RefuseCharge(g, price, QStringLiteral("You don't have enough cash for this engine!")))
        return false;
    Pay(g, price);
    Ship& ship = g.flown();
    FitEngine(ship, engine);
    ship.EngineValue = engine.PriceFactor;
    g.Cockpit.lblShipType = engine.Name;
    return true;
}

} // namespace kestrov
