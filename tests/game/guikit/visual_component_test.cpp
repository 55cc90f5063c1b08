// The visual component: rectangles, point and pick tests, drawing order,
// click processing by button, focus events, the input subscribers and the
// panel's colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions_test_support.h"
#include "game/guikit/controls/guikit_panel.h"
#include "game/guikit/guikit_interface_message.h"
#include "tests/game/support/log_capture.h"
#include "visual_fixture.h"

namespace {

using GUI::InputEvent;

class VisualComponentTest : public GuiTest::VisualFixture {};

TEST_F(VisualComponentTest, TheScreenRectangleAddsTheAncestorsOffsets)
{
    root->SetPropertyByName("left", GUI::PropertyValue::Int(5));
    // The fixture's panel a lies at (10, 10) in the root. The inner panel is therefore at 5 + 10 +
    // 3 = 18 across and 0 + 10 + 4 = 14 down.
    GUI::VisualComponent* inner = GuiTest::AddPanel(*a, "inner", 3, 4, 8, 6);
    const GUI::ScreenRect rect = inner->GetScreenRect();
    EXPECT_EQ(rect.x, 18);
    EXPECT_EQ(rect.y, 14);
    EXPECT_EQ(rect.width, 8);
    EXPECT_EQ(rect.height, 6);
    // Edges: the last pixel is x + width - 1.
    EXPECT_TRUE(inner->ContainsPoint({18, 14}));
    // The last pixel inside is 18 + 8 - 1 = 25 across and 14 + 6 - 1 = 19 down, so 26 is already
    // outside.
    EXPECT_TRUE(inner->ContainsPoint({25, 19}));
    EXPECT_FALSE(inner->ContainsPoint({26, 19}));
    EXPECT_FALSE(inner->ContainsPoint({17, 14}));
}

TEST_F(VisualComponentTest, AMoveAfterAnUpdateIsSeenByThePointTest)
{
    window.Update(0.0f);  // the marks cleared, the rectangles kept
    EXPECT_TRUE(a->ContainsPoint({12, 12}));
    // Only the root moves, yet the kept rectangle of its child must be dropped too. Otherwise the
    // point test would still answer for the old place.
    root->SetPropertyByName("left", GUI::PropertyValue::Int(100));
    EXPECT_FALSE(a->ContainsPoint({12, 12}));
    EXPECT_TRUE(a->ContainsPoint({112, 12}));
    window.Update(0.0f);
    a->SetPropertyByName("width", GUI::PropertyValue::Int(5));
    window.Update(0.0f);
    // Panel a now starts at 110 and is 5 wide, so it ends at 114 and 116 lies outside.
    EXPECT_FALSE(a->ContainsPoint({116, 12}));
    // Moved to another parent, it is measured there.
    std::unique_ptr<GUI::BaseComponent> moved = root->DetachChild(a);
    // Ownership passes from the root to b, but the object stays the same, so the plain pointer a
    // remains usable. Its place is now the root's 100 plus b's 100 plus its own 10.
    b->AddChild(std::move(moved), false);
    EXPECT_TRUE(a->ContainsPoint({100 + 100 + 10, 10 + 10}));
}

TEST_F(VisualComponentTest, ThePickFindsTheDeepestVisibleComponent)
{
    // The inner panel covers only the first 10 x 10 pixels of a, so (12, 12) hits both and (40,
    // 25) only a.
    GUI::VisualComponent* inner = GuiTest::AddPanel(*a, "inner", 0, 0, 10, 10);
    GUI::VisualComponent* root_ = root->AsVisualComponent();
    EXPECT_EQ(root_->FindComponentAt({12, 12}), inner);
    EXPECT_EQ(root_->FindComponentAt({40, 25}), a);
    EXPECT_EQ(root_->FindComponentAt({80, 50}), root_);
    // A point outside the root finds nothing, not even the root itself.
    EXPECT_EQ(root_->FindComponentAt({300, 50}), nullptr);
    // A hidden component is passed over, and the point falls through to its parent.
    inner->SetPropertyByName("visible", GUI::PropertyValue::Bool(false));
    EXPECT_EQ(root_->FindComponentAt({12, 12}), a);
    // A later sibling lying over an earlier one is found first.
    GUI::VisualComponent* over = GuiTest::AddPanel(*root, "over", 0, 0, 200, 100);
    EXPECT_EQ(root_->FindComponentAt({12, 12}), over);
}

// Components that note their drawing.
class Noting : public GUI::VisualComponent {
public:
    // Every component of the tree writes into the same list, which is held by reference and so has
    // to outlive them.
    Noting(std::vector<std::string>& notes) : notes_(notes) {}
    // Draw covers the component alone; DrawTree walks the children. That is why the order of the
    // notes shows the order of the walk.
    bool Draw(float) override
    {
        notes_.push_back(GetName());
        return true;
    }

private:
    std::vector<std::string>& notes_;
};

TEST_F(VisualComponentTest, ATreeDrawsItselfThenItsVisibleChildrenInOrder)
{
    std::vector<std::string> notes;
    auto top = std::make_unique<Noting>(notes);
    top->Initialize();
    top->AssignName("top");
    for (const char* name : {"first", "hidden", "last"}) {
        auto child = std::make_unique<Noting>(notes);
        child->Initialize();
        child->AssignName(name);
        top->AddChild(std::move(child), false);
    }
    // A hidden child is skipped without making the tree's drawing fail, while a hidden top makes
    // DrawTree answer false.
    top->FindByName("hidden")->SetPropertyByName("visible", GUI::PropertyValue::Bool(false));
    EXPECT_TRUE(top->DrawTree(0.1f));
    EXPECT_EQ(notes, (std::vector<std::string>{"top", "first", "last"}));
    top->SetPropertyByName("visible", GUI::PropertyValue::Bool(false));
    EXPECT_FALSE(top->DrawTree(0.1f));
}

TEST_F(VisualComponentTest, ClicksFireTheEventOfTheirButton)
{
    struct Case {
        uint32_t code;
        uint32_t kind;
        int32_t fired;
    };
    // The kind of the event is looked at before its code: the right button's code coming from a
    // key still counts as a left click.
    const Case cases[] = {
        {InputEvent::kLeftButton, InputEvent::kMouse, GUI::MT_MOUSELCLICK},
        {InputEvent::kRightButton, InputEvent::kMouse, GUI::MT_MOUSERCLICK},
        {InputEvent::kMiddleButton, InputEvent::kMouse, GUI::MT_MOUSEMCLICK},
        {InputEvent::kRightButton, InputEvent::kKey, GUI::MT_MOUSELCLICK},  // from the keyboard: left
        {28, InputEvent::kAsKey, GUI::MT_MOUSELCLICK},
    };
    // Each click type gets an action of its own, named after its number, so a click sent to the
    // wrong type would show up in another counter.
    for (int32_t type : {GUI::MT_MOUSELCLICK, GUI::MT_MOUSERCLICK, GUI::MT_MOUSEMCLICK})
        a->AddEventAction(type, "T_VcClick" + std::to_string(type), false);
    for (const Case& c : cases) {
        // Get starts the count afresh. The left click is fired by three of the cases, and each of
        // them still expects exactly one run.
        GuiTest::Counting& fired = GuiTest::Counting::Get("T_VcClick" + std::to_string(c.fired));
        InputEvent event = GuiTest::Mouse(InputEvent::kReleased, 20, 15, c.code);
        event.kind = c.kind;
        // The answer 2 means the event was handled.
        EXPECT_EQ(a->ProcessMouseClick(event), 2);
        EXPECT_EQ(fired.runs, 1) << c.code << " " << c.kind;
    }
    // An inactive component takes the click and fires nothing.
    GuiTest::Counting& left = GuiTest::Counting::Get("T_VcClick11");
    a->SetPropertyByName("active", GUI::PropertyValue::Bool(false));
    // The click is still answered with 2, so it does not go on to whatever lies beneath an
    // inactive component.
    EXPECT_EQ(a->ProcessMouseClick(GuiTest::Release(20, 15)), 2);
    EXPECT_EQ(left.runs, 0);
}

TEST_F(VisualComponentTest, FocusFiresItsEventsAndAnswersItsMessages)
{
    GuiTest::Counting& gained = GuiTest::Counting::Get("T_VcGained");
    GuiTest::Counting& lost = GuiTest::Counting::Get("T_VcLost");
    a->AddEventAction(GUI::MT_SET_FOCUS, "T_VcGained", false);
    a->AddEventAction(GUI::MT_LOST_FOCUS, "T_VcLost", false);
    a->SetFocus();
    EXPECT_TRUE(a->IsFocused());
    a->LoseFocus();
    EXPECT_FALSE(a->IsFocused());
    GUI::InterfaceMessage message;
    message.type = GUI::MT_SET_FOCUS;
    // The message takes the same path as SetFocus and fires the event again. Hence two gains, one
    // by call and one by message, against a single loss.
    EXPECT_TRUE(a->ResieveMessage(message));
    EXPECT_TRUE(a->IsFocused());
    EXPECT_EQ(gained.runs, 2);
    EXPECT_EQ(lost.runs, 1);
    // The answer is a record even where no action is bound; its type tells a declared event from
    // an undeclared one, which has -1.
    EXPECT_EQ(a->GetEventActions(GUI::MT_MOUSEWHEEL)->type, GUI::MT_MOUSEWHEEL);
    EXPECT_EQ(a->GetEventActions(GUI::MT_MOUSELUP)->type, -1);  // fired, never declared
}

TEST_F(VisualComponentTest, AKeyIsHandledWhereActionsAreBoundToIt)
{
    GuiTest::Counting& pressed = GuiTest::Counting::Get("T_VcKey");
    GUI::VisualComponent* root_ = root->AsVisualComponent();
    // No component has an action for the key yet, so the whole tree answers 0, not handled.
    EXPECT_EQ(root_->DispatchKey(GuiTest::Key(30, InputEvent::kPressed)), 0);
    b->AddEventAction(GUI::MT_KEYDOWN, "T_VcKey", false);
    EXPECT_EQ(root_->DispatchKey(GuiTest::Key(30, InputEvent::kPressed)), 2);
    EXPECT_EQ(pressed.runs, 1);
    // Hiding b takes it out of the key's path, although its action stays bound.
    b->SetPropertyByName("visible", GUI::PropertyValue::Bool(false));
    EXPECT_EQ(root_->DispatchKey(GuiTest::Key(30, InputEvent::kPressed)), 0);
}

struct Counter : GUI::InputControlSubscriber {
    // Answers 2, handled, so the test can tell whether that answer stops the round or reaches the
    // caller.
    int OnKeyDown(const InputEvent&) override
    {
        ++keys;
        return 2;
    }
    int keys = 0;
};

TEST(InputControlSubscriber, EverySubscriberHearsOnceInOrder)
{
    GUI::InputControlSubscriber input;
    Counter first;
    Counter second;
    EXPECT_TRUE(input.AddInputSubscriber(&first));
    // Adding the same subscriber again is refused. Without that, first would count the key twice.
    EXPECT_FALSE(input.AddInputSubscriber(&first));
    EXPECT_TRUE(input.AddInputSubscriber(&second));
    // The first handles it; the second hears it all the same.
    EXPECT_EQ(input.OnKeyDown(InputEvent()), 0);
    EXPECT_EQ(first.keys, 1);
    EXPECT_EQ(second.keys, 1);
    EXPECT_TRUE(input.RemoveInputSubscriber(&first));
    // Removing one that is no longer in the list answers false and does no harm.
    EXPECT_FALSE(input.RemoveInputSubscriber(&first));

    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // Null is refused by both calls, and each refusal is logged, hence at least two lines.
    EXPECT_FALSE(input.AddInputSubscriber(nullptr));
    EXPECT_FALSE(input.RemoveInputSubscriber(nullptr));
    ASSERT_GE(errors.Lines().size(), 2u);
    EXPECT_NE(errors.Lines()[0].find("input"), std::string::npos);
}

TEST_F(VisualComponentTest, APanelResolvesItsColourText)
{
    // The fixture hands out plain visual components; GetColor belongs to the panel, so the cast
    // has to succeed first.
    auto* panel = dynamic_cast<GUI::Panel*>(a);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetClassName(), "Panel");
    panel->SetPropertyByName("color", GUI::PropertyValue::String("0x80FF0000"));
    EXPECT_EQ(panel->GetColor(), 0x80FF0000u);
    panel->SetPropertyByName("color", GUI::PropertyValue::String("no colour"));
    // A text that is no colour does not keep the earlier value. It gives 0xFFFFFFFE, one less than
    // opaque white, so the two can be told apart.
    EXPECT_EQ(panel->GetColor(), 0xFFFFFFFEu);
    EXPECT_TRUE(root->AsVisualComponent()->DrawTree(0.1f));  // through the null render driver
}

}  // namespace
