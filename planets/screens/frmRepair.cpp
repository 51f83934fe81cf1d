/*
 * Builds the repair bay window and keeps it in step with g.RepairBay. The constructor places fixed
 * widgets, calls LoadRepairBay and then syncFromState, which copies the caption, cash, bar range
 * and value, Repair! enablement, estimate and ship picture from that state. Repair! hands the work
 * to RepairHull and redraws only if the window still exists and the bay is still open. Close,
 * Enter, Esc and the close box all end in done, which calls CloseRepairBay before the dialog
 * finishes.
 */
#include "planets/screens/frmRepair.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "planets/RepairBay.h"
#include "resources/Pictures.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace kestrov {

namespace {

// The client area (7860 x 3600 twips) and the design places in pixels.
constexpr QSize ClientSize{524, 240};
constexpr int LogoTop = 6;
constexpr int LogoGap = 10;
constexpr QRect Label3At{0, 58, 524, 18};
constexpr QRect ImgShipAt{16, 96, 50, 50};
constexpr QRect Label1At{84, 88, 120, 18};
constexpr QRect ProgressBarAt{84, 108, 300, 20};
constexpr QRect CmdRepairAt{396, 104, 110, 28};
constexpr QRect Label2At{84, 146, 120, 18};
constexpr QRect LblEstimateAt{206, 146, 310, 18};
constexpr QRect LblCashAt{16, 210, 300, 18};
constexpr int CloseRight = 18;
constexpr int CloseBottom = 12;

// The logos along the top, left to right: ET Plasma, YHO Research, Zenel,
// Nexstar Aerospace (pictures of the makers' logo list).
constexpr int LogoPictures[4] = {3, 2, 1, 4};

} // namespace

frmRepair::frmRepair(Game& g, QWidget* parent) : GameDialog(parent, Placement::Centred), g_(g)
{
    setWindowTitle(QStringLiteral("Repair Bay"));
    setModal(true);
    UseBlackScreen(this);
    setFixedSize(ClientSize);

    // Every logo is placed at the size of picture 1 of the list, and the row is centred on that.
    // For a logo 60 pixels wide the row is 4*60+3*10 = 270, so it starts at (524-270)/2 = 127.
    const QString logos = QStringLiteral("imlLogos");
    const QSize logo = Pictures().picture(logos, 1).size();
    const int rowWidth = 4 * logo.width() + 3 * LogoGap;
    for (int i = 0; i < 4; ++i) {
        auto* img = new QLabel(this);
        img->setPixmap(PicturePixmap(logos, LogoPictures[i]));
        img->setGeometry((ClientSize.width() - rowWidth) / 2 + i * (logo.width() + LogoGap), LogoTop, logo.width(),
                         logo.height());
    }
    NewScreenLabel(this, QStringLiteral("Authorized Repair Facility"), Label3At)->setAlignment(Qt::AlignHCenter);

    imgShip_ = new QLabel(this);
    imgShip_->setGeometry(ImgShipAt);
    imgShip_->setAlignment(Qt::AlignCenter);

    NewScreenLabel(this, QStringLiteral("Hull Damage:"), Label1At);
    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setGeometry(ProgressBarAt);
    ProgressBar1_->setTextVisible(false);
    ProgressBar1_->setStyleSheet(QStringLiteral("QProgressBar { background: #101420; border: 1px solid #606878; }"
                                                "QProgressBar::chunk { background: #3080ff; }"));

    cmdRepair_ = new TextButton(QStringLiteral("Repair!"), this);
    cmdRepair_->setGeometry(CmdRepairAt);
    // Without this, Repair! would take Enter from Close, the default button, whenever it had
    // focus.
    cmdRepair_->setAutoDefault(false);
    connect(cmdRepair_, &QPushButton::clicked, this, &frmRepair::cmdRepair_Click);

    NewScreenLabel(this, QStringLiteral("Repair Estimate:"), Label2At, Qt::white, true);
    lblEstimate_ = NewScreenLabel(this, QString(), LblEstimateAt);
    lblCash_ = NewScreenLabel(this, QString(), LblCashAt);

    cmdClose_ = new PictureButton(PicClose, this);
    cmdClose_->move(ClientSize.width() - CloseRight - cmdClose_->width(),
                    ClientSize.height() - CloseBottom - cmdClose_->height());
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &frmRepair::cmdClose_Click);

    // Form_Load: the hull, the estimate and the cash.
    LoadRepairBay(g_);
    syncFromState();
}

void frmRepair::syncFromState()
{
    const RepairBayState& r = g_.RepairBay;
    setWindowTitle(r.Caption);
    lblCash_->setText(r.lblCash);
    // The range is set before the value because QProgressBar ignores a value outside its current
    // range.
    ProgressBar1_->setRange(0, r.BarMax);
    ProgressBar1_->setValue(r.BarValue);
    cmdRepair_->setEnabled(r.cmdRepairEnabled);
    lblEstimate_->setText(r.lblEstimate);
    ShowPicture(*imgShip_, r.imgShip, ImgShipAt.size());
}

void frmRepair::cmdRepair_Click()
{
    // A close during RepairHull can run done and even delete this dialog. The QPointer turns null
    // on deletion, and Open turning false covers a window that was closed but still exists, so
    // neither case is redrawn.
    const QPointer<frmRepair> self(this);
    RepairHull(g_);
    // Closed during the repair: the window is left as it is.
    if (self && g_.RepairBay.Open)
        syncFromState();
}

void frmRepair::cmdClose_Click()
{
    // Accepted is the result here; closing the bay itself happens in done, which every way of
    // closing shares.
    done(QDialog::Accepted);
}

void frmRepair::done(int result)
{
    // Close, Enter, Esc and the close box; a repair running stops.
    CloseRepairBay(g_);
    QDialog::done(result);
}

} // namespace kestrov
