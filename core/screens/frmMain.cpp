/*
 * Builds the cockpit window: a viewport that paints the last presented frame, and a dashboard
 * panel 202 pixels wide on the right edge. syncFromState copies the readout texts from g_.Cockpit
 * into the labels, sizes the viewport to the square ViewportSize, and repaints only when the
 * FramesPresented counter has changed. Resizing re-anchors the panel and the cash readout. A left
 * click on NEWS, caught by an event filter, opens the news desk, and closing the window returns to
 * the menu.
 */
#include "core/screens/frmMain.h"

#include "core/Game.h"
#include "core/GameTick.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace kestrov {

namespace {

constexpr int PanelWidth = 202;

// Plain-text format keeps readout strings from being read as rich text; white text shows on the
// black panel.
QLabel* MakeLabel(QWidget* parent, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}

} // namespace

CockpitViewport::CockpitViewport(Game& g, QWidget* parent) : QWidget(parent), g_(g)
{
    // paintEvent covers every pixel, with the frame plus a black fill for the rest, so Qt can skip
    // erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void CockpitViewport::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& frame = g_.Cockpit.scr;
    if (!frame.isNull())
        p.drawImage(0, 0, frame);
    // Whatever the frame does not cover stays black.
    const QRect covered = frame.isNull() ? QRect() : QRect(QPoint(0, 0), frame.size());
    // For example, a 400 x 400 viewport with a 320 x 320 frame leaves an L-shaped region; its
    // rectangles are filled black one by one.
    const QRegion rest = QRegion(rect()).subtracted(covered);
    for (const QRect& r : rest)
        p.fillRect(r, Qt::black);
}

frmMain::frmMain(Game& g) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), g_(g)
{
    setWindowTitle(QStringLiteral("Kestrovan"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    scr_ = new CockpitViewport(g_, this);

    picGTS_ = new QWidget(this);
    picGTS_->setAutoFillBackground(true);
    picGTS_->setPalette(pal);

    auto* dateCaption = MakeLabel(picGTS_, QStringLiteral("date:"));
    dateCaption->move(10, 300);
    lblDate_ = MakeLabel(picGTS_, QString(), true);
    lblDate_->setToolTip(QStringLiteral("Shows the Date -- [YEAR.DAY]"));
    lblDate_->setGeometry(60, 300, 130, 16);

    lblNAV_ = MakeLabel(picGTS_, QString());
    lblNAV_->setGeometry(10, 330, 180, 16);
    lblRange_ = MakeLabel(picGTS_, QString());
    lblRange_->setToolTip(QStringLiteral("Range to target"));
    lblRange_->setGeometry(10, 348, 180, 16);

    lblShipName_ = MakeLabel(picGTS_, QString(), true);
    lblShipName_->setToolTip(QStringLiteral("Ship Name -- click to change"));
    lblShipName_->setGeometry(10, 380, 180, 16);
    lblShipType_ = MakeLabel(picGTS_, QString());
    lblShipType_->setToolTip(QStringLiteral("ship engine type"));
    lblShipType_->setGeometry(10, 398, 180, 16);

    lblLOG_ = MakeLabel(picGTS_, QStringLiteral("NEWS"), true);
    lblLOG_->setToolTip(QStringLiteral("View News Log"));
    lblLOG_->setCursor(Qt::PointingHandCursor);
    lblLOG_->move(10, 430);
    lblLOG_->installEventFilter(this);

    lblCashL_ = MakeLabel(picGTS_, QStringLiteral("cash:"));
    lblCashL_->setFixedHeight(14);
    lblCash_ = MakeLabel(picGTS_, QString(), true);
    lblCash_->setFixedHeight(17);

    syncFromState();
}

void frmMain::syncFromState()
{
    const CockpitState& s = g_.Cockpit;
    lblDate_->setText(s.lblDate);
    lblCash_->setText(s.lblCash);
    lblNAV_->setText(s.lblNAV);
    lblRange_->setText(s.lblRange);
    lblShipName_->setText(s.lblShipName);
    lblShipType_->setText(s.lblShipType);
    picGTS_->setVisible(s.picGTSVisible);
    const QSize viewport(g_.ViewportSize, g_.ViewportSize);
    // The size is set only on a change, so ticks with an unchanged ViewportSize cause no relayout.
    if (scr_->size() != viewport)
        scr_->setFixedSize(viewport);
    // shownFrame_ starts at all ones, so the first sync repaints. After that, for example, a
    // counter going from 41 to 42 repaints once, and a tick that presents no frame repaints
    // nothing.
    if (s.FramesPresented != shownFrame_) {
        shownFrame_ = s.FramesPresented;
        scr_->update();
    }
}

void frmMain::lblLOG_Click()
{
    g_.ui().OpenScreen(ScreenId::NewsDesk);
}

void frmMain::placeControls()
{
    scr_->move(0, 0);
    // The panel takes the window's full height at the right edge: in a 1024 x 768 window it starts
    // at x 822.
    picGTS_->setGeometry(width() - PanelWidth, 0, PanelWidth, height());
    // The cash readout sits at the bottom of the panel.
    lblCashL_->setGeometry(10, height() - lblCashL_->height() - 6, 40, lblCashL_->height());
    lblCash_->setGeometry(50, height() - lblCash_->height() - 3, PanelWidth - 60, lblCash_->height());
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

// Form_Unload: closing the cockpit ends the game, without saving.
void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The window is accepted as closed first, and ReturnToMenu then takes the game back to the
    // menu.
    ReturnToMenu(g_);
}

// Until the cockpit's keys and the pause dialog are in, Esc leaves the game.
void frmMain::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeats are ignored, so holding Esc closes the window once.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        close();
    else
        QWidget::keyPressEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the NEWS label opens the desk; returning true keeps the label
    // from handling that release as well.
    if (watched == lblLOG_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblLOG_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kestrov
