// A visual window's routing of keys, hover, clicks, drags and the wheel, and
// its focus order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions_test_support.h"
#include "visual_fixture.h"

namespace {

using GUI::InputEvent;
using GuiTest::Key;
using GuiTest::Move;
using GuiTest::Press;
using GuiTest::Release;

// What the window tells its listeners, and what reaches a component's input.
struct Journal : GUI::IWindowAction, GUI::InputControlSubscriber {
    // Both interfaces name their hover calls alike; the input forms stay.
    using GUI::InputControlSubscriber::OnMouseEnter;
    using GUI::InputControlSubscriber::OnMouseExit;
    // Lines with a component's name come from the window's listener calls; "key", "release" and
    // "drag" come from the input of a component the journal was subscribed to.
    void OnMouseEnter(GUI::BaseComponent* c) override { lines.push_back("enter " + c->GetName()); }
    void OnMouseExit(GUI::BaseComponent* c) override { lines.push_back("exit " + c->GetName()); }
    void OnClick(GUI::BaseComponent* c) override { lines.push_back("click " + c->GetName()); }
    void OnDoubleClick(GUI::BaseComponent* c) override { lines.push_back("double " + c->GetName()); }
    int OnKeyDown(const InputEvent& event) override
    {
        lines.push_back(event.Has(InputEvent::kRepeat) ? "key again" : "key");
        return 0;
    }
    void OnRelease(const InputEvent&) override { lines.push_back("release"); }
    void OnBeginDrag(const InputEvent&) override { lines.push_back("drag"); }
    // Empties the journal as it reads it, so that the next check sees just what happened in
    // between.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

class VisualWindowTest : public GuiTest::VisualFixture {
protected:
    // This brings the window's own reports only. A test that wants key, release or drag lines must
    // also subscribe the journal to a component.
    void SetUp() override { window.AddListener(&journal); }
    Journal journal;
};

// The delay has to be exceeded, not just reached. Four updates of 0.125 s add up to exactly 0.5 s,
// as 0.125 has an exact binary form, and give nothing; the fifth makes 0.625 s and brings the
// first repetition, and the sixth and seventh bring one each.
TEST_F(VisualWindowTest, AHeldKeyRepeatsAfterHalfASecondThenEveryUpdate)
{
    // No component has the focus here, and the key still arrives at the root, so that is where the
    // journal listens.
    root->AsVisualComponent()->AddInputSubscriber(&journal);
    EXPECT_EQ(window.ProcessInput(Key(30, InputEvent::kPressed)), 0);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"key"}));
    for (int i = 0; i < 4; ++i)
        window.Update(0.125f);  // 0.5 s: not past the delay yet
    EXPECT_TRUE(journal.Take().empty());
    for (int i = 0; i < 3; ++i)
        window.Update(0.125f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"key again", "key again", "key again"}));
    window.Update(2.0f);  // one repetition per update however long it took
    EXPECT_EQ(journal.Take().size(), 1u);
    // The release ends the repetition: a whole second afterwards, well over the delay, adds no
    // line.
    window.ProcessInput(Key(30, InputEvent::kReleased));
    window.Update(1.0f);
    EXPECT_TRUE(journal.Take().empty());
    // The journal is a member of the derived fixture and is destroyed before the root, so the root
    // must not keep a pointer to it.
    root->AsVisualComponent()->RemoveInputSubscriber(&journal);
}

// The root does not want the focus, so the walk has two stops. The press goes to a; 0.75 s is past
// the delay and counts as one repetition, to b; after that even a 0.1 s update repeats, and the
// walk comes round to a.
TEST_F(VisualWindowTest, HoldingTabMovesTheFocusAtThePressAndEachRepetitionUnlessDisabled)
{
    window.ProcessInput(Key(InputEvent::kTabKey, InputEvent::kPressed));
    EXPECT_TRUE(window.IsFocusedName("a"));
    window.Update(0.75f);
    EXPECT_TRUE(window.IsFocusedName("b"));
    window.Update(0.1f);
    EXPECT_TRUE(window.IsFocusedName("a"));  // wrapped
    window.SetTabDisabled(true);
    window.ProcessInput(Key(InputEvent::kTabKey, InputEvent::kPressed));
    window.Update(0.75f);
    EXPECT_TRUE(window.IsFocusedName("a"));
}

