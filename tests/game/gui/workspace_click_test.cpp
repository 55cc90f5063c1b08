// A click pushed through the platform's input layer onto a hidden window
// reaches a GUI button as the program takes it: the window's events, the
// ui and the input devices run, the desktop routes the mouse to the game's
// workspace under the pointer, and the workspace hands it to the GUI.
#include <gtest/gtest.h>

#include <memory>

#include "app/hid_devices.h"
#include "app/hid_dx_mouse.h"
#include "app/hid_mouse.h"
#include "game/gui/gui_game_workspace.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_message_types.h"
#include "render/device/render_device.h"
#include "tests/app/hid_input_fixture.h"
#include "tests/game/guikit/actions_test_support.h"
#include "tests/game/guikit/visual_fixture.h"
#include "ui/ui_frame.h"

namespace {

constexpr const char* kWindowName = "T_CLICK_WINDOW";

// The pointer where the mouse device has it, and the mouse routed as the
// ui's own desktop routes it.
class PointerDesktop : public xTest::eInputDesktop {
public:
    ePoint2Generic<int> MousePosition() const override
    {
        const xHid::eMouse* mouse = xHid::FindDevice<xHid::eMouse>();
        return mouse != nullptr ? mouse->Position() : ePoint2Generic<int>{};
    }
    void OnMouseInput(xUi::xInput::eEvent& event) override { xUi::eDesktop::OnMouseInput(event); }
};

class ClickWindow : public GUI::LogicWindow {
public:
    ClickWindow() : LogicWindow(kWindowName) {}
};

class WorkspaceClick : public xTest::eInputFixture {
protected:
    void SetUp() override
    {
        eInputFixture::SetUp();
        if (IsSkipped())
            return;
        // A 200 x 100 window of one 60 x 24 button at (40, 30).
        std::unique_ptr<GUI::BaseComponent> root = GuiTest::MakeRoot();
        root->AssignName(kWindowName);
        GUI::BaseComponent* made = root->CreateChild("BUTTON", "ok", false, false);
        for (const auto& [property, value] : {std::pair{"left", 40}, {"top", 30}, {"width", 60}, {"height", 24}})
            made->SetPropertyByName(property, GUI::PropertyValue::Int(value));
        made->AddEventAction(GUI::MT_MOUSELCLICK, "T_WorkspaceClick", false);
        GUI::Application& app = GUI::GetApplication();
        app.GetLoadedWindows().Add(kWindowName, std::move(root));
        logic = std::make_unique<ClickWindow>();
        ASSERT_TRUE(logic->Open(2, 0));

        pointer.Size(200, 100);
        workspace = new Game::GameWorkspace(&pointer);
        workspace->Create();
        workspace->Size(200, 100);
        mouse = Added<xHid::eDxMouse>();
    }
    void TearDown() override
    {
        if (logic) {
            logic->Close();
            logic.reset();
            GUI::GetApplication().UnloadWindows();
        }
        eInputFixture::TearDown();
    }

    // Frames as the program runs them: the window's events, the ui, the
    // input devices.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            xPlatform::eWindow::PumpEvents();
            xUi::Update();
            xHid::Update();
        }
    }

    xRender::eHeadlessDevice device;
    PointerDesktop pointer;
    Game::GameWorkspace* workspace = nullptr;  // the desktop's child
    xHid::eDxMouse* mouse = nullptr;
    std::unique_ptr<ClickWindow> logic;
};

TEST_F(WorkspaceClick, ALeftPressAndReleaseOverTheButtonFireItsActionOnce)
{
    GuiTest::Counting& click = GuiTest::Counting::Get("T_WorkspaceClick");
    struct Case {
        int x, y;
        int runs;
    };
    // Over the button, then beside it: only the first is its click.
    uint32_t ms = 1000;
    for (const Case& c : {Case{60, 40, 1}, Case{150, 80, 0}}) {
        click.runs = 0;
        xPlatform::xInputPush::Motion(window.get(), c.x, c.y, 0, 0);
        Frames(2);
        ButtonAt(ms, 1, true, c.x, c.y);
        Frames(2);
        EXPECT_EQ(click.runs, 0) << c.x;  // a press alone is no click
        ButtonAt(ms + 50, 1, false, c.x, c.y);
        Frames(2);
        EXPECT_EQ(click.runs, c.runs) << c.x;
        if (c.runs == 1) {
            ASSERT_NE(click.source, nullptr);
            EXPECT_EQ(click.source->GetName(), "ok");
        }
        mouse->ResetDoubleClick(true);
        ms += 10000;
    }
}

}  // namespace
