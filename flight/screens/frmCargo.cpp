/*
 * Builds the Cargo Hold dialog, which lists g.CargoList.Rows as a four-column list with one icon
 * per row, and adds the free-space line and a close button. The rows are read only while the
 * dialog is built, so later changes to the record reach the list only through a new dialog.
 * Form_Activate refreshes just the free-space text: it computes it with RemainingSpacesText,
 * stores it back in g.CargoList.lblSpace and shows it.
 */
#include "flight/screens/frmCargo.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "flight/ShipStats.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kestrov {

frmCargo::frmCargo(Game& g, QWidget* parent)
    : GameDialog(parent),
      g_(g)
{
    setWindowTitle(QStringLiteral("Cargo Hold"));
    setModal(true);
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));

    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setColumnCount(4);
    list_->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Quanity"), QStringLiteral("Purchase Price (tot)"),
                            QStringLiteral("Purchase Price (avg.)")});
    list_->setColumnWidth(0, 150);
    list_->setColumnWidth(1, 60);
    list_->setColumnWidth(2, 130);
    list_->setIconSize(QSize(16, 16));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each CargoRow supplies all four column texts, already formatted; nothing is computed here.
    for (const CargoRow& row : g_.CargoList.Rows) {
        auto* item = new QTreeWidgetItem(list_, {row.Item, row.Quanity, row.TotalPaid, row.AveragePaid});
        // The icon is picture row.Icon of the frmCargo.ImageList1 list.
        item->setIcon(0, PictureIcon(QStringLiteral("frmCargo.ImageList1"), row.Icon));
        // Columns 1 to 3 hold the quantities and prices, so they are right-aligned; the item name
        // stays left.
        for (int column = 1; column < 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }

    lblSpace_ = new QLabel(g_.CargoList.lblSpace, this);
    lblSpace_->setFont(ScreenFont(9.75));
    QPalette pal = lblSpace_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    lblSpace_->setPalette(pal);

    close_ = new PictureButton(PicClose, this);
    close_->setDefault(true);
    close_->setAutoDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: closes too

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblSpace_, 1);
    bottom->addWidget(close_, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);

    resize(520, 300);
    // The size is fixed at the 520×300 set just above, so the user cannot resize the window.
    setFixedSize(size());
}

void frmCargo::Form_Activate()
{
    // The text is written back into the record first, so the record and the label agree.
    g_.CargoList.lblSpace = RemainingSpacesText(g_);
    lblSpace_->setText(g_.CargoList.lblSpace);
}

} // namespace kestrov
