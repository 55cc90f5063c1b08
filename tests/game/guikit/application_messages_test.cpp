// The application's messages: delivery to a component found by name, nested
// messages sent from a handler, the depth limit, spies and the dump.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "component_classes.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_input_messages_spy.h"
#include "game/guikit/guikit_interface_message.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "tests/game/support/log_capture.h"

namespace {

using GuiTest::Box;

// On MT_BUTTON_SET_CHECKED it notes what it got and sends its sibling
// "inner" a whole message of its own; with "depth" it sends itself the
// message again, one deeper, until 20.
class Relay : public Box {
public:
    Relay() { className_ = "TestRelay"; }
    // Static because the class factory makes a Relay without arguments; SetUp points it at the
    // running test's vector before a message can arrive.
    static inline std::vector<std::string>* notes = nullptr;

protected:
    // Base handlers go in first, so Relay keeps what Box handles and adds or replaces the one
    // type. The cast is needed because a pointer to a derived class's member function does not
    // convert to the base's by itself.
    void FillMessageHandlers() override
    {
        Box::FillMessageHandlers();
        SetMessageHandler(GUI::MT_BUTTON_SET_CHECKED, static_cast<MessageHandler>(&Relay::OnChecked));
    }

private:
    // The message must carry at least one parameter: the first one chooses the branch.
    bool OnChecked(const GUI::InterfaceMessage& message)
    {
        GUI::Application& app = GUI::GetApplication();
        const GUI::MessageParameter& first = message.parameters[0];
        if (first.name == "depth") {
            notes->push_back("depth " + std::to_string(first.value.intValue));
            // 20 lies above the application's limit of 16, so it is the limit that ends the chain;
            // the bound still stops the recursion should the limit fail.
            if (first.value.intValue < 20) {
                app.BeginMessage(this, GUI::MT_BUTTON_SET_CHECKED);
                app.AddParameter("depth", first.value.intValue + 1);
                app.EndMessage();
            }
            return true;
        }
        // The message being handled still counts: sent from a test, it is 1 here.
        notes->push_back("count " + std::to_string(app.GetMessageCount()));
        app.BeginMessage("T_MESSAGES", "inner", GUI::MT_PROPERTIES_CHANGE);
        app.AddParameter("text", string("from the handler"));
        app.EndMessage();
        // Read again after the nested message has gone through. If that message had shared the
        // outer one's slot, name, value or count would have changed.
        notes->push_back(first.name + " " + std::to_string(first.value.boolValue) + " " +
                         std::to_string(message.GetParameterCount()));
        return true;
    }
};

// Keeps the parameters of every MT_BUTTON_SET_CHECKED it gets.
class Keeper : public Box {
public:
    Keeper() { className_ = "TestKeeper"; }
    static inline std::vector<GUI::MessageParameter>* kept = nullptr;

protected:
    void FillMessageHandlers() override
    {
        Box::FillMessageHandlers();
        SetMessageHandler(GUI::MT_BUTTON_SET_CHECKED, static_cast<MessageHandler>(&Keeper::OnChecked));
    }

private:
    // Copies, because the application reuses the slot for the next message and a reference would
    // then show the new contents.
    bool OnChecked(const GUI::InterfaceMessage& message)
    {
        for (int32_t i = 0; i < message.GetParameterCount(); ++i)
            kept->push_back(message.parameters[static_cast<size_t>(i)]);
        return true;
    }
};

class CountingSpy : public GUI::InputMessagesSpy {
public:
    explicit CountingSpy(int32_t type) { messageTypes.push_back(type); }
    void OnMessage(int32_t, GUI::BaseComponent*) override { ++told; }
    int told = 0;
};

class ApplicationMessages : public GuiTest::ComponentTest {
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        // The application outlives the tests, so the two classes are registered by the first SetUp
        // and found by the rest.
        if (!app.IsComponentClass("TestRelay")) {
            app.RegisterComponentClass("TestRelay", std::make_unique<GUI::ComponentClassRecord>("TestRelay", [] {
                                           return std::unique_ptr<GUI::BaseComponent>(new Relay);
                                       }));
            app.RegisterComponentClass("TestKeeper", std::make_unique<GUI::ComponentClassRecord>("TestKeeper", [] {
                                           return std::unique_ptr<GUI::BaseComponent>(new Keeper);
                                       }));
            GUI::PropertyIdTable::Instance().ThawForTests();
            app.InitComponentFabric();
        }
        Relay::notes = &notes;
        Keeper::kept = &kept;
        auto made = app.CreateComponent("TestBox");
        made->AssignName("root");
        // Plain pointers into the tree: they stay good when made is moved into the loaded windows
        // below, and dangle once TearDown clears those.
        root = made.get();
        relay = root->CreateChild("TestRelay", "relay", false, false);
        inner = root->CreateChild("TestBox", "inner", false, false);
        // A descendant named as the root.
        namesake = root->CreateChild("TestBox", "root", false, false);
        root->CreateChild("TestKeeper", "keeper", false, false);
        // Stored as T_Messages while the tests also ask for T_MESSAGES and t_messages: window
        // names are matched without regard to case.
        app.GetLoadedWindows().Add("T_Messages", std::move(made));
    }
    // Destroys the whole tree, so the four component pointers must not be used until SetUp has run
    // again.
    void TearDown() override { app.GetLoadedWindows().Clear(); }

