// The system message box: what each show function writes and opens, the
// keys that answer it and the answers that close it and run the game's
// action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions_test_support.h"
#include "game/guikit/controls/guikit_button.h"
#include "game/guikit/controls/guikit_message_sending.h"
#include "game/guikit/controls/guikit_panel.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/guikit/guikit_window_registrator.h"
#include "tests/game/support/log_capture.h"
#include "visual_fixture.h"

namespace {

using GuiTest::Counting;

// These all sit on the root, the three button hints included; a button's caption is the "text" of
// the button itself. The test of a clicked answer walks this list to check that each one has been
// emptied.
constexpr const char* kRootTexts[] = {"win_text", "win_title_text", "but_yes_hint", "but_ok_hint", "but_not_hint"};
// The flags start true, so a false read back later was written by the box.
constexpr const char* kRootFlags[] = {"win_title_visible", "but_ok_visible", "but_yes_visible", "but_not_visible"};

// The layout's root carries the box's properties, its buttons a text.
class MessageRoot : public GUI::Panel {
public:
    MessageRoot() { className_ = "T_MessageRoot"; }

protected:
    // The base properties come first, then the box's own. Texts start as "old" rather than empty,
    // which lets a test tell a text the box set to "" from one it never touched.
    void FillProperties() override
    {
        Panel::FillProperties();
        for (const char* name : kRootTexts)
            AddProperty(name, GUI::PropertyValue::String("old"));
        for (const char* name : kRootFlags)
            AddProperty(name, GUI::PropertyValue::Bool(true));
    }
};

class MessageButton : public GUI::Button {
public:
    MessageButton() { className_ = "T_MessageButton"; }

protected:
    // The caption starts as "old" too; the misuse test relies on it to show that a refused change
    // did not arrive.
    void FillProperties() override
    {
        Button::FillProperties();
        AddProperty("text", GUI::PropertyValue::String("old"));
    }
};

// The application is shared by the tests of the program while the fixture is built anew for each
// one, so the name is checked first and a class is registered once.
template <class T>
void Register(const char* name)
{
    GUI::Application& application = GUI::GetApplication();
    if (!application.IsComponentClass(name))
        application.RegisterComponentClass(
            name, std::make_unique<GUI::ComponentClassRecord>(name, [] { return std::unique_ptr<GUI::BaseComponent>(new T); }));
}

// "SYSTEM_MSG" loaded: its root and the three buttons, each wanting the
// focus and bound to its answer; the game's answers "T_Ok", "T_Yes", "T_No".
class MessageBoxTest : public ::testing::Test {
protected:
    // The order matters: the component classes are registered before the fabric is initialised,
    // and the components are created after both.
    MessageBoxTest()
    {
        GuiTest::RegisterControls();
        Register<MessageRoot>("T_MessageRoot");
        Register<MessageButton>("T_MessageButton");
        GUI::PropertyIdTable::Instance().ThawForTests();
        app.InitComponentFabric();
        std::unique_ptr<GUI::BaseComponent> made = app.CreateComponent("T_MessageRoot");
        made->AssignName("SYSTEM_MSG");
        // A borrowed pointer, taken before made is moved into the loaded windows below. It is good
        // until the destructor clears those windows.
        root = made.get();
        int x = 0;
        // The first pair fixes the element type, so the others can be plain braces. The buttons
        // get left positions 40, 80 and 120, and the arrow test steps through them in that order.
        for (auto [name, answer] : {std::pair{"but_ok", "_SysMsg_OK"}, {"but_yes", "_SysMsg_Yes"}, {"but_not", "_SysMsg_No"}}) {
            GUI::BaseComponent* button = root->CreateChild("T_MessageButton", name, false, false);
            button->SetPropertyByName("left", GUI::PropertyValue::Int(x += 40));
            button->SetPropertyByName("wants_focus", GUI::PropertyValue::Bool(true));
            // A click does not run the game's action directly: it fires this answer, which closes
            // the box and then runs the action given to the show function.
            button->AddEventAction(GUI::MT_MOUSELCLICK, answer, false);
        }
        app.GetLoadedWindows().Add("SYSTEM_MSG", std::move(made));
        // The game's box when the GUI made it already, bound here for the test.
        box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::WR_singlet;
        // An existing box is borrowed: its window is remembered, then swapped for the test's
        // layout. Otherwise a box is made and owned here, after SYSTEM_MSG has joined the loaded
        // windows, since nothing here binds it explicitly.
        if (box) {
            keptBinding_ = box->GetVisualWindow();
            box->BindVisualWindow(app.GetVisualWindow("SYSTEM_MSG"));
        } else {
            owned_ = std::make_unique<GUI::MessageBoxDialog>();
            box = owned_.get();
        }
        // The answers are shared by the whole program, so they are emptied before and after each
        // test and none carries over to the next.
        GUI::SetSystemMessageActions(nullptr, nullptr, nullptr);
    }
    ~MessageBoxTest() override
    {
        // The box is closed while its layout still exists. Then an owned box is destroyed, or a
        // borrowed one gets its former window back, and only after that are the loaded windows
        // cleared, so the box is not left bound to the test's layout.
        box->Close();
        if (owned_)
            owned_.reset();
        else
            box->BindVisualWindow(keptBinding_);
        app.GetLoadedWindows().Clear();
        GUI::ForgetMessageBoxes();
        GUI::SetSystemMessageActions(nullptr, nullptr, nullptr);
    }

