// The quests in the scene's files: the mission's quests through reflection
// with their data and counter, the saved state's blocks by quest name, and
// a state saved, loaded and saved again.
#include <gtest/gtest.h>

#include <string>
#include <algorithm>

#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/helper/helper_script_command.h"
#include "tests/game/questmanagement/quest_fixture.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::SC_Quest;

// Loaded by name from the missions of these tests.
xHelper::eScriptCommand* MakeMark() { return new QuestProbes::MarkCommand; }
// Links the name "test_mark" to its factory. As a namespace-scope object it is there before the
// tests run, so the reaction in kMission can be made by name.
const eIntrusiveRegInfo<xHelper::eScriptCommand, const char*> markInfo("test_mark", &MakeMark);

// Two quests: the first running with a tags counter, the second done.
const char* const kMission = R"({"q1"
	 {launched}
	{state Active}
	{launch_condition
		 {"script.expr" " 1"}
	}
	{victory_condition
		 {"script.expr" " {test_quest_flag 0}"}
	}
	{victory_reaction
		 {"delay" 1}
		{"test_mark"}
	}
	{quest_data
		 {Name "#q1_name"}
		{Description "#q1_text"}
		{Quest_type Additional}
		{Kingdom north}
		{Counter_text "Heroes left"}
		{Counter_type tags}
		{tag heroes}
		{count 4}
	}
}
{"q2"
	 {launched}
	{state Victory}
	{quest_data
		 {Name ""}
		{Description ""}
		{Quest_type Main}
		{Kingdom ""}
		{Counter_text ""}
		{Counter_type none}
	}
}
)";

// The text written, its line ends as the tests write them.
std::string Stored(const Game::Quests& quests, xScene::eExtenderStorePlace place)
{
    // The text is compared with kMission, whose lines end in a bare '\n'; a '\r' left in from the
    // writer would make equal contents differ.
    std::string text = xTest::Written([&](xIo::xSdl::eWriter& writer) { quests.StoreTo(writer, place); }, 4096);
    std::erase(text, '\r');
    return text;
}

std::string Threads()
{
    // Takes no scene: it stores whichever threads SE_Find() gives at the moment of the call.
    return xTest::Written(
        [](xIo::xSdl::eWriter& writer) { Game::QuestThreads::SE_Find()->StoreTo(writer, xScene::ESP_State); }, 4096);
}

// Each call makes its own reader, so a text is always read from its start, even when it is loaded
// twice.
void Load(xScene::eExtender& extender, const std::string& text, xScene::eExtenderStorePlace place)
{
    xTest::eTextReader reader(text);
    extender.LoadFrom(reader.reader, place);
}

class QuestsStoreTest : public QuestScene, public testing::Test {};

TEST_F(QuestsStoreTest, AMissionsQuestsLoadWithTheirDataAndCounterAndStoreAsTheyCame)
{
    Load(*quests, kMission, xScene::ESP_Mission);
    ASSERT_EQ(quests->Size(), 2);
    const SC_Quest& first = *quests->Quest(0);
    // A bare {launched} reads as true, with no value behind it.
    EXPECT_TRUE(first.launched);
    EXPECT_EQ(first.data.nameKey, "#q1_name");
    EXPECT_EQ(first.data.questType, Game::SC_Quest_Data::kAdditional);
    EXPECT_EQ(first.data.counterText, "Heroes left");
    ASSERT_NE(first.data.Counter(), nullptr);
    // Kind 2 is the tags counter. Its own members, tag and count, stand directly in the quest_data
    // block beside the quest's.
    EXPECT_EQ(first.data.Counter()->IR_Id(), 2);
    EXPECT_EQ(first.data.Counter()->count, 4.0f);
    // A loaded counter is started.
    EXPECT_TRUE(first.data.Counter()->IsStarted());
    EXPECT_EQ(quests->Quest(1)->state, SC_Quest::kVictory);
    // Type "none" leaves no counter object at all, so users of Counter() must expect null.
    EXPECT_EQ(quests->Quest(1)->data.Counter(), nullptr);
    // The comparison is exact to the character: kMission has to keep the writer's member order and
    // indentation, and a change to what quests store needs the same change there.
    EXPECT_EQ(Stored(*quests, xScene::ESP_Mission), kMission);
    EXPECT_EQ(Stored(*quests, xScene::ESP_Map), "");
}

TEST_F(QuestsStoreTest, UnknownNamesReadAsNoneAndSuchAQuestIsNeverChecked)
{
    // Must exist before Load, as the unknown names are reported while the text is read.
    ReportRecorder reports;
    Load(*quests,
         R"({"q1" {state Lost} {launch_condition {"script.expr" " {test_quest_check}"}}
                  {quest_data {Quest_type Side} {Counter_type hours}}})",
         xScene::ESP_Mission);
    const SC_Quest& quest = *quests->Quest(0);
    EXPECT_EQ(quest.state, -1);
    EXPECT_EQ(quest.data.questType, -1);
    EXPECT_EQ(quest.data.CounterType(), -1);
    EXPECT_EQ(quest.data.Counter(), nullptr);
    // One report for each unknown name: "Lost", "Side" and "hours".
    EXPECT_EQ(reports.lines.size(), 3u);
    Start();
    scene.Step(40);
    scene.Step(300);
    // The launch condition raises this count whenever it is evaluated. Still 0 after two steps
    // more than 250 ms apart, it shows that a quest in state -1 is passed over by the tick.
    EXPECT_EQ(QuestProbes::checks, 0);
}

