// A mission quest in the two kingdoms' war: it launches at once, counts
// the south's heroes with a tags counter, is won once they are dead and
// then, after a delay, wins the mission for the north; saved and loaded
// during that delay, the run ends alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_events.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/questmanagement/questmanagement_quest_events.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"
#include "tests/support/sdl_text.h"

namespace {

// The tag and the condition work together: "Tags count" holds when the number of entities tagged
// south_heroes equals 0, so the quest is won only once the last tagged hero is gone. The reaction
// runs in order, so "Win mission" waits until the delay of 2 seconds is over. The quest is named
// "Q1" here and looked up as "q1" below, since names are matched in any case.
const char* const kQuests = R"({"Q1"
	 {launched 0}
	{state Active}
	{launch_condition
		 {"true"}
	}
	{victory_condition
		 {"Tags count"
			 {properties
				 {Tag south_heroes}
				{Operation "=="}
				{Value 0}
			}
		}
	}
	{victory_reaction
		 {"delay" 2}
		{"Win mission"
			 {properties
				 {Kingdoms north}
			}
		}
	}
	{quest_data
		 {Name "Heroes of the south"}
		{Kingdom north}
		{Counter_type tags}
		{tag south_heroes}
	}
}
)";

// Collects what the run tells into one list of lines, from two sources: the events handled in
// HandleEvent and the user actions seen by the watcher. The tests compare that list as a whole, so
// the order of the lines matters as much as their text.
class QuestWar : public WarWorld, public eEventable {
protected:
    QuestWar()
    {
        // An id added here needs its own branch in HandleEvent, which picks the type of the
        // event's data by the id alone.
        for (uint32_t id : {7000091u, 7000092u, GameStates::evAftermath, Game::kEventQuestLaunched,
                            Game::kEventQuestFinished})
            SetHandler(id);
        // The lambda captures nothing, so it can reach the list only because Told() is static.
        // Actions of other types are passed over.
        Game::xInternal::WatchUserActions([](const Game::UserAction& action) {
            if (const auto* after = dynamic_cast<const Game::AfterMatchUserAction*>(&action))
                Told().push_back("action " + std::to_string(after->result));
        });
    }
    // The list is static and outlives the fixture: left uncleared, the first test's lines would
    // stand before the second's. The watcher is taken off for the same reason.
    ~QuestWar() override
    {
        Game::xInternal::WatchUserActions(nullptr);
        Told().clear();
    }
    static std::vector<std::string>& Told()
    {
        static std::vector<std::string> told;
        return told;
    }
    void HandleEvent(eEvent& event) override
    {
        const uint32_t id = event;
        if (id == GameStates::evAftermath) {
            Told().push_back("end " + std::to_string(*static_cast<const eEventValue<uint32_t>*>(event.Data())->value));
        } else if (id == Game::kEventQuestLaunched) {
            const auto& quest = *static_cast<const eEventValue<Game::QuestLaunched>*>(event.Data())->value;
            // Any kingdom that is set adds " north", its name is not read; the "won north" line is
            // what proves the name.
            Told().push_back("launched " + quest.name + (quest.kingdom ? " north" : ""));
        } else if (id == Game::kEventQuestFinished) {
            const auto& quest = *static_cast<const eEventValue<Game::QuestFinished>*>(event.Data())->value;
            Told().push_back("finished " + quest.name + " " + std::to_string(quest.failed));
        } else {
            // Whatever id reaches this branch is read as a kingdom's event, 7000091 as won and the
            // rest as lost. The cast is unchecked, so an event with other data must be caught
            // above.
            const auto& kingdom = *static_cast<const eEventValue<Game::KingdomDescriptor>*>(event.Data())->value;
            Told().push_back((id == 7000091 ? "won " : "lost ") + kingdom.Name());
        }
    }
    // The war with the quest, running: the south's heroes tagged.
    std::vector<xEntity::eEntity*> Begin(xTest::eSceneRunner& run)
    {
        run.Load(xScene::eLocation("War:Start"));
        Found();
        std::vector<xEntity::eEntity*> heroes;
        for (uint16_t id : Of("Hero"))
            if (At(id).kingdom == "south") {
                // The tags must stand before the quest is first checked: with no tagged hero the
                // count would be 0 and the quest would be won as soon as it launched.
                xEntity::Tagged(Entity(id), eTag("south_heroes"), true);
                heroes.push_back(Entity(id));
            }
        Game::Quests& quests = *Game::Quests::Get();
        xTest::eTextReader mission(kQuests);
        quests.LoadFrom(mission.reader, xScene::ESP_Mission);
        // The game runs already: the quests start as its start has them.
        quests.Init();
        return heroes;
    }
    // Looks the quest up on each call, so no reference has to survive Restore. The result of Find
    // is not tested for null: call it only after Begin has loaded the quest.
    static Game::SC_Quest& Quest() { return *Game::Quests::SE_Find()->Find("q1"); }
    // What the quests and their threads store in the mission and the
    // saved state.
    static std::string QuestState()
    {
        // Puts three stores into one text, the quests' mission part, their state and the threads'
        // state, so that one comparison of strings covers them all.
        return xTest::Written(
            [](xIo::xSdl::eWriter& writer) {
                Game::Quests::SE_Find()->StoreTo(writer, xScene::ESP_Mission);
                Game::Quests::SE_Find()->StoreTo(writer, xScene::ESP_State);
                Game::QuestThreads::SE_Find()->StoreTo(writer, xScene::ESP_State);
            },
            4096);
    }

