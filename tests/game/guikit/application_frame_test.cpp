// The application's frame: the update order, the render's answers, input
// blocks and the cursor, the cursor swap, and localization that fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_input_event.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_stack_window.h"
#include "recording_drivers.h"
#include "tests/game/support/log_capture.h"
#include "visual_fixture.h"

namespace {

using GuiTest::Journal;

// A window that notes its update and its input.
class NotingWindow : public GUI::LogicWindow {
public:
    NotingWindow(const char* name, Journal& journal) : LogicWindow(name), journal_(journal) {}
    void BeforeUpdate(float) override { journal_.push_back("window update"); }
    int OnInput(const GUI::InputEvent&) override
    {
        journal_.push_back("window input");
        // 2 is told apart from the 1 that ProcessInput answers for swallowed input, so a test can
        // see whether the window got the event.
        return 2;
    }

private:
    Journal& journal_;
};

// The application outlives every test: its cursor must too.
Journal& CursorJournal()
{
    static Journal journal;
    return journal;
}
GuiTest::RecordingCursor& FirstCursor()
{
    // The constructor argument calls CursorJournal first, so the journal is constructed before the
    // cursor and destroyed after it.
    static GuiTest::RecordingCursor cursor(CursorJournal(), "first");
    return cursor;
}
GuiTest::RecordingCursor& SecondCursor()
{
    static GuiTest::RecordingCursor cursor(CursorJournal(), "second");
    return cursor;
}

class ApplicationFrame : public ::testing::Test {
protected:
    // The application is shared by the tests, so each starts with no open window and the first
    // cursor installed. The journal is cleared last because the swap itself may write to it.
    ApplicationFrame()
    {
        app.CloseAllWindows();
        app.SetCursorDriver(&FirstCursor());
        CursorJournal().clear();
    }
    // Runs while the members still live, so the windows are closed before window and journal go.
    // The mask ~0u lifts every block bit a test left set.
    ~ApplicationFrame() override
    {
        app.CloseAllWindows();
        app.RemoveInputBlock(~0u);
    }

    // Declared first because the drivers and the window write to it; members are destroyed in
    // reverse order, so it goes last.
    Journal journal;
    GuiTest::Installed drivers{journal};
    GUI::Application& app = GUI::GetApplication();
    NotingWindow window{"T_FRAME", journal};
};

TEST_F(ApplicationFrame, UpdateRunsTheDevicesSoundRenderThenTheWindows)
{
    window.Open(2, 0);
    // Opening may leave notes of its own; what counts is the one frame below.
    journal.clear();
    app.Update(0.02f);
    EXPECT_EQ(journal, (Journal{"keyboard", "mouse", "sound", "render update", "window update"}));
}

TEST_F(ApplicationFrame, RenderAnswersFalseWhenAnyOfItsThreePartsDoes)
{
    struct Case {
        bool begin, cursor, end, drawn;
    };
    // One false at a time: begin, cursor draw or end each turns the answer to false by itself.
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, true, false},
                          Case{true, true, false, false}}) {
        drivers.render.beginAnswer = c.begin;
        drivers.render.endAnswer = c.end;
        FirstCursor().drawAnswer = c.cursor;
        journal.clear();
        CursorJournal().clear();
        EXPECT_EQ(app.Render(0.02f), c.drawn) << c.begin << c.cursor << c.end;
        // Every part runs whatever the others answered.
        EXPECT_EQ(journal, (Journal{"begin", "end"}));
        EXPECT_EQ(CursorJournal(), (Journal{"first draw"}));
    }
    // The cursor is static, so a false answer left in it would reach later tests.
    FirstCursor().drawAnswer = true;
}

TEST_F(ApplicationFrame, BlocksSwallowInputAndAMoveReachesTheCursorFirst)
{
    window.Open(2, 0);
    app.AddInputBlock(1);
    app.AddInputBlock(2);
    app.RemoveInputBlock(1);
    EXPECT_FALSE(app.IsInputBlocked(1));
    EXPECT_TRUE(app.IsInputBlocked(2));
    app.RemoveInputBlock(2);

    // Nothing blocked: the window takes the key.
    journal.clear();
    EXPECT_EQ(app.ProcessInput(GuiTest::Key(30, GUI::InputEvent::kPressed)), 2);
    EXPECT_EQ(journal, (Journal{"window input"}));

    // The game's mask 255 swallows keys, buttons and moves alike.
    app.AddInputBlock(255);
    journal.clear();
    EXPECT_EQ(app.ProcessInput(GuiTest::Key(30, GUI::InputEvent::kPressed)), 1);
    EXPECT_EQ(app.ProcessInput(GuiTest::Press(5, 5)), 1);
    EXPECT_EQ(app.ProcessInput(GuiTest::Move(7, 9)), 1);
    EXPECT_TRUE(journal.empty());
    // The swallowed move still moved the cursor.
    EXPECT_EQ(CursorJournal(), (Journal{"first move 7,9"}));
    app.RemoveInputBlock(255);

    // Bit 5 blocks moves only.
    app.AddInputBlock(32);
    // 32 is bit 5. The move is swallowed with 1 while the press gets through to the window and
    // returns its 2; the block itself is lifted by the fixture's destructor.
    EXPECT_EQ(app.ProcessInput(GuiTest::Move(1, 1)), 1);
    EXPECT_EQ(app.ProcessInput(GuiTest::Press(1, 1)), 2);
}

