// The peasants' behaviour: the decision over its real task objects
// (steered through their answers), the lost guild, the shelter's exit and
// break conditions, the answer to an attacker and the definition block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_safety_params.h"
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_repair_building_task.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_home.h"
#include "tests/game/ai/attack_answer.h"
#include "tests/game/ai/worker_world.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AI::PeasantBehaviour;

// A peasant whose shelter tasks take any safety building they are told to
// find: its target manager rates every one below 0.
struct PeasantWorld : WorkerWorld {
    // The base is built first, so the behaviour it made under this name is already there to be
    // cast. The tests use the typed pointer to call the peasant's own methods.
    PeasantWorld() : WorkerWorld("behaviour.peasantbehaviour"), peasant(dynamic_cast<PeasantBehaviour*>(behaviour))
    {
        Unrated("GoSafetyBuildingTask");
    }
    const Game::AI::GoSafetyBuildingTask& Shelter() const
    {
        // The static cast relies on the id naming a task of exactly this class.
        return *static_cast<const Game::AI::GoSafetyBuildingTask*>(Task("GoSafetyBuildingTask"));
    }
    PeasantBehaviour* peasant;
};

// Each case makes some tasks able to find a building, takes one decision and looks at what was
// started. With a guild the order is repair, shelter, walk. Without one, repair is passed over:
// the fourth case has both on offer and shelters, the fifth has only a repair and the peasant
// dies. An empty name stands for that death.
TEST(PeasantBehaviourTest, ItRepairsElseSheltersElseWalksAndWithoutGuildSheltersOrDies)
{
    struct Case {
        bool guild;
        std::vector<const char*> found;
        const char* started;
    };
    const Case cases[] = {
        {true, {"RepairBuildingTask", "GoSafetyBuildingTask"}, "RepairBuildingTask"},
        {true, {"GoSafetyBuildingTask"}, "GoSafetyBuildingTask"},
        {true, {}, "RandomWalkTask"},
        {false, {"RepairBuildingTask", "GoSafetyBuildingTask"}, "GoSafetyBuildingTask"},
        {false, {"RepairBuildingTask"}, ""},
    };
    for (const Case& c : cases) {
        // A world for each case, since the answers and the guild's death would otherwise carry
        // over to the next.
        PeasantWorld world;
        for (const char* id : c.found)
            world.Answer(id);
        // The guild must die before the decision below, which is where its loss is noticed.
        if (!c.guild)
            Game::NC_Die().Send(world.guild);
        world.peasant->OnWorkMotive(nullptr);
        const std::string label = std::string(c.guild ? "guild " : "no guild ") + c.started;
        EXPECT_EQ(world.Current(), c.started) << label;
        // An empty name is false here, so one removal is expected for the death and none when a
        // task was started.
        EXPECT_EQ(world.probe->removes, *c.started ? 0 : 1) << label;
        // The death stops the stand-in mover, which has no stop of its own.
        const std::vector<std::string> said = *c.started
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"AI/Chassis/IMover(120) : "
                                                                             "IMover::IdleAgainStopMoving call!"};
        EXPECT_EQ(world.reports.lines, said) << label;
        if (std::string(c.started) == "GoSafetyBuildingTask") {
            // Sent to shelter while it has a guild, it turns back or comes
            // out for a repair; without one, it flees.
            EXPECT_EQ(world.Shelter().GetParams().first, !c.guild) << label;
            EXPECT_FALSE(world.Shelter().GetParams().second) << label;
            // Both conditions are what can call the peasant out again, so they are set only while
            // it has a guild.
            EXPECT_EQ(world.Shelter().GetBreakCondition() != nullptr, c.guild) << label;
            EXPECT_EQ(world.Shelter().GetExitCondition() != nullptr, c.guild) << label;
        }
        if (std::string(c.started) == "RandomWalkTask") {
            const auto* walk = static_cast<const Game::AI::RandomWalkTask*>(world.Task("RandomWalkTask"));
            EXPECT_EQ(walk->MinDistance(), 20.0f);
            EXPECT_EQ(walk->MaxDistance(), 25.0f);
        }
    }
}

