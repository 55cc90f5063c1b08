// The behaviour: its update road and gate, strategies, locks and
// suspension, modes and attack reports, its stored block.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../support/log_capture.h"
#include "behaviour_world.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_order.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_health.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity_api.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::Behaviour;
using Game::AI::TaskStatus;

// The window worked out: 1.5 * 0.4 is 0.6 s, and 0.9 * u moves it by up to 0.36 s either way, so
// the first update falls between 0.24 s and 0.96 s.
TEST(BehaviourTest, TheFirstUpdateFallsWithinItsWindowOfTheFirstGameQuant)
{
    // 0.1 s a period: 1.5 t + 0.9 u with t = 0.4 and u in [-t, t).
    float earliest = 10.0f;
    // Both extremes start on the wrong side of the window, so the first seed replaces them.
    float latest = 0.0f;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Made before the world, so that the unit's draw already comes from this seed. The product
        // wraps modulo 2^32, which is well defined for unsigned numbers, and sets neighbouring
        // seeds far apart.
        const xRnd::eSeeded draws(seed * 2654435761u);
        BehaviourWorld world;
        // The window counts from the first quant, so this step is taken before the clock below
        // starts.
        world.Step(10);
        ASSERT_TRUE(world.behaviour->IsStart());
        StubTask* walk = world.behaviour->Everyday("RandomWalkTask");
        float elapsed = 0.0f;
        // The limit of 2 s ends the loop when no update comes at all; the upper bound below then
        // fails instead of the test hanging.
        while (walk->updates == 0 && elapsed < 2.0f) {
            world.Step(10);
            elapsed += 0.01f;
        }
        // The 1e-4 allows for the rounding of many added 0.01f. The upper bound has one more step
        // of 0.01, because an update is noticed at the end of the step it falls in.
        EXPECT_GE(elapsed, 0.24f - 1e-4f) << seed;
        EXPECT_LE(elapsed, 0.96f + 0.01f + 1e-4f) << seed;
        earliest = std::min(earliest, elapsed);
        latest = std::max(latest, elapsed);
    }
    // The draws spread the units over the window.
    EXPECT_LT(earliest, 0.45f);
    EXPECT_GT(latest, 0.75f);
}

// With a negative frequency no update runs, neither one that is due nor one that is forced. The
// force is kept meanwhile and used once the gate opens.
TEST(BehaviourTest, TheFrequencyGateHoldsBackDueAndForcedUpdatesAlike)
{
    BehaviourWorld world;
    world.Start();
    StubTask* walk = world.behaviour->Everyday("RandomWalkTask");
    // 200 steps are 2 s, about twenty periods of 0.1 s, so more than ten updates leaves room for
    // the late first one.
    for (int i = 0; i < 200; ++i)
        world.Step(10);
    const int free = walk->updates;
    EXPECT_GT(free, 10);
    {
        // The setting is static and shared by every behaviour in the process. It is put back
        // before the checks, or the tests that run afterwards would get no updates.
        Game::AI::Settings::behaviourUpdateFrequency = -1.0f;
        world.behaviour->ForceThink();
        // 0.5 s, five periods: updates do come due in this time besides the forced one.
        for (int i = 0; i < 50; ++i)
            world.Step(10);
        Game::AI::Settings::behaviourUpdateFrequency = 1.0f;
    }
    EXPECT_EQ(walk->updates, free);
    EXPECT_TRUE(world.behaviour->IsForce());
    world.Step(10);
    // Exactly one update more: those that came due behind the closed gate are not made up for.
    EXPECT_EQ(walk->updates, free + 1);
}

