/*
 * Builds the Jump Gate dialog, with four picture buttons at the GateAt corners and a word-wrapped
 * label centred under each, plus a Cancel button centred near the bottom. Form_Load fills the
 * labels once from JumpChoiceText. A gate click closes the dialog only when JumpThroughGate
 * returns true. Cancel, Esc and the close box all go through cmdCancel_Click, which accepts.
 */
#include "flight/screens/frmJump.h"

#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"
#include "flight/JumpScreen.h"

#include <QLabel>

namespace kestrov {

namespace {

constexpr QSize ScreenSize{600, 387};
// Element 0 top left, 1 bottom left, 2 top right, 3 bottom right.
constexpr QPoint GateAt[JumpGateCount] = {{15, 10}, {15, 185}, {315, 10}, {315, 185}};
constexpr int LabelGap = 4;
constexpr QSize LabelSize{296, 44};
constexpr int CancelTop = 350;

} // namespace

frmJump::frmJump(Game& g, QWidget* parent)
    : GameDialog(parent, Placement::Centred), g_(g)
{
    setWindowTitle(QStringLiteral("Jump Gate"));
    setModal(true);
    UseBlackScreen(this);
    setFont(ScreenFont(8.25));

    for (int k = 0; k < JumpGateCount; ++k) {
        // Gate k uses picture k + 1 of jumpGateButtons, since picture numbers start at 1.
        auto* button = new PictureButton(QStringLiteral("jumpGateButtons"), k + 1, this);
        button->move(GateAt[k]);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, k] { cmdJumpGate_Click(k); });
        cmdJumpGate_[k] = button;

        auto* label = new QLabel(this);
        // The label is 296 wide and centred on its button, so a 280-pixel button puts the label 8
        // pixels left of the button's x, 4 pixels below its bottom edge.
        label->setGeometry(GateAt[k].x() + (button->width() - LabelSize.width()) / 2,
                           GateAt[k].y() + button->height() + LabelGap, LabelSize.width(), LabelSize.height());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        lblJumpChoice_[k] = label;
    }

    cmdCancel_ = new PictureButton(PicCancel, this);
    // Cancel is centred across the 600-pixel width with its top at 350.
    cmdCancel_->move((ScreenSize.width() - cmdCancel_->width()) / 2, CancelTop);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmJump::cmdCancel_Click);

    setFixedSize(ScreenSize);
    // Called last because it writes into the labels made in the loop above.
    Form_Load();
}

void frmJump::Form_Load()
{
    for (int k = 0; k < JumpGateCount; ++k)
        lblJumpChoice_[k]->setText(JumpChoiceText(g_, k));
}

void frmJump::cmdJumpGate_Click(int index)
{
    // When JumpThroughGate returns false, as for a refused fee, the dialog stays open for another
    // choice.
    if (JumpThroughGate(g_, index))
        accept();
}

void frmJump::cmdCancel_Click()
{
    // Cancel accepts rather than rejects, so the dialog's result is Accepted whichever way it
    // closes.
    accept();
}

void frmJump::reject()
{
    // reject() never calls QDialog::reject, so Esc and the close box take exactly the Cancel path.
    cmdCancel_Click();
}

} // namespace kestrov
