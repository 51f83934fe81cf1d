/*
 * Shows the landed planet's trade center and mirrors g_.TradeCenter. syncFromState copies the
 * title, picture and cash, and it refills a list only when the state's version counter for that
 * list differs from the one last shown. A double click on a list viewport is caught by
 * eventFilter. The chosen row is written into the state as an index, the buy or sell rule runs,
 * and the window resyncs. The station list keeps its own sort key and order across refills. layOut
 * stretches both lists to the window and moves the bottom row under them.
 */
#include "planets/screens/frmPlanetTrade.h"

#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "planets/Trading.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTreeWidget>

namespace kestrov {

namespace {

// Design places in pixels.
constexpr QRect ImgPlanetAt{-2, -3, 100, 100};
constexpr QRect LblPlanetAt{105, 11, 327, 29};
constexpr QPoint Label4At{119, 43};
constexpr QRect ListView1At{63, 64, 345, 361};
constexpr QPoint Label3At{416, 41};
constexpr QRect ListView2At{413, 64, 220, 361};
constexpr QRect LblPNDXAt{8, 409, 48, 22};
constexpr QPoint LblCashTAt{16, 437};
constexpr QRect LblCashAt{48, 437, 210, 17};
constexpr QRect LblDoubleAt{116, 431, 260, 25};
constexpr QRect CmdCloseAt{520, 432, 116, 32};

const QColor Silver(192, 192, 192);
// The icon index is kept on each row, in both lists, so a row can still be traced to its commodity
// after the station list has been sorted.
constexpr int CommodityRole = Qt::UserRole; // the row's small-icon index

const QString IconList = QStringLiteral("frmCargo.ImageList1");

} // namespace

frmPlanetTrade::frmPlanetTrade(Game& g)
    : QDialog(nullptr), g_(g)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    UseBlackScreen(this);

    imgPlanet_ = new QLabel(this);
    imgPlanet_->setGeometry(ImgPlanetAt);
    imgPlanet_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblPlanet_ = NewScreenLabel(this, QString());
    lblPlanet_->setGeometry(LblPlanetAt);
    lblPlanet_->setFont(ScreenFont(12, true));

    Label4_ = NewScreenLabel(this, QStringLiteral("Station Inventory:"), Silver);
    Label4_->move(Label4At);
    Label4_->adjustSize();

    ListView1_ = new QTreeWidget(this);
    ListView1_->setGeometry(ListView1At);
    ListView1_->setRootIsDecorated(false);
    ListView1_->setColumnCount(4);
    ListView1_->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("product type"), QStringLiteral("Count"),
                                 QStringLiteral("$")});
    // Column 0 takes whatever width the other columns leave.
    FitColumns(ListView1_, 0); // a long name is cut, the prices stay whole
    ListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1_->setIconSize(QSize(16, 16));
    ListView1_->setSortingEnabled(false); // sorted by ListView1_ColumnClick
    ListView1_->header()->setSectionsClickable(true);
    ListView1_->header()->setSortIndicatorShown(true);
    ListView1_->header()->setSortIndicator(sortKey_, sortOrder_);
    connect(ListView1_->header(), &QHeaderView::sectionClicked, this, &frmPlanetTrade::ListView1_ColumnClick);

    Label3_ = NewScreenLabel(this, QStringLiteral("Ships Inventory:"), Silver);
    Label3_->move(Label3At);
    Label3_->adjustSize();

    ListView2_ = new QListWidget(this);
    ListView2_->setGeometry(ListView2At);
    ListView2_->setViewMode(QListView::ListMode);
    ListView2_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView2_->setIconSize(QSize(16, 16));
    ListView2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView2_->setTextElideMode(Qt::ElideRight);

    // Double clicks are caught on the viewports, where the mouse events arrive, and not on the
    // views themselves.
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(ListView1_), static_cast<QAbstractItemView*>(ListView2_)})
        list->viewport()->installEventFilter(this);

    ClickLabel* pndx = NewClickLabel(this, QStringLiteral("PNDX"));
    UseBlackScreen(pndx);
    pndx->setGeometry(LblPNDXAt);
    pndx->setFont(ScreenFont(9, true));
    pndx->setToolTip(QStringLiteral("View the Daily Price Index"));
    connect(pndx, &ClickLabel::clicked, this, &frmPlanetTrade::lblPNDX_Click);
    lblPNDX_ = pndx;

    lblCashT_ = NewScreenLabel(this, QStringLiteral("cash:"), Silver);
    lblCashT_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblCashT_->move(LblCashTAt);
    lblCashT_->adjustSize();

    lblCash_ = NewScreenLabel(this, QStringLiteral("$0"), Silver);
    lblCash_->setGeometry(LblCashAt);

    lblDouble_ = NewScreenLabel(this, QStringLiteral("Double-Click Item to buy/sell"), Qt::white);
    lblDouble_->setGeometry(LblDoubleAt);
    lblDouble_->setFont(ScreenFont(12, true));

    cmdClose_ = new PictureButton(QStringLiteral("tradeClose"), 1, this);
    cmdClose_->setGeometry(CmdCloseAt);
    // As the default button, Close takes Enter.
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &frmPlanetTrade::cmdClose_Click);

    // Form_Load: the cash, then the layout for the whole screen.
    UpdateCashDisplay(g_);
    const QRect display = FillScreen(this);
    layOut(display.width(), display.height());
    syncFromState();
}

