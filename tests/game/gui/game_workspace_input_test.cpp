// The game workspace as the GUI's input: ui events become the GUI's input
// records, go to the GUI's windows, and event 18 blocks and unblocks them.
#include <gtest/gtest.h>

#include "base/event_value.h"
#include "game/gui/gui_game_workspace.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_logic_window.h"
#include "ui/input_event.h"

namespace {

// Checks how the game workspace turns ui input into the GUI's own records and hands it to the open
// windows. The first test calls only the static conversion and needs no window. The second opens a
// window that counts what reaches it, sends a key and a scroll through the workspace, then blocks
// and unblocks the same route with event 18. The application is shared, so that test ends with
// input unblocked and its window closed.
TEST(GameWorkspaceInput, TheFlagsKeepTheirLowBitsAndSwapBitsThreeAndFour)
{
    struct Case {
        uint16_t ui, gui;
    };
    // Flags 1, 2 and 4 pass unchanged, 8 and 16 trade places and 0x20 is dropped, so 17 (16 | 1)
    // becomes 9 (8 | 1).
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{4, 4}, Case{8, 16}, Case{16, 8}, Case{16 | 1, 8 | 1},
                          Case{0x20, 0}}) {
        xUi::xInput::eEvent event(xUi::xInput::kMouse);
        event.flags = c.ui;
        event.code = 0x100;
        event.extra = 3;
        const GUI::InputEvent made =
            Game::GameWorkspace::ToGuiEvent(event, GUI::InputEvent::kMouse, GUI::Point{12, 34});
        EXPECT_EQ(made.flags, c.gui) << c.ui;
        EXPECT_EQ(made.code, 0x100u);
        EXPECT_EQ(made.extra, 3u);
        EXPECT_EQ(made.position.x, 12);
        EXPECT_EQ(made.position.y, 34);
        EXPECT_EQ(made.kind, GUI::InputEvent::kMouse);
    }
}

// Takes every key it is given.
class KeyTaker : public GUI::LogicWindow {
public:
    KeyTaker() : LogicWindow("T_KEY_TAKER") {}
    int OnInput(const GUI::InputEvent& event) override
    {
        ++inputs;
        lastKind = event.kind;
        return 2;
    }
    int inputs = 0;
    uint32_t lastKind = 0;
};

TEST(GameWorkspaceInput, KeysReachTheGuiUnlessEventEighteenBlocksThem)
{
    GUI::Application& app = GUI::GetApplication();
    Game::GameWorkspace workspace;
    KeyTaker taker;
    taker.Open(2, 0);
    xUi::xInput::eEvent key(xUi::xInput::kKey);
    key.code = 30;
    key.flags = xUi::xInput::kDown;
    EXPECT_TRUE(workspace.OnKeyDown(key));
    EXPECT_EQ(taker.inputs, 1);
    EXPECT_EQ(taker.lastKind, GUI::InputEvent::kKey);
    workspace.OnScroll(-2);
    EXPECT_EQ(taker.inputs, 2);
    EXPECT_EQ(taker.lastKind, GUI::InputEvent::kWheel);

    bool takesInput = false;
    // The event value points at takesInput, so setting the variable and sending the same data
    // again delivers the new state.
    eEventValue<bool> data(&takesInput);
    eEvent(18, &data).Send();
    EXPECT_TRUE(app.IsInputBlocked(255));
    workspace.OnKeyDown(key);
    // Still two, the key and the scroll from before: the blocked key never reached the window.
    EXPECT_EQ(taker.inputs, 2);
    takesInput = true;
    eEvent(18, &data).Send();
    EXPECT_FALSE(app.IsInputBlocked(1));
    workspace.OnKeyDown(key);
    EXPECT_EQ(taker.inputs, 3);
    taker.Close();
}

}  // namespace
