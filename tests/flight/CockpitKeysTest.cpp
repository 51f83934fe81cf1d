/*
 * Tests the cockpit keyboard. Form_KeyDown walks an ordered table of rows, where a matching row
 * either ends the press or lets it fall through to later rows, and one parameterised case per row
 * behaviour presses a key in a fresh flying game and checks the result. Form_KeyUp tests show that
 * a turn release clears only its own turn, any thrust key release stops all thrust and the engine
 * sound, and Space stops firing. The HeldKeys bitset records keys whose release ends a command.
 * Releasing held keys, switching or losing the flown ship, opening a screen, or landing with the
 * screen all end those commands as their releases would, and the later real releases then change
 * nothing.
 */
#include "flight/CockpitKeys.h"

#include "core/Game.h"
#include "core/Sound.h"
#include "flight/Turning.h"
#include "planets/Landing.h"
#include "planets/TradingFixture.h"
#include "platform/KeyCodes.h"
#include "support/RecordingUi.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrov {
namespace {

using test::RecordingUi;

// Modifier bits are aliased so that cases can combine them with |, for example Ctrl | Alt.
constexpr int Shift = ShiftBit;
constexpr int Ctrl = CtrlBit;
constexpr int Alt = AltBit;
// Letter and digit keys are named by their uppercase character code, as in Key('S').
constexpr int Key(char c) { return c; }

// A flying game: ships 0 and 1 in use, slot 2 free (ShipsUB 2), ship 0 flown
// with half shields and half charge, the stretched presentation on a
// 768-pixel screen.
std::unique_ptr<Game> FlyingGame(RecordingUi& ui)
{
    auto g = test::MakeGame();
    g->setUi(&ui);
    // redim(2) sets the upper bound to 2. Slots 0 and 1 get nonzero headings to mark them in use,
    // and slot 2 stays free.
    g->Ships.redim(2);
    g->Ships[0].Heading = 1;
    g->Ships[1].Heading = 13;
    g->CurShip = 0;
    Ship& s = g->Ships[0];
    // Shields and charge start at 50, so the energy-transfer rows move 10 each way without
    // reaching a limit.
    s.Shields = 50;
    s.WeaponCharge = 50;
    s.Hull = 100;
    g->Cash = Currency(4000);
    // Solid drawing is off because the viewport and zoom rows do nothing while it is on.
    g->DrawSolid = False16;
    // ViewportMax is the ceiling for growing the viewport. The 600 square starts below it, and
    // both zoom sides start equal to ViewportSize, so a plain minus does nothing at first.
    g->ViewportMax = 768;
    g->ViewportSize = 600;
    g->CockpitLayout.scr = QRect(0, 0, 600, 600);
    g->ZoomHeight = g->ZoomWidth = 600;
    return g;
}

// One table case: its name becomes the test name, key and shift are passed to Form_KeyDown, setup
// is optional and runs before the press, and check inspects the game and the recorded UI.
struct KeyCase {
    std::string name;
    int key;
    int shift;
    std::function<void(Game&)> setup;
    std::function<void(Game&, const RecordingUi&)> check;
};

// Lets the test framework print a case by its name.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyDownRows : public ::testing::TestWithParam<KeyCase> {};

// Each case gets its own RecordingUi and game, so no state carries from one row to the next.
TEST_P(KeyDownRows, ActAsTheTableSays)
{
    const KeyCase& c = GetParam();
    RecordingUi ui;
    auto g = FlyingGame(ui);
    // A null setup means the case runs on FlyingGame's state unchanged.
    if (c.setup)
        c.setup(*g);
    Form_KeyDown(*g, c.key, c.shift);
    c.check(*g, ui);
}

using Screens = std::vector<ScreenId>;

// The expected values follow from FlyingGame's start: shields 50, charge 50, hull 100, cash 4000,
// and viewport and zoom at 600.
const std::vector<KeyCase> kKeyDownCases = {
    // Row 1: the pause dialog, modal, with the game paused.
    {"r1_esc_pauses", vk::Escape, 0, nullptr,
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(ui.screens, Screens{ScreenId::Pause});
         EXPECT_EQ(g.GamePaused, True16);
     }},
    // Row 3 falls through to row 27: the save dialog, then energy to the shields.
    {"r3_ctrl_s_saves_then_row27", Key('S'), Ctrl, nullptr,
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(ui.screens, Screens{ScreenId::Save});
         // Row 27 moves 10 from the charge to the shields: 50 becomes 40 and 50 becomes 60.
         EXPECT_EQ(g.flown().WeaponCharge, 40);
         EXPECT_EQ(g.flown().Shields, 60);
     }},
    {"r3_ctrl_shift_s_also_saves", Key('S'), Ctrl | Shift, nullptr,
     [](Game&, const RecordingUi& ui) { EXPECT_EQ(ui.screens, Screens{ScreenId::Save}); }},
    // Row 4: the hull chord and nothing else.
    {"r4_ctrl_alt_d_hull_zero", Key('D'), Ctrl | Alt, nullptr,
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(g.flown().Hull, 0);
         EXPECT_TRUE(ui.screens.empty());
         // The shields stay at 50, showing that no later row acted on this press.
         EXPECT_EQ(g.flown().Shields, 50);
     }},
    {"r4_ctrl_d_is_no_chord", Key('D'), Ctrl, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.flown().Hull, 100); }},
    // Rows 5, 5a, 6.
    {"r5_ctrl_x_with_pilot_opens_editor_only", Key('X'), Ctrl,
     [](Game& g) { g.flown().Pilot = 0; },
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(ui.screens, Screens{ScreenId::RouteEditor});
         EXPECT_EQ(g.flown().Route.Running, False16); // row 6 did not run
     }},
    {"r5a_ctrl_x_without_pilot_says_so", Key('X'), Ctrl, nullptr,
     [](Game& g, const RecordingUi& ui) {
         EXPECT_TRUE(ui.screens.empty());
         // Row 5a queues this text instead of opening the editor.
         EXPECT_EQ(g.MessageQueue[0], QStringLiteral("There is no pilot assigned to this ship!"));
         EXPECT_EQ(g.flown().Route.Running, False16);
     }},
    {"r6_x_with_pilot_starts_route", Key('X'), 0,
     [](Game& g) { g.flown().Pilot = 0; },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.flown().Route.Running, True16); }},
    {"r6_x_with_pilot_stops_route_autopilot_thrust", Key('X'), 0,
     [](Game& g) {
         Ship& s = g.flown();
         s.Pilot = 0;
         s.Route.Running = True16;
         s.AutopilotOn = 1;
         s.ThrustMode = ThrustForwardAlt;
     },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().Route.Running, False16);
         EXPECT_EQ(g.flown().AutopilotOn, 0);
         EXPECT_EQ(g.flown().ThrustMode, ThrustOff);
     }},
    {"r6_x_without_pilot_does_nothing", Key('X'), 0, nullptr,
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().Route.Running, False16);
         // Without a pilot, row 6 neither toggles the route nor queues a message.
         EXPECT_EQ(g.MessageQueue[0], QString());
     }},
    // Row 7 ends below 10000; from 10000 on the press falls to row 11.
    {"r7_money_chord_below_limit", Key('C'), Shift | Ctrl | Alt,
     [](Game& g) { g.Cash = Currency(9999); },
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(g.Cash, Currency(209999));
         EXPECT_EQ(g.Cockpit.lblCash, QStringLiteral("$209,999.00"));
         EXPECT_TRUE(ui.screens.empty());
     }},
    {"r7_money_chord_at_limit_falls_to_cargo", Key('C'), Shift | Ctrl | Alt,
     [](Game& g) { g.Cash = Currency(10000); },
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(g.Cash, Currency(10000));
         EXPECT_EQ(ui.screens, Screens{ScreenId::Cargo});
     }},
    {"r11_c_opens_cargo", Key('C'), 0, nullptr,
     [](Game&, const RecordingUi& ui) { EXPECT_EQ(ui.screens, Screens{ScreenId::Cargo}); }},
    // Rows 8 and 9: the slot keys.
    {"r8_key1_flies_slot0", Key('1'), 0, [](Game& g) { g.CurShip = 1; },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CurShip, 0); }},
    {"r8_key1_slot0_free_does_nothing", Key('1'), 0,
     [](Game& g) {
         g.CurShip = 1;
         g.Ships[0].Heading = 0;
     },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CurShip, 1); }},
    {"r9_key2_flies_slot1", Key('2'), Shift, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CurShip, 1); }},
    {"r9_key2_free_slot_does_nothing", Key('2'), 0, [](Game& g) { g.Ships[1].Heading = 0; },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CurShip, 0); }},
    {"r9_key2_last_slot_is_never_flown", Key('2'), 0,
     [](Game& g) { g.Ships.redimPreserve(1); }, // ShipsUB 1: slot 1 is the kept-free slot
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CurShip, 0); }},
    // The bounds test comes first: slots beyond the table are never read.
    {"r9_key9_beyond_the_table", Key('9'), 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CurShip, 0); }},
    // Row 10.
    {"r10_t_compresses_time", Key('T'), 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.TimeCompression, True16); }},
    {"r10_t_again_stops", Key('T'), 0, [](Game& g) { g.TimeCompression = True16; },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.TimeCompression, False16); }},
    // Row 12: the navigation screen (modeless).
    {"r12_n_opens_nav", Key('N'), 0, nullptr,
     [](Game&, const RecordingUi& ui) { EXPECT_EQ(ui.screens, Screens{ScreenId::Nav}); }},
    // Row 13.
    {"r13_l_landing_system_on", Key('L'), 0, nullptr,
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().IlsOn, 1);
         EXPECT_EQ(g.Cockpit.lblGearColor, SwitchOnColor);
     }},
    {"r13_l_landing_system_off", Key('L'), 0,
     [](Game& g) {
         g.flown().IlsOn = 1;
         g.Cockpit.lblGearColor = SwitchOnColor;
     },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().IlsOn, 0);
         EXPECT_EQ(g.Cockpit.lblGearColor, SwitchOffColor);
     }},
    // Row 14: on leaves the thrust alone, off stops it.
    {"r14_p_engages_keeps_thrust", Key('P'), 0, [](Game& g) { g.flown().ThrustMode = ThrustForward; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().AutopilotOn, 1);
         EXPECT_EQ(g.flown().ThrustMode, ThrustForward);
     }},
    {"r14_p_disengages_stops_thrust", Key('P'), 0,
     [](Game& g) {
         g.flown().AutopilotOn = 1;
         g.flown().ThrustMode = ThrustForwardAlt;
     },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().AutopilotOn, 0);
         EXPECT_EQ(g.flown().ThrustMode, ThrustOff);
     }},
    // Row 15 cancels the autopilot and the route, then the arrow's own row acts.
    {"r15_up_cancels_autopilot_then_thrusts", vk::Up, 0,
     [](Game& g) {
         g.flown().AutopilotOn = 1;
         g.flown().Route.Running = True16;
         g.flown().ThrustMode = ThrustForwardAlt;
     },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().AutopilotOn, 0);
         EXPECT_EQ(g.flown().Route.Running, False16);
         EXPECT_EQ(g.flown().ThrustMode, ThrustForward);
         EXPECT_EQ(g.EngineSoundOn, True16);
     }},
    {"r15_left_cancels_autopilot_then_turns", vk::Left, 0,
     [](Game& g) {
         g.flown().AutopilotOn = 1;
         g.flown().ThrustMode = ThrustForwardAlt;
     },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().AutopilotOn, 0);
         EXPECT_EQ(g.flown().ThrustMode, ThrustOff);
         EXPECT_EQ(g.TurnCmd, TurnCounterClockwise);
     }},
    {"r15_route_left_alone_without_autopilot", vk::Right, 0,
     [](Game& g) { g.flown().Route.Running = True16; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().Route.Running, True16);
         EXPECT_EQ(g.TurnCmd, TurnClockwise);
     }},
    // Row 16.
    {"r16_alt_f_shows_fps", Key('F'), Alt,
     [](Game& g) { g.FrameCount = 77; },
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(g.ShowFps, 1);
         EXPECT_EQ(g.FrameCount, 0);
         EXPECT_EQ(g.FpsStartTime, ui.now);
     }},
    {"r16_alt_f_again_hides_fps", Key('F'), Alt, [](Game& g) { g.ShowFps = 1; g.FrameCount = 77; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.ShowFps, 0);
         EXPECT_EQ(g.FrameCount, 77);
     }},
    {"r16_f_without_alt_does_nothing", Key('F'), 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.ShowFps, 0); }},
    // Rows 18 and 19: the viewport, centred on the same point.
    {"r18_alt_plus_grows_viewport", vk::OemPlus, Alt, nullptr,
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.CockpitLayout.scr, QRect(-1, -1, 602, 602));
         EXPECT_EQ(g.CockpitLayout.lblViewPort, QStringLiteral("602"));
         EXPECT_EQ(g.ViewportSize, 600);
         EXPECT_EQ(g.ZoomHeight, 600); // row 18a wants no Alt
     }},
    {"r18_alt_keypad_plus_grows_viewport", vk::Add, Alt, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CockpitLayout.scr.width(), 602); }},
    {"r18_at_max_does_nothing", vk::OemPlus, Alt,
     [](Game& g) { g.CockpitLayout.scr = QRect(0, 0, 768, 768); },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CockpitLayout.scr.width(), 768); }},
    {"r18_solid_does_nothing", vk::OemPlus, Alt, [](Game& g) { g.DrawSolid = True16; },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CockpitLayout.scr.width(), 600); }},
    {"r19_alt_minus_from_202_to_200", vk::OemMinus, Alt,
     [](Game& g) { g.CockpitLayout.scr = QRect(10, 10, 202, 202); },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.CockpitLayout.scr, QRect(11, 11, 200, 200));
         EXPECT_EQ(g.CockpitLayout.lblViewPort, QStringLiteral("200"));
     }},
    {"r19_alt_minus_at_200_does_nothing", vk::Subtract, Alt,
     [](Game& g) { g.CockpitLayout.scr = QRect(11, 11, 200, 200); },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.CockpitLayout.scr, QRect(11, 11, 200, 200)); }},
    // Rows 18a and 19a: the zoom.
    {"r18a_plus_zooms_in", vk::OemPlus, 0, [](Game& g) { g.ZoomHeight = g.ZoomWidth = 104; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.ZoomHeight, 100);
         EXPECT_EQ(g.ZoomWidth, 100);
         EXPECT_EQ(g.Cockpit.lblZoom, QStringLiteral(" 100"));
         EXPECT_EQ(g.CockpitLayout.scr.width(), 600);
     }},
    {"r18a_keypad_plus_at_100_does_nothing", vk::Add, Shift,
     [](Game& g) { g.ZoomHeight = g.ZoomWidth = 100; },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.ZoomHeight, 100); }},
    {"r19a_minus_zooms_out", vk::OemMinus, 0, [](Game& g) { g.ZoomHeight = g.ZoomWidth = 500; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.ZoomHeight, 504);
         EXPECT_EQ(g.ZoomWidth, 504);
         EXPECT_EQ(g.Cockpit.lblZoom, QStringLiteral(" 504"));
     }},
    {"r19a_minus_at_viewport_size_does_nothing", vk::Subtract, 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.ZoomHeight, 600); }},
    {"r19a_minus_stops_at_the_visible_square", vk::OemMinus, 0, [](Game& g) { g.ViewportSize = 1024; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.ViewSize, 600);
         EXPECT_EQ(g.ZoomHeight, 600);
     }},
    {"r19a_solid_does_nothing", vk::OemMinus, 0,
     [](Game& g) {
         g.DrawSolid = True16;
         g.ZoomHeight = 500;
     },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.ZoomHeight, 500); }},
    // Rows 20 to 26: fire, turns and thrust.
    {"r20_space_fires", vk::Space, 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.FireKey, 1); }},
    {"r21_right_turns_clockwise", vk::Right, 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.TurnCmd, TurnClockwise); }},
    {"r22_left_turns_counter_clockwise", vk::Left, 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.TurnCmd, TurnCounterClockwise); }},
    {"r23_up", vk::Up, 0, nullptr,
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().ThrustMode, ThrustForward);
         EXPECT_EQ(g.EngineSoundOn, True16);
     }},
    {"r24_down", vk::Down, 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.flown().ThrustMode, ThrustReverse); }},
    {"r25_pgup", vk::Prior, 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.flown().ThrustMode, ThrustForwardAlt); }},
    {"r25_a", Key('A'), Shift, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.flown().ThrustMode, ThrustForwardAlt); }},
    {"r26_pgdn", vk::Next, 0, nullptr,
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.flown().ThrustMode, ThrustReverseAlt); }},
    {"r26_z", Key('Z'), 0, nullptr,
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().ThrustMode, ThrustReverseAlt);
         EXPECT_EQ(g.EngineSoundOn, True16);
     }},
    // Rows 27 and 28: energy transfer, what the cap cuts off is lost.
    {"r27_s_caps_shields_at_100", Key('S'), 0, [](Game& g) { g.flown().Shields = 95; },
     [](Game& g, const RecordingUi& ui) {
         EXPECT_EQ(g.flown().Shields, 100);
         EXPECT_EQ(g.flown().WeaponCharge, 40);
         EXPECT_TRUE(ui.screens.empty());
     }},
    {"r27_s_needs_more_than_10_charge", Key('S'), 0, [](Game& g) { g.flown().WeaponCharge = 10; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().Shields, 50);
         EXPECT_EQ(g.flown().WeaponCharge, 10);
     }},
    {"r27_s_full_shields_do_nothing", Key('S'), 0, [](Game& g) { g.flown().Shields = 100; },
     [](Game& g, const RecordingUi&) { EXPECT_EQ(g.flown().WeaponCharge, 50); }},
    {"r28_w_caps_charge_at_100", Key('W'), 0, [](Game& g) { g.flown().WeaponCharge = 95; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().WeaponCharge, 100);
         EXPECT_EQ(g.flown().Shields, 40);
     }},
    {"r28_w_needs_more_than_20_shields", Key('W'), 0, [](Game& g) { g.flown().Shields = 20; },
     [](Game& g, const RecordingUi&) {
         EXPECT_EQ(g.flown().Shields, 20);
         EXPECT_EQ(g.flown().WeaponCharge, 50);
     }},
    {"unlisted_key_does_nothing", Key('Q'), 0, nullptr,
     [](Game& g, const RecordingUi& ui) {
         EXPECT_TRUE(ui.screens.empty());
         EXPECT_EQ(g.flown().ThrustMode, ThrustOff);
     }},
};

