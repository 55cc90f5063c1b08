// The loot lying in the world: loot spawned or left by the dead joins the
// list once; loot deleted or picked up leaves it; the console lists it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_loot_observer.h"
#include "loombase/console_script.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/console_capture.h"

namespace {

using Game::LootObserver;

void Announce(uint32_t id, xEntity::eEntity* entity)
{
    const xEntity::eEntityEventData data(entity);
    eEvent(id, &data).Send();
}

TEST(LootObserverTest, LootJoinsOnceAndLeavesWhenPickedUpOrDeleted)
{
    ExtenderScene scene;
    LootObserver* observer = LootObserver::Get();
    // Spawned as loot; a plain entity spawned is not loot.
    xEntity::eEntity* chest = scene.Entity({"test_entity_classes"}, false);
    Game::Extender<Game::EntityClasses>(chest)->Add(eTag("loot"));
    chest->Spawn();
    xEntity::eEntity* corpse = scene.Entity({});
    using List = std::vector<xEntity::eEntity*>;
    EXPECT_EQ(observer->Loot(), List{chest});

    // A dead unit's loot, told twice, listed once.
    Announce(Game::EVENT_LOOT_DROPPED, corpse);
    Announce(Game::EVENT_LOOT_DROPPED, corpse);
    Announce(xEntity::EVENT_SPAWNED, chest);
    EXPECT_EQ(observer->Loot(), (List{chest, corpse}));

    xTest::eConsoleCapture capture;
    ASSERT_NE(xConsole::StaticBase().AtomFind("vhEnumAllLoot"), nullptr);
    std::unique_ptr<xScript::eAtom>(LootObserver::MakeEnumCommand())->Eval(nullptr, nullptr, nullptr, nullptr,
                                                                          nullptr);
    EXPECT_EQ(capture.Lines(), (strings{xEntity::Name(chest) + "\n", xEntity::Name(corpse) + "\n"}));

    // Picked up, told twice.
    Announce(Game::EVENT_LOOT_OPENED, corpse);
    Announce(Game::EVENT_LOOT_OPENED, corpse);
    EXPECT_EQ(observer->Loot(), List{chest});
    xEntity::Delete(chest, xEntity::DM_PLAIN);
    EXPECT_TRUE(observer->Loot().empty());
}

}  // namespace