void frmPlanetTrade::syncFromState()
{
    const TradeCenterState& t = g_.TradeCenter;
    lblPlanet_->setText(t.lblPlanet);
    ShowPicture(*imgPlanet_, t.imgPlanet);
    // An empty cash text is shown as "$0".
    lblCash_->setText(g_.TradeCenter.lblCash.isEmpty() ? QStringLiteral("$0") : g_.TradeCenter.lblCash);
    // The shown counters start at ~0u, so the first sync fills both lists. After that, a list is
    // rebuilt only when its version changes, so its selection and scroll survive the other
    // updates.
    if (stationShown_ != t.StationVersion)
        fillStationList();
    if (shipShown_ != t.ShipVersion)
        fillShipList();
}

void frmPlanetTrade::fillStationList()
{
    const TradeCenterState& t = g_.TradeCenter;
    ListView1_->clear();
    QList<QTreeWidgetItem*> rows;
    for (const StationRow& row : t.Station) {
        // Rows are collected first and added in one call, and only then sorted.
        auto* item = new QTreeWidgetItem({row.Item, row.ProductType, row.Count, row.Price});
        item->setIcon(0, PictureIcon(IconList, row.Icon));
        item->setData(0, CommodityRole, row.Icon);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        rows << item;
    }
    ListView1_->addTopLevelItems(rows);
    // Re-sorting after the refill keeps the order the player chose.
    sortStationList();
    stationShown_ = t.StationVersion;
}

void frmPlanetTrade::fillShipList()
{
    const TradeCenterState& t = g_.TradeCenter;
    ListView2_->clear();
    for (const ShipRow& row : t.Ship) {
        auto* item = new QListWidgetItem(PictureIcon(IconList, row.Icon), row.Item, ListView2_);
        item->setData(CommodityRole, row.Icon);
    }
    shipShown_ = t.ShipVersion;
}

void frmPlanetTrade::sortStationList()
{
    ListView1_->sortItems(sortKey_, sortOrder_);
    ListView1_->header()->setSortIndicator(sortKey_, sortOrder_);
}

void frmPlanetTrade::ListView1_ColumnClick(int column)
{
    if (sortKey_ != column) {
        sortKey_ = column;
        // A new column always starts ascending. A repeat click flips the order, so with column 2
        // ascending, a click on 2 gives descending and a click on 3 gives column 3 ascending.
        sortOrder_ = Qt::AscendingOrder;
    } else {
        sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    sortStationList();
}

void frmPlanetTrade::ListView1_DblClick()
{
    const QList<QTreeWidgetItem*> selected = ListView1_->selectedItems();
    // The station row's commodity is its icon index minus one, so icon 5 selects commodity 4. No
    // selection gives -1.
    g_.TradeCenter.StationSelected = selected.isEmpty() ? -1 : selected.first()->data(0, CommodityRole).toInt() - 1;
    BuyCommodity(g_);
    syncFromState();
    ListView1_->setFocus();
}

void frmPlanetTrade::ListView2_DblClick()
{
    const QList<QListWidgetItem*> selected = ListView2_->selectedItems();
    // Ship rows are never sorted, so the row number is the index into the ship's cargo.
    g_.TradeCenter.ShipSelected = selected.isEmpty() ? -1 : ListView2_->row(selected.first());
    SellCommodity(g_);
    syncFromState();
    ListView2_->setFocus();
}

void frmPlanetTrade::lblPNDX_Click()
{
    // After the World screen is opened, the window resyncs from the rules' state.
    g_.ui().OpenScreen(ScreenId::World);
    syncFromState();
}

void frmPlanetTrade::cmdClose_Click()
{
    // Hidden, not unloaded: the next visit of this landing finds it as it is.
    done(QDialog::Accepted);
}

void frmPlanetTrade::accept()
{
    cmdClose_Click();
}

void frmPlanetTrade::reject()
{
    cmdClose_Click();
}

void frmPlanetTrade::layOut(int w, int h)
{
    // Worked for an 800 x 600 window: the ship list is 377 wide and both lists are 494 high. Close
    // goes to x 672 and the hint to x 392. With the list bottom at 558, Close sits at y 564, the
    // cash at 574 and PNDX at 538.
    const int shipWidth = w - ListView2At.left() - 10;
    const int listHeight = h - ListView2At.top() - 42;
    const int closeLeft = ListView2At.left() + shipWidth - 2 - CmdCloseAt.width();
    const int hintLeft = closeLeft - 20 - LblDoubleAt.width();
    ListView2_->setGeometry(ListView2At.left(), ListView2At.top(), shipWidth, listHeight);
    ListView1_->setGeometry(ListView1At.left(), ListView1At.top(), ListView1At.width(), listHeight);
    const int b = ListView1At.top() + listHeight;
    cmdClose_->move(closeLeft, b + 6);
    lblCash_->move(LblCashAt.left(), b + 16);
    lblCashT_->move(LblCashTAt.x(), b + 16);
    lblPNDX_->move(LblPNDXAt.left(), b - 20);
    lblDouble_->move(hintLeft, b + 10);
    ListView2_->update();
}

void frmPlanetTrade::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The base handler runs first, then the layout is redone for the new size.
    layOut(width(), height());
}

void frmPlanetTrade::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each time the window is shown, it catches up with trades made since it was last hidden.
    syncFromState();
}

bool frmPlanetTrade::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ListView1_->viewport()) {
            ListView1_DblClick();
            return true;
        }
        if (watched == ListView2_->viewport()) {
            ListView2_DblClick();
            return true;
        }
    }
    // All other events go on to the default handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace kestrov