// Each case's name becomes the test name suffix, so names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Rows, KeyDownRows, ::testing::ValuesIn(kKeyDownCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// The table keeps its row ids in this order, and only rows 1, 5, 7 and 10 end a press. Every other
// row lets it fall through.
TEST(CockpitKeyTable, RowsInOrderAndOnlyFourEnd)
{
    std::vector<std::string> ids, ending;
    for (const KeyRow& row : KeyDownTable()) {
        ids.emplace_back(row.id);
        if (row.ends)
            ending.emplace_back(row.id);
    }
    const std::vector<std::string> expected = {"1",  "2",   "3",  "4",   "5",  "5a", "6",  "7",  "8",
                                               "9",  "10",  "11", "12",  "13", "14", "15", "16", "17",
                                               "18", "18a", "19", "19a", "20", "21", "22", "23", "24",
                                               "25", "26",  "27", "28"};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(ending, (std::vector<std::string>{"1", "5", "7", "10"}));
}

// Each repeated press acts in full: three presses of S move 30, taking the shields from 50 to 80
// and the charge from 50 to 20.
TEST(CockpitKeyTable, HeldKeyRepeatsItsPress)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    for (int i = 0; i < 3; ++i)
        Form_KeyDown(*g, Key('S'), 0);
    EXPECT_EQ(g->flown().Shields, 80);
    EXPECT_EQ(g->flown().WeaponCharge, 20);
}

