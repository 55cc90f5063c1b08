// The console's treasure commands: set through the user action that the
// next quant applies (a negative amount refused and reported there, an
// unknown treasure or kingdom warned), read at once; the action's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/engine_control/engine_control_set_kingdom_treasure_user_action.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "game/world/world_player_manager.h"
#include "loombase/console_script.h"
#include "support/console_capture.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/next_quant.h"

namespace {

using Game::TreasureKeeper;

// Fixture for the commands that set or read a kingdom's treasure. Each test starts with the
// kingdom "north", which holds 100 of treasure 0, the slot Gold() reads, and has treasure 1, named
// "wood", marked unused. A set command only queues a user action, and RunNextQuant() then applies
// it to the kingdom, so a test can look at the kingdom before and after. A read command answers in
// the console without the queue.
class TreasureCommandsTest : public testing::Test {
protected:
    TreasureCommandsTest()
    {
        // The scene member is built before this body runs, so registration and the new kingdom
        // find it in place.
        Game::RegisterAll();
        north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        // Starting unused is what lets the tests see that setting an amount also marks the kind
        // used.
        north->SetUsed(1, false);
        north->Set(0, 100.0f);
    }
    // The body of a destructor runs before the members go, so multiplayer is closed while the
    // scene still exists.
    ~TreasureCommandsTest() override { Game::Multiplayer::Done(); }

    static void Run(const string& line) { xConsole::ExecString(line, nullptr); }
    // The console's lines and the reports of the line's next quant.
    struct Outcome {
        strings console;
        std::vector<std::string> reports;
    };
    // For set commands only: exactly one action must be queued after the line, so the queue has to
    // be empty on entry and a read command would fail the check. Both recorders open before the
    // line runs and close on return, so an outcome holds what this line and its quant wrote and
    // nothing from an earlier call.
    Outcome RunThroughQuant(const string& line)
    {
        Outcome outcome;
        xTest::eConsoleCapture capture;
        ReportRecorder reports;
        Run(line);
        // Nothing changes before the quant.
        EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 1u) << line;
        RunNextQuant();
        outcome.console = capture.Lines();
        outcome.reports = reports.lines;
        return outcome;
    }

    ExtenderScene scene;
    Game::Kingdom* north = nullptr;
};

TEST_F(TreasureCommandsTest, TreasureAndGoldAreSetInTheNextQuant)
{
    const Outcome wood = RunThroughQuant("vhSetKingdomTreasure \"north\" \"wood\" 50");
    EXPECT_TRUE(wood.console.empty());
    EXPECT_TRUE(north->IsUsed(1));
    EXPECT_EQ(north->Get(1), 50.0f);

    Run("vhSetKingdomGold \"north\" 75.5");
    // Read between the command and its quant: the old 100 still stands, and 75.5 arrives only with
    // the quant.
    EXPECT_EQ(north->Gold(), 100.0f);
    RunNextQuant();
    EXPECT_EQ(north->Gold(), 75.5f);
}

TEST_F(TreasureCommandsTest, ANegativeAmountIsRefusedInTheQuantWithTheKindLeftUsed)
{
    const Outcome negative = RunThroughQuant("vhSetKingdomTreasure \"north\" \"wood\" -5");
    // The whole list is compared, so a second report would fail as well.
    EXPECT_EQ(negative.reports, std::vector<std::string>{
                                    "Multiplayer/UserAction(27) : SetKingdomTreasureUserAction: "
                                    "Negative value of treasures set"});
    EXPECT_TRUE(north->IsUsed(1));
    EXPECT_EQ(north->Get(1), -5.0f);  // stored before the refusal
    // A refused action leaves the queue like an applied one and is not tried again.
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
}

