// The game pads polled over faked controllers: dead zones, the events of
// sticks, triggers and buttons, connections told on the console and looked
// for every 3 seconds, deactivation.
#include "app/hid_gamepad.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/internal/hid_probe_watch.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/recording_desktop.h"

namespace {

using namespace xUi::xInput;
using eSeen = xTest::eRecordingDesktop::eSeen;
using eAxis = xPlatform::eGamepadFake::eAxis;

// The pad's number travels in the event's x. An axis event carries no value; that is read from the
// game pad.
eSeen Axis(uint32_t code, int pad = 0) { return {'a', kGamepadAxis, 0, code, 0, pad, 0}; }
eSeen PadKey(uint16_t flags, uint32_t code, int pad = 0) { return {'k', kGamepadKey, flags, code, 0, pad, 0}; }

// Four faked controllers are polled on a clock that moves only when told to, with pad 0 connected
// from the start.
class Gamepad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tick rate is shared by the process, so the old one is kept for TearDown.
        ticks = eHRTimeImpl::tickPerMSec;
        // The manual clock counts nanoseconds.
        eHRTimeImpl::tickPerMSec = 1000000;
        // The time of the last look is shared too; without this a test would inherit the wait of
        // the one before it.
        xHid::xInternal::RestartProbeWatch();
        for (uint32_t pad = 0; pad < 4; ++pad)
            fakes[pad] = std::make_unique<xPlatform::eGamepadFake>(pad);
        // Connected before the first poll, which therefore finds it at once instead of 3 seconds
        // later.
        fakes[0]->Connect(true);
        gamepad = std::make_unique<xHid::eGamepad>();
        gamepad->Update(false);
    }
    void TearDown() override
    {
        // The game pad goes first, while the tick rate is still the one it ran with.
        gamepad.reset();
        eHRTimeImpl::tickPerMSec = ticks;
    }
    // The events of one poll after the axis was set.
    std::vector<eSeen> Moved(eAxis axis, int16_t value)
    {
        // Events of earlier polls that nobody took would show up in this list as well.
        fakes[0]->Axis(axis, value);
        gamepad->Update(false);
        return desktop.Take();
    }

    int64_t ticks = 0;
    xTest::eManualClock clock;
    xTest::eRecordingDesktop desktop;
    std::array<std::unique_ptr<xPlatform::eGamepadFake>, 4> fakes;
    std::unique_ptr<xHid::eGamepad> gamepad;
};

TEST_F(Gamepad, AStickInsideItsDeadZoneIsStoredAsZero)
{
    // The last value inside the dead zone. The controller's state did change, so the poll answers
    // true, yet no event follows.
    fakes[0]->Axis(eAxis::leftX, 7848);
    EXPECT_TRUE(gamepad->Update(false));
    EXPECT_TRUE(desktop.Take().empty());
    EXPECT_EQ(Moved(eAxis::leftX, 7849), (std::vector<eSeen>{Axis(0x1007), PadKey(kDown, 0x1014)}));
    // The position is measured from the edge of the dead zone: at 7849 the direction key is
    // already down while the value is still 0, and 32767 gives 1.
    EXPECT_EQ(gamepad->LeftStickPosition(0).x, 0.0f);
    EXPECT_EQ(Moved(eAxis::leftX, 32767), std::vector<eSeen>{Axis(0x1007)});
    EXPECT_EQ(gamepad->LeftStickPosition(0).x, 1.0f);
}

TEST_F(Gamepad, AStickThatJumpsSidesReleasesTheOldSideFirst)
{
    // Leaves the direction key 0x1014 down, with its events taken and dropped.
    Moved(eAxis::leftX, 20000);
    EXPECT_EQ(Moved(eAxis::leftX, -20000),
              (std::vector<eSeen>{Axis(0x1007), PadKey(kUp, 0x1014), PadKey(kDown, 0x1013)}));
    // Up is positive: the controller's y is turned over, its lowest value
    // to the highest.
    EXPECT_EQ(Moved(eAxis::leftY, -32768), (std::vector<eSeen>{Axis(0x1007), PadKey(kDown, 0x1011)}));
    // A plain negation of -32768 would be 32768, one more than 16 bits hold; the value has to end
    // at 32767 to give exactly 1.
    EXPECT_EQ(gamepad->LeftStickPosition(0).y, 1.0f);
    EXPECT_EQ(Moved(eAxis::rightY, 9000), (std::vector<eSeen>{Axis(0x1008), PadKey(kDown, 0x1016)}));
    // The right stick's dead zone is wider: 8688 lies inside it, though the left stick would
    // report from 7849 on.
    EXPECT_EQ(Moved(eAxis::rightX, 8688), std::vector<eSeen>{});
}