// ---- Releases ------------------------------------------------------------------

TEST(CockpitKeyRelease, TurnKeyClearsOnlyItsOwnTurn)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Right, 0);
    Form_KeyDown(*g, vk::Left, 0);
    // Releasing Right while the turn is counter-clockwise leaves the Left turn running.
    Form_KeyUp(*g, vk::Right, 0);
    EXPECT_EQ(g->TurnCmd, TurnCounterClockwise);
    Form_KeyUp(*g, vk::Left, 0); // Right is still down, but all turning stops
    EXPECT_EQ(g->TurnCmd, TurnNone);

    // Releasing Left while the turn is clockwise leaves that turn alone.
    g->TurnCmd = TurnClockwise;
    Form_KeyUp(*g, vk::Left, 0);
    EXPECT_EQ(g->TurnCmd, TurnClockwise);
    Form_KeyUp(*g, vk::Right, Ctrl | Alt); // modifiers are not looked at
    EXPECT_EQ(g->TurnCmd, TurnNone);
}

// The parameter is the code of the thrust key being released.
class ThrustRelease : public ::testing::TestWithParam<int> {};

TEST_P(ThrustRelease, AnyThrustKeyStopsAllThrustAndTheEngine)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Up, 0);
    // Up then Prior leaves ThrustForwardAlt set with the engine sound on. Releasing any one of the
    // six thrust keys, including Down, A, Z or Next, which were never pressed here, with Shift
    // down, stops all thrust and the engine loop.
    Form_KeyDown(*g, vk::Prior, 0); // a second thrust key held
    ASSERT_EQ(g->EngineSoundOn, True16);
    Form_KeyUp(*g, GetParam(), Shift);
    EXPECT_EQ(g->flown().ThrustMode, ThrustOff);
    EXPECT_EQ(g->EngineSoundOn, False16);
}

