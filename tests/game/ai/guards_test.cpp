// The fighting units' behaviours: guards who patrol, shelter or die and
// answer attackers, towers that shoot only while built and alive, lair
// guards, and monster heroes that buff, fight, hunt and sleep.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>

#include "game/ai/ai_sensor.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/behaviours/behaviours_guard_behaviour.h"
#include "game/ai/behaviours/behaviours_guard_tower_behaviour.h"
#include "game/ai/behaviours/behaviours_hero_monster_behaviour.h"
#include "game/ai/behaviours/behaviours_security_guard_monster_behaviour.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_basic_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_codes.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_unit.h"
#include "tests/game/ai/attack_answer.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"
#include "tests/support/sdl_text.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::kEveryday;

// Units of "north" in a game-mode scene, each with the behaviour named, and
// targets their tasks are told to find.
struct GuardsWorld {
    // The kingdom is made before any unit is assigned to it by name.
    GuardsWorld()
    {
        scene.scene.GameMode(true);
        SafetyScene::Kingdom("north");
    }

    // The placement is set before the spawn, so an entity enters the scene already at its
    // position. With spawn false the caller can still add extenders and must spawn it itself.
    xEntity::eEntity* Placed(float x, float y, std::initializer_list<const char*> extenders, bool spawn = true)
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        if (spawn)
            entity->Spawn();
        return entity;
    }
    xEntity::eEntity* Building()
    {
        // The death extender lets a test destroy the building by sending it the die notification.
        xEntity::eEntity* building = Placed(5, 5, {"test_building", "ideath.buildingdeath", "test_nationality"});
        Homeland(building, "north");
        return building;
    }
    // A unit with the behaviour and a probe of its notifications, not yet
    // spawned: the test may set it up first.
    xEntity::eEntity* Unit(const char* behaviour, std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* unit = Placed(0, 0, {"ideath.unitdeath", "test_recording_mover", "test_unit",
                                               "test_nationality", "test_entity_classes", "test_attacker"},
                                        false);
        for (const char* name : more)
            unit->ExtenderCreate(name);
        unit->ExtenderCreate(behaviour);
        Homeland(unit, "north");
        // The probe belongs to the unit made last; another call replaces the pointer.
        probe = NoticeProbe::On(unit);
        return unit;
    }
    // A spawned unit with the behaviour of the class, and that behaviour.
    template <class T>
    T* Spawned(const char* behaviour, xEntity::eEntity*& unit)
    {
        unit = Unit(behaviour);
        unit->Spawn();
        return Behaviour<T>(unit);
    }
    template <class T>
    static T* Behaviour(const xEntity::eEntity* unit)
    {
        // The result is null when the unit's behaviour is of another class, so the class asked for
        // must match the extender name the unit was made with.
        return dynamic_cast<T*>(Game::Extender<Game::AI::Behaviour>(unit));
    }
    static Game::AI::Task* Task(const xEntity::eEntity* unit, const char* id)
    {
        // The search covers the everyday tasks alone; an id from another group of tasks is not
        // looked up here.
        return Game::Extender<Game::AI::Behaviour>(unit)->FindTask(kEveryday, Game::AI::GetTaskId(id));
    }
    // The unit's task of the class finds a target 10 away.
    xEntity::eEntity* Answer(const xEntity::eEntity* unit, const char* id)
    {
        xEntity::eEntity* target = Placed(10, 0, {});
        // The task keeps a pointer to its answers. A deque leaves its elements where they are when
        // more are appended, while a vector could move them and leave earlier tasks with a
        // dangling pointer.
        Game::AI::TaskAnswers& answer = answers.emplace_back();
        answer.candidates.push_back(target);
        // The target is both offered and accepted, so the task's search succeeds without real
        // enemies, routes or sight.
        answer.accepted.insert(target);
        // The cast is unchecked: the id must name a task derived from BasicTask.
        static_cast<Game::AI::BasicTask*>(Task(unit, id))->SetAnswers(&answer);
        return target;
    }
    static std::string Current(const xEntity::eEntity* unit)
    {
        const char* name = Game::Extender<Game::AI::Behaviour>(unit)->CurrentTaskName();
        // No current task reads as an empty string, which is what the tests compare with when a
        // unit should be idle.
        return name ? name : "";
    }
    // Quants until the behaviour has made its first decision.
    void Start(const xEntity::eEntity* unit)
    {
        // Twenty steps of 100 are the limit, so a behaviour that never starts cannot hang the
        // test; the checks that follow would then show it.
        for (int i = 0; i < 20 && !Game::Extender<Game::AI::Behaviour>(unit)->IsStart(); ++i)
            scene.Step(100);
    }

    // Declared ahead of the scene, the recorder exists before the scene is built and outlives it,
    // so reports from setup and teardown reach it too.
    ReportRecorder reports;
    SafetyScene scene;
    NoticeProbe* probe = nullptr;
    std::deque<Game::AI::TaskAnswers> answers;
};