    string Text(const char* component, const char* property)
    {
        // The search includes the root itself, so "SYSTEM_MSG" reads the root's own properties.
        // The component must exist, as the result is used without a check.
        return root->FindByName(component)->GetPropertyValue(GUI::PropertyIdTable::Instance().GetId(property)).stringValue;
    }
    bool Flag(const char* property)
    {
        // Read from the root alone: which buttons are visible is kept there and not on the
        // buttons.
        return root->GetPropertyValue(GUI::PropertyIdTable::Instance().GetId(property)).boolValue;
    }
    // The buttons' visibility, OK, yes, no.
    std::string Buttons()
    {
        // One digit for each button: "100" is a message with OK only, "011" a dialog with yes and
        // no, "000" a cleared box.
        std::string shown;
        for (const char* name : {"but_ok_visible", "but_yes_visible", "but_not_visible"})
            shown += Flag(name) ? '1' : '0';
        return shown;
    }
    int Key(uint32_t code, uint16_t flags) { return box->ProcessInput(GuiTest::Key(code, flags)); }
    int Tap(uint32_t code)
    {
        const int pressed = Key(code, GUI::InputEvent::kPressed);
        return pressed + Key(code, GUI::InputEvent::kReleased);
    }

    GUI::Application& app = GUI::GetApplication();
    GUI::BaseComponent* root = nullptr;
    GUI::MessageBoxDialog* box = nullptr;

private:
    // Filled only when no box existed; the destructor tells the two cases apart by it. box points
    // to the dialog either way.
    std::unique_ptr<GUI::MessageBoxDialog> owned_;
    // Has a meaning only for a borrowed box.
    GUI::VisualWindow* keptBinding_ = nullptr;
};

TEST_F(MessageBoxTest, EachShowFillsTheBoxAndOpensItInFront)
{
    GUI::ShowMessageBox("Saved.", nullptr, "T_Ok");
    EXPECT_EQ(Text("SYSTEM_MSG", "win_text"), "Saved.");
    EXPECT_EQ(Text("SYSTEM_MSG", "win_title_text"), "");
    // A null title hides the title line and still empties its text, so nothing of an earlier box
    // could show through.
    EXPECT_FALSE(Flag("win_title_visible"));
    for (const char* hint : {"but_yes_hint", "but_ok_hint", "but_not_hint"})
        EXPECT_EQ(Text("SYSTEM_MSG", hint), "") << hint;
    EXPECT_EQ(Buttons(), "100");
    EXPECT_EQ(Text("but_ok", "text"), "#uiStdOk");
    EXPECT_TRUE(box->IsTopWindow());
    // The flags are compared whole: the box is opened as exclusive and with nothing else set.
    EXPECT_EQ(app.GetWindowStack().FindEntry(box).flags, GUI::StackEntry::kExclusive);
    EXPECT_EQ(GUI::GetSystemMessageActions().ok, "T_Ok");

    GUI::ShowDialogBox("Leave?", "", "T_Yes", "T_No");
    EXPECT_TRUE(Flag("win_title_visible"));  // an empty title is still one
    EXPECT_EQ(Buttons(), "011");
    EXPECT_EQ(Text("but_yes", "text"), "#uiStdYes");
    EXPECT_EQ(Text("but_not", "text"), "#uiStdNo");
    // The box is still open from the first show. A new show replaces all three answers, so the
    // T_Ok of the message does not survive into the dialog.
    EXPECT_EQ(GUI::GetSystemMessageActions().ok, "");
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "T_Yes");

    // The localised forms always show the title.
    GUI::ShowLocalizedMessageBox("#errNoServer", nullptr, nullptr);
    EXPECT_TRUE(Flag("win_title_visible"));
    EXPECT_EQ(Text("SYSTEM_MSG", "win_title_text"), "");
    ASSERT_NE(GUI::LastMessageBox(), nullptr);
    EXPECT_EQ(GUI::LastMessageBox()->text, "#errNoServer");