TEST(BehaviourTest, BetweenUpdatesWhatChangesTheQuantsAnswerIsTakenAtTheNextQuant)
{
    // Right after an update the unit waits 0.1 s for the next one, and the
    // scene passes its quant over meanwhile: a force, a notification or a
    // loaded block must each be seen by the very next quant.
    struct Case {
        const char* name;
        // Plain function pointers are enough, as the lambdas in the table capture nothing.
        void (*act)(BehaviourWorld& world);
        // Whether the next quant took it, given the walk's updates before.
        bool (*taken)(BehaviourWorld& world, int updates);
    };
    // Exactly one update more than before the act, so a missed quant and a double update both
    // fail.
    const auto thought = [](BehaviourWorld& world, int updates) {
        return world.behaviour->Everyday("RandomWalkTask")->updates == updates + 1;
    };
    const Case cases[] = {
        {"force", [](BehaviourWorld& world) { world.behaviour->ForceThink(); }, thought},
        {"action finished", [](BehaviourWorld& world) { Game::NC_ActionFinished().Send(world.unit); }, thought},
        {"loaded force",
         [](BehaviourWorld& world) {
             TestBehaviour& forced = *Game::Extender<TestBehaviour>(world.Unit());
             // The block comes from a second unit whose force is set. This row asks whether the
             // force was used up and does not count the walk's updates, since loading brings in
             // the other unit's state as well.
             forced.ForceThink();
             const std::string saved = xTest::Written([&](auto& w) { forced.Store(w, nullptr); }, 1024);
             xTest::eTextReader reader(saved);
             world.behaviour->Load(reader.reader);
         },
         [](BehaviourWorld& world, int) { return !world.behaviour->IsForce(); }},
    };
    for (const Case& c : cases) {
        BehaviourWorld world;
        world.Start();
        StubTask* walk = world.behaviour->Everyday("RandomWalkTask");
        // Runs up to the first update, then one quant further, so that the unit is waiting when
        // the act comes. The quant after the act is some 20 ms past that update, well short of 0.1
        // s, so an update seen there was not simply due.
        while (walk->updates == 0)
            world.Step(10);
        world.Step(10);
        const int updates = walk->updates;
        c.act(world);
        world.Step(10);
        EXPECT_TRUE(c.taken(world, updates)) << c.name;
    }
}

TEST(BehaviourTest, AStrategyWithoutTasksIsAConsoleLineAndChangesNothing)
{
    BehaviourWorld world;
    world.Start();
    xTest::eConsoleCapture console;
    // A name for which no tasks were added. The strategy must be refused at once and not kept as
    // one to switch to later.
    world.behaviour->SetStrategy(string("nomad"));
    const std::string expected = "Strategy \"nomad\" not found <\"" + xEntity::Name(world.unit) + "\", id " +
                                 std::to_string(unsigned(world.unit->ActorId())) + ">.\n";
    EXPECT_EQ(console.Text(), expected);
    EXPECT_EQ(world.behaviour->GetCurrentStrategy(), Game::AI::kEveryday);
}

// Ids are unique within a strategy, not across them: the shelter task exists under both, as two
// objects, while the walk is found under "everyday" alone.
TEST(BehaviourTest, EachStrategyFindsItsOwnTaskOfAnIdAndRefusesASecond)
{
    TestBehaviour behaviour;
    const char* shelter = Game::AI::GetTaskId("GoSafetyBuildingTask");
    const char* walk = Game::AI::GetTaskId("RandomWalkTask");
    EXPECT_EQ(behaviour.FindTask(Game::AI::kGolem, shelter), behaviour.Golem("GoSafetyBuildingTask"));
    EXPECT_EQ(behaviour.FindTask(Game::AI::kEveryday, shelter), behaviour.Everyday("GoSafetyBuildingTask"));
    EXPECT_NE(behaviour.Golem("GoSafetyBuildingTask"), behaviour.Everyday("GoSafetyBuildingTask"));
    EXPECT_EQ(behaviour.FindTask(Game::AI::kGolem, walk), nullptr);
    // Having no strategy is a valid question with an empty answer.
    EXPECT_EQ(behaviour.FindTask(Game::AI::kNoStrategy, walk), nullptr);

    // Refused, and not taken: the first of the id stays the one found, and
    // tasks added after it are found in their places.
    auto second = std::make_unique<StubTask>("RandomWalkTask");
    // A refused task remains the caller's, so it is held by a unique_ptr here; the accepted one
    // below is handed over as a plain pointer.
    EXPECT_FALSE(behaviour.AddTask(Game::AI::kEveryday, second.get()));
    auto* patrol = new StubTask("PatrolTask");
    EXPECT_TRUE(behaviour.AddTask(Game::AI::kEveryday, patrol));
    EXPECT_EQ(behaviour.FindTask(Game::AI::kEveryday, walk), behaviour.Everyday("RandomWalkTask"));
    EXPECT_NE(behaviour.FindTask(Game::AI::kEveryday, walk), second.get());
    // Added after the refusal: had the refused task left an entry behind, the ids and tasks could
    // be out of step and this would find the wrong one.
    EXPECT_EQ(behaviour.FindTask(Game::AI::kEveryday, patrol->GetId()), patrol);
}

