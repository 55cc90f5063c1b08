// "Mission start", "Autolaunch", "Quest complete" and "Trigger complete":
// their texts and summaries, the keywords' answers, the check event's lines
// and the triggers that follow them.
#include <gtest/gtest.h>

#include <memory>
#include <cstdint>
#include <string>

#include "base/event.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/triggerssystem/terms/terms_mission_start.h"
#include "game/triggerssystem/terms/terms_quest_complete.h"
#include "game/triggerssystem/terms/terms_trigger_complete.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/game/triggerssystem/term_triggers.h"
#include "tests/support/console_capture.h"

namespace {

using namespace Game::TriggerSystem;

// The mission's quest of the name, made when missing, in the state.
void QuestIn(const char* name, int32_t state)
{
    // The states these tests use are 0 for a quest still open, 1 for victory and 2 for defeat. The
    // cast is unchecked and relies on the manager holding SC_Quest items.
    static_cast<Game::SC_Quest*>(Game::Quests::Get()->Item_Get(name))->state = state;
}

// Creates a term by its listed name and hands it over as a T, or null when the name gives nothing
// or a term of another class. Callers assert on the result before using it.
template <class T>
std::unique_ptr<T> Made(const char* name)
{
    // Owns the term until the cast has succeeded. On a failed cast it is not released, so the term
    // is deleted here and not leaked.
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create(name));
    auto* term = dynamic_cast<T*>(made.get());
    // EXPECT and not ASSERT, because ASSERT returns without a value and won't compile in a
    // function that returns one.
    EXPECT_NE(term, nullptr) << name;
    if (term)
        made.release();
    return std::unique_ptr<T>(term);
}

TEST(MissionStateTerms, TermsWithoutParametersShowTheirOwnText)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"Mission start", " {is_mission_started}"}, {"Autolaunch", " {SC_Autolaunch}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both classes are reached through their common base, so one loop serves the two names.
        std::unique_ptr<Term> term = Made<Term>(c.name);
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(term->Helper(), nullptr);
        EXPECT_EQ(CommandCode(*term), c.text);
        EXPECT_EQ(CommandSummary(*term), c.text);
        // With no parameters there is nothing to store, not even an empty properties block.
        EXPECT_EQ(Stored(*term), "");
    }
}

TEST(MissionStateTerms, QuestAndTriggerCompleteTextsSummariesAndDefaults)
{
    std::unique_ptr<SC_QuestComplete> quest = Made<SC_QuestComplete>("Quest complete");
    ASSERT_NE(quest, nullptr);
    // A new one asks for a quest done.
    EXPECT_EQ(CommandCode(*quest), "{SC_QuestComplete  \"\" 1}");
    EXPECT_EQ(CommandSummary(*quest), "Q: S: Victory");
    // The state is read in any case and written back in the table's own spelling: "defeat" becomes
    // 2 here and is stored as "Defeat" below.
    LoadFrom(*quest, "{properties {quest Find_Ring} {state defeat}}");
    EXPECT_EQ(quest->state, 2);
    EXPECT_EQ(CommandCode(*quest), "{SC_QuestComplete  \"Find_Ring\" 2}");
    EXPECT_EQ(CommandSummary(*quest), "Q: Find_RingS: Defeat");
    // Compared byte for byte, including the space before the quest's brace that the state's line
    // doesn't have.
    EXPECT_EQ(Stored(*quest), "{properties\r\n\t {quest Find_Ring}\r\n\t{state Defeat}\r\n}\r\n");
    // A state of no row has no name to show.
    quest->state = 7;
    // The label stays and only the name after it is left out.
    EXPECT_EQ(CommandSummary(*quest), "Q: Find_RingS: ");

    std::unique_ptr<SC_TriggerComplete> trigger = Made<SC_TriggerComplete>("Trigger complete");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(CommandCode(*trigger), "{SC_TriggerComplete  \"\"}");
    EXPECT_EQ(CommandSummary(*trigger), "T: ");
    LoadFrom(*trigger, "{properties {trigger \"Gate opened\"}}");
    EXPECT_EQ(CommandCode(*trigger), "{SC_TriggerComplete  \"Gate opened\"}");
    EXPECT_EQ(CommandSummary(*trigger), "T: Gate opened");
}

// Only an empty name is a line, and only on the check event.
TEST(MissionStateTerms, TheCheckEventWritesALineForAnEmptyNameOnly)
{
    // Neither term belongs to a trigger: being alive is enough for both to answer the check event.
    SC_QuestComplete quest;
    SC_TriggerComplete trigger;
    xTest::eConsoleCapture console;
    // Another event's number, which must leave the console empty.
    eEvent(7000411).Send();
    EXPECT_EQ(console.Text(), "");
    eEvent(SC_QuestComplete::kCheck).Send();
    EXPECT_NE(console.Text().find(SC_QuestComplete::kNoName), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find(SC_TriggerComplete::kNoName), std::string::npos) << console.Text();
    // One line from each term, so a single sending reaches both classes and neither writes twice.
    EXPECT_EQ(console.Lines().size(), 2u);

    console.Clear();
    // No quest or trigger of this name is made in this test. The check still writes nothing, since
    // it asks whether a name was given and not whether it can be found.
    quest.quest = "nowhere";
    trigger.trigger = "nowhere";
    eEvent(SC_QuestComplete::kCheck).Send();
    EXPECT_EQ(console.Text(), "");
}

