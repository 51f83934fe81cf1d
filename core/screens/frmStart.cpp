/*
 * Shows the splash window: two 640 by 240 title labels centred in it, the second hidden, a wait
 * label at the top left and a progress bar below the titles. Its constructor takes the title
 * picture from the menu screen, and refresh copies g.Splash into the label and bar.
 */
#include "core/screens/frmStart.h"

#include "core/Game.h"
#include "core/screens/ScreenHost.h"
#include "core/screens/frmMenu.h"
#include "core/screens/frmMenu.h"
#include "core/screens/ScreenStyle.h"

#include <QLabel>
#include <QProgressBar>

namespace kestrov {

frmStart::frmStart(const ScreenContext& ctx)
    : QWidget(nullptr), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    // Closing does not delete the widget.
    setAttribute(Qt::WA_DeleteOnClose, false);
    UseBlackScreen(this);
    setCursor(Qt::WaitCursor);

    for (int i = 0; i < 2; ++i) {
        imgTitle_[i] = new QLabel(this);
        imgTitle_[i]->setFixedSize(640, 240);
    }
    // Form_Load: the title picture is the menu's (touching it loads the menu).
    imgTitle_[0]->setPixmap(ctx_.screens.get<frmMenu>(ScreenId::Menu).titlePicture());
    imgTitle_[1]->hide();

    lblWait_ = new QLabel(this);
    lblWait_->setFont(ScreenFont(14.25));
    lblWait_->setAttribute(Qt::WA_TranslucentBackground);
    lblWait_->move(8, 8);

    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->hide();

    refresh();
}

void frmStart::showSplash()
{
    ScreenHost::showMaximised(*this);
    centreTitles();
    repaint();
}

void frmStart::centreTitles()
{
    for (QLabel* title : imgTitle_)
        title->move((width() - title->width()) / 2, (height() - title->height()) / 2);
    // The 400-pixel bar sits 24 pixels under the titles: in a 1280 by 1024 window the titles span
    // y 392 to 632 and the bar starts at x 440, y 656.
    progress_->setGeometry((width() - 400) / 2, (height() + 240) / 2 + 24, 400, 18);
}

void frmStart::refresh()
{
    const SplashState& s = ctx_.g.Splash;
    lblWait_->setText(s.WaitText);
    lblWait_->adjustSize();
    progress_->setMaximum(s.ProgressMax);
    progress_->setValue(s.ProgressValue);
    progress_->setVisible(s.ProgressVisible);
    // A hidden splash is not repainted; a visible one is painted at once rather than at the next
    // event pass.
    if (isVisible())
        repaint();
}

void frmStart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreTitles();
}

} // namespace kestrov
