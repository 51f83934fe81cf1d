// Pilots: the candidate roll, the agency's display, hiring, firing and the
// weekly payroll.
#include "core/GameTick.h"
#include "fleet/FleetFixture.h"
#include "fleet/Pilots.h"
#include "flight/Dashboard.h"

#include <gtest/gtest.h>

using namespace kestrov;
using test::DrawFor;

namespace {

// The draws of one candidate, in the roll's order: a woman ("Hharilee
// Tobarson") or a man of the given attributes.
struct Roll {
    // Each field becomes one scripted draw in Push; the defaults are the woman of the file's
    // opening comment, whose salary the first test works out as 321.50.
    int birth = 2960, ethics = 70, intelligence = 80, kills = 2, morale = 60;
    bool female = true;
    int mass = 60, portrait = 3, trade = 10;
};

// Pushes one candidate's draws in the order GenerateCandidates takes them. Moving a draw shifts
// every later value, and GameWithCandidates' check of the remaining draws would then fail.
void Push(ScriptedRandom& rnd, const Roll& r)
{
    rnd.push({DrawFor(r.birth, 22, 2950), DrawFor(r.ethics, 50, 50), DrawFor(r.intelligence, 50, 50),
              DrawFor(r.kills, 4, 0), DrawFor(r.morale, 50, 50), DrawFor(r.female ? 1 : 2, 2)});
    // First name: syllable "har", ending "lee", capital "H", vowel "i".
    rnd.push({DrawFor(4, 10), DrawFor(3, 10), DrawFor(8, 26), DrawFor(3, 6)});
    // Last name: "bar", "T", "o", then "son".
    rnd.push({DrawFor(6, 15), DrawFor(17, 26), DrawFor(4, 6), DrawFor(2, 8)});
    // The sex drawn earlier picks which mass and portrait draws follow, so a Roll's female flag
    // must agree with the draw that sets Female.
    if (r.female)
        rnd.push({DrawFor(r.mass, 40, 50), DrawFor(r.portrait, 10)});
    else
        rnd.push({DrawFor(r.mass, 50, 70), DrawFor(r.portrait, 15)});
    // Trade experience is the last draw of a candidate, so the next Push starts the next
    // candidate.
    rnd.push(DrawFor(r.trade, 50, 0));
}

// A fleet game whose next candidate roll is scripted: candidate 0 as given,
// the other ten as `others`.
std::unique_ptr<Game> GameWithCandidates(const Roll& first, const Roll& others = Roll{})
{
    auto g = test::MakeFleetGame();
    auto scripted = std::make_unique<ScriptedRandom>();
    Push(*scripted, first);
    // Candidates 1 through CandidateCount - 1 all share `others`, so Candidates[10] in the tests
    // is one of them.
    for (int c = 1; c < CandidateCount; ++c)
        Push(*scripted, others);
    g->setRng(std::move(scripted));
    GenerateCandidates(*g);
    // No draws may be left over. A leftover means the roll took fewer draws than Push scripts, or
    // in another order.
    EXPECT_EQ(test::Script(*g).remaining(), 0u);
    return g;
}

void AddPilot(Game& g, std::int32_t slot, const QString& nick, Currency salary, std::int32_t ship = -1)
{
    // Grows the table only when slot + 1 is past its upper bound, so a slot always stays after the
    // new pilot.
    if (g.PilotsUB() < slot + 1)
        g.Pilots.redimPreserve(slot + 1);
    Pilot& p = g.Pilots[slot];
    p.Active = True16;
    p.NickName = nick;
    p.Salary = salary;
    p.Portrait = 4;
    p.Ship = ship;
    // The link is set from both sides; ship -1 leaves the pilot waiting, and no ship is touched.
    if (ship != -1)
        g.Ships[ship].Pilot = slot;
}

} // namespace