TEST_F(ApplicationFrame, ASwapCarriesTheCursorsNameAndVisibilityOver)
{
    FirstCursor().SetCursor("cursor_simple");
    FirstCursor().Show();
    CursorJournal().clear();
    app.SetCursorDriver(&FirstCursor());  // the current one: nothing
    EXPECT_TRUE(CursorJournal().empty());

    app.SetCursorDriver(&SecondCursor());
    // The old cursor is hidden first, then the new one gets the name and is shown after that, so
    // it already has its name when it appears.
    EXPECT_EQ(CursorJournal(), (Journal{"first hide", "second set cursor_simple", "second show"}));
    EXPECT_EQ(app.GetCursorDriver(), &SecondCursor());
    EXPECT_TRUE(SecondCursor().IsVisible());

    // A hidden cursor without a name carries nothing.
    SecondCursor().Hide();
    SecondCursor().SetCursor("");
    CursorJournal().clear();
    app.SetCursorDriver(&FirstCursor());
    EXPECT_EQ(CursorJournal(), (Journal{"second hide"}));
}

// Localizes "#" texts to "loc:" ones and fails on "#bad".
class FailingLocalizer : public GUI::LocalizerInterface {
public:
    // Rewrites the text in place: "#later" loses its first character and becomes "loc:later". The
    // result no longer starts with '#', so a second pass leaves it alone.
    bool Localize(string& text) override
    {
        // Tested before the general rule, which would otherwise turn it into "loc:bad".
        if (text == "#bad")
            throw std::runtime_error("no such key");
        if (!text.empty() && text[0] == '#')
            text = "loc:" + text.substr(1);
        return true;
    }
};

// The failing localizer selected while it lives.
class SelectedLocalizer {
public:
    SelectedLocalizer()
    {
        GUI::DriversRegistry& registry = GUI::DriversRegistry::Instance();
        registry.RegisterLocalizer("test_failing_localizer", &localizer_);
        registry.SetLocalizer("test_failing_localizer");
    }
    // Selects the default again while localizer_ still exists, since the destructor body runs
    // before the members are destroyed.
    ~SelectedLocalizer() { GUI::DriversRegistry::Instance().SetLocalizer("default_localizer"); }
    // A copy's destructor would switch the localizer back while the original still needs it.
    SelectedLocalizer(const SelectedLocalizer&) = delete;
    SelectedLocalizer& operator=(const SelectedLocalizer&) = delete;

private:
    FailingLocalizer localizer_;
};

TEST_F(ApplicationFrame, AFailingLocalizationIsReportedAndTakenBackWhole)
{
    SelectedLocalizer selected;
    auto root = GuiTest::MakeRoot();
    auto* first = GuiTest::AddPanel(*root, "first", 0, 0, 5, 5);
    auto* second = GuiTest::AddPanel(*root, "second", 0, 0, 5, 5);
    const int32_t hint = GUI::PropertyIdTable::Instance().GetId("hint");
    first->SetProperty(hint, GUI::PropertyValue::String("#good"), false);
    second->SetProperty(hint, GUI::PropertyValue::String("#bad"), false);

    ReportRecorder reports;
    app.Localize(root.get());
    // One text that throws undoes the whole pass: first must read "#good" and not "loc:good",
    // though its own text was fine.
    EXPECT_EQ(first->GetPropertyValue(hint).stringValue, "#good");
    ASSERT_EQ(reports.lines.size(), 1u);
    // The report names the component passed to Localize, here root, not the control whose text
    // failed.
    EXPECT_EQ(reports.lines[0], "GUI/Application(0) : GUI localization error: window: root, control: root; \nno such key");

    second->SetProperty(hint, GUI::PropertyValue::String("#fine"), false);
    // Localizing second alone covers that component, so first keeps its raw text.
    app.Localize(second);
    EXPECT_EQ(second->GetPropertyValue(hint).stringValue, "loc:fine");
    EXPECT_EQ(first->GetPropertyValue(hint).stringValue, "#good");
}

TEST_F(ApplicationFrame, APendingLocalizationRunsOnTheTopWindowAtTheNextUpdate)
{
    SelectedLocalizer selected;
    auto root = GuiTest::MakeRoot();
    root->AssignName("T_PENDING");  // a window's root bears its name
    auto* later = GuiTest::AddPanel(*root, "later", 0, 0, 5, 5);
    app.GetLoadedWindows().Add("T_PENDING", std::move(root));
    GUI::LogicWindow pending("T_PENDING");
    pending.Open(2, 0);  // opening localizes the root: nothing to do yet
    const int32_t hint = GUI::PropertyIdTable::Instance().GetId("hint");
    later->SetProperty(hint, GUI::PropertyValue::String("#later"), false);

    // With false the name is just stored. The next Update localizes that control of the top window
    // and empties the name again.
    app.SetPendingLocalization("later", false);
    EXPECT_EQ(app.GetPendingLocalization(), "later");
    EXPECT_EQ(later->GetPropertyValue(hint).stringValue, "#later");
    app.Update(0.02f);
    EXPECT_EQ(later->GetPropertyValue(hint).stringValue, "loc:later");
    EXPECT_EQ(app.GetPendingLocalization(), "");

    // Asked for now, a pending name is localized at once.
    later->SetProperty(hint, GUI::PropertyValue::String("#now"), false);
    app.SetPendingLocalization("later", false);
    // The empty name with true runs the request already stored instead of replacing it.
    app.SetPendingLocalization("", true);
    EXPECT_EQ(later->GetPropertyValue(hint).stringValue, "loc:now");
    pending.Close();
    app.GetLoadedWindows().Clear();
}

}  // namespace
