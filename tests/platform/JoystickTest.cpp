// The joystick through the real SDL layer, driven by SDL's own virtual
// controller (no hardware): the device layer's reading and hot-plugging,
// and the game's poll, centring and end-of-tick reset on top of it.
#include "core/CockpitLayout.h"
#include "core/Game.h"
#include "core/GameStart.h"
#include "core/GameTick.h"
#include "core/Joystick.h"
#include "flight/ShipSystemsFixture.h"
#include "platform/SdlJoystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// A virtual controller with two axes and four buttons, plugged in on
// request; SdlJoystick reads it as the first controller.
class VirtualStick {
public:
    // Pairs with the destructor, which unplugs before the subsystem is quit.
    VirtualStick() { SDL_InitSubSystem(SDL_INIT_JOYSTICK); }
    ~VirtualStick()
    {
        unplug();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    bool plugIn()
    {
        // A game-controller type with 2 axes, 4 buttons and 0 hats. SDL returns its device index,
        // or a negative value on failure.
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
        if (index_ < 0)
            return false;
        handle_ = SDL_JoystickOpen(index_);
        return handle_ != nullptr;
    }
    void unplug()
    {
        // The handle is closed before the device is detached. Resetting both fields makes a second
        // unplug (a test's, then the destructor's) do nothing.
        if (handle_)
            SDL_JoystickClose(handle_);
        handle_ = nullptr;
        if (index_ >= 0)
            SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }
    // SDL's axis units, -32768..32767.
    void axes(int x, int y)
    {
        SDL_JoystickSetVirtualAxis(handle_, 0, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(handle_, 1, static_cast<Sint16>(y));
    }
    // Button 1..4.
    void button(int b, bool down) { SDL_JoystickSetVirtualButton(handle_, b - 1, down ? 1 : 0); }

private:
    int index_ = -1;
    SDL_Joystick* handle_ = nullptr;
};

class Joystick : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stick.plugIn()) << SDL_GetError();
        g = test::MakeFlightGame();
        g->flown().ShotKind = 1;
        // The device is attached before centring, so CenterJoystick reads through it.
        g->Joystick = &device;
        stick.axes(0, 0);
        // Game units are SDL units plus 32768, so 0..65535.
        CenterJoystick(*g); // at rest: the centre is 32768, 32768
        // The queue is cleared so each test sees only the messages it causes itself.
        g->MessageQueue[0].clear();
    }

    // One poll with the stick at (x, y) in game units from its centre.
    void PollAt(int dx, int dy)
    {
        stick.axes(dx, dy);
        PollJoystick(*g);
    }

    VirtualStick stick;
    SdlJoystick device;
    std::unique_ptr<Game> g;
};

TEST_F(Joystick, ReadsAxesInGameUnitsAndTheButtonMask)
{
    stick.axes(-32768, 32767);
    stick.button(1, true);
    stick.button(3, true);
    JoystickReading r;
    EXPECT_EQ(ReadJoystick(*g, 0, r), 0);
    // SDL −32768 reads as 0 and 32767 as 65535.
    EXPECT_EQ(r.X, 0);
    EXPECT_EQ(r.Y, 65535);
    // Bit k of the mask is button k + 1, so buttons 1 and 3 give 0b0101. Button[] holds −1 for
    // pressed and 0 for released.
    EXPECT_EQ(r.Buttons, 0b0101);
    EXPECT_EQ(r.Button[0], -1);
    EXPECT_EQ(r.Button[1], 0);
    EXPECT_EQ(r.Button[2], -1);
    // Only one controller is attached, so id 1 is a bad id.
    EXPECT_EQ(ReadJoystick(*g, 1, r), JoystickBadId);
}

TEST_F(Joystick, CentringTakesThePresentPositionAndSaysSo)
{
    stick.axes(-2000, 100);
    CenterJoystick(*g);
    // 32768 − 2000 = 30768 and 32768 + 100 = 32868.
    EXPECT_EQ(g->JoyCenterX, 30768);
    EXPECT_EQ(g->JoyCenterY, 32868);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("Joystick centered.  X: 30768 Y: 32868"));
}

struct StickCase {
    int dx, dy;
    std::int16_t turn;
    std::int32_t thrust;
};

class Stick : public Joystick, public testing::WithParamInterface<StickCase> {};