TEST_F(QuestsStoreTest, ACounterTypeSetInTheEditorReplacesTheCounterAtOnce)
{
    SC_Quest* quest = Quest("q1", nullptr, nullptr, nullptr);
    struct Case {
        int32_t position;  // in the counter kinds' table
        int kind;          // 0: none
    };
    // Covers in turn a first counter, the same type again, a change of type, a change to none, a
    // start from none, and none again.
    const Case cases[] = {{2, 2}, {2, 2}, {1, 1}, {0, 0}, {4, 4}, {0, 0}};
    const Game::ScriptCounter* before = nullptr;
    int beforeKind = 0;
    for (const Case& c : cases) {
        xRix::eValue value;
        // The value goes in as an int32_t position and Set is given that same type; the two must
        // agree.
        xRix::Pack(c.position, &value);
        EXPECT_TRUE(xRix::xService::Set(&quest->data, "Counter_type", value, &typeid(int32_t))) << c.position;
        const Game::ScriptCounter* counter = quest->data.Counter();
        const int kind = counter ? counter->IR_Id() : 0;
        EXPECT_EQ(kind, c.kind) << c.position;
        // The same type keeps its counter.
        if (kind != 0 && kind == beforeKind) {
            // Only the second case gets here: kind 2 follows kind 2, and the object must be the
            // very same one. The first has nothing before it, as beforeKind starts at 0.
            EXPECT_EQ(counter, before);
        }
        before = counter;
        beforeKind = kind;
    }
}

TEST_F(QuestsStoreTest, ASavedStateLoadsByQuestNameAndSavesAgainAlike)
{
    Load(*quests, kMission, xScene::ESP_Mission);
    Start();
    scene.Step(40);
    QuestProbes::flags[0] = 1;
    // The first check at 40 ms found the flag at 0. This step reaches 340 ms, past the 250 ms
    // between checks, so the flag now wins the quest and its delay of 1 second begins.
    scene.Step(300);
    // Launched as the mission had it: done at once, its reaction waiting.
    ASSERT_EQ(quests->Quest(0)->state, SC_Quest::kVictory);
    // No "launched" line, since the mission text had the quest launched already. The quest names
    // north, but no such kingdom was added to this scene, so it is told as none.
    EXPECT_EQ(told, (strings{"finished #q1_name 0 none"}));
    // Lets some 300 ms of the delay pass, so that the save catches it partly run.
    scene.Step(300);
    const std::string mission = Stored(*quests, xScene::ESP_Mission);
    const std::string state = Stored(*quests, xScene::ESP_State);
    const std::string threads = Threads();
    ASSERT_NE(threads.find("{thread"), std::string::npos) << threads;

    // The first scene stays alive beside this one; its quests are still read for the comparison of
    // launch times below.
    QuestScene loaded;
    // A game loads its mission, then its state; the game mode comes after.
    Load(*loaded.quests, mission, xScene::ESP_Mission);
    Load(*loaded.quests, state, xScene::ESP_State);
    Load(*Game::QuestThreads::Get(), threads, xScene::ESP_State);
    loaded.Start();
    // Taken after Start, so these three comparisons also show that entering the game mode changes
    // nothing that was loaded.
    EXPECT_EQ(Stored(*loaded.quests, xScene::ESP_Mission), mission);
    EXPECT_EQ(Stored(*loaded.quests, xScene::ESP_State), state);
    EXPECT_EQ(Threads(), threads);
    EXPECT_EQ(loaded.quests->Quest(0)->launchTime, quests->Quest(0)->launchTime);
    // The reaction goes on where it waited.
    EXPECT_EQ(QuestProbes::marks, 0);
    // About 700 ms of the delay were left at the save, so 1000 ms are enough to end it.
    loaded.scene.Step(1000);
    EXPECT_EQ(QuestProbes::marks, 1);
}

TEST_F(QuestsStoreTest, AStateBlockFindsItsQuestInAnyCaseAndOneNamingNoneIsSkipped)
{
    Quest("Q1", nullptr, nullptr, nullptr);
    Load(*quests, R"({"q1" {launch_time 1234}})", xScene::ESP_State);
    EXPECT_EQ(quests->Quest(0)->launchTime, 1234u);
    Load(*quests, R"({"Lost" {launch_time 7}})", xScene::ESP_State);
    // Still 1234 and not 7: a block whose name matches no quest does not fall to the first one.
    EXPECT_EQ(quests->Quest(0)->launchTime, 1234u);
    // The clock past 2^31 comes back whole.
    quests->Quest(0)->launchTime = 4000000000u;
    const std::string state = Stored(*quests, xScene::ESP_State);
    // Cleared so that the value expected below can only come from the stored text. Read as a
    // signed 32-bit number, 4000000000 would be -294967296.
    quests->Quest(0)->launchTime = 0;
    Load(*quests, state, xScene::ESP_State);
    EXPECT_EQ(quests->Quest(0)->launchTime, 4000000000u);
}

}  // namespace
