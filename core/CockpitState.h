#pragma once
// What the rules show on the cockpit frmMain, as plain values: the label
// texts, the pictures by list and number, the presented frame of the
// viewport, and the cockpit timer. The cockpit window mirrors this record;
// unloading the cockpit puts it back to these design values.
//
// Also here: the few labels of other screens that the core rules write
// (the navigation screen's target display, the trade center's cash, the
// price index's lending rate), so those rules need no widget.

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace kestrov {

// A picture of the registry (resources/Pictures.h) by list name and 1-based
// number; an empty list name is "no picture".
struct PictureRef {
    QString list;
    int index = 0;

    bool empty() const { return list.isEmpty(); }
    void clear() { list.clear(); index = 0; }
    bool operator==(const PictureRef&) const = default;
};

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

// One node of the navigation screen's planet tree: a system node (top
// level, its planets as children) or a planet node. Tag is the planet index
// a click on the node targets; Picture the node's picture of the
// frmNav.ImageList1 list.
struct NavTreeNode {
    QString Text;
    std::int32_t Tag = 0;
    std::int32_t Picture = 1;
    bool Expanded = false;
    QList<NavTreeNode> Children;
    bool operator==(const NavTreeNode&) const = default;
};

// The navigation screen frmNav: its target display, zoom, check boxes, the
// planet tree and the visible map. The screen mirrors this record; closing
// a game puts it back to these design values.
struct NavScreenState {
    QString lblNAV = QStringLiteral("<select destination>");
    PictureRef imgTarget;
    QString lblRange = QStringLiteral("Range:");
    QString lblPtype = QStringLiteral("Planet Type: <N/A>");
    QString lblZoom = QStringLiteral("Zoom: 100");
    std::int32_t Slider1 = 100;
    QRgb lblAutopilotColor = SwitchOffColor;
    // "Show Planet names" and "Show System Names" (1 = ticked): what the
    // planets print beside their dots on the map.
    std::int16_t chkShowNames = 0;
    std::int16_t chkShowSysNames = 0;

    // TreeView1: the system nodes in planet order. The selected node is
    // Tree[SelectedSystem] itself (SelectedChild -1) or one of its
    // children; SelectedSystem -1 selects nothing. TreeVersion counts the
    // refills, so the screen knows when to rebuild its tree.
    QList<NavTreeNode> Tree;
    std::int32_t SelectedSystem = -1;
    std::int32_t SelectedChild = -1;
    std::uint32_t TreeVersion = 0;

    // The visible map `buffer`: the navigation map copied here once per
    // tick while the screen is open (DrawNavMap); MapFrames counts the copies.
    QImage buffer;
    std::uint64_t MapFrames = 0;
};

// The ship-name prompt frmGetName while it is up: the dialog shows these and
// writes what the player typed back into txtName when it closes.
struct GetNameState {
    QString lblPrompt = QStringLiteral("Enter a name for this ship:");
    QString txtName = QStringLiteral("Ship 1");
    PictureRef imgShip; // heading-1 picture of the ship's model
};

} // namespace kestrov