TEST_P(Stick, DeadZoneAndDirections)
{
    const StickCase& c = GetParam();
    PollAt(c.dx, c.dy);
    EXPECT_EQ(g->TurnCmd, c.turn);
    EXPECT_EQ(g->flown().ThrustMode, c.thrust);
    // InputChanged is set exactly when the stick gives a turn or thrust command.
    EXPECT_EQ(g->InputChanged, c.turn != TurnNone || c.thrust != ThrustOff ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stick,
    testing::Values(StickCase{0, 0, TurnNone, ThrustOff}, StickCase{-999, 999, TurnNone, ThrustOff},
                    StickCase{-1000, 0, TurnCounterClockwise, ThrustOff},
                    StickCase{1000, 0, TurnClockwise, ThrustOff}, StickCase{999, 0, TurnNone, ThrustOff},
                    StickCase{0, -1000, TurnNone, ThrustForward}, StickCase{0, 1000, TurnNone, ThrustReverse},
                    StickCase{-32768, 32767, TurnCounterClockwise, ThrustReverse}));

TEST_F(Joystick, TheStickOverridesButton2sThrust)
{
    stick.button(2, true);
    PollAt(0, 0);
    // Button 2 alone gives the alternate forward thrust. A stick Y of 5000 then replaces it with
    // reverse.
    EXPECT_EQ(g->flown().ThrustMode, ThrustForwardAlt);
    EXPECT_EQ(g->InputChanged, 1);
    PollAt(0, 5000);
    EXPECT_EQ(g->flown().ThrustMode, ThrustReverse);
}

TEST_F(Joystick, Button1Fires)
{
    stick.button(1, true);
    PollAt(0, 0);
    // Button 1 fires a shot of the kind set in SetUp, and firing does not set InputChanged.
    EXPECT_EQ(g->Shots[0].Active, True16);
    EXPECT_EQ(g->Shots[0].Kind, 1);
    EXPECT_EQ(g->InputChanged, 0);
}

TEST_F(Joystick, Buttons3And4StepTheLidarRangeWithinItsLimits)
{
    stick.button(3, true);
    // Each poll with button 3 held steps the range down by 20 and stops at 60.
    for (const int want : {120, 100, 80, 60, 60}) {
        PollAt(0, 0);
        EXPECT_EQ(g->LidarRange, want);
    }
    stick.button(3, false);
    stick.button(4, true);
    g->LidarRange = 23190;
    PollAt(0, 0);
    // Button 4 steps up by 20, and 23210 is the ceiling.
    EXPECT_EQ(g->LidarRange, 23210);
    PollAt(0, 0);
    EXPECT_EQ(g->LidarRange, 23210);
    EXPECT_EQ(g->InputChanged, 0);
}

TEST_F(Joystick, AnUnpluggedOrMissingControllerGivesNoCommand)
{
    stick.unplug();
    PollAt(0, 0); // nothing to move: the controller is gone
    JoystickReading r;
    r.X = 5;
    EXPECT_EQ(ReadJoystick(*g, 0, r), JoystickUnplugged);
    // A failed read leaves the reading as it was.
    EXPECT_EQ(r.X, 5);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(g->TurnCmd, TurnNone);
    EXPECT_EQ(g->InputChanged, 0);

    g->Joystick = nullptr;
    // With no device at all, reads report unplugged and centring stores 0, 0.
    EXPECT_EQ(ReadJoystick(*g, 0, r), JoystickUnplugged);
    CenterJoystick(*g);
    EXPECT_EQ(g->JoyCenterX, 0);
    EXPECT_EQ(g->MessageQueue[0], QStringLiteral("Joystick centered.  X: 0 Y: 0"));
}

TEST_F(Joystick, AControllerPluggedInLaterIsPickedUp)
{
    stick.unplug();
    JoystickReading r;
    EXPECT_EQ(ReadJoystick(*g, 0, r), JoystickUnplugged);
    ASSERT_TRUE(stick.plugIn());
    stick.axes(-5000, 0);
    // The replugged controller is read without reopening the device; 32768 − 5000 = 27768.
    EXPECT_EQ(ReadJoystick(*g, 0, r), 0);
    EXPECT_EQ(r.X, 27768);
}

TEST(JoystickTick, AStickCommandLastsOneTick)
{
    VirtualStick stick;
    ASSERT_TRUE(stick.plugIn());
    SdlJoystick device;
    auto g = test::MakeGame();
    g->Joystick = &device;
    LayoutCockpit(*g);
    SetUpNewGameWorld(*g); // centres the stick at rest
    g->JoystickEnabled = True16;
    const std::int16_t heading = g->flown().Heading;
    stick.axes(-20000, 0);
    GameTick(*g);
    // One tick at −20000 turns the heading one step, with 48 wrapping to 1. The command is then
    // cleared, so the second tick at rest keeps the heading.
    EXPECT_EQ(g->flown().Heading, heading == 48 ? 1 : heading + 1);
    EXPECT_EQ(g->TurnCmd, TurnNone);
    EXPECT_EQ(g->InputChanged, 0);
    stick.axes(0, 0);
    GameTick(*g);
    EXPECT_EQ(g->flown().Heading, heading == 48 ? 1 : heading + 1);
}

} // namespace
} // namespace kestrov
