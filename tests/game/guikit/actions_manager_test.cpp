// The actions registry, parameter lists and the framework's own actions.
#include <gtest/gtest.h>

#include "actions_test_support.h"
#include "component_classes.h"
#include "game/guikit/controls/guikit_controls_list.h"
#include "game/guikit/guikit_logic_window.h"
#include "tests/game/support/log_capture.h"

namespace {

using GuiTest::Counting;

// The text of a GUI log line after its "()] ".
std::string Text(const std::string& line) { return line.substr(line.find("()] ") + 4); }

// GetAction and FindAction treat an unknown name differently: GetAction notes it among the missing
// names and hands out the registered DefaultAction, while FindAction answers nullptr and notes
// nothing. The registry is one object for the whole process, so the test uses names of its own,
// T_AmMissing and T_AmProbe.
TEST(ActionsRegistry, AnUnknownNameIsRecordedOnceAndAnsweredWithOneDefaultAction)
{
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    GUI::Action* first = actions.GetAction("T_AmMissing");
    GUI::Action* second = actions.GetAction("T_AmMissing");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetName(), "DefaultAction");
    EXPECT_EQ(actions.FindAction("DefaultAction"), first);
    EXPECT_EQ(actions.GetMissingNames().count("T_AmMissing"), 1u);
    EXPECT_EQ(actions.FindAction("T_AmProbe"), nullptr);
    EXPECT_EQ(actions.GetMissingNames().count("T_AmProbe"), 0u);

    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    actions.DumpLog();
    const std::vector<std::string>& lines = log.Lines();
    ASSERT_GE(lines.size(), 4u);
    // The rule is as long as the title without its line end: 50 characters, so 50 '#'.
    const std::string rule(std::string("ActionsManager: Warning! Call unregistered action:").size(), '#');
    EXPECT_EQ(Text(lines.front()), "ActionsManager: Warning! Call unregistered action:\r\n");
    EXPECT_EQ(Text(lines[1]), rule + "\r\n");
    EXPECT_EQ(Text(lines.back()), rule + "\r\n");
    EXPECT_NE(lines.front().find("[GUI][DumpLog()]"), std::string::npos);
    // The dump is a title, a rule, the missing names and a closing rule. Names left in the
    // registry by other tests are dumped as well, so the count comes from the set itself plus 3
    // and is not fixed at 4.
    EXPECT_EQ(lines.size(), actions.GetMissingNames().size() + 3);
}

// A binding keeps the action object it found when it was made, not the name. Registering a second
// action under the name changes what FindAction answers from then on, while the earlier binding
// goes on running the first object.
TEST(ActionsRegistry, AReplacedActionLivesOnForTheBindingsThatHoldIt)
{
    GuiTest::RegisterClasses();
    auto box = GUI::GetApplication().CreateComponent("TestBox");
    Counting& old = Counting::Get("T_AmTwice");
    box->AddEventAction(GUI::MT_MOUSELCLICK, "T_AmTwice", false);
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    auto* replacement = new Counting("T_AmTwice", false);
    // A taken name is still a success, with the replacement reported on the error channel; a null
    // action is the refused case.
    EXPECT_TRUE(GUI::ActionsManager::Instance().RegisterAction(replacement));
    EXPECT_FALSE(GUI::ActionsManager::Instance().RegisterAction(nullptr));
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[0].find("Action T_AmTwice already registered!"), std::string::npos);
    EXPECT_EQ(GUI::ActionsManager::Instance().FindAction("T_AmTwice"), replacement);
    // The binding still holds the first object, which must still be alive.
    box->FireEvent(GUI::MT_MOUSELCLICK);
    EXPECT_EQ(old.runs, 1);
    EXPECT_EQ(replacement->runs, 0);
}

TEST(ActionsRegistry, SetAllEnabledAsksEachAction)
{
    // Refuses a change of its enabled state, so SetAllEnabled has to leave it as it was
    // constructed.
    struct Fixed : Counting {
        Fixed() : Counting("T_AmFixed", false) {}
        bool CanChangeEnabled(bool) const override { return false; }
    };
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    // The registry outlives the test, so a repeated run in one process finds the action already
    // there and must not register a second one.
    if (!actions.FindAction("T_AmFixed"))
        actions.RegisterAction(new Fixed);
    Counting& plain = Counting::Get("T_AmPlain");
    actions.SetAllEnabled(false);
    EXPECT_FALSE(plain.IsEnabled());
    EXPECT_TRUE(actions.FindAction("T_AmFixed")->IsEnabled());
    // SetAllEnabled(false) also switched off the actions other tests share; switching them on
    // again leaves the registry usable for the tests that follow.
    actions.SetAllEnabled(true);
    EXPECT_TRUE(plain.IsEnabled());
}

// SetParameter on a name already present rewrites its record instead of adding one: x goes from
// the integer 5 to the text "five", and the old 5 must not linger in intValue.
TEST(ActionParameters, AStringSetZeroesTheOtherSlotsAndAMissingRequiredNameIsLogged)
{
    GUI::ActionParameters parameters;
    parameters.SetValue("x", GUI::PropertyValue::Int(5));
    parameters.SetParameter("x", "five");
    ASSERT_EQ(parameters.GetRecords().size(), 1u);
    EXPECT_EQ(parameters.GetRecords()[0].value.type, GUI::PT_STRING);
    EXPECT_EQ(parameters.GetRecords()[0].value.intValue, 0);
    EXPECT_EQ(parameters.GetValue("x", true), "five");

    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    GUI::ActionParameters none;
    // The answer is the empty string with or without the flag; the flag decides whether the
    // missing name is logged.
    EXPECT_EQ(none.GetValue("y", false), "");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(none.GetValue("y", true), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("[GUI][ParameterNotExist()] ActionParameters::ParameterNotExist: y\r\n"),
              std::string::npos);
}

