/*
 * Tests jump-gate travel over a JumpGateWorld fixture with four systems, each marked by a centre
 * planet. JumpDistance and JumpFee price a trip, and JumpChoiceText renders each choice's label.
 * JumpThroughGate charges the fee and reports any refusal through the recording UI. It then shifts
 * the world so that the destination becomes the current system, while the flown ship, the pods and
 * the shots stay put.
 */
#include "flight/JumpScreen.h"

#include "core/Game.h"
#include "support/JumpGateWorld.h"

#include <gtest/gtest.h>

using namespace kestrov;

namespace {

// The four systems' centre planets: the current system's at the ship, the
// others far away; two own ships, an enemy, a pod and a shot.
struct Gates : test::JumpGateWorld {
    Gates()
    {
        // redim(1) gives ships 0 and 1; ship 0 is the flown one.
        g->Ships.redim(1);
        g->CurShip = 0;
        g->Ships[0].PosY = g->Ships[0].PosX = 384;
        g->Ships[1].PosY = 500;
        g->Ships[1].PosX = 600;
        for (Planet& p : g->Planets)
            p.PosY = p.PosX = 150;
        centre(0, 100, 150, "Home");
        centre(11, 150 - 3000, 150 + 4000, "Unknown #011"); // 5000 away
        centre(21, 150 + 1000, 150, "Far");                 // exactly 1000 away
        centre(31, 150 + 1234567, 150, "Distant");
        g->SystemMarkers[0] = {-50, 0, 3, MarkerGate, 10};
        g->SystemMarkers[4] = {-250, 0, 1, MarkerSun, 2};
        g->Enemies[3].PosY = 10;
        g->PodY[2] = 77;
        g->Shots[1].PosX = 66;
        g->Cash = 100;
    }
};

} // namespace

TEST(JumpScreen, DistanceIsFromTheShipsReferencePointToThePlanetsCorner)
{
    Gates f;
    EXPECT_DOUBLE_EQ(JumpDistance(*f.g, 0), 50);
    EXPECT_DOUBLE_EQ(JumpDistance(*f.g, 1), 5000);
    EXPECT_DOUBLE_EQ(JumpDistance(*f.g, 2), 1000);
    // The fee is the distance divided by 1922, so 1922 units cost one dollar.
    EXPECT_DOUBLE_EQ(JumpFee(1922), 1);
}

TEST(JumpScreen, LabelsShowTheDestinationDistanceAndFee)
{
    Gates f;
    EXPECT_EQ(JumpChoiceText(*f.g, 0), "[Current Station]");
    // Traced: 5000 / 1922 = 2.6014... shows as $2.60, and 1000 / 1922 = 0.5202... shows as $.52,
    // with no leading zero.
    EXPECT_EQ(JumpChoiceText(*f.g, 1), "Destination:Unknown #011  Distance:5,000  Cost:$2.60");
    EXPECT_EQ(JumpChoiceText(*f.g, 2), "Destination:Far  Distance:1,000  Cost:$.52");
    EXPECT_EQ(JumpChoiceText(*f.g, 3), "Destination:Distant  Distance:1,234,567  Cost:$642.33");
    // Just under 1000 away, the same system reads as the current station, so exactly 1000 is the
    // nearest distance that counts as elsewhere.
    f.centre(21, 150 + 999.9, 150, "Far");
    EXPECT_EQ(JumpChoiceText(*f.g, 2), "[Current Station]");
}

TEST(JumpScreen, TheCurrentSystemsGateJustCloses)
{
    Gates f;
    const double planetY = f.g->Planets[5].PosY;
    // Choosing index 0 succeeds with no charge, no message and no movement.
    EXPECT_TRUE(JumpThroughGate(*f.g, 0));
    EXPECT_EQ(f.g->Cash, Currency(100));
    EXPECT_EQ(f.g->Planets[5].PosY, planetY);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(JumpScreen, AJumpPaysTheFeeAndShiftsTheWorldToTheDestination)
{
    Gates f;
    ASSERT_TRUE(JumpThroughGate(*f.g, 2)); // 1000 away: 0.52029... dollars
    // The charge is the fee rounded to four decimals, 0.5203, which leaves $99.48 on the cash
    // label.
    EXPECT_EQ(f.g->Cash, Currency(100) - Currency::fromRaw(5203));
    EXPECT_EQ(f.g->Cockpit.lblCash, "$99.48");
    EXPECT_TRUE(f.ui.messages.empty());
    // The destination planet's corner at (0, 0); everything else but the
    // flown ship, the pods and the shots moved with it.
    EXPECT_EQ(f.g->Planets[21].PosY, 0);
    EXPECT_EQ(f.g->Planets[21].PosX, 0);
    // The destination's corner was at y 1150, x 150, so every moved object loses 1150 in y and 150
    // in x.
    EXPECT_EQ(f.g->Planets[0].PosY, 100 - 1150);
    EXPECT_EQ(f.g->SystemMarkers[0].PosY, -50 - 1150);
    EXPECT_EQ(f.g->SystemMarkers[0].PosX, -150);
    EXPECT_EQ(f.g->SystemMarkers[4].PosY, -250 - 1150);
    EXPECT_EQ(f.g->Ships[1].PosY, 500 - 1150);
    EXPECT_EQ(f.g->Ships[0].PosY, 384);
    EXPECT_EQ(f.g->Enemies[3].PosY, 10 - 1150);
    EXPECT_EQ(f.g->PodY[2], 77);
    EXPECT_EQ(f.g->Shots[1].PosX, 66);
    // Back home the destination now reads as the current station.
    EXPECT_EQ(JumpChoiceText(*f.g, 2), "[Current Station]");
}

TEST(JumpScreen, TooLittleCashForTheFeeIsRefusedAndChangesNothing)
{
    Gates f;
    f.g->Cash = Currency::fromRaw(26014); // 2.6014 < 5000 / 1922 = 2.60145...
    const auto planets = f.g->Planets;
    EXPECT_FALSE(JumpThroughGate(*f.g, 1));
    // The refusal message shows the fee rounded to cents.
    EXPECT_EQ(f.ui.messages, QStringList{"Not enough cash for jump fee: $2.60"});
    EXPECT_EQ(f.g->Cash, Currency::fromRaw(26014));
    EXPECT_EQ(f.g->Planets, planets);
}

TEST(JumpScreen, CashCoveringTheExactFeeCoversItsCurrencyValue)
{
    Gates f;
    f.g->Cash = Currency::fromRaw(26015); // just above the exact fee; charged 2.6015
    EXPECT_TRUE(JumpThroughGate(*f.g, 1));
    // Cash equal to the four-decimal fee is accepted and leaves exactly zero.
    EXPECT_EQ(f.g->Cash, Currency(0));
}
