// A mission of the two kingdoms at war that ends by its triggers: once the
// south's heroes are dead the north wins, while the trigger that would lose
// the mission waits on a count that never falls; and one whose heroes are
// sent to battle as they reach the ford, the trigger that would lose it
// turned off on the way, won by a quest once the south's heroes are dead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/event.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_events.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/questmanagement/questmanagement_quest_banner_manager.h"
#include "game/questmanagement/questmanagement_quest_events.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "io/folders.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/war_world.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/scene_runner.h"
#include "tests/support/sdl_text.h"

namespace {

// The victory waits for the south's heroes; the defeat for the north's
// castle, which as a building counts dead or alive.
const char* const kMission = R"({"Victory"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Tags count"
			 {properties
				 {Tag south_heroes}
				{Operation "=="}
				{Value 0}
			}
		}
	}
	{actions
		 {"Win mission"
			 {properties
				 {Kingdoms north}
			}
		}
	}
}
{"Defeat"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Tags count"
			 {properties
				 {Tag north_castle}
				{Operation "=="}
				{Value 0}
			}
		}
	}
	{actions
		 {"Lose mission"
			 {properties
				 {Kingdoms north}
			}
		}
	}
}
)";

// As the north's heroes stand in the ford they attack the south's; the
// trigger that would lose the mission at the same moment is turned off
// first.
const char* const kBattle = R"({"March"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Arrival"
			 {properties
				{zone ford}
				{"Observe type" "Tagged entity"}
				{Tag north_heroes}
				{Count 1}
			}
		}
	}
	{actions
		 {"Attack entity"
			 {properties
				{type tag}
				{Attacker_tag north_heroes}
				{Attacking_kingdom south}
				{Attacking_tag south_heroes}
			}
		}
		{"Update trigger"
			 {properties
				{trigger Retreat}
				{enabled off}
			}
		}
	}
}
{"Retreat"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Arrival"
			 {properties
				{zone ford}
				{"Observe type" "Tagged entity"}
				{Tag north_heroes}
			}
		}
	}
	{actions
		 {"Lose mission"
			 {properties
				 {Kingdoms north}
			}
		}
	}
}
)";

// The quest is won once no hero of the south is alive, and wins the
// mission for the north.
const char* const kBattleQuest = R"({"Rout"
	 {launched 0}
	{state Active}
	{launch_condition
		 {"true"}
	}
	{victory_condition
		 {"Annihilation"
			 {properties
				{"Entity type" "All tagged"}
				{Tag south_heroes}
			}
		}
	}
	{victory_reaction
		 {"Win mission"
			 {properties
				 {Kingdoms north}
			}
		}
	}
	{quest_data
		 {Name "Rout of the south"}
		{Kingdom north}
	}
}
)";

class MissionOutcomeWar : public WarWorld, public eEventable {
protected:
    MissionOutcomeWar()
    {
        for (uint32_t id : {7000091u, 7000092u, GameStates::evAftermath, Game::kEventQuestFinished})
            SetHandler(id);
        Game::xInternal::WatchUserActions([](const Game::UserAction& action) {
            if (const auto* after = dynamic_cast<const Game::AfterMatchUserAction*>(&action))
                Told().push_back("action " + std::to_string(after->clientId) + " " + std::to_string(after->result));
        });
    }
    ~MissionOutcomeWar() override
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
        if (uint32_t(event) == GameStates::evAftermath) {
            Told().push_back("end " + std::to_string(*static_cast<const eEventValue<uint32_t>*>(event.Data())->value));
            return;
        }
        if (uint32_t(event) == Game::kEventQuestFinished) {
            const auto& quest = *static_cast<const eEventValue<Game::QuestFinished>*>(event.Data())->value;
            Told().push_back("finished " + quest.name + " " + std::to_string(quest.failed));
            return;
        }
        const auto& kingdom = *static_cast<const eEventValue<Game::KingdomDescriptor>*>(event.Data())->value;
        Told().push_back((uint32_t(event) == 7000091 ? "won " : "lost ") + kingdom.Name());
    }
    // The mission's triggers from the text, compiled and started as the
    // game mode's start has them.
    static xHelper::eTriggers& Start(const char* text)
    {
        xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
        triggers.Clear();
        xTest::eTextReader mission(text);
        triggers.LoadFrom(mission.reader, xScene::ESP_Mission);
        xHelper::eTriggerThreads::SE_Find()->Compile();
        eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();
        return triggers;
    }
    static xHelper::eTrigger* Trigger(const char* name)
    {
        xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
        return static_cast<xHelper::eTrigger*>(triggers.Item(triggers.Item_Find(name)));
    }
    // The target of the attack the unit's behaviour runs now, at any depth.
    static const xEntity::eEntity* Attacking(const xEntity::eEntity* unit)
    {
        const auto* behaviour = Game::Extender<Game::AI::Behaviour>(unit);
        for (const Game::AI::Task* task = behaviour ? behaviour->CurrentTask() : nullptr; task;
             task = task->CurrentTask())
            if (const auto* attack = dynamic_cast<const Game::AI::AttackEntityTask*>(task))
                return attack->Target();
        return nullptr;
    }
};