    std::vector<std::string> notes;
    std::vector<GUI::MessageParameter> kept;
    GUI::Application& app = GUI::GetApplication();
    GUI::BaseComponent* root = nullptr;
    GUI::BaseComponent* relay = nullptr;
    GUI::BaseComponent* inner = nullptr;
    GUI::BaseComponent* namesake = nullptr;
};

TEST_F(ApplicationMessages, AHandlerSendsAWholeMessageAndTheOuterSlotIsUntouched)
{
    app.BeginMessage("t_messages", "relay", GUI::MT_BUTTON_SET_CHECKED);
    app.AddParameter("checked", true);
    app.AddParameter("tag", 7);
    app.EndMessage();
    // The handler runs with its own message still open, hence count 1, sends a second one to
    // inner, and then finds its own parameters as they were: first "checked", true as 1, two in
    // all.
    EXPECT_EQ(notes, (std::vector<std::string>{"count 1", "checked 1 2"}));
    EXPECT_EQ(inner->GetPropertyValue(GuiTest::Id("text")).stringValue, "from the handler");
    EXPECT_EQ(app.GetMessageCount(), 0u);
    EXPECT_FALSE(app.IsBuildMessage());
}

TEST_F(ApplicationMessages, AMessageThatFindsNoComponentReachesNobody)
{
    CountingSpy spy(GUI::MT_PROPERTIES_CHANGE);
    app.AddInputMessagesSpy(&spy, true);
    // Three ways to miss: a window that is not loaded, an empty component name and a name nobody
    // bears. The message is built and ended as usual, then dropped without the spy being told.
    for (const auto& [window, component] : {std::pair{"T_NOT_LOADED", "inner"}, {"T_MESSAGES", ""},
                                            {"T_MESSAGES", "nobody"}}) {
        app.BeginMessage(window, component, GUI::MT_PROPERTIES_CHANGE);
        app.AddParameter("width", 5);
        app.EndMessage();
        EXPECT_EQ(app.GetMessageCount(), 0u) << window << " " << component;
    }
    EXPECT_EQ(spy.told, 0);
    EXPECT_EQ(inner->GetPropertyValue(GuiTest::Id("width")).intValue, 30);
    app.RemoveInputMessagesSpy(&spy);
}

