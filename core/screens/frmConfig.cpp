/*
 * Builds the preferences dialog and keeps its controls and the game's Options record in step. Each
 * control handler writes its setting straight into ctx_.g.options, and most then call refresh() so
 * the controls show whatever the rule functions changed as well. refresh() blocks signals on the
 * radio buttons and the slider while it sets them, so mirroring the record back never re-enters
 * the handlers. Each time the dialog is shown, Form_Activate runs ConfigActivate and refreshes.
 * OK, Esc and the close box each play the click sound and only hide the dialog.
 */
#include "core/screens/frmConfig.h"

#include "core/Game.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/Shell.h"
#include "core/screens/ScreenStyle.h"
#include "core/screens/PictureButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kestrov {

frmConfig::frmConfig(const ScreenContext& ctx)
    : QDialog(nullptr),
      ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Preferences"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Base, QColor(24, 24, 24));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 110, 110));
    setPalette(pal);
    setFont(ScreenFont(8.25));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);

    // Frame Rate Limiter.
    frame1_ = new QGroupBox(QStringLiteral("Frame Rate Limiter"), this);
    auto* frameLayout = new QVBoxLayout(frame1_);
    optSpeed_[0] = new QRadioButton(QStringLiteral("Run Wide Open (MAX speed)"), frame1_);
    optSpeed_[1] = new QRadioButton(QStringLiteral("Limit:"), frame1_);
    auto* speedGroup = new QButtonGroup(this);
    speedGroup->addButton(optSpeed_[0], 0);
    speedGroup->addButton(optSpeed_[1], 1);
    frameLayout->addWidget(optSpeed_[0]);
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(optSpeed_[1]);
    auto* faster = new QLabel(QStringLiteral("Faster"), frame1_);   // Label2
    auto* slower = new QLabel(QStringLiteral("Slower"), frame1_);   // Label1
    sldSpeed_ = new QSlider(Qt::Horizontal, frame1_);
    // Slider values 1 to 80 go unchanged into SpeedInterval; "Faster" sits at the low end and
    // "Slower" at the high end.
    sldSpeed_->setRange(1, 80);
    sldSpeed_->setSingleStep(1);
    sldSpeed_->setPageStep(5);
    sldSpeed_->setMinimumWidth(160);
    limitRow->addWidget(faster);
    limitRow->addWidget(sldSpeed_, 1);
    limitRow->addWidget(slower);
    frameLayout->addLayout(limitRow);
    layout->addWidget(frame1_);

    chkSFX_ = NewCheckBox(this, QStringLiteral("Sound Effects"));
    chkWsize_ = NewCheckBox(this, QStringLiteral("Low-Res Mode"));
    optDraw_[0] = new QRadioButton(QStringLiteral("Solid [WinGBitBlt]"), this);
    optDraw_[1] = new QRadioButton(QStringLiteral("Stretch [WinGStretchBlt]"), this);
    auto* drawGroup = new QButtonGroup(this);
    drawGroup->addButton(optDraw_[0], 0);
    drawGroup->addButton(optDraw_[1], 1);
    chkQuickTurn_ = NewCheckBox(this, QStringLiteral("Quick-Turn"));
    chkBigPlanets_ = NewCheckBox(this, QStringLiteral("Big Planets"));

    optDraw_[0]->setToolTip(QStringLiteral("Best quality, fastest, but does not allow zoom or size."));
    optDraw_[1]->setToolTip(QStringLiteral("Allows Zoom and size, but slower, and lower quality."));
    chkBigPlanets_->setToolTip(QStringLiteral("Displays the planets at full size.  Requires mucho horsepower..."));
    chkQuickTurn_->setToolTip(
        QStringLiteral("Skips every other ship rotation frame, use this if your frame rates are low."));

    // Two columns: the four checkboxes on the left and the two drawing choices on the right, 16
    // pixels apart.
    auto* grid = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(chkSFX_);
    left->addWidget(chkWsize_);
    left->addWidget(chkQuickTurn_);
    left->addWidget(chkBigPlanets_);
    auto* right = new QVBoxLayout;
    right->addWidget(optDraw_[0]);
    right->addWidget(optDraw_[1]);
    right->addStretch(1);
    grid->addLayout(left);
    grid->addSpacing(16);
    grid->addLayout(right);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdConfig_ = new PictureButton(PicOk, this);
    cmdHelp_ = new PictureButton(PicHelp, this);
    cmdConfig_->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cmdConfig_);
    buttons->addWidget(cmdHelp_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // With a fixed-size constraint the dialog takes its layout's size hint and cannot be resized
    // by the player.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // What the player changes goes straight into the live options.
    Options& o = ctx_.g.options;
    // These handlers write through a reference to the game's options, so the Game must outlive
    // this dialog.
    connect(optSpeed_[0], &QRadioButton::clicked, this, [&o] { o.RunWideOpen = true; });
    connect(optSpeed_[1], &QRadioButton::clicked, this, [&o] { o.RunWideOpen = false; });
    // valueChanged fires while the slider is dragged or stepped by keys, so SpeedInterval follows
    // every step and not only the release.
    connect(sldSpeed_, &QSlider::valueChanged, this, [&o](int v) { o.SpeedInterval = v; });
    // The checkboxes are wired to clicked rather than toggled; Qt emits clicked for user clicks,
    // not for setChecked.
    connect(chkSFX_, &QCheckBox::clicked, this, [this, &o](bool on) {
        o.SoundEffects = on ? 1 : 0;
        refresh();
    });
    // The value is stored before ChkWsize_Click runs, so the rule called there sees the new
    // LowRes.
    connect(chkWsize_, &QCheckBox::clicked, this, [this, &o](bool on) {
        o.LowRes = on ? 1 : 0;
        ChkWsize_Click();
    });
    // The drawing choice is not stored here; OptDrawClick receives the index and decides what
    // DrawOption becomes.
    connect(optDraw_[0], &QRadioButton::clicked, this, [this] { optDraw_Click(0); });
    connect(optDraw_[1], &QRadioButton::clicked, this, [this] { optDraw_Click(1); });
    connect(chkQuickTurn_, &QCheckBox::clicked, this, [this, &o](bool on) {
        o.QuickTurn = on ? 1 : 0;
        refresh();
    });
    connect(chkBigPlanets_, &QCheckBox::clicked, this, [this, &o](bool on) {
        o.BigPlanets = on ? 1 : 0;
        refresh();
    });
    connect(cmdConfig_, &QPushButton::clicked, this, &frmConfig::cmdConfig_Click);
    connect(cmdHelp_, &QPushButton::clicked, this, &frmConfig::cmdHelp_Click);

    // Form_Load.
    EnsureConfigLoaded(ctx_.g);
    refresh();
}

