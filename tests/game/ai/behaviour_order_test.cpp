// Orders: kept until "golem", carried out there, lost when the unit cannot
// take them; their set-ups; the reflected functions that give them.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "../support/action_table.h"
#include "../support/homeland.h"
#include "../support/rix_function_call.h"
#include "recording_mover.h"
#include "behaviour_world.h"
#include "game/ai/ai_order.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_action_manager.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/scene/scene_current.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::Order;

// The name and actor id part of the console lines.
std::string Who(const xEntity::eEntity* unit)
{
    // The text stops after the full stop, so callers that compare whole console lines add the "\n"
    // themselves. The cast to unsigned turns the actor id into a number for std::to_string.
    return "<\"" + xEntity::Name(unit) + "\", id " + std::to_string(unsigned(unit->ActorId())) + ">.";
}

// Under "everyday" an order is stored, not carried out. A second order takes the place of the
// first, and the switch to "golem" uses up the one that is left.
TEST(BehaviourOrderTest, AnEverydayOrderIsKeptReplacedAndCarriedOutOnTheSwitchToGolem)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    StubTask* walk = behaviour.Everyday("RandomWalkTask");
    // The first update falls at a drawn moment, so the test steps until the walk is current
    // instead of counting a fixed number of quants.
    while (behaviour.Current() != walk)
        world.Step(10);
    behaviour.ExecuteOrder(Order("WaypointTimidTask", "south", false));
    behaviour.ExecuteOrder(Order("WaypointBoldTask", "north", true));
    // An ASSERT, because the next line dereferences the stored order.
    ASSERT_NE(behaviour.StoredOrder(), nullptr);
    EXPECT_EQ(behaviour.StoredOrder()->taskName, "WaypointBoldTask");
    // Storing an order leaves the running task alone; the walk goes on until the strategy changes.
    EXPECT_EQ(behaviour.Current(), walk);

    // The switch waits for a moment the walk may be interrupted.
    walk->interruptible = false;
    behaviour.SetStrategy(string("golem"));
    // 30 steps of 10 ms are 0.3 s, several update periods of 0.1 s, so the switch has had its
    // chances and was held back by the walk alone.
    for (int i = 0; i < 30; ++i)
        world.Step(10);
    EXPECT_EQ(behaviour.GetCurrentStrategy(), Game::AI::kEveryday);
    walk->interruptible = true;
    // A forced update comes with the very next quant, so one step is enough to see the switch.
    behaviour.ForceThink();
    world.Step(10);
    EXPECT_EQ(behaviour.GetCurrentStrategy(), Game::AI::kGolem);
    // Carrying the order out also removes it; were it still stored, the return to "everyday" below
    // would not follow.
    EXPECT_EQ(behaviour.StoredOrder(), nullptr);
    StubTask* bold = behaviour.Golem("WaypointBoldTask");
    EXPECT_EQ(behaviour.Current(), bold);
    // One set-up for the order that was kept and none for the one it replaced: the timid order
    // left no trace.
    EXPECT_EQ(bold->setups, 1);
    EXPECT_EQ(behaviour.Golem("WaypointTimidTask")->setups, 0);

    // Done with no order left: back to "everyday".
    bold->update = Game::AI::TaskStatus::Done;
    behaviour.ForceThink();
    world.Step(10);
    EXPECT_EQ(behaviour.GetCurrentStrategy(), Game::AI::kEveryday);
}

// A refused order must not wait for better times. Every row gives its order under "everyday",
// where a fit unit would have stored it.
TEST(BehaviourOrderTest, AnOrderToAUnitThatCannotTakeItIsLost)
{
    struct Case {
        const char* name;
        std::function<void(BehaviourWorld&)> prepare;
    };
    const Case cases[] = {
        {"suspended", [](BehaviourWorld& w) { w.behaviour->LockByKnockback(); }},
        {"fleeing", [](BehaviourWorld& w) { w.behaviour->EnterSafetyMode(); }},
        {"dead", [](BehaviourWorld& w) { Game::NC_Die().Send(w.unit); }},
    };
    // A new world for each case: a lock, a flight or a death left over from the previous row would
    // make the next one pass for the wrong reason.
    for (const Case& c : cases) {
        BehaviourWorld world;
        world.Start();
        c.prepare(world);
        world.behaviour->ExecuteOrder(Order("WaypointBoldTask", "north", true));
        EXPECT_EQ(world.behaviour->StoredOrder(), nullptr) << c.name;
        // The switch to "golem" carries out whatever is stored, so zero set-ups confirm by a
        // second way that the order was dropped.
        world.behaviour->SetStrategy(Game::AI::kGolem);
        EXPECT_EQ(world.behaviour->Golem("WaypointBoldTask")->setups, 0) << c.name;
    }
}