// The search tries the window's root before its descendants. Both bear the name root, so a width
// of 77 on namesake would show that the order was lost.
TEST_F(ApplicationMessages, TheRootsOwnNameWinsOverADescendantOfThatName)
{
    app.BeginMessage("T_MESSAGES", "root", GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("width", 77);
    app.EndMessage();
    EXPECT_EQ(root->GetPropertyValue(GuiTest::Id("width")).intValue, 77);
    EXPECT_EQ(namesake->GetPropertyValue(GuiTest::Id("width")).intValue, 30);
    EXPECT_EQ(app.FindComponent("T_MESSAGES", "root"), root);
    EXPECT_EQ(app.GetComponentProperty("T_MESSAGES", "root", "width").intValue, 77);
    EXPECT_EQ(app.GetWindowProperty("t_messages", "width").intValue, 77);
    // A property the component does not have reads as the empty value.
    EXPECT_EQ(app.GetComponentProperty("T_MESSAGES", "inner", "checked").type, GUI::PT_EMPTY);
    EXPECT_EQ(app.GetComponentProperty("T_NOT_LOADED", "inner", "width").type, GUI::PT_EMPTY);
}

// Message 1 is sent here and each handler sends the next before returning, so they nest. The
// handler of message 16 sees 16 < 20 and begins a 17th, which is refused: 16 notes and one report.
TEST_F(ApplicationMessages, TheSeventeenthNestedMessageIsRefusedWithTheOverflowReport)
{
    ReportRecorder reports;
    app.BeginMessage(relay, GUI::MT_BUTTON_SET_CHECKED);
    app.AddParameter("depth", 1);
    app.EndMessage();
    ASSERT_EQ(notes.size(), 16u);
    EXPECT_EQ(notes.back(), "depth 16");
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"GUI/Application(0) : StackArray<16>: overflow 17"}));
    EXPECT_EQ(app.GetMessageCount(), 0u);
    EXPECT_FALSE(app.IsBuildMessage());
}