// The test behaviour notes the id of the ended task whenever its motive is asked, so the list
// shows both how often and after what a new task was chosen.
TEST(BehaviourTest, AnEndedTaskIsCountedAndTheMotiveChoosesTheNext)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    StubTask* walk = behaviour.Everyday("RandomWalkTask");
    while (behaviour.Current() != walk)
        world.Step(10);
    ASSERT_EQ(behaviour.motives.size(), 1u);
    // The first choice follows no task, hence the null id.
    EXPECT_EQ(behaviour.motives[0], nullptr);
    walk->update = TaskStatus::Done;
    // With the walk switched off the motive offers nothing, so the ended walk is not simply
    // started again and the current task stays empty.
    behaviour.startWalk = false;
    behaviour.ForceThink();
    world.Step(10);
    ASSERT_EQ(behaviour.motives.size(), 2u);
    EXPECT_EQ(behaviour.motives[1], walk->GetId());
    EXPECT_EQ(behaviour.CurrentTask(), nullptr);
}

// An attacker who comes while the sleep cannot be interrupted is remembered as the fighter. When
// the sleep ends early, he goes to the attack reaction and is forgotten here.
TEST(BehaviourTest, AnInterruptedSleepHandsTheFighterToTheAttackReaction)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    xEntity::eEntity* enemy = world.scene.Entity({});
    behaviour.answerAttacks = false;
    StubTask* sleep = behaviour.Everyday("SleepTask");
    behaviour.SetCurrentTask(sleep);
    // A task that cannot be interrupted ignores the attacker: it is kept.
    sleep->interruptible = false;
    Game::AI::NC_HitBy(enemy).Send(world.unit);
    EXPECT_EQ(behaviour.Fighter(), enemy);
    EXPECT_TRUE(behaviour.attacks.empty());
    // Failed and not accomplished together stand for a sleep that was broken off.
    sleep->update = TaskStatus::Failed;
    sleep->accomplished = false;
    behaviour.ForceThink();
    world.Step(10);
    ASSERT_EQ(behaviour.attacks.size(), 1u);
    EXPECT_EQ(behaviour.attacks[0].reason, 1);
    EXPECT_EQ(behaviour.attacks[0].attacker, enemy);
    // Cleared once handed over, so the same attacker is not reported again when a later task ends.
    EXPECT_EQ(behaviour.Fighter(), nullptr);
    EXPECT_FALSE(sleep->IsActive());
}

