// "Update trigger" and "Update quest": their texts and summaries, and what
// they do to the mission's triggers and quests by name, at run time and on
// the check event.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/event.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/triggerssystem/commands/commands_update_quest.h"
#include "game/triggerssystem/commands/commands_update_trigger.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using Game::QuestSystem::SC_UpdateQuest;
using Game::TriggerSystem::Command;
using Game::TriggerSystem::SC_UpdateTrigger;

TEST(UpdateCommands, TextsAndSummariesOfANewAndALoadedCommand)
{
    SC_UpdateTrigger trigger;
    SC_UpdateQuest quest;
    EXPECT_STREQ(trigger.IR_Id(), "Update trigger");
    EXPECT_STREQ(quest.IR_Id(), "Update quest");
    EXPECT_EQ(CommandCode(trigger), "{Update_trigger  \"\" 0}");
    EXPECT_EQ(CommandSummary(trigger), "T:  E: on");
    EXPECT_EQ(CommandCode(quest), "{Update_Quest  \"\" 0}");
    EXPECT_EQ(CommandSummary(quest), "Q:  E: on");
    // "enabled" loads in any case and is stored by its name.
    LoadFrom(trigger, "{properties {trigger \"North gate\"} {enabled OFF}}");
    EXPECT_EQ(CommandCode(trigger), "{Update_trigger  \"North gate\" 1}");
    EXPECT_EQ(CommandSummary(trigger), "T: North gate E: off");
    EXPECT_EQ(Stored(trigger), "{properties\r\n\t {trigger \"North gate\"}\r\n\t{enabled off}\r\n}\r\n");
    LoadFrom(quest, "{properties {Quest ring} {enabled off}}");
    EXPECT_EQ(CommandCode(quest), "{Update_Quest  \"ring\" 1}");
    EXPECT_EQ(CommandSummary(quest), "Q: ring E: off");
    // A name of no row: -1, shown as nothing.
    LoadFrom(quest, "{properties {enabled maybe}}");
    EXPECT_EQ(CommandCode(quest), "{Update_Quest  \"ring\" -1}");
    EXPECT_EQ(CommandSummary(quest), "Q: ring E: ");
}

class UpdateRun : public testing::Test {
protected:
    UpdateRun()
    {
        ambush = static_cast<xHelper::eTrigger*>(xHelper::eTriggers::Get()->Item_Create("Ambush"));
        ring = static_cast<Game::SC_Quest*>(Game::Quests::Get()->Item_Get("ring"));
        ring->launched = true;
        ring->state = Game::SC_Quest::kDefeat;
    }

    ExtenderScene scene;
    xHelper::eTrigger* ambush;
    Game::SC_Quest* ring;
};

// "off" marks the trigger and leaves it running; "on" takes the mark away
// and switches it off. Trigger names are the scene's ids, blind to case.
TEST_F(UpdateRun, OffMarksARunningTriggerAndOnUnmarksAndSwitchesItOff)
{
    ambush->SetOnBit(true);
    EXPECT_EQ(RunKeywords("{Update_trigger  \"Ambush\" 1}"), "");
    EXPECT_TRUE(ambush->Disabled());
    EXPECT_TRUE(ambush->On());
    // Any other number than 0 is "off" as well.
    EXPECT_EQ(RunKeywords("{Update_trigger  \"AMBUSH\" 7}"), "");
    EXPECT_TRUE(ambush->Disabled());
    EXPECT_TRUE(ambush->On());
    EXPECT_EQ(RunKeywords("{Update_trigger  \"ambush\" 0}"), "");
    EXPECT_FALSE(ambush->Disabled());
    EXPECT_FALSE(ambush->On());
}

TEST_F(UpdateRun, UnknownNamesWarnAndChangeNothing)
{
    ambush->SetOnBit(true);
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"{Update_trigger  \"\" 0}", "Can't execute Update trigger comand. Trigger <> not found!\n"},
        {"{Update_trigger  \"Ambushes\" 1}", "Can't execute Update trigger comand. Trigger <Ambushes> not found!\n"},
        {"{Update_Quest  \"\" 0}", "Can't execute Update Quest comand. Quest <> not found!\n"},
        {"{Update_Quest  \"Rings\" 0}", "Can't execute Update Quest comand. Quest <Rings> not found!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RunKeywords(c.text), c.line);
    }
    EXPECT_FALSE(ambush->Disabled());
    EXPECT_TRUE(ambush->On());
    EXPECT_EQ(ring->state, Game::SC_Quest::kDefeat);
    EXPECT_FALSE(ring->Disabled());
}

// "off" keeps a finished quest's state and switches it off; "on" starts it
// again from its beginning. Quest names are tags, blind to case.
TEST_F(UpdateRun, AQuestOffKeepsItsStateAndOnStartsItAgain)
{
    EXPECT_EQ(RunKeywords("{Update_Quest  \"Ring\" 1}"), "");
    EXPECT_TRUE(ring->Disabled());
    EXPECT_EQ(ring->state, Game::SC_Quest::kDefeat);
    EXPECT_TRUE(ring->launched);
    EXPECT_EQ(RunKeywords("{Update_Quest  \"ring\" 0}"), "");
    EXPECT_FALSE(ring->Disabled());
    EXPECT_EQ(ring->state, Game::SC_Quest::kActive);
    EXPECT_FALSE(ring->launched);
}

// Each command checks its own name on every check event.
TEST_F(UpdateRun, TheCheckEventWarnsOfNamesThatAreGone)
{
    SC_UpdateTrigger trigger;
    trigger.name = "ambush";
    SC_UpdateQuest quest;
    quest.name = "ring";
    xTest::eConsoleCapture capture;
    eEvent(Command::kCheck).Send();
    EXPECT_EQ(capture.Text(), "");
    trigger.name = "Gone";
    quest.name = "Rings";
    for (int i = 0; i < 2; ++i) {
        capture.Clear();
        eEvent(Command::kCheck).Send();
        EXPECT_EQ(std::string(capture.Text()),
                  "Can't validate Update trigger comand. Trigger <Gone> not found! (/UpdateTrigger, 110)\n"
                  "Can't validate Update Quest comand. Quest <Rings> not found! (/UpdateQuest, 98)\n");
    }
}

}  // namespace
