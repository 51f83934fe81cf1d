#pragma once
// What the planet-side rules show, as plain values: the planet screen
// frmPlanet, the trade center frmPlanetTrade (its cash label is
// TradeScreenState in core/CockpitState.h) and the quantity dialog
// frmQuanity. The screens mirror these records; the rules never touch a
// widget.

#include "core/CockpitState.h"
#include "core/Currency.h"
#include "core/WorldRecords.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace kestrov {

// One store front of the planet screen (picStoreFront(i) with lblStoreName(i)).
struct StoreFrontView {
    QString Name;            // lblStoreName caption; "" for an empty front
    std::int32_t Picture = 1; // picture of the frmPlanet.ImageList1 list
    QString ToolTip;         // the same on the front and on its label
    bool operator==(const StoreFrontView&) const = default;
};

// frmPlanet.
struct PlanetScreenState {
    QString lblPlanet = QStringLiteral("<select planet>");
    PictureRef imgplanet;                   // a picture of imlSt1
    StoreFrontView Fronts[StoresPerPlanet]; // filled when the screen loads
};

// A row of the trade center's station list (ListView1).
struct StationRow {
    std::int32_t Icon = 0;   // small icon of the frmCargo.ImageList1 list: commodity + 1
    QString Item;            // the commodity's name
    QString ProductType;     // its category
    QString Count;           // stock as "000", "-" when there is none
    QString Price;           // unit price as "###,###.00"
    bool operator==(const StationRow&) const = default;
};

// A row of the ship list (ListView2): one per filled cargo slot.
struct ShipRow {
    std::int32_t Icon = 0;   // commodity + 1
    QString Item;
    QString ProductType;     // first sub-item, not shown
    bool operator==(const ShipRow&) const = default;
};

// frmPlanetTrade. The rows are in table order; the screen sorts the
// station list itself, by the shown text of the chosen column.
struct TradeCenterState {
    QString lblPlanet;
    PictureRef imgPlanet;                  // a picture of imlSt1
    QList<StationRow> Station;
    QList<ShipRow> Ship;
    // The selected row of each list (one at most): the station row's
    // commodity index and the ship row's index in Ship; -1 for none.
    // Refilling a list clears its selection.
    std::int32_t StationSelected = -1;
    std::int32_t ShipSelected = -1;
    // Bumped by every refill, so the screen knows when to rebuild a list.
    std::uint32_t StationVersion = 0;
    std::uint32_t ShipVersion = 0;
};

// frmQuanity, the purchase quantity dialog. Design values are those of a
// freshly loaded dialog.
struct QuanityState {
    QString lblProduct = QStringLiteral("Product Name");
    std::int32_t Icon = 0;                 // picture of the frmCargo.ImageList1 list
    std::int32_t SliderMin = 1;
    std::int32_t SliderMax = 10;
    std::int32_t SliderValue = 1;
    QString lblMax;
    QString lblQuanity = QStringLiteral("0");
    QString lblAvailable;
    QString lblCost;
    QString lblCargo;
    QString lblTotal;
    QString lblCash;
    // The exact unit price of the purchase; affordability is decided with
    // it, while lblCost shows it in cents.
    Currency Price;
};

} // namespace kestrov
