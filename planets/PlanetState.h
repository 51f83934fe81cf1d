#pragma once
// What the planet-side rules show, as plain values: the planet screen
// frmPlanet, the trade center frmPlanetTrade, the quantity dialog frmQuanity,
// the price index frmWorld, the ship sales frmShipSales and the repair bay
// frmRepair. The screens mirror these records; the rules never touch a
// widget.

#include "core/PictureRef.h"
#include "core/Currency.h"
#include "core/WorldRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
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
    // Set when a store has ended the landing (the flown ship was sold): the
    // planet screen closes as soon as that store's screen has closed.
    bool Leaving = false;
};

// frmCasino: its caption, the visited store's name. The machines' state
// lives with the screen (planets/Casino.h).
struct CasinoScreenState {
    QString Caption = QStringLiteral("Casino");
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
    // The cash label, written by UpdateCashDisplay whether or not the trade
    // center is shown.
    QString lblCash;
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

// A row of the price index (ListView1): one discovered planet.
struct WorldPriceRow {
    std::int32_t Icon = 0;    // small icon of the frmCargo.ImageList1 list: commodity + 1
    std::int32_t Tag = 0;     // the planet's index
    QString Planet;           // its name
    QString System;           // "<centre's name> System"
    QString Kind;             // "Industrial", "Farming Colony", "Mining Colony"
    QString Range;            // "###,###,000k"
    QString Price;            // "#,###,###.00"
    QString Quanity;          // stock as "000"
    bool operator==(const WorldPriceRow&) const = default;
};

// frmWorld, the daily price index. The rows are in planet order; the screen
// sorts them by the shown text of column SortKey (0 "Planet" .. 5 "Quanity")
// once Sorted is on. Design values are those of a freshly loaded screen.
struct PriceIndexState {
    QStringList cboItem;                 // the commodity names, in index order
    std::int32_t ItemSelected = -1;      // cboItem's selection, -1 for none
    PictureRef imgItem;                  // the chosen commodity's icon
    QString lblDate = QStringLiteral("3120.0000");
    QString lblLendRate = QStringLiteral("0%"); // also written by the economy
    QString lblInflation = QStringLiteral("0%"); // filled but never shown
    QList<WorldPriceRow> Rows;
    std::uint32_t RowsVersion = 0;       // bumped by every refill
    std::int32_t SortKey = 0;
    bool SortDescending = false;
    bool Sorted = false;
};

// Rows of model data on the ship sales screen (lblShipNFO(0..7)).
constexpr int ShipInfoRows = 8;
// The models the shipyards sell: ShipModels 0..4.
constexpr std::int32_t ShipModelsForSale = 5;

// frmShipSales. The flown ship's two values are fixed when the screen loads.
struct ShipSalesState {
    std::int32_t ShownModel = 0;     // the model on display, 0..4
    Currency TradeInValue;
    Currency SaleValue;
    bool chkTradeIn = false;
    QString chkTradeInCaption;
    QString lblSellPrice;
    QString lblShipName;
    QString lblShipNFO[ShipInfoRows];
    PictureRef imgShip;              // imlLargeShips picture ShownModel + 1
    QString lblCash;
};

// frmRepair, the repair bay. Design values are those of a freshly loaded
// screen; Open is true from the load until the screen closes.
struct RepairBayState {
    QString Caption = QStringLiteral("Repair Bay");
    QString lblCash;
    std::int32_t BarMax = 100;       // ProgressBar1
    std::int32_t BarValue = 0;
    bool cmdRepairEnabled = true;
    QString lblEstimate = QStringLiteral("(estimate)");
    PictureRef imgShip;              // heading-1 picture of the flown ship's model
    bool Open = false;
};

} // namespace kestrov
