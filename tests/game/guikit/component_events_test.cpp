// A component's events: bindings, firing, spies, one-shot actions and the
// four messages every component answers.
#include <gtest/gtest.h>

#include "actions_test_support.h"
#include "component_classes.h"
#include "game/guikit/guikit_input_messages_spy.h"
#include "game/guikit/guikit_interface_message.h"
#include "tests/game/support/log_capture.h"

namespace {

using GuiTest::Counting;

// Records the messages of one type for as long as it lives. The constructor adds the spy to the
// application and the destructor takes it out again, so a spy on a test's stack does not stay
// registered once the test ends. The targets in seen are plain pointers for comparing; they own
// nothing.
struct TypeSpy : GUI::InputMessagesSpy {
    explicit TypeSpy(int32_t type)
    {
        // The type goes into the list before the spy is registered, so the application is handed a
        // spy that already says what it watches.
        messageTypes.push_back(type);
        GUI::GetApplication().AddInputMessagesSpy(this, true);
    }
    ~TypeSpy() override { GUI::GetApplication().RemoveInputMessagesSpy(this); }
    void OnMessage(int32_t type, GUI::BaseComponent* target) override { seen.emplace_back(type, target); }
    std::vector<std::pair<int32_t, GUI::BaseComponent*>> seen;
};

// What a parameter's name and value mean depends on the type: property and value for
// MT_PROPERTIES_CHANGE, event and action for MT_EVENT_HANDLERS_CHANGE, class and component name
// for MT_ADD_COMPONENT. The values are passed as strings in each case.
GUI::InterfaceMessage Message(int32_t type, std::initializer_list<std::pair<const char*, const char*>> parameters)
{
    GUI::InterfaceMessage message;
    message.type = type;
    for (const auto& [name, value] : parameters)
        message.AddParameter(name, GUI::PropertyValue::String(value));
    return message;
}

class ComponentEvents : public GuiTest::ComponentTest {
protected:
    void SetUp() override
    {
        // The classes must be registered first, since MakeBox creates its component by class name.
        ComponentTest::SetUp();
        root = MakeBox("root");
        box = AddBox(*root, "box");
    }
    std::unique_ptr<GUI::BaseComponent> root;
    // Belongs to root once AddBox has moved it there, so it may be used only while root keeps it.
    GUI::BaseComponent* box = nullptr;
};

// The table has 55 slots, for the types 0 to 54. A type in that range without an event, such as 7,
// still gives a slot, but the slot's type is -1 until AddEvent sets it. 55 and -1 lie outside the
// table and give null.
TEST_F(ComponentEvents, AFreshComponentHasPropertyChangesAsItsOneEvent)
{
    ASSERT_NE(box->GetEventActions(0), nullptr);
    EXPECT_EQ(box->GetEventActions(0)->type, GUI::MT_PROPERTIES_CHANGE);
    EXPECT_EQ(box->GetEventActions(0)->count, 0);
    ASSERT_NE(box->GetEventActions(7), nullptr);
    EXPECT_EQ(box->GetEventActions(7)->type, -1);
    EXPECT_EQ(box->GetEventActions(55), nullptr);
    EXPECT_EQ(box->GetEventActions(-1), nullptr);
    EXPECT_EQ(box->CopyEventTable().size(), 55u);
    EXPECT_FALSE(box->AddEvent(55));
    EXPECT_TRUE(box->AddEvent(GUI::MT_MOUSELCLICK));
    EXPECT_EQ(box->GetEventActions(GUI::MT_MOUSELCLICK)->type, GUI::MT_MOUSELCLICK);
}

TEST_F(ComponentEvents, FiringRunsTheBoundActionsWithRootOwnerAndSource)
{
    Counting& click = Counting::Get("T_EvClick");
    box->AddEventAction(GUI::MT_MOUSELCLICK, "T_EvClick", false);
    EXPECT_TRUE(box->FireEvent(GUI::MT_MOUSELCLICK, 7));
    EXPECT_EQ(click.runs, 1);
    EXPECT_EQ(click.root, root.get());
    EXPECT_EQ(click.owner, root.get());
    EXPECT_EQ(click.source, box);
    EXPECT_EQ(click.argument, 7);
    // A disabled action stays bound and is skipped.
    click.SetEnabled(false);
    // The result does not tell that an action ran: it is true here although the one bound action
    // is disabled and runs stays at 1.
    EXPECT_TRUE(box->FireEvent(GUI::MT_MOUSELCLICK));
    EXPECT_EQ(click.runs, 1);
    // The message form hands its parameters to the action.
    click.SetEnabled(true);
    box->FireEvent(Message(GUI::MT_MOUSELCLICK, {{"item_name", "third"}}));
    EXPECT_EQ(click.runs, 2);
    // The message form brings no number of its own, so the 7 of the first firing gives way to 0.
    EXPECT_EQ(click.argument, 0);
    EXPECT_EQ(click.GetParameters().GetValue("item_name", true), "third");
}

TEST_F(ComponentEvents, SpiesAreToldThoughNothingIsBoundButNotInDesignMode)
{
    TypeSpy spy(GUI::MT_MOUSERCLICK);
    // False because no action is bound; the spy is told all the same.
    EXPECT_FALSE(box->FireEvent(GUI::MT_MOUSERCLICK));
    ASSERT_EQ(spy.seen.size(), 1u);
    EXPECT_EQ(spy.seen[0].second, box);
    box->FireEvent(GUI::MT_MOUSELCLICK);  // not a type it watches
    EXPECT_EQ(spy.seen.size(), 1u);

    Counting& click = Counting::Get("T_EvDesign");
    box->AddEventAction(GUI::MT_MOUSERCLICK, "T_EvDesign", false);
    GUI::GetApplication().SetDesignMode(true);
    EXPECT_FALSE(box->FireEvent(GUI::MT_MOUSERCLICK));
    // Design mode is a state of the whole application, so it is switched back before the remaining
    // checks. Left on, it would silence the events of later tests too.
    GUI::GetApplication().SetDesignMode(false);
    EXPECT_EQ(spy.seen.size(), 1u);
    EXPECT_EQ(click.runs, 0);
}

// Two firings with both actions bound: the one-shot action runs in the first and is unbound by it,
// the normal one runs in both, which leaves a count of 1.
TEST_F(ComponentEvents, AOneShotActionIsGoneAfterItsFiring)
{
    Counting& once = Counting::Get("T_EvOnce", true);
    Counting& always = Counting::Get("T_EvAlways");
    box->AddEventAction(GUI::MT_KEYDOWN, "T_EvAlways", false);
    box->AddEventAction(GUI::MT_KEYDOWN, "T_EvOnce", false);
    EXPECT_TRUE(box->FireEvent(GUI::MT_KEYDOWN));
    EXPECT_TRUE(box->FireEvent(GUI::MT_KEYDOWN));
    EXPECT_EQ(once.runs, 1);
    EXPECT_EQ(always.runs, 2);
    ASSERT_EQ(box->GetEventActions(GUI::MT_KEYDOWN)->count, 1);
    // Binding a one-shot action with replacement drops only the one-shot ones.
    box->AddEventAction(GUI::MT_KEYDOWN, "T_EvOnce", false);
    Counting::Get("T_EvOnce2", true);
    box->AddEventAction(GUI::MT_KEYDOWN, "T_EvOnce2", true);
    std::vector<string> names;
    box->GetEventActions(GUI::MT_KEYDOWN)->CollectNames(names);
    // The list was T_EvAlways, T_EvOnce; the replacement took out T_EvOnce and put T_EvOnce2 at
    // the end.
    EXPECT_EQ(names, (std::vector<string>{"T_EvAlways", "T_EvOnce2"}));
    box->RemoveOneShotActions(GUI::MT_KEYDOWN);
    EXPECT_EQ(box->GetEventActions(GUI::MT_KEYDOWN)->count, 1);
}

TEST_F(ComponentEvents, ABindingMadeBeforeItsActionIsRegisteredWaitsForIt)
{
    box->AddEventAction(GUI::MT_MOUSEMCLICK, "T_EvLate", false);
    ASSERT_EQ(box->GetEventActions(GUI::MT_MOUSEMCLICK)->count, 1);
    // The entry keeps the action's name with a null pointer. A later firing finds the action by
    // that name once it is registered and stores the pointer in the entry.
    EXPECT_EQ(box->GetEventActions(GUI::MT_MOUSEMCLICK)->entries[0].action, nullptr);
    box->FireEvent(GUI::MT_MOUSEMCLICK);  // nothing to run yet
    Counting& late = Counting::Get("T_EvLate");
    box->FireEvent(GUI::MT_MOUSEMCLICK);
    EXPECT_EQ(late.runs, 1);
    EXPECT_EQ(box->GetEventActions(GUI::MT_MOUSEMCLICK)->entries[0].action, &late);
}

TEST_F(ComponentEvents, AFourthActionOnOneEventIsReportedAndRefused)
{
    for (const char* name : {"T_Ev1", "T_Ev2", "T_Ev3", "T_Ev4"})
        Counting::Get(name);
    ReportRecorder reports;
    // Three actions fill the event, so T_Ev4 is refused. T_Ev1 comes again when the event is full,
    // yet adds no second report and no second entry, because it is bound already.
    for (const char* name : {"T_Ev1", "T_Ev2", "T_Ev3", "T_Ev4", "T_Ev1"})
        box->AddEventAction(GUI::MT_DRAG, name, false);
    EXPECT_EQ(box->GetEventActions(GUI::MT_DRAG)->count, 3);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "GUI/EventActions(0) : Cannot add action 'T_Ev4'. Too much actions in event '-1'");
    // Replacement with a normal action leaves it alone.
    box->AddEventAction(GUI::MT_DRAG, "T_Ev4", true);
    // All three earlier bindings made room for the new one, so a full event can still be rebound
    // with replacement.
    EXPECT_EQ(box->GetEventActions(GUI::MT_DRAG)->count, 1);
}

