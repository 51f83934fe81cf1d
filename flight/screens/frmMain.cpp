/*
 * The cockpit window builds its panel picGTS_, the space viewport and the scanner from
 * CockpitDesign and ScannerLayout rectangles. After that, syncFromState is the only path that
 * carries g.Cockpit and g.CockpitLayout into the controls: texts, colours, pictures and
 * visibility, followed by the picture mirrors' refresh. Every click and every translated key runs
 * its game rule through act(), which runs nothing while no game runs and resyncs afterwards if the
 * window still exists. An application-wide event filter previews keys for the cockpit and its
 * children and routes mouse picking on the lidar and viewport. Window events report resizing,
 * activation and closing to the game, and release held keys when the keyboard leaves.
 */
#include "flight/screens/frmMain.h"

#include "core/CockpitLayout.h"
#include "core/EngineServices.h"
#include "core/Game.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "flight/CockpitKeys.h"
#include "flight/Dashboard.h"
#include "flight/MousePicking.h"
#include "platform/KeyCodes.h"
#include "resources/ScannerLayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <tuple>

namespace kestrov {

namespace {

QFont CockpitFont(bool bold)
{
    // Both weights use the same 8.25-point screen font.
    return ScreenFont(8.25, bold);
}

// The captions beside the gauges stand 9 pixels apart, as the gauges do: at
// 8 pixels a caption's letters, descenders and access-key underline take 8
// rows, so a free row parts it from the next.
QFont GaugeCaptionFont()
{
    return ScreenFontPixels(8);
}

} // namespace

// Turns a caption with '&' access-key marks into rich text: "&shields:" becomes "<u>s</u>hields:",
// "&&" becomes a plain ampersand, and a lone trailing '&' is kept as an escaped ampersand. Every
// other character is HTML-escaped, because the label renders rich text.
QString AccessKeyCaption(const QString& caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            // The pre-increment consumes the marked character, so the loop does not visit it
            // again.
            const QString next = QString(caption.at(++i)).toHtmlEscaped();
            html += caption.at(i) == QLatin1Char('&') ? next : QStringLiteral("<u>") + next + QStringLiteral("</u>");
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html;
}

// ---- CockpitControl ------------------------------------------------------------------

CockpitControl::CockpitControl(QWidget* parent) : ClickLabel(parent)
{
    // Drops any cursor set on the label itself, so the control shows its parent's cursor unless
    // one is set later.
    unsetCursor();
}

// ---- frmMain ----------------------------------------------------------------------------------

frmMain::frmMain(Game& g) : QWidget(nullptr), g_(g)
{
    using D = CockpitDesign;
    using S = art::ScannerLayout;

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kestrovan"));
    setFont(CockpitFont(false));
    UseBlackScreen(this);
    // Strong focus lets the window itself take the keyboard when no child holds it.
    setFocusPolicy(Qt::StrongFocus);

    // The viewport is created first; picGTS_ is raised later, so the panel is painted over the
    // viewport wherever they overlap.
    scr_ = new SpaceViewport(g_, this);
    scr_->setObjectName(QStringLiteral("scr"));

    picGTS_ = new QWidget(this);
    picGTS_->setObjectName(QStringLiteral("picGTS"));
    picGTS_->setAutoFillBackground(true);

    // Title bar.
    auto* logo = makeImage(picGTS_, "imgTitleBarLogo", D::imgTitleBarLogo);
    logo->setPixmap(PicturePixmap(QStringLiteral("imgTitleBarLogo"), 1));
    auto* imgMin = makeImage(picGTS_, "imgMin", D::imgMin, QStringLiteral("Minimize and pause the game"));
    imgMin->setPixmap(PicturePixmap(QStringLiteral("imgMin"), 1));
    connectClick(imgMin, &frmMain::imgMin_Click);
    auto* imgExit = makeImage(picGTS_, "imgExit", D::imgExit, QStringLiteral("Show in-game menu, and pause the game"));
    imgExit->setPixmap(PicturePixmap(QStringLiteral("imgExit"), 1));
    connectClick(imgExit, &frmMain::imgExit_Click);

    // The scanner.
    lidar_ = makeImage(picGTS_, "lidar", D::lidar);
    lidar_->setPixmap(PicturePixmap(QStringLiteral("lidar"), 1));
    // The scanner screen repaints after a lidar blit and when it is cleared.
    lscr_ = new PictureMirror([this]() -> const QImage& { return g_.Cockpit.lscr; },
                              [this] { return g_.Cockpit.LidarScreenChanges; }, lidar_);
    lscr_->setObjectName(QStringLiteral("lscr"));
    lscr_->setGeometry(S::Screen);
    lscr_->setCursor(Qt::CrossCursor);
    // Mouse tracking sends MouseMove without a pressed button, which the event filter needs for
    // hovering.
    lscr_->setMouseTracking(true); // the lidar hovers whatever lies under the cursor
    imgPower_ = makeImage(lidar_, "imgPower", S::Power);
    connectClick(imgPower_, &frmMain::imgPower_Click);
    imgLidarRange_ = makeImage(lidar_, "imgLidarRange", S::Range);
    imgLidarRange_->setAttribute(Qt::WA_TransparentForMouseEvents); // not enabled: the zones take the clicks
    // Three click zones cover the range image; zone i calls imgRangeclick_Click(i), and the index
    // property records the same number on the control.
    for (int i = 0; i < 3; ++i) {
        auto* zone = makeImage(lidar_, "imgRangeclick", S::RangeCell(i));
        zone->setProperty("index", i);
        connect(zone, &CockpitControl::clicked, this, [this, i] { imgRangeclick_Click(i); });
    }

    // Gauges and readouts.
    for (const auto& [name, caption, place] :
         {std::tuple{"Label1", "&shields:", D::Label1}, std::tuple{"Label3", "&weapons:", D::Label3},
          std::tuple{"Label2", "fuel:", D::Label2}, std::tuple{"Label7", "damage:", D::Label7}}) {
        CockpitControl* label = makeLabel(picGTS_, name, QString::fromLatin1(caption), place);
        // The gauge font is applied after makeLabel, replacing the cockpit font it set; a caption
        // with '&' is already rich text with an underlined key.
        label->setFont(GaugeCaptionFont());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    imgCIs_ = makeImage(picGTS_, "imgCIs", D::imgCIs);
    imgCIs_->setPixmap(PicturePixmap(QStringLiteral("imgCIs"), 1));
    imgCIs_->setScaledContents(true);
    imgCIw_ = makeImage(picGTS_, "imgCIw", D::imgCIw);
    imgCIw_->setPixmap(PicturePixmap(QStringLiteral("imgCIw"), 1));
    imgCIw_->setScaledContents(true);
    // The dashboard has no serial, so it repaints on every syncFromState.
    picDash_ = new PictureMirror([this]() -> const QImage& { return g_.Cockpit.picDash; }, nullptr, picGTS_);
    picDash_->setObjectName(QStringLiteral("picDash"));
    picDash_->setGeometry(D::picDash);

    makeLabel(picGTS_, "Label4", QStringLiteral("speed:"), D::Label4);
    lblSpeed_ = makeLabel(picGTS_, "lblSpeed", QStringLiteral("0"), D::lblSpeed);
    const QString dateTip = QStringLiteral("Shows the Date -- [YEAR.DAY]");
    makeLabel(picGTS_, "Label9", QStringLiteral("date:"), D::Label9, false, dateTip);
    lblDate_ = makeLabel(picGTS_, "lblDate", QStringLiteral("[9999.999]"), D::lblDate, false, dateTip);

    const QString viewportTip = QStringLiteral("Viewport Size (use ALT -/+ to change)");
    const QString zoomTip = QStringLiteral("Zoom (use  -/+ to change)");
    lblViewPortcap_ = makeLabel(picGTS_, "lblViewPortcap", QStringLiteral("Viewport:"), D::lblViewPortcap, false, viewportTip);
    lblViewPort_ = makeLabel(picGTS_, "lblViewPort", QStringLiteral("400"), D::lblViewPort, false, viewportTip);
    lblZoomcap_ = makeLabel(picGTS_, "lblZoomcap", QStringLiteral("Zoom:"), D::lblZoomcap, false, zoomTip);
    lblZoom_ = makeLabel(picGTS_, "lblZoom", QStringLiteral("400"), D::lblZoom, false, zoomTip);
    lblCashL_ = makeLabel(picGTS_, "lblCashL", QStringLiteral("cash:"), D::lblCashL);
    lblCash_ = makeLabel(picGTS_, "lblCash", QStringLiteral("$0"), D::lblCash, true);

    // The target viewer.
    picTargetViewer_ = new PictureMirror([this]() -> const QImage& { return g_.Cockpit.picTargetViewer; },
                                         nullptr, picGTS_);
    picTargetViewer_->setObjectName(QStringLiteral("picTargetViewer"));
    picTargetViewer_->setGeometry(D::picTargetViewer);
    // The name line, picture and range line are children of the target viewer, so they are painted
    // over its picture.
    lblNAV_ = makeLabel(picTargetViewer_, "lblNAV", QStringLiteral("[no target]"), D::lblNAV);
    imgTarget_ = makeImage(picTargetViewer_, "imgTarget", D::imgTarget, QStringLiteral("Click for Navigation Window"));
    imgTarget_->setScaledContents(true);
    connectClick(imgTarget_, &frmMain::lblNav_Click);
    lblRange_ = makeLabel(picTargetViewer_, "lblRange", QStringLiteral("range:"), D::lblRange, false,
                          QStringLiteral("Range to target"));

    // The flown ship.
    cmdShip_ = makeImage(picGTS_, "cmdShip", D::cmdShip, QStringLiteral("Ship Stats"));
    cmdShip_->setScaledContents(true);
    connectClick(cmdShip_, &frmMain::lblShipStats_Click);
    auto* name = makeLabel(picGTS_, "lblShipName", QStringLiteral("SHIPNAME"), D::lblShipName, true,
                           QStringLiteral("Ship Name -- click to change"));
    connectClick(name, &frmMain::lblShipName_Click);
    lblShipName_ = name;
    lblShipType_ = makeLabel(picGTS_, "lblShipType", QStringLiteral("engine type"), D::lblShipType, false,
                             QStringLiteral("ship engine type"));
    connectClick(makeLabel(picGTS_, "lblShipStats", QStringLiteral("stats"), D::lblShipStats, true),
                 &frmMain::lblShipStats_Click);
    const QString ordersTip = QStringLiteral("Issue Pilot Orders [Cntrl-X]");
    imgPilot_ = makeImage(picGTS_, "imgPilot", D::imgPilot, ordersTip);
    imgPilot_->setScaledContents(true);
    // Hidden at start; syncFromState shows or hides it from s.imgPilotVisible.
    imgPilot_->hide();
    connectClick(imgPilot_, &frmMain::lblORDERS_Click);

    // The link and switch labels.
    connectClick(makeLabel(picGTS_, "lblCargo", QStringLiteral("&CARGO"), D::lblCargo, true,
                           QStringLiteral("View Cargo Hold")),
                 &frmMain::lblCargo_Click);
    connectClick(makeLabel(picGTS_, "Label5", QStringLiteral("&NAV"), D::Label5, true,
                           QStringLiteral("Click for Navigation Window")),
                 &frmMain::lblNav_Click);
    auto* gear = makeLabel(picGTS_, "lblGear", QStringLiteral("I&LS"), D::lblGear, true,
                           QStringLiteral("Toggles ILS on/off (on to land)"));
    connectClick(gear, &frmMain::lblGear_Click);
    lblGear_ = gear;
    auto* autopilot = makeLabel(picGTS_, "lblAutopilot", QStringLiteral("AUTO"), D::lblAutopilot, true,
                                QStringLiteral("Toggles Autopilot on/off"));
    connectClick(autopilot, &frmMain::lblAutopilot_Click);
    lblAutopilot_ = autopilot;
    connectClick(makeLabel(picGTS_, "Label6", QStringLiteral("PNDX"), D::Label6, true,
                           QStringLiteral("View the Daily Price Index")),
                 &frmMain::Label6_Click);
    auto* log = makeLabel(picGTS_, "lblLOG", QStringLiteral("NEWS"), D::lblLOG, true, QStringLiteral("View News Log"));
    connectClick(log, &frmMain::lblLOG_Click);
    lblLOG_ = log;
    connectClick(makeLabel(picGTS_, "Label10", QStringLiteral("PILOTS"), D::Label10, true,
                           QStringLiteral("View list of your Pilots")),
                 &frmMain::Label10_Click);
    connectClick(makeLabel(picGTS_, "Label11", QStringLiteral("SHIPS"), D::Label11, true,
                           QStringLiteral("View list of your Ships")),
                 &frmMain::Label11_Click);
    auto* orders = makeLabel(picGTS_, "lblORDERS", QStringLiteral("ORDERS"), D::lblORDERS, true, ordersTip);
    connectClick(orders, &frmMain::lblORDERS_Click);
    orders->hide();
    lblORDERS_ = orders;
    auto* action = makeLabel(picGTS_, "lblAction", QStringLiteral("EXECUTE"), D::lblAction, true,
                             QStringLiteral("Toggles execution of orders on/off [X]"));
    connectClick(action, &frmMain::lblAction_Click);
    action->hide();
    lblAction_ = action;

    // Raised above the viewport, which was created earlier and would otherwise share the stacking
    // order.
    picGTS_->raise();
    // Key preview: the cockpit sees the keys of all its controls first.
    QCoreApplication::instance()->installEventFilter(this);
    placeControls();
    // The first sync shows the record's current state before the window is first painted.
    syncFromState();
}

CockpitControl* frmMain::makeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place,
                                   bool bold, const QString& tip)
{
    auto* label = new CockpitControl(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(CockpitFont(bold));
    // Captions with '&' go through AccessKeyCaption as rich text; all others are set as plain
    // text, so markup characters show literally.
    if (caption.contains(QLatin1Char('&'))) {
        label->setTextFormat(Qt::RichText);
        label->setText(AccessKeyCaption(caption));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
    }
    label->setGeometry(place);
    label->setToolTip(tip);
    // Every label starts in the switch-off colour; syncFromState later changes the colour only for
    // the ILS, AUTO and EXECUTE labels.
    setTextColor(label, SwitchOffColor);
    return label;
}

CockpitControl* frmMain::makeImage(QWidget* parent, const char* name, const QRect& place, const QString& tip)
{
    auto* image = new CockpitControl(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(place);
    image->setToolTip(tip);
    return image;
}

void frmMain::connectClick(CockpitControl* control, void (frmMain::*handler)())
{
    connect(control, &CockpitControl::clicked, this, handler);
}

void frmMain::act(const std::function<void()>& handler)
{
    // No game runs while CurShip is not a key of Ships, so the handler is skipped entirely.
    if (!g_.Ships.contains(g_.CurShip))
        return; // no game runs
    // QPointer becomes null if this window is deleted while the handler runs, which guards the
    // resync below.
    QPointer<frmMain> self(this);
    handler();
    // A screen opened by the handler may have ended the game and unloaded us.
    if (self)
        syncFromState();
}

void frmMain::setTextColor(QLabel* label, QRgb color)
{
    QPalette pal = label->palette();
    // An unchanged colour leaves the palette alone, so a sync on every tick does not reapply
    // identical palettes.
    if (pal.color(QPalette::WindowText).rgb() == QColor(color).rgb())
        return;
    pal.setColor(QPalette::WindowText, QColor(color));
    label->setPalette(pal);
}

void frmMain::setPicture(QLabel* label, PictureRef& shown, const PictureRef& wanted, bool stretch)
{
    // shown caches the last picture put into the control, so the picture is reloaded and stretch
    // reapplied only when the wanted reference changes.
    if (shown == wanted)
        return;
    shown = wanted;
    label->setScaledContents(stretch);
    ShowPicture(*label, wanted);
}

void frmMain::syncFromState()
{
    // When the target viewer's picture is still null, ClearTargetViewer is run before the mirrors
    // read it.
    if (g_.Cockpit.picTargetViewer.isNull())
        ClearTargetViewer(g_);
    const CockpitState& s = g_.Cockpit;
    const CockpitLayoutRecord& layout = g_.CockpitLayout;

    lblDate_->setText(s.lblDate);
    lblCash_->setText(s.lblCash);
    lblNAV_->setText(s.lblNAV);
    lblRange_->setText(s.lblRange);
    lblZoom_->setText(s.lblZoom);
    lblViewPort_->setText(layout.lblViewPort);
    // The ship name and engine type go through SetFittedText rather than a plain setText.
    SetFittedText(lblShipName_, s.lblShipName);
    SetFittedText(lblShipType_, s.lblShipType);
    lblSpeed_->setText(s.lblSpeed);
    setTextColor(lblGear_, s.lblGearColor);
    setTextColor(lblAutopilot_, s.lblAutopilotColor);
    setTextColor(lblAction_, s.lblActionColor);

    setPicture(imgPower_, shownPower_, s.imgPower, false);
    setPicture(imgLidarRange_, shownRange_, s.imgLidarRange, false);
    setPicture(imgTarget_, shownTarget_, s.imgTarget, true);
    // Until a ship is switched to, the design picture: the first model.
    setPicture(cmdShip_, shownShip_,
               s.cmdShip.empty() ? PictureRef{QStringLiteral("imlLargeShips"), 1} : s.cmdShip, true);
    setPicture(imgPilot_, shownPilot_, s.imgPilot, true);

    imgLidarRange_->setVisible(s.imgLidarRangeVisible);
    imgCIs_->setVisible(s.imgCIsVisible);
    imgCIw_->setVisible(s.imgCIwVisible);
    imgPilot_->setVisible(s.imgPilotVisible);
    lblORDERS_->setVisible(s.lblORDERSVisible);
    lblAction_->setVisible(s.lblActionVisible);
    for (QLabel* label : {lblViewPortcap_, lblViewPort_, lblZoomcap_, lblZoom_})
        label->setVisible(layout.ZoomLabelsVisible);
    picGTS_->setVisible(s.picGTSVisible);
    // Placement runs after the visibility changes, using the current layout record.
    placeControls();

    // The viewport and lidar repaint only on a new frame or serial; the dashboard and target
    // viewer repaint on every call.
    scr_->refresh();
    lscr_->refresh();
    picDash_->refresh();
    picTargetViewer_->refresh();
}

void frmMain::placeControls()
{
    using D = CockpitDesign;
    const CockpitLayoutRecord& layout = g_.CockpitLayout;
    // Geometry is set only when it differs, so a sync does not cause needless move and resize
    // events.
    if (scr_->geometry() != layout.scr)
        scr_->setGeometry(layout.scr);
    if (picGTS_->geometry() != layout.picGTS)
        picGTS_->setGeometry(layout.picGTS);
    // Keeps a control's design x, width and height and takes only its top from the layout record;
    // for example, the four zoom-row labels all share ZoomRowTop.
    const auto place = [](QLabel* label, const QRect& design, int top) {
        const QRect r(design.x(), top, design.width(), design.height());
        if (label->geometry() != r)
            label->setGeometry(r);
    };
    place(lblCashL_, D::lblCashL, layout.lblCashLTop);
    place(lblCash_, D::lblCash, layout.lblCashTop);
    place(lblViewPortcap_, D::lblViewPortcap, layout.ZoomRowTop);
    place(lblViewPort_, D::lblViewPort, layout.ZoomRowTop);
    place(lblZoomcap_, D::lblZoomcap, layout.ZoomRowTop);
    place(lblZoom_, D::lblZoom, layout.ZoomRowTop);
}

// ---- Click handlers -----------------------------------------------------------------------------

void frmMain::lblCargo_Click() { act([this] { OpenCargoList(g_); }); }
// Every click handler runs its rule through act(), so nothing runs without a game and the cockpit
// resyncs afterwards.
void frmMain::lblNav_Click() { act([this] { OpenNavScreen(g_); }); }
void frmMain::Label6_Click() { act([this] { OpenPriceIndex(g_); }); }
void frmMain::lblLOG_Click() { act([this] { OpenNewsDesk(g_); }); }
void frmMain::Label10_Click() { act([this] { OpenPilotList(g_); }); }
void frmMain::Label11_Click() { act([this] { OpenShipList(g_); }); }
void frmMain::lblORDERS_Click() { act([this] { OpenRouteEditor(g_); }); }
void frmMain::lblShipStats_Click() { act([this] { OpenShipStats(g_); }); }
void frmMain::imgExit_Click() { act([this] { ShowPauseDialog(g_); }); }
void frmMain::imgMin_Click() { act([this] { MinimiseAndPause(g_); }); }
void frmMain::lblAutopilot_Click() { act([this] { ToggleAutopilotSwitch(g_); }); }
void frmMain::lblGear_Click() { act([this] { ToggleLandingSystem(g_); }); }
void frmMain::lblAction_Click() { act([this] { ToggleRouteExecution(g_); }); }
void frmMain::imgPower_Click() { act([this] { ToggleLidarPower(g_); }); }
void frmMain::imgRangeclick_Click(int index) { act([this, index] { SelectLidarRange(g_, index); }); }
void frmMain::lblShipName_Click() { act([this] { RenameFlownShip(g_); }); }

// ---- Window events ----------------------------------------------------------------------------

// Form_Resize: the layout again, for the window's new size.
void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The game learns the new size first, then placeControls reads g.CockpitLayout as it stands
    // after that call.
    CockpitResized(g_, width(), height());
    placeControls();
}

// Form_Unload: closing the cockpit ends the game, without saving.
void frmMain::closeEvent(QCloseEvent* event)
{
    // The close is accepted and the game is told, via CockpitUnloaded, that the cockpit is gone.
    event->accept();
    CockpitUnloaded(g_);
}

bool frmMain::event(QEvent* event)
{
    switch (event->type()) {
    // Activation covers both the form gaining activation and regaining focus, and both are
    // reported through CockpitActivated.
    case QEvent::WindowActivate: // Form_Activate and Form_GotFocus
        CockpitActivated(g_);
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The keys go to another window now: their releases will not come here.
        ReleaseHeldKeys(g_);
        break;
    case QEvent::FocusOut:
        // Focus moving to one of the cockpit's own children keeps the keys held; only focus
        // leaving the window releases them.
        if (!hasKeyboard())
            ReleaseHeldKeys(g_);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool frmMain::hasKeyboard() const
{
    const QWidget* focus = QApplication::focusWidget();
    // Checks whether the focus is on the window itself or any widget inside it.
    return focus && (focus == this || isAncestorOf(focus));
}

// Key preview: every key of the cockpit and its controls goes to the key
// table first.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The lidar screen and the viewport pick targets with the mouse.
    if ((watched == lscr_ || watched == scr_) && (type == QEvent::MouseMove || type == QEvent::MouseButtonPress)) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        if (watched == lscr_ && type == QEvent::MouseMove)
            lscr_MouseMove(g_, at.x(), at.y());
        else if (watched == lscr_)
            act([this, at] { lscr_MouseDown(g_, at.x(), at.y()); });
        else if (type == QEvent::MouseButtonPress)
            act([this, at] { scr_MouseDown(g_, at.x(), at.y(), scr_->contentsRect().width()); });
        return QWidget::eventFilter(watched, event);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    // Key events on non-widget objects are left alone.
    if (!watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    // Keys bound for another window pass through untouched.
    if (target != this && !isAncestorOf(target))
        return false; // another window's key
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<KeyStroke> stroke = TranslateKeyEvent(*key);
    // A key with no translation is swallowed only when it is an auto-repeat; any other
    // untranslated key passes on to its control.
    if (!stroke)
        return key->isAutoRepeat(); // a repeated release: the key is still held
    // A translated key is consumed, so the focused control never receives it. The lambda may hold
    // stroke by reference because act() runs it before returning.
    if (type == QEvent::KeyPress)
        act([this, &stroke] { Form_KeyDown(g_, stroke->code, stroke->shift); });
    else
        act([this, &stroke] { Form_KeyUp(g_, stroke->code, stroke->shift); });
    return true;
}

} // namespace kestrov
