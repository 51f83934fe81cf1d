/*
 * Shows the live ships in an editable NameList built once from g.ShipList. OK copies the edited
 * names and the selected row back into the state, lets ShipListOk act on them and closes the
 * dialog accepted. Cancel, Esc and the close box close it without writing to the state.
 */
#include "fleet/screens/frmListShips.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/FleetLists.h"
#include "fleet/screens/FleetLook.h"

#include <QTreeWidget>

namespace kestrov {

namespace {

// Design places in pixels (client area 420 x 285).
constexpr QSize ClientSize{420, 285};
constexpr QRect ListView1At{6, 6, 408, 230};
constexpr QPoint CmdOKAt{242, 248};
constexpr QPoint CmdCancelAt{334, 248};

} // namespace

frmListShips::frmListShips(Game& g) : QDialog(nullptr), g_(g)
{
    setWindowTitle(QStringLiteral("Select Ship"));
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));
    setFixedSize(ClientSize);

    ListView1_ = new NameList({QStringLiteral("Ship Name"), QStringLiteral("Type"), QStringLiteral("Pilot")}, this);
    ListView1_->setGeometry(ListView1At);
    ListView1_->setIconSize(QSize(32, 32));
    // Only the name and type columns get fixed widths; the pilot column takes the rest, because
    // NameList stretches its last section.
    ListView1_->setColumnWidth(0, 150);
    ListView1_->setColumnWidth(1, 140);

    cmdOK_ = new PictureButton(PicOk, this);
    cmdOK_->move(CmdOKAt);
    cmdCancel_ = new PictureButton(PicCancel, this);
    cmdCancel_->move(CmdCancelAt);
    cmdCancel_->setAutoDefault(false);
    cmdOK_->setDefault(true);
    setTabOrder(ListView1_, cmdCancel_);
    setTabOrder(cmdCancel_, cmdOK_);

    connect(cmdOK_, &QPushButton::clicked, this, &frmListShips::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmListShips::cmdCancel_Click);

    // Form_Load: the live ships.
    LoadShipList(g_);
    for (const ShipListRow& row : g_.ShipList.Rows) {
        auto* item = new QTreeWidgetItem(ListView1_, {row.Text, row.Type, row.Pilot});
        item->setIcon(0, PictureIcon(QStringLiteral("frmListShips.ImageList1"), row.Icon));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // Nothing starts selected, so OK pressed without a click stores Selected as -1.
    ListView1_->setCurrentItem(nullptr);
    ListView1_->clearSelection();
    CentreOnScreen(this);
    ListView1_->setFocus();
}

void frmListShips::cmdOK_Click()
{
    ShipListState& s = g_.ShipList;
    // A name still being typed is committed here, before the rows' texts are read.
    ListView1_->commitOpenEditor();
    s.Selected = -1;
    // The loop is bounded by both counts, so rows missing on either side are skipped. For example,
    // if row 2 of 4 is selected, Selected ends as 2, and every row's name is written whether or
    // not it changed.
    for (int i = 0; i < ListView1_->topLevelItemCount() && i < s.Rows.size(); ++i) {
        const QTreeWidgetItem* item = ListView1_->topLevelItem(i);
        s.Rows[i].Text = item->text(0);
        if (item->isSelected())
            s.Selected = i; // several selected: the last one wins
    }
    ShipListOk(g_);
    done(QDialog::Accepted);
}

void frmListShips::cmdCancel_Click()
{
    done(QDialog::Rejected);
}

void frmListShips::reject()
{
    cmdCancel_Click();
}

} // namespace kestrov
