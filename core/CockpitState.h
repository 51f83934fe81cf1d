#pragma once
// What the rules show on the cockpit frmMain, as plain values: the label
// texts, the pictures by list and number, the presented frame of the
// viewport, and the cockpit timer. The cockpit window mirrors this record;
// unloading the cockpit puts it back to these design values.

#include "core/PictureRef.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace kestrov {

// Switch labels show their state by text colour.
constexpr QRgb SwitchOnColor = 0xFFFF0000;  // RGB(255, 0, 0)
constexpr QRgb SwitchOffColor = 0xFFFFFFFF; // RGB(255, 255, 255)
// A clicked AUTO label until the tick recolours it by the switch.
constexpr QRgb SwitchClickedColor = 0xFF9B0000; // RGB(155, 0, 0)

struct CockpitState {
    // ---- Dashboard labels (frmMain) -----------------------------------
    QString lblCash = QStringLiteral("$0");
    QString lblDate = QStringLiteral("[9999.999]");
    QString lblNAV = QStringLiteral("[no target]");
    QString lblRange = QStringLiteral("range:");
    QString lblZoom = QStringLiteral("400");
    QString lblShipName = QStringLiteral("SHIPNAME");
    QString lblShipType = QStringLiteral("engine type");

    // ---- Pictures -----------------------------------------------------
    PictureRef imgTarget;              // target picture in the target viewer
    PictureRef imgPower;               // lidar power switch (imgPower picture 1 on, 2 off)
    PictureRef imgLidarRange;          // range selector (imgLidarRange pictures 1..3)
    bool imgLidarRangeVisible = true;
    // The target viewer picTargetViewer: its background picture, with the
    // targeted enemy's strength bar drawn on it (ClearTargetViewer).
    QImage picTargetViewer;

    // ---- Side panel ---------------------------------------------------
    bool picGTSVisible = true;         // off while the cockpit first appears

    // ---- The viewport scr ---------------------------------------------
    // The frame last presented (PresentFrame copies the view buffer here);
    // the viewport shows it. FramesPresented counts presentations.
    QImage scr;
    std::uint64_t FramesPresented = 0;
    // Solid shows scr 1:1 at the viewport's corner; Stretch scales it onto
    // the viewport's whole inner area.
    bool ScrStretched = false;

    // ---- Flight readouts (ship systems, lidar, gauges) -----------------
    QString lblSpeed = QStringLiteral("0");
    QRgb lblGearColor = SwitchOffColor;      // I&LS
    QRgb lblAutopilotColor = SwitchOffColor; // AUTO
    bool imgCIsVisible = false;              // shield charge icon
    bool imgCIwVisible = false;              // weapon charge icon
    // The four gauges (132 x 37), drawn by the ship systems.
    QImage picDash;
    // The lidar screen lscr (200 x 200): the lidar buffer enlarged, once per
    // lidar tick while the lidar is on, and cleared when it is switched off.
    // LidarScreenChanges counts both, so the scanner knows when to repaint.
    QImage lscr;
    std::uint64_t LidarScreenChanges = 0;

    // ---- The flown ship (SwitchToShip) ---------------------------------
    PictureRef cmdShip;                // imlLargeShips picture model + 1
    PictureRef imgPilot;               // the pilot's portrait
    bool imgPilotVisible = false;      // the three pilot controls show while
    bool lblORDERSVisible = false;     // the flown ship has a pilot
    bool lblActionVisible = false;
    // EXECUTE: red on a route re-engagement tick of a ship running its
    // route, white otherwise (the autopilot recolours it every tick).
    QRgb lblActionColor = SwitchOffColor;
};

} // namespace kestrov
