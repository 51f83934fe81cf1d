/*
 * Builds two Qt dialogs that show and edit the add-waypoint state kept in g_.AddWaypoint. The
 * shared base builds the planet list, its picture and OK/Cancel. Each subclass adds its own
 * widgets, calls LoadAddWaypoint, then syncFromState, then centres itself. A user edit goes to a
 * game function such as SelectWaypointPlanet, and syncFromState then redraws the widgets from the
 * state; syncing_ stops those redraws from feeding back as new edits. Each window activation runs
 * AddWaypointActivated, and OK runs AddTradeWaypointOk or AddFuelStopOk, chosen by trade_, before
 * the dialog closes Accepted.
 */
#include "fleet/screens/frmWayPadd.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/RouteEditor.h"
#include "fleet/screens/FleetLook.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kestrov {

namespace {

// Design places in pixels (both dialogs 237 wide).
constexpr QRect ImgPlanetAt{0, 0, 98, 98};
// The planet picture fills the top-left 98x98 corner, so the label and planet list below are drawn
// over it.
constexpr QRect Label1At{8, 20, 52, 18};
constexpr QRect CboPlanetAt{63, 17, 165, 22};
constexpr QPoint OptBuyAt{152, 55};
constexpr QPoint OptSellAt{152, 76};
constexpr QRect ImgItemAt{24, 109, 32, 32};
constexpr QRect CboItemAt{62, 114, 164, 22};
constexpr QRect Frame1At{24, 148, 124, 52};
constexpr QRect Text1At{152, 173, 62, 20};
constexpr QRect LblPNDXAt{8, 216, 40, 18};

// A drop-down list without typing, black with white text.
QComboBox* MakeList(QWidget* parent, const QRect& at)
{
    auto* list = new QComboBox(parent);
    list->setGeometry(at);
    list->setEditable(false);
    // Background roles are painted black and text roles white on a copy of the palette, which is
    // then applied whole.
    QPalette pal = list->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        pal.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        pal.setColor(role, Qt::white);
    list->setPalette(pal);
    return list;
}

} // namespace

