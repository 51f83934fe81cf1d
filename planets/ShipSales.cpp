#include "planets/ShipSales.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "flight/Catalogues.h"
#include "flight/OwnShips.h"
#include "planets/PlanetScreen.h"
#include "planets/Prices.h"
#include "planets/Stores.h"

namespace kestrov {

namespace {

std::int32_t CountUsedShips(const Game& g)
{
    std::int32_t used = 0;
    for (const Ship& ship : g.Ships)
        used += ship.inUse() ? 1 : 0;
    return used;
}

// The lowest slot with (used) or without (free) a ship; -1 when none.
std::int32_t LowestSlot(const Game& g, bool used)
{
    for (std::int32_t i = 0; i <= g.ShipsUB(); ++i) {
        if (g.Ships[i].inUse() == used)
            return i;
    }
    return -1;
}

// A ship leaves the fleet (sold or traded in): its slot is free and its
// pilot, still hired, flies nothing.
void FreeShipSlot(Game& g, std::int32_t slot)
{
    Ship& ship = g.Ships[slot];
    ship.Heading = 0;
    if (ship.Pilot != -1 && g.Pilots.contains(ship.Pilot) && g.Pilots[ship.Pilot].Ship == slot)
        g.Pilots[ship.Pilot].Ship = -1;
    ship.Pilot = -1;
}

// Slot i becomes a new ship of model m, named by the player: at rest here,
// heading for this planet, with an empty route. Of a ship that had the slot
// before only its name stays, for the prompt to offer.
void FillNewShip(Game& g, std::int32_t i, std::int32_t m)
{
    Ship ship = NewShipOfModel(g, m);
    ship.PurchaseDate = g.GameDate;
    ship.Target = g.CurPlanet;
    ship.Route.Waypoints.redim(0);
    ship.Name = g.Ships[i].Name;
    g.Ships[i] = std::move(ship);
    const QString name = AskShipName(g, i, true);
    // The prompt is modal: the slot is read afresh after it.
    g.Ships[i].Name = name;
}

void ShowShipSalesCash(Game& g)
{
    g.ShipSales.lblCash = StoreCashCaption(g);
}

} // namespace

QString FleetFullMessage()
{
    return QStringLiteral("Your fleet is full: %1 ships is the most you can own. Trade in your ship to buy this one.")
        .arg(MaxFleetSlots - 1);
}

double YearlyDepreciation(Currency price, double inflation)
{
    return price / (2 * (inflation > 0 ? inflation : 1.0));
}

void LoadShipSales(Game& g)
{
    ShipSalesState& st = g.ShipSales;
    st = ShipSalesState{};
    const Ship& s = g.flown();
    const ShipModel& m = g.ShipModels[s.Model];
    const double age = Int(g.GameDate) - Int(s.PurchaseDate);
    const Currency price = CataloguePrice(g, m, g.CurPlanet);
    const double d = YearlyDepreciation(price, g.Inflation);
    const double rate = Int(g.Rnd() * 4 + 1) + 20;
    const double damage = m.MaxHull - s.Hull;
    const Currency repair = damage > 0 ? Currency::fromDouble(rate * damage) : Currency();
    st.TradeInValue = price - Currency::fromDouble(d * (age + 3)) - repair;
    st.SaleValue = price - Currency::fromDouble(d * (age + 4)) - repair;
    const QString ship = Str(age) + QStringLiteral(" year old ") + m.Name + QStringLiteral(" for ");
    st.chkTradeInCaption = QStringLiteral("Trade in your") + ship + FormatMoney(st.TradeInValue);
    st.lblSellPrice = QStringLiteral("Sell your") + ship + FormatMoney(st.SaleValue);
    ShowShipSalesCash(g);
}

void ShipSalesActivated(Game& g)
{
    ShowShipSalesCash(g);
    ShowShipModel(g, 0);
}

void ShowShipModel(Game& g, std::int32_t model)
{
    if (model < 0 || model >= ShipModelsForSale)
        return;
    ShipSalesState& st = g.ShipSales;
    st.ShownModel = model;
    const ShipModel& md = g.ShipModels[model];
    const Currency price = CataloguePrice(g, md, g.CurPlanet);
    st.lblShipName = md.Name;
    st.lblShipNFO[0] = FormatMoney(price);
    if (st.chkTradeIn)
        st.lblShipNFO[0] += QStringLiteral("  (") + FormatMoney(price - st.TradeInValue)
            + QStringLiteral(" with trade-in)");
    st.lblShipNFO[1] = PlainText(md.FuelCapacity);
    const Weapon& w = g.Weapons[md.StdWeapon];
    st.lblShipNFO[2] = w.Name + QStringLiteral(" (") + w.Type + QStringLiteral(")");
    st.lblShipNFO[3] = PlainText(md.MaxHull);
    st.lblShipNFO[4] = PlainText(md.CargoUB + 1);
    st.lblShipNFO[5] = PlainText(md.Mass);
    st.lblShipNFO[6].clear();
    if (g.Engines.contains(md.StdEngine)) {
        const Engine& e = g.Engines[md.StdEngine];
        st.lblShipNFO[6] = e.Maker + QStringLiteral(" ") + e.Name + QStringLiteral(" (") + PlainText(e.Thrust)
            + QStringLiteral("kg)");
    }
    st.lblShipNFO[7] = PlainText(md.FuelCapacity);
    st.imgShip = {QStringLiteral("imlLargeShips"), model + 1};
}

void SetTradeIn(Game& g, bool tradeIn)
{
    g.ShipSales.chkTradeIn = tradeIn;
    ShowShipModel(g, g.ShipSales.ShownModel);
}

bool BuyShip(Game& g)
{
    ShipSalesState& st = g.ShipSales;
    // The model and the trade-in as they were when Buy was pressed: the
    // name prompt's closing re-activates the store, which shows model 0.
    const std::int32_t model = st.ShownModel;
    const bool tradeIn = st.chkTradeIn;
    if (model < 0 || model >= ShipModelsForSale)
        return false;

    // The fleet always keeps a free slot, and never holds more than
    // MaxFleetSlots slots.
    const bool grow = CountUsedShips(g) == g.ShipsUB() && !tradeIn;
    if (grow && g.Ships.size() >= MaxFleetSlots) {
        g.ui().MessageBox(FleetFullMessage());
        return false;
    }
    if (grow)
        g.Ships.redimPreserve(g.ShipsUB() + 1);

    // The charge in whole units, kept as money: a ship dearer than a 32-bit
    // number holds is still sold.
    Currency cost = CataloguePrice(g, g.ShipModels[model], g.CurPlanet).roundedToUnits();
    if (tradeIn)
        cost = (cost - st.TradeInValue).roundedToUnits();
    if (RefuseCharge(g, cost,
                     QStringLiteral("You need an additional ") + FormatMoney(cost - g.Cash)
                         + QStringLiteral(" to purchase this ship.")))
        return false;
    if (tradeIn)
        FreeShipSlot(g, g.CurShip);
    const std::int32_t slot = LowestSlot(g, false);
    if (slot < 0)
        return false;
    Pay(g, cost);
    FillNewShip(g, slot, model);
    if (tradeIn)
        SwitchToShip(g, static_cast<std::int16_t>(slot));
    // The new ship's target is this planet: its destination point is this
    // planet's too, not the point a ship that had the slot before flew to.
    SetPlanetDestination(g, slot);
    return true;
}

bool SellShip(Game& g)
{
    if (CountUsedShips(g) <= 1) {
        g.ui().MessageBox(QStringLiteral("You can't sell your last ship!"));
        return false;
    }
    if (RefuseAmountPastRange(g, -g.ShipSales.SaleValue))
        return false;
    Receive(g, g.ShipSales.SaleValue);
    FreeShipSlot(g, g.CurShip);
    const std::int32_t next = LowestSlot(g, true);

    // The sale ends the landing as the launch does.
    LaunchFromPlanet(g);
    g.PlanetScreen.Leaving = true;

    SwitchToShip(g, static_cast<std::int16_t>(next));
    CompactFleet(g);
    return true;
}

} // namespace kestrov