TEST(MissionStateTerms, TheMissionStartsInGameModeOnlyAndAutolaunchAlwaysHolds)
{
    ExtenderScene scene;
    // The scene starts outside game mode. RunKeywords gives back what the console received, so an
    // answer comes as a digit and a line break.
    EXPECT_EQ(RunKeywords("{con {is_mission_started}}"), "0\n");
    EXPECT_EQ(RunKeywords("{con {SC_Autolaunch}}"), "1\n");
    scene.scene.GameMode(true);
    EXPECT_EQ(RunKeywords("{con {is_mission_started}}"), "1\n");
}

// Quest names are tags: any case finds the quest.
TEST(MissionStateTerms, QuestCompleteOnEveryStateAndAnUnknownQuest)
{
    ExtenderScene scene;
    QuestIn("waiting", 0);
    QuestIn("done", 1);
    QuestIn("failed", 2);
    // A state holds only on an exact match: "done" is stored as 1, so asking for 0 or 2 fails. An
    // unknown or empty name fails even for 0, so a missing quest is not taken for an open one.
    const struct {
        const char* quest;
        int state;
        bool holds;
    } cases[] = {
        {"waiting", 0, true}, {"waiting", 1, false}, {"done", 1, true},    {"done", 0, false},
        {"done", 2, false},   {"failed", 2, true},   {"failed", 1, false}, {"Done", 1, true},
        {"", 0, false},       {"nowhere", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SC_QuestComplete::Holds(c.quest, c.state), c.holds) << c.quest << " " << c.state;
    // The keyword has to agree with the direct call to Holds above.
    EXPECT_EQ(RunKeywords("{con {SC_QuestComplete  \"done\" 1}}"), "1\n");
    // A string where the state's number belongs: the warning counts arguments from one, so the
    // state is expr2.
    const std::string wrong = RunKeywords("{con {SC_QuestComplete  \"done\" \"one\"}}");
    EXPECT_NE(wrong.find("SC_QuestComplete: type of expr2 is wrong <string> (req <int>)"), std::string::npos) << wrong;
}

// "Trigger complete" follows an autoreset trigger both ways; a trigger
// without autoreset stays on.
TEST(MissionStateTerms, TriggerCompleteFollowsTheOtherTrigger)
{
    TermTriggers scene;
    QuestIn("hunt", 0);
    auto* hunt = new SC_QuestComplete;
    hunt->quest = "hunt";
    xHelper::eTrigger* hunting = scene.Trigger("hunting", hunt, true);
    // A new term asks for 1, while the quest starts at 0, so this must be set before Start for the
    // trigger to hold at the first check.
    hunt->state = 0;
    auto* follows = new SC_TriggerComplete;
    follows->trigger = "hunting";
    xHelper::eTrigger* following = scene.Trigger("following", follows, true);
    auto* unknown = new SC_TriggerComplete;
    // No trigger bears this name, so the term never holds and its trigger never fires.
    unknown->trigger = "hunted";
    xHelper::eTrigger* stranger = scene.Trigger("stranger", unknown);
    scene.Start();
    scene.Check();
    EXPECT_TRUE(hunting->On());
    EXPECT_TRUE(following->On());
    EXPECT_FALSE(stranger->On());

    // Each check of its own phase: by the second period the follower has
    // seen the other go off.
    QuestIn("hunt", 1);
    scene.Check();
    scene.Check();
    EXPECT_FALSE(hunting->On());
    EXPECT_FALSE(following->On());
    // Going on counted as the one firing; going off again adds nothing.
    EXPECT_EQ(scene.Fired("following"), 1);
    EXPECT_EQ(scene.Fired("stranger"), 0);
    // The follower has fired but is off by now, so the keyword tells the trigger's present state
    // and not whether it ever went on.
    EXPECT_EQ(RunKeywords("{con {SC_TriggerComplete  \"following\"}}"), "0\n");
}

TEST(MissionStateTerms, AutolaunchFiresOnceAndMissionStartNotWhileEdited)
{
    TermTriggers scene;
    scene.Trigger("launch", new SC_Autolaunch);
    xHelper::eTrigger* started = scene.Trigger("started", new ST_TestTerm);
    // Edited: the trigger checks nothing, the keyword answers no.
    scene.Second();
    EXPECT_FALSE(started->On());
    scene.Start();
    // One short step is enough for the launch trigger, without waiting out a full second.
    scene.Step(40);
    EXPECT_EQ(scene.Fired("launch"), 1);
    scene.Second();
    scene.Second();
    // The term still holds during these two seconds, but a trigger made without autoreset stays on
    // and so doesn't fire again.
    EXPECT_EQ(scene.Fired("launch"), 1);
    EXPECT_EQ(scene.Fired("started"), 1);
}

}  // namespace