    // A box without its layout shows nothing and keeps the answers.
    box->Close();
    // Closed first, so that the box is not open when it loses its window.
    box->BindVisualWindow(nullptr);
    GUI::ShowDialogBox("Again?", "Title", "T_Other", "T_Other");
    EXPECT_FALSE(box->IsOpened());
    // Empty because the localised message above, shown with a null action, had already replaced
    // T_Yes. Had the refused dialog stored its answers, this would read T_Other.
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "");
    // The layout still exists, only unbound, so its text can be read through root.
    EXPECT_EQ(Text("SYSTEM_MSG", "win_text"), "#errNoServer");
}

// In a dialog, key 21 picks yes while 49 and 1 pick no. Where OK is the only button, all three
// keys pick OK.
TEST_F(MessageBoxTest, YNAndEscapeClickTheButtonsOfTheStyle)
{
    struct Case {
        char style;  // m message, d dialog, c custom of OK only with the dialog's buttons
        uint32_t key;
        const char* answer;  // the game's action that runs
        const char* button;  // its source
    };
    Counting& ok = Counting::Get("T_Ok");
    Counting& yes = Counting::Get("T_Yes");
    Counting& no = Counting::Get("T_No");
    // A style with the dialog's buttons, used by the 'c' cases with null yes and no actions: the
    // actions given decide which button answers, not the style alone.
    GUI::LogicDialogBox dialogStyle;
    for (const Case& c : {Case{'m', 21, "T_Ok", "but_ok"}, Case{'m', 49, "T_Ok", "but_ok"}, Case{'m', 1, "T_Ok", "but_ok"},
                          Case{'d', 21, "T_Yes", "but_yes"}, Case{'d', 49, "T_No", "but_not"},
                          Case{'d', 1, "T_No", "but_not"}, Case{'c', 21, "T_Ok", "but_ok"},
                          Case{'c', 49, "T_Ok", "but_ok"}, Case{'c', 1, "T_Ok", "but_ok"}}) {
        if (c.style == 'm')
            GUI::ShowMessageBox("text", "title", "T_Ok");
        else if (c.style == 'd')
            GUI::ShowDialogBox("text", "title", "T_Yes", "T_No");
        else
            GUI::ShowCustomMessageBox("text", "title", dialogStyle, "T_Ok", nullptr, nullptr);
        // The counters are found by name and shared between the cases, so each case starts them
        // from zero.
        ok.runs = yes.runs = no.runs = 0;
        ok.source = yes.source = no.source = nullptr;
        // The press is taken but leaves the box open; the release makes the click that closes it.
        EXPECT_EQ(Key(c.key, GUI::InputEvent::kPressed), 2) << c.style << c.key;
        EXPECT_TRUE(box->IsOpened());
        EXPECT_EQ(Key(c.key, GUI::InputEvent::kReleased), 2) << c.style << c.key;
        EXPECT_FALSE(box->IsOpened()) << c.style << c.key;
        // The sum shows that one action ran and that neither of the others ran with it.
        EXPECT_EQ(ok.runs + yes.runs + no.runs, 1) << c.style << c.key;
        // dynamic_cast of a null pointer gives null, so the assertion below covers a missing
        // action, one of another type and one that was run without a source.
        const auto* ran = dynamic_cast<Counting*>(GUI::ActionsManager::Instance().FindAction(c.answer));
        ASSERT_TRUE(ran && ran->source) << c.style << c.key;
        EXPECT_EQ(ran->source->GetName(), c.button) << c.style << c.key;
    }
}

