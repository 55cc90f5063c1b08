// A mission of the two kingdoms at war run by its triggers' terms: a
// trigger on "Autolaunch" fires once at the start, a second follows it by
// "Trigger complete", and a third, an "and" of "Check health" under half of
// the north's heroes and "AI task active" in attack among them, lets the
// south win once the fight has hurt them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/terms/terms_check_ai_task.h"
#include "game/triggerssystem/terms/terms_check_health.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"
#include "tests/support/sdl_text.h"

namespace {

const char* const kMission = R"({"Launch"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Autolaunch"}
	}
	{actions
		 {"Change player gold"
			 {properties
				 {Kingdom south}
				{Gold 10}
			}
		}
	}
}
{"Follow"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Trigger complete"
			 {properties
				 {trigger Launch}
			}
		}
	}
	{actions
		 {"Change player gold"
			 {properties
				 {Kingdom south}
				{Gold 100}
			}
		}
	}
}
{"Fight"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"and"
			 {type and}
			{"Check health"
				 {properties
					 {Tag north_heroes}
					{Operation "<<"}
					{Health 50}
				}
			}
			{"AI task active"
				 {properties
					 {type "any tagged"}
					{Tag north_heroes}
					{Task attack}
					{Zone ""}
				}
			}
		}
	}
	{actions
		 {"Win mission"
			 {properties
				 {Kingdoms south}
			}
		}
	}
}
)";

class TermsWar : public WarWorld, public eEventable {
protected:
    TermsWar() { SetHandler(7000091u); }
    void HandleEvent(eEvent& event) override
    {
        won.push_back(static_cast<const eEventValue<Game::KingdomDescriptor>*>(event.Data())->value->Name());
    }
    static float SouthGold() { return Game::Kingdoms::Get()->FindByName("south")->Gold(); }

    std::vector<std::string> won;
};

TEST_F(TermsWar, TheLaunchFiresOnceItsFollowerAfterItAndTheSouthWinsOnceTheNorthsHeroesAreHurtInTheFight)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Found();
    // Tagged from the last of the map to the first: the first, nearest the
    // enemy, is the tag's last and decides the health.
    std::vector<xEntity::eEntity*> heroes;
    for (uint16_t id : Of("Hero"))
        if (At(id).kingdom == "north")
            heroes.insert(heroes.begin(), Entity(id));
    ASSERT_EQ(heroes.size(), 3u);
    for (xEntity::eEntity* hero : heroes)
        xEntity::Tagged(hero, eTag("north_heroes"), true);
    xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
    triggers.Clear();
    xTest::eTextReader mission(kMission);
    triggers.LoadFrom(mission.reader, xScene::ESP_Mission);
    ASSERT_EQ(triggers.Size(), 3);
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();
    const float gold = SouthGold();

    // The heroes are whole: the fight has not hurt them yet.
    RunFor(run, 2000);
    EXPECT_EQ(SouthGold(), gold + 110.0f);
    auto fight = [&] { return triggers.Find(xHelper::eRemapableId("Fight")); };
    ASSERT_NE(fight(), nullptr);
    EXPECT_FALSE(fight()->On());
    EXPECT_TRUE(won.empty());

    // Until the tag's last hero is under half its health while one of them
    // fights.
    uint32_t until = 2000;
    while (!fight()->On() && until < 120000)
        RunFor(run, until += 250);
    ASSERT_TRUE(fight()->On());
    EXPECT_GT(until, 10000u);
    EXPECT_LT(Game::TriggerSystem::SC_CheckHealth::Percentage(heroes.back()).value_or(100.0f), 50.0f);
    EXPECT_TRUE(Game::TriggerSystem::SC_CheckAITask::AnyTagged("north_heroes", 2, ""));
    EXPECT_EQ(won, std::vector<std::string>{"south"});
    EXPECT_EQ(SouthGold(), gold + 110.0f);
    RunFor(run, until + 2000);
    EXPECT_EQ(won, std::vector<std::string>{"south"});
}

}  // namespace