// Candidate 0 is the default woman and the ten others are the given man, so one roll checks both
// sexes' draws.
TEST(Pilots, CandidateDrawsInOrderAndSalaryFormula)
{
    Roll woman;
    Roll man{2971, 50, 99, 3, 99, false, 119, 15, 49};
    auto g = GameWithCandidates(woman, man);

    const Pilot& c = g->Candidates[0];
    EXPECT_EQ(c.BirthDate, 2960);
    EXPECT_EQ(c.Ethics, 70);
    EXPECT_EQ(c.Intelligence, 80);
    EXPECT_EQ(c.Kills, 2);
    EXPECT_EQ(c.Morale, 60);
    EXPECT_EQ(c.Female, True16);
    EXPECT_EQ(c.RealName, "Hharilee Tobarson");
    EXPECT_EQ(c.NickName, "Hharilee");
    EXPECT_EQ(c.Mass, 60);
    EXPECT_EQ(c.Portrait, 3);
    EXPECT_EQ(c.TradeExperience, 10);
    // 3 x ((2 + 80) / 4 + 2 x 10) + 200 = 321.50
    EXPECT_EQ(c.Salary, Currency::fromDouble(321.5));
    EXPECT_EQ(c.Active, False16);
    EXPECT_EQ(c.HireDate, 0);

    const Pilot& m = g->Candidates[10];
    EXPECT_EQ(m.Female, False16);
    EXPECT_EQ(m.Mass, 119);
    EXPECT_EQ(m.Portrait, 15);
    // The dearest candidate: 3 x ((3 + 99) / 4 + 98) + 200 = 570.50
    EXPECT_EQ(m.Salary, Currency::fromDouble(570.5));
}

// With the game's own random source, 237.50 is what the salary formula gives for 0 kills,
// intelligence 50 and trade 0. 570.50 is the dearest candidate of the first test.
TEST(Pilots, SeededCandidatesStayInTheirRanges)
{
    auto g = test::MakeFleetGame();
    for (int round = 0; round < 50; ++round) {
        GenerateCandidates(*g);
        for (const Pilot& c : g->Candidates) {
            // The nickname is the first name alone, as the first test shows, so it holds no space.
            EXPECT_FALSE(c.NickName.contains(' '));
            EXPECT_GE(c.Salary, Currency::fromDouble(237.5));
            EXPECT_LE(c.Salary, Currency::fromDouble(570.5));
            EXPECT_GE(c.Portrait, 1);
            EXPECT_LE(c.Portrait, c.Female ? FemalePortraitCount : MalePortraitCount);
        }
    }
}

