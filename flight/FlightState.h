#pragma once
// What the flight deck's rules show besides the cockpit, as plain values: the
// navigation screen frmNav, the ship-name prompt frmGetName and the cargo
// list frmCargo. The screens mirror these records; the rules never touch a
// widget.

#include "core/PictureRef.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace kestrov {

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

// A row of the cargo list frmCargo.ListView1: a commodity aboard the flown ship.
struct CargoRow {
    std::int32_t Icon = 0;   // small icon of the frmCargo.ImageList1 list: commodity + 1
    QString Item;            // the commodity's name
    QString Quanity;         // units aboard, a plain number
    QString TotalPaid;       // FormatMoney
    QString AveragePaid;     // the same, per unit
    bool operator==(const CargoRow&) const = default;
};

// frmCargo, the "Cargo Hold" screen: filled by the cockpit before each showing.
struct CargoListState {
    QList<CargoRow> Rows;
    QString lblSpace = QStringLiteral("Remaining Space:");
};

} // namespace kestrov