    const std::vector<std::string> launched{"launched Heroes of the south north"};
    // The whole run in order. The 0 after "finished" is the failed flag, so the quest was won; the
    // last three lines can come only after the delay.
    const std::vector<std::string> ended{"launched Heroes of the south north", "finished Heroes of the south 0",
                                         "won north", "action 0", "end 0"};
};

TEST_F(QuestWar, TheQuestCountsTheSouthsHeroesAndWinsTheMissionAfterItsDelay)
{
    xTest::eSceneRunner run;
    const std::vector<xEntity::eEntity*> heroes = Begin(run);
    ASSERT_EQ(heroes.size(), 3u);
    RunFor(run, 1000);
    EXPECT_EQ(Told(), launched);
    Game::ScriptCounter* counter = Quest().data.Counter();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->IsStarted());
    // One for each tagged hero, so "3 == 0" keeps the victory condition false. With this value the
    // next expectation holds just when count is 6.
    EXPECT_EQ(counter->Value(), 3.0f);
    // The quest log's remaining count is the live count.
    EXPECT_EQ(counter->count - counter->Value(), 3.0f);
    for (xEntity::eEntity* hero : heroes)
        Game::NC_Die().Send(hero);
    // Long enough for a check to see the count at 0, yet shorter than the delay of 2 seconds: the
    // quest is won, but the mission is not.
    RunFor(run, 1500);
    EXPECT_EQ(Quest().state, Game::SC_Quest::kVictory);
    // The launch and the finish; "won north" must still be missing.
    EXPECT_EQ(Told().size(), 2u);
    EXPECT_EQ(Game::QuestThreads::SE_Find()->Running().size(), 1u);
    RunFor(run, 5000);
    EXPECT_EQ(Told(), ended);
    EXPECT_TRUE(Game::QuestThreads::SE_Find()->Running().empty());
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

TEST_F(QuestWar, SavedAndLoadedDuringTheDelayTheRunEndsAlike)
{
    xTest::eSceneRunner run;
    const std::vector<xEntity::eEntity*> heroes = Begin(run);
    RunFor(run, 1000);
    for (xEntity::eEntity* hero : heroes)
        Game::NC_Die().Send(hero);
    RunFor(run, 1500);
    ASSERT_EQ(Quest().state, Game::SC_Quest::kVictory);
    // Saved while the reaction waits, so the thread itself has to go through the save.
    Saved(run, "Mid");
    const std::string saved = QuestState();
    // Without a thread in the text, the comparison after loading would say nothing about the
    // delay.
    EXPECT_NE(saved.find("{thread"), std::string::npos) << saved;
    Restore("Mid");
    EXPECT_EQ(Quest().state, Game::SC_Quest::kVictory);
    EXPECT_TRUE(Quest().launched);
    // Exactly one: the waiting reaction is neither lost nor started a second time by the loading.
    EXPECT_EQ(Game::QuestThreads::SE_Find()->Running().size(), 1u);
    // Loaded, the quests were made ready once; the game mode's start did
    // not compile them again.
    EXPECT_EQ(QuestState(), saved);
    RunFor(run, 5000);
    // Told() is not cleared at Restore, so a launch or finish told again by the loaded quest would
    // show here as an extra line.
    EXPECT_EQ(Told(), ended);
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

}  // namespace