TEST_F(VisualWindowTest, PressOnOneReleaseOnAnotherMakesNoClick)
{
    a->AddInputSubscriber(&journal);
    a->SetPropertyByName("can_drag", GUI::PropertyValue::Bool(false));  // else the move drags it
    window.ProcessInput(Move(20, 15));
    window.ProcessInput(Press(20, 15));
    window.ProcessInput(Move(110, 15));
    window.ProcessInput(Release(110, 15));
    // The journal listens to the input of a alone, so "release" shows that the component pressed
    // gets the release even when the pointer is over b by then. No "click" line follows for either
    // of them.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"enter a", "exit a", "enter b", "release"}));
    EXPECT_EQ(window.GetHovered(), b);
    // Neither the press on a nor the release on b moved the focus; it comes with a completed
    // click, as the next test shows.
    EXPECT_EQ(window.GetFocused(), nullptr);
    a->RemoveInputSubscriber(&journal);
}

TEST_F(VisualWindowTest, AClickFiresTheClickEventAndTakesTheFocus)
{
    // The counter and the event action are tied together by the name, which has to be the same in
    // both calls.
    GuiTest::Counting& clicked = GuiTest::Counting::Get("T_VwClick");
    a->AddEventAction(GUI::MT_MOUSELCLICK, "T_VwClick", false);
    window.ProcessInput(Press(20, 15));
    // 2 is the result for an event that was taken up; the wheel test shows 0 and 1 as well.
    EXPECT_EQ(window.ProcessInput(Release(20, 15)), 2);
    EXPECT_EQ(clicked.runs, 1);
    EXPECT_EQ(clicked.source, a);
    // No move came before the press, so the press itself brought the hover up to date and reported
    // "enter a" ahead of the click.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"enter a", "click a"}));
    EXPECT_TRUE(window.IsFocusedName("a"));
    // The window's record of the focus and the component's own flag are kept apart, so both are
    // checked.
    EXPECT_TRUE(a->IsFocused());
}

// The second press arrives as an event with both the double click and the pressed flag. It fires
// the double click at once, and the release after it must not count as another click: four events
// give one click and one double. The suppression lasts for that release alone, so a further press
// and release bring the clicks to 2.
TEST_F(VisualWindowTest, ADoubleClickIsNotFollowedByASingleClick)
{
    GuiTest::Counting& clicked = GuiTest::Counting::Get("T_VwClick2");
    GuiTest::Counting& doubled = GuiTest::Counting::Get("T_VwDouble");
    a->AddEventAction(GUI::MT_MOUSELCLICK, "T_VwClick2", false);
    a->AddEventAction(GUI::MT_MOUSELDBLCLICK, "T_VwDouble", false);
    window.ProcessInput(Press(20, 15));
    window.ProcessInput(Release(20, 15));
    window.ProcessInput(GuiTest::Mouse(InputEvent::kDoubleClick | InputEvent::kPressed, 20, 15));
    window.ProcessInput(Release(20, 15));
    EXPECT_EQ(clicked.runs, 1);
    EXPECT_EQ(doubled.runs, 1);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"enter a", "click a", "double a"}));
    // The next press and release click again.
    window.ProcessInput(Press(20, 15));
    window.ProcessInput(Release(20, 15));
    EXPECT_EQ(clicked.runs, 2);
}

