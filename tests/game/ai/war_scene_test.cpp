// Two kingdoms and the wild at war for two minutes of game time, every
// unit deciding alone: heroes and monsters choose their fights, the guards
// walk the circuit of their guild and fight near it; blows land on every
// side, units die and the dead are let go, a building is attacked. A second
// run from the same seed agrees with the first quant for quant.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"

namespace {

constexpr uint32_t kTwoMinutes = 120000;

class WarSceneTest : public WarWorld {
protected:
    const xScene::eLocation war{"War:Start"};

    static bool Alive(const xEntity::eEntity* entity)
    {
        const Game::Death* death = entity ? Game::Extender<Game::Death>(entity) : nullptr;
        return death && death->IsAlive();
    }
    // The target of the attack the unit's behaviour runs now, at any depth.
    static const xEntity::eEntity* Attacking(const xEntity::eEntity* unit)
    {
        const auto* behaviour = Game::Extender<Game::AI::Behaviour>(unit);
        for (const Game::AI::Task* task = behaviour ? behaviour->CurrentTask() : nullptr; task;
             task = task->CurrentTask())
            if (const auto* attack = dynamic_cast<const Game::AI::AttackEntityTask*>(task))
                return attack->Target();
        return nullptr;
    }
};

TEST_F(WarSceneTest, InTwoMinutesEverySideStrikesAndLosesUnitsAndABuildingIsAttacked)
{
    xTest::eSceneRunner run;
    run.Load(war);
    Found();
    RunFor(run, kTwoMinutes);
    ASSERT_GE(xScene::eQuantControl::Get()->Time(), kTwoMinutes);

    // The kingdoms whose units were hurt, died, struck.
    std::set<std::string> hurt, lost, striking;
    bool buildingAttacked = false;
    for (const auto& [id, member] : Members()) {
        SCOPED_TRACE(member.raw + " " + std::to_string(id));
        EXPECT_FALSE(member.strayed);
        if (member.building) {
            buildingAttacked = buildingAttacked || member.leastHealth < member.startHealth;
            continue;
        }
        if (member.leastHealth < member.startHealth)
            hurt.insert(member.kingdom);
        if (member.died)
            lost.insert(member.kingdom);
        // No one gave an order: every unit chose its tasks alone.
        EXPECT_FALSE(member.tasks.empty());
        if (!member.targets.empty())
            striking.insert(member.kingdom);
        for (uint16_t target : member.targets)
            EXPECT_NE(At(target).kingdom, member.kingdom) << "attacked " << target;
        if (member.raw == "Guard") {
            // Round the three points of the guild's circuit, more than
            // once, and into a fight with whoever came near.
            EXPECT_TRUE(member.tasks.count("PatrolTask"));
            EXPECT_FALSE(member.targets.empty());
            EXPECT_EQ(std::set<int32_t>(member.circuit.begin(), member.circuit.end()), (std::set<int32_t>{0, 1, 2}));
            EXPECT_GT(member.circuit.size(), 3u);
        }
    }
    const std::set<std::string> sides = {"north", "south", "wild"};
    EXPECT_EQ(striking, sides);
    EXPECT_EQ(hurt, sides);
    EXPECT_EQ(lost, sides);
    EXPECT_TRUE(buildingAttacked);
    bool heroAttackedBuilding = false;
    for (uint16_t hero : Of("Hero"))
        for (uint16_t target : At(hero).targets)
            heroAttackedBuilding = heroAttackedBuilding || At(target).building;
    EXPECT_TRUE(heroAttackedBuilding);

    // The dead are let go: they run no task, and no one still fights them.
    for (const auto& [id, member] : Members()) {
        const xEntity::eEntity* entity = Entity(id);
        if (!Alive(entity)) {
            const auto* behaviour = entity ? Game::Extender<Game::AI::Behaviour>(entity) : nullptr;
            EXPECT_TRUE(!behaviour || !behaviour->CurrentTask()) << member.raw << " " << id;
            continue;
        }
        const xEntity::eEntity* target = Attacking(entity);
        EXPECT_TRUE(!target || Alive(target)) << member.raw << " " << id << " still fights a dead " << target->Id();
    }
    // A standing building's attack points are held by its attackers alone:
    // the dead gave theirs back.
    for (const auto& [id, member] : Members()) {
        const xEntity::eEntity* building = Entity(id);
        if (!member.building || !Alive(building))
            continue;
        int32_t held = 0;
        for (const auto& entry : Game::Extender<Game::Building>(building)->GetForcePoints().Entries())
            held += entry.counter;
        int32_t holders = 0;
        for (const auto& [unit, other] : Members()) {
            const Game::Attacker* attacker = Entity(unit) ? Game::Extender<Game::Attacker>(Entity(unit)) : nullptr;
            if (attacker && attacker->Target() == building && attacker->PointIndex() >= 0)
                ++holders;
        }
        EXPECT_EQ(held, holders) << member.raw << " " << id;
    }
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

TEST_F(WarSceneTest, TwoRunsOfTheWarFromOneSeedAgreeQuantForQuant)
{
    xTest::eSceneRunner first;
    first.Load(war);
    Found();
    RunFor(first, kTwoMinutes);
    const std::map<uint16_t, Member> seen = Members();

    xTest::eSceneRunner second;
    second.Load(war);
    Found();
    RunFor(second, kTwoMinutes);
    EXPECT_EQ(xTest::CompareTraces(first.Trace(), second.Trace()), "");
    for (const auto& [id, member] : Members()) {
        SCOPED_TRACE(member.raw + " " + std::to_string(id));
        EXPECT_EQ(member.leastHealth, seen.at(id).leastHealth);
        EXPECT_EQ(member.died, seen.at(id).died);
        EXPECT_EQ(member.targets, seen.at(id).targets);
    }
}

}  // namespace
