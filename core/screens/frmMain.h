#pragma once
// frmMain, the cockpit: the viewport scr showing the presented space view,
// and the dashboard panel picGTS with the readouts the rules write into
// g.Cockpit (core/CockpitState.h). The window mirrors that record:
// syncFromState() after every tick and whenever a rule asks for a refresh.
//
// Closing the window ends the game (Form_Unload -> ReturnToMenu).

#include <QWidget>

class QLabel;

namespace kestrov {

class Game;

// The viewport: shows the frame last presented (g.Cockpit.scr) at its corner.
class CockpitViewport : public QWidget {
    Q_OBJECT
public:
    CockpitViewport(Game& g, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game& g_;
};

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Game& g);

    // Mirrors g.Cockpit: labels, panel, and a repaint of the viewport when a
    // new frame has been presented.
    void syncFromState();

    CockpitViewport* scr() const { return scr_; }
    QWidget* picGTS() const { return picGTS_; }
    QLabel* lblDate() const { return lblDate_; }
    QLabel* lblCash() const { return lblCash_; }
    QLabel* lblNAV() const { return lblNAV_; }
    QLabel* lblRange() const { return lblRange_; }
    QLabel* lblShipName() const { return lblShipName_; }
    QLabel* lblShipType() const { return lblShipType_; }
    QLabel* lblLOG() const { return lblLOG_; }

    // The NEWS label: the news desk, modal.
    void lblLOG_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();

    Game& g_;
    CockpitViewport* scr_;
    QWidget* picGTS_;
    QLabel* lblDate_;
    QLabel* lblCash_;
    QLabel* lblCashL_;
    QLabel* lblNAV_;
    QLabel* lblRange_;
    QLabel* lblShipName_;
    QLabel* lblShipType_;
    QLabel* lblLOG_;
    std::uint64_t shownFrame_ = ~std::uint64_t{0};
};

} // namespace kestrov