// The first half holds the button and moves over a with dragging forbidden; the second half does
// the same with dragging allowed. The hover and the press are set up anew for the second half,
// since the release ended the first.
TEST_F(VisualWindowTest, ADragStartsOnlyFromAComponentThatMayBeDragged)
{
    a->AddInputSubscriber(&journal);
    a->SetPropertyByName("can_drag", GUI::PropertyValue::Bool(false));
    window.ProcessInput(Press(20, 15));
    // x takes the values 21, 31, 41 and 51, which all lie on a, as it starts at 10 and is 50 wide.
    for (int x = 21; x < 60; x += 10)
        window.ProcessInput(Move(x, 15));
    EXPECT_EQ(window.GetDragged(), nullptr);
    window.ProcessInput(Release(60, 15));
    a->SetPropertyByName("can_drag", GUI::PropertyValue::Bool(true));
    // Drops the lines of the first half, so that the count at the end covers the allowed drag
    // alone.
    journal.Take();
    window.ProcessInput(Move(20, 15));
    window.ProcessInput(Press(20, 15));
    // Five pixels from the press are enough to start the drag.
    window.ProcessInput(Move(25, 15));
    EXPECT_EQ(window.GetDragged(), a);
    window.ProcessInput(Move(30, 15));
    window.ProcessInput(Release(30, 15));
    EXPECT_EQ(window.GetDragged(), nullptr);
    // The drag is announced when it begins and not again for the second move, to x = 30.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "drag"), 1);
    a->RemoveInputSubscriber(&journal);
}

// Shows the three results of ProcessInput side by side: 0 when nothing took the event, 2 when it
// was taken up, 1 when its kind is ignored.
TEST_F(VisualWindowTest, WheelAndIgnoredKinds)
{
    // No move has been made yet, so the wheel has no component to go to.
    InputEvent nothingHovered;
    nothingHovered.kind = InputEvent::kWheel;
    EXPECT_EQ(window.ProcessInput(nothingHovered), 0);
    window.ProcessInput(Move(20, 15));
    InputEvent wheel;
    wheel.kind = InputEvent::kWheel;
    EXPECT_EQ(window.ProcessInput(wheel), 2);
    // The kinds are bits of one mask. Mouse events are not in it, so the move at the end still
    // gives 2 while the key and the wheel give 1.
    window.SetIgnoredKinds(InputEvent::kKey | InputEvent::kWheel);
    EXPECT_EQ(window.ProcessInput(wheel), 1);
    EXPECT_EQ(window.ProcessInput(Key(30, InputEvent::kPressed)), 1);
    EXPECT_EQ(window.ProcessInput(Move(110, 15)), 2);
}

// The limit silences the reports, not the tracking. Nothing is pressed, so the listener hears of
// neither panel, yet the window knows that the pointer ended over b.
TEST_F(VisualWindowTest, HoverReportsCanBeLimitedToThePressedComponent)
{
    // This flag travels in the same mask as the event kinds, so a later SetIgnoredKinds without it
    // lifts the limit.
    window.SetIgnoredKinds(GUI::VisualWindow::kPressedHoverOnly);
    window.ProcessInput(Move(20, 15));
    window.ProcessInput(Move(110, 15));
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(window.GetHovered(), b);
}

TEST_F(VisualWindowTest, TheFocusWalkWrapsOnceAndSkipsWhatCannotTakeIt)
{
    // Activating the window gives the focus to the first component that can take it.
    window.Activate();
    EXPECT_TRUE(window.IsFocusedName("a"));
    b->SetPropertyByName("active", GUI::PropertyValue::Bool(false));
    // With b inactive the walk passes it, comes back to a and stops there instead of going round
    // for ever.
    window.FocusNext();  // the only eligible one is focused already
    EXPECT_TRUE(window.IsFocusedName("a"));
    b->SetPropertyByName("active", GUI::PropertyValue::Bool(true));
    // Backwards from a, the first stop, the walk wraps to b, the last.
    window.FocusPrev();
    EXPECT_TRUE(window.IsFocusedName("b"));
    // An unknown name is not ignored: it clears the focus, both the window's index and the flag of
    // b.
    window.SetFocusedComponentByName("nobody");
    EXPECT_EQ(window.GetFocusedIndex(), -1);
    EXPECT_FALSE(b->IsFocused());
    // Without a focus the backward walk starts from the end, hence b.
    window.FocusPrev();
    EXPECT_TRUE(window.IsFocusedName("b"));
    window.Deactivate();
    EXPECT_EQ(window.GetFocused(), nullptr);
}

