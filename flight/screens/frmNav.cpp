/*
 * Builds the navigation window (the planet tree, the zoom frame with its slider, the map view and
 * the destination panel) and keeps it in step with g.NavScreen. User events go to the rules
 * functions (NavMapClicked, NavNodeClicked, NavZoomChanged, ToggleNavAutopilot), and most handlers
 * then call refresh(). refresh() copies labels, colour, slider, check boxes and the target
 * picture, refills the tree only when its version changed, and asks the map to repaint.
 * Activation, deactivation and hiding call the rules' activated and deactivated steps. Closing
 * only hides the window, and resizing lays the controls out again and reports the map size to
 * LayoutNavMap.
 */
#include "flight/screens/frmNav.h"

#include "core/Game.h"
#include "core/screens/PictureButton.h"
#include "core/screens/ScreenKit.h"
#include "core/screens/ScreenStyle.h"
#include "flight/NavScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>

namespace kestrov {

namespace {

// Design places, in pixels: the tree and the destination panel on the left,
// the zoom frame above the map on the right.
constexpr int TreeLeft = 4;
constexpr int TreeTop = 4;
constexpr int PanelWidth = 200;
constexpr int Frame1Height = 236;
constexpr int Frame2Top = 4;
constexpr int Frame2Height = 40;
// MapLeft = 4 + 200 + 8 = 212 and MapTop = 4 + 40 + 4 = 48, so the map starts right of the panel
// and below the zoom frame.
constexpr int MapLeft = TreeLeft + PanelWidth + 8;
constexpr int MapTop = Frame2Top + Frame2Height + 4;
constexpr int SliderLeft = 110;
constexpr int TargetPictureSide = 50; // 750 twips

const QString NodePictures = QStringLiteral("frmNav.ImageList1");

// The map itself: the visible copy g.NavScreen.buffer, drawn at (0, 0).
class MapView : public QWidget {
public:
    MapView(Game& g, QWidget* parent) : QWidget(parent), g_(g)
    {
        // paintEvent covers every pixel itself, with the image plus black fill, so Qt need not
        // clear the background first. A null buffer has width and height 0, so the whole widget is
        // filled black.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Tracking delivers MouseMove without a button held, so the event filter can report
        // hovering to buffer_MouseMove.
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QImage& map = g_.NavScreen.buffer;
        if (!map.isNull())
            p.drawImage(0, 0, map);
        // Example: a 300-pixel-wide buffer in a 400-pixel-wide view leaves a black strip from x =
        // 300 to 399.
        if (map.width() < width())
            p.fillRect(map.width(), 0, width() - map.width(), height(), Qt::black);
        if (map.height() < height())
            p.fillRect(0, map.height(), width(), height() - map.height(), Qt::black);
    }

private:
    Game& g_;
};

QFrame* MakeFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    UseBlackScreen(frame);
    return frame;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& text)
{
    QCheckBox* box = NewCheckBox(parent, text);
    box->adjustSize();
    return box;
}

void SetText(QLabel* label, const QString& text)
{
    // Setting the text only when it differs avoids a relayout and repaint on every refresh.
    if (label->text() != text)
        label->setText(text);
}

void SetTextColour(QLabel* label, QRgb colour)
{
    QPalette pal = label->palette();
    // Both sides are compared as opaque RGB, so a palette already in that colour is left
    // untouched.
    if (pal.color(QPalette::WindowText).rgb() == QColor(colour).rgb())
        return;
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(pal);
}

} // namespace