TEST(Pilots, ShowCandidateWrapsAndWritesTheLabels)
{
    Roll man{2971, 50, 99, 3, 99, false, 119, 15, 49};
    auto g = GameWithCandidates(Roll{}, man);

    std::int32_t index = -1;
    // ShowCandidate takes the index by reference and wraps it: -1 becomes 10 here, and 11 below
    // becomes 0.
    ShowCandidate(*g, index);
    EXPECT_EQ(index, 10);
    const HiringAgencyState& s = g->HiringAgency;
    EXPECT_EQ(s.lblNFO[0], "Birth Date: 2971");
    EXPECT_EQ(s.lblNFO[1], "Mass: 119");
    EXPECT_EQ(s.lblNFO[2], "Int: 99");
    EXPECT_EQ(s.lblNFO[3], "Ethics: 50");
    EXPECT_EQ(s.lblNFO[4], "Trade Experience: 49");
    EXPECT_EQ(s.lblNFO[5], "Kills: 3");
    EXPECT_EQ(s.lblNFO[6], "Morale: 99");
    EXPECT_EQ(s.lblNFO[7], "Sex: Male");
    // There is no space between the colon and the amount.
    EXPECT_EQ(s.lblNFO[8], "Salary (weekly):$570.50");
    EXPECT_EQ(s.imgPilot, (PictureRef{"imlMale", 15}));

    index = 11;
    ShowCandidate(*g, index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(s.lblName, "Hharilee Tobarson");
    EXPECT_EQ(s.lblNFO[7], "Sex: Female");
    EXPECT_EQ(s.imgPilot, (PictureRef{"imlFemale", 3}));
}

TEST(Pilots, AgencyLoadShowsCandidateZeroAndTheCash)
{
    auto g = test::MakeFleetGame();
    g->Cash = Currency(1234567);
    // A stale index shows that loading always resets to candidate 0.
    g->HiringAgency.CandidateIndex = 7;
    LoadHiringAgency(*g);
    EXPECT_EQ(g->HiringAgency.CandidateIndex, 0);
    EXPECT_EQ(g->HiringAgency.lblName, g->Candidates[0].RealName);
    EXPECT_EQ(g->HiringAgency.lblCash, "cash: $1,234,567.00");
    const Pilot first = g->Candidates[0];
    // Previous from 0 wraps to the last candidate, and next from there wraps back to 0.
    ShowPreviousCandidate(*g);
    EXPECT_EQ(g->HiringAgency.CandidateIndex, 10);
    ShowNextCandidate(*g);
    EXPECT_EQ(g->HiringAgency.CandidateIndex, 0);
    // Every visit rolls a new set.
    LoadHiringAgency(*g);
    // No script is set, so the new roll comes from the game's random source and differs from the
    // first one.
    EXPECT_NE(g->Candidates[0], first);
}

TEST(Pilots, FirstHireGrowsTheTableAndFliesTheFlownShip)
{
    auto g = GameWithCandidates(Roll{});
    // redim(0) leaves a single free slot 0 for the first hire.
    g->Pilots.redim(0);
    g->GameDate = 3001.042;
    HirePilot(*g, 0);

    // The table grew from 0..0 to 0..1, so a spare slot stays after the hire.
    ASSERT_EQ(g->PilotsUB(), 1);
    const Pilot& p = g->Pilots[0];
    EXPECT_EQ(p.Active, True16);
    EXPECT_EQ(p.NickName, "Hharilee");
    EXPECT_EQ(p.Portrait, 18); // woman 3 of imlFemale = 15 + 3 of imlCombined
    // The hire date is the game date at the moment of hiring.
    EXPECT_EQ(p.HireDate, 3001.042);
    EXPECT_EQ(p.Ship, 0);
    EXPECT_EQ(g->flown().Pilot, 0);
    EXPECT_EQ(g->Pilots[1].Active, False16);
    EXPECT_TRUE(g->Cockpit.imgPilotVisible);
    EXPECT_TRUE(g->Cockpit.lblORDERSVisible);
    EXPECT_TRUE(g->Cockpit.lblActionVisible);
    EXPECT_EQ(g->Cockpit.imgPilot, (PictureRef{"imlCombined", 18}));

    // The second hire grows to 0..2, fills slot 1 and waits without a ship.
    g->Cockpit.imgPilot = PictureRef{"imlCombined", 18};
    // The flown ship already has a pilot, so candidate 3 waits without a ship and the cockpit
    // picture stays as set.
    HirePilot(*g, 3);
    ASSERT_EQ(g->PilotsUB(), 2);
    EXPECT_EQ(g->Pilots[1].Active, True16);
    EXPECT_EQ(g->Pilots[1].Ship, -1);
    EXPECT_EQ(g->flown().Pilot, 0);
    EXPECT_EQ(g->Cockpit.imgPilot, (PictureRef{"imlCombined", 18}));
}

TEST(Pilots, HireGrowsOnlyWhenNoSpareSlotWouldStay)
{
    Roll man{2960, 70, 80, 2, 60, false, 80, 3, 10};
    auto g = GameWithCandidates(man);
    // 0..2 with slots 0 and 2 taken: filling slot 1 would leave no spare, so the table grows
    // first.
    g->Pilots.redim(2);
    g->Pilots[0].Active = True16;
    g->Pilots[2].Active = True16;
    HirePilot(*g, 0);
    // Two hired in 0..2: the table grows to 0..3, the hire takes slot 1.
    EXPECT_EQ(g->PilotsUB(), 3);
    EXPECT_EQ(g->Pilots[1].Active, True16);
    EXPECT_EQ(g->Pilots[1].Portrait, 3); // a man keeps his number

    // One hired in 0..3: no growth, the hire takes slot 0.
    auto h = GameWithCandidates(man);
    h->Pilots.redim(3);
    h->Pilots[1].Active = True16;
    HirePilot(*h, 0);
    EXPECT_EQ(h->PilotsUB(), 3);
    EXPECT_EQ(h->Pilots[0].Active, True16);
}

TEST(Pilots, FireClearsEveryShipThePilotFliesAndStopsItsRoute)
{
    auto g = test::MakeFleetGame();
    const std::int32_t other = test::AddFleetShip(*g, "Other");
    const std::int32_t freed = test::AddFleetShip(*g, "Wreck");
    // Heading 0 marks a freed slot. FirePilot still clears the pilot link and the route that such
    // a slot holds.
    g->Ships[freed].Heading = 0;
    AddPilot(*g, 0, "Ann", Currency(300), 0);
    g->Ships[other].Pilot = 0;
    g->Ships[freed].Pilot = 0;
    const std::int32_t flown[] = {0, other, freed};
    for (std::int32_t j : flown) {
        g->Ships[j].Route.Running = True16;
        g->Ships[j].AutopilotOn = 1;
    }
    // Shows the pilot in the cockpit first, so the checks below prove firing hides the display.
    SetPilotDisplay(*g, 0);

    // The pilot is already marked inactive, so firing must not depend on Active to find the ships.
    g->Pilots[0].Active = False16;
    FirePilot(*g, 0);
    for (std::int32_t j : flown) {
        const Ship& s = g->Ships[j];
        EXPECT_EQ(s.Pilot, -1);
        EXPECT_EQ(s.Route.Running, False16);
        // Only the route stops; the autopilot stays on.
        EXPECT_EQ(s.AutopilotOn, 1);
    }
    EXPECT_FALSE(g->Cockpit.imgPilotVisible);
    EXPECT_FALSE(g->Cockpit.lblORDERSVisible);
    EXPECT_FALSE(g->Cockpit.lblActionVisible);
}

TEST(Pilots, PayrollPaysWhileTheCashIsStrictlyGreater)
{
    struct Case { double cash; bool paid; };
    // The salary is 300. Cash equal to it is not enough, while one cent more pays it and leaves
    // 0.01.
    for (const Case& c : {Case{300.00, false}, Case{300.01, true}}) {
        auto g = test::MakeFleetGame();
        AddPilot(*g, 0, "Ann", Currency(300), 0);
        g->Cash = Currency::fromDouble(c.cash);
        WeeklyPayroll(*g);
        if (c.paid) {
            EXPECT_EQ(g->Pilots[0].Active, True16);
            EXPECT_EQ(g->Cash, Currency::fromDouble(0.01));
            EXPECT_EQ(g->MessageQueue[0], "Weekly Payroll: $300.00");
            // The cash label drops the leading zero of amounts under one dollar.
            EXPECT_EQ(g->Cockpit.lblCash, "$.01");
        } else {
            EXPECT_EQ(g->Pilots[0].Active, False16);
            // A pilot who quits is unlinked from the flown ship.
            EXPECT_EQ(g->flown().Pilot, -1);
            EXPECT_EQ(g->Cash, Currency(300));
            EXPECT_EQ(g->MessageQueue[0], "Ann just quit! (not enough cash for payroll!)");
            // Nobody was paid, so there is no payroll line after the quit message.
            EXPECT_EQ(g->MessageQueue[1], "");
        }
    }
}

TEST(Pilots, PayrollPaysLowerSlotsFirstAndFormatsTheTotal)
{
    auto g = test::MakeFleetGame();
    AddPilot(*g, 0, "Ann", Currency(600));
    AddPilot(*g, 1, "Bo", Currency(500));
    AddPilot(*g, 2, "Cy", Currency::fromDouble(450.25));
    // The trailing free slot must be skipped, not paid or counted as a quit.
    g->Pilots.redimPreserve(3); // a free slot at the end
    g->Cash = Currency(1500);
    // Paid in slot order: 1500 - 600 - 500 leaves 400, which is less than Cy's 450.25. Cy quits
    // and the total is 1,100.00.
    WeeklyPayroll(*g);
    EXPECT_EQ(g->Pilots[2].Active, False16);
    EXPECT_EQ(g->Cash, Currency(400));
    // Quit messages come before the payroll total line.
    EXPECT_EQ(g->MessageQueue[0], "Cy just quit! (not enough cash for payroll!)");
    EXPECT_EQ(g->MessageQueue[1], "Weekly Payroll: $1,100.00");
    EXPECT_TRUE(g->NewsLog.size() <= 1);
}

TEST(Pilots, PayrollWithNobodyToPayAddsNoLine)
{
    auto g = test::MakeFleetGame();
    // With no pilots hired, no payroll line is queued.
    WeeklyPayroll(*g);
    EXPECT_EQ(g->MessageQueue[0], "");
    AddPilot(*g, 0, "Ann", Currency(600));
    g->Cash = Currency(10);
    WeeklyPayroll(*g);
    // Ann's 600 is more than the cash of 10, so she quits and nothing is paid, which leaves no
    // total line.
    EXPECT_EQ(g->MessageQueue[0], "Ann just quit! (not enough cash for payroll!)");
    EXPECT_EQ(g->MessageQueue[1], "");
}