// Moves, hides, adds and removes between events, each after a refresh of
// the tree, so that what the window keeps of the tree must follow them.
TEST_F(VisualWindowTest, TheHoverFollowsTheTreeChangedBetweenEvents)
{
    using Change = void (*)(GUI::BaseComponent& root);
    // The steps build on one another, so their order matters. Once the root is at x = 5, a covers
    // x from 15 and "inner" sits at (15, 50), which is why (12, 52) falls to the root and (16, 52)
    // hits "inner". Later b is put exactly over a: at (40, 60) the later sibling wins, first b,
    // then a after MoveInParent(1) has put it behind b in the list.
    const struct {
        const char* what;
        Change change;
        int x, y;
        const char* hovered;
    } steps[] = {
        {"as made", [](GUI::BaseComponent&) {}, 20, 15, "a"},
        {"a moved down", [](GUI::BaseComponent& r) { r.FindByName("a")->SetPropertyByName("top", GUI::PropertyValue::Int(50)); }, 20, 15, "root"},
        {"a where it went", [](GUI::BaseComponent&) {}, 20, 55, "a"},
        {"b hidden", [](GUI::BaseComponent& r) { r.FindByName("b")->SetPropertyByName("visible", GUI::PropertyValue::Bool(false)); }, 110, 15, "root"},
        {"c added over b", [](GUI::BaseComponent& r) { GuiTest::AddPanel(r, "c", 100, 10, 50, 20); }, 110, 15, "c"},
        {"a given a child", [](GUI::BaseComponent& r) { GuiTest::AddPanel(*r.FindByName("a"), "inner", 0, 0, 5, 5); }, 12, 52, "inner"},
        {"the root moved right", [](GUI::BaseComponent& r) { r.SetPropertyByName("left", GUI::PropertyValue::Int(5)); }, 12, 52, "root"},
        {"inner where it went", [](GUI::BaseComponent&) {}, 16, 52, "inner"},
        {"c deleted", [](GUI::BaseComponent& r) { r.DeleteChild("c"); }, 115, 15, "root"},
        {"b shown and moved under a", [](GUI::BaseComponent& r) {
             GUI::BaseComponent* moved = r.FindByName("b");
             moved->SetPropertyByName("visible", GUI::PropertyValue::Bool(true));
             moved->SetPropertyByName("left", GUI::PropertyValue::Int(10));
             moved->SetPropertyByName("top", GUI::PropertyValue::Int(50));
         }, 40, 60, "b"},
        {"a moved after b", [](GUI::BaseComponent& r) { r.FindByName("a")->MoveInParent(1); }, 40, 60, "a"},
    };
    for (const auto& step : steps) {
        // The refresh comes before the change and none comes after it, so the move itself has to
        // notice that the tree is different.
        window.Update(0.0f);
        step.change(*root);
        window.ProcessInput(Move(step.x, step.y));
        // Stops the test here, as the next line reads through the pointer.
        ASSERT_NE(window.GetHovered(), nullptr) << step.what;
        EXPECT_EQ(window.GetHovered()->GetName(), step.hovered) << step.what;
    }
}

// A component whose move handler deletes its sibling "a" and declines the move.
class Vanishing : public GUI::VisualComponent {
public:
    int OnMouseMove(const InputEvent&) override
    {
        // The lookup guards against a second move, when the sibling is already gone.
        if (GUI::BaseComponent* sibling = GetParent()->FindByName("a"))
            GetParent()->DeleteChild(sibling);
        // 0 declines the move, so the window looks further, under this component.
        return 0;
    }
};

