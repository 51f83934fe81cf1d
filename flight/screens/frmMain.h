#pragma once
// frmMain, the cockpit: the viewport scr with the presented space view and
// the dashboard panel picGTS with the lidar, gauges, readouts, target viewer,
// the flown ship and the column of link and switch labels.
//
// The window mirrors the rules' records: g.Cockpit (texts, colours,
// pictures, visibility; core/CockpitState.h) and g.CockpitLayout (places and
// sizes; core/CockpitLayout.h). syncFromState() runs after every tick, every
// key and every click. The handlers themselves are rules (flight/Dashboard.h,
// flight/CockpitKeys.h); this class only routes events to them.
//
// Key preview: the window sees the key events of itself and of every control
// in it before they arrive, and feeds them to the key table (auto-repeated
// releases are dropped, auto-repeated presses count as presses). When the
// window loses the keyboard (deactivated, hidden, its focus gone to another
// window) the keys held in it are released (ReleaseHeldKeys): their real
// releases go to the window that has the keyboard.
//
// Closing the window ends the game (Form_Unload -> ReturnToMenu).

#include "core/CockpitState.h"
#include "core/screens/ScreenStyle.h"
#include "flight/screens/SpaceViewport.h"

#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace kestrov {

class Game;

// A label or picture of the cockpit that answers a click of the left button;
// the cockpit keeps the arrow over it.
class CockpitControl : public ClickLabel {
    Q_OBJECT
public:
    explicit CockpitControl(QWidget* parent);
};

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Game& g);

    // Mirrors g.Cockpit and g.CockpitLayout.
    void syncFromState();

    SpaceViewport* scr() const { return scr_; }
    QWidget* picGTS() const { return picGTS_; }
    QLabel* lblDate() const { return lblDate_; }
    QLabel* lblCash() const { return lblCash_; }
    QLabel* lblNAV() const { return lblNAV_; }
    QLabel* lblRange() const { return lblRange_; }
    QLabel* lblShipName() const { return lblShipName_; }
    QLabel* lblShipType() const { return lblShipType_; }
    QLabel* lblLOG() const { return lblLOG_; }

    // The click handlers (each also runs by a click on its control).
    void lblCargo_Click();
    void lblNav_Click();          // also "&NAV" (Label5) and the target picture
    void Label6_Click();          // PNDX
    void lblLOG_Click();          // NEWS
    void Label10_Click();         // PILOTS
    void Label11_Click();         // SHIPS
    void lblORDERS_Click();       // also the pilot's portrait
    void lblShipStats_Click();    // also the ship picture cmdShip
    void imgExit_Click();
    void imgMin_Click();
    void lblAutopilot_Click();
    void lblGear_Click();
    void lblAction_Click();
    void imgPower_Click();
    void imgRangeclick_Click(int index);
    void lblShipName_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CockpitControl* makeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place,
                              bool bold = false, const QString& tip = QString());
    CockpitControl* makeImage(QWidget* parent, const char* name, const QRect& place, const QString& tip = QString());
    void connectClick(CockpitControl* control, void (frmMain::*handler)());
    // Runs a handler, then mirrors the state (unless the window is gone).
    void act(const std::function<void()>& handler);
    void placeControls();
    // The keyboard's focus is on the cockpit or one of its controls.
    bool hasKeyboard() const;
    void setPicture(QLabel* label, PictureRef& shown, const PictureRef& wanted, bool stretch);
    static void setTextColor(QLabel* label, QRgb color);

    Game& g_;
    SpaceViewport* scr_;
    QWidget* picGTS_;
    // Scanner
    QLabel* lidar_;
    PictureMirror* lscr_;
    CockpitControl* imgPower_;
    QLabel* imgLidarRange_;
    // Gauges and readouts
    PictureMirror* picDash_;
    QLabel* imgCIs_;
    QLabel* imgCIw_;
    QLabel* lblSpeed_;
    QLabel* lblDate_;
    QLabel* lblCashL_;
    QLabel* lblCash_;
    QLabel* lblViewPortcap_;
    QLabel* lblViewPort_;
    QLabel* lblZoomcap_;
    QLabel* lblZoom_;
    // Target viewer
    PictureMirror* picTargetViewer_;
    QLabel* lblNAV_;
    CockpitControl* imgTarget_;
    QLabel* lblRange_;
    // The flown ship and the labels
    CockpitControl* cmdShip_;
    CockpitControl* imgPilot_;
    QLabel* lblShipName_;
    QLabel* lblShipType_;
    QLabel* lblGear_;
    QLabel* lblAutopilot_;
    QLabel* lblLOG_;
    QLabel* lblORDERS_;
    QLabel* lblAction_;

    // What the pictures show now.
    PictureRef shownPower_, shownRange_, shownTarget_, shownShip_, shownPilot_;
};

// A caption with "&" as the cockpit shows it: the next letter underlined
// ("&CARGO" -> "<u>C</u>ARGO"), "&&" a plain "&".
QString AccessKeyCaption(const QString& caption);

} // namespace kestrov
