/*
 * Builds the about box as a fixed-size black dialog over the screen's owner, with a bold centred
 * title, grey credits and one OK picture button. OK is the default button, so Enter presses it.
 * Esc reaches reject, which runs the same click handler, so either way out plays the click sound
 * before the dialog closes.
 */
#include "core/screens/frmAbout.h"

#include "core/Game.h"
#include "core/Sound.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/Shell.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrov {

frmAbout::frmAbout(const ScreenContext& ctx)
    : QDialog(ctx.owner), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    UseBlackScreen(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 16);
    layout->setSpacing(6);

    auto* title = new QLabel(QStringLiteral("'Kestrovan' Beta"), this);
    title->setFont(ScreenFont(8.25, true));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* credits = new QLabel(QStringLiteral(
        "A space trading and combat game\n"
        "Version 1.10 Beta\n"
        "\n"
        "Design, programming, pictures and sounds:\n"
        "the Kestrovan team\n"
        "\n"
        "Thanks to everybody who flew the beta."), this);
    credits->setFont(ScreenFont(8.25));
    QPalette creditPal = credits->palette();
    // The credits get a light grey text colour through their palette, which sets them apart from
    // the white title above.
    creditPal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    credits->setPalette(creditPal);
    credits->setAlignment(Qt::AlignCenter);
    layout->addWidget(credits);
    layout->addSpacing(8);

    cmdOK_ = new PictureButton(PicOk, this);
    cmdOK_->setDefault(true);
    layout->addWidget(cmdOK_, 0, Qt::AlignHCenter);
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // A fixed-size layout constraint gives the dialog exactly its content's size, and the player
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAbout::cmdOK_Click()
{
    PlaySound(ctx_.g, SoundClick);
    hide();
    // The result is Accepted even when Esc was pressed, because reject routes here, so a caller
    // waiting on the dialog sees one result either way.
    done(QDialog::Accepted);
}

void frmAbout::reject()
{
    cmdOK_Click();
}

} // namespace kestrov
