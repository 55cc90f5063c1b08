// The window stack: order by layer, the top window, exclusive windows, the
// passes, the stash; and the table of loaded windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_stack_window.h"
#include "tests/game/support/log_capture.h"
#include "visual_fixture.h"

namespace {

// A logic window that writes what happens to it into a shared journal.
class Journaled : public GUI::LogicWindow {
public:
    // The journal is held by reference, so it must outlive the window. Several windows share one
    // journal, which is how a test sees the order of calls between windows and not just within
    // one.
    Journaled(const char* name, std::vector<std::string>& journal) : LogicWindow(name), journal_(journal) {}
    void OnOpen() override { Note("open"); }
    void OnClose() override { Note("close"); }
    void OnBecameTop() override { Note("top"); }
    void OnLostTop() override { Note("covered"); }
    // The returned answer is 0 unless a test changes it, meaning the window did not use the event.
    // The journal entry is written either way, so a call shows up even when the event passes on.
    int OnInput(const GUI::InputEvent&) override
    {
        Note("input");
        return answer;
    }
    void BeforeUpdate(float) override { Note("update"); }
    void BeforeDraw(float) override { Note("draw"); }
    int answer = 0;

private:
    void Note(const char* what) { journal_.push_back(GetLayoutName() + " " + what); }
    std::vector<std::string>& journal_;
};

// The journal is declared before the windows that refer to it. Members are destroyed in reverse
// order, so it is still there while the windows go.
class StackWindowTest : public ::testing::Test {
protected:
    // Emptying the journal on each read makes the next expectation cover just the calls since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    // Lists the windows as the stack keeps them, front window first.
    std::vector<GUI::LogicWindow*> Order() const
    {
        std::vector<GUI::LogicWindow*> order;
        for (const GUI::StackEntry& entry : stack.GetEntries())
            order.push_back(entry.window);
        return order;
    }

    std::vector<std::string> journal;
    GUI::StackWindow stack;
    Journaled a{"T_A", journal};
    Journaled b{"T_B", journal};
    Journaled c{"T_C", journal};
    Journaled hint{"T_HINT", journal};
};

TEST_F(StackWindowTest, AnExclusiveWindowInFrontTakesInputAndUpdatesAlone)
{
    stack.Push(&a, 2, 0);
    // A window pushed on an empty stack hears that it is top before it hears that it is open.
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_A top", "T_A open"}));
    // A smaller layer number lies further in front, so layer 1 goes ahead of layer 2 although it
    // came later.
    stack.Push(&b, 1, GUI::StackEntry::kExclusive);
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&b, &a}));
    EXPECT_EQ(stack.GetTop(), &b);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_A covered", "T_B top", "T_B open"}));

    // B itself answers 0, yet the stack reports 2: an exclusive window stops the event whatever it
    // answers, and A gets no input.
    EXPECT_EQ(stack.ProcessEvent(GUI::InputEvent()), 2);
    stack.Update(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_B input", "T_B update"}));

    // A window that asks for updates while covered gets them; one that only
    // is exclusive does not.
    stack.Push(&c, 3, GUI::StackEntry::kExclusive | GUI::StackEntry::kUpdateCovered);
    Take();
    stack.Update(0.1f);
    // Updates run from front to back. A, in layer 2 without flags, gets none, while C behind it in
    // layer 3 does, so being covered is decided for each window and does not end the pass.
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_B update", "T_C update"}));
}

TEST_F(StackWindowTest, WindowsAreDrawnBackToFront)
{
    // Drawing needs bound windows with a root.
    auto root = GuiTest::MakeRoot();
    GUI::VisualWindow visual(root.get());
    a.BindVisualWindow(&visual);
    b.BindVisualWindow(&visual);
    hint.BindVisualWindow(&visual);
    // The pushes leave the front to back order hint, B, A. Drawing runs the other way so that
    // front windows paint over the ones behind, and the exclusive B does not keep A from being
    // drawn.
    stack.Push(&a, 2, 0);
    stack.Push(&b, 1, GUI::StackEntry::kExclusive);
    stack.Push(&hint, 0, 0);
    Take();
    stack.Render(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_A draw", "T_B draw", "T_HINT draw"}));
    // The windows are fixture members and outlive the local visual window and root. They are
    // closed while still bound and then unbound, so that none keeps a pointer to a destroyed
    // object.
    stack.Clear();
    for (Journaled* window : {&a, &b, &hint})
        window->BindVisualWindow(nullptr);
}

TEST_F(StackWindowTest, AHintWindowLiesInFrontButIsNeverTopNorGivenInput)
{
    stack.Push(&a, 2, 0);
    Take();
    // Layer 0 marks a hint: it lies ahead of every other layer used here, but A stays top and is
    // not told that it was covered.
    stack.Push(&hint, 0, 0);
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&hint, &a}));
    EXPECT_EQ(stack.GetTop(), &a);
    EXPECT_TRUE(Take().empty());  // no opening of its own
    stack.ProcessEvent(GUI::InputEvent());
    stack.Update(0.1f);
    // The hint is skipped for input but not for updates, where it comes first as the front window.
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_A input", "T_HINT update", "T_A update"}));
    // Cleared, it goes without a word.
    stack.Clear();
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_A covered", "T_A close"}));
    EXPECT_FALSE(stack.HasTop());
    EXPECT_TRUE(stack.GetEntries().empty());
}