TEST_F(MissionOutcomeWar, TheNorthWinsOnceTheSouthsHeroesAreDeadAndTheDefeatNeverComes)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Found();
    const std::vector<xEntity::eEntity*> heroes = Tag("Hero", "south", "south_heroes");
    ASSERT_EQ(heroes.size(), 3u);
    Tag("Castle", "north", "north_castle");
    xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
    triggers.Clear();
    xTest::eTextReader mission(kMission);
    triggers.LoadFrom(mission.reader, xScene::ESP_Mission);
    ASSERT_EQ(triggers.Size(), 2);
    // The game runs already: the triggers compile and start as the game
    // mode's start has them.
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();
    const std::string dump = string(xIo::ProfilePath()) + "1_Win_Mission.md";
    std::filesystem::remove(dump);

    RunFor(run, 2000);
    EXPECT_EQ(Told(), std::vector<std::string>());
    for (xEntity::eEntity* hero : heroes)
        Game::NC_Die().Send(hero);
    ASSERT_EQ(Game::TriggerSystem::ST_TagsCount::Count("south_heroes"), 0);
    RunFor(run, 4000);

    const std::string me = std::to_string(Game::Multiplayer::MySessionClientID());
    EXPECT_EQ(Told(), (std::vector<std::string>{"won north", "action " + me + " 0", "end 0"}));
    EXPECT_TRUE(std::filesystem::exists(dump));
    EXPECT_TRUE(static_cast<xHelper::eTrigger*>(triggers.Item(triggers.Item_Find("Victory")))->On());
    EXPECT_FALSE(static_cast<xHelper::eTrigger*>(triggers.Item(triggers.Item_Find("Defeat")))->On());
}

TEST_F(MissionOutcomeWar, HeroesInTheFordAttackAndTheTriggerTurnedOffNeverFires)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Found();
    const std::vector<xEntity::eEntity*> north = Tag("Hero", "north", "north_heroes");
    const std::vector<xEntity::eEntity*> south = Tag("Hero", "south", "south_heroes");
    ASSERT_EQ(north.size(), 3u);
    ASSERT_EQ(south.size(), 3u);
    // The ford holds the north's heroes from the start.
    MissionZone("ford", 38, 25, 8);
    std::vector<float> startX;
    for (const xEntity::eEntity* hero : north)
        startX.push_back(hero->Position().x);
    Start(kBattle);
    Game::Quests& quests = *Game::Quests::Get();
    xTest::eTextReader quest(kBattleQuest);
    quests.LoadFrom(quest.reader, xScene::ESP_Mission);
    quests.Init();

    RunFor(run, 1000);
    EXPECT_TRUE(Trigger("March")->On());
    EXPECT_TRUE(Trigger("Retreat")->Disabled());
    EXPECT_FALSE(Trigger("Retreat")->On());
    for (const xEntity::eEntity* hero : north) {
        const xEntity::eEntity* target = Attacking(hero);
        EXPECT_NE(std::find(south.begin(), south.end(), target), south.end()) << hero->Id().Get();
    }
    RunFor(run, 6000);
    // They went for the south, and blows landed.
    for (size_t i = 0; i < north.size(); ++i) {
        EXPECT_GT(north[i]->Position().x, startX[i] + 2.0f) << i;
        const Member& member = At(uint16_t(north[i]->Id().Get()));
        EXPECT_FALSE(member.targets.empty()) << i;
    }
    EXPECT_EQ(Told(), std::vector<std::string>());
    // The quest runs, its condition's banner shown.
    Game::SC_Quest& rout = *quests.Find("rout");
    EXPECT_TRUE(rout.launched);
    EXPECT_EQ(Game::QuestBannerManager::Get()->Registrations().size(), 1u);

    for (xEntity::eEntity* hero : south)
        Game::NC_Die().Send(hero);
    RunFor(run, 8000);
    const std::string me = std::to_string(Game::Multiplayer::MySessionClientID());
    // The reaction runs before the quest tells that it is done.
    EXPECT_EQ(Told(),
              (std::vector<std::string>{"won north", "action " + me + " 0", "end 0", "finished Rout of the south 0"}));
    EXPECT_EQ(rout.state, Game::SC_Quest::kVictory);
    EXPECT_TRUE(Game::QuestBannerManager::Get()->Registrations().empty());
    EXPECT_FALSE(Trigger("Retreat")->On());
}

}  // namespace