// Under "golem" an order is tried at once. When its set-up fails, the task that is already running
// must stay current and active.
TEST(BehaviourOrderTest, GolemOrdersThatCannotBeSetUpChangeNothing)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    xEntity::eEntity* enemy = world.scene.Entity({});
    xEntity::eEntity* hut = world.scene.Entity({});
    behaviour.SetStrategy(Game::AI::kGolem);
    StubTask* waypoints = behaviour.Golem("WaypointTimidTask");
    // A valid order first, so that there is a running task for the failing ones to disturb; with
    // nothing current, a wrongly stopped task would go unnoticed.
    behaviour.ExecuteOrder(Order("WaypointTimidTask", "south", false));
    ASSERT_EQ(behaviour.Current(), waypoints);
    // Capturing starts after the valid order, so the text compared at the end comes from the
    // failing ones.
    xTest::eConsoleCapture console;
    // No attack path (no attacker); nothing to attack in the zone; no home;
    // no task of the class.
    behaviour.ExecuteOrder(Order("AttackEntityTask", enemy));
    behaviour.ExecuteOrder(Order("AttackEntityTask", nullptr));
    behaviour.ExecuteOrder(Order("AttackEntityInZoneTask", Vec2(1.0f, 2.0f), 20.0f, 20.0f));
    behaviour.ExecuteOrder(Order("GoHomeTask", hut, Vec2(0.0f, 0.0f)));
    behaviour.ExecuteOrder(Order("ProtectEntityTask", nullptr, 1.0f, 2.0f, -1.0f));
    behaviour.ExecuteOrder(Order("PatrolTask", enemy));
    EXPECT_EQ(behaviour.Current(), waypoints);
    EXPECT_TRUE(waypoints->IsActive());
    // The waypoint task is left out of the check because its own order has already set it up once.
    for (const char* name : TestBehaviour::kGolemTasks) {
        if (behaviour.Golem(name) != waypoints) {
            EXPECT_EQ(behaviour.Golem(name)->setups, 0) << name;
        }
    }
    // The whole text is compared, so this also shows that the other failed orders write nothing:
    // the unknown task id is the one failure with a console line.
    EXPECT_EQ(console.Text(), "Behaviour: execute order failed, task id \"PatrolTask\" not found " + Who(world.unit) + "\n");
}

