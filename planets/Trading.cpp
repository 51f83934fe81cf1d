/*
 * Drives the trade center. FillStationInventory lists every commodity with the landed planet's
 * stock and price, and FillShipInventory lists the flown ship's occupied cargo slots. Each rebuild
 * clears that list's selection and bumps its version. A purchase goes from the station selection
 * through BuyOne and the modal quantity dialog to BuyCargo, while a sale works from the selected
 * ship-list row. AskPurchaseQuantity and QuanitySliderChange share the Quanity record, which is
 * reset once the chosen quantity has been read from lblQuanity.
 */
#include "planets/Trading.h"

#include "core/CargoHold.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "planets/Market.h"
#include "planets/Prices.h"

#include <algorithm>

namespace kestrov {

namespace {

bool IsCommodity(std::int32_t c) { return c >= 0 && c < CommodityCount; }

// One purchase of commodity c, the station row the player chose.
void BuyOne(Game& g, std::int32_t c)
{
    const Commodity& item = g.Commodities[c];
    const Currency price = CommodityPrice(g, c, g.CurPlanet);
    const std::int32_t stock = PlanetStock(g, c, g.CurPlanet);
    if (stock <= 0) {
        g.ui().MessageBox(QStringLiteral("None available!"));
        return;
    }
    // Cash must be strictly above the unit price; cash equal to the price is refused, with both
    // amounts shown.
    if (!(g.Cash > price)) {
        g.ui().MessageBox(QStringLiteral("Current cash: $") + Format(g.Cash, QStringLiteral("###,###,###,###,###.00"))
                          + QStringLiteral(" -- ") + item.Name + QStringLiteral(": $")
                          + Format(price, QStringLiteral("###,###,###,###.00")));
        return;
    }
    const QString name = item.Name;
    const std::int32_t q = AskPurchaseQuantity(g, price, stock, item.Icon, name);
    if (q <= 0)
        return;
    if (RefuseAmountPastRange(g, Currency(q) * price))
        return;
    // The ship list is rebuilt only when the purchase went through.
    if (!BuyCargo(g, c, q, g.CurShip, g.CurPlanet, price))
        return;
    FillShipInventory(g);
}

} // namespace

void FillStationInventory(Game& g)
{
    TradeCenterState& t = g.TradeCenter;
    t.Station.clear();
    for (std::int32_t c = 0; c < CommodityCount; ++c) {
        const Commodity& item = g.Commodities[c];
        const std::int32_t stock = PlanetStock(g, c, g.CurPlanet);
        StationRow row;
        row.Icon = item.Icon;
        row.Item = item.Name;
        row.ProductType = item.Category;
        row.Count = stock == 0 ? QStringLiteral("-") : Format(static_cast<double>(stock), QStringLiteral("000"));
        row.Price = Format(CommodityPrice(g, c, g.CurPlanet), QStringLiteral("###,###.00"));
        t.Station << row;
    }
    t.StationSelected = -1;
    ++t.StationVersion;
}

void FillShipInventory(Game& g)
{
    TradeCenterState& t = g.TradeCenter;
    t.Ship.clear();
    const Ship& s = g.flown();
    // There is one row per occupied slot, in slot order, so a commodity spread over several slots
    // appears once per slot.
    for (std::int32_t slot = 0; slot <= s.CargoUB; ++slot) {
        const std::int32_t c = s.Cargo[slot].Item;
        if (c == CargoEmpty)
            continue;
        const Commodity& item = g.Commodities[c];
        t.Ship << ShipRow{item.Icon, item.Name, item.Category};
    }
    t.ShipSelected = -1;
    ++t.ShipVersion;
}

void BuyCommodity(Game& g)
{
    if (CountEmptyCargoSlots(g, g.CurShip) < 1) {
        g.ui().MessageBox(QStringLiteral("Out of Cargo Space!"));
        return;
    }
    // The station list selects one row at most, so a purchase never meets
    // a second row after the hold has filled.
    const std::int32_t c = g.TradeCenter.StationSelected;
    if (IsCommodity(c))
        BuyOne(g, c);
    // The station list is rebuilt even when nothing was bought, which also clears the station
    // selection.
    FillStationInventory(g);
}

void SellCommodity(Game& g)
{
    TradeCenterState& t = g.TradeCenter;
    const std::int32_t row = t.ShipSelected;
    if (row >= 0 && row < t.Ship.size()) {
        // The row's icon number minus one is taken as the commodity index.
        const std::int32_t c = t.Ship[row].Icon - 1;
        if (!IsCommodity(c))
            return;
        const std::int32_t n = CountCargoItem(g, c, g.CurShip);
        const Currency price = CommodityPrice(g, c, g.CurPlanet);
        bool sellOne = n >= 1;
        // When more than one unit is held, the player chooses. Cancel stops before any refresh.
        // Yes sells them all unless the total is refused, and No sells one. A single unit is sold
        // without asking.
        if (n > 1) {
            const MsgResult answer = g.ui().MessageBox(QStringLiteral("Sell all (") + PlainText(n) + QStringLiteral(") ")
                                                           + g.Commodities[c].Name + QStringLiteral("?"),
                                                       MsgButtons::YesNoCancel);
            if (answer == MsgResult::Cancel)
                return;
            if (answer == MsgResult::Yes) {
                if (!RefuseAmountPastRange(g, -(Currency(n) * price)))
                    SellAllCargo(g, c);
                sellOne = false;
            }
        }
        if (sellOne && !RefuseAmountPastRange(g, -price)) {
            SellCargoUnit(g, c, g.CurShip, g.CurPlanet);
            FillShipInventory(g);
        }
    }
    FillStationInventory(g);
}

void SellAllCargo(Game& g, std::int32_t item)
{
    // The count is read once, and that many units are then sold one at a time at the current
    // planet.
    for (std::int32_t n = CountCargoItem(g, item, g.CurShip); n > 0; --n)
        SellCargoUnit(g, item, g.CurShip, g.CurPlanet);
    FillShipInventory(g);
    UpdateCashDisplay(g);
}

std::int32_t AskPurchaseQuantity(Game& g, Currency price, std::int32_t stock, std::int32_t icon,
                                 const QString& name)
{
    if (stock == 0)
        return 0;
    // One unit in stock, or one free cargo slot below, buys exactly one unit without opening the
    // dialog.
    if (stock == 1)
        return 1;
    // A fresh dialog for every purchase.
    QuanityState& d = g.Quanity;
    d = QuanityState();
    d.lblProduct = name;
    d.Icon = icon;
    d.lblCost = Format(price, QStringLiteral("#########.00"));
    d.lblCash = Format(g.Cash, QStringLiteral("###,###,###.00"));
    d.Price = price;
    const std::int32_t free = CountEmptyCargoSlots(g, g.CurShip);
    if (free == 1)
        return 1;
    // The slider starts at min(free slots, stock), and QuanitySliderChange lowers it to what the
    // cash pays. With 5 free slots, 12 in stock, a price of 30.00 and 100.00 cash, 5 and 4 units
    // cost too much, so 3 units (90.00) are shown.
    const std::int32_t m = std::min(free, stock);
    d.SliderMax = m;
    d.SliderValue = m;
    d.lblMax = PlainText(m);
    d.lblAvailable = PlainText(stock);
    QuanitySliderChange(g); // the dialog's activation
    g.ui().OpenScreen(ScreenId::Quanity);
    // The quantity is read back from the label the dialog left, which QuanityCancel sets to 0.
    const std::int32_t q = CLng(Val(g.Quanity.lblQuanity));
    g.Quanity = QuanityState();
    return q;
}

void QuanitySliderChange(Game& g)
{
    QuanityState& d = g.Quanity;
    const std::int32_t free = CountEmptyCargoSlots(g, g.CurShip);
    for (;;) {
        const std::int32_t q = d.SliderValue;
        const Currency total = Currency(q) * d.Price;
        // A total at the end of money's range is more than any cash pays.
        if (g.Cash - total < Currency() || total.atLimit() || q > free) {
            // The slider steps down one unit at a time. When even one unit fails, the labels are
            // left untouched.
            if (q > 1) {
                d.SliderValue = q - 1;
                continue;
            }
            return;
        }
        d.lblQuanity = PlainText(q);
        d.lblTotal = FormatMoney(total);
        d.lblCash = FormatMoney(g.Cash - total);
        d.lblCargo = PlainText(free - q);
        return;
    }
}

void QuanityCancel(Game& g)
{
    g.Quanity.lblQuanity = QStringLiteral("0");
}

} // namespace kestrov