TEST(GuardsTest, AGuardPatrolsWhileItsBuildingLivesElseSheltersOrDies)
{
    enum class Home { kAlive, kDestroyed, kNone };
    struct Case {
        Home home;
        bool shelter;
        const char* task;
        int removes;
    };
    // A living home wins even though a shelter is on offer. With the home destroyed the shelter is
    // next, and with neither the guard takes no task and asks once for its removal. A guard that
    // never had a home is treated like one whose home fell without a shelter.
    for (const Case& c : {Case{Home::kAlive, true, "PatrolTask", 0},
                          Case{Home::kDestroyed, true, "GoSafetyBuildingTask", 0},
                          Case{Home::kDestroyed, false, "", 1}, Case{Home::kNone, false, "", 1}}) {
        // Each case needs a world of its own, since the probe's count of removals must start from
        // zero.
        GuardsWorld world;
        xEntity::eEntity* guard = world.Unit("behaviour.guardbehaviour");
        guard->Spawn();
        if (c.home != Home::kNone) {
            xEntity::eEntity* building = world.Building();
            Game::Unit::SetOwnerBuilding(guard, building);
            if (c.home == Home::kDestroyed)
                Game::NC_Die().Send(building);
        }
        if (c.shelter)
            world.Answer(guard, "GoSafetyBuildingTask");
        // The motive is called directly, so the decision falls at once, without a motivator and
        // without waiting for quants.
        GuardsWorld::Behaviour<Game::AI::GuardBehaviour>(guard)->OnWorkMotive(nullptr);
        // The number tells the two cases with an empty task name apart: 0 alive, 1 destroyed, 2
        // none.
        const std::string label = std::string(c.task) + " " + std::to_string(int(c.home));
        EXPECT_EQ(GuardsWorld::Current(guard), c.task) << label;
        EXPECT_EQ(world.probe->removes, c.removes) << label;
        if (c.home == Home::kDestroyed && c.shelter) {
            const auto* go =
                static_cast<const Game::AI::GoSafetyBuildingTask*>(GuardsWorld::Task(guard, "GoSafetyBuildingTask"));
            EXPECT_TRUE(go->GetParams().first);
            EXPECT_FALSE(go->GetParams().second);
        }
    }
}

TEST(GuardsTest, AGuardFightsItsAttackerUnlessItIsADummy)
{
    for (const bool dummy : {false, true}) {
        GuardsWorld world;
        xEntity::eEntity* guard = world.Unit("behaviour.guardbehaviour");
        auto* behaviour = GuardsWorld::Behaviour<Game::AI::GuardBehaviour>(guard);
        // The old keys of the definition are passed over with their blocks.
        xTest::eTextReader definition(dummy ? "{secperiod 5}{timernewguardpoint {a 1}{b 2}}{is_dummy}"
                                            : "{secperiod 5}{timernewguardpoint {a 1}{b 2}}");
        // The definition is read before the spawn, as it would be for a real unit. A bare
        // {is_dummy} without a value is enough to set the flag.
        static_cast<xEntity::eExtender&>(*behaviour).Load(definition.reader);
        guard->Spawn();
        EXPECT_EQ(behaviour->IsDummy(), dummy);
        // Without an attacker there is nobody to fight, so the answer is false for a dummy and a
        // fighter alike.
        EXPECT_FALSE(behaviour->OnAttacked(1, nullptr));
        xEntity::eEntity* enemy = world.Placed(30, 0, {});
        // The return value tells whether the attack was answered: the fighter takes the attack
        // task at once, the dummy refuses and stays without a task.
        EXPECT_EQ(behaviour->OnAttacked(3, enemy), !dummy);
        EXPECT_EQ(GuardsWorld::Current(guard), dummy ? "" : "AttackEntityTask");
        // The 3 passed to OnAttacked is expected again on the attack task, so a guard hands the
        // mode through unchanged.
        if (!dummy)
            ExpectAttackAnswer(GuardsWorld::Task(guard, "AttackEntityTask"), enemy, 3);
        EXPECT_STREQ(behaviour->FullName(), "behaviour.guardbehaviour");
        // Fighting puts the stand-in mover into its idle again, which says so.
        for (const std::string& line : world.reports.lines)
            EXPECT_EQ(line, "AI/Chassis/IMover(120) : IMover::IdleAgainStopMoving call!");
    }
}

