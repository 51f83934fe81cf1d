#pragma once
// Pilots: the eleven candidates a hiring agency offers on each visit, hiring
// one (onto the flown ship when it has no pilot), firing, the weekly payroll
// and the hiring agency's handlers. The cockpit's pilot display (the
// portrait, "ORDERS" and "EXECUTE") is the dashboard's: SetPilotDisplay in
// flight/Dashboard.h, which hiring and firing call.
//
// A pilot and its ship name each other: Ship.Pilot holds the pilot's slot,
// Pilot.Ship the ship's slot (-1 for none on either side). A candidate's
// portrait counts in imlFemale or imlMale by sex; a hired pilot's counts in
// imlCombined, the men first.

#include <QString>
#include <cstdint>

namespace kestrov {

class Game;

// Portraits in the two lists of the hiring agency; imlCombined holds the men
// and then the women.
constexpr std::int32_t MalePortraitCount = 15;
constexpr std::int32_t FemalePortraitCount = 10;

// Rolls the eleven candidates afresh. Per candidate, in this order: birth
// year, ethics, intelligence, kills, morale, sex, first and last name, mass,
// portrait, trade experience; the salary follows from kills, intelligence
// and trade experience (237.50 to 570.50 a week).
void GenerateCandidates(Game& g);

// Wraps the index into 0..10 (-1 becomes 10, 11 becomes 0), writes it back,
// and shows that candidate on the hiring agency.
void ShowCandidate(Game& g, std::int32_t& index);

// Hires candidate `index` into the first free pilot slot (the table grows by
// one slot when fewer than one would stay free), free of charge. The pilot
// flies the flown ship when it has none, and the cockpit shows the portrait;
// otherwise the pilot waits in the roster without a ship. A roster that
// would need more than MaxPilotSlots slots hires no one: false, after
// RosterFullMessage, and nothing changes.
bool HirePilot(Game& g, std::int32_t index);
QString RosterFullMessage();

// Frees pilot slot `pilot` and takes the pilot off every ship it flies
// (free slots included); those ships stop running their routes, and the
// cockpit's pilot display goes when the flown ship was one of them.
void FirePilot(Game& g, std::int32_t pilot);

// Every sixth game day: each hired pilot in slot order is paid when the cash
// is strictly greater than the salary, otherwise quits with
// "<nickname> just quit! (not enough cash for payroll!)". A payroll that
// paid anything adds "Weekly Payroll: " and the sum (FormatMoney).
void WeeklyPayroll(Game& g);

// ---- The hiring agency frmHirePilots ----------------------------------------
// Its load: new candidates, candidate 0 on view, the cash line.
void LoadHiringAgency(Game& g);
// Back and Next: the previous or next candidate, wrapping around.
void ShowPreviousCandidate(Game& g);
void ShowNextCandidate(Game& g);
// Hire: the candidate on view joins (true; the agency then closes), or the
// roster is full (false; the agency stays open).
bool HireCandidateOnView(Game& g);

} // namespace kestrov
