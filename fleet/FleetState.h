#pragma once
// What the fleet and crew rules show, as plain values: the hiring agency
// frmHirePilots, the pilot roster frmListPilots, the fleet list frmListShips,
// the route editor frmWayP and its two add-waypoint dialogs. Each screen
// mirrors its record and writes the player's edits (a row's text, the
// selected row, a check box) back into it before it calls a rule.

#include "core/Codes.h"
#include "core/PictureRef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kestrov {

// frmHirePilots: the candidate on view.
struct HiringAgencyState {
    std::int32_t CandidateIndex = 0;     // 0..10
    QString lblName;
    PictureRef imgPilot;                 // imlFemale or imlMale
    // lblNFO(0..8): birth date, mass, int, ethics, trade experience, kills,
    // morale, sex, salary.
    QString lblNFO[9] = {"--", "--", "--", "--", "--", "--", "--", "--", "--"};
    QString lblCash = QStringLiteral("cash: $");
};

// One row of the pilot roster: the pilot's slot in Pilots is its tag.
struct PilotRow {
    QString Text;            // "NickName", editable in place
    std::int32_t Icon = 0;   // picture of imlCombined
    std::int32_t Tag = 0;    // slot in Pilots
    QString RealName;        // "Pilot [Real Name]"
    QString Salary;          // "Salary (weekly)"
    QString ShipName;        // "Ship": empty without a ship
    bool operator==(const PilotRow&) const = default;
};

// frmListPilots.
struct PilotRosterState {
    QList<PilotRow> Rows;
    std::int32_t Selected = -1;  // row position; -1 none
};

// One row of the fleet list: the ship's slot in Ships is its tag.
struct ShipListRow {
    QString Text;            // "Ship Name", editable in place
    std::int32_t Icon = 0;   // ship model + 1 of the list's own icons
    std::int32_t Tag = 0;    // slot in Ships
    QString Type;            // the model's name
    QString Pilot;           // the pilot's nickname; empty without one
    bool operator==(const ShipListRow&) const = default;
};

// frmListShips.
struct ShipListState {
    QList<ShipListRow> Rows;
    std::int32_t Selected = -1;  // row position; -1 none
};

// One row of the route editor's list.
struct RouteRow {
    QString Text;                // "WayPoint": the planet's shown name
    std::int32_t Tag = 0;        // the planet index
    std::int32_t SmallIcon = 0;  // commodity + 1; 0 = no icon
    QString Action;              // "Action": "BUY", "SELL" or "FUEL"
    QString Quanity;             // "Quanity": "MAX", "FILL" or a number
    QString Item;                // "Item": the commodity's name
    QString Mark;                // fifth column: "[current]" or empty
    bool operator==(const RouteRow&) const = default;
};

// frmWayP, the route editor: its working copy of the route as rows.
struct RouteEditorState {
    QString Caption = QStringLiteral("Pilot Orders [Waypoint Programming]");
    QList<RouteRow> Rows;
    std::int32_t Selected = -1;  // row position; -1 none
    bool chkSetCurrent = true;   // "Set selected action to current action"
    bool chkRunNow = true;       // "Run now"
    // imgUsePreset(0..4): picture 1 (empty) or 2 (saved) of frmWayP.imgIndSrc.
    std::int32_t imgUsePreset[PresetCount] = {1, 1, 1, 1, 1};
};

// frmWayPadd and frmWayPaddFuelStop (the fuel stop uses the planet only).
struct AddWaypointState {
    QStringList cboPlanet;           // the 41 planets by index
    std::int32_t PlanetSelected = -1;
    PictureRef imgplanet;            // a picture of imlSt1
    QStringList cboItem;             // the commodities by index
    std::int32_t ItemSelected = -1;
    PictureRef imgItem;              // a picture of frmCargo.ImageList1
    bool Buy = true;                 // optBS(0) "Buy", else optBS(1) "Sell"
    bool Maximum = true;             // optAmount(0) "Maximum", else "this many:"
    QString Text1 = QStringLiteral("10");
};

} // namespace kestrov