TEST(GuardsTest, ATowerShootsOnlyOnceBuiltAndAlive)
{
    GuardsWorld world;
    xEntity::eEntity* tower = world.Placed(0, 0,
                                           {"ideath.buildingdeath", "test_building", "test_nationality", "vhsensor",
                                            "test_rpg", "test_recording_mover", "behaviour.guardtowerbehaviour"},
                                           false);
    Homeland(tower, "north");
    // The reach of 24 is written before the spawn, because the sensor's view radius is expected to
    // follow it as soon as the tower has spawned.
    Game::Test::OwnRow(Game::RPGModule::Get(tower)).Distance.dstDa = 24.0f;
    auto* building = Game::Extender<Game::Building>(tower);
    // The flag is set before the spawn too, so the tower never has a moment in which it counts as
    // built.
    building->in_build = true;
    tower->Spawn();
    auto* sensor = Game::Extender<Game::AI::Vision::Sensor>(tower);
    EXPECT_EQ(sensor->viewRadius, 24.0f);
    auto* behaviour = GuardsWorld::Behaviour<Game::AI::GuardTowerBehaviour>(tower);
    // The target is there from the beginning. That leaves the construction as the one thing that
    // holds the tower back in the first rounds.
    world.Answer(tower, "StationaryAttackTask");
    // Each call lets a quant pass, drops the current task and asks for work again. Without the
    // reset a task still running could hide what the tower would choose now.
    auto decide = [&] {
        world.scene.Step(100);
        behaviour->ResetCurrentTask();
        behaviour->OnWorkMotive(nullptr);
        return GuardsWorld::Current(tower);
    };
    // Under construction, however long: it only waits.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(decide(), "WaitingTask");
        EXPECT_FALSE(behaviour->CanAttack());
    }
    const auto* wait = static_cast<const Game::AI::WaitingTask*>(GuardsWorld::Task(tower, "WaitingTask"));
    // The wait is short, 0.8, so a tower finished in the meantime comes to its next decision soon.
    EXPECT_EQ(wait->GetParams().standTime, 0.8f);
    // Built: its next decision shoots, seeing as far as it reaches.
    building->in_build = false;
    // Zeroing the radius proves that the decision sets it again; otherwise the 24 left from the
    // spawn would satisfy the check below.
    sensor->viewRadius = 0.0f;
    EXPECT_EQ(decide(), "StationaryAttackTask");
    EXPECT_TRUE(behaviour->CanAttack());
    EXPECT_EQ(sensor->viewRadius, 24.0f);
    // Destroyed: the shooting stops at the next quant.
    Game::NC_Die().Send(tower);
    // No new decision is asked for here: the behaviour's own update has to notice the death and
    // end the shooting task.
    world.scene.Step(100);
    EXPECT_FALSE(behaviour->CanAttack());
    EXPECT_EQ(GuardsWorld::Current(tower), "");
}

TEST(GuardsTest, ALairGuardOnlyPatrols)
{
    GuardsWorld world;
    xEntity::eEntity* monster = nullptr;
    // No owner building is set. A plain guard in that position would ask for its removal, a lair
    // guard patrols all the same.
    auto* behaviour = world.Spawned<Game::AI::SecurityGuardMonsterBehaviour>("behaviour.securityguardmonsterbehaviour", monster);
    behaviour->OnWorkMotive(nullptr);
    EXPECT_EQ(GuardsWorld::Current(monster), "PatrolTask");
    // The attack is declined, and the patrol goes on as if nothing had happened.
    EXPECT_FALSE(behaviour->OnAttacked(1, world.Placed(30, 0, {})));
    EXPECT_EQ(GuardsWorld::Current(monster), "PatrolTask");
    // A group of tasks this behaviour does not have comes back as null, so callers must check
    // before using it.
    EXPECT_EQ(behaviour->Tasks(Game::AI::kGolem), nullptr);
}

