// A mission of the two kingdoms at war whose triggers chain through the
// kingdom's gold: once a day has passed "Counter" gives the north its gold,
// "Check player gold" then wins the mission for the north; a "Random"
// trigger that always draws 0 fires at its first check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_events.h"
#include "loombase/randomizer.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"
#include "tests/support/sdl_text.h"

namespace {

// Three triggers are loaded from this text and the scene is run in stages, with gold, trigger
// flags and recorded wins read between them. "Gift" and "Rich" are linked only by the north's
// gold: the 500 given by one is exactly the least that the other's ">=" accepts. "Chance" pays the
// south, so it shows triggers running without touching that chain. The triggers are loaded, then
// compiled, and then the game mode event is sent before the first run.
const char* const kMission = R"({"Gift"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Counter"
			 {properties
				 {type days}
				{count 1}
				{current 0}
			}
		}
	}
	{actions
		 {"Change player gold"
			 {properties
				 {Kingdom north}
				{Gold 500}
			}
		}
	}
}
{"Chance"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Random"
			 {properties
				 {MaxRndValue 0}
				{Operation "=="}
				{Value 0}
			}
		}
	}
	{actions
		 {"Change player gold"
			 {properties
				 {Kingdom south}
				{Gold 7}
			}
		}
	}
}
{"Rich"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Check player gold"
			 {properties
				 {Kingdom North}
				{Operation ">="}
				{Value 500}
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
)";

class TermChainWar : public WarWorld, public eEventable {
protected:
    TermChainWar() { SetHandler(7000091u); }
    // The data is cast without a check, so the handler may only be bound to events that carry a
    // kingdom descriptor. The name is stored as a string of its own and can be read after the
    // event is gone.
    void HandleEvent(eEvent& event) override
    {
        const auto& kingdom = *static_cast<const eEventValue<Game::KingdomDescriptor>*>(event.Data())->value;
        won.push_back(kingdom.Name());
    }
    // Looks the trigger up by name at each call and does not check for a miss, so the name must be
    // one of the mission's.
    static xHelper::eTrigger* Trigger(const char* name)
    {
        xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
        return static_cast<xHelper::eTrigger*>(triggers.Item(triggers.Item_Find(name)));
    }

    std::vector<std::string> won;
};

TEST_F(TermChainWar, TheGoldGivenWinsTheMissionForTheNorth)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Found();
    Game::Kingdom* north = Game::Kingdoms::Get()->FindByName("north");
    ASSERT_NE(north, nullptr);
    // From zero, "Rich" cannot hold before the gift, and the later check for 500 shows that the
    // gift came once.
    north->Set(0, 0.0f);
    xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
    // Leaves only the mission's own triggers, which the size check of 3 relies on.
    triggers.Clear();
    xTest::eTextReader mission(kMission);
    triggers.LoadFrom(mission.reader, xScene::ESP_Mission);
    Game::Kingdom* south = Game::Kingdoms::Get()->FindByName("south");
    ASSERT_NE(south, nullptr);
    south->Set(0, 0.0f);
    ASSERT_EQ(triggers.Size(), 3);
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();

    RunFor(run, 100);
    EXPECT_TRUE(Trigger("Chance")->On()) << "at its first check";
    EXPECT_EQ(south->Get(0), 7.0f);
    // Running on without a new day event must not complete the day counter.
    RunFor(run, 2000);
    EXPECT_FALSE(Trigger("Gift")->On()) << "before the day";
    EXPECT_EQ(won, std::vector<std::string>());
    // The event takes a pointer to the day, so the day is a named local that outlives the sending.
    const Game::DayEvent day(2);
    eEvent(Game::EVENT_NEW_DAY, &day).Send();
    RunFor(run, 2400);
    EXPECT_TRUE(Trigger("Gift")->On());
    EXPECT_EQ(north->Get(0), 500.0f);
    RunFor(run, 3000);
    EXPECT_TRUE(Trigger("Rich")->On());
    // The list must hold one entry; a second win would add another "north".
    EXPECT_EQ(won, std::vector<std::string>{"north"});
}

}  // namespace