INSTANTIATE_TEST_SUITE_P(Keys, ThrustRelease,
                         ::testing::Values(vk::Down, vk::Up, Key('A'), Key('Z'), vk::Prior, vk::Next));

TEST(CockpitKeyRelease, SpaceStopsFiringOtherKeysDoNothing)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Space, 0);
    Form_KeyDown(*g, vk::Up, 0);
    // Releasing S, a key whose release ends no command, changes nothing.
    Form_KeyUp(*g, Key('S'), 0);
    EXPECT_EQ(g->FireKey, 1);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForward);
    // The Space release ends firing only, so the Up thrust goes on.
    Form_KeyUp(*g, vk::Space, 0);
    EXPECT_EQ(g->FireKey, 0);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForward);
}

// ---- Losing the keyboard -----------------------------------------------------------

// What a held key keeps on, and that its release has ended it.
struct HeldCase {
    // Used as the test name suffix.
    std::string name;
    std::vector<int> keys; // pressed in this order
    // Reports whether the command the keys started is still in effect.
    std::function<bool(const Game&)> on;
};

// Presses the case's keys in their order, or lets them go.
void PressKeys(Game& g, const HeldCase& c)
{
    for (int key : c.keys)
        Form_KeyDown(g, key, 0);
}

void ReleaseKeys(Game& g, const HeldCase& c)
{
    for (int key : c.keys)
        Form_KeyUp(g, key, 0);
}

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