void frmConfig::refresh()
{
    const Options& o = ctx_.g.options;
    {
        // The blockers last only to the end of this block, so later control changes emit signals
        // normally.
        const QSignalBlocker b0(optSpeed_[0]), b1(optSpeed_[1]), b2(sldSpeed_);
        // RunWideOpen true checks index 0 (Run Wide Open) and false checks index 1 (Limit). The
        // exclusive button group unchecks the other button.
        optSpeed_[o.RunWideOpen ? 0 : 1]->setChecked(true);
        sldSpeed_->setValue(o.SpeedInterval);
    }
    SetCheck(chkSFX_, o.SoundEffects);
    // Whether a control is enabled comes from its own flag, apart from its value, so a disabled
    // box still shows the stored setting.
    chkSFX_->setEnabled(o.SoundEffectsEnabled);
    SetCheck(chkWsize_, o.LowRes);
    chkWsize_->setEnabled(o.LowResEnabled);
    {
        const QSignalBlocker b0(optDraw_[0]), b1(optDraw_[1]);
        // DrawOption 0 selects Solid; any other value, for example 2, selects Stretch (index 1).
        optDraw_[o.DrawOption == 0 ? 0 : 1]->setChecked(true);
    }
    optDraw_[0]->setEnabled(o.DrawOptionsEnabled);
    optDraw_[1]->setEnabled(o.DrawOptionsEnabled);
    SetCheck(chkQuickTurn_, o.QuickTurn);
    SetCheck(chkBigPlanets_, o.BigPlanets);
}

void frmConfig::Form_Activate()
{
    ConfigActivate(ctx_.g);
    refresh();
}

void frmConfig::ChkWsize_Click()
{
    // Settles LowRes through the rule first, then mirrors the result, which may differ from what
    // the player clicked.
    ChkWsizeClick(ctx_.g);
    refresh();
}

void frmConfig::optDraw_Click(int index)
{
    OptDrawClick(ctx_.g, index);
    refresh();
}

void frmConfig::cmdConfig_Click()
{
    PlaySound(ctx_.g, SoundClick);
    hide();
}

void frmConfig::cmdHelp_Click()
{
    PlaySound(ctx_.g, SoundClick);
    ctx_.shell.openHelp();
}

void frmConfig::reject()
{
    // Esc does the same as OK, so the dialog hides with the click sound instead of running
    // QDialog::reject.
    cmdConfig_Click();
}

void frmConfig::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base class on every show, so the controls reflect any option changes made
    // while the dialog was hidden.
    Form_Activate();
}

void frmConfig::closeEvent(QCloseEvent* event)
{
    // Form_Unload is cancelled: the dialog only hides.
    event->ignore();
    PlaySound(ctx_.g, SoundClick);
    hide();
}

void frmConfig::keyPressEvent(QKeyEvent* event)
{
    // F1 is consumed here. Every other key goes to QDialog, so Esc still reaches reject() and
    // Enter still reaches the default OK button.
    if (event->key() == Qt::Key_F1) {
        ctx_.shell.openHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kestrov
