// The GUI's drivers over the engine's devices fed by input pushed as the
// desktop delivers it: the cursor follows the pointer's moves, and keys go
// down and up in the update after their events, then age.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "app/hid_dx_keyboard.h"
#include "app/hid_dx_mouse.h"
#include "game/guikit/binding/guikit_loom_input_driver.h"
#include "tests/app/hid_input_fixture.h"

namespace {

class PushedInput : public xTest::eInputFixture {};

TEST_F(PushedInput, TheGuiCursorFollowsThePointersMoves)
{
    auto* device = Added<xHid::eDxMouse>();
    xPlatform::xInputPush::Motion(window.get(), 50, 40, 0, 0);
    device->Update(false);
    Game::GUI_LOOM_Mouse cursor;
    cursor.Update(0.02f);
    EXPECT_EQ(cursor.GetPosition().x, 50);
    EXPECT_EQ(cursor.GetPosition().y, 40);

    struct Move {
        int x, y, dx, dy;
    };
    for (const Move& m : {Move{58, 37, 8, -3}, Move{60, 45, 2, 8}}) {
        xPlatform::xInputPush::Motion(window.get(), m.x, m.y, m.dx, m.dy);
        device->Update(false);
        cursor.Update(0.02f);
        EXPECT_EQ(cursor.GetPosition().x, m.x);
        EXPECT_EQ(cursor.GetPosition().y, m.y);
        EXPECT_EQ(cursor.GetDelta().x, m.dx);
        EXPECT_EQ(cursor.GetDelta().y, m.dy);
    }
}

// The driver's state of a key: 0 held, 1 up, 2 went down, 3 went up.
int KeyState(const Game::GUI_LOOM_Keyboard& keys, int code)
{
    for (int state : {GUI::KEY_HELD, GUI::KEY_UP, GUI::KEY_PRESSED, GUI::KEY_RELEASED}) {
        const bool justNow = state == GUI::KEY_PRESSED || state == GUI::KEY_RELEASED;
        const bool down = state == GUI::KEY_HELD || state == GUI::KEY_PRESSED;
        if (down ? keys.IsDown(code, justNow) : keys.IsUp(code, justNow))
            return state;
    }
    return -1;
}

TEST_F(PushedInput, PushedKeysGoDownAndUpInTheNextUpdateThenAge)
{
    auto* device = Added<xHid::eDxKeyboard>();
    Game::GUI_LOOM_Keyboard keys;
    constexpr uint16_t kA = 4, kB = 5, kShift = 225;  // codes 0x1E, 0x30, 0x2A
    struct Event {
        uint16_t usage;
        bool down;
    };
    struct Step {
        std::vector<Event> events;
        int a, b;  // states after the update
        int lastPressed, lastReleased;
        bool shift;
    };
    const Step steps[] = {
        {{{kA, true}}, GUI::KEY_PRESSED, GUI::KEY_UP, 0x1E, -1, false},
        {{}, GUI::KEY_HELD, GUI::KEY_UP, -1, -1, false},
        {{{kB, true}, {kA, false}}, GUI::KEY_RELEASED, GUI::KEY_PRESSED, 0x30, 0x1E, false},
        {{{kShift, true}}, GUI::KEY_UP, GUI::KEY_HELD, 0x2A, -1, true},
        {{{kShift, false}, {kB, false}}, GUI::KEY_UP, GUI::KEY_RELEASED, -1, 0x30, false},
        {{}, GUI::KEY_UP, GUI::KEY_UP, -1, -1, false},
    };
    uint32_t ms = 1000;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& step = steps[i];
        for (const Event& e : step.events)
            KeyAt(ms += 500, e.usage, e.down);
        device->Update(false);
        EXPECT_TRUE(keys.Update(0.02f));
        EXPECT_EQ(KeyState(keys, 0x1E), step.a);
        EXPECT_EQ(KeyState(keys, 0x30), step.b);
        EXPECT_EQ(keys.GetLastPressed(), step.lastPressed);
        EXPECT_EQ(keys.GetLastReleased(), step.lastReleased);
        EXPECT_EQ(keys.IsShift(), step.shift);
    }

    // A key the GUI let go stays up while it is held, until pressed anew.
    KeyAt(ms += 500, kA, true);
    device->Update(false);
    keys.Update(0.02f);
    keys.ResetKeys();
    keys.Update(0.02f);
    EXPECT_EQ(KeyState(keys, 0x1E), GUI::KEY_UP);
    KeyAt(ms += 500, kA, false);
    device->Update(false);
    keys.Update(0.02f);
    EXPECT_EQ(KeyState(keys, 0x1E), GUI::KEY_UP);
    EXPECT_EQ(keys.GetLastReleased(), -1);
    KeyAt(ms += 500, kA, true);
    device->Update(false);
    keys.Update(0.02f);
    EXPECT_EQ(KeyState(keys, 0x1E), GUI::KEY_PRESSED);
}

}  // namespace