TEST_F(TreasureCommandsTest, AnUnknownTreasureOrKingdomIsWarnedAndChangesNothing)
{
    struct Case {
        const char* line;
        const char* warning;
    };
    // Treasure names are case sensitive, so "Wood" fails where "wood" works. Gold is no treasure
    // name either: it has its own set command, and the read command knows it as "money".
    const Case cases[] = {
        {"vhSetKingdomTreasure \"north\" \"Wood\" 5", "Unknown treasure"},
        {"vhSetKingdomTreasure \"north\" \"gold\" 5", "Unknown treasure"},
        {"vhSetKingdomGold \"south\" 5", "Kingdom not found"},
        // The kingdom is looked up first, and alone warned.
        {"vhSetKingdomTreasure \"south\" \"Wood\" 5", "Kingdom not found"},
    };
    for (const Case& c : cases) {
        // RunThroughQuant also shows that a line with a bad name still queues its action.
        const Outcome outcome = RunThroughQuant(c.line);
        ASSERT_EQ(outcome.console.size(), 1u) << c.line;
        EXPECT_NE(outcome.console[0].find(c.warning), string::npos) << outcome.console[0];
        EXPECT_TRUE(outcome.reports.empty()) << c.line;
    }
    EXPECT_FALSE(north->IsUsed(1));
    EXPECT_EQ(north->Gold(), 100.0f);
}

TEST_F(TreasureCommandsTest, ThePlayersGoldNeedsACurrentPlayer)
{
    xTest::eConsoleCapture capture;
    Run("vhSetPlayerGold 5");
    // Without a current player the command neither queues an action nor writes a line.
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
    EXPECT_TRUE(capture.Lines().empty());

    Game::PlayerManager* players = Game::PlayerManager::Get();
    players->CreatePlayer("Ann", north->Descriptor());
    // The first player created has the id 1. Ann belongs to north, so her gold is north's gold.
    players->SetCurrentPlayer(1);
    Run("vhSetPlayerGold 5");
    RunNextQuant();
    EXPECT_EQ(north->Gold(), 5.0f);
}

TEST_F(TreasureCommandsTest, TheAmountIsReadAtOnceAndAFailedLookUpWritesNoAmount)
{
    north->Set(1, 12.5f);
    struct Case {
        const char* line;
        const char* text;
    };
    const Case cases[] = {
        {"vhGetKingdomTreasure \"north\" \"money\"", "100\n"},
        {"vhGetKingdomTreasure \"north\" \"wood\"", "12.5\n"},
        {"vhGetKingdomTreasure \"north\" \"WOOD\"", "Unknown treasure"},
        {"vhGetKingdomTreasure \"south\" \"x\"", "Kingdom not found"},
    };
    for (const Case& c : cases) {
        xTest::eConsoleCapture capture;
        Run(c.line);
        const strings lines = capture.Lines();
        // A single line per case: a failed look-up gives its warning and no amount after it. For
        // "south" with "x" only the kingdom is warned.
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_NE(lines[0].find(c.text), string::npos) << lines[0];
    }
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
}

TEST(SetKingdomTreasureUserActionTest, TheRecordIsThreeValuesThatRebuildTheAction)
{
    Game::RegisterAll();
    // The space in the name shows why the record quotes its strings: unquoted, "North Land" would
    // read as two values. The negative amount is recorded as it is, since refusal belongs to the
    // quant. -2.25 is exact in binary, so the rebuilt amount can be compared with ==.
    const xConsole::SetKingdomTreasureUserAction action("North Land", "wood", -2.25f);
    const Game::UserActionRecord record = Game::RecordUserAction(action);
    EXPECT_EQ(record.className, "SetKingdomTreasureUserAction");
    EXPECT_EQ(record.block, "\"North Land\" \"wood\" -2.25");
    const std::unique_ptr<Game::UserAction> rebuilt = Game::RebuildUserAction(record);
    const auto* again = dynamic_cast<const xConsole::SetKingdomTreasureUserAction*>(rebuilt.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->kingdom, "North Land");
    EXPECT_EQ(again->treasure, "wood");
    EXPECT_EQ(again->amount, -2.25f);
}

}  // namespace