frmNav::frmNav(Game& g)
    : QWidget(nullptr), g_(g)
{
    setWindowTitle(QStringLiteral("Navigation"));
    UseBlackScreen(this);

    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setIconSize(QSize(16, 16));
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    {
        QPalette pal = tree_->palette();
        pal.setColor(QPalette::Base, Qt::black);
        pal.setColor(QPalette::Text, Qt::white);
        tree_->setPalette(pal);
    }
    // itemClicked fires only on a mouse click, not on keyboard selection, so only clicks reach
    // NavNodeClicked.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { TreeView1_NodeClick(node); });

    frame2_ = MakeFrame(this);
    lblZoom_ = NewScreenLabel(frame2_, g_.NavScreen.lblZoom);
    lblZoom_->setGeometry(6, 12, SliderLeft - 10, 16);
    slider_ = new QSlider(Qt::Horizontal, frame2_);
    // The zoom runs from NavZoomMin to NavZoomMax. Arrow keys move it by 50 and Page keys by 500.
    slider_->setRange(NavZoomMin, NavZoomMax);
    slider_->setSingleStep(50);
    slider_->setPageStep(500);
    slider_->setTickInterval(100);
    slider_->setTickPosition(QSlider::TicksBelow);
    // The value is set before the connect below, so construction does not call NavZoomChanged.
    slider_->setValue(g_.NavScreen.Slider1);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // The rules run first and refresh follows, so lblZoom and the map show the new zoom.
        NavZoomChanged(g_, value);
        refresh();
    });

    map_ = new MapView(g_, this);
    map_->installEventFilter(this);

    frame1_ = MakeFrame(this);
    chkShowNames_ = MakeCheck(frame1_, QStringLiteral("Show Planet names"));
    chkShowNames_->setToolTip(QStringLiteral("Show all planet/location names"));
    chkShowNames_->move(6, 4);
    chkShowSysNames_ = MakeCheck(frame1_, QStringLiteral("Show System Names"));
    chkShowSysNames_->move(6, 24);
    // The check boxes write 1 or 0 straight into g.NavScreen with no refresh. refresh() later
    // compares the box against the value == 1.
    connect(chkShowNames_, &QCheckBox::toggled, this,
            [this](bool on) { g_.NavScreen.chkShowNames = on ? 1 : 0; });
    connect(chkShowSysNames_, &QCheckBox::toggled, this,
            [this](bool on) { g_.NavScreen.chkShowSysNames = on ? 1 : 0; });

    // Picture1, the destination panel.
    lblNAV_ = NewScreenLabel(frame1_, g_.NavScreen.lblNAV, Qt::white, true);
    lblNAV_->setGeometry(6, 52, PanelWidth - 14, 16);
    imgTarget_ = new QLabel(frame1_);
    imgTarget_->setGeometry(6, 72, TargetPictureSide, TargetPictureSide);
    imgTarget_->setScaledContents(true);
    lblPtype_ = NewScreenLabel(frame1_, g_.NavScreen.lblPtype);
    lblPtype_->setGeometry(62, 72, PanelWidth - 70, 16);
    lblRange_ = NewScreenLabel(frame1_, g_.NavScreen.lblRange);
    lblRange_->setGeometry(62, 90, PanelWidth - 70, 16);
    ClickLabel* autopilot = NewClickLabel(frame1_, QStringLiteral("auto"), Qt::white, true);
    connect(autopilot, &ClickLabel::clicked, this, &frmNav::lblAutopilot_Click);
    lblAutopilot_ = autopilot;
    lblAutopilot_->setGeometry(62, 108, 40, 16);
    lblAutopilot_->setToolTip(QStringLiteral("Toggles Autopilot on/off"));
    cmdCancel_ = new PictureButton(PicCancel, frame1_);
    // Centres the button across the 200-pixel panel and puts it 12 pixels above the bottom of the
    // 236-high frame.
    cmdCancel_->move((PanelWidth - cmdCancel_->sizeHint().width()) / 2, Frame1Height - cmdCancel_->sizeHint().height() - 12);
    cmdCancel_->setDefault(true);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmNav::cmdCancel_Click);

    // These are starting places only. resizeEvent replaces them with sizes taken from the window.
    tree_->setGeometry(TreeLeft, TreeTop, PanelWidth, 400);
    frame1_->setGeometry(TreeLeft, TreeTop + 402, PanelWidth, Frame1Height);
    frame2_->setGeometry(MapLeft, Frame2Top, 400, Frame2Height);
    map_->setGeometry(MapLeft, MapTop, 400, 400);
    // The starting size is 212 + 404 = 616 by 48 + 404 = 452.
    resize(MapLeft + 404, MapTop + 404);

    // Form_Load.
    NavScreenLoaded(g_);
    refresh();
}

void frmNav::refresh()
{
    const NavScreenState& s = g_.NavScreen;
    SetText(lblNAV_, s.lblNAV);
    SetText(lblPtype_, s.lblPtype);
    SetText(lblRange_, s.lblRange);
    SetText(lblZoom_, s.lblZoom);
    SetTextColour(lblAutopilot_, s.lblAutopilotColor);
    if (slider_->value() != s.Slider1) {
        // The blocker stops this programmatic change from emitting valueChanged and calling
        // NavZoomChanged again.
        const QSignalBlocker block(slider_);
        slider_->setValue(s.Slider1);
    }
    if (chkShowNames_->isChecked() != (s.chkShowNames == 1))
        SetCheck(chkShowNames_, s.chkShowNames);
    if (chkShowSysNames_->isChecked() != (s.chkShowSysNames == 1))
        SetCheck(chkShowSysNames_, s.chkShowSysNames);
    // The key joins list name and index (list "Planets", index 3 gives "Planets3"), and an empty
    // reference gives an empty key. It is kept as the label's objectName, so ShowPicture runs only
    // when the picture changes.
    const QString pictureKey = s.imgTarget.empty() ? QString() : s.imgTarget.list + QString::number(s.imgTarget.index);
    if (imgTarget_->objectName() != pictureKey) {
        imgTarget_->setObjectName(pictureKey);
        ShowPicture(*imgTarget_, s.imgTarget);
    }
    // treeShown_ forces the first build even when TreeVersion still equals the initial
    // treeVersion_ of 0.
    if (!treeShown_ || s.TreeVersion != treeVersion_)
        rebuildTree();
    map_->update();
}

