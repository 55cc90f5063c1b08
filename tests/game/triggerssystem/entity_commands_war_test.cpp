// The entity commands in a running mission of the war map: one trigger on
// "true" gives the south's heroes experience, an effect at the head and
// the north's spell, deletes the monsters and sends the north's heroes to
// shelter in their guild.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/magic/magic_spell_cast.h"
#include "game/units/units_fx_attachment.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/spell_table.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"
#include "tests/support/sdl_text.h"

namespace {

// Loads a mission of one trigger into the running war map and checks what each of its five
// commands did. Text and test meet only in the tags: veterans, doomed, peasants and north_guild
// must be spelled here as they are given to entities below. The spell, the head bones, the level
// limits and the guild's door have to be in place before the triggers are compiled and the game
// mode event is sent. A short run then shows the immediate effects, and a longer one the walk to
// shelter.
const char* const kMission = R"({"Rally"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"true"}
	}
	{actions
		 {"Experience"
			 {properties
				 {type tag}
				{Tag veterans}
				{Count 1000}
			}
		}
		{"Link fx"
			 {properties
				 {type tag}
				{Tag veterans}
				{Mode add}
				{Fx vhdummy}
			}
		}
		{"Cast spell"
			 {properties
				 {type tag}
				{Tag veterans}
				{Spell bolt}
			}
		}
		{"Delete entity"
			 {properties
				 {type tag}
				{Tag doomed}
			}
		}
		{"Go safety building"
			 {properties
				 {type tag}
				{Tag peasants}
				{Logovo_tag north_guild}
			}
		}
	}
}
)";

// The entities whose health a spell took down, in order.
struct SpellStruck : eEventable {
    // Listens from the moment it is made, so it has to exist before the run in which the spell
    // lands.
    SpellStruck() { SetHandler(Game::Magic::kSpellHealthFell); }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data()))
            entities.push_back(data->entity);
    }
    std::vector<xEntity::eEntity*> entities;
};

class EntityCommandsWar : public WarWorld {
protected:
    static float Distance(const xEntity::eEntity* a, const xEntity::eEntity* b)
    {
        // The height is left out, so uneven ground does not count in how near a peasant has come.
        const Vec3 d = a->Position() - b->Position();
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
};

TEST_F(EntityCommandsWar, OneTriggerRaisesMarksStrikesDeletesAndShelters)
{
    // The north's bolt of 30, its effect the dummy spawned where it lands.
    const SpellTable spells(SpellNode("bolt", "player_spell_gfx=\"vhdummy\"",
                                      "<conditions target=\"enemy\"/>"
                                      "<Blocks><DamageBlock><f_strength>30</f_strength></DamageBlock></Blocks>"));
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Found();
    const std::vector<xEntity::eEntity*> veterans = Tag("Hero", "south", "veterans");
    const std::vector<xEntity::eEntity*> peasants = Tag("Hero", "north", "peasants");
    const std::vector<xEntity::eEntity*> guild = Tag("Guild", "north", "north_guild");
    const std::vector<xEntity::eEntity*> monsters = Tag("Monster", "wild", "doomed");
    ASSERT_EQ(veterans.size(), 3u);
    ASSERT_EQ(peasants.size(), 3u);
    ASSERT_EQ(guild.size(), 1u);
    ASSERT_EQ(monsters.size(), 4u);
    // The monsters will be deleted during the run, so their ids are kept as numbers to ask for
    // afterwards; their pointers are not used again.
    std::vector<uint16_t> monsterIds;
    for (const xEntity::eEntity* monster : monsters)
        monsterIds.push_back(uint16_t(monster->Id().Get()));
    // The veterans have a head to carry the effect, and room to rise.
    for (xEntity::eEntity* veteran : veterans) {
        // The mission's "Link fx" names no bone, yet the effect is looked for under
        // "head_fx_point" after the run, so each veteran is given a bone of that name.
        auto* head = new xBone::eBone;
        head->Name(eTag("head_fx_point"));
        head->LinkTo(veteran->Skeleton());
        head->MatrixBase(Matrix34::ID);
        ASSERT_NE(Game::Level::FromEntity(veteran), nullptr);
        Game::Level::FromEntity(veteran)->SetMaxLevel(10);
    }
    // The guild's door, where the shelter is entered, 3 m south of it.
    auto* door = new xBone::eBone;
    door->Name(eTag("door_p"));
    door->LinkTo(guild[0]->Skeleton());
    Matrix34 base = Matrix34::ID;
    base.Position() = Vec3(0.0f, -3.0f, 0.0f);
    door->MatrixBase(base);
    // Measured before the mission starts, as the later check is on how much nearer each peasant
    // has come and not on a fixed place.
    std::vector<float> far;
    for (const xEntity::eEntity* peasant : peasants)
        far.push_back(Distance(peasant, guild[0]));

    xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
    // Empties the table first, so that the mission's trigger is the only one and Item(0) is sure
    // to be it.
    triggers.Clear();
    xTest::eTextReader mission(kMission);
    triggers.LoadFrom(mission.reader, xScene::ESP_Mission);
    ASSERT_EQ(triggers.Size(), 1);
    // The trigger is compiled before the event that tells of the game mode goes out, and both come
    // before the first quant of the run.
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();
    SpellStruck struck;
    RunFor(run, 500);
    EXPECT_TRUE(static_cast<xHelper::eTrigger*>(triggers.Item(0))->On());

    for (const xEntity::eEntity* veteran : veterans) {
        SCOPED_TRACE(veteran->Id().Get());
        EXPECT_GT(Game::Level::FromEntity(veteran)->CurrentLevel(), 1);
        const Game::FXAttachment* fx = Game::FXAttachment::Get(veteran);
        ASSERT_NE(fx, nullptr);
        const auto at = fx->Attachments().find(eTag("head_fx_point"));
        ASSERT_NE(at, fx->Attachments().end());
        EXPECT_EQ(at->second, xEntity::xRaw::eId("vhdummy"));
        // A count of exactly one fails both for a veteran the bolt missed and for one it struck
        // again.
        EXPECT_EQ(std::count(struck.entities.begin(), struck.entities.end(), veteran), 1);
    }
    for (uint16_t id : monsterIds)
        EXPECT_EQ(Entity(id), nullptr) << id;
    // Checked after the short run, while the peasants are still on their way and the shelter task
    // is the current one.
    for (const xEntity::eEntity* peasant : peasants) {
        const auto* behaviour = Game::Extender<Game::AI::Behaviour>(peasant);
        ASSERT_NE(behaviour, nullptr);
        ASSERT_NE(behaviour->CurrentTask(), nullptr);
        EXPECT_STREQ(behaviour->CurrentTask()->GetId(), "GoSafetyBuildingTask");
    }
    RunFor(run, 6000);
    for (size_t i = 0; i < peasants.size(); ++i) {
        const Member& member = At(uint16_t(peasants[i]->Id().Get()));
        EXPECT_TRUE(member.tasks.count("GoSafetyBuildingTask")) << i;
        // A peasant that began 10 away must now be less than 8 away. It need not have reached the
        // door, so the exact pace does not matter.
        EXPECT_LT(Distance(peasants[i], guild[0]), far[i] - 2.0f) << i;
    }
    // The table is global, so the mission's trigger is removed and not left for whatever uses the
    // table next.
    triggers.Clear();
}

}  // namespace