// The two conditions are checked directly, first with nothing to repair and then with a damaged
// building, to tell apart what each of them changes.
TEST(PeasantBehaviourTest, ABuildingInNeedOfRepairCallsItOutAndTheExitRaisesItsBrownie)
{
    PeasantWorld world;
    Game::AI::GoSafetyBuildingDynamicParams* safety = world.peasant->GetSafetyDynamicParams();
    ASSERT_NE(safety, nullptr);
    // The parameters handed out here carry only the exit condition. The break condition is found
    // on the shelter task once the decision has started it.
    EXPECT_EQ(safety->breakCondition, nullptr);
    Game::AI::ExitCondition* exit = safety->exitCondition;
    ASSERT_NE(exit, nullptr);
    // Only the shelter finds a building at this point, so the decision must end there.
    world.Answer("GoSafetyBuildingTask");
    world.peasant->OnWorkMotive(nullptr);
    ASSERT_NE(world.Shelter().GetBreakCondition(), nullptr);
    Game::AI::BreakCondition* stop = world.Shelter().GetBreakCondition();
    EXPECT_EQ(world.Shelter().GetExitCondition(), exit);
    // Nothing to repair: it stays where it is.
    EXPECT_FALSE(exit->Check(world.unit));
    EXPECT_FALSE(stop->Check(world.unit));

    // From here on the repair task finds this building, which turns both checks from false to
    // true.
    xEntity::eEntity* damaged = world.Answer("RepairBuildingTask");
    Game::Building* building = Game::Extender<Game::Building>(damaged);
    const Game::Home* home = Game::Extender<Game::Home>(damaged);
    // The mood starts at 70. The break check leaves it there, though the unit is a visitor
    // afterwards; the exit check adds 50 and makes it 120.
    building->brownie.mood.current = 70.0f;
    EXPECT_TRUE(stop->Check(world.unit));
    EXPECT_TRUE(home->IsVisitor(world.unit));
    EXPECT_EQ(building->brownie.mood.current, 70.0f);
    EXPECT_TRUE(exit->Check(world.unit));
    // "vhRepair_DeltaMood" within the brownie's bounds (its maximum is not
    // used), the visit once.
    EXPECT_EQ(building->brownie.mood.current, 120.0f);
    // Both checks have passed for the same unit by now, yet it is listed once.
    EXPECT_EQ(home->Visitors().size(), 1u);
    // A second exit check raises the mood again, from 10 to 60, so the raise comes with each
    // successful check and not just with the first visit.
    building->brownie.mood.current = 10.0f;
    EXPECT_TRUE(exit->Check(world.unit));
    EXPECT_EQ(building->brownie.mood.current, 60.0f);
    // The break asked the repair task with its flag clear.
    const auto* repair = static_cast<const Game::AI::RepairBuildingTask*>(world.Task("RepairBuildingTask"));
    EXPECT_FALSE(repair->GetParams().acceptVisited);
    // The conditions only ask the repair task whether it finds something; they do not start it.
    EXPECT_FALSE(repair->IsActive());
    EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
}

TEST(PeasantBehaviourTest, OnlyASmartPeasantFightsBack)
{
    for (const bool smart : {false, true}) {
        PeasantWorld world;
        if (smart) {
            xTest::eTextReader definition("{smart}");
            static_cast<xEntity::eExtender&>(*world.peasant).Load(definition.reader);
        }
        // The flag read from the definition is the reverse of being timid; a peasant without it is
        // timid.
        EXPECT_EQ(world.peasant->IsTimid(), !smart);
        // No task finds a building here, so both peasants begin by walking, and a change of task
        // below can come only from the attack.
        world.peasant->OnWorkMotive(nullptr);
        ASSERT_EQ(world.Current(), "RandomWalkTask");
        // Without an attacker even the smart peasant gives no answer.
        EXPECT_FALSE(world.peasant->OnAttacked(1, nullptr));
        xEntity::eEntity* enemy = world.Placed({30, 0}, {});
        // The timid peasant refuses and keeps walking; the smart one drops its walk for the attack
        // in the same call.
        EXPECT_EQ(world.peasant->OnAttacked(3, enemy), smart);
        EXPECT_EQ(world.Current(), smart ? "AttackEntityTask" : "RandomWalkTask");
        if (smart)
            ExpectAttackAnswer(world.Task("AttackEntityTask"), enemy, 3);
    }
}

TEST(PeasantBehaviourTest, TheDefinitionIsCopiedIntoEachPeasant)
{
    // The two definitions differ only in the smart flag, so the factor must arrive with it and
    // without it.
    for (const char* text : {"{peasanttargetmanager {allurefactors {building 2}}}",
                             "{smart}{peasanttargetmanager {allurefactors {building 2}}}"}) {
        PeasantBehaviour prototype;
        xTest::eTextReader definition(text);
        static_cast<xEntity::eExtender&>(prototype).Load(definition.reader);
        PeasantBehaviour instance;
        // Only the prototype reads the definition; the instance has its values from this call
        // alone.
        instance.MakeInstance(&prototype, 0);
        EXPECT_EQ(instance.buildingFactor, 2.0f) << text;
        EXPECT_EQ(instance.IsTimid(), prototype.IsTimid()) << text;
        // The character after the opening brace tells the texts apart: it is 's' in the smart one
        // and 'p' in the other, which must give a timid peasant.
        EXPECT_EQ(instance.IsTimid(), text[1] != 's') << text;
        EXPECT_STREQ(instance.FullName(), "behaviour.peasantbehaviour");
    }
}

}  // namespace
