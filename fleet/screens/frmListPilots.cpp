/*
 * Shows the pilot roster as an editable NameList that mirrors g.PilotRoster. Every action except
 * Cancel first copies the shown nicknames and the selection into the state with storeEdits, then
 * calls one roster function. OK and Assign close the dialog accepted. Fire rebuilds the list, or
 * closes the dialog rejected when PilotRosterFire returns false. Cancel writes nothing back to the
 * state.
 */
#include "fleet/screens/frmListPilots.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/FleetLists.h"
#include "fleet/screens/FleetLook.h"

#include <QPushButton>
#include <QTreeWidget>

namespace kestrov {

namespace {

// Design places in pixels (client area 420 x 284).
constexpr QSize ClientSize{420, 284};
constexpr QRect ListView1At{6, 6, 408, 228};
constexpr QRect CmdFireAt{6, 246, 60, 28};
constexpr QRect Command1At{72, 246, 150, 28};
constexpr QPoint CmdOKAt{242, 246};
constexpr QPoint CmdCancelAt{334, 246};

} // namespace

frmListPilots::frmListPilots(Game& g) : QDialog(nullptr), g_(g)
{
    setWindowTitle(QStringLiteral("List of Pilots"));
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));
    setFixedSize(ClientSize);

    ListView1_ = new NameList({QStringLiteral("NickName"), QStringLiteral("Pilot [Real Name]"),
                              QStringLiteral("Salary (weekly)"), QStringLiteral("Ship")}, this);
    ListView1_->setGeometry(ListView1At);
    ListView1_->setIconSize(QSize(24, 24));

    cmdFire_ = new TextButton(QStringLiteral("Fire"), this);
    cmdFire_->setGeometry(CmdFireAt);
    Command1_ = new TextButton(QStringLiteral("Assign to Current Ship"), this);
    Command1_->setGeometry(Command1At);
    cmdOK_ = new PictureButton(PicOk, this);
    cmdOK_->move(CmdOKAt);
    cmdCancel_ = new PictureButton(PicCancel, this);
    cmdCancel_->move(CmdCancelAt);
    cmdFire_->setAutoDefault(false);
    Command1_->setAutoDefault(false);
    cmdCancel_->setAutoDefault(false);
    cmdOK_->setDefault(true);

    setTabOrder(ListView1_, cmdCancel_);
    setTabOrder(cmdCancel_, cmdOK_);
    setTabOrder(cmdOK_, cmdFire_);
    setTabOrder(cmdFire_, Command1_);

    connect(cmdOK_, &QPushButton::clicked, this, &frmListPilots::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmListPilots::cmdCancel_Click);
    connect(cmdFire_, &QPushButton::clicked, this, &frmListPilots::cmdFire_Click);
    connect(Command1_, &QPushButton::clicked, this, &frmListPilots::Command1_Click);

    // Form_Load: the hired pilots.
    LoadPilotRoster(g_);
    fillList();
    // The columns fit the pilots hired when the roster opens and stay put as
    // rows go; the salaries show whole, and long names are cut so that every
    // column stays in view.
    QList<QStringList> widest(4);
    // widest[c] gathers column c's text from every hired pilot, in the column order built by
    // fillList; index 2 (the salary) is missing from the set of columns FitColumnsWithin may
    // narrow, so salaries are never cut.
    for (const PilotRow& row : g_.PilotRoster.Rows)
        for (int column = 0; const QString& text : {row.Text, row.RealName, row.Salary, row.ShipName})
            widest[column++] << text;
    FitColumnsWithin(ListView1_, widest, {0, 1, 3});
    CentreOnScreen(this);
    ListView1_->setFocus();
}

// Rebuilds every row from the state, so it also drops any nickname typed but not yet stored.
void frmListPilots::fillList()
{
    ListView1_->clear();
    for (const PilotRow& row : g_.PilotRoster.Rows) {
        auto* item = new QTreeWidgetItem(ListView1_, {row.Text, row.RealName, row.Salary, row.ShipName});
        item->setIcon(0, PictureIcon(QStringLiteral("imlCombined"), row.Icon));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // No row starts current or selected, so Fire or Assign pressed before any click finds Selected
    // at -1.
    ListView1_->setCurrentItem(nullptr);
    ListView1_->clearSelection();
}

// The open editor is committed first; otherwise a nickname still being typed would not be in
// item->text(0) when it is copied.
void frmListPilots::storeEdits()
{
    PilotRosterState& s = g_.PilotRoster;
    // An editor still open hands its text to the row first.
    ListView1_->commitOpenEditor();
    s.Selected = -1;
    // The loop stops at the smaller of the list's and the state's row counts, so a mismatch never
    // indexes past s.Rows.
    for (int i = 0; i < ListView1_->topLevelItemCount() && i < s.Rows.size(); ++i) {
        const QTreeWidgetItem* item = ListView1_->topLevelItem(i);
        s.Rows[i].Text = item->text(0);
        // The first selected row wins: with rows 1 and 3 selected, Selected becomes 1.
        if (item->isSelected() && s.Selected == -1)
            s.Selected = i;
    }
}

void frmListPilots::cmdOK_Click()
{
    storeEdits();
    PilotRosterOk(g_);
    done(QDialog::Accepted);
}

void frmListPilots::cmdCancel_Click()
{
    done(QDialog::Rejected);
}

void frmListPilots::cmdFire_Click()
{
    storeEdits();
    // A false result closes the roster as if it were cancelled. Otherwise the list is rebuilt from
    // the changed state, which also leaves no row selected.
    if (!PilotRosterFire(g_)) {
        done(QDialog::Rejected);
        return;
    }
    fillList();
}

void frmListPilots::Command1_Click()
{
    storeEdits();
    PilotRosterAssign(g_);
    done(QDialog::Accepted);
}

void frmListPilots::reject()
{
    cmdCancel_Click();
}

} // namespace kestrov
