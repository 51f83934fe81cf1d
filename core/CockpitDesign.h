#pragma once
// The cockpit's design places and the record LayoutCockpit (core/CockpitLayout.h)
// fills: where the side panel's controls sit, how large the viewport is and
// on which side the panel stands. Values only; the cockpit window mirrors
// the record.

#include <QRect>
#include <QString>

namespace kestrov {

// A screen lower than this is a small screen: 400-pixel viewport, solid
// presentation only.
constexpr int SmallScreenHeight = 595;
constexpr int SmallViewport = 400;
constexpr int SolidViewport = 600;

// Design places of the side panel's controls, in picGTS pixels (the panel is
// 202 pixels wide and as high as the cockpit). Everything above the cash
// labels fits a 480-pixel screen.
struct CockpitDesign {
    static constexpr int PanelWidth = 202;

    static constexpr QRect imgTitleBarLogo{2, 1, 160, 22};
    static constexpr QRect imgMin{161, 3, 18, 18};
    static constexpr QRect imgExit{181, 3, 18, 18};
    // The scanner frame; lscr, imgPower, imgLidarRange and the click zones
    // sit on it where resources/ScannerLayout.h says.
    static constexpr QRect lidar{0, 24, 202, 224};

    // Gauge captions beside the four gauges of picDash (3, 12, 21, 30),
    // GaugeCaptionPitch pixels apart; each is 11 high, overlapping the next,
    // so its 8-pixel text and access-key underline are never cut off. The
    // text keeps within its own pitch, clear of the next caption.
    static constexpr int GaugeCaptionPitch = 9;
    static constexpr QRect Label1{2, 248, 52, 11};  // "&shields:"
    static constexpr QRect Label3{2, 257, 52, 11};  // "&weapons:"
    static constexpr QRect Label2{2, 266, 52, 11};  // "fuel:"
    static constexpr QRect Label7{2, 275, 52, 11};  // "damage:"
    static constexpr QRect imgCIs{56, 250, 9, 9};
    static constexpr QRect imgCIw{56, 259, 9, 9};
    static constexpr QRect picDash{68, 250, 132, 37};

    static constexpr QRect Label4{2, 289, 36, 13};  // "speed:"
    static constexpr QRect lblSpeed{38, 289, 56, 13};
    static constexpr QRect Label9{96, 289, 28, 13}; // "date:"
    static constexpr QRect lblDate{124, 289, 76, 13};

    // The target viewer and its contents (in viewer pixels).
    static constexpr QRect picTargetViewer{1, 304, 200, 60};
    static constexpr QRect lblNAV{4, 2, 136, 14};
    static constexpr QRect imgTarget{142, 2, 56, 56};
    static constexpr QRect lblRange{4, 42, 136, 14};

    // The flown ship.
    static constexpr QRect cmdShip{2, 366, 64, 48};
    static constexpr QRect lblShipName{70, 366, 86, 14};
    static constexpr QRect lblShipType{70, 380, 86, 13};
    static constexpr QRect lblShipStats{70, 395, 40, 13};
    static constexpr QRect imgPilot{158, 366, 42, 42};

    // The link and switch labels.
    static constexpr QRect lblCargo{2, 416, 48, 14};
    static constexpr QRect Label5{52, 416, 48, 14};      // "&NAV"
    static constexpr QRect lblGear{102, 416, 48, 14};
    static constexpr QRect lblAutopilot{152, 416, 48, 14};
    static constexpr QRect Label6{2, 430, 48, 14};       // "PNDX"
    static constexpr QRect lblLOG{52, 430, 48, 14};
    static constexpr QRect Label10{102, 430, 48, 14};    // "PILOTS"
    static constexpr QRect Label11{152, 430, 48, 14};    // "SHIPS"
    static constexpr QRect lblORDERS{2, 444, 60, 14};
    static constexpr QRect lblAction{64, 444, 60, 14};

    // The bottom rows; their tops come from the layout.
    static constexpr int lblCashLHeight = 14;
    static constexpr int lblCashHeight = 17;
    static constexpr QRect lblCashL{2, 0, 32, lblCashLHeight};
    static constexpr QRect lblCash{36, 0, 164, lblCashHeight};
    static constexpr QRect lblViewPortcap{2, 0, 58, 13};
    static constexpr QRect lblViewPort{62, 0, 36, 13};
    static constexpr QRect lblZoomcap{104, 0, 36, 13};
    static constexpr QRect lblZoom{140, 0, 40, 13};
    // The zoom row stands this far above the cash caption.
    static constexpr int ZoomRowAboveCash = 16;
};

// What LayoutCockpit decides, and the viewport's place as the size keys
// leave it.
struct CockpitLayoutRecord {
    // The side panel picGTS: at the right edge, or at the left edge while the
    // pause dialog's "Screen on right" is ticked.
    bool PanelLeft = false;
    // The cockpit window's size as the window last reported it; 0 until then
    // (the layout then takes the screen's).
    int FormWidth = 0;
    int FormHeight = 0;

    QRect scr{0, 0, 400, 400};             // the viewport
    QRect picGTS{0, 0, CockpitDesign::PanelWidth, 0};
    QString lblViewPort = QStringLiteral("400");
    // lblZoom, lblZoomcap, lblViewPort and lblViewPortcap.
    bool ZoomLabelsVisible = true;
    int lblCashTop = 0;                    // in the panel
    int lblCashLTop = 0;
    int ZoomRowTop = 0;
};

} // namespace kestrov
