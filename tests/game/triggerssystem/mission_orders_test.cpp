// A mission's trigger that waits for a tag's count to fall and then orders
// units along a waypoint group, stops a lair, makes a guard point and gives
// units back their everyday behaviour: stored, loaded back from its text,
// compiled at load and run by the game's quant.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/tasks/tasks_waypoint_task_type.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/triggerssystem/commands/commands_make_guard_point.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/triggerssystem/commands/commands_update_behaviour.h"
#include "game/triggerssystem/commands/commands_update_spawner.h"
#include "game/triggerssystem/commands/commands_waypoint.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

std::string Mission()
{
    return xTest::Written([](auto& w) { xHelper::eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 8192);
}

TEST(MissionOrders, ATriggerWaitsForTheTagsCountAndThenOrdersItsUnits)
{
    OrdersWorld orders;
    xEntity::eEntity* scout = orders.Held(10, 10);
    xEntity::Tagged(scout, eTag("scouts"), true);
    xEntity::eEntity* guard = orders.world.Unit();
    Game::Extender<Game::EntityClasses>(guard)->Add(eTag("unit"));
    xEntity::Tagged(guard, eTag("guards"), true);
    Game::Extender<TestBehaviour>(guard)->SetStrategy(Game::AI::kGolem);
    xEntity::eEntity* lair = orders.world.scene.Entity({"entityspawner"});
    lair->RawId(xEntity::xRaw::eId("logovo"));
    Game::BuildingObserver::Get()->Add(lair);
    xEntity::eEntity* tower = orders.world.scene.Entity({});
    xEntity::Tagged(tower, eTag("towers"), true);

    // The designer's trigger: fewer than one guard left.
    auto* trigger = static_cast<xHelper::eTrigger*>(xHelper::eTriggers::Get()->Item_Create("Ambush"));
    auto& condition = *dynamic_cast<xHelper::eScriptTriggerCondition*>(trigger->Condition());
    auto* count = new ST_TagsCount;
    LoadFrom(*count, "{properties {Tag guards} {Operation \"<<\"} {Value 1}}");
    condition.Items().push_back(count);
    auto& action = *dynamic_cast<xHelper::eScriptTriggerAction*>(trigger->Action());
    auto* walk = new SC_Waypoint;
    LoadFrom(*walk, "{properties {type tag} {Tag scouts} {Path north_road} {Mode aggressive}}");
    auto* spawner = new SC_UpdateSpawner;
    LoadFrom(*spawner, "{properties {type raw} {Logovo logovo} {State off}}");
    auto* point = new SC_MakeGuardPoint;
    LoadFrom(*point, "{properties {type tag} {Tag towers} {Min_radius 3} {Max_radius 12}}");
    auto* everyday = new SC_UpdateBehaviour;
    LoadFrom(*everyday, "{properties {type tag} {Tag guards}}");
    for (xHelper::eScriptCommand* command : {static_cast<xHelper::eScriptCommand*>(walk),
                                             static_cast<xHelper::eScriptCommand*>(spawner),
                                             static_cast<xHelper::eScriptCommand*>(point),
                                             static_cast<xHelper::eScriptCommand*>(everyday)})
        action.Items().push_back(command);
    const std::string mission = Mission();
    ASSERT_NE(mission.find("\"Tags count\""), std::string::npos) << mission;

    // The same mission from its text alone.
    xHelper::eTriggers::Get()->Clear();
    xTest::eTextReader in(mission);
    xHelper::eTriggers::Get()->LoadFrom(in.reader, xScene::ESP_Mission);
    ASSERT_EQ(xHelper::eTriggers::Get()->Size(), 1);
    EXPECT_EQ(Mission(), mission);

    // The game is running already: the triggers compile and start as the
    // game mode's start would have them.
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();
    // One guard is still alive: nothing happens.
    for (int i = 0; i < 4; ++i)
        orders.world.Step(40);
    EXPECT_EQ(OrdersWorld::Stored(scout), nullptr);
    EXPECT_TRUE(Game::Extender<Game::EntitySpawner>(lair)->enabled);
    EXPECT_EQ(Game::Extender<Game::GuardPoint>(tower), nullptr);

    // The guard falls: the next quants fire the trigger.
    Game::NC_Die().Send(guard);
    ASSERT_EQ(ST_TagsCount::Count("guards"), 0);
    for (int i = 0; i < 8; ++i)
        orders.world.Step(40);
    const Game::AI::Order* order = OrdersWorld::Stored(scout);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->taskName, "WaypointBoldTask");
    EXPECT_EQ(order->pathName, "north_road");
    EXPECT_FALSE(order->isAggressive);
    EXPECT_FALSE(Game::Extender<Game::EntitySpawner>(lair)->enabled);
    const Game::GuardPoint* made = Game::Extender<Game::GuardPoint>(tower);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GuardRadius(), 12.0f);
    const std::string after = Mission();
    ASSERT_NE(mission.find("{actions"), std::string::npos);
    EXPECT_EQ(after.substr(after.find("{actions")), mission.substr(mission.find("{actions")));
}

}  // namespace