TEST_F(ComponentEvents, AnEventBindingsMessageBindsWithReplacement)
{
    Counting& first = Counting::Get("T_EvFirst");
    Counting& second = Counting::Get("T_EvSecond");
    box->AddEventAction(GUI::MT_MOUSELCLICK, "T_EvFirst", false);
    // The unknown event name does not make the message fail: it is passed over, and the valid
    // binding beside it takes effect.
    EXPECT_TRUE(box->ResieveMessage(Message(GUI::MT_EVENT_HANDLERS_CHANGE,
                                            {{"MT_MOUSELCLICK", "T_EvSecond"}, {"MT_NO_SUCH", "T_EvFirst"}})));
    // 11 is the number of MT_MOUSELCLICK, the event just rebound.
    box->FireEvent(11);
    EXPECT_EQ(first.runs, 0);
    EXPECT_EQ(second.runs, 1);
    EXPECT_EQ(box->GetEventActions(11)->count, 1);
}

TEST_F(ComponentEvents, PropertyAddAndRemoveMessages)
{
    EXPECT_TRUE(box->ResieveMessage(Message(GUI::MT_PROPERTIES_CHANGE, {{"text", "hello"}})));
    EXPECT_EQ(box->GetPropertyValue(GuiTest::Id("text")).stringValue, "hello");

    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    EXPECT_TRUE(root->ResieveMessage(Message(GUI::MT_ADD_COMPONENT, {{"TestBox", "made"}})));
    EXPECT_NE(root->FindByName("made"), nullptr);
    // One failed entry makes the whole result false, but the entries after it are still carried
    // out: "also" is made although "lost" could not be.
    EXPECT_FALSE(root->ResieveMessage(Message(GUI::MT_ADD_COMPONENT, {{"NoSuchClass", "lost"}, {"TestBox", "also"}})));
    EXPECT_EQ(root->FindByName("lost"), nullptr);
    EXPECT_NE(root->FindByName("also"), nullptr);

    // The first name is missing: the second is deleted all the same.
    EXPECT_FALSE(root->ResieveMessage(Message(GUI::MT_REMOVE_COMPONENT, {{"a", "ghost"}, {"b", "made"}})));
    EXPECT_EQ(root->FindByName("made"), nullptr);
    // Components are removed by the parameter's value; the parameter names "a" and "b" play no
    // part.
    EXPECT_TRUE(root->ResieveMessage(Message(GUI::MT_REMOVE_COMPONENT, {{"a", "also"}})));
}

