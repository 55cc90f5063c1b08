// The GUI's frame step and what the GUI's start-up installs.
#include <gtest/gtest.h>

#include "game/gui/gui_init.h"
#include "game/gui/gui_render.h"
#include "game/guikit/binding/guikit_gui_cursor.h"
#include "game/guikit/binding/guikit_loom_input_driver.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_logic_window.h"

namespace {

// Checks that each RenderGUI() call updates an open window but resizes it only when the screen has
// changed, and that start-up installs the game's own drivers. Both tests initialise the GUI only
// if that has not happened yet, so they run alone or after others in one process.
class Counting : public GUI::LogicWindow {
public:
    Counting() : LogicWindow("T_COUNTING") {}
    void OnResize(int, int) override { ++resizes; }
    void BeforeUpdate(float) override { ++updates; }
    int resizes = 0;
    int updates = 0;
};

TEST(GuiRender, EveryFrameUpdatesAndOnlyAChangedScreenResizes)
{
    if (!Game::IsGUIInitialized())
        Game::InitGUI(false);
    // Runs before the window opens to use up a pending size change, which would otherwise add a
    // resize to the counted frames.
    Game::RenderGUI(0.02f);  // the screen as it is now reaches the GUI
    Counting window;
    window.Open(2, 0);
    const int opened = window.resizes;  // opening tells the size too
    Game::RenderGUI(0.02f);
    Game::RenderGUI(0.02f);
    EXPECT_EQ(window.updates, 2);
    EXPECT_EQ(window.resizes, opened);
    window.Close();
}

TEST(GuiRender, TheStartUpInstallsTheCursorAndTheLocalizer)
{
    if (!Game::IsGUIInitialized())
        Game::InitGUI(false);
    GUI::ICursor* cursor = GUI::GetApplication().GetCursorDriver();
    // The cast gives null for a missing cursor as well as for one of another class, and the
    // assertion stops the test before cursor is dereferenced.
    ASSERT_NE(dynamic_cast<Game::GUICursor*>(cursor), nullptr);
    EXPECT_TRUE(cursor->IsVisible());
    EXPECT_NE(dynamic_cast<Game::GUILocalizer*>(&GUI::DriversRegistry::Instance().GetLocalizer()), nullptr);
    // Compares addresses, so another object of the same class would not pass.
    EXPECT_EQ(&GUI::DriversRegistry::Instance().GetRender(), &Game::GUI_LOOM_Render::Instance());
    GUI::InputDriverInterface& input = GUI::DriversRegistry::Instance().GetInputDriver();
    EXPECT_EQ(input.GetKeyboard(), &Game::GUI_LOOM_Keyboard::Instance());
    EXPECT_EQ(input.GetMouse(), &Game::GUI_LOOM_Mouse::Instance());
}

}  // namespace
