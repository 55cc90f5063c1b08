// The GUI's window stack as the game opens and closes its windows: a smaller
// layer in front, the top first when all close,
// the game's top-window record following it, the singletons' look-up and
// the actions by name.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/gui/gui_init.h"
#include "game/gui/gui_menu_windows.h"
#include "game/gui/gui_window_stack.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_window_registrator.h"
#include "tests/game/support/bound_message_box.h"
#include "tests/game/support/log_capture.h"

namespace {

class WindowStackTest : public ::testing::Test {
protected:
    WindowStackTest()
    {
        app.CloseAllWindows();
        app.ForgetCalls();
    }
    ~WindowStackTest() override
    {
        app.CloseAllWindows();
        app.ForgetCalls();
        GUI::ForgetMessageBoxes();
    }

    std::vector<string> Names() const
    {
        std::vector<string> names;
        for (const GUI::LogicWindow* window : app.GetWindows())
            names.push_back(window->GetName());
        return names;
    }

    GUI::Application& app = GUI::Application::Instance();
    GUI::LogicWindow low{"T_LOW"};
    GUI::LogicWindow menu{"T_MENU"};
    GUI::LogicWindow other{"T_OTHER"};
    GUI::LogicWindow popup{"T_POPUP"};
};

TEST_F(WindowStackTest, WindowsStackByLayerAndReopeningMovesAWindowUpItsLayer)
{
    EXPECT_EQ(app.GetTopWindowName(), "");
    popup.Open(1, 0);
    menu.Open(2, 0);
    low.Open(3, 0);
    other.Open(2, 2);
    // Back to front: a layer's newest window in front of its older ones,
    // behind the smaller layers.
    EXPECT_EQ(Names(), (std::vector<string>{"T_LOW", "T_MENU", "T_OTHER", "T_POPUP"}));
    // The newest window of an ordinary layer is the top, though a smaller
    // layer's lies in front of it.
    EXPECT_EQ(app.GetTopWindowName(), "T_OTHER");
    EXPECT_TRUE(other.IsTopWindow());
    EXPECT_FALSE(popup.IsTopWindow());
    EXPECT_EQ(app.GetLayer(other), 2);
    EXPECT_EQ(app.GetLayer(popup), 1);

    menu.Open(2, 0);
    EXPECT_EQ(Names(), (std::vector<string>{"T_LOW", "T_OTHER", "T_MENU", "T_POPUP"}));
    EXPECT_TRUE(menu.IsTopWindow());
    popup.Close();
    EXPECT_TRUE(menu.IsTopWindow());
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_TRUE(Game::Ui::IsTopWindow("t_menu"));
    // Closing what is not open changes nothing.
    popup.Close();
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(WindowStackTest, ClosingAllClosesTheTopFirstAndEmptiesTheTop)
{
    low.Open(3, 0);
    menu.Open(2, 0);
    popup.Open(1, 0);
    app.ForgetCalls();
    app.CloseAllWindows();
    std::vector<string> closed;
    for (const GUI::WindowCall& call : app.GetCalls()) {
        EXPECT_FALSE(call.open);
        closed.push_back(call.window);
    }
    EXPECT_EQ(closed, (std::vector<string>{"T_POPUP", "T_MENU", "T_LOW"}));
    EXPECT_EQ(app.GetTopWindowName(), "");
    EXPECT_FALSE(Game::Ui::IsTopWindow("T_LOW"));
}

TEST_F(WindowStackTest, TheTopRecordFollowsTheStackAfterANamedTop)
{
    Game::Ui::SetTopWindow("GAME_WINDOW");
    EXPECT_TRUE(Game::Ui::IsGameWindowOnTop());
    menu.Open(2, 0);
    EXPECT_FALSE(Game::Ui::IsGameWindowOnTop());
    EXPECT_TRUE(Game::Ui::IsTopWindow("T_MENU"));
    {
        // A window that goes away leaves the stack with it.
        GUI::LogicWindow passing("T_PASSING");
        passing.Open(1, 0);
        EXPECT_TRUE(Game::Ui::IsTopWindow("T_PASSING"));
    }
    EXPECT_TRUE(Game::Ui::IsTopWindow("T_MENU"));
    EXPECT_EQ(GUI::LogicWindow::Find("T_PASSING"), nullptr);
}

TEST_F(WindowStackTest, ClosingAllWithSavingKeepsTheFirstStackOnly)
{
    // The first saving close (since the flow's tests made theirs) is this one.
    Game::Ui::ForgetSavedWindowStack();
    low.Open(3, 0);
    menu.Open(2, 0);
    Game::Ui::CloseAllWindows(true);
    EXPECT_TRUE(app.GetWindows().empty());
    const std::vector<std::pair<string, int32_t>> saved{{"T_LOW", 3}, {"T_MENU", 2}};
    EXPECT_EQ(Game::Ui::SavedWindowStack(), saved);
    popup.Open(1, 0);
    Game::Ui::CloseAllWindows(true);
    Game::Ui::CloseAllWindows(false);
    EXPECT_EQ(Game::Ui::SavedWindowStack(), saved);
}

struct Missing : GUI::LogicWindow {
    static constexpr const char* kWindowName = "T_NOT_THERE";
    Missing() : LogicWindow(kWindowName) {}
};

}  // namespace

namespace {

TEST_F(WindowStackTest, TheSingletonsAreFoundByTheirNameAndAMissingOneIsReported)
{
    if (!Game::IsGUIInitialized())
        Game::InitGUI(false);
    ReportRecorder reports;
    auto* mainMenu = GUI::LogicWindowRegistrator<Game::Ui::MainMenuWindow>::Get();
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_EQ(mainMenu->GetName(), "MENU_MAIN");
    mainMenu->Open();
    EXPECT_EQ(app.GetLayer(*mainMenu), 2);
    EXPECT_TRUE(reports.lines.empty());

    EXPECT_EQ(GUI::LogicWindowRegistrator<Missing>::Get(), nullptr);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"GUI/LogicWindowRegistrator(0) : LogicWindow 'T_NOT_THERE' does not exist!"}));
}