// Reads the ship at CurShip directly, so it also works on a const game.
bool Thrusting(const Game& g) { return g.Ships[g.CurShip].ThrustMode != ThrustOff; }

// Every case holds keys whose release ends a command. The two-key cases check that one sweep ends
// both keys' effects.
const std::vector<HeldCase> kHeldCases = {
    {"up", {vk::Up}, Thrusting},
    {"down", {vk::Down}, Thrusting},
    {"pgup", {vk::Prior}, Thrusting},
    {"pgdn", {vk::Next}, Thrusting},
    {"a", {Key('A')}, Thrusting},
    {"z", {Key('Z')}, Thrusting},
    {"up_and_a", {vk::Up, Key('A')}, Thrusting},
    {"right", {vk::Right}, [](const Game& g) { return g.TurnCmd != TurnNone; }},
    {"left", {vk::Left}, [](const Game& g) { return g.TurnCmd != TurnNone; }},
    {"right_then_left", {vk::Right, vk::Left}, [](const Game& g) { return g.TurnCmd != TurnNone; }},
    {"space", {vk::Space}, [](const Game& g) { return g.FireKey != 0; }},
};

class HeldKeys : public ::testing::TestWithParam<HeldCase> {};

// A second game gets the keys' real releases, and ReleaseHeldKeys must leave the thrust, turn,
// fire and engine-sound state equal to it. Both games share one recording UI, which these checks
// never read.
TEST_P(HeldKeys, LosingTheKeyboardReleasesThemAsTheirKeysGoingUp)
{
    const HeldCase& c = GetParam();
    RecordingUi ui;
    auto g = FlyingGame(ui);
    PressKeys(*g, c);
    // The press must have started the command and recorded the key, or the release checks would
    // prove nothing.
    ASSERT_TRUE(c.on(*g));
    ASSERT_TRUE(g->HeldKeys.any());
    // The same game with the keys' own releases, for comparison.
    auto released = FlyingGame(ui);
    PressKeys(*released, c);
    ReleaseKeys(*released, c);

    // The sweep ends each held key's command and empties the bitset.
    ReleaseHeldKeys(*g);
    EXPECT_FALSE(c.on(*g));
    EXPECT_TRUE(g->HeldKeys.none());
    EXPECT_EQ(g->flown().ThrustMode, released->flown().ThrustMode);
    EXPECT_EQ(g->TurnCmd, released->TurnCmd);
    EXPECT_EQ(g->FireKey, released->FireKey);
    EXPECT_EQ(g->EngineSoundOn, released->EngineSoundOn);

    // The real releases coming later, and a second loss of the keyboard,
    // change nothing.
    ReleaseKeys(*g, c);
    ReleaseHeldKeys(*g);
    EXPECT_FALSE(c.on(*g));
    EXPECT_TRUE(g->HeldKeys.none());
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeys, ::testing::ValuesIn(kHeldCases),
                         [](const auto& info) { return info.param.name; });