// Suspending sets the safety lock itself. Lifting it must give back what was there before: the
// lock stays when the party had set it and goes when the suspension did.
TEST(BehaviourTest, SuspensionUndoesOnlyWhatItDid)
{
    struct Case {
        const char* name;
        bool partyLock;
        bool banner;
    };
    for (const Case& c : {Case{"knockback", false, false}, Case{"knockback in a party", true, false},
                          Case{"banner", false, true}, Case{"banner in a party", true, true}}) {
        BehaviourWorld world;
        world.Start();
        TestBehaviour& behaviour = *world.behaviour;
        behaviour.SetLockSafetyMode(c.partyLock);
        // A task has to be running: a banner lock on a unit without one does not suspend it.
        behaviour.SetCurrentTask(behaviour.Everyday("RandomWalkTask"));
        if (c.banner)
            behaviour.LockByQuestBanner();
        else
            behaviour.LockByKnockback();
        EXPECT_TRUE(behaviour.IsSuspended()) << c.name;
        EXPECT_TRUE(behaviour.IsLockSafetyMode()) << c.name;
        EXPECT_EQ(behaviour.CurrentTask(), nullptr) << c.name;
        if (c.banner)
            behaviour.UnlockByQuestBanner();
        else
            behaviour.UnlockByKnockback();
        EXPECT_FALSE(behaviour.IsSuspended()) << c.name;
        // For "knockback" the lock goes from off to on and back to off; for "knockback in a party"
        // it is on throughout.
        EXPECT_EQ(behaviour.IsLockSafetyMode(), c.partyLock) << c.name;
    }
}

// The block is saved in the middle of a knockback and loaded into a unit that is not being knocked
// back. Nothing will come to unlock it, so its next quant has to notice.
TEST(BehaviourTest, ALoadedKnockbackLockEndsOnceTheKnockbackIsOver)
{
    BehaviourWorld world;
    world.Start();
    world.unit->ExtenderCreate("test_knockback");
    TestBehaviour& behaviour = *world.behaviour;
    behaviour.SetCurrentTask(behaviour.Everyday("RandomWalkTask"));
    behaviour.LockByKnockback();
    const std::string saved = xTest::Written([&](auto& w) { behaviour.Store(w, nullptr); }, 1024);
    xEntity::eEntity* other = world.Unit();
    // The loaded unit gets the knockback extender too, but with no knockback running, which is
    // what ends the lock.
    other->ExtenderCreate("test_knockback");
    TestBehaviour& loaded = *Game::Extender<TestBehaviour>(other);
    xTest::eTextReader reader(saved);
    loaded.Load(reader.reader);
    // The lock must really have been loaded, or the checks after the step would pass without
    // showing anything.
    ASSERT_TRUE(loaded.IsSuspended());
    ASSERT_TRUE(loaded.IsLockSafetyMode());
    world.Step(10);
    EXPECT_EQ(loaded.Lock(), 0u);
    EXPECT_FALSE(loaded.IsSuspended());
    // The safety lock came from the suspension and not from a party, so it is lifted together with
    // it, even across a save.
    EXPECT_FALSE(loaded.IsLockSafetyMode());
}

// Lock and suspension are two things: the lock stops the updates in any case, while a suspension
// needs a task to stop.
TEST(BehaviourTest, ABannerLockWithoutATaskStopsUpdatesWithoutSuspending)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    behaviour.startWalk = false;
    // One second of quants with the walk switched off: the motive is asked again and again and
    // offers nothing, so there is no current task.
    for (int i = 0; i < 100; ++i)
        world.Step(10);
    ASSERT_EQ(behaviour.CurrentTask(), nullptr);
    const size_t chosen = behaviour.motives.size();
    // Stands for the lock of a party, set before the banner so that a wrong undoing would show.
    behaviour.SetLockSafetyMode(true);
    behaviour.LockByQuestBanner();
    EXPECT_FALSE(behaviour.IsSuspended());
    for (int i = 0; i < 100; ++i)
        world.Step(10);
    // The motive was not asked once in a second of quants, so the lock held although nothing was
    // suspended.
    EXPECT_EQ(behaviour.motives.size(), chosen);
    behaviour.UnlockByQuestBanner();
    // Never suspended: the party's lock stays.
    EXPECT_TRUE(behaviour.IsLockSafetyMode());
    for (int i = 0; i < 100; ++i)
        world.Step(10);
    // After the unlock the motive is asked again, with no force needed.
    EXPECT_GT(behaviour.motives.size(), chosen);
}