TEST_F(Gamepad, ATriggerIsAnAxisAndAKeyPastItsDeadZone)
{
    // The controller's triggers run to 32767: 200, 100 and 10 of 255.
    EXPECT_EQ(Moved(eAxis::leftTrigger, 200 << 7), (std::vector<eSeen>{Axis(0x1019), PadKey(kDown, 0x1019)}));
    // Still past the dead zone, so the key stays down and only the axis is told.
    EXPECT_EQ(Moved(eAxis::leftTrigger, 100 << 7), std::vector<eSeen>{Axis(0x1019)});
    EXPECT_EQ(Moved(eAxis::leftTrigger, 10 << 7), (std::vector<eSeen>{Axis(0x1019), PadKey(kUp, 0x1019)}));
    Moved(eAxis::leftTrigger, 32767);
    EXPECT_EQ(gamepad->ShoulderValues(0).x, 1.0f);
    // 30 of 255 is the last value read as 0; 31 is the first that presses the key, as the right
    // trigger shows.
    Moved(eAxis::leftTrigger, 30 << 7);
    EXPECT_EQ(gamepad->ShoulderValues(0).x, 0.0f);
    EXPECT_EQ(Moved(eAxis::rightTrigger, 31 << 7), (std::vector<eSeen>{Axis(0x101A), PadKey(kDown, 0x101A)}));
    // Pads are numbered 0 to 3; an index past them reads as 0.
    EXPECT_EQ(gamepad->ShoulderValues(4).x, 0.0f);
}

TEST_F(Gamepad, ButtonsAreKeysInBitOrder)
{
    using eButton = xPlatform::eGamepadFake::eButton;
    // Pressed first but told last: all three arrive in one poll and are sorted by their bits, not
    // by time.
    fakes[0]->Button(eButton::y, true);
    fakes[0]->Button(eButton::up, true);
    fakes[0]->Button(eButton::leftShoulder, true);
    gamepad->Update(false);
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{PadKey(kDown, 0x1001), PadKey(kDown, 0x1009), PadKey(kDown, 0x1010)}));
    fakes[0]->Button(eButton::up, false);
    gamepad->Update(false);
    EXPECT_EQ(desktop.Take(), std::vector<eSeen>{PadKey(kUp, 0x1001)});
    // Nothing changed: no new state.
    EXPECT_FALSE(gamepad->Update(false));
}

TEST_F(Gamepad, APadThatComesIsLookedForEveryThreeSeconds)
{
    xTest::eConsoleCapture console;
    fakes[1]->Connect(true);
    clock.AdvanceMs(3001);
    gamepad->Update(false);
    EXPECT_EQ(console.Text(), "Gamepad 1 was connected\n");
    EXPECT_TRUE(gamepad->Connected(1));
    console.Clear();
    // A pad that goes is noticed at the very next poll, with the clock standing still; only
    // looking for new ones waits.
    fakes[1]->Connect(false);
    gamepad->Update(false);
    EXPECT_EQ(console.Text(), "Gamepad 1 was disconnected\n");
    console.Clear();
    fakes[1]->Connect(true);
    // 2900 and 100 make exactly 3000 ms, which is not yet enough; the next millisecond brings the
    // look.
    clock.AdvanceMs(2900);
    gamepad->Update(false);
    EXPECT_EQ(console.Text(), "");
    clock.AdvanceMs(100);
    gamepad->Update(false);
    EXPECT_EQ(console.Text(), "");
    clock.AdvanceMs(1);
    gamepad->Update(false);
    EXPECT_EQ(console.Text(), "Gamepad 1 was connected\n");
    // A negative index answers false.
    EXPECT_FALSE(gamepad->Connected(-1));
}

TEST_F(Gamepad, WhatIsHeldAcrossDeactivationIsReportedAtActivation)
{
    using eButton = xPlatform::eGamepadFake::eButton;
    fakes[0]->Button(eButton::a, true);
    gamepad->Update(false);
    EXPECT_EQ(desktop.Take(), std::vector<eSeen>{PadKey(kDown, 0x100D)});
    bool active = false;
    eEventValue<bool> payload(&active);
    ::eEvent(18, &payload).Send();
    EXPECT_FALSE(gamepad->Active());
    // While inactive the pad is not read, and unlike the keyboard it sends no releases for what is
    // held.
    EXPECT_FALSE(gamepad->Update(false));
    EXPECT_TRUE(desktop.Take().empty());
    // The payload points at this variable, so the same event now tells of activation.
    active = true;
    ::eEvent(18, &payload).Send();
    // The press is told again during the event itself, without a poll and without a release in
    // between.
    EXPECT_EQ(desktop.Take(), std::vector<eSeen>{PadKey(kDown, 0x100D)});
}

}  // namespace