// Another ship taken over with keys held: their commands end on the ship
// left behind, which neither thrusts, turns nor fires on; their later
// releases leave it so.
class SwitchWithKeysHeld : public ::testing::TestWithParam<HeldCase> {};

// Pressing '2' switches to slot 1 and first ends the held commands on ship 0, so neither ship
// thrusts, nothing turns or fires, the engine sound stops, and no key stays held. The later real
// releases leave ship 0 off.
TEST_P(SwitchWithKeysHeld, EndsTheirCommandsOnTheShipLeft)
{
    const HeldCase& c = GetParam();
    RecordingUi ui;
    auto g = FlyingGame(ui);
    PressKeys(*g, c);
    ASSERT_TRUE(c.on(*g));
    Form_KeyDown(*g, Key('2'), 0);
    ASSERT_EQ(g->CurShip, 1);
    EXPECT_EQ(g->Ships[0].ThrustMode, ThrustOff);
    EXPECT_EQ(g->Ships[1].ThrustMode, ThrustOff);
    EXPECT_EQ(g->TurnCmd, TurnNone);
    EXPECT_EQ(g->FireKey, 0);
    EXPECT_EQ(g->EngineSoundOn, False16);
    EXPECT_TRUE(g->HeldKeys.none());
    ReleaseKeys(*g, c);
    EXPECT_EQ(g->Ships[0].ThrustMode, ThrustOff);

    // Back to the first ship with a key held on the second: the same.
    PressKeys(*g, c);
    // Going back with '1' ends the keys pressed on ship 1 in the same way.
    Form_KeyDown(*g, Key('1'), 0);
    ASSERT_EQ(g->CurShip, 0);
    EXPECT_EQ(g->Ships[1].ThrustMode, ThrustOff);
    EXPECT_FALSE(c.on(*g));
}

INSTANTIATE_TEST_SUITE_P(Keys, SwitchWithKeysHeld, ::testing::ValuesIn(kHeldCases),
                         [](const auto& info) { return info.param.name; });

