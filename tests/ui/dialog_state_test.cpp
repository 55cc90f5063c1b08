// Dialog states: the table made by class on first request, the window
// state's place kept on the desktop, a fresh state restoring no size, the
// opened flag, and a reflection window coming back where it was closed.
#include <gtest/gtest.h>

#include "rix/value.h"
#include "rix/service.h"
#include "tests/rix/vector_fixture.h"
#include "ui/dialog_state.h"
#include "ui/rix_server_window.h"

namespace {

class DialogStates : public ::testing::Test {
protected:
    ~DialogStates() override { xUi::ClearDialogStates(); }
};

TEST_F(DialogStates, AStateIsMadeByItsClassOnceAndUnknownClassesMakeNone)
{
    xUi::eDialogState* first = xUi::GetDialogState("window.options");
    ASSERT_NE(dynamic_cast<xUi::eWindowState*>(first), nullptr);
    EXPECT_EQ(xUi::GetDialogState("window.options"), first);
    // The class is found whatever its case; the id is another one.
    xUi::eDialogState* capitals = xUi::GetDialogState("WINDOW.options");
    ASSERT_NE(dynamic_cast<xUi::eWindowState*>(capitals), nullptr);
    EXPECT_NE(capitals, first);
    EXPECT_EQ(xUi::GetDialogState("nothing.options"), nullptr);
    EXPECT_EQ(xUi::DialogStates().size(), 2u);
    EXPECT_EQ(xUi::eWindowState::WindowName("window.options.main"), "options.main");
    EXPECT_EQ(xUi::eWindowState::WindowName("options"), "options");
}

TEST_F(DialogStates, AWindowComesBackOnTheDesktopAndAFreshStateRestoresNoSize)
{
    const int desktopWidth = xUi::Desktop()->Width();
    const int desktopHeight = xUi::Desktop()->Height();
    xUi::eDialog window;
    window.Size(200, 100);
    xUi::eWindowState state;
    ASSERT_TRUE(state.Fresh());
    state.size = {640, 480};
    state.Restore(&window);
    // Fresh: the centring marks are the place, and no size is taken.
    EXPECT_EQ(window.Width(), 200);
    EXPECT_EQ(window.Height(), 100);

    struct {
        int x, y, left, top;
    } const places[] = {
        {5000, 40, desktopWidth - 15, 40},
        {30, 5000, 30, desktopHeight - 15},
        {-20, 10, -20, 10},
    };
    xUi::eDialog moved;
    moved.Location(300, 200);
    moved.Size(320, 240);
    for (const auto& place : places) {
        SCOPED_TRACE(place.x);
        state.Store(&moved);
        EXPECT_FALSE(state.Fresh());
        state.location = {place.x, place.y};
        state.Restore(&window);
        EXPECT_EQ(window.Left(), place.left);
        EXPECT_EQ(window.Top(), place.top);
        EXPECT_EQ(window.Width(), 320);
        EXPECT_EQ(window.Height(), 240);
    }
    // A size of (0, 0) is none: the window keeps its own.
    state.size = {0, 0};
    window.Size(50, 60);
    state.Restore(&window);
    EXPECT_EQ(window.Width(), 50);
}

TEST_F(DialogStates, ALoadedStateIsNoLongerFreshAndStoringNotesWhetherTheWindowIsOpen)
{
    xUi::eWindowState state;
    xRix::eValue opened;
    ASSERT_TRUE(xRix::xService::Get(&state, "opened", &opened, &typeid(bool)));
    EXPECT_FALSE(state.Fresh());

    auto* open = new xUi::eDialog(xUi::Desktop());
    open->Name("state_test_window");
    state.BeforeStore("window.state_test_window");
    EXPECT_TRUE(state.opened);
    delete open;
    state.BeforeStore("window.state_test_window");
    EXPECT_FALSE(state.opened);
}

// A reflection window named as its state.
class NamedWindow : public xUi::eRIXServerWindow {
public:
    explicit NamedWindow(xRix::eServer* server) : eRIXServerWindow(server) {}
    const char* StateName() const override { return "named"; }
};

TEST_F(DialogStates, AReflectionWindowReopensWhereAndAsBigAsItWasClosed)
{
    xTest::eGates gates{"wolves"};
    xUi::eDialog desktop;
    auto* window = new NamedWindow(&gates);
    desktop.InsertChild(window);
    window->Create();
    EXPECT_STREQ(window->StateClass(), "rix_window");
    ASSERT_NE(window->GetState(), nullptr);
    EXPECT_EQ(xUi::DialogStates().count("rix_window.named"), 1u);
    window->Location(120, 80);
    window->Size(410, 290);
    window->Close();

    auto* again = new NamedWindow(&gates);
    desktop.InsertChild(again);
    again->Create();
    EXPECT_EQ(again->Left(), 120);
    EXPECT_EQ(again->Top(), 80);
    EXPECT_EQ(again->Width(), 410);
    EXPECT_EQ(again->Height(), 290);
    again->Close();
}

}  // namespace