// The added component has the same rectangle as a and is the last child, so it is asked first. Its
// handler deletes a in the middle of the walk and declines; the walk must then pass over the
// deleted panel without touching it and end at the root.
TEST_F(VisualWindowTest, AWalkGoesOnOverTheLiveTreeWhenAChildChangesIt)
{
    auto vanishing = std::make_unique<Vanishing>();
    // Made by hand and not through CreateChild, so initialising and naming are done here before it
    // joins the tree.
    vanishing->Initialize();
    vanishing->AssignName("v");
    for (const auto& [property, value] : {std::pair{"left", 10}, {"top", 10}, {"width", 50}, {"height", 20}})
        vanishing->SetPropertyByName(property, GUI::PropertyValue::Int(value));
    root->AddChild(std::move(vanishing), false);
    // Lets the tree know its window, so that the window can hear of the deletion.
    root->SetWindow(&window);
    window.Update(0.0f);
    window.ProcessInput(Move(20, 15));  // over v, then over the gone a
    // Looked up by name, because the fixture's pointer a no longer points at a live object.
    EXPECT_EQ(root->FindByName("a"), nullptr);
    ASSERT_NE(window.GetHovered(), nullptr);
    EXPECT_EQ(window.GetHovered()->GetName(), "root");
    // The window is destroyed before the root, so the tree must let go of it first.
    root->SetWindow(nullptr);
}

// Hover, press and focus are all put on a, and each has to be empty right after the deletion, with
// no event or update in between. The fixture's pointer a must not be followed after that.
TEST_F(VisualWindowTest, ADeletedComponentIsForgotten)
{
    root->SetWindow(&window);
    window.ProcessInput(Move(20, 15));
    window.ProcessInput(Press(20, 15));
    window.SetFocusedComponent(a);
    ASSERT_EQ(window.GetHovered(), a);
    EXPECT_TRUE(root->DeleteChild("a"));
    EXPECT_EQ(window.GetHovered(), nullptr);
    EXPECT_EQ(window.GetPressed(), nullptr);
    EXPECT_EQ(window.GetFocused(), nullptr);
    window.FocusNext();  // the gap is skipped
    EXPECT_TRUE(window.IsFocusedName("b"));
    // The button went down on a, and its release now comes when no pressed component is left.
    window.ProcessInput(Release(20, 15));
    root->SetWindow(nullptr);
}

TEST_F(VisualWindowTest, OpeningTellsTheTreeAndAResizeMarksIt)
{
    // Counts the calls, so that a notice given twice would show as well as one not given.
    struct Opened : GUI::VisualComponent {
        void OnWindowOpened() override { ++opened; }
        void OnWindowClosed() override { ++closed; }
        int opened = 0;
        int closed = 0;
    };
    auto made = std::make_unique<Opened>();
    made->Initialize();
    made->AssignName("opened");
    // Taken before the ownership moves to a, since made is empty afterwards.
    Opened* opened = made.get();
    a->AddChild(std::move(made), false);
    window.Activate();
    window.Deactivate();
    // The component lies two levels below the root, so the notices went down through the tree and
    // not just to the root's children.
    EXPECT_EQ(opened->opened, 1);
    EXPECT_EQ(opened->closed, 1);
    // Clears the marks, without which the checks after the resize would prove nothing.
    window.Update(0.0f);
    EXPECT_FALSE(opened->NeedsUpdate());
    window.Resize(640, 480);  // the root refreshed at once, everything under it marked
    EXPECT_TRUE(a->NeedsUpdate());
    EXPECT_TRUE(opened->NeedsUpdate());
}

TEST_F(VisualWindowTest, LosingTheTopEndsHoverAndPress)
{
    // The journal holds "enter a" after this; it is dropped so that the reset's own report stands
    // alone.
    window.ProcessInput(Press(20, 15));
    journal.Take();
    // The exit is reported to the listeners, but no click is made of the press that was cut short.
    window.ResetMouseState();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"exit a"}));
    EXPECT_EQ(window.GetHovered(), nullptr);
    EXPECT_EQ(window.GetPressed(), nullptr);
}

}  // namespace
