/*
 * Builds the main menu: a fixed 640 x 240 title label, re-centred on every resize, that carries
 * six picture buttons, the tip text and a clickable tip picture. Each button is connected to one
 * handler, which plays a sound and passes the request on to the shell or the screen host. Keys are
 * handled in keyPressEvent when the window has the focus, and by eventFilter when a button has it.
 * The tip text comes from g.Menu.TipText: ShowNextTip advances it and refresh() shows it.
 */
#include "core/screens/frmMenu.h"

#include "core/Game.h"
#include "core/Sound.h"
#include "core/Startup.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "core/screens/Shell.h"
#include "core/screens/PictureButton.h"
#include "resources/Pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace kestrov {

namespace {
// Places inside the 640 x 240 title picture.
constexpr int kButtonTop = 150;
constexpr int kButtonGap = 6;
constexpr int kTipTop = 196;
constexpr int kTipHeight = 38;
constexpr int kTipPictureSize = 24;
} // namespace

frmMenu::frmMenu(const ScreenContext& ctx)
    : QWidget(nullptr), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    imgTitle_ = new QLabel(this);
    imgTitle_->setFixedSize(640, 240);
    imgTitle_->setPixmap(titlePicture());

    // Six picture buttons in one row, left to right.
    const int count = 6;
    // The width of the first button picture spaces all six buttons.
    const int width = Pictures().picture(QStringLiteral("menuButtons"), 1).width();
    // For example, with 90-pixel buttons the row is 6 * 90 + 5 * 6 = 570 wide, so left is (640 -
    // 570) / 2 = 35 and the buttons start at 35, 131, 227 and so on.
    const int left = (640 - (count * width + (count - 1) * kButtonGap)) / 2;
    for (int i = 0; i < count; ++i) {
        // Button i shows picture i + 1 (1 to 6). Each button is a child of the title label, so it
        // moves with it when the title is re-centred.
        buttons_[i] = new PictureButton(QStringLiteral("menuButtons"), i + 1, imgTitle_);
        buttons_[i]->move(left + i * (width + kButtonGap), kButtonTop);
        buttons_[i]->installEventFilter(this); // Enter on any of them is New Game
    }
    connect(buttons_[0], &QPushButton::clicked, this, &frmMenu::cmdNewGame_Click);
    connect(buttons_[1], &QPushButton::clicked, this, &frmMenu::Command3_Click);
    connect(buttons_[2], &QPushButton::clicked, this, &frmMenu::cmdConfig_Click);
    connect(buttons_[3], &QPushButton::clicked, this, &frmMenu::cmdHelp_Click);
    connect(buttons_[4], &QPushButton::clicked, this, &frmMenu::cmdAbout_Click);
    connect(buttons_[5], &QPushButton::clicked, this, &frmMenu::cmdExit_Click);

    // The tip of the moment: right-aligned, two lines, with its picture at the end.
    lblTip_ = new QLabel(imgTitle_);
    lblTip_->setFont(ScreenFont(9.75));
    QPalette tipPal = lblTip_->palette();
    tipPal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    lblTip_->setPalette(tipPal);
    lblTip_->setAttribute(Qt::WA_TranslucentBackground);
    lblTip_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTip_->setWordWrap(true);
    // The tip is 640 - 12 - 24 - 14 = 590 wide and ends at x 602, just left of the picture at x
    // 608.
    lblTip_->setGeometry(12, kTipTop, 640 - 12 - kTipPictureSize - 14, kTipHeight);

    auto* tipPicture = new ClickLabel(imgTitle_);
    image1_ = tipPicture;
    image1_->setPixmap(PicturePixmap(QStringLiteral("tipPicture"), 1));
    // The picture is centred in the tip's height: y = 196 + (38 - 24) / 2 = 203.
    image1_->setGeometry(640 - kTipPictureSize - 8, kTipTop + (kTipHeight - kTipPictureSize) / 2,
                         kTipPictureSize, kTipPictureSize);
    image1_->setToolTip(QStringLiteral("Show Next Tip of the Moment"));
    connect(tipPicture, &ClickLabel::clicked, this, &frmMenu::Image1_Click);

    buttons_[0]->setFocus();

    // Form_Load: the tip of the moment.
    ShowNextTip(ctx_.g);
    refresh();
}

QPixmap frmMenu::titlePicture() const
{
    return PicturePixmap(QStringLiteral("menuTitle"), 1);
}

void frmMenu::refresh()
{
    lblTip_->setText(ctx_.g.Menu.TipText);
}

void frmMenu::centreTitle()
{
    // Integer centring; a window smaller than 640 x 240 gives negative offsets, and the title is
    // clipped on both sides.
    imgTitle_->move((width() - imgTitle_->width()) / 2, (height() - imgTitle_->height()) / 2);
}

void frmMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreTitle();
}

void frmMenu::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // This path handles Enter when no button has the focus; a focused button gets it through
        // eventFilter instead.
        buttons_[0]->click(); // the default button
        return;
    case Qt::Key_Escape:
        buttons_[5]->click(); // the cancel button
        return;
    case Qt::Key_F1:
        ctx_.shell.openHelp();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmMenu::closeEvent(QCloseEvent* event)
{
    // Form_Unload: closing the menu ends the program.
    event->ignore();
    ctx_.shell.quitGame();
}

void frmMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each return to the menu puts the focus back on New Game.
    buttons_[0]->setFocus(); // each time the menu comes back
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is New Game whichever button has the focus: New Game is the
    // menu's default button.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A held Enter starts New Game only once, but every Enter press is consumed so the
            // focused button never handles it itself.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                buttons_[0]->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMenu::cmdNewGame_Click()
{
    ctx_.shell.newGame();
}

void frmMenu::Command3_Click()
{
    ctx_.shell.openLoadDialog();
}

void frmMenu::cmdConfig_Click()
{
    // Options and About play the click sound here; New Game, Load and Help leave any sound to the
    // shell.
    PlaySound(ctx_.g, SoundClick);
    ctx_.screens.open(ScreenId::Config);
}

void frmMenu::cmdHelp_Click()
{
    ctx_.shell.openHelp();
}

void frmMenu::cmdAbout_Click()
{
    PlaySound(ctx_.g, SoundClick);
    ctx_.screens.open(ScreenId::About);
}

void frmMenu::cmdExit_Click()
{
    PlaySound(ctx_.g, SoundClick);
    ctx_.shell.quitGame();
}

void frmMenu::Image1_Click()
{
    PlaySound(ctx_.g, SoundClick);
    // The tip is advanced in the game state first, and refresh then copies the new TipText into
    // the label.
    ShowNextTip(ctx_.g);
    refresh();
}

} // namespace kestrov