// The flight is bounded by its timer: 40 steps of 100 ms are 4 s and it still lasts, 20 more make
// 6 s and it is over, so its length lies between the two.
TEST(BehaviourTest, SafetyModeFleesAndEndsOnceItsTimeIsUp)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    StubTask* fear = behaviour.Everyday("GoSafetyBuildingFearTask");
    behaviour.EnterSafetyMode();
    EXPECT_TRUE(behaviour.IsSafetyMode());
    EXPECT_TRUE(behaviour.SafetyTimer().IsSet());
    // The fear task finds no target of its own here: no task is current.
    EXPECT_FALSE(fear->IsActive());
    for (int i = 0; i < 40; ++i)
        world.Step(100);
    EXPECT_TRUE(behaviour.IsSafetyMode());
    for (int i = 0; i < 20; ++i)
        world.Step(100);
    EXPECT_FALSE(behaviour.IsSafetyMode());
    // The timer is unset along with the mode, so nothing is left running for the next flight.
    EXPECT_FALSE(behaviour.SafetyTimer().IsSet());

    // Locked against it: no flight.
    behaviour.SetLockSafetyMode(true);
    behaviour.EnterSafetyMode();
    EXPECT_FALSE(behaviour.IsSafetyMode());
}

// Leaving the mode clears the target as well; a target kept past the mode would hold on to an
// entity nobody is fighting.
TEST(BehaviourTest, AttackModeKeepsItsTargetUntilItEnds)
{
    BehaviourWorld world;
    xEntity::eEntity* enemy = world.scene.Entity({});
    world.behaviour->EnterAttackMode(enemy);
    EXPECT_TRUE(world.behaviour->IsAttackMode());
    EXPECT_EQ(world.behaviour->AttackTarget(), enemy);
    world.behaviour->ExitAttackMode();
    EXPECT_FALSE(world.behaviour->IsAttackMode());
    EXPECT_EQ(world.behaviour->AttackTarget(), nullptr);
}

// Four reports and two reactions: the damage of 5 and the attacker seen arrive, both with reason
// 1. The sighting without an attacker and the negative damage do not.
TEST(BehaviourTest, AttackReportsReachTheReactionWithTheirReason)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    xEntity::eEntity* enemy = world.scene.Entity({});
    Game::NC_Damaged(enemy, 5.0f).Send(world.unit);
    Game::AI::NC_AttackerSeen(enemy).Send(world.unit);
    Game::AI::NC_AttackerSeen(nullptr).Send(world.unit);
    // A negative amount ends the report before the reaction.
    Game::NC_Damaged(enemy, -1.0f).Send(world.unit);
    ASSERT_EQ(behaviour.attacks.size(), 2u);
    for (const TestBehaviour::Attack& attack : behaviour.attacks) {
        EXPECT_EQ(attack.reason, 1);
        EXPECT_EQ(attack.attacker, enemy);
    }
    // Locked: only 73 is heard.
    behaviour.LockByKnockback();
    Game::AI::NC_HitBy(enemy).Send(world.unit);
    Game::AI::NC_AttackerSeen(enemy).Send(world.unit);
    // From two to three: under the lock the hit is still heard and the sighting is not.
    EXPECT_EQ(behaviour.attacks.size(), 3u);
}