TEST_F(StackWindowTest, RemovingTheTopMakesTheNextOneTop)
{
    stack.Push(&a, 2, 0);
    stack.Push(&b, 2, 0);
    // Within one layer the newest window goes in front.
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&b, &a}));
    Take();
    stack.Remove(&b);
    // The old top hears that it is covered and then closed before the next window hears that it is
    // top, so at no point do two windows believe they are top.
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_B covered", "T_B close", "T_A top"}));
    EXPECT_EQ(stack.GetTop(), &a);
    stack.Remove(&b);  // not open: nothing
    stack.Remove(nullptr);
    EXPECT_TRUE(Take().empty());
    stack.Remove(&a);
    EXPECT_FALSE(stack.HasTop());
    // Looking up a window that is not on the stack gives an entry with the null layer, which is
    // how absence is told.
    EXPECT_EQ(stack.FindEntry(&a).layer, GUI::StackEntry::kNullLayer);
}

TEST_F(StackWindowTest, AnOpenWindowMovesWithoutOpeningAgain)
{
    stack.Push(&a, 2, 0);
    stack.Push(&b, 2, 0);
    Take();
    // Pushing an open window again changes its layer and place. Moving A from layer 2 to 1 brings
    // it ahead of B, and the journal shows the change of top but no close or open.
    stack.Push(&a, 1, 0);
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&a, &b}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_B covered", "T_A top"}));
    stack.Push(&a, 1, 0);  // the top again: nothing
    EXPECT_TRUE(Take().empty());
    // Behind an exclusive window of its own layer it opens without becoming top.
    stack.Push(&b, 1, GUI::StackEntry::kExclusive);
    Take();
    // A new window would normally go to the front of its layer. Here B is exclusive in the same
    // layer, so C lands behind B but still ahead of the older A.
    stack.Push(&c, 1, 0);
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&b, &c, &a}));
    EXPECT_EQ(stack.GetTop(), &b);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_C open"}));
}

TEST_F(StackWindowTest, AWindowOpenedBehindAnExclusiveOneOfASmallerLayerIsNotTop)
{
    stack.Push(&b, 1, GUI::StackEntry::kExclusive);
    Take();
    // Behind the box it opens, takes no input and leaves the top to the box.
    stack.Push(&a, 2, 0);
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&b, &a}));
    EXPECT_EQ(stack.GetTop(), &b);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_A open"}));
    // Being exclusive does not help C to the top, since it lies in layer 3 behind B.
    stack.Push(&c, 3, GUI::StackEntry::kExclusive);
    EXPECT_EQ(stack.GetTop(), &b);
    Take();
    stack.Remove(&b);
    // With B gone the frontmost window becomes top: A in layer 2, not the exclusive C in layer 3.
    EXPECT_EQ(stack.GetTop(), &a);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_B covered", "T_B close", "T_A top"}));
    stack.Clear();
}

