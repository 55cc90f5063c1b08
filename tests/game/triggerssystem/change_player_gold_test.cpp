// "Change player gold" and "player.change_gold": the text they compile to,
// their summary and editor values, and what their keyword does to a
// kingdom's money.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/commands/commands_change_player_gold.h"
#include "rix/value_pack.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "script/base.h"
#include "tests/support/console_capture.h"
#include "tests/support/script_text_run.h"

namespace {

using Game::TriggerSystem::GoldChangedByMission;
using Game::TriggerSystem::SC_ChangePlayerGold;

// IR_Create gives back a raw pointer; wrapping it here ties the command's deletion to the scope of
// the test that asked for it.
std::unique_ptr<xHelper::eScriptCommand> Create(const char* name)
{
    return std::unique_ptr<xHelper::eScriptCommand>(xHelper::eScriptCommand::IR_Create(name));
}

// Members are built in the order they are declared, so the scene stands before the kingdom is
// added and before the recorder starts. They go in reverse, the recorder first and the scene last.
// Keep that order when adding a member.
class ChangePlayerGoldTest : public testing::Test {
protected:
    ExtenderScene scene;
    // The tests read and set the money through this pointer, past the script, so what a keyword
    // did is checked on the kingdom itself.
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    EventRecorder<GoldChangedByMission> changes{SC_ChangePlayerGold::kGoldChanged};
};

// The two names differ only in what IR_Id and RIX_Name answer. Keyword, argument order, defaults
// and summary are the same, so a mission written with either name compiles to the same call.
TEST(ChangePlayerGold, BothNamesCompileAndSummariseAlike)
{
    for (const char* name : {"Change player gold", "player.change_gold"}) {
        SCOPED_TRACE(name);
        const auto command = Create(name);
        ASSERT_NE(command, nullptr);
        EXPECT_STREQ(command->IR_Id(), name);
        EXPECT_STREQ(command->RIX_Name(), name);
        EXPECT_EQ(CommandCode(*command), "{SC_Change_pl_gold  \"\" 0}");
        EXPECT_EQ(CommandSummary(*command), "K: ; G: 0");
        // A cast to a reference throws std::bad_cast if the name made some other class, which
        // fails the test here instead of reading fields that are not there.
        auto& gold = dynamic_cast<SC_ChangePlayerGold&>(*command);
        gold.kingdom = "North Land";
        gold.gold = -25;
        EXPECT_EQ(CommandCode(*command), "{SC_Change_pl_gold  \"North Land\" -25}");
        EXPECT_EQ(CommandSummary(*command), "K: North Land; G: -25");
    }
}

// The editor reaches the values inside "properties", and the mission keeps
// that nesting through store and load.
TEST(ChangePlayerGold, TheValuesAreEditedAndStoredInsideProperties)
{
    const auto command = Create("Change player gold");
    xRix::eValue value;
    // The type packed has to agree with the typeid handed to Set: a string for Kingdom, an int for
    // Gold. The same value object is packed again for the second property.
    xRix::Pack(string("north"), &value);
    ASSERT_TRUE(xRix::xService::Set(command.get(), "properties/Kingdom", value, &typeid(string)));
    xRix::Pack(120, &value);
    ASSERT_TRUE(xRix::xService::Set(command.get(), "properties/Gold", value, &typeid(int)));
    const std::string stored = Stored(*command);
    // The text is compared whole, white space included: the first entry follows a tab and a space,
    // the next one a tab alone, and lines end in CR LF.
    EXPECT_EQ(stored, "{properties\r\n\t {Kingdom north}\r\n\t{Gold 120}\r\n}\r\n");

    // The text stored under one name is loaded into a command made under the other, so the stored
    // form must not depend on the name.
    const auto loaded = Create("player.change_gold");
    LoadFrom(*loaded, stored);
    EXPECT_EQ(CommandCode(*loaded), "{SC_Change_pl_gold  \"north\" 120}");
}

// The sums run 100 + 50 = 150, then 150 - 1000 = -850, which is held at 0, then 0 + 0 = 0. Each
// call builds on the money the one before left.
TEST_F(ChangePlayerGoldTest, TheMoneyMovesAndStaysAtZeroOrMore)
{
    north->Set(0, 100.0f);
    // The kingdom was added as "north", so this also shows that the lookup ignores case. An empty
    // console means the call had nothing to report.
    EXPECT_EQ(RunKeywords("{SC_Change_pl_gold  \"NORTH\" 50}"), "");
    EXPECT_EQ(north->Gold(), 150.0f);
    // A loss larger than the money leaves none; the event carries the loss
    // asked for.
    RunKeywords("{SC_Change_pl_gold  \"north\" -1000}");
    EXPECT_EQ(north->Gold(), 0.0f);
    RunKeywords("{SC_Change_pl_gold  \"north\" 0}");
    EXPECT_EQ(north->Gold(), 0.0f);
    // A change of 0 sends its event as well, hence three records. The size is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(changes.records.size(), 3u);
    EXPECT_EQ(changes.records[0].kingdom, north);
    EXPECT_EQ(changes.records[0].gold, 50);
    EXPECT_EQ(changes.records[1].gold, -1000);
    EXPECT_EQ(changes.records[2].gold, 0);
}

// A missing kingdom costs one console line and nothing else: no other kingdom's money moves and no
// event goes out.
TEST_F(ChangePlayerGoldTest, AnUnknownKingdomIsOnlyReported)
{
    north->Set(0, 10.0f);
    EXPECT_EQ(RunKeywords("{SC_Change_pl_gold  \"east\" 50}"), "Kingdom <east> not found. Please check triggers and quests!\n");
    EXPECT_EQ(north->Gold(), 10.0f);
    EXPECT_TRUE(changes.records.empty());

    // The check event finds the same kingdom missing.
    SC_ChangePlayerGold command;
    command.kingdom = "east";
    xTest::eConsoleCapture capture;
    // The event names no command. The one living in this scope hears it and looks its kingdom up
    // at that moment, so changing the field to "north" is enough to silence the next check.
    eEvent(SC_ChangePlayerGold::kCheck).Send();
    EXPECT_EQ(capture.Text(), "Can't find kingdom <east>. Please check triggers and quests kingditions\n");
    command.kingdom = "north";
    capture.Clear();
    eEvent(SC_ChangePlayerGold::kCheck).Send();
    EXPECT_EQ(capture.Text(), "");
}

// Both arguments are checked by type, and the warning names the position that failed: expr2 for
// text in place of the gold, expr1 for a number in place of the kingdom. Only that part of the
// output is matched, so other text may surround it.
TEST_F(ChangePlayerGoldTest, AnArgumentOfTheWrongTypeWarnsAndDoesNothing)
{
    north->Set(0, 10.0f);
    const std::string console = RunKeywords("{SC_Change_pl_gold  \"north\" \"many\"}");
    EXPECT_NE(console.find("SC_Change_pl_gold: type of expr2 is wrong <string> (req <int>)"), std::string::npos)
        << console;
    EXPECT_NE(RunKeywords("{SC_Change_pl_gold  7 5}").find("SC_Change_pl_gold: type of expr1 is wrong <int> (req <string>)"),
              std::string::npos);
    EXPECT_EQ(north->Gold(), 10.0f);
    EXPECT_TRUE(changes.records.empty());
}

// A kingdom name from another player's map cannot end its argument: the
// compiled call still names the whole text.
TEST_F(ChangePlayerGoldTest, AQuoteInTheKingdomStaysInsideTheArgument)
{
    SC_ChangePlayerGold command;
    // Pasted in without escaping, this name would close its string after x and make two calls, the
    // second giving north 7 gold: 1 + 7 = 8. The money staying at 1 and the full name in the
    // message show that there was a single call.
    command.kingdom = "x\" 5} {SC_Change_pl_gold \"north";
    command.gold = 7;
    north->Set(0, 1.0f);
    const std::string console = RunKeywords(CommandCode(command));
    EXPECT_EQ(console, "Kingdom <x\" 5} {SC_Change_pl_gold \"north> not found. Please check triggers and quests!\n");
    EXPECT_EQ(north->Gold(), 1.0f);
}

// The call runs compiled as one step (a loop around it compiles too, its
// turns counted against the bound) and does there what it does on the tree.
TEST_F(ChangePlayerGoldTest, TheCompiledCallDoesWhatTheTreesDoes)
{
    const struct {
        const char* text;
        float gold;
        size_t events;
    } cases[] = {
        {"{SC_Change_pl_gold  \"NORTH\" 50}", 150.0f, 1},
        {"{SC_Change_pl_gold  \"north\" -1000}", 0.0f, 1},
        {"{SC_Change_pl_gold  \"east\" 50}", 100.0f, 0},
        {"{SC_Change_pl_gold  \"  \" 50}", 100.0f, 0},
        {"{SC_Change_pl_gold  \"north\" \"many\"}", 100.0f, 0},
        {"{SC_Change_pl_gold  \"north\"}", 100.0f, 0},
    };
    for (const auto& c : cases) {
        std::string consoles[2];
        // The flag doubles as the index: the tree's output goes to consoles[0], the compiled run's
        // to consoles[1].
        for (const bool compiled : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (compiled ? " compiled" : " tree"));
            // Money and records are reset before each run. Otherwise the compiled run would start
            // from what the tree left, and the first case would end at 200 instead of 150.
            north->Set(0, 100.0f);
            changes.records.clear();
            consoles[compiled] = xTest::RunText(xScript::StaticBase(), c.text, compiled, 0).console;
            EXPECT_EQ(north->Gold(), c.gold);
            EXPECT_EQ(changes.records.size(), c.events);
        }
        // The two outputs are compared with each other, not with fixed texts, so a message may be
        // reworded as long as both ways of running print the same.
        EXPECT_EQ(consoles[1], consoles[0]) << c.text;
    }
    // The last argument is the bound. The loop from 1 to 3 needs more turns than the 1 allowed, so
    // the run ends by throwing instead of finishing.
    EXPECT_EQ(xTest::RunText(xScript::StaticBase(), "{for i 1 3 {SC_Change_pl_gold  \"north\" 1}}", true, 1).thrown,
              "compiled run over its budget");
}

}  // namespace
