// Quitting: the console command `quit` asks the application to end, and F10
// runs it as the hot key of a user property the scene's files carry.
#include <gtest/gtest.h>

#include "app/user_property.h"
#include "game/gamestates/gamestates_quit.h"
#include "level_flow_fixture.h"
#include "loombase/console_script.h"

namespace {

constexpr uint32_t kEventQuit = 16;

TEST(QuitKey, TheCommandAndItsKeySendTheQuitRequest)
{
    GameStates::RegisterQuit();
    GameStates::RegisterQuit();
    EventCounter quits({kEventQuit});
    xConsole::ExecString("quit", nullptr);
    EXPECT_EQ(quits.Count(kEventQuit), 1);

    // The property the desktop binds: carried by map, mission and state.
    xUserProperty::ePFind find("quit");
    xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, find, true);
    ASSERT_NE(find.result, nullptr);
    ASSERT_EQ(find.result->Commands().size(), 1u);
    const auto& command = find.result->Commands()[0];
    EXPECT_EQ(command.key, GameStates::kQuitKey);
    xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, xUserProperty::ePCommand(command.id));
    EXPECT_EQ(quits.Count(kEventQuit), 2);
}

}  // namespace