// The limit is inclusive: a hero at 60 of 100 asks and one at 61 does not. A hero who is also a
// cleric stays silent even at 10, and so does a unit that is no hero.
TEST(BehaviourTest, AHurtHeroWithoutAPotionCallsForHelp)
{
    struct Case {
        const char* name;
        // Up to two classes a row; unused places are null and skipped when the classes are added.
        const char* classes[2];
        float health;
        bool asks;
    };
    const Case cases[] = {
        {"hero at 60 %", {"hero", nullptr}, 60.0f, true},
        {"hero at 61 %", {"hero", nullptr}, 61.0f, false},
        {"cleric hero", {"hero", "cleric"}, 10.0f, false},
        {"no hero", {nullptr, nullptr}, 10.0f, false},
    };
    for (const Case& c : cases) {
        BehaviourWorld world;
        world.unit->ExtenderCreate("health");
        for (const char* name : c.classes)
            if (name)
                Game::Extender<Game::EntityClasses>(world.unit)->Add(eTag(name));
        Game::Extender<Game::Health>(world.unit)->SetValue(Utility::ValueBounds<float>(c.health, 0.0f, 100.0f), true);
        // The list of remarks is static, so it is cleared before each report and once more at the
        // end. Remarks from an earlier row or test would spoil the count.
        Game::Sound::AskManager::Clear();
        // A negative amount: the remark, and nothing after it.
        Game::NC_Damaged(nullptr, -1.0f).Send(world.unit);
        const auto& asked = Game::Sound::AskManager::Asked();
        // An ASSERT, because the first entry is read next when a remark is expected.
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u) << c.name;
        if (c.asks) {
            EXPECT_EQ(asked[0].reply, eTag("help"));
        }
        EXPECT_TRUE(world.behaviour->attacks.empty()) << c.name;
    }
    Game::Sound::AskManager::Clear();
}

// A call from the unit's own building is answered outright, with reason 3. A call from another
// building is answered by the chance in the unit's sos.
TEST(BehaviourTest, ACallForHelpIsAnsweredForTheOwnBuildingAndByChanceForAnother)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    xEntity::eEntity* guild = world.scene.Entity({"test_building"});
    xEntity::eEntity* other = world.scene.Entity({"test_building"});
    xEntity::eEntity* enemy = world.scene.Entity({});
    // Makes the guild the unit's own building; the other one differs from it in this alone.
    Game::Unit::SetOwnerBuilding(world.unit, guild);
    Game::Unit* unit = Game::Extender<Game::Unit>(world.unit);
    xTest::eConsoleCapture console;
    Game::AI::NC_CallForHelp(guild, enemy).Send(world.unit);
    ASSERT_EQ(behaviour.attacks.size(), 1u);
    EXPECT_EQ(behaviour.attacks[0].reason, 3);
    EXPECT_EQ(console.Text(), "SOS owner guild \"" + xEntity::Name(world.unit) + "\"\n");
    console.Clear();
    // With a chance of 0 the call is refused whatever is drawn, and with 1 below it is answered,
    // so neither half depends on luck.
    unit->sos = 0.0f;
    Game::AI::NC_CallForHelp(other, enemy).Send(world.unit);
    EXPECT_EQ(behaviour.attacks.size(), 1u);
    unit->sos = 1.0f;
    Game::AI::NC_CallForHelp(other, enemy).Send(world.unit);
    EXPECT_EQ(behaviour.attacks.size(), 2u);
    const std::string line = console.Text();
    // A search from position 0 that must return 0 is a test for the beginning of the text; what
    // stands behind the brace is left open. The refused call came after the console was cleared,
    // so this also shows that it wrote no line of its own.
    EXPECT_EQ(line.rfind("SOS building \"" + xEntity::Name(world.unit) + "\" id " +
                             std::to_string(unsigned(world.unit->ActorId())) + " success {",
                         0),
              0u)
        << line;
    // No attacker: nothing.
    Game::AI::NC_CallForHelp(guild, nullptr).Send(world.unit);
    EXPECT_EQ(behaviour.attacks.size(), 2u);
}

// Health reaching zero is enough to end both the task and the flight.
TEST(BehaviourTest, DeathStopsTheTaskAndEndsTheFlight)
{
    BehaviourWorld world;
    world.Start();
    TestBehaviour& behaviour = *world.behaviour;
    behaviour.EnterSafetyMode();
    // Set after the flight began, since entering safety mode can leave no current task; now there
    // are two things for the death to end.
    behaviour.SetCurrentTask(behaviour.Everyday("RandomWalkTask"));
    Game::NC_HealthZero(nullptr, 0.0f).Send(world.unit);
    EXPECT_EQ(behaviour.CurrentTask(), nullptr);
    EXPECT_FALSE(behaviour.IsSafetyMode());
}

}  // namespace
