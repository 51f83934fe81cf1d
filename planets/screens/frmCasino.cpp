/*
 * Builds the casino window around a Casino rules object. The constructor lays out one panel per
 * machine with a coin slot, reels, lever, result label and timer. Every click or tick calls the
 * matching Casino method and then showMachine, which repaints that machine from the rules and
 * starts or stops its timer. Leaving by the button, Esc or the close box goes through
 * cmdClose_Click, and the destructor closes the casino only if that never ran.
 */
#include "planets/screens/frmCasino.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"

#include <QMouseEvent>
#include <QTimer>

namespace kestrov {

namespace {

// Design places in pixels (the design's twips / 15).
constexpr QSize ClientSize{555, 337};
constexpr int PanelTop = 5;
// These are the offsets of the four cabinets. Every later position except the cash and Close is
// relative to a cabinet, since those widgets are its children.
constexpr int PanelLeft[SlotMachineCount] = {4, 137, 272, 410};
constexpr QSize PanelSize{131, 280};
constexpr QPoint CoinSlotAt{8, 84};
constexpr int ReelTop = 112;
constexpr int ReelLeft[ReelCount] = {10, 43, 77};
constexpr QPoint LeverAt{107, 118};
constexpr QRect ResultLabel{8, 164, 84, 21};
constexpr QRect CashLabel{12, 315, 297, 18};
constexpr QPoint CloseAt{446, 298};

const QString SymbolList = QStringLiteral("imlSlot1");

const QCursor& CoinCursor()
{
    // The cursor is built on first use and kept for the program's life, with its hotspot at 16,16
    // of the picture.
    static const QCursor cursor(PicturePixmap(QStringLiteral("casinoCursors"), 1), 16, 16);
    return cursor;
}

const QCursor& HandCursor()
{
    static const QCursor cursor(PicturePixmap(QStringLiteral("casinoCursors"), 2), 16, 6);
    return cursor;
}

} // namespace

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

frmCasino::frmCasino(Game& g, QWidget* parent)
    : GameDialog(parent, Placement::Centred), g_(g), casino_(g)
{
    setWindowTitle(g.CasinoScreen.Caption);
    setModal(true);
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));

    for (int m = 0; m < SlotMachineCount; ++m) {
        auto* panel = new QLabel(this);
        panel->setGeometry(PanelLeft[m], PanelTop, PanelSize.width(), PanelSize.height());
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Machines 0 and 1 take cabinet picture 1, and machines 2 and 3 take picture 2.
        panel->setPixmap(PicturePixmap(QStringLiteral("slotCabinet"), m < 2 ? 1 : 2));
        panel_[m] = panel;

        auto* slot = new ClickablePicture(panel);
        slot->setPixmap(PicturePixmap(QStringLiteral("slotCoinSlot"), 1));
        slot->setGeometry(QRect(CoinSlotAt, slot->pixmap().size()));
        // Each lambda captures m, so one handler serves all four machines.
        connect(slot, &ClickablePicture::clicked, this, [this, m] { imgLoadSlot_Click(m); });
        imgLoadSlot_[m] = slot;

        for (int k = 0; k < ReelCount; ++k) {
            auto* reel = new QLabel(panel);
            reel->setGeometry(ReelLeft[k], ReelTop, 32, 32);
            reel_[m][k] = reel;
        }

        auto* lever = new ClickablePicture(panel);
        lever->setPixmap(PicturePixmap(QStringLiteral("slotLever"), 1));
        lever->setGeometry(QRect(LeverAt, lever->pixmap().size()));
        lever->setCursor(HandCursor());
        connect(lever, &ClickablePicture::clicked, this, [this, m] { slotPull_Click(m); });
        slotPull_[m] = lever;

        auto* result = new QLabel(panel);
        result->setGeometry(ResultLabel);
        result->setAlignment(Qt::AlignCenter);
        UseBlackScreen(result);
        lblSlot_[m] = result;

        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, m] { Timer_Timer(m); });
        timer_[m] = timer;
    }

    lblCash_ = new QLabel(QStringLiteral("cash: $"), this);
    lblCash_->setGeometry(CashLabel);

    cmdClose_ = new PictureButton(PicClose, this);
    cmdClose_->move(CloseAt);
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &frmCasino::cmdClose_Click);

    // The size is fixed after the children exist, so the window cannot be resized.
    setFixedSize(ClientSize);

    // Form_Load: the coin cursor over every slot, the casino's sound set.
    for (ClickablePicture* slot : imgLoadSlot_)
        slot->setCursor(CoinCursor());
    casino_.Load();
}

// closed_ keeps Close from running a second time when cmdClose_Click has already run it.
frmCasino::~frmCasino()
{
    // However the window goes, nothing keeps rolling or ticking after it.
    if (!closed_)
        casino_.Close();
}

void frmCasino::Form_Activate()
{
    casino_.Activate();
    for (int m = 0; m < SlotMachineCount; ++m)
        showMachine(m);
}

void frmCasino::showMachine(int m)
{
    const SlotMachine& machine = casino_.machine(m);
    for (int k = 0; k < ReelCount; ++k)
        reel_[m][k]->setPixmap(PicturePixmap(SymbolList, machine.Reel[k]));
    lblSlot_[m]->setText(machine.Result);
    // The arrow cursor replaces the coin cursor while the machine takes no coin.
    imgLoadSlot_[m]->setCursor(casino_.AcceptsCoin(m) ? CoinCursor() : QCursor(Qt::ArrowCursor));
    lblCash_->setText(casino_.CashText());
    // A running timer is left alone so that repainting does not restart its interval; an interval
    // of 0 stops it.
    if (machine.TimerInterval > 0 && !timer_[m]->isActive())
        timer_[m]->start(machine.TimerInterval);
    else if (machine.TimerInterval == 0)
        timer_[m]->stop();
}

void frmCasino::imgLoadSlot_Click(int machine)
{
    casino_.InsertCoin(machine);
    showMachine(machine);
}

void frmCasino::slotPull_Click(int machine)
{
    casino_.PullLever(machine);
    showMachine(machine);
}

void frmCasino::Timer_Timer(int machine)
{
    casino_.Step(machine);
    showMachine(machine);
}

void frmCasino::cmdClose_Click()
{
    casino_.Close();
    closed_ = true;
    for (QTimer* timer : timer_)
        timer->stop();
    accept();
}

void frmCasino::reject()
{
    // Routing through cmdClose_Click sets closed_ and stops every timer before accept.
    cmdClose_Click();
}

} // namespace kestrov