class SystemActions : public GuiTest::ComponentTest {};

TEST_F(SystemActions, CloseWindowClosesTheWindowOfTheFiringComponent)
{
    GUI::LogicWindow menu("MENU_MAIN");
    GUI::LogicWindow other("T_OTHER");
    menu.Open(2, 0);
    other.Open(2, 0);
    auto root = MakeBox("MENU_MAIN");
    GUI::BaseComponent* button = AddBox(*root, "button");
    GUI::Action* close = GUI::ActionsManager::Instance().GetAction("CloseWindow");
    ASSERT_EQ(close->GetName(), "CloseWindow");
    // The parameter names the other window, so the result shows which one wins: with a firing
    // component present, its root's name, MENU_MAIN, goes before the parameter.
    close->GetParameters().SetParameter("window_name", "T_OTHER");
    button->AddEventAction(GUI::MT_MOUSELCLICK, "CloseWindow", false);

    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    button->FireEvent(GUI::MT_MOUSELCLICK);
    EXPECT_FALSE(menu.IsOpened());
    EXPECT_TRUE(other.IsOpened());
    // Without a root the parameter names the window; with neither nothing closes.
    close->ActionExecute(nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(other.IsOpened());
    // The action is the registry's shared object, so a parameter left in it would reach later
    // uses; clearing it also sets up the case with no name at all.
    close->GetParameters().Clear();
    close->ActionExecute(nullptr, nullptr, nullptr, 0);
    std::vector<std::string> texts;
    for (const std::string& line : log.Lines())
        texts.push_back(Text(line));
    EXPECT_EQ(texts, (std::vector<std::string>{"CloseWindow: MENU_MAIN\r\n", "CloseWindow: T_OTHER\r\n",
                                                "CloseWindow: \r\n"}));
}

TEST_F(SystemActions, TheDefaultAndOpenWindowActionsReport)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // An unregistered name yields the shared default action. Its message takes the name from the
    // action_name parameter, set by hand here and cleared after the run.
    GUI::Action* fallback = GUI::ActionsManager::Instance().GetAction("T_AmNone");
    fallback->GetParameters().SetParameter("action_name", "T_AmNone");
    fallback->ActionExecute(nullptr, nullptr, nullptr, 0);
    fallback->GetParameters().Clear();
    ASSERT_GE(errors.Lines().size(), 2u);
    EXPECT_EQ(Text(errors.Lines()[0]), "Action not found for T_AmNone\r\n");
    EXPECT_NE(errors.Lines()[1].find("Action not found."), std::string::npos);
    errors.Clear();
    GUI::ActionsManager::Instance().GetAction("OpenWindow")->ActionExecute(nullptr, nullptr, nullptr, 0);
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[0].find("Action Execure OpenWindow"), std::string::npos);
}

// A list that counts its scroll steps, the button's flag with them.
class StepList : public GUI::ControlsList {
public:
    // Both overrides record the call and do not pass it on to ControlsList, so the order of steps
    // is the order of the clicks and no real scrolling is needed.
    void ScrollBackward(bool byButton) override { steps.push_back(byButton ? "back by button" : "back"); }
    void ScrollForward(bool byButton) override { steps.push_back(byButton ? "on by button" : "on"); }
    std::vector<std::string> steps;
};

TEST_F(SystemActions, TheScrollActionsMoveTheListTheirButtonLiesInAndNothingElse)
{
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    ASSERT_NE(actions.FindAction("ActionScrollToPrevItem"), nullptr);
    ASSERT_NE(actions.FindAction("ActionScrollToNextItem"), nullptr);
    auto root = MakeBox("T_LIST_WINDOW");
    auto owned = std::make_unique<StepList>();
    StepList& list = *owned;
    list.SetName("list");
    root->AddChild(std::move(owned), false);
    // Both buttons are made children of the list, since the scroll actions act on the list that is
    // the parent of the fired button.
    GUI::BaseComponent* prev = AddBox(list, "scroll_button_prev");
    GUI::BaseComponent* next = AddBox(list, "scroll_button_next");
    prev->AddEventAction(GUI::MT_MOUSELCLICK, "ActionScrollToPrevItem", true);
    next->AddEventAction(GUI::MT_MOUSELCLICK, "ActionScrollToNextItem", true);
    next->FireEvent(GUI::MT_MOUSELCLICK);
    prev->FireEvent(GUI::MT_MOUSELCLICK);
    next->FireEvent(GUI::MT_MOUSELCLICK);
    EXPECT_EQ(list.steps, (std::vector<std::string>{"on by button", "back by button", "on by button"}));
    // A button whose parent is no list, and no owner at all: nothing moves.
    GUI::BaseComponent* stray = AddBox(*root, "stray");
    stray->AddEventAction(GUI::MT_MOUSELCLICK, "ActionScrollToNextItem", true);
    stray->FireEvent(GUI::MT_MOUSELCLICK);
    actions.FindAction("ActionScrollToPrevItem")->ActionExecute(root.get(), nullptr, nullptr, 0);
    EXPECT_EQ(list.steps.size(), 3u);
}

}  // namespace