// The same attack order runs twice, and the mover's answer about the path is the one thing that
// differs. With a path the attack replaces the waypoint task, without one the waypoint task stays.
TEST(BehaviourOrderTest, AnAttackOrderIsCarriedOutWhenItsPathExists)
{
    // An armed unit: its one action reaches the enemy; the mover answers
    // whether the exact path to it exists.
    for (const bool exists : {true, false}) {
        BehaviourWorld world;
        world.Start();
        TestBehaviour& behaviour = *world.behaviour;
        for (const char* name : {"test_rpg", "test_attacker", "actionmanager"})
            world.unit->ExtenderCreate(name);
        ActionTable actions;
        // The table is loaded before the unit is given the action, because AddAction names the
        // action by its tag alone.
        actions.Load({ActionTable::Melee("stab")});
        ASSERT_TRUE(Game::UnitActions::ActionManager::Of(world.unit)->AddAction(eTag("stab")));
        auto* mover = Game::Extender<RecordingMover>(world.unit);
        mover->exists = exists;
        // The stab is an attack on enemy units: the one ordered is of a
        // kingdom at war with the unit's.
        for (const char* name : {"Norland", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        // Both kingdoms are added before the relation between them is set. Without the war the
        // stab would have no enemy to be used on, and both passes would fail alike.
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("Norland")),
                                            Game::KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
        xEntity::eEntity* enemy = world.scene.Entity({"test_unit", "test_nationality"});
        Homeland(enemy, "south");
        const Vec3 at(4.0f, 5.0f, 0.0f);
        // Placed away from the origin, so that a recorded destination of (4, 5) must come from the
        // enemy's placement and cannot be a zero left in the mover.
        enemy->SetPlacement(&at, nullptr);
        behaviour.SetStrategy(Game::AI::kGolem);
        StubTask* waypoints = behaviour.Golem("WaypointTimidTask");
        behaviour.ExecuteOrder(Order("WaypointTimidTask", "south", false));

        behaviour.ExecuteOrder(Order("AttackEntityTask", enemy));
        StubTask* attack = behaviour.Golem("AttackEntityTask");
        // The path was asked for the enemy's place.
        EXPECT_EQ(mover->destination, Vec2(4.0f, 5.0f)) << exists;
        // The exact reach is not pinned down, just that a positive distance went to the mover
        // along with the destination.
        EXPECT_GT(mover->distance, 0.0f) << exists;
        EXPECT_EQ(behaviour.Current(), exists ? attack : waypoints) << exists;
        EXPECT_EQ(attack->IsActive(), exists) << exists;
        EXPECT_EQ(waypoints->IsActive(), !exists) << exists;
        EXPECT_EQ(attack->setups, exists ? 1 : 0) << exists;
        // Parameters and score are recorded at set-up, so there is nothing to look at in the pass
        // where the attack was refused.
        if (exists) {
            EXPECT_TRUE(attack->hadParams);
            EXPECT_EQ(attack->setupScore, 100.0f);
        }
    }
}

// The good counterpart of the failing orders: each one gets what its set-up asks for, and its task
// must be current, active and given its parameters.
TEST(BehaviourOrderTest, AGolemOrderSetsUpAndStartsItsTask)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    xEntity::eEntity* friendly = world.scene.Entity({});
    // The "home" extender is what the order to go home looks for; an entity without it is refused.
    xEntity::eEntity* home = world.scene.Entity({"home"});
    behaviour.SetStrategy(Game::AI::kGolem);
    struct Case {
        Order order;
        const char* task;
        float score;
    };
    // The expected score depends on the order: protecting hands its task 100, while going home and
    // following waypoints hand over -1.
    const Case cases[] = {
        {Order("ProtectEntityTask", friendly, 5.0f, 10.0f, -1.0f), "ProtectEntityTask", 100.0f},
        {Order("GoHomeTask", home, Vec2(3.0f, 4.0f)), "GoHomeTask", -1.0f},
        {Order("WaypointBoldTask", "north", true), "WaypointBoldTask", -1.0f},
    };
    // The cases share one world, so from the second row on the order must also displace the task
    // the row before it started.
    for (const Case& c : cases) {
        behaviour.ExecuteOrder(c.order);
        StubTask* task = behaviour.Golem(c.task);
        EXPECT_EQ(behaviour.Current(), task) << c.task;
        EXPECT_TRUE(task->IsActive()) << c.task;
        EXPECT_TRUE(task->hadParams) << c.task;
        EXPECT_EQ(task->setupScore, c.score) << c.task;
    }
}

// Four orders, three console lines: no target, a target without the "building" extender, a success
// that writes nothing, and a repeat while the shelter task is already current.
TEST(BehaviourOrderTest, TheSafetyBuildingOrderSaysWhyItFails)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    xEntity::eEntity* barn = world.scene.Entity({});
    xEntity::eEntity* keep = world.scene.Entity({"test_building"});
    behaviour.SetStrategy(Game::AI::kGolem);
    xTest::eConsoleCapture console;
    behaviour.ExecuteOrder(Order("GoSafetyBuildingTask", nullptr));
    behaviour.ExecuteOrder(Order("GoSafetyBuildingTask", barn));
    behaviour.ExecuteOrder(Order("GoSafetyBuildingTask", keep));
    StubTask* shelter = behaviour.Golem("GoSafetyBuildingTask");
    EXPECT_EQ(behaviour.Current(), shelter);
    EXPECT_EQ(shelter->setupScore, 100.0f);
    // The same order as the one just carried out. It is turned down because its task is the
    // current one, not because of the target.
    behaviour.ExecuteOrder(Order("GoSafetyBuildingTask", keep));
    const std::string head = "Behaviour: execute order \"go safety building\" failed, ";
    const std::string who = Who(world.unit) + "\n";
    EXPECT_EQ(console.Text(), head + "target building not found " + who + head +
                                  "\"building\" extender not found " + who + head +
                                  "current task as \"GoSafetyBuildingTask\" " + who);
    // Still one set-up after the repeat, so the running task was not started over.
    EXPECT_EQ(shelter->setups, 1);
}

