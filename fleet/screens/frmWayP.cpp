/*
 * Builds the route editor and keeps it a view of g.RouteEditor. Each button, preset picture and
 * the clear-all knob calls one route-editor function, then syncFromState rebuilds the list, lamps
 * and boxes from the state. The list's selection and the two checkboxes write straight back into
 * the state as they change, and syncing_ stops the rebuild's own selection changes from being
 * stored. Each time the window is activated it calls RouteEditorActivated and retitles itself; OK
 * hands the state to RouteEditorOk.
 */
#include "fleet/screens/frmWayP.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/RouteEditor.h"
#include "fleet/Routes.h"
#include "fleet/screens/FleetLook.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

#include <limits>

namespace kestrov {

namespace {

// Design places in pixels (client area 551 x 392).
constexpr QSize ClientSize{551, 392};
constexpr QRect ListView1At{4, 3, 442, 345};
constexpr int ButtonsLeft = 448;
constexpr int ButtonTops[6] = {23, 55, 87, 118, 150, 181};
constexpr QRect Image1At{494, 218, 14, 126};
constexpr int PresetLeft = 509;
constexpr int PresetTops[5] = {220, 240, 261, 282, 303};
constexpr QRect ImgClearAllPresetsAt{512, 331, 8, 8};
constexpr QPoint ChkSetCurrentAt{43, 362};
constexpr QPoint ChkRunNowAt{261, 362};
constexpr QPoint CmdOKAt{362, 358};
constexpr QPoint CmdCancelAt{454, 358};

const QString IconList = QStringLiteral("frmCargo.ImageList1");
const QString LampList = QStringLiteral("frmWayP.imgIndSrc");
const QString PresetTip = QStringLiteral("Click to load saved route, right-click to save");

// No amount a waypoint holds (a 32-bit number, shown in plain digits) is
// wider in the list's font than a minus and ten of the font's widest digit.
QString WidestAmountText(const QFontMetrics& metrics)
{
    QChar widest = u'0';
    // The comparison is strict, so of digits with equal advance the lowest is kept.
    for (QChar digit = u'1'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    // digits10 is 9 for a 32-bit integer, so this is a minus and ten digits, e.g. "-8888888888"
    // when 8 is widest. -2147483648, the widest value, also has ten digits.
    return QStringLiteral("-") + QString(std::numeric_limits<std::int32_t>::digits10 + 1, widest);
}

} // namespace

frmWayP::frmWayP(Game& g) : QDialog(nullptr), g_(g)
{
    setWindowTitle(QStringLiteral("Pilot Orders [Waypoint Programming]"));
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));
    setFixedSize(ClientSize);

    ListView1_ = new QTreeWidget(this);
    ListView1_->setGeometry(ListView1At);
    ListView1_->setRootIsDecorated(false);
    ListView1_->setColumnCount(5);
    ListView1_->setHeaderLabels({QStringLiteral("WayPoint"), QStringLiteral("Action"), QStringLiteral("Quanity"),
                                 QStringLiteral("Item"), QString()});
    ListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1_->setIconSize(QSize(16, 16));
    ListView1_->setAllColumnsShowFocus(true);
    ListView1_->header()->setSectionsClickable(false); // the list is never sorted
    // The orders' columns hold every action, amount and commodity whole from
    // the start; the waypoint column is as wide as the longest planet name
    // needs, and cuts a name only where the orders leave it less room.
    ListView1_->ensurePolished();
    // Planet and commodity names run from index 0 to ub() inclusive.
    QStringList planets;
    for (std::int32_t p = 0; p <= g_.Planets.ub(); ++p)
        planets << g_.Planets[p].Name;
    QStringList items;
    for (std::int32_t c = 0; c <= g_.Commodities.ub(); ++c)
        items << g_.Commodities[c].Name;
    // The five lists follow the column order. The amount column is measured against MAX, the
    // fuel-stop text and the widest possible number. The last column only ever shows the
    // current-waypoint mark, and {0} passes the waypoint column as the one that may be narrowed.
    FitColumnsWithin(ListView1_,
                     {planets, {ActionBuyText, ActionSellText, ActionFuelText},
                      {AmountMaxText, FuelStopAmountText, WidestAmountText(ListView1_->fontMetrics())}, items,
                      {CurrentMarkText}},
                     {0});
    // Clicks change only the state's Selected; the buttons below then act on that index.
    connect(ListView1_, &QTreeWidget::itemSelectionChanged, this, &frmWayP::storeSelection);

