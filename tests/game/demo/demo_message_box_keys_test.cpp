// The system message box of the demo layout answered from the keyboard in
// the demo level: keys pushed through the platform's input layer reach the
// GUI through the game's workspace, frame by frame as the program takes them.
#include <gtest/gtest.h>

#include "demo_input_frames.h"
#include "demo_road_fixture.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_window_registrator.h"
#include "platform/input_push.h"
#include "render/device/screen.h"
#include "tests/game/guikit/actions_test_support.h"

namespace {

using GuiTest::Counting;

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

    void SetUp() override
    {
        ASSERT_TRUE(ReachLevel()) << tree.Active();
        ASSERT_NE(xRender::screen.HWnd(), nullptr);
        xPlatform::xInputPush::Focus(xRender::screen.HWnd(), true);
        InputFrames(5);
    }

    xTest::eManualClock clock;
};

TEST_F(DemoMessageBoxKeys, YNAndEscapeAnswerTheBoxThroughItsButtons)
{
    GUI::MessageBoxDialog* box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::WR_singlet;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsVisualWindow());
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