// The second AddInputMessagesSpy argument makes the spy active. Adding the same spy again must not
// add a second entry, or told would be 2.
TEST_F(ApplicationMessages, ASpyIsToldOnceOnlyWhenActiveAndListingTheType)
{
    CountingSpy twice(GUI::MT_PROPERTIES_CHANGE);
    CountingSpy inactive(GUI::MT_PROPERTIES_CHANGE);
    CountingSpy otherType(GUI::MT_MOUSELCLICK);
    app.AddInputMessagesSpy(&twice, true);
    app.AddInputMessagesSpy(&twice, true);
    app.AddInputMessagesSpy(&inactive, false);
    app.AddInputMessagesSpy(&otherType, true);
    app.BeginMessage(inner, GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("width", 40);
    app.EndMessage();
    EXPECT_EQ(twice.told, 1);
    EXPECT_EQ(inactive.told, 0);
    EXPECT_EQ(otherType.told, 0);
    for (CountingSpy* spy : {&twice, &inactive, &otherType})
        app.RemoveInputMessagesSpy(spy);
}

TEST_F(ApplicationMessages, AParameterWithoutAMessageIsLoggedAndAClosedTargetGoesByName)
{
    {
        OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
        LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
        app.AddParameter("width", 3);
        ASSERT_FALSE(errors.Lines().empty());
        EXPECT_NE(errors.Lines()[0].find("] Message not yet built! parameter= width"), std::string::npos)
            << errors.Lines()[0];
    }
    // Converted, a message to a component goes by the component's name.
    app.BeginMessage(inner, GUI::MT_PROPERTIES_CHANGE);
    app.SafeConvertCurrentMessage();
    app.AddParameter("width", 41);
    app.EndMessage();
    EXPECT_EQ(inner->GetPropertyValue(GuiTest::Id("width")).intValue, 30);  // no window name: nobody
}

TEST_F(ApplicationMessages, TheDumpFramesTheMessageWithHeaderAndFooterOfOneLength)
{
    GUI::InterfaceMessage message;
    message.type = GUI::MT_PROPERTIES_CHANGE;
    message.windowName = "W";
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    app.DumpMessage(message);
    // The header, the message's own lines, the footer.
    ASSERT_GE(log.Lines().size(), 3u);
    const std::string header = "/+++++++++++++++ message MT_PROPERTIES_CHANGE for window W +++++++++++++++/";
    const std::string& first = log.Lines()[0];
    const std::string& last = log.Lines().back();
    EXPECT_NE(first.find("] " + header), std::string::npos) << first;
    // The footer is '/', as many '+' as the header has characters between its slashes, and '/', so
    // a longer window name widens both alike.
    EXPECT_NE(last.find("] /" + std::string(header.size() - 2, '+') + "/\r\n"), std::string::npos) << last;
}

TEST_F(ApplicationMessages, EachTypedParameterArrivesAsItsValueWhateverItsSlotHeldBefore)
{
    // The messages reuse their slots: a parameter's value is its own type's
    // alone, with the other slots zero and no text left from before.
    const std::vector<std::vector<GUI::MessageParameter>> messages = {
        {{"caption", GUI::PropertyValue::String("first")}, {"width", GUI::PropertyValue::Float(2.5f)}},
        {{"width", GUI::PropertyValue::Int(-7)}, {"caption", GUI::PropertyValue::Bool(true)}},
        {{"a", GUI::PropertyValue::Float(0.25f)}, {"a long parameter name", GUI::PropertyValue::String("")}},
        {{"caption", GUI::PropertyValue::Bool(false)}, {"width", GUI::PropertyValue::String("last")}},
    };
    // The messages go out one after another through the same slot with the types changed about:
    // "first" is followed by -7 and 2.5 by true, so text or numbers left over would show.
    for (const auto& parameters : messages) {
        kept.clear();
        app.BeginMessage("T_Messages", "keeper", GUI::MT_BUTTON_SET_CHECKED);
        for (const GUI::MessageParameter& parameter : parameters) {
            const GUI::PropertyValue& value = parameter.value;
            // The overload of AddParameter is chosen by the argument's C++ type, so each value
            // type passes its own field. The default branch takes the strings.
            switch (value.type) {
            case GUI::PT_INT:
                app.AddParameter(parameter.name, value.intValue);
                break;
            case GUI::PT_BOOL:
                app.AddParameter(parameter.name, value.boolValue);
                break;
            case GUI::PT_FLOAT:
                app.AddParameter(parameter.name, value.floatValue);
                break;
            default:
                app.AddParameter(parameter.name, value.stringValue);
            }
        }
        app.EndMessage();
        ASSERT_EQ(kept.size(), parameters.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            const GUI::PropertyValue& got = kept[i].value;
            const GUI::PropertyValue& sent = parameters[i].value;
            EXPECT_EQ(kept[i].name, parameters[i].name);
            EXPECT_EQ(got.type, sent.type) << parameters[i].name;
            // All four value fields are compared, whatever the type. For Int(-7) that means no
            // text, false and 0.0 beside the -7, as in the value that was sent.
            EXPECT_EQ(got.intValue, sent.intValue) << parameters[i].name;
            EXPECT_EQ(got.boolValue, sent.boolValue) << parameters[i].name;
            EXPECT_EQ(got.floatValue, sent.floatValue) << parameters[i].name;
            EXPECT_EQ(got.stringValue, sent.stringValue) << parameters[i].name;
        }
    }
}

TEST_F(ApplicationMessages, AReusedOrRewrittenParameterNameSetsTheNamesOwnProperty)
{
    // A slot remembers its name's property: the same name again, another
    // name in the slot, and a name rewritten by hand each set their own.
    auto box = MakeBox("box");
    GUI::InterfaceMessage message;
    message.type = GUI::MT_PROPERTIES_CHANGE;
    struct Step {
        const char* name;
        int32_t value;
        int32_t left, width;
    };
    // After each step both properties are checked: width 41, then 42 under the same name, then
    // left 7 in the same slot, which must leave width at 42.
    for (const Step& step : {Step{"width", 41, 0, 41}, Step{"width", 42, 0, 42}, Step{"left", 7, 7, 42}}) {
        message.ClearParameters();
        message.AddParameter(step.name, GUI::PropertyValue::Int(step.value));
        box->ResieveMessage(message);
        EXPECT_EQ(box->GetPropertyValue(GuiTest::Id("left")).intValue, step.left) << step.name;
        EXPECT_EQ(box->GetPropertyValue(GuiTest::Id("width")).intValue, step.width) << step.name;
    }
    // The name is changed directly, without AddParameter, and the value stays 7. The message has
    // to notice that the slot's remembered property belongs to left, and set width to 7.
    message.GetParameterByIndex(0).name = "width";
    box->ResieveMessage(message);
    EXPECT_EQ(box->GetPropertyValue(GuiTest::Id("width")).intValue, 7);
    EXPECT_EQ(box->GetPropertyValue(GuiTest::Id("left")).intValue, 7);
    // Through the application, a slot of a delivered message reused.
    for (const Step& step : {Step{"width", 50, 7, 50}, Step{"left", 9, 9, 50}}) {
        app.BeginMessage("T_Messages", "inner", GUI::MT_PROPERTIES_CHANGE);
        app.AddParameter(step.name, step.value);
        app.EndMessage();
        EXPECT_EQ(inner->GetPropertyValue(GuiTest::Id(step.name)).intValue, step.value) << step.name;
    }
    // The second message reused the slot for left; had it kept width's property, width would now
    // be 9.
    EXPECT_EQ(inner->GetPropertyValue(GuiTest::Id("width")).intValue, 50);
}

}  // namespace

