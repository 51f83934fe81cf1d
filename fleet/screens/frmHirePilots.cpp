/*
 * Builds the hiring agency dialog at fixed pixel places and keeps it a view of g.HiringAgency. The
 * constructor rolls the candidates through LoadHiringAgency. Each button handler calls one agency
 * function, and syncFromState copies the state's texts and picture back into the labels. Hire
 * closes the dialog only when HireCandidateOnView reports success; Cancel, Esc and the close box
 * all close it rejected.
 */
#include "fleet/screens/frmHirePilots.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "fleet/Pilots.h"
#include "fleet/screens/FleetLook.h"

#include <QLabel>
#include <QPushButton>

namespace kestrov {

namespace {

// Design places in pixels (client area 322 x 319).
constexpr QSize ClientSize{322, 319};
constexpr QRect LblNameAt{0, 8, 322, 30};
constexpr QRect ImgPilotAt{22, 52, 42, 42};
constexpr int NfoLeft = 82, NfoTop = 48, NfoStep = 22, NfoWidth = 232, NfoHeight = 20;
// The labels from top to bottom: salary, birth date, mass, int, ethics, sex,
// morale, kills, trade experience.
constexpr int NfoOrder[9] = {8, 0, 1, 2, 3, 7, 6, 5, 4};
constexpr QPoint CmdBackAt{22, 254};
constexpr QPoint CmdNextAt{74, 254};
constexpr QRect CmdHireAt{136, 254, 80, 28};
constexpr QPoint CmdCancelAt{226, 254};
constexpr QRect LblCashAt{10, 294, 302, 18};

} // namespace

frmHirePilots::frmHirePilots(Game& g) : QDialog(nullptr), g_(g)
{
    setWindowTitle(QStringLiteral("Hiring Ageny"));
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));
    setFixedSize(ClientSize);

    lblName_ = new QLabel(this);
    lblName_->setGeometry(LblNameAt);
    lblName_->setAlignment(Qt::AlignCenter);
    lblName_->setFont(ScreenFont(15.75, true));

    imgPilot_ = new QLabel(this);
    imgPilot_->setGeometry(ImgPilotAt);

    // Each row sits NfoStep pixels below the one before it; for example, row 3 is at y = 48 + 3 *
    // 22 = 114.
    for (int row = 0; row < 9; ++row) {
        QLabel* label = new QLabel(QStringLiteral("--"), this);
        label->setGeometry(NfoLeft, NfoTop + row * NfoStep, NfoWidth, NfoHeight);
        label->setFont(ScreenFont(9.75));
        // The labels are stored by state slot, not by row: row 0's label lands in lblNFO_[8]
        // (salary, the top row), and row 8's in lblNFO_[4]. So syncFromState can copy s.lblNFO[i]
        // into lblNFO_[i] directly.
        lblNFO_[NfoOrder[row]] = label;
    }

    cmdBack_ = new PictureButton(QStringLiteral("hireButtons"), 1, this);
    cmdBack_->move(CmdBackAt);
    cmdBack_->setToolTip(QStringLiteral("Previous candidate"));
    cmdNext_ = new PictureButton(QStringLiteral("hireButtons"), 2, this);
    cmdNext_->move(CmdNextAt);
    cmdNext_->setToolTip(QStringLiteral("Next candidate"));
    cmdHire_ = new TextButton(QStringLiteral("Hire"), this);
    cmdHire_->setGeometry(CmdHireAt);
    cmdCancel_ = new PictureButton(PicCancel, this);
    cmdCancel_->move(CmdCancelAt);

    lblCash_ = new QLabel(QStringLiteral("cash: $"), this);
    lblCash_->setGeometry(LblCashAt);

    // With auto-default off, none of the four buttons becomes the default just by taking the
    // focus, so Enter does not press whichever of them the player tabbed to.
    for (QPushButton* b : {static_cast<QPushButton*>(cmdBack_), static_cast<QPushButton*>(cmdNext_), cmdHire_,
                           static_cast<QPushButton*>(cmdCancel_)})
        b->setAutoDefault(false);
    // The tab order runs Hire, Next, Back, Cancel, starting from Hire, which gets the focus at the
    // end of the constructor.
    setTabOrder(cmdHire_, cmdNext_);
    setTabOrder(cmdNext_, cmdBack_);
    setTabOrder(cmdBack_, cmdCancel_);

    connect(cmdBack_, &QPushButton::clicked, this, &frmHirePilots::cmdBack_Click);
    connect(cmdNext_, &QPushButton::clicked, this, &frmHirePilots::cmdNext_Click);
    connect(cmdHire_, &QPushButton::clicked, this, &frmHirePilots::cmdHire_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmHirePilots::cmdCancel_Click);

    // Form_Load: new candidates, candidate 0 on view.
    LoadHiringAgency(g_);
    // This must follow LoadHiringAgency; until then the labels still show the "--" and "cash: $"
    // placeholders set above.
    syncFromState();
    CentreOnScreen(this);
    cmdHire_->setFocus();
}

void frmHirePilots::syncFromState()
{
    const HiringAgencyState& s = g_.HiringAgency;
    lblName_->setText(s.lblName);
    ShowPicture(*imgPilot_, s.imgPilot);
    for (int i = 0; i < 9; ++i)
        lblNFO_[i]->setText(s.lblNFO[i]);
    lblCash_->setText(s.lblCash);
}

void frmHirePilots::cmdBack_Click()
{
    ShowPreviousCandidate(g_);
    syncFromState();
}

void frmHirePilots::cmdNext_Click()
{
    ShowNextCandidate(g_);
    syncFromState();
}

void frmHirePilots::cmdHire_Click()
{
    // On a false result the dialog stays open on the same candidate.
    if (HireCandidateOnView(g_))
        done(QDialog::Accepted);
}

void frmHirePilots::cmdCancel_Click()
{
    done(QDialog::Rejected);
}

// Esc and the close box go through the Cancel handler, so any change to Cancel's behaviour applies
// to them too.
void frmHirePilots::reject()
{
    cmdCancel_Click();
}

} // namespace kestrov
