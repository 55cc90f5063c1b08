// The behaviour's stored block: a round trip keeps every key, entities
// that are gone and task blocks that fit no task are reported and skipped.
#include <gtest/gtest.h>

#include "behaviour_world.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_order.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

// The stored block as text, so that two behaviours can be compared with a plain string comparison.
std::string Stored(const Game::AI::Behaviour& behaviour)
{
    return xTest::Written([&](auto& w) { behaviour.Store(w, nullptr); }, 1024);
}

// Reads a block into a behaviour that already exists with its tasks; the text may come from Stored
// or be written by hand.
void Load(Game::AI::Behaviour& behaviour, const std::string& text)
{
    xTest::eTextReader reader(text);
    behaviour.Load(reader.reader);
}

// Brings the behaviour into as many states at once as it can hold, stores it, loads the text into
// a second unit and stores that again. The order of the steps matters, since some states shut out
// others.
TEST(BehaviourStoreTest, ARoundTripKeepsEveryKey)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    xEntity::eEntity* enemy = world.scene.Entity({});
    StubTask* walk = behaviour.Everyday("RandomWalkTask");
    while (behaviour.Current() != walk)
        world.Step(10);
    // Given while the strategy is still "everyday", so that it is stored and gets its {order} key.
    behaviour.ExecuteOrder(Game::AI::Order("WaypointBoldTask", "north", true));
    // Must come before SetStrategy: a walk that cannot be interrupted keeps the switch waiting,
    // and the block then holds both the new strategy "golem" and the current one "everyday".
    walk->interruptible = false;
    behaviour.SetStrategy(Game::AI::kGolem);
    behaviour.EnterAttackMode(enemy);
    behaviour.EnterSafetyMode();
    // Set again after the flight began, because entering safety mode can leave the unit with no
    // current task.
    behaviour.SetCurrentTask(walk);
    // Kept as the fighter: the walk may not be interrupted.
    Game::AI::NC_HitBy(enemy).Send(world.unit);
    // Locked after EnterSafetyMode and not before it, since a locked behaviour refuses to flee and
    // {is_safety_mode} would be missing.
    behaviour.SetLockSafetyMode(true);
    behaviour.LockByQuestBanner();
    behaviour.ForceThink();
    const std::string text = Stored(behaviour);
    // A key that is not written would be missing from both texts and the round trip would still
    // compare equal, so the first text is searched for each key. Values are given just where the
    // steps above fix them.
    for (const char* key : {"{order", "{lock 2}", "{is_start", "{is_force", "{is_attack_mode", "{is_safety_mode",
                            "{is_lock_safety_mode", "{safety_timer", "{updatetimer", "{current_task",
                            "{RandomWalkTask", "{new_strategy \"golem\"}", "{current_strategy \"everyday\"}",
                            "{fighter", "{attack_target"})
        EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;

    // The second unit lives in the same world, so the stored ids of the fighter and the attack
    // target still lead to the enemy.
    xEntity::eEntity* other = world.Unit();
    TestBehaviour& loaded = *Game::Extender<TestBehaviour>(other);
    Load(loaded, text);
    EXPECT_EQ(Stored(loaded), text);
    EXPECT_EQ(loaded.Current(), loaded.Everyday("RandomWalkTask"));
    EXPECT_EQ(loaded.Fighter(), enemy);
    EXPECT_EQ(loaded.AttackTarget(), enemy);
    EXPECT_EQ(loaded.StoredOrder()->pathName, "north");
}

// {isstart}, {is_dummy} and {use_speed_elixir} are read into their flags, while keys such as
// {is_timid} or {buypotions 1} are passed over without a report.
TEST(BehaviourStoreTest, TheOlderKeysAreReadOrSkipped)
{
    BehaviourWorld world;
    TestBehaviour& behaviour = *world.behaviour;
    Load(behaviour, "{isstart}{is_dummy}{use_speed_elixir}{is_lock 1}{is_timid}{path_name \"x\"}{buypotions 1}"
                    "{currentmotive 1}{motivationinfluence 2 3}{updatetimer 0}");
    EXPECT_TRUE(behaviour.IsStart());
    EXPECT_TRUE(behaviour.IsDummy());
    EXPECT_TRUE(behaviour.UseSpeedElixir());
    // A stored time of 0 means that the timer is not running, not that it is due now.
    EXPECT_FALSE(behaviour.UpdateTimer().IsSet());
    EXPECT_TRUE(world.reports.lines.empty());
}