void frmNav::rebuildTree()
{
    const NavScreenState& s = g_.NavScreen;
    treeShown_ = true;
    treeVersion_ = s.TreeVersion;
    // Keeps the tree's signals quiet while it is cleared, refilled and given a current item.
    const QSignalBlocker block(tree_);
    tree_->clear();
    QTreeWidgetItem* selected = nullptr;
    // SelectedSystem is a top-level index. SelectedChild is a child index, or negative to select
    // the system itself; for example 2 and -1 select the third top item.
    for (qsizetype k = 0; k < s.Tree.size(); ++k) {
        const NavTreeNode& node = s.Tree[k];
        auto* top = new QTreeWidgetItem(tree_, {node.Text});
        // The Tag is stored under UserRole, and TreeView1_NodeClick reads it back for
        // NavNodeClicked.
        top->setData(0, Qt::UserRole, node.Tag);
        top->setIcon(0, PictureIcon(NodePictures, node.Picture));
        for (qsizetype c = 0; c < node.Children.size(); ++c) {
            const NavTreeNode& child = node.Children[c];
            auto* item = new QTreeWidgetItem(top, {child.Text});
            item->setData(0, Qt::UserRole, child.Tag);
            item->setIcon(0, PictureIcon(NodePictures, child.Picture));
            if (s.SelectedSystem == k && s.SelectedChild == c)
                selected = item;
        }
        // Expansion is applied after the children exist, so an expanded node shows them.
        top->setExpanded(node.Expanded);
        if (s.SelectedSystem == k && s.SelectedChild < 0)
            selected = top;
    }
    if (selected)
        tree_->setCurrentItem(selected);
}

void frmNav::buffer_MouseMove(double x, double y)
{
    NavMouseMoved(g_, x, y);
}

void frmNav::buffer_MouseDown(int x, int y)
{
    if (!g_.Ships.contains(g_.CurShip))
        return; // no game runs
    NavMapClicked(g_, x, y);
    refresh();
}

void frmNav::TreeView1_NodeClick(QTreeWidgetItem* node)
{
    if (!node || !g_.Ships.contains(g_.CurShip))
        return;
    // A node without an integer tag yields 0 from toInt().
    NavNodeClicked(g_, node->data(0, Qt::UserRole).toInt());
    refresh();
}

void frmNav::lblAutopilot_Click()
{
    if (!g_.Ships.contains(g_.CurShip))
        return;
    ToggleNavAutopilot(g_);
    refresh();
}

void frmNav::cmdCancel_Click()
{
    NavScreenDeactivated(g_);
    hide();
}

bool frmNav::event(QEvent* event)
{
    // Activation mirrors the state only while a game runs. Deactivation is always reported.
    if (event->type() == QEvent::WindowActivate && g_.Ships.contains(g_.CurShip)) {
        NavScreenActivated(g_);
        refresh();
    } else if (event->type() == QEvent::WindowDeactivate) {
        NavScreenDeactivated(g_);
    }
    return QWidget::event(event);
}

void frmNav::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // Example: a 1024 × 768 window gives a map of 1024 − 212 − 4 = 808 by 768 − 48 − 4 = 716. The
    // max of 1 keeps a tiny window from producing a zero or negative size.
    const int mapWidth = std::max(w - MapLeft - 4, 1);
    const int mapHeight = std::max(h - MapTop - 4, 1);
    map_->setGeometry(MapLeft, MapTop, mapWidth, mapHeight);
    LayoutNavMap(g_, mapWidth, mapHeight);
    // With h = 768 the tree is 768 − 236 − 10 = 522 high, and frame1 sits at y = 528, ending at
    // 764.
    const int treeHeight = std::max(h - Frame1Height - 10, 20);
    tree_->setGeometry(TreeLeft, TreeTop, PanelWidth, treeHeight);
    frame1_->move(TreeLeft, TreeTop + treeHeight + 2);
    // The zoom frame is at least SliderLeft + 20 = 130 wide. The slider takes the map width less
    // 121 and is never narrower than 10.
    frame2_->resize(std::max(mapWidth - 4, SliderLeft + 20), Frame2Height);
    slider_->setGeometry(SliderLeft, 6, std::max(mapWidth - 120 - 1, 10), 28);
}

void frmNav::hideEvent(QHideEvent* event)
{
    NavScreenDeactivated(g_);
    QWidget::hideEvent(event);
}

// The screen stays loaded: closing it only hides it.
void frmNav::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window alive; cmdCancel_Click deactivates the screen and hides
    // it.
    event->ignore();
    cmdCancel_Click();
}

// cmdCancel is the default and the cancel button: Enter and Esc close.
void frmNav::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdCancel_Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool frmNav::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == map_) {
        if (event->type() == QEvent::MouseMove) {
            // Moves pass the fractional position on and let the event continue. Presses are
            // truncated to whole pixels and consumed, so MapView never receives them.
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            buffer_MouseMove(at.x(), at.y());
        } else if (event->type() == QEvent::MouseButtonPress) {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            buffer_MouseDown(static_cast<int>(at.x()), static_cast<int>(at.y()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kestrov