// MT_SELECT_ITEM is a known type this class does not handle, and 77 lies beyond the table. Both
// are refused in the same way, but 77 has no name, so its report ends right after "Message type:
// ", the 14 characters compared.
TEST_F(ComponentEvents, AMessageOfATypeWithoutHandlerIsReportedAndRefused)
{
    ReportRecorder reports;
    EXPECT_FALSE(box->ResieveMessage(Message(GUI::MT_SELECT_ITEM, {})));
    EXPECT_FALSE(box->ResieveMessage(Message(77, {})));
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0], "GUI/BaseComponent(0) : BaseComponent::ResieveMessage() - The component class is not "
                                "subscribed to the message. Component Class Name = TestBox Message type: MT_SELECT_ITEM");
    EXPECT_EQ(reports.lines[1].substr(reports.lines[1].size() - 14), "Message type: ");
}

TEST_F(ComponentEvents, AHandlerChangedOnOneComponentLeavesTheOthersOfItsClassAnswering)
{
    GUI::BaseComponent* other = AddBox(*root, "other");
    // A null handler makes the box refuse the type. One sibling is made before this change and one
    // after it, so a change leaking into handlers shared by the class would show in either.
    box->SetMessageHandler(GUI::MT_PROPERTIES_CHANGE, nullptr);
    GUI::BaseComponent* later = AddBox(*root, "later");
    ReportRecorder reports;
    EXPECT_FALSE(box->ResieveMessage(Message(GUI::MT_PROPERTIES_CHANGE, {{"text", "lost"}})));
    for (GUI::BaseComponent* component : {other, later}) {
        EXPECT_TRUE(component->ResieveMessage(Message(GUI::MT_PROPERTIES_CHANGE, {{"text", "kept"}})));
        EXPECT_EQ(component->GetPropertyValue(GuiTest::Id("text")).stringValue, "kept");
    }
    // The single report is the box's own refusal; the two siblings answered without one.
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(ComponentEvents, ACloneKeepsTheBindings)
{
    Counting::Get("T_EvCloned");
    box->AddEventAction(GUI::MT_KEYUP, "T_EvCloned", false);
    std::unique_ptr<GUI::BaseComponent> copy = box->Clone();
    ASSERT_EQ(copy->GetEventActions(GUI::MT_KEYUP)->count, 1);
    EXPECT_EQ(copy->GetEventActions(GUI::MT_KEYUP)->entries[0].name, "T_EvCloned");
}

TEST(MessageTypePredicates, InputAndButtonEvents)
{
    std::vector<int32_t> input;
    std::vector<int32_t> button;
    // The range starts below the first type and runs up to MT_COUNT itself, so values at its edges
    // are asked about as well.
    for (int32_t type = -1; type <= GUI::MT_COUNT; ++type) {
        if (GUI::IsInputEventType(type))
            input.push_back(type);
        if (GUI::IsButtonEventType(type))
            button.push_back(type);
    }
    EXPECT_EQ(input, (std::vector<int32_t>{4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 24, 25, 52, 53}));
    // The same list as for input without 16 and 19: those two are input events but not button
    // events.
    EXPECT_EQ(button, (std::vector<int32_t>{4, 5, 6, 10, 11, 12, 13, 14, 15, 20, 21, 24, 25, 52, 53}));
}

}  // namespace