TEST_F(WindowStackTest, TheCampaignMenuClosesEverythingAndAMessageBoxGoesOnTop)
{
    if (!Game::IsGUIInitialized())
        Game::InitGUI(false);
    low.Open(3, 0);
    popup.Open(1, 0);
    GUI::LogicWindowRegistrator<Game::Ui::CampaignWindow>::Get()->Open();
    EXPECT_EQ(Names(), (std::vector<string>{"MENU_CAMPAIGN"}));

    BoundMessageBox bound;
    GUI::ShowLocalizedMessageBox("#errNoServer", "#uiTitleError", nullptr);
    EXPECT_EQ(app.GetTopWindowName(), "SYSTEM_MSG");
    ASSERT_NE(GUI::LastMessageBox(), nullptr);
    EXPECT_EQ(GUI::LastMessageBox()->text, "#errNoServer");
    // A menu opened later stays behind the box, which keeps the input.
    GUI::LogicWindowRegistrator<Game::Ui::MainMenuWindow>::Get()->Open();
    auto* box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::Get();
    EXPECT_TRUE(box->IsTopWindow());
    EXPECT_EQ(Names(), (std::vector<string>{"MENU_CAMPAIGN", "MENU_MAIN", "SYSTEM_MSG"}));
    EXPECT_EQ(app.GetWindowStack().FindEntry(box).flags, GUI::StackEntry::kExclusive);
    // Closing the box gives the top to the window right behind it.
    box->Close();
    EXPECT_EQ(app.GetTopWindowName(), "MENU_MAIN");
}

class NamedAction : public GUI::Action {
public:
    explicit NamedAction(const string& name) : Action(true, name) {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, int) override {}
};

TEST(ActionsManagerTest, AnUnknownNameGetsTheDefaultAction)
{
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(std::make_unique<NamedAction>("T_Close"));
    EXPECT_EQ(actions.GetAction("T_Close")->GetName(), "T_Close");
    ASSERT_NE(actions.GetAction("T_Unknown"), nullptr);
    EXPECT_EQ(actions.GetAction("T_Unknown")->GetName(), "DefaultAction");
    EXPECT_EQ(actions.GetAction("T_Close")->GetName(), "T_Close");
    actions.UnregisterAction("T_Close");
}

}  // namespace
