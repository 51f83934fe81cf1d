/*
 * Rolls the hiring agency's candidates, copies a chosen one into the first free pilot slot, takes
 * fired pilots off their ships and pays the weekly salaries. The agency's handlers keep
 * g.HiringAgency.CandidateIndex, and ShowCandidate wraps it and writes it back, so
 * HireCandidateOnView always passes HirePilot an index in range. Hiring and firing call
 * SetPilotDisplay only when the flown ship (g.CurShip) gains or loses its pilot. WeeklyPayroll
 * sends every pilot it cannot pay through FirePilot.
 */
#include "fleet/Pilots.h"

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Names.h"
#include "core/Numbers.h"
#include "core/Purse.h"
#include "flight/Dashboard.h"

namespace kestrov {

namespace {

std::int32_t Roll(Game& g, double span, double base)
{
    // Scales the draw by span and shifts it by base before Int: a draw of 0.6 with span 50 and
    // base 50 gives Int(80.0) = 80.
    return static_cast<std::int32_t>(Int(g.Rnd() * span + base));
}

// The first name: what stands before the first blank.
QString FirstWord(const QString& name)
{
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return Trim(blank < 0 ? name : name.left(blank));
}

} // namespace

void GenerateCandidates(Game& g)
{
    g.Candidates.reset();
    for (Pilot& c : g.Candidates) {
        // A draw of 0.5 gives the year Int(2961.0) = 2961.
        c.BirthDate = Int(g.Rnd() * 22 + 2950);
        c.Ethics = Roll(g, 50, 50);
        c.Intelligence = Roll(g, 50, 50);
        c.Kills = Roll(g, 4, 0);
        c.Morale = Roll(g, 50, 50);
        // A draw of 0.3 gives Int(1.6) = 1, a woman; a draw of 0.7 gives Int(2.4) = 2, a man.
        c.Female = ToBool16(Roll(g, 2, 1) == 1);
        const QString first = MakeFirstName(g);
        c.RealName = first + QLatin1Char(' ') + MakeLastName(g);
        if (c.Female) {
            c.Mass = Roll(g, 40, 50);
            c.Portrait = Roll(g, FemalePortraitCount, 1);
        } else {
            c.Mass = Roll(g, 50, 70);
            c.Portrait = Roll(g, MalePortraitCount, 1);
        }
        // Read back from RealName, so it equals the first name unless that name holds a blank
        // itself.
        c.NickName = FirstWord(c.RealName);
        c.TradeExperience = Roll(g, 50, 0);
        // Divides by 4.0, so cents can appear: kills 1, intelligence 50 and trade experience 0
        // give 3 * 12.75 + 200 = 238.25.
        c.Salary = Currency::fromDouble(
            3.0 * ((c.Kills + c.Intelligence) / 4.0 + 2.0 * c.TradeExperience) + 200.0);
        // Candidates start unhired and shipless; HirePilot sets Active, Ship and HireDate on its
        // own copy.
        c.Active = False16;
        c.Ship = 0;
        c.HireDate = 0;
    }
}

void ShowCandidate(Game& g, std::int32_t& index)
{
    // Any negative index becomes the last candidate and any index past the end becomes 0, so -5
    // also lands on the last one.
    if (index < 0)
        index = CandidateCount - 1;
    if (index > CandidateCount - 1)
        index = 0;
    const Pilot& c = g.Candidates[index];
    HiringAgencyState& s = g.HiringAgency;
    s.lblNFO[0] = QStringLiteral("Birth Date:") + Str(c.BirthDate);
    s.lblNFO[1] = QStringLiteral("Mass:") + Str(c.Mass);
    s.lblNFO[2] = QStringLiteral("Int:") + Str(c.Intelligence);
    s.lblNFO[3] = QStringLiteral("Ethics:") + Str(c.Ethics);
    s.lblNFO[4] = QStringLiteral("Trade Experience:") + Str(c.TradeExperience);
    s.lblNFO[5] = QStringLiteral("Kills:") + Str(c.Kills);
    s.lblNFO[6] = QStringLiteral("Morale:") + Str(c.Morale);
    // The portrait counts within the list for the candidate's sex; HirePilot shifts a woman's
    // portrait for imlCombined.
    s.imgPilot = {c.Female ? QStringLiteral("imlFemale") : QStringLiteral("imlMale"), c.Portrait};
    s.lblNFO[7] = QStringLiteral("Sex: ") + (c.Female ? QStringLiteral("Female") : QStringLiteral("Male"));
    s.lblNFO[8] = QStringLiteral("Salary (weekly):") + FormatMoney(c.Salary);
    s.lblName = c.RealName;
}

bool HirePilot(Game& g, std::int32_t index)
{
    std::int32_t hired = 0;
    for (const Pilot& p : g.Pilots)
        if (p.Active == True16)
            ++hired;
    // Slots run 0..PilotsUB, so hired >= PilotsUB leaves at most one free: with PilotsUB 3 and
    // three hired, the table grows to five slots.
    if (hired >= g.PilotsUB()) {
        // The cap is checked before growing, so a full table refuses the hire and changes nothing.
        if (g.Pilots.size() >= MaxPilotSlots) {
            g.ui().MessageBox(RosterFullMessage());
            return false;
        }
        g.Pilots.redimPreserve(g.PilotsUB() + 1);
    }

    // When hired < PilotsUB, at least two slots are inactive, so the search stops inside the
    // table.
    std::int32_t slot = 0;
    while (g.Pilots[slot].Active == True16)
        ++slot;

    const Pilot& c = g.Candidates[index];
    Pilot& p = g.Pilots[slot];
    p.Active = True16;
    p.BirthDate = c.BirthDate;
    p.Ethics = c.Ethics;
    p.Female = c.Female;
    p.Intelligence = c.Intelligence;
    p.Kills = c.Kills;
    p.Mass = c.Mass;
    p.Morale = c.Morale;
    p.NickName = c.NickName;
    p.RealName = c.RealName;
    p.TradeExperience = c.TradeExperience;
    p.Salary = c.Salary;
    // A woman's portrait 3 becomes 18 in imlCombined, after the 15 men.
    p.Portrait = c.Female ? c.Portrait + MalePortraitCount : c.Portrait;
    p.HireDate = g.GameDate;

    Ship& flown = g.flown();
    // Only an unpiloted flown ship takes the new pilot; otherwise the pilot waits with Ship -1.
    if (flown.Pilot == -1) {
        flown.Pilot = slot;
        p.Ship = g.CurShip;
        SetPilotDisplay(g, slot);
    } else {
        p.Ship = -1;
    }
    return true;
}

void FirePilot(Game& g, std::int32_t pilot)
{
    g.Pilots[pilot].Active = False16;
    // Scans every ship slot, so each ship naming this pilot is cleared and stops its route.
    for (std::int32_t j = 0; j <= g.ShipsUB(); ++j) {
        Ship& ship = g.Ships[j];
        if (ship.Pilot != pilot)
            continue;
        ship.Pilot = -1;
        ship.Route.Running = False16;
        if (j == g.CurShip)
            SetPilotDisplay(g, -1);
    }
}

void WeeklyPayroll(Game& g)
{
    Currency total;
    // The bound is read once before the loop.
    const std::int32_t ub = g.PilotsUB();
    for (std::int32_t i = 0; i <= ub; ++i) {
        Pilot& p = g.Pilots[i];
        if (p.Active != True16)
            continue;
        // A pilot who cannot be paid quits, but the loop goes on, so a later pilot with a smaller
        // salary can still be paid.
        if (PayFromSurplus(g, p.Salary)) {
            total += p.Salary;
        } else {
            p.Active = False16;
            FirePilot(g, i);
            AddMessage(g, p.NickName + QStringLiteral(" just quit! (not enough cash for payroll!)"));
        }
    }
    // Sums only the salaries actually paid; a week where nobody was paid adds no payroll line.
    if (total != Currency())
        AddMessage(g, QStringLiteral("Weekly Payroll: ") + FormatMoney(total));
}

// ---- The hiring agency -----------------------------------------------------------

void LoadHiringAgency(Game& g)
{
    // The reset restores the "--" labels before each visit's fresh candidates are rolled.
    g.HiringAgency = HiringAgencyState{};
    GenerateCandidates(g);
    g.HiringAgency.CandidateIndex = 0;
    ShowCandidate(g, g.HiringAgency.CandidateIndex);
    g.HiringAgency.lblCash = QStringLiteral("cash: ") + FormatMoney(g.Cash);
}

void ShowPreviousCandidate(Game& g)
{
    g.HiringAgency.CandidateIndex -= 1;
    ShowCandidate(g, g.HiringAgency.CandidateIndex);
}

void ShowNextCandidate(Game& g)
{
    g.HiringAgency.CandidateIndex += 1;
    ShowCandidate(g, g.HiringAgency.CandidateIndex);
}

bool HireCandidateOnView(Game& g)
{
    return HirePilot(g, g.HiringAgency.CandidateIndex);
}

QString RosterFullMessage()
{
    return QStringLiteral("Your roster is full: %1 pilots is the most you can keep. Fire a pilot to hire another.")
        .arg(MaxPilotSlots - 1);
}

} // namespace kestrov