    // Pointers to the six members let one loop create them all. Button i takes picture i + 1 of
    // "wayButtons" and top ButtonTops[i]; for example, cmdUP_ is i = 4, picture 5, at y = 150.
    PictureButton** buttons[6] = {&cmdAdd_, &cmdAddFuel_, &cmdDelete_, &cmdClearAll_, &cmdUP_, &cmdDN_};
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = new PictureButton(QStringLiteral("wayButtons"), i + 1, this);
        (*buttons[i])->move(ButtonsLeft, ButtonTops[i]);
        (*buttons[i])->setAutoDefault(false);
    }
    connect(cmdAdd_, &QPushButton::clicked, this, &frmWayP::cmdAdd_Click);
    connect(cmdAddFuel_, &QPushButton::clicked, this, &frmWayP::cmdAddFuel_Click);
    connect(cmdDelete_, &QPushButton::clicked, this, &frmWayP::cmdDelete_Click);
    connect(cmdClearAll_, &QPushButton::clicked, this, &frmWayP::cmdClearAll_Click);
    connect(cmdUP_, &QPushButton::clicked, this, &frmWayP::cmdUP_Click);
    connect(cmdDN_, &QPushButton::clicked, this, &frmWayP::cmdDN_Click);

    auto* Image1 = new QLabel(this);
    Image1->setGeometry(Image1At);
    Image1->setPixmap(PicturePixmap(QStringLiteral("frmWayP.Image1"), 1));
    for (int i = 0; i < 5; ++i) {
        imgUsePreset_[i] = new ClickPicture(this);
        imgUsePreset_[i]->setGeometry(PresetLeft, PresetTops[i], 32, 24);
        imgUsePreset_[i]->setToolTip(PresetTip);
        // Each lambda captures its own i, so preset picture k loads or saves slot k (0 to 4).
        connect(imgUsePreset_[i], &ClickPicture::clicked, this, [this, i] { imgUsePreset_Click(i); });
        connect(imgUsePreset_[i], &ClickPicture::rightPressed, this, [this, i] { imgUsePreset_RightClick(i); });
    }
    imgClearAllPresets_ = new ClickPicture(this);
    imgClearAllPresets_->setGeometry(ImgClearAllPresetsAt);
    imgClearAllPresets_->setPixmap(PicturePixmap(QStringLiteral("frmWayP.imgClearAllPresets"), 1));
    imgClearAllPresets_->setToolTip(QStringLiteral("Click here to clear all presets"));
    // The cursor's hot spot is one pixel in from its top-left corner.
    imgClearAllPresets_->setCursor(QCursor(PicturePixmap(QStringLiteral("frmWayP.cursor"), 1), 1, 1));
    connect(imgClearAllPresets_, &ClickPicture::clicked, this, &frmWayP::imgClearAllPresets_Click);

    chkSetCurrent_ = NewCheckBox(this, QStringLiteral("Set selected action to current action"));
    chkSetCurrent_->move(ChkSetCurrentAt);
    chkSetCurrent_->adjustSize();
    chkRunNow_ = NewCheckBox(this, QStringLiteral("Run now"));
    chkRunNow_->move(ChkRunNowAt);
    chkRunNow_->adjustSize();
    // These have no syncing_ guard; when syncFromState calls setChecked, the toggle writes back
    // the very value it read from the state.
    connect(chkSetCurrent_, &QCheckBox::toggled, this, [this](bool on) { g_.RouteEditor.chkSetCurrent = on; });
    connect(chkRunNow_, &QCheckBox::toggled, this, [this](bool on) { g_.RouteEditor.chkRunNow = on; });

    cmdOK_ = new PictureButton(PicOk, this);
    cmdOK_->move(CmdOKAt);
    // OK is the only default button, so Enter presses it; the six route buttons and Cancel are not
    // auto-default.
    cmdOK_->setDefault(true);
    cmdCancel_ = new PictureButton(PicCancel, this);
    cmdCancel_->move(CmdCancelAt);
    cmdCancel_->setAutoDefault(false);
    connect(cmdOK_, &QPushButton::clicked, this, &frmWayP::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmWayP::cmdCancel_Click);

    // Form_Load: the flown ship's route, the preset lamps, both boxes ticked.
    LoadRouteEditor(g_);
    // This must follow LoadRouteEditor so the list, lamps and boxes show the loaded route.
    syncFromState();
    CentreOnScreen(this);
    ListView1_->setFocus();
}