namespace {

// Between two messages to the same names the tree or the windows change:
// the second reaches the component the names find now, or nobody.
TEST_F(ApplicationMessages, ARepeatedMessageGoesWhereItsNamesLeadAfterTheTreeOrTheWindowsChanged)
{
    std::unique_ptr<GUI::BaseComponent> held;
    struct Case {
        const char* change;
        std::function<GUI::BaseComponent*()> apply;  // what the names find now
    };
    // Loads a different tree under the old window name. Clear deletes the old components, so the
    // fixture's pointers are set to null with it; a remembered address of the old inner would
    // point at freed memory.
    const auto replace = [&] {
        app.GetLoadedWindows().Clear();
        root = relay = inner = namesake = nullptr;
        auto made = app.CreateComponent("TestBox");
        made->AssignName("other_root");
        GUI::BaseComponent* fresh = made->CreateChild("TestBox", "inner", false, false);
        app.GetLoadedWindows().Add("T_MESSAGES", std::move(made));
        return fresh;
    };
    // The lambdas read the members when called, not when this list is built, so they see the
    // components the loop's SetUp has just made.
    const std::vector<Case> cases = {
        {"nothing", [this] { return inner; }},
        {"renamed away", [this] { inner->SetName("outer"); return nullptr; }},
        {"another renamed to it",
         [this] {
             inner->SetName("outer");
             relay->SetName("inner");
             return relay;
         }},
        {"the root renamed to it", [this] { root->SetName("inner"); return root; }},
        {"a later namesake added", [this] {
             // The new inner lies below namesake, so the first one is still met earlier in the
             // search.
             namesake->CreateChild("TestBox", "inner", false, false);
             return inner;
         }},
        {"moved deeper in the tree",
         [&] {
             // DetachChild hands over ownership and AddChild takes it, so the object stays the
             // same and just its place changes.
             namesake->AddChild(root->DetachChild(inner), false);
             return inner;
         }},
        {"taken out of the tree",
         [&] {
             // held keeps the component alive outside the tree, so its width can still be read.
             held = root->DetachChild(inner);
             return nullptr;
         }},
        {"deleted",
         [this] {
             root->DeleteChild(inner);
             inner = nullptr;
             return nullptr;
         }},
        {"the window unloaded",
         [this] {
             app.GetLoadedWindows().Clear();
             root = relay = inner = namesake = nullptr;
             return nullptr;
         }},
        {"the window loaded anew", replace},
    };
    const int32_t width = GuiTest::Id("width");
    for (const Case& c : cases) {
        // A fresh tree for each case. The first TearDown clears what the framework's own SetUp
        // made, and the last tree is left to the framework's TearDown.
        TearDown();
        SetUp();
        held.reset();
        // The first message gives the application its chance to remember where the names led; 61
        // and 62 then tell the two deliveries apart.
        app.BeginMessage("T_MESSAGES", "inner", GUI::MT_PROPERTIES_CHANGE);
        app.AddParameter("width", 61);
        app.EndMessage();
        ASSERT_EQ(inner->GetPropertyValue(width).intValue, 61) << c.change;
        // Kept for comparison only: apply may delete the component, so the pointer is not
        // followed.
        GUI::BaseComponent* const before = inner;
        GUI::BaseComponent* const expected = c.apply();
        app.BeginMessage("T_MESSAGES", "inner", GUI::MT_PROPERTIES_CHANGE);
        app.AddParameter("width", 62);
        app.EndMessage();
        EXPECT_EQ(app.FindComponent("T_MESSAGES", "inner"), expected) << c.change;
        if (expected) {
            EXPECT_EQ(expected->GetPropertyValue(width).intValue, 62) << c.change;
        }
        // The component found before keeps its value unless it is the one
        // found now (while it still lives).
        if (held) {
            EXPECT_EQ(held->GetPropertyValue(width).intValue, 61) << c.change;
        } else if (inner && before == inner && expected != inner) {
            // Reached when inner still lives but no longer answers to the name, as after "renamed
            // away": the second message must not have touched it.
            EXPECT_EQ(inner->GetPropertyValue(width).intValue, 61) << c.change;
        }
    }
    held.reset();
}

// A slot's names changed or replaced by a component's address between
// messages: each message goes where it says.
TEST_F(ApplicationMessages, ASlotKeepsNoTargetAcrossANewAddressOrAConvertedMessage)
{
    const int32_t width = GuiTest::Id("width");
    const auto send = [&](const char* component, int32_t value) {
        app.BeginMessage("T_MESSAGES", component, GUI::MT_PROPERTIES_CHANGE);
        app.AddParameter("width", value);
        app.EndMessage();
    };
    // Each message is finished before the next begins, so they all pass through the same slot,
    // with the target given now by name and now by address.
    send("inner", 71);
    send("relay", 72);
    app.BeginMessage(inner, GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("width", 73);
    app.EndMessage();
    EXPECT_EQ(inner->GetPropertyValue(width).intValue, 73);
    EXPECT_EQ(relay->GetPropertyValue(width).intValue, 72);
    // By name again after an address: relay gets 74, and the address of inner left from before is
    // not used.
    send("relay", 74);
    EXPECT_EQ(relay->GetPropertyValue(width).intValue, 74);
    // Converted while open, it goes by the component's name and no window
    // name: to nobody, not where the slot's names went before.
    app.BeginMessage(inner, GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("width", 75);
    app.SafeConvertCurrentMessage();
    app.EndMessage();
    // 75 must appear nowhere: inner keeps 73 though its name was in the message, and relay keeps
    // 74 though the slot last went there by name.
    EXPECT_EQ(inner->GetPropertyValue(width).intValue, 73);
    EXPECT_EQ(relay->GetPropertyValue(width).intValue, 74);
    send("relay", 76);
    EXPECT_EQ(relay->GetPropertyValue(width).intValue, 76);
    EXPECT_EQ(inner->GetPropertyValue(width).intValue, 73);
}

}  // namespace