TEST_F(StackWindowTest, TheStashAndAnEmptyStack)
{
    EXPECT_EQ(stack.ProcessEvent(GUI::InputEvent()), 0);
    // Nothing has been saved yet, so there is nothing to restore.
    EXPECT_FALSE(stack.RestoreWindows());
    stack.Push(&a, 2, 0);
    stack.Push(&b, 1, 0);
    EXPECT_TRUE(stack.SaveWindows());
    // A second save is refused while a stash exists, so the first one is not overwritten.
    EXPECT_FALSE(stack.SaveWindows());
    stack.Clear();
    EXPECT_TRUE(stack.GetEntries().empty());
    EXPECT_TRUE(stack.RestoreWindows());
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&b, &a}));
    EXPECT_EQ(stack.GetTop(), &b);
    EXPECT_TRUE(stack.RestoreWindows());  // the stash is kept
    // Restoring over windows that are already open leaves one entry each, in the same order.
    EXPECT_EQ(Order(), (std::vector<GUI::LogicWindow*>{&b, &a}));
    EXPECT_EQ(stack.FindWindowByName("T_A"), &a);
    // The stack looks up names with exact case, unlike the table of loaded windows below.
    EXPECT_EQ(stack.FindWindowByName("t_a"), nullptr);

    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    stack.Dump();
    // Four lines are the heading, one line for each of the two windows with the front one first,
    // and the closing rule.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_NE(log.Lines()[0].find("] ==================== Windows Stack ===================="), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("] T_B\r\n"), std::string::npos);
    EXPECT_NE(log.Lines()[3].find("] ======================================================="), std::string::npos);
    stack.Clear();
}

TEST_F(StackWindowTest, AWindowUsedByItsVisualWindowGoesNoFurther)
{
    auto root = GuiTest::MakeRoot();
    GUI::VisualWindow visual(root.get());
    a.BindVisualWindow(&visual);
    stack.Push(&b, 2, 0);
    stack.Push(&a, 2, 0);
    Take();
    // A move over the root is used by the window: B never hears of it.
    EXPECT_EQ(stack.ProcessEvent(GuiTest::Move(5, 5)), 2);
    // A's own handler is not called either: its visual window is asked first and has used the
    // event.
    EXPECT_TRUE(Take().empty());
    // A key nobody handles passes on to B.
    EXPECT_EQ(stack.ProcessEvent(GuiTest::Key(30, GUI::InputEvent::kReleased)), 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T_A input", "T_B input"}));
    stack.Clear();
    a.BindVisualWindow(nullptr);
}

// The table is built on the stack and must therefore be declared after it; it is also destroyed
// first.
class LoadedWindows : public ::testing::Test {
protected:
    GUI::StackWindow stack;
    GUI::LoadedWindowsTable table{stack};
};

TEST_F(LoadedWindows, FoundByNameInAnyCaseAndFullAtSixtyFour)
{
    // The control classes have to be registered before a PANEL can be created by name.
    GuiTest::RegisterControls();
    auto root = GUI::GetApplication().CreateComponent("PANEL");
    // The raw pointer is taken before the root is moved into the table, so the tests can still
    // compare against it.
    GUI::BaseComponent* mainMenu = root.get();
    // Add gives the index of the new window, counting from 0.
    EXPECT_EQ(table.Add("MainMenu", std::move(root)), 0);
    ASSERT_NE(table.Find("mainmenu"), nullptr);
    EXPECT_EQ(table.Find("mainmenu")->GetRoot(), mainMenu);
    EXPECT_EQ(mainMenu->GetWindow(), table.Find("MAINMENU"));
    EXPECT_EQ(table.Find(""), nullptr);
    EXPECT_EQ(table.Find("other"), nullptr);

    // With the main menu at index 0, indexes 1 to 63 fill the table to its 64 places.
    for (int i = 1; i < 64; ++i)
        ASSERT_EQ(table.Add("w" + std::to_string(i), GUI::GetApplication().CreateComponent("PANEL")), i);
    // The recorder has to exist before the overflowing call to catch its report. That call gives
    // -1, reports once and leaves the count at 64.
    ReportRecorder reports;
    EXPECT_EQ(table.Add("w64", GUI::GetApplication().CreateComponent("PANEL")), -1);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("StackArray<64>: overflow 65"), std::string::npos);
    EXPECT_EQ(table.GetCount(), 64u);
}

TEST_F(LoadedWindows, ClearingClosesTheStackFirst)
{
    GuiTest::RegisterControls();
    std::vector<std::string> journal;
    Journaled window("T_LOADED", journal);
    table.Add("T_LOADED", GUI::GetApplication().CreateComponent("PANEL"));
    window.BindVisualWindow(table.Find("T_LOADED"));
    stack.Push(&window, 2, 0);
    // The logic window is still open on the stack and bound to a window of the table. Closing the
    // stack first lets it hear its close while that visual window still exists.
    table.Clear();
    EXPECT_EQ(journal.back(), "T_LOADED close");
    EXPECT_FALSE(stack.Contains(&window));
    EXPECT_EQ(table.GetCount(), 0u);
    window.BindVisualWindow(nullptr);
}

}  // namespace