void frmWayP::syncFromState()
{
    const RouteEditorState& s = g_.RouteEditor;
    // The rebuild's own setCurrentItem and setSelected calls fire itemSelectionChanged. The flag
    // stops storeSelection from overwriting Selected while s, a reference to the same state, is
    // still being read.
    syncing_ = true;
    setWindowTitle(s.Caption);
    ListView1_->clear();
    for (const RouteRow& row : s.Rows) {
        auto* item = new QTreeWidgetItem(ListView1_, {row.Text, row.Action, row.Quanity, row.Item, row.Mark});
        item->setIcon(0, PictureIcon(IconList, row.SmallIcon));
    }
    // A Selected of -1, or one past the last row (for example after a delete emptied the list),
    // leaves no row current or selected.
    if (s.Selected >= 0 && s.Selected < ListView1_->topLevelItemCount()) {
        QTreeWidgetItem* item = ListView1_->topLevelItem(s.Selected);
        ListView1_->setCurrentItem(item);
        item->setSelected(true);
        ListView1_->scrollToItem(item);
    } else {
        ListView1_->setCurrentItem(nullptr);
        ListView1_->clearSelection();
    }
    // Each preset picture shows the lamp picture that the state's imgUsePreset entry picks from
    // the lamp list.
    for (int i = 0; i < 5; ++i)
        ShowPicture(*imgUsePreset_[i], LampList, s.imgUsePreset[i]);
    chkSetCurrent_->setChecked(s.chkSetCurrent);
    chkRunNow_->setChecked(s.chkRunNow);
    syncing_ = false;
}

// Stores the first selected row, or -1 when nothing is selected.
void frmWayP::storeSelection()
{
    if (syncing_)
        return;
    g_.RouteEditor.Selected = -1;
    for (int i = 0; i < ListView1_->topLevelItemCount(); ++i) {
        if (ListView1_->topLevelItem(i)->isSelected()) {
            g_.RouteEditor.Selected = i;
            break;
        }
    }
}

// Qt sends WindowActivate each time the dialog becomes the active window, for instance when the
// player comes back from the add-waypoint dialogs. Form_Activate runs before the base class
// handles the event.
bool frmWayP::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

// The title is taken from the state after RouteEditorActivated, which the constructor's title does
// not track.
void frmWayP::Form_Activate()
{
    RouteEditorActivated(g_);
    setWindowTitle(g_.RouteEditor.Caption);
}

// Each list-changing handler calls its route-editor function first, then rebuilds from the state,
// so the list always shows what the state holds.
void frmWayP::cmdAdd_Click()
{
    AddTradeWaypoint(g_);
    syncFromState();
}

void frmWayP::cmdAddFuel_Click()
{
    AddFuelStop(g_);
    syncFromState();
}

void frmWayP::cmdDelete_Click()
{
    DeleteWaypoint(g_);
    syncFromState();
}

void frmWayP::cmdClearAll_Click()
{
    ClearWaypoints(g_);
    syncFromState();
}

void frmWayP::cmdUP_Click()
{
    MoveWaypointUp(g_);
    syncFromState();
}

void frmWayP::cmdDN_Click()
{
    MoveWaypointDown(g_);
    syncFromState();
}

void frmWayP::cmdOK_Click()
{
    RouteEditorOk(g_);
    done(QDialog::Accepted);
}

void frmWayP::cmdCancel_Click()
{
    done(QDialog::Rejected);
}

void frmWayP::reject()
{
    cmdCancel_Click();
}

// index is the preset slot, 0 to 4, bound by the lambdas in the constructor.
void frmWayP::imgUsePreset_Click(int index)
{
    LoadPreset(g_, index);
    syncFromState();
}

void frmWayP::imgUsePreset_RightClick(int index)
{
    SavePreset(g_, index);
    syncFromState();
}

// Clearing the presets changes the lamps, so the view is rebuilt just as after a load or save.
void frmWayP::imgClearAllPresets_Click()
{
    ClearAllPresets(g_);
    syncFromState();
}

} // namespace kestrov