TEST(BehaviourOrderTest, AStoredOrderKeepsEveryKey)
{
    BehaviourWorld world;
    xEntity::eEntity* target = world.scene.Entity({});
    // The numbers are exact in binary (3.5, 7.25, -2.0), so writing and reading them back can give
    // the same text with no rounding.
    Order order("ProtectEntityTask", target, 3.5f, 7.25f, 12.0f);
    // This constructor takes no path name, position or aggressive flag, so they are filled in by
    // hand to give those keys values worth comparing.
    order.pathName = "east";
    order.position = Vec2(1.5f, -2.0f);
    order.isAggressive = true;
    const std::string text = xTest::Written([&](auto& w) { order.Store(w); });
    Order loaded;
    // A {center} key is added behind the order's own. It must be passed over: the second writing
    // equals the first, and the position stays (1.5, -2) instead of becoming (9, 9).
    xTest::eTextReader reader(text + "{center 9 9}");
    loaded.Load(reader.reader);
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
    // The order is loaded in the world where its target still lives, so the stored id leads back
    // to the same entity.
    EXPECT_EQ(loaded.Target(), target);
    EXPECT_EQ(loaded.position, Vec2(1.5f, -2.0f));

    // A target that is gone: warned, and the order goes on without it.
    xTest::eTextReader gone("{target_id 0x7ff0}{id \"AttackEntityTask\"}");
    Order lost;
    lost.Load(gone.reader);
    EXPECT_EQ(lost.Target(), nullptr);
    EXPECT_EQ(lost.taskName, "AttackEntityTask");
}

// Calls a reflected function of the behaviour; its text answer.
std::string Call(Game::AI::Behaviour* behaviour, const char* function, const RixArguments& arguments = {})
{
    return CallFunction(behaviour, function, arguments);
}

TEST(BehaviourOrderTest, TheReflectedFunctionsAnswerOkOrWhatWentWrong)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour* behaviour = world.behaviour;
    xEntity::eEntity* keep = world.scene.Entity({"test_building"});
    xEntity::eEntity* home = world.scene.Entity({"home"});
    // 0x51 is 81, the id the "entity is not home" answer prints. The id is given before the actor
    // is registered, so that the calls taking an actor id can find the keep.
    keep->ActorId(xEntity::eActorId(0x51));
    world.scene.scene.RegisterActor(keep, true);
    struct Case {
        const char* function;
        std::map<std::string, std::function<void(xRix::eValue&)>> arguments;
        // A std::string, since one of the answers is put together at run time from the keep's
        // name.
        std::string answer;
    };
    // The rows run in order on one behaviour. Equal radii (20 and 20) pass while 20 inside 10 is
    // refused. Going home takes an entity id and the others an actor id, and ids are answered in
    // decimal: 0x7ff0 comes back as 32752.
    const Case cases[] = {
        {"Switch strategy", {{"Strategy name", Is(string("x"))}}, "strategy name \"x\" not found"},
        {"Order \"attack entity\"", {{"Actor id", Is(999)}}, "entity not found <id 999>"},
        {"Order \"attack entities in zone\"",
         {{"Internal radius", Is(20.0f)}, {"External radius", Is(20.0f)}},
         "ok"},
        {"Order \"attack entities in zone\"",
         {{"Internal radius", Is(20.0f)}, {"External radius", Is(10.0f)}},
         "incorrect data, uses: extRadius >= intRadius"},
        {"Order \"protect entity\"", {{"Actor id", Is(999)}}, "entity not found <id 999>"},
        {"Order \"go waypoints\"", {{"Group name", Is(string("g"))}}, "waypoint group \"g\" not found"},
        {"Order \"go home\"", {{"Entity id", Is(0x7ff0)}}, "entity not found <id 32752>"},
        {"Order \"go home\"",
         {{"Entity id", Is(int(keep->Id()))}},
         "entity is not home <\"" + xEntity::Name(keep) + "\", id 81>"},
        {"Order \"go home\"", {{"Entity id", Is(int(home->Id()))}}, "ok"},
        {"Order \"go safety building\"", {{"Actor id", Is(999)}}, "entity not found <id 999>"},
        {"Order \"go safety building\"", {{"Actor id", Is(0x51)}}, "ok"},
        {"Switch strategy", {{"Strategy name", Is(string("everyday"))}}, "ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(behaviour, c.function, c.arguments), c.answer) << c.function;
    // The unknown name "x" changed nothing lasting, and the last row asks for "everyday", so the
    // strategy at the end is known whatever the orders did.
    EXPECT_EQ(behaviour->GetCurrentStrategy(), Game::AI::kEveryday);
}

}  // namespace