// Ids that lead to no entity: each gives one console line, with the id in decimal (0x7ff0 is
// 32752), and leaves its pointer null.
TEST(BehaviourStoreTest, EntitiesThatAreGoneAreWrittenAndLeftEmpty)
{
    BehaviourWorld world;
    TestBehaviour& behaviour = *world.behaviour;
    xTest::eConsoleCapture console;
    Load(behaviour, "{fighter 0x7ff0}{attack_target 0x7ff1}");
    EXPECT_EQ(console.Text(), "Behaviour::Load() <fighter not found, id 32752>.\n"
                              "Behaviour::Load() <attack target not found, id 32753>.\n");
    EXPECT_EQ(behaviour.Fighter(), nullptr);
    EXPECT_EQ(behaviour.AttackTarget(), nullptr);
}

TEST(BehaviourStoreTest, ATaskBlockThatFitsNoTaskIsReportedAndSkipped)
{
    struct Case {
        const char* block;
        const char* report;
    };
    // Two ways to miss: a class that does not exist, reported with its name in lower case, and a
    // known class of which this behaviour holds no task. {is_force} follows each block to show
    // that reading picks up again behind the skipped one.
    const Case cases[] = {
        {"{current_task {NoSuchTask {active}{status 1}}}{is_force}",
         "AI/Behaviour/Behaviour(1080) : Class nosuchtask not found"},
        {"{current_task {PatrolTask {active}}}{is_force}",
         "AI/Behaviour/Behaviour(1089) : loadTask->GetId() not valid!"},
    };
    for (const Case& c : cases) {
        BehaviourWorld world;
        TestBehaviour& behaviour = *world.behaviour;
        Load(behaviour, c.block);
        EXPECT_EQ(behaviour.CurrentTask(), nullptr) << c.block;
        EXPECT_TRUE(behaviour.IsForce()) << c.block;
        ASSERT_EQ(world.reports.lines.size(), 1u) << c.block;
        // The number in brackets is part of the text compared, so the report must match to the
        // letter.
        EXPECT_EQ(world.reports.lines[0], c.report);
    }
}

// An instance made from a prototype gets a copy of the order, the flags and the strategy, and
// starts without a current task.
TEST(BehaviourStoreTest, AnInstanceTakesThePrototypesOrderFlagsAndStrategies)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& prototype = *world.behaviour;
    prototype.ExecuteOrder(Game::AI::Order("WaypointTimidTask", "south", false));
    prototype.SetLockSafetyMode(true);
    // Made without a unit: MakeInstance and the questions below need none.
    TestBehaviour instance;
    instance.MakeInstance(&prototype, 0);
    ASSERT_NE(instance.StoredOrder(), nullptr);
    EXPECT_EQ(instance.StoredOrder()->pathName, "south");
    EXPECT_TRUE(instance.IsStart());
    EXPECT_TRUE(instance.IsLockSafetyMode());
    EXPECT_EQ(instance.GetCurrentStrategy(), Game::AI::kEveryday);
    EXPECT_EQ(instance.CurrentTask(), nullptr);
}

// An instance's tasks and their ids stay its own when it or its prototype
// takes a task after it was made.
TEST(BehaviourStoreTest, ATaskTakenAfterAnInstanceWasMadeStaysOnItsSide)
{
    // One id for both sides. Were the task lists shared, the prototype's task would turn up in the
    // instance, and the instance's own AddTask would be refused as a second of its id.
    static const char* const kExtra = "ExtraTask";
    BehaviourWorld world;
    world.Start();
    TestBehaviour& prototype = *world.behaviour;
    TestBehaviour instance;
    instance.MakeInstance(&prototype, 0);
    auto* theirs = new StubTask(kExtra);
    ASSERT_TRUE(prototype.AddTask(Game::AI::kEveryday, theirs));
    EXPECT_EQ(instance.FindTask(Game::AI::kEveryday, kExtra), nullptr);
    auto* ours = new StubTask(kExtra);
    ASSERT_TRUE(instance.AddTask(Game::AI::kEveryday, ours));
    EXPECT_EQ(instance.FindTask(Game::AI::kEveryday, kExtra), ours);
    EXPECT_EQ(prototype.FindTask(Game::AI::kEveryday, kExtra), theirs);
    // The tasks held from the start must still be found by id on both sides after the additions,
    // and under their own strategy alone.
    for (TestBehaviour* side : {&prototype, &instance}) {
        StubTask* walk = side->Everyday("RandomWalkTask");
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(side->FindTask(Game::AI::kEveryday, walk->GetId()), walk);
        EXPECT_EQ(side->FindTask(Game::AI::kGolem, walk->GetId()), nullptr);
    }
    // The same class of task, but two objects: the instance does not run its prototype's walk.
    EXPECT_NE(instance.Everyday("RandomWalkTask"), prototype.Everyday("RandomWalkTask"));
}

}  // namespace
