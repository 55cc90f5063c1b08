// A mission of the two kingdoms at war whose trigger tags, through the
// scene's "entity.for_each", the entities a stored "step_select" selector
// names: those bearing a tag, of the north, inside the ford.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/event.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/war_world.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"
#include "tests/support/scene_runner.h"
#include "tests/support/sdl_text.h"

namespace {

const char* const kMission = R"({"Muster"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"true"}
	}
	{actions
		 {"entity.for_each"
			 {selector
				 {source step_select}
				{items
					 {tag {tag Fighters}}
					{kingdom {kingdom North}}
					{zone {zone ford}}
				}
			}
			{"entity.tags" "+picked"}
		}
	}
}
)";

using Entities = std::vector<xEntity::eEntity*>;

Entities Sorted(Entities entities)
{
    std::sort(entities.begin(), entities.end());
    return entities;
}

class StepSelectWar : public WarWorld {};

// The south's heroes bear the tag but are of the other kingdom; the north's
// castle bears it but stands outside the ford.
TEST_F(StepSelectWar, ATriggerTagsTheNorthsUnitsThatTheSelectorNames)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Found();
    const Entities north = Tag("Hero", "north", "fighters");
    ASSERT_EQ(north.size(), 3u);
    ASSERT_EQ(Tag("Hero", "south", "fighters").size(), 3u);
    ASSERT_EQ(Tag("Castle", "north", "fighters").size(), 1u);
    MissionZone("ford", 38, 25, 8);
    xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
    triggers.Clear();
    xTest::eTextReader mission(kMission);
    triggers.LoadFrom(mission.reader, xScene::ESP_Mission);
    ASSERT_EQ(triggers.Size(), 1);
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();

    xTest::eConsoleCapture console;
    RunFor(run, 1000);
    EXPECT_TRUE(static_cast<xHelper::eTrigger*>(triggers.Item(0))->On());
    EXPECT_EQ(Sorted(xEntity::GetEntitiesByTag(eTag("picked"))), Sorted(north));
    // The kingdom step tested the seven tagged, once each.
    const strings lines = console.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "K == north; stored kingdom == north result == 0\n"), 4);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "K == south; stored kingdom == north result == 1\n"), 3);
}

}  // namespace
