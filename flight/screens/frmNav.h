#pragma once
// frmNav ("Navigation"): the navigation map screen. A borderless, maximised
// window of its own over the cockpit: on the left the tree of known planets
// and the destination panel, on the right the zoom slider and the map. The
// game runs on while it is open; the tick draws the map and asks for a
// refresh (refresh()). The rules are in flight/NavScreen.h; this window
// mirrors g.NavScreen and hands its events to them.
//
// It stays loaded when closed (Cancel or Esc hide it) and is unloaded by the
// game start and the end of a game.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrov {

class Game;
class PictureButton;

class frmNav : public QWidget {
    Q_OBJECT
public:
    explicit frmNav(Game& g);

    // Mirrors g.NavScreen: labels, picture, zoom, check boxes, the tree
    // when it was refilled, and the map.
    void refresh();

    // The map under the cursor (public for tests): a move and a click at
    // (x, y) in map pixels.
    void buffer_MouseMove(double x, double y);
    void buffer_MouseDown(int x, int y);
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void lblAutopilot_Click();
    void cmdCancel_Click();

    QTreeWidget* TreeView1() const { return tree_; }
    QWidget* buffer() const { return map_; }
    QSlider* Slider1() const { return slider_; }
    QLabel* lblZoom() const { return lblZoom_; }
    QLabel* lblNAV() const { return lblNAV_; }
    QLabel* lblPtype() const { return lblPtype_; }
    QLabel* lblRange() const { return lblRange_; }
    QLabel* lblAutopilot() const { return lblAutopilot_; }
    QLabel* imgTarget() const { return imgTarget_; }
    QCheckBox* chkShowNames() const { return chkShowNames_; }
    QCheckBox* chkShowSysNames() const { return chkShowSysNames_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildTree();

    Game& g_;
    QTreeWidget* tree_;
    QFrame* frame1_;
    QFrame* frame2_;
    QLabel* lblZoom_;
    QSlider* slider_;
    QCheckBox* chkShowNames_;
    QCheckBox* chkShowSysNames_;
    QWidget* map_;
    QLabel* lblNAV_;
    QLabel* imgTarget_;
    QLabel* lblPtype_;
    QLabel* lblRange_;
    QLabel* lblAutopilot_;
    PictureButton* cmdCancel_;
    std::uint32_t treeVersion_ = 0;
    bool treeShown_ = false;
};

} // namespace kestrov
