// Input events reach the desktop by their type, carrying the shift state of
// their making; the free queries ask the desktop.
#include "ui/input_event.h"

#include <gtest/gtest.h>

#include "support/recording_desktop.h"
#include "ui/desktop.h"

namespace {

using namespace xUi::xInput;
using xUi::xInput::eEvent;
using eSeen = xTest::eRecordingDesktop::eSeen;

TEST(InputEvent, EachTypeTakesItsRouteWithTheShiftStateOfItsMaking)
{
    xTest::eRecordingDesktop desktop;
    struct eCase {
        uint32_t type;
        char route;
        bool keyboard, mouse, gamepad;
    };
    // The route and the three questions are separate matters: a game-pad key travels by the key
    // route yet is not a keyboard event, and a wheel event is none of the three.
    for (const eCase& c : {eCase{kKey, 'k', true, false, false}, {kMouse, 'm', false, true, false},
                           {kWheel, 's', false, false, false}, {kGamepadKey, 'k', false, false, true}}) {
        // Present only while the event is made and cleared before Process, so finding it in the
        // record proves that the event carries its own copy.
        desktop.shift = 0x3000000;
        eEvent event(c.type);
        desktop.shift = 0;
        event.flags = kDown;
        event.code = 0x1E;
        event.first = 2;
        EXPECT_EQ(event.Keyboard(), c.keyboard);
        EXPECT_EQ(event.Mouse(), c.mouse);
        EXPECT_EQ(event.Gamepad(), c.gamepad);
        event.Process();
        // Exactly one record each time round, so Take also empties the list for the next case.
        EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{{c.route, c.type, kDown, 0x1E, 0x3000000, 2, 0}}));
    }
    // A game-pad axis goes out as event 12049 with its code and pad.
    eEvent axis(kGamepadAxis);
    axis.code = 0x1007;
    axis.first = 3;
    EXPECT_TRUE(axis.Gamepad());
    axis.Process();
    // The shift state is 0 here because the loop left the desktop's at 0 before this event was
    // made.
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{{'a', kGamepadAxis, 0, 0x1007, 0, 3, 0}}));
}

TEST(InputEvent, TheQueriesAskTheDesktopAndAnswerNothingWithoutOne)
{
    {
        // The desktop lives in this block only. Its end withdraws it, and the queries after the
        // block find none.
        xTest::eRecordingDesktop desktop;
        desktop.shift = 0x4000000;
        desktop.position = {7, 9};
        desktop.buttons = 0x300;
        EXPECT_EQ(xUi::ShiftState(), 0x4000000u);
        EXPECT_EQ(xUi::MousePosition().y, 9);
        EXPECT_EQ(xUi::MouseButtons(), 0x300u);
        EXPECT_EQ(xUi::GamepadLeftStickPosition(2).y, 1.0f);
        EXPECT_EQ(xUi::GamepadRightStickPosition(2).x, 2.0f);
        EXPECT_EQ(xUi::GamepadTriggerValues(1).y, 3.0f);
    }
    EXPECT_EQ(xUi::InputDesktop(), nullptr);
    EXPECT_EQ(xUi::ShiftState(), 0u);
    EXPECT_EQ(xUi::MouseButtons(), 0u);
    EXPECT_EQ(xUi::GamepadTriggerValues(0).x, 0.0f);
    // A root dialog that is no desktop answers nothing either.
    xUi::eDialog plain;
    // Installed as the root but not a desktop, so input must be refused by kind and not only by
    // null.
    xUi::InstallDesktop(&plain);
    EXPECT_EQ(xUi::InputDesktop(), nullptr);
    eEvent event(kKey);
    // Must return quietly with no desktop to go to.
    event.Process();
    // Taken out before the dialog's scope ends, or the root would point to a dead object in later
    // tests.
    xUi::InstallDesktop(nullptr);
}

}  // namespace
