// A game-pad slot read through its fake: the packet number, the neutral
// state while disabled, slots without a pad.
#include "platform/gamepad.h"

#include <gtest/gtest.h>

namespace {

using eAxis = xPlatform::eGamepadFake::eAxis;
using eButton = xPlatform::eGamepadFake::eButton;

// The packet number rises once per read that finds a change, however many inputs changed since the
// last one. The four changes below therefore add 1, and the neutral state of a disabled pad adds
// another.
TEST(Gamepad, AChangeRaisesThePacketAndDisabledPadsReadNeutral)
{
    xPlatform::eGamepadFake fake(2);
    xPlatform::eGamepadState state{};
    EXPECT_EQ(xPlatform::GamepadGetState(2, &state), xPlatform::xGamepad::kNotConnected);
    EXPECT_EQ(xPlatform::GamepadGetState(4, &state), xPlatform::xGamepad::kNotConnected);
    fake.Connect(true);
    ASSERT_EQ(xPlatform::GamepadGetState(2, &state), 0u);
    const uint32_t first = state.packet;
    ASSERT_EQ(xPlatform::GamepadGetState(2, &state), 0u);
    EXPECT_EQ(state.packet, first);
    fake.Button(eButton::b, true);
    // The guide button has no bit in the state: only B shows up in the check below.
    fake.Button(eButton::guide, true);
    fake.Axis(eAxis::rightY, 32767);
    fake.Axis(eAxis::rightTrigger, 32767);
    ASSERT_EQ(xPlatform::GamepadGetState(2, &state), 0u);
    EXPECT_EQ(state.packet, first + 1);
    EXPECT_EQ(state.buttons, xPlatform::xGamepad::kB);
    // The vertical axis changes sign on the way, and the trigger's full 32767 becomes 255.
    EXPECT_EQ(state.rightY, -32767);
    EXPECT_EQ(state.rightTrigger, 255);
    xPlatform::GamepadEnable(false);
    ASSERT_EQ(xPlatform::GamepadGetState(2, &state), 0u);
    // Enabled again before the checks, which look at the state already read while disabled. The
    // switch is not part of the fake, so it is put back here.
    xPlatform::GamepadEnable(true);
    EXPECT_EQ(state.packet, first + 2);
    EXPECT_EQ(state.buttons, 0);
    EXPECT_EQ(state.rightY, 0);
    EXPECT_EQ(state.rightTrigger, 0);
}

}  // namespace
