// A mission's trigger that spawns a wave near a zone, queues more at a
// lair, hands the lairs a spawn program, sets guards on the wave and sends
// scouts home: stored, loaded back from its text, compiled at load and run
// by the game's quant; two runs keep the same sync checksums.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/triggerssystem/commands/commands_pocket.h"
#include "game/triggerssystem/commands/commands_protect.h"
#include "game/triggerssystem/commands/commands_set_spawn_prog.h"
#include "game/triggerssystem/commands/commands_spawn.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "loombase/randomizer.h"
#include "loombase/quant.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/spawn/spawn_support.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

// Reads the shared trigger manager, so the text depends on what it holds at the moment of the
// call. Play calls this once for the triggers built by hand and again after loading, and compares
// the two.
std::string Mission()
{
    return xTest::Written([](auto& w) { xHelper::eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 8192);
}

// A building of the north at the place bearing the tag, with a door, and
// the extenders.
xEntity::eEntity* Building(OrdersWorld& orders, const char* tag, float x, std::initializer_list<const char*> extenders)
{
    // The extenders, kingdom, door and position are all set before Spawn below, and only the tag
    // follows it. New setup belongs above that call too.
    xEntity::eEntity* building = orders.world.scene.Entity({"test_nationality"}, false);
    for (const char* name : extenders)
        building->ExtenderCreate(name);
    Homeland(building, "north");
    ExtenderScene::Bones(building, {"door_p"});
    OrdersWorld::Move(building, x, 0);
    building->Spawn();
    xEntity::Tagged(building, eTag(tag), true);
    return building;
}

// Plain values with no entity pointers, so they outlive the world that Play builds and tears down.
// The defaults all fail the test's expectations, so a step that never happened can't pass for one
// that did.
struct Outcome {
    // One value for each step, in order, so the first index that differs tells the step at which
    // two runs part.
    std::vector<uint32_t> checksums;
    size_t wave = 0;
    size_t queued = 0;
    string programs;
    bool guarded = false;
    bool pocketed = false;
};

// The clock and both generators as a game's start has them, put back
// afterwards.
struct GameStart {
    // The initialisers save the clock and the free generator before the body overwrites them.
    GameStart() : time(eQuantImpl::current), free(xRnd::std)
    {
        eQuantImpl::current = 1000;
        xRnd::std = {77, 0};
        // Reseeded for each Play, so the draws of the first run can't carry over into the second.
        xRnd::synced = {1234, 0};
    }
    ~GameStart()
    {
        eQuantImpl::current = time;
        xRnd::std = free;
    }
    uint32_t time;
    xRnd::eRandomizer free;
};

Outcome Play()
{
    Outcome outcome;
    // Declared before the world and so destroyed after it: the world is both built and torn down
    // under the fixed clock and seeds.
    const GameStart start;
    OrdersWorld orders;
    // The scout, the buildings and the wave's nationality all name this kingdom, so it is added
    // before any of them.
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    MissionZone("camp", 0, 0, 30);
    SpawnTown::Prototype("goblin", {"health"});
    xEntity::eEntity* guard = orders.Held(5, 5);
    xEntity::Tagged(guard, eTag("guards"), true);
    xEntity::eEntity* scout = orders.Held(-5, 5);
    Homeland(scout, "north");
    xEntity::Tagged(scout, eTag("scouts"), true);
    // The only building whose pointer is kept: its id goes into the lair command and its extenders
    // are read at the end. The commands name the other two by tag.
    xEntity::eEntity* den = Building(orders, "dens", 40, {"entityspawner"});
    Building(orders, "caves", 60, {"home"});
    Building(orders, "sewers", -60, {"home"});

    auto* trigger = static_cast<xHelper::eTrigger*>(xHelper::eTriggers::Get()->Item_Create("Raid"));
    // A cast to a reference throws when the action is of another type, so the test stops here
    // instead of going on with a null pointer.
    auto& action = *dynamic_cast<xHelper::eScriptTriggerAction*>(trigger->Action());
    auto* wave = new SC_Spawn;
    LoadFrom(*wave, "{properties {\"spawn type\" \"zone spawn\"} {count 2} {entities goblin} {tag wave} "
                    "{full_health 1} {zone camp} {nationality north}}");
    auto* lair = new SC_Spawn;
    // Room for seven hex digits and the terminator. An id of 26 is written as "1a" and makes the
    // lair "den-1a".
    char id[8];
    std::snprintf(id, sizeof id, "%x", unsigned(den->Id().Get()));
    LoadFrom(*lair, std::string("{properties {\"spawn type\" \"lair spawn\"} {count 3} {entities goblin} {tag raid} "
                                "{lair \"den-") + id + "\"} {delay 1.5}}");
    auto* programs = new SC_SetSpawnProg;
    LoadFrom(*programs, "{properties {type tag} {Tag dens} {Spawn_prog \"wolves bears\"}}");
    auto* protect = new SC_Protect;
    LoadFrom(*protect, "{properties {Protector_tag guards} {Protected_tag wave}}");
    auto* pocket = new SC_Pocket;
    LoadFrom(*pocket, "{properties {Tag scouts} {In_Logovo_tag caves} {Out_Logovo_tag sewers}}");
    // The list's type is spelled out because five different pointer types give no common one to
    // deduce. The wave goes in before protect, which names the tag borne by the wave's goblins.
    for (xHelper::eScriptCommand* command : std::initializer_list<xHelper::eScriptCommand*>{
             wave, lair, programs, protect, pocket})
        action.Items().push_back(command);
    // Taken before Clear, while the triggers built by hand are still there. Nothing below uses the
    // trigger, action or command pointers again.
    const std::string mission = Mission();

    // The same mission from its text alone, compiled as the game mode's
    // start would have it.
    xHelper::eTriggers::Get()->Clear();
    xTest::eTextReader in(mission);
    xHelper::eTriggers::Get()->LoadFrom(in.reader, xScene::ESP_Mission);
    // A property that is stored but not read back shows up here as a difference in the text.
    EXPECT_EQ(Mission(), mission);
    // Compiled before the game mode event is sent, and both come before the first step.
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();
    for (int i = 0; i < 8; ++i) {
        orders.world.Step(40);
        Game::Multiplayer::UpdateInQuant();
        // Taken after the step and the multiplayer update, so each value covers the whole of its
        // quant.
        outcome.checksums.push_back(Game::Multiplayer::QuantChecksum());
    }
    const std::vector<xEntity::eEntity*> spawned = xEntity::GetEntitiesByTag(eTag("wave"));
    outcome.wave = spawned.size();
    // Queued, or sent out of the lair's door once due.
    outcome.queued =
        Game::Extender<Game::EntitySpawner>(den)->Schedule().size() + xEntity::GetEntitiesByTag(eTag("raid")).size();
    // Building gave the den only "entityspawner", so this extender may be absent. The programs
    // then stay empty and the comparison with "wolves bears" fails.
    if (const auto* spawner = Game::Extender<Game::SpawnerExtender>(den))
        outcome.programs = spawner->SpawnPrograms();
    // Null when the unit holds no order, which leaves the flag false.
    const Game::AI::Order* order = OrdersWorld::Stored(guard);
    outcome.guarded = order && order->taskName == "ProtectEntityTask" && !spawned.empty() &&
                      (order->Target() == spawned[0] || order->Target() == spawned[1]);
    order = OrdersWorld::Stored(scout);
    outcome.pocketed = order && order->taskName == "GoHomeTask";
    return outcome;
}

TEST(MissionSpawns, ATriggerSpawnsQueuesProtectsAndPocketsTheSameInTwoRuns)
{
    // The first run is held to fixed results, so two runs that go wrong in the same way don't pass
    // merely by agreeing.
    const Outcome first = Play();
    EXPECT_EQ(first.wave, 2u);
    EXPECT_EQ(first.queued, 3u);
    EXPECT_EQ(first.programs, "wolves bears");
    EXPECT_TRUE(first.guarded);
    EXPECT_TRUE(first.pocketed);
    const Outcome second = Play();
    // No checksum is written down here: the runs are compared only with each other, in length as
    // well as in values.
    EXPECT_EQ(second.checksums, first.checksums);
}

}  // namespace
