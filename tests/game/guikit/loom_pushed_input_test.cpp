// The GUI's mouse driver over the engine's mouse fed by input pushed as the
// desktop delivers it: the cursor follows the pointer's moves.
#include <gtest/gtest.h>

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

}  // namespace
