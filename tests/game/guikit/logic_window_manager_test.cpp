// The logic window manager's registrations, the registrator's one window,
// an unbound logic window's input and the key-click detector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_input_messages_spy.h"
#include "game/guikit/guikit_logic_window_manager.h"
#include "game/guikit/guikit_mouse_click_detector.h"
#include "game/guikit/guikit_window_registrator.h"
#include "tests/game/support/log_capture.h"
#include "visual_fixture.h"

namespace {

// Registers init and release callbacks with a logic window manager and reads this shared list to
// see which ran and in what order. A manager goes one way: registrations first, then
// initialization, which closes the list, then release in reverse. The later tests stand apart from
// it: input to a window without components, the comparison of key events, and a detector that
// turns a key press and release into a mouse click, observed through a message spy.
std::vector<std::string> calls;

// Counts the events that reach its input hook. The static name serves both the registration and
// the constructor, so the manager and the window agree on it.
struct ManagedWindow : GUI::LogicWindow {
    static constexpr const char* kWindowName = "T_MANAGED";
    ManagedWindow() : LogicWindow(kWindowName) {}
    int OnInput(const GUI::InputEvent&) override
    {
        ++inputs;
        return 0;
    }
    int inputs = 0;
};

void InitFirst() { calls.push_back("init first"); }
void ReleaseFirst() { calls.push_back("release first"); }
void InitSecond() { calls.push_back("init second"); }
void ReleaseSecond() { calls.push_back("release second"); }

}  // namespace

namespace {

using Managed = GUI::LogicWindowRegistrator<ManagedWindow>;

class LogicWindowManagerTest : public ::testing::Test {
protected:
    // The list is global and would otherwise carry entries over from an earlier test.
    LogicWindowManagerTest() { calls.clear(); }
    // With false the manager starts empty; with true it brings two registrations of its own, as a
    // later test shows.
    GUI::LogicWindowManager manager{false};
    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
};

TEST_F(LogicWindowManagerTest, InitializeInRegistrationOrderAndReleaseInReverse)
{
    manager.Registrate("T_FIRST", &InitFirst, &ReleaseFirst, nullptr, false);
    manager.Registrate("T_SECOND", &InitSecond, &ReleaseSecond, nullptr, false);
    // The registrator supplies all three callbacks; the getter is what lets the manager find the
    // window by name. This window logs nothing, so it is missing from the list compared at the
    // end.
    manager.Registrate(ManagedWindow::kWindowName, &Managed::WR_Initialize, &Managed::WR_Release, &Managed::WR_Get,
                       false);
    manager.InitializeAll();
    EXPECT_TRUE(manager.IsInitialize());
    ASSERT_NE(Managed::Get(), nullptr);
    EXPECT_EQ(manager.Find("T_MANAGED"), Managed::Get());
    EXPECT_EQ(Managed::Get()->GetName(), "T_MANAGED");
    manager.ReleaseAll();
    EXPECT_EQ(manager.GetState(), GUI::LogicWindowManager::RS_RELEASED);
    // Release also resets the static pointer, so no stale window remains reachable.
    EXPECT_EQ(Managed::WR_singlet, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"init first", "init second", "release second", "release first"}));
}

TEST_F(LogicWindowManagerTest, OnlyAReplaceableNameIsTakenOver)
{
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    manager.Registrate("T_ONCE", &InitFirst, &ReleaseFirst, nullptr, false);
    // Refused because the first registration was not replaceable; its callbacks stay in force.
    manager.Registrate("T_ONCE", &InitSecond, &ReleaseSecond, nullptr, false);
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[0].find("AssertEx(Failed multiply registered LogicWindow 'T_ONCE'!) failed"),
              std::string::npos)
        << errors.Lines()[0];
    EXPECT_NE(errors.Lines().back().find("AssertEx failed, itFind->replace, "), std::string::npos);

    manager.Registrate("T_SWAP", &InitFirst, &ReleaseFirst, nullptr, true);
    manager.Registrate("T_SWAP", &InitSecond, &ReleaseSecond, nullptr, true);
    EXPECT_EQ(manager.GetCount(), 2u);
    manager.InitializeAll();
    // "init first" comes from T_ONCE, which kept its original callbacks, and "init second" from
    // T_SWAP, whose were replaced. Had T_ONCE been taken over, "init second" would appear twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"init first", "init second"}));

    // Registrations are over once the windows are made.
    errors.Clear();
    manager.Registrate("T_LATE", &InitFirst, nullptr, nullptr, false);
    EXPECT_EQ(manager.GetCount(), 2u);
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[0].find("Failed registered LogicWindow 'T_LATE'!"), std::string::npos);
    // An unknown name is asserted and null.
    EXPECT_EQ(manager.Find("T_UNKNOWN"), nullptr);
}