// The dialog has no parent; the subclass supplies the caption, the fixed client size and whether
// OK adds a trade stop or a fuel stop.
AddWaypointDialog::AddWaypointDialog(Game& g, bool trade, const QString& caption, QSize client)
    : QDialog(nullptr), g_(g), trade_(trade)
{
    setWindowTitle(caption);
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));
    setFixedSize(client);

    imgplanet_ = new QLabel(this);
    imgplanet_->setGeometry(ImgPlanetAt);
    imgplanet_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* Label1 = new QLabel(QStringLiteral("Go to:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Label1At);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PutOnDarkPlate(Label1); // it stands on the planet's picture, bright or dark
    cboPlanet_ = MakeList(this, CboPlanetAt);
    // setCurrentIndex inside syncFromState also fires this signal; the syncing_ guard keeps the
    // index just read from state from being sent back to SelectWaypointPlanet.
    connect(cboPlanet_, &QComboBox::currentIndexChanged, this, [this](int p) {
        if (syncing_)
            return;
        SelectWaypointPlanet(g_, p);
        syncFromState();
    });

    cmdOK_ = new PictureButton(PicOk, this);
    // OK is the default button, so Enter presses it; turning off autoDefault on Cancel keeps focus
    // on Cancel from taking Enter.
    cmdOK_->setDefault(true);
    cmdCancel_ = new PictureButton(PicCancel, this);
    cmdCancel_->setAutoDefault(false);
    connect(cmdOK_, &QPushButton::clicked, this, &AddWaypointDialog::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &AddWaypointDialog::cmdCancel_Click);
}

// OK sits at x 66 and Cancel at x 150 on one row; the Buy/Sell dialog passes 214 and the fuel-stop
// dialog 94.
void AddWaypointDialog::placeButtons(int top)
{
    cmdOK_->move(66, top);
    cmdCancel_->move(150, top);
}

void AddWaypointDialog::syncFromState()
{
    const AddWaypointState& s = g_.AddWaypoint;
    // syncing_ stays set across setCurrentIndex so the planet handler ignores the change.
    syncing_ = true;
    // The list is rebuilt only when its length differs from the state's, so a refresh does not
    // clear and refill it every time.
    if (cboPlanet_->count() != s.cboPlanet.size()) {
        cboPlanet_->clear();
        cboPlanet_->addItems(s.cboPlanet);
    }
    cboPlanet_->setCurrentIndex(s.PlanetSelected);
    ShowPicture(*imgplanet_, s.imgplanet);
    syncing_ = false;
}

// Activation happens on first show and whenever the dialog regains focus; the event still goes on
// to QDialog for normal handling.
bool AddWaypointDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void AddWaypointDialog::Form_Activate()
{
    // The game refreshes the state for this dialog's kind before the widgets mirror it.
    AddWaypointActivated(g_, trade_);
    syncFromState();
}

void AddWaypointDialog::cmdOK_Click()
{
    // The waypoint is added while the dialog is still open, and only then is it closed as
    // Accepted.
    if (trade_)
        AddTradeWaypointOk(g_);
    else
        AddFuelStopOk(g_);
    done(QDialog::Accepted);
}

void AddWaypointDialog::cmdCancel_Click()
{
    done(QDialog::Rejected);
}

void AddWaypointDialog::reject()
{
    // Esc and the close box go through Cancel, so every way out ends in done(Rejected).
    cmdCancel_Click();
}

// ---- frmWayPadd ----------------------------------------------------------------------

frmWayPadd::frmWayPadd(Game& g)
    : AddWaypointDialog(g, true, QStringLiteral("Add Waypoint [Buy/Sell]"), QSize(237, 254))
{
    optBS_[0] = new QRadioButton(QStringLiteral("Buy"), this);
    optBS_[0]->move(OptBuyAt);
    optBS_[1] = new QRadioButton(QStringLiteral("Sell"), this);
    optBS_[1]->move(OptSellAt);
    // The group makes Buy and Sell exclusive, and only Buy's toggled signal is wired: choosing
    // Sell unchecks Buy, which writes false.
    auto* action = new QButtonGroup(this);
    action->addButton(optBS_[0]);
    action->addButton(optBS_[1]);
    connect(optBS_[0], &QRadioButton::toggled, this, [this](bool on) { g_.AddWaypoint.Buy = on; });

    imgItem_ = new QLabel(this);
    imgItem_->setGeometry(ImgItemAt);
    cboItem_ = MakeList(this, CboItemAt);
    connect(cboItem_, &QComboBox::currentIndexChanged, this, [this](int c) {
        if (syncing_)
            return;
        SelectWaypointItem(g_, c);
        syncFromState();
    });

    auto* Frame1 = new QGroupBox(this);
    Frame1->setGeometry(Frame1At);
    optAmount_[0] = new QRadioButton(QStringLiteral("Maximum"), Frame1);
    optAmount_[0]->move(8, 6);
    optAmount_[1] = new QRadioButton(QStringLiteral("this many:"), Frame1);
    optAmount_[1]->move(8, 27);
    // This works the same way; the two amount buttons share Frame1 as parent, which makes them
    // exclusive.
    connect(optAmount_[0], &QRadioButton::toggled, this, [this](bool on) { g_.AddWaypoint.Maximum = on; });
    Text1_ = new QLineEdit(this);
    Text1_->setGeometry(Text1At);
    // The raw text goes into the state on every keystroke; nothing here checks it.
    connect(Text1_, &QLineEdit::textChanged, this, [this](const QString& text) { g_.AddWaypoint.Text1 = text; });

    lblPNDX_ = new ClickPicture(this);
    lblPNDX_->setText(QStringLiteral("PNDX"));
    lblPNDX_->setFont(ScreenFont(8.25, true));
    lblPNDX_->setGeometry(LblPNDXAt);
    lblPNDX_->setCursor(Qt::PointingHandCursor);
    lblPNDX_->setToolTip(QStringLiteral("View the Daily Price Index"));
    connect(lblPNDX_, &ClickPicture::clicked, this, &frmWayPadd::lblPNDX_Click);
    // The buttons share a row with the PNDX label, which ends at x 48.
    placeButtons(214);

    // Form_Load: the planets from planet 0, the commodity chosen last.
    LoadAddWaypoint(g_, true);
    syncFromState();
    CentreOnScreen(this);
}

void frmWayPadd::syncFromState()
{
    // The base clears syncing_ at its end, so it is set again here before the item widgets are
    // written.
    AddWaypointDialog::syncFromState();
    const AddWaypointState& s = g_.AddWaypoint;
    syncing_ = true;
    if (cboItem_->count() != s.cboItem.size()) {
        cboItem_->clear();
        for (int c = 0; c < s.cboItem.size(); ++c)
            cboItem_->addItem(s.cboItem[c]);
    }
    cboItem_->setCurrentIndex(s.ItemSelected);
    ShowPicture(*imgItem_, s.imgItem);
    {
        // The blockers stop setChecked from firing toggled and writing Buy or Maximum back while
        // the state is read. They are released at the end of the block.
        const QSignalBlocker b0(optBS_[0]), b1(optBS_[1]), a0(optAmount_[0]), a1(optAmount_[1]);
        optBS_[s.Buy ? 0 : 1]->setChecked(true);
        optAmount_[s.Maximum ? 0 : 1]->setChecked(true);
    }
    // setText runs only when the text differs, so a refresh does not reset a field that already
    // shows the state's text.
    if (Text1_->text() != s.Text1)
        Text1_->setText(s.Text1);
    syncing_ = false;
}

void frmWayPadd::lblPNDX_Click()
{
    // The price index can change the chosen planet and commodity, so the widgets are redrawn from
    // the state afterwards.
    ShowPriceIndexForWaypoint(g_);
    syncFromState();
}

// ---- frmWayPaddFuelStop -------------------------------------------------------------

frmWayPaddFuelStop::frmWayPaddFuelStop(Game& g)
    : AddWaypointDialog(g, false, QStringLiteral("Add Waypoint [fuel stop]"), QSize(237, 129))
{
    // The fuel-stop dialog is only 129 high and has just the planet row, so its buttons go at 94.
    placeButtons(94);
    LoadAddWaypoint(g_, false);
    syncFromState();
    CentreOnScreen(this);
}

} // namespace kestrov
