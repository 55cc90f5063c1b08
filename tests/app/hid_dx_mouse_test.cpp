// The buffered mouse driven by pushed pointer events: double clicks and the
// distance that cancels them, motion folded into one event, the wheel in
// notches, buttons outside the client area.
#include "app/hid_dx_mouse.h"

#include <gtest/gtest.h>

#include "app/hid_dx_keyboard.h"
#include "hid_input_fixture.h"

namespace {

using namespace xUi::xInput;
using eSeen = xTest::eRecordingDesktop::eSeen;
namespace push = xPlatform::xInputPush;

class DxMouse : public xTest::eInputFixture {
protected:
    // A mouse whose pointer rests at (50, 50), nothing seen yet.
    xHid::eDxMouse* Resting()
    {
        auto* mouse = Added<xHid::eDxMouse>();
        push::Motion(window.get(), 50, 50, 0, 0);
        mouse->Update(false);
        desktop.Take();
        return mouse;
    }
    // The button events seen, without the motion.
    std::vector<eSeen> Buttons()
    {
        std::vector<eSeen> buttons;
        for (const eSeen& seen : desktop.Take())
            if (seen.route == 'm' && seen.flags != kMotion)
                buttons.push_back(seen);
        return buttons;
    }
};

eSeen Button(uint16_t flags, uint32_t code) { return {'m', kMouse, flags, code, 0, 0, 0}; }
eSeen Motion(int x, int y) { return {'m', kMouse, kMotion, 0, 0, x, y}; }

TEST_F(DxMouse, AKeyBetweenTwoClicksLeavesTheDoubleClick)
{
    auto* mouse = Resting();
    auto* keyboard = Added<xHid::eDxKeyboard>();
    ButtonAt(1000, 1, true, 50, 50);
    ButtonAt(1050, 1, false, 50, 50);
    KeyAt(1100, 4, true);
    ButtonAt(1200, 1, true, 50, 50);
    xHid::Update();
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{Button(kDown, 0x100), Button(kUp, 0x100), Button(kDoublePress, 0x100),
                                                  {'k', kKey, kDown, 0x1E, 0, 0, 0}}));
    EXPECT_EQ(mouse->ButtonsState(), 0x100u);
    EXPECT_TRUE(keyboard->Pressed(0x1E));
}

TEST_F(DxMouse, MovingMoreThanFivePixelsBetweenClicksCancelsTheDoubleClick)
{
    auto* mouse = Resting();
    uint32_t ms = 1000;
    for (const auto& [distance, flags] : {std::pair{6, kDown}, std::pair{5, kDoublePress}, std::pair{-6, kDown}}) {
        ButtonAt(ms, 3, true, 50, 50);
        ButtonAt(ms, 3, false, 50, 50);
        mouse->Update(false);
        push::Motion(window.get(), 50, 50 + distance, 0, distance);
        mouse->Update(false);
        ButtonAt(ms + 100, 3, true, 50, 50 + distance);
        push::Motion(window.get(), 50, 50, 0, -distance);
        mouse->Update(false);
        EXPECT_EQ(Buttons(), (std::vector<eSeen>{Button(kDown, 0x200), Button(kUp, 0x200), Button(flags, 0x200)}))
            << distance;
        ButtonAt(ms + 100, 3, false, 50, 50);
        mouse->Update(false);
        mouse->ResetDoubleClick(true);
        desktop.Take();
        ms += 10000;
    }
}

TEST_F(DxMouse, MotionIsOneEventOfTheRecordsOrElseOfThePointersMove)
{
    auto* mouse = Resting();
    struct eCase {
        int x, y, dx, dy;
        eSeen seen;
    };
    // Records x +3 and y -2 while the pointer moved (5, 0); no records and a
    // move of (1, 1).
    for (const eCase& c : {eCase{55, 50, 3, -2, Motion(3, -2)}, {56, 51, 0, 0, Motion(1, 1)}}) {
        push::Motion(window.get(), c.x, c.y, c.dx, c.dy);
        mouse->Update(false);
        EXPECT_EQ(desktop.Take(), std::vector<eSeen>{c.seen}) << c.x;
    }
    // Records that cancel out: the pointer's move of (1, 2) instead.
    push::Motion(window.get(), 59, 53, 2, 0);
    push::Motion(window.get(), 57, 53, -2, 0);
    mouse->Update(false);
    EXPECT_EQ(desktop.Take(), std::vector<eSeen>{Motion(1, 2)});
    EXPECT_EQ(mouse->Position().x, 57);
    EXPECT_EQ(mouse->Position().y, 53);
    // Neither: no event.
    EXPECT_FALSE(mouse->Update(false));
    EXPECT_TRUE(desktop.Take().empty());
}

TEST_F(DxMouse, TheWheelCountsNotchesTowardTheUser)
{
    auto* mouse = Resting();
    struct eCase {
        float notches;
        int value;
    };
    // z +240, +60, -120.
    for (const eCase& c : {eCase{2, -2}, {0.5f, 0}, {-1, 1}}) {
        push::Wheel(window.get(), c.notches);
        EXPECT_TRUE(mouse->Update(false));
        EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{{'s', kWheel, 0, 0, 0, c.value, 0}})) << c.notches;
    }
}

TEST_F(DxMouse, AButtonOutsideTheClientAreaIsDropped)
{
    auto* mouse = Resting();
    // Left of it, and at its right edge (the area is 200 x 100).
    for (const auto& [x, y] : {std::pair{-1, 5}, std::pair{200, 5}, std::pair{5, 100}}) {
        ButtonAt(1000, 1, true, x, y);
        mouse->Update(false);
        EXPECT_TRUE(Buttons().empty());
        EXPECT_EQ(mouse->ButtonsState(), 0u);
        push::Motion(window.get(), 50, 50, 0, 0);
        mouse->Update(false);
        EXPECT_TRUE(Buttons().empty());
    }
    // Inside, the right bit is set and cleared.
    ButtonAt(1000, 2, true, 199, 99);
    mouse->Update(false);
    EXPECT_EQ(mouse->ButtonsState(), 0x400u);
    ButtonAt(1000, 2, false, 199, 99);
    mouse->Update(false);
    EXPECT_EQ(mouse->ButtonsState(), 0u);
}

TEST_F(DxMouse, ADisplayChangeReleasesTheButtonsHeld)
{
    auto* mouse = Resting();
    ButtonAt(1000, 1, true, 50, 50);
    ButtonAt(1000, 4, true, 50, 50);
    mouse->Update(false);
    desktop.Take();
    ::eEvent(11016).Send();
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{Button(kUp, 0x100), Button(kUp, 0x800)}));
}

}  // namespace
