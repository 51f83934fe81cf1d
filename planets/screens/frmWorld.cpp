/*
 * Builds the price index window. For the commodity chosen in the combo box, it lists each row of
 * g.PriceIndex.Rows: a planet with its system, kind, range, price and stock. The constructor
 * places the fixed widgets, calls LoadPriceIndex, fills the combo, sizes the window with
 * FillScreen, then syncs and fits the columns once. syncFromState rebuilds the list only when
 * RowsVersion has moved since the last fill, and sorting follows the state's key and direction.
 * Every way out goes through picExit_Click, which reports the selected row's planet tag, or -1, to
 * ClosePriceIndex once.
 */
#include "planets/screens/frmWorld.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "planets/PriceIndex.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace kestrov {

namespace {

// Design places in pixels.
constexpr QPoint TitleAt{8, 6};
constexpr QRect ImgItemAt{16, 62, 32, 32};
constexpr QRect CboItemAt{56, 66, 200, 24};
constexpr QPoint DateCaptionAt{290, 70};
constexpr QSize LblDateSize{90, 20};
constexpr QPoint RateCaptionAt{440, 70};
constexpr QSize LblLendRateSize{70, 20};
constexpr int ValueGap = 8; // between a caption's lettering and its value
constexpr int ValueTop = 68;
constexpr QPoint ListAt{10, 104};
constexpr int ListRightGap = 20;
constexpr int ListBottomGap = 12;
constexpr int ExitRightGap = 20;
constexpr int ExitTop = 20;

// fillList stores row.Tag under this role in column 0, and picExit_Click reads it back.
constexpr int PlanetRole = Qt::UserRole; // the row's tag: its planet

const QString IconList = QStringLiteral("frmCargo.ImageList1");

QLabel* PictureLabel(QWidget* parent, const QString& list, int k)
{
    auto* label = new QLabel(parent);
    label->setPixmap(PicturePixmap(list, k));
    label->resize(label->pixmap().size());
    return label;
}

// The column after the last one a picture has ink in: where its lettering
// ends.
int InkRight(const QImage& picture)
{
    // Scans columns from the right and stops at the first with any non-transparent pixel. For a
    // 100-wide picture whose lettering ends at column 73 it returns 74; a fully transparent
    // picture gives 0.
    for (int x = picture.width() - 1; x >= 0; --x)
        for (int y = 0; y < picture.height(); ++y)
            if (qAlpha(picture.pixel(x, y)) > 0)
                return x + 1;
    return 0;
}

// A value beside its caption picture: a gap after the caption's lettering.
QRect BesideCaption(const QLabel* caption, QSize size)
{
    const int inkRight = InkRight(caption->pixmap().toImage());
    // The value starts at the caption's x + its inked width + 8. With the date caption at x 290
    // and ink ending at 74, lblDate starts at 372; every value shares ValueTop 68.
    return QRect(QPoint(caption->x() + inkRight + ValueGap, ValueTop), size);
}

QLabel* BoldLabel(QWidget* parent, const QRect& at)
{
    auto* label = new QLabel(parent);
    label->setFont(ScreenFont(10, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setGeometry(at);
    return label;
}

} // namespace

frmWorld::frmWorld(Game& g, QWidget* parent)
    : QDialog(parent), g_(g)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    UseBlackScreen(this);

    Image2_ = PictureLabel(this, QStringLiteral("worldTitle"), 1);
    Image2_->move(TitleAt);

    imgItem_ = new QLabel(this);
    imgItem_->setGeometry(ImgItemAt);

    cboItem_ = new QComboBox(this);
    cboItem_->setGeometry(CboItemAt);
    cboItem_->setEditable(false);
    cboItem_->setStyleSheet(QStringLiteral("QComboBox { color: white; background: black; border: 1px solid #808080; }"
                                           "QComboBox QAbstractItemView { color: white; background: black; "
                                           "selection-background-color: #203060; }"));
    connect(cboItem_, &QComboBox::activated, this, &frmWorld::cboItem_Click);

    Image3_ = PictureLabel(this, QStringLiteral("worldCaptions"), 1);
    Image3_->move(DateCaptionAt);
    lblDate_ = BoldLabel(this, BesideCaption(Image3_, LblDateSize));
    Image5_ = PictureLabel(this, QStringLiteral("worldCaptions"), 2);
    Image5_->move(RateCaptionAt);
    lblLendRate_ = BoldLabel(this, BesideCaption(Image5_, LblLendRateSize));
    // lblInflation gets lblLendRate's box, shifted right by that label's width plus one gap.
    lblInflation_ = BoldLabel(this, lblLendRate_->geometry().translated(lblLendRate_->width() + ValueGap, 0));
    lblInflation_->hide(); // filled, never shown

    ListView1_ = new QTreeWidget(this);
    ListView1_->move(ListAt);
    ListView1_->setRootIsDecorated(false);
    ListView1_->setColumnCount(6);
    ListView1_->setHeaderLabels({QStringLiteral("Planet"), QStringLiteral("System"), QStringLiteral("Planet Type"),
                                 QStringLiteral("Range to Planet"), QStringLiteral("Price"), QStringLiteral("Quanity")});
    ListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1_->setIconSize(QSize(16, 16));
    // Qt never reorders rows on its own; rows are ordered only by sortList, which fillList and
    // ListView1_ColumnClick call.
    ListView1_->setSortingEnabled(false); // sorted by ListView1_ColumnClick
    ListView1_->header()->setSectionsClickable(true);
    connect(ListView1_->header(), &QHeaderView::sectionClicked, this, &frmWorld::ListView1_ColumnClick);

    picExit_ = new PictureButton(PicClose, this);
    picExit_->setDefault(true);
    connect(picExit_, &QPushButton::clicked, this, &frmWorld::picExit_Click);

    // Form_Load: the commodities, the selection, the labels; then the whole
    // display.
    LoadPriceIndex(g_);
    {
        // Icons are matched by position: combo item i gets picture i+1 of the list, so the combo's
        // order must match that list.
        const QSignalBlocker block(cboItem_);
        cboItem_->addItems(g_.PriceIndex.cboItem);
        for (int i = 0; i < cboItem_->count(); ++i)
            cboItem_->setItemIcon(i, PictureIcon(IconList, i + 1));
    }
    // FillScreen's rectangle places the list and the exit button before the first sync; later size
    // changes go through resizeEvent.
    const QRect display = FillScreen(this);
    layOut(display.width(), display.height());
    syncFromState();
    fitColumns();
}

void frmWorld::fitColumns()
{
    // Sized once, to what each column can hold while the screen is open: the
    // planets it lists, their systems, kinds and ranges do not change then;
    // the prices and stock do, with the commodity, up to the widest their
    // patterns show. No column takes the rest of the width, so the figures
    // stay beside their planets.
    QList<QStringList> widest(6);
    // Both Name and RealName of every planet are measured, not just the listed ones, so the column
    // fits whichever a row shows.
    for (std::int32_t p = 0; p < PlanetCount; ++p)
        widest[0] << g_.Planets[p].Name << g_.Planets[p].RealName;
    for (const WorldPriceRow& row : g_.PriceIndex.Rows) {
        widest[1] << row.System;
        widest[2] << row.Kind;
        widest[3] << row.Range;
        widest[4] << row.Price;
        widest[5] << row.Quanity;
    }
    // Sample wide figures set a floor for the price and stock columns. Longer numbers after a
    // commodity change still fit without a refit.
    widest[4] << QStringLiteral("8,888,888.00");
    widest[5] << QStringLiteral("88888");
    FitColumns(ListView1_, -1, widest);
}

void frmWorld::syncFromState()
{
    const PriceIndexState& w = g_.PriceIndex;
    {
        const QSignalBlocker block(cboItem_);
        cboItem_->setCurrentIndex(w.ItemSelected);
    }
    ShowPicture(*imgItem_, w.imgItem);
    lblDate_->setText(w.lblDate);
    lblLendRate_->setText(w.lblLendRate);
    lblInflation_->setText(w.lblInflation);
    // The list is kept when only the date, rates or picture change; fillList records the version
    // it drew in rowsShown_.
    if (rowsShown_ != w.RowsVersion)
        fillList();
}

void frmWorld::fillList()
{
    const PriceIndexState& w = g_.PriceIndex;
    ListView1_->clear();
    QList<QTreeWidgetItem*> rows;
    for (const WorldPriceRow& row : w.Rows) {
        // Columns 3 to 5, range, price and stock, are right-aligned.
        auto* item = new QTreeWidgetItem({row.Planet, row.System, row.Kind, row.Range, row.Price, row.Quanity});
        item->setIcon(0, PictureIcon(IconList, row.Icon));
        item->setData(0, PlanetRole, row.Tag);
        for (int c = 3; c < 6; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        rows << item;
    }
    ListView1_->addTopLevelItems(rows);
    // Sorting once all rows are in keeps the last chosen column and direction across refills.
    sortList();
    rowsShown_ = w.RowsVersion;
}

void frmWorld::sortList()
{
    const PriceIndexState& w = g_.PriceIndex;
    // When the state is unsorted, the indicator is hidden and rows stay in the order of Rows.
    ListView1_->header()->setSortIndicatorShown(w.Sorted);
    if (!w.Sorted)
        return;
    const Qt::SortOrder order = w.SortDescending ? Qt::DescendingOrder : Qt::AscendingOrder;
    ListView1_->sortItems(w.SortKey, order);
    ListView1_->header()->setSortIndicator(w.SortKey, order);
}

void frmWorld::cboItem_Click(int index)
{
    SelectPriceIndexItem(g_, index);
    syncFromState();
}

void frmWorld::ListView1_ColumnClick(int column)
{
    PriceIndexColumnClick(g_, column);
    // A header click changes only the order, so the list is re-sorted rather than refilled.
    sortList();
}

void frmWorld::picExit_Click()
{
    // closing_ makes any repeat call return at once, so ClosePriceIndex runs only once per window.
    if (closing_)
        return;
    closing_ = true;
    const QList<QTreeWidgetItem*> selected = ListView1_->selectedItems();
    // The first selected row's tag names the planet; single selection allows at most one row, and
    // with none selected -1 is passed.
    ClosePriceIndex(g_, selected.isEmpty() ? -1 : selected.first()->data(0, PlanetRole).toInt());
    done(QDialog::Accepted);
}

// accept and reject both close through picExit_Click, so the chosen planet is reported either way.
void frmWorld::accept()
{
    picExit_Click();
}

void frmWorld::reject()
{
    picExit_Click();
}

void frmWorld::layOut(int w, int h)
{
    // The list spans the width less 20 and runs from y 104 to 12 above the bottom. In an 800x600
    // window it is 780 wide and 484 tall.
    ListView1_->setGeometry(ListAt.x(), ListAt.y(), w - ListRightGap, h - ListAt.y() - ListBottomGap);
    picExit_->move(w - ExitRightGap - picExit_->width(), ExitTop);
}

void frmWorld::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The base handler runs first, then the list and exit button follow the new size.
    layOut(width(), height());
}

} // namespace kestrov