TEST_F(LogicWindowManagerTest, TheProgramsManagerHoldsTheHintAndTheMessageBoxReplaceably)
{
    // At least two, since other code in the program may register windows with this shared manager.
    EXPECT_GE(GUI::LogicWindowManager::Get().GetCount(), 2u);
    GUI::LogicWindowManager own(true);
    EXPECT_EQ(own.GetCount(), 2u);
    own.Registrate("HINT", &InitSecond, &ReleaseSecond, nullptr, true);
    own.Registrate("SYSTEM_MSG", &InitFirst, &ReleaseFirst, nullptr, true);
    // Both names were already taken, so the count stays at 2 and only the callbacks change.
    EXPECT_EQ(own.GetCount(), 2u);
    own.InitializeAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"init second", "init first"}));
}

TEST(LogicWindowInput, AnUnboundWindowPassesEveryEventToItsHook)
{
    // No window of this name is loaded, so there is no root component and the name falls back to
    // the one given.
    ManagedWindow window;
    EXPECT_FALSE(window.IsVisualWindow());
    EXPECT_EQ(window.GetRootComponent(), nullptr);
    EXPECT_EQ(window.GetName(), "T_MANAGED");
    for (const GUI::InputEvent& event : {GuiTest::Press(1, 1), GuiTest::Move(2, 2), GuiTest::Key(28, 1)})
        EXPECT_EQ(window.ProcessInput(event), 0);
    EXPECT_EQ(window.inputs, 3);
}

TEST(InputEventKeys, TheSameKeyIgnoresTheCodesTopByteButNotTheThirdWord)
{
    GUI::InputEvent pattern = GuiTest::Key(28, 0);
    // Without its top byte 0xAB00001C is 0x1C, which is 28, the pattern's code. The pressed flag
    // differs from the pattern's too and does not matter.
    GUI::InputEvent event = GuiTest::Key(0xAB00001C, GUI::InputEvent::kPressed);
    EXPECT_TRUE(GUI::InputEvent::IsSameKey(pattern, event));
    event.extra = 1;
    EXPECT_FALSE(GUI::InputEvent::IsSameKey(pattern, event));
    // Bit 16 lies below the top byte and still counts, so this is another key.
    EXPECT_FALSE(GUI::InputEvent::IsSameKey(pattern, GuiTest::Key(0x0001001C, 0)));
}

// Lists the one message type it wants to hear of, so each call counts as a click.
class ClickCounter : public GUI::InputMessagesSpy {
public:
    ClickCounter() { messageTypes.push_back(GUI::MT_MOUSELCLICK); }
    void OnMessage(int32_t, GUI::BaseComponent*) override { ++clicks; }
    int clicks = 0;
};

class MouseClickDetectorTest : public GuiTest::VisualFixture {
protected:
    MouseClickDetectorTest() { GUI::GetApplication().AddInputMessagesSpy(&counter, true); }
    // The application was given the address of a member, so the spy must be removed before that
    // member is destroyed.
    ~MouseClickDetectorTest() override { GUI::GetApplication().RemoveInputMessagesSpy(&counter); }
    ClickCounter counter;
    GUI::MouseClickDetector detector;
    GUI::InputEvent down = GuiTest::Key(28, GUI::InputEvent::kPressed);
    GUI::InputEvent up = GuiTest::Key(28, GUI::InputEvent::kReleased);
};

TEST_F(MouseClickDetectorTest, APressThenAReleaseIsOneClick)
{
    // The detector returns 2 for an event it takes up and 0 for one it ignores.
    EXPECT_EQ(detector.Process(a, down), 2);
    EXPECT_EQ(detector.Process(a, up), 2);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(MouseClickDetectorTest, AReleaseWithoutAPressOrAfterANullComponentClicksNothing)
{
    EXPECT_EQ(detector.Process(a, up), 0);
    EXPECT_EQ(detector.Process(a, down), 2);
    // A null component makes the detector forget the press, so the release that follows finds
    // nothing to complete.
    EXPECT_EQ(detector.Process(nullptr, down), 0);
    EXPECT_EQ(detector.Process(a, up), 0);
    EXPECT_EQ(counter.clicks, 0);
}

}  // namespace