// The release of a key held through a switch ends nothing on the ship
// taken over: its autopilot's thrust and a turn of its own go on. The key
// pressed anew acts on the new ship as ever.
TEST(CockpitKeyFocus, AKeyReleasedAfterASwitchLeavesTheNewShipAlone)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Up, 0);
    Form_KeyDown(*g, vk::Left, 0);
    Form_KeyDown(*g, Key('2'), 0);
    ASSERT_EQ(g->CurShip, 1);
    // After the switch, the new ship gets its own autopilot thrust and turn. Up and Left are no
    // longer held, so releasing them must leave both alone.
    g->flown().AutopilotOn = 1;
    g->flown().ThrustMode = ThrustForwardAlt;
    g->TurnCmd = TurnClockwise;
    Form_KeyUp(*g, vk::Up, 0);
    Form_KeyUp(*g, vk::Left, 0);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForwardAlt);
    EXPECT_EQ(g->TurnCmd, TurnClockwise);

    // Up pressed anew is recorded against the new ship, so its release stops the thrust there.
    g->flown().AutopilotOn = 0;
    Form_KeyDown(*g, vk::Up, 0);
    Form_KeyUp(*g, vk::Up, 0);
    EXPECT_EQ(g->flown().ThrustMode, ThrustOff);
}

// The number key of the ship already flown only re-centres it: the keys
// held stay held and their commands go on.
TEST(CockpitKeyFocus, TheFlownShipsOwnNumberKeepsTheKeys)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Up, 0);
    Form_KeyDown(*g, vk::Space, 0);
    // Selecting the slot already flown does not switch ships, so the thrust, the fire and the held
    // Up remain.
    Form_KeyDown(*g, Key('1'), 0);
    EXPECT_EQ(g->CurShip, 0);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForward);
    EXPECT_EQ(g->FireKey, 1);
    EXPECT_TRUE(g->HeldKeys.test(vk::Up));
}

// The flown ship destroyed with keys held: they end on the lost ship before
// the next one takes over, and the engine loop stops.
TEST(CockpitKeyFocus, TheFlownShipLostReleasesTheHeldKeys)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Up, 0);
    Form_KeyDown(*g, vk::Left, 0);
    Form_KeyDown(*g, vk::Space, 0);
    g->ExplosionCounter = 27; // the last frame of the destruction
    // Advancing the destruction hands control to slot 1. The held keys must be ended on ship 0
    // before that, leaving no thrust, turn, fire, engine loop or held key.
    UpdateShipHeading(*g);
    ASSERT_EQ(g->CurShip, 1);
    EXPECT_EQ(g->Ships[0].ThrustMode, ThrustOff);
    EXPECT_EQ(g->TurnCmd, TurnNone);
    EXPECT_EQ(g->FireKey, 0);
    EXPECT_EQ(g->EngineSoundOn, False16);
    EXPECT_TRUE(g->HeldKeys.none());
}

TEST(CockpitKeyFocus, OnlyKeysStillDownAreReleased)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    // Commands no key holds: the autopilot's thrust, a joystick turn, the
    // engine loop they sound.
    g->flown().AutopilotOn = 1;
    g->flown().ThrustMode = ThrustForwardAlt;
    g->TurnCmd = TurnClockwise;
    g->FireKey = 0;
    // Sets the engine loop sounding without any key, so EngineSoundOn is true.
    PlaySound(*g, SoundEngine);
    // No key is held, so the sweep leaves the autopilot's thrust, the turn and the engine loop
    // alone.
    ReleaseHeldKeys(*g);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForwardAlt);
    EXPECT_EQ(g->TurnCmd, TurnClockwise);
    EXPECT_EQ(g->EngineSoundOn, True16);

    // A key pressed and released in the cockpit is not held any more.
    g->flown().AutopilotOn = 0;
    // Each press is matched by its release, so the bitset is empty again before the commands are
    // set by hand.
    Form_KeyDown(*g, vk::Space, 0);
    Form_KeyUp(*g, vk::Space, 0);
    Form_KeyDown(*g, vk::Up, 0);
    Form_KeyUp(*g, vk::Up, Shift);
    g->flown().ThrustMode = ThrustForwardAlt; // the autopilot again
    PlaySound(*g, SoundEngine);
    g->FireKey = 1;
    ReleaseHeldKeys(*g);
    EXPECT_EQ(g->flown().ThrustMode, ThrustForwardAlt);
    EXPECT_EQ(g->EngineSoundOn, True16);
    EXPECT_EQ(g->FireKey, 1);
}