TEST_F(MessageBoxTest, ArrowReleasesMoveTheFocusAndSpaceAndEnterShareOnePress)
{
    GUI::ShowDialogBox("text", "title", "T_Yes", "T_No");
    GUI::VisualWindow& window = *box->GetVisualWindow();
    // Starting at the leftmost button leaves two steps to the right, but_yes and then but_not.
    window.SetFocusedComponentByName("but_ok");
    EXPECT_EQ(Key(205, GUI::InputEvent::kPressed), 0);
    EXPECT_EQ(Key(205, GUI::InputEvent::kReleased), 2);
    EXPECT_TRUE(window.IsFocusedName("but_yes"));
    // A release that also carries the repeat flag still moves the focus.
    EXPECT_EQ(Key(205, GUI::InputEvent::kReleased | GUI::InputEvent::kRepeat), 2);
    EXPECT_TRUE(window.IsFocusedName("but_not"));
    EXPECT_EQ(Key(203, GUI::InputEvent::kPressed), 0);
    // The focus moves left although the result is 0, unlike the 2 for a move to the right. The
    // result alone does not tell whether the key did something.
    EXPECT_EQ(Key(203, GUI::InputEvent::kReleased), 0);
    EXPECT_TRUE(window.IsFocusedName("but_yes"));
    // A mouse event never reaches the keys.
    EXPECT_EQ(box->OnInput(GuiTest::Mouse(GUI::InputEvent::kReleased, 0, 0)), 0);

    Counting& yes = Counting::Get("T_Yes");
    // Pressed with one key and released with the other, this still counts as one click on the
    // focused button: the box remembers that a press happened, not which key made it.
    EXPECT_EQ(Key(28, GUI::InputEvent::kPressed), 2);  // Enter
    EXPECT_EQ(Key(57, GUI::InputEvent::kReleased), 2);  // Space
    EXPECT_EQ(yes.runs, 1);
    EXPECT_FALSE(box->IsOpened());
    // A release without its press clicks nothing.
    GUI::ShowDialogBox("text", "title", "T_Yes", "T_No");
    window.SetFocusedComponentByName("but_yes");
    // The click above used up its press, so the reopened box has none pending and this release is
    // left alone.
    EXPECT_EQ(Key(57, GUI::InputEvent::kReleased), 0);
    EXPECT_EQ(yes.runs, 1);
}

TEST_F(MessageBoxTest, AnAnswerClosesAndClearsTheBoxThenRunsTheGameActionFromTheButton)
{
    GUI::ShowDialogBox("Leave?", "Battle", "T_Yes", "T_No");
    Counting& yes = Counting::Get("T_Yes");
    GUI::Action* answer = GUI::ActionsManager::Instance().GetAction("_SysMsg_Yes");
    ASSERT_EQ(answer->GetName(), "_SysMsg_Yes");
    GUI::BaseComponent* button = root->FindByName("but_yes");
    answer->ActionExecute(root, root, nullptr, 3);  // no source: nothing at all
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(yes.runs, 0);

    // The same call with a source goes through, and the root, the button and the argument 3 reach
    // the game's action unchanged.
    answer->ActionExecute(root, root, button, 3);
    EXPECT_FALSE(box->IsOpened());
    for (const char* text : kRootTexts)
        EXPECT_EQ(Text("SYSTEM_MSG", text), "") << text;
    for (const char* name : {"but_ok", "but_yes", "but_not"})
        EXPECT_EQ(Text(name, "text"), "") << name;
    EXPECT_EQ(Buttons(), "000");
    EXPECT_TRUE(Flag("win_title_visible"));  // left as it was
    EXPECT_EQ(yes.runs, 1);
    EXPECT_EQ(yes.source, button);
    EXPECT_EQ(yes.root, root);
    EXPECT_EQ(yes.argument, 3);
    // The answers are kept: fired again with the box closed, the action runs.
    answer->ActionExecute(nullptr, nullptr, button, 0);
    EXPECT_EQ(yes.runs, 2);
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "T_Yes");
}

TEST_F(MessageBoxTest, APropertyChangeMisusedIsLoggedAndSendsNothing)
{
    // A correct pair first, outside the log capture. It leaves SYSTEM_MSG as the last window name,
    // which is the name that appears in the expected error for but_ok.
    GUI::BeginChangePropertiesForWindow("SYSTEM_MSG");
    GUI::EndChangeProperties();
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    GUI::EndChangeProperties();
    GUI::ChangeProperty("win_text", "lost");
    GUI::ChangeProperty("but_ok", "text", "lost");
    GUI::BeginChangePropertiesForWindow("SYSTEM_MSG");
    // A begin inside an open change is refused and logged with the name of the window already
    // open. The open change goes on, so "kept" reaches SYSTEM_MSG when it ends.
    GUI::BeginChangePropertiesForWindow("OTHER");
    GUI::ChangeProperty("win_text", "kept");
    GUI::EndChangeProperties();
    std::vector<std::string> texts;
    // Cuts the log's prefix, which ends in "()] ", four characters. Without that marker npos + 4
    // would wrap round to 3 and the comparison below would fail.
    for (const std::string& line : errors.Lines())
        texts.push_back(line.substr(line.find("()] ") + 4));
    // The list is compared whole, so the final, correct end must log nothing.
    EXPECT_EQ(texts, (std::vector<std::string>{"ERROR: EndChangeProperties\r\n", "ERROR: ChangeProperty( win_text )\r\n",
                                                "ERROR: ChangeProperty( SYSTEM_MSG, text )\r\n",
                                                "ERROR: BeginChangePropertiesForWindow( SYSTEM_MSG )\r\n"}));
    EXPECT_EQ(Text("SYSTEM_MSG", "win_text"), "kept");
    EXPECT_EQ(Text("but_ok", "text"), "old");
}

}  // namespace