TEST(GuardsTest, AMonsterHeroBuffsThenFightsThenHuntsAndSleepsToRest)
{
    struct Case {
        bool buff;
        bool attack;
        const char* task;
    };
    // In the first row both tasks have a target, which shows that the buff goes before the fight.
    // The second row takes the buff's target away, the third both, and hunting needs none.
    for (const Case& c : {Case{true, true, "BuffEntityTask"}, Case{false, true, "AttackEntityTask"},
                          Case{false, false, "HuntingTask"}}) {
        GuardsWorld world;
        xEntity::eEntity* monster = nullptr;
        auto* behaviour = world.Spawned<Game::AI::HeroMonsterBehaviour>("behaviour.heromonsterbehaviour", monster);
        // The target manager rates a target by its distance alone, the
        // farther the better.
        behaviour->cl_dist = -1.0f;
        behaviour->cl_danger = 0.0f;
        if (c.buff)
            world.Answer(monster, "BuffEntityTask");
        if (c.attack)
            world.Answer(monster, "AttackEntityTask");
        behaviour->OnWorkMotive(nullptr);
        EXPECT_EQ(GuardsWorld::Current(monster), c.task);
        // The work task is dropped first, so the relaxation motive starts from an idle monster.
        behaviour->ResetCurrentTask();
        behaviour->OnRelaxationMotive(nullptr);
        // Sleep is chosen even where the buff and attack targets of this case are still on offer:
        // a relaxation motive does not look for work.
        EXPECT_EQ(GuardsWorld::Current(monster), "SleepTask");
    }
}

TEST(GuardsTest, AMonsterHeroWokenWithoutAttackerDecidesAnewAndFightsAnAttacker)
{
    GuardsWorld world;
    xEntity::eEntity* monster = nullptr;
    auto* behaviour = world.Spawned<Game::AI::HeroMonsterBehaviour>("behaviour.heromonsterbehaviour", monster);
    // The first decision has to be over before the test sets the state it wants, or it could come
    // later and replace the sleep.
    world.Start(monster);
    behaviour->ResetCurrentTask();
    behaviour->OnRelaxationMotive(nullptr);
    // Everything below is about being woken, so the test stops here if the monster is not asleep.
    ASSERT_EQ(GuardsWorld::Current(monster), "SleepTask");
    // A blow reported without its attacker.
    Game::NC_Damaged(nullptr, 5.0f).Send(monster);
    // The blow ends the sleep but puts nothing in its place; the next task comes from the next
    // decision.
    EXPECT_EQ(GuardsWorld::Current(monster), "");
    // Without a motivator the unit works: its next update hunts.
    behaviour->ForceThink();
    world.scene.Step(100);
    EXPECT_EQ(GuardsWorld::Current(monster), "HuntingTask");
    // Only a sleep ends without an attacker.
    EXPECT_FALSE(behaviour->OnAttacked(1, nullptr));
    EXPECT_EQ(GuardsWorld::Current(monster), "HuntingTask");
    xEntity::eEntity* enemy = world.Placed(30, 0, {});
    ASSERT_TRUE(behaviour->OnAttacked(1, enemy));
    EXPECT_EQ(GuardsWorld::Current(monster), "AttackEntityTask");
    // The mode expected is the default of the attack parameters, not the 1 passed to OnAttacked. A
    // plain guard, by contrast, passes its number on to the task.
    ExpectAttackAnswer(GuardsWorld::Task(monster, "AttackEntityTask"), enemy, Game::AI::AttackEntityStaticParams().mode);
}

TEST(GuardsTest, AMonsterHerosTargetFactorsComeFromItsDefinition)
{
    GuardsWorld world;
    Game::AI::HeroMonsterBehaviour prototype;
    // The factors sit two blocks deep, under the manager and its allure factors, and are read
    // through the behaviour's own Load.
    xTest::eTextReader definition("{heromonstertargetmanager {allurefactors {cl_dist 3}{cl_danger 2}}}");
    static_cast<xEntity::eExtender&>(prototype).Load(definition.reader);
    EXPECT_EQ(prototype.cl_dist, 3.0f);
    Game::AI::HeroMonsterBehaviour instance;
    // The instance reads no text itself. The 3 and the 2 checked below can come only from the
    // prototype.
    instance.MakeInstance(&prototype, 0);
    EXPECT_EQ(instance.cl_dist, 3.0f);
    EXPECT_EQ(instance.cl_danger, 2.0f);
    // The behaviour is its own target manager: it derives from the manager class and hands out
    // that part of itself.
    EXPECT_EQ(instance.GetTargetManager(), static_cast<Game::AI::TargetManager*>(&instance));
    EXPECT_STREQ(instance.FullName(), "behaviour.heromonsterbehaviour");
    // The spawned monster is its manager's owner.
    xEntity::eEntity* monster = world.Unit("behaviour.heromonsterbehaviour");
    monster->Spawn();
    // The two objects above were never attached to an entity; the owner is checked on a monster
    // that was spawned.
    EXPECT_EQ(GuardsWorld::Behaviour<Game::AI::HeroMonsterBehaviour>(monster)->owner, monster);
    // The recorder has run since the world was made, so this covers the loading and the instancing
    // as well as the spawn.
    EXPECT_TRUE(world.reports.lines.empty());
}

}  // namespace