TEST(CockpitKeyFocus, OnlyKeysWhoseReleaseEndsACommandAreKept)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    // Energy, landing, time, Return, navigation and slot keys end nothing on release, so none of
    // them is recorded as held.
    for (int key : {Key('S'), Key('W'), Key('L'), Key('T'), vk::Return, Key('N'), Key('1')})
        Form_KeyDown(*g, key, 0);
    EXPECT_TRUE(g->HeldKeys.none());
    for (int key : {vk::Left, vk::Up, vk::Right, vk::Down, vk::Prior, vk::Next, Key('A'), Key('Z'), vk::Space})
        EXPECT_TRUE(ReleaseEndsACommand(key)) << key;
    // Codes outside the key range, and keys such as S and Escape, are reported as ending nothing.
    for (int key : {0, -1, 256, 100000, Key('S'), vk::Escape})
        EXPECT_FALSE(ReleaseEndsACommand(key)) << key;
    Form_KeyDown(*g, vk::Up, Ctrl | Alt); // modifiers do not matter
    EXPECT_TRUE(g->HeldKeys.test(vk::Up));
    // Auto-repeated presses of a held key keep it held once.
    Form_KeyDown(*g, vk::Up, 0);
    Form_KeyUp(*g, vk::Up, 0);
    EXPECT_TRUE(g->HeldKeys.none());
}

TEST(CockpitKeyFocus, NoGameNoKeysHeld)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Up, 0);
    // Slot 5 lies past the upper bound of 2, so no ship is flown. The sweep still empties the
    // bitset, and a Space press is neither recorded nor fires.
    g->CurShip = 5; // the game has ended: no flown ship
    ReleaseHeldKeys(*g);
    EXPECT_TRUE(g->HeldKeys.none());
    Form_KeyDown(*g, vk::Space, 0);
    EXPECT_TRUE(g->HeldKeys.none());
    EXPECT_EQ(g->FireKey, 0);
}

// A press that opens a screen (Ctrl+S, then row 27): the keys held until
// then go up when the screen opens, and the press runs on.
TEST(CockpitKeyFocus, APressOpeningAScreenReleasesTheOtherHeldKeys)
{
    RecordingUi ui;
    auto g = FlyingGame(ui);
    Form_KeyDown(*g, vk::Up, 0);
    Form_KeyDown(*g, vk::Space, 0);
    std::int32_t thrustSeen = -1, fireSeen = -1;
    // Runs when the save dialog opens and records the state at that moment: the held Up and Space
    // must already be ended.
    ui.onOpenScreen = [&](ScreenId) {
        ReleaseHeldKeys(*g); // what the screen host does for every screen
        thrustSeen = g->flown().ThrustMode;
        fireSeen = g->FireKey;
    };
    Form_KeyDown(*g, Key('S'), Ctrl); // the save dialog, then row 27
    EXPECT_EQ(thrustSeen, ThrustOff);
    EXPECT_EQ(fireSeen, 0);
    // The press goes on after the screen: row 27 still moves 10 into the shields, from 50 to 60.
    EXPECT_EQ(g->flown().Shields, 60);
    EXPECT_TRUE(g->HeldKeys.none());
}

// Landing with Space and Up held: the planet screen takes the keyboard, so
// the guns stop before it opens; a ship on its route lands without the screen
// and the keys stay with the cockpit.
TEST(CockpitKeyFocus, ALandingReleasesTheHeldKeys)
{
    // routeRunning sets the ship's route state, and screen says whether landing should open the
    // planet screen.
    struct Case {
        Bool16 routeRunning;
        bool screen;
    };
    for (const Case c : {Case{False16, true}, Case{True16, false}}) {
        SCOPED_TRACE(c.screen);
        auto g = test::MakeTradeGame();
        RecordingUi ui;
        g->setUi(&ui);
        g->flown().Route.Running = c.routeRunning;
        // With Count at 1 and Running true, the landing happens without the planet screen.
        g->flown().Route.Count = 1;
        Form_KeyDown(*g, vk::Space, 0);
        Form_KeyDown(*g, vk::Up, 0);
        std::int32_t fireSeen = -1, thrustSeen = -1;
        // Captures the fire and thrust state at the moment the planet screen opens.
        ui.onOpenScreen = [&](ScreenId) {
            fireSeen = g->FireKey;
            thrustSeen = g->flown().ThrustMode;
        };
        LandOnPlanet(*g, 3);
        // The screen opens exactly when the route is not running.
        EXPECT_EQ(!ui.screens.empty(), c.screen);
        if (c.screen) {
            EXPECT_EQ(fireSeen, 0);
            EXPECT_EQ(thrustSeen, ThrustOff);
            EXPECT_EQ(g->FireKey, 0); // after the launch
            EXPECT_EQ(g->EngineSoundOn, False16);
            EXPECT_TRUE(g->HeldKeys.none());
        } else {
            // Without the screen, the cockpit keeps the keyboard, so Space still fires and stays
            // held.
            EXPECT_EQ(g->FireKey, 1);
            EXPECT_TRUE(g->HeldKeys.test(vk::Space));
        }
        // Detached before leaving the loop body: ui is declared after g, so ui is destroyed first,
        // and g must not keep a pointer to it.
        g->setUi(nullptr);
    }
}

} // namespace
} // namespace kestrov
