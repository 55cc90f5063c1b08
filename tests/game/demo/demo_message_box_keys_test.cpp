// The system message box answered from the keyboard in the demo level: keys
// pushed through the platform's input layer reach the GUI through the game's
// workspace (the desktop's, as a played level's page holds it), frame by
// frame as the program takes them, and click the box's buttons (bound as the
// demo layout binds them).
#include <gtest/gtest.h>

#include <memory>

#include "demo_input_frames.h"
#include "game/gui/gui_game_workspace.h"
#include "demo_road_fixture.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_message_types.h"
#include "game/guikit/guikit_window_registrator.h"
#include "platform/input_push.h"
#include "render/device/screen.h"
#include "tests/game/guikit/actions_test_support.h"
#include "tests/game/guikit/visual_fixture.h"
#include "tests/support/recording_desktop.h"
#include "ui/ui_frame.h"

namespace {

using GuiTest::Counting;

// The desktop of a played level, as the program's page holds it: every key
// goes to the game's workspace, which hands it to the GUI.
class WorkspaceDesktop : public xTest::eRecordingDesktop {
public:
    void OnKeyInput(xUi::xInput::eEvent& event) override
    {
        if (event.flags & xUi::xInput::kUp)
            workspace.OnKeyUp(event);
        else
            workspace.OnKeyDown(event);
    }
    Game::GameWorkspace workspace;
};

// USB usages of the keys.
constexpr uint16_t kUsageY = 28, kUsageN = 17, kUsageEscape = 41;

class DemoMessageBoxKeys : public DemoRoad {
protected:
    void InputFrames(int count) { DemoInputFrames(clock, count); }
    void Tap(uint16_t usage)
    {
        xPlatform::xInputPush::Key(usage, true);
        InputFrames(2);
        xPlatform::xInputPush::Key(usage, false);
        InputFrames(2);
    }

    // "SYSTEM_MSG" of the three buttons, each bound to its answer, as the
    // demo layout has it. The game's own localizer driver serves, the set
    // holding no packed texts: the buttons' keys show as themselves.
    void SetUp() override
    {
        ASSERT_TRUE(ReachLevel()) << tree.Active();
        ASSERT_NE(xRender::screen.HWnd(), nullptr);
        box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::WR_singlet;
        ASSERT_NE(box, nullptr);
        GUI::DriversRegistry::Instance().SetLocalizer("Vh_Localizer");
        std::unique_ptr<GUI::BaseComponent> root = GuiTest::MakeRoot();
        root->AssignName(GUI::MessageBoxDialog::kWindowName);
        int x = 0;
        for (auto [name, answer] : {std::pair{"but_ok", "_SysMsg_OK"}, {"but_yes", "_SysMsg_Yes"}, {"but_not", "_SysMsg_No"}}) {
            GUI::BaseComponent* button = root->CreateChild("BUTTON", name, false, false);
            button->SetPropertyByName("left", GUI::PropertyValue::Int(x += 40));
            button->SetPropertyByName("wants_focus", GUI::PropertyValue::Bool(true));
            button->AddEventAction(GUI::MT_MOUSELCLICK, answer, false);
        }
        GUI::Application& app = GUI::Application::Instance();
        app.GetLoadedWindows().Add(GUI::MessageBoxDialog::kWindowName, std::move(root));
        box->BindVisualWindow(app.GetVisualWindow(GUI::MessageBoxDialog::kWindowName));
        kept_ = xUi::GetDesktop();
        desktop_ = std::make_unique<WorkspaceDesktop>();
        xPlatform::xInputPush::Focus(xRender::screen.HWnd(), true);
        InputFrames(5);
    }
    void TearDown() override
    {
        if (desktop_) {
            desktop_.reset();
            xUi::InstallDesktop(kept_);
        }
        if (!box)
            return;
        box->Close();
        box->BindVisualWindow(nullptr);
        GUI::Application::Instance().UnloadWindows();
    }

    xTest::eManualClock clock;
    GUI::MessageBoxDialog* box = nullptr;

private:
    xUi::eDialog* kept_ = nullptr;
    std::unique_ptr<WorkspaceDesktop> desktop_;
};

TEST_F(DemoMessageBoxKeys, YNAndEscapeAnswerTheBoxThroughItsButtons)
{
    struct Case {
        bool dialog;
        uint16_t usage;
        const char* answer;
        const char* button;
    };
    for (const Case& c : {Case{true, kUsageY, "T_Yes", "but_yes"}, Case{true, kUsageN, "T_No", "but_not"},
                          Case{true, kUsageEscape, "T_No", "but_not"}, Case{false, kUsageY, "T_Ok", "but_ok"}}) {
        Counting& ok = Counting::Get("T_Ok");
        Counting& yes = Counting::Get("T_Yes");
        Counting& no = Counting::Get("T_No");
        if (c.dialog)
            GUI::ShowDialogBox("Leave the level?", "Demo", "T_Yes", "T_No");
        else
            GUI::ShowMessageBox("Saved.", nullptr, "T_Ok");
        InputFrames(2);
        ASSERT_TRUE(box->IsOpened()) << c.answer;
        Tap(c.usage);
        EXPECT_FALSE(box->IsOpened()) << c.answer;
        EXPECT_EQ(ok.runs + yes.runs + no.runs, 1) << c.answer;
        const auto* ran = dynamic_cast<Counting*>(GUI::ActionsManager::Instance().FindAction(c.answer));
        ASSERT_TRUE(ran && ran->source) << c.answer;
        EXPECT_EQ(ran->runs, 1) << c.answer;
        EXPECT_EQ(ran->source->GetName(), c.button) << c.answer;
    }
}

}  // namespace
