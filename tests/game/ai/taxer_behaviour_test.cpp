// The tax collectors' behaviour: the decision over its real task objects
// (steered through their answers), the lost guild, the shelter's exit
// condition and the definition block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_safety_params.h"
#include "game/ai/behaviours/behaviours_taxer_behaviour.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_entity_classes.h"
#include "tests/game/ai/worker_world.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AI::TaxerBehaviour;

// A tax collector whose target manager rates a target by its distance, the
// farther the better.
struct TaxerWorld : WorkerWorld {
    // WorkerWorld is built first, so its behaviour is already set when the cast reads it. The cast
    // gives null if the name made some other class, and the body below relies on that not
    // happening.
    TaxerWorld() : WorkerWorld("behaviour.taxerbehaviour"), taxer(dynamic_cast<TaxerBehaviour*>(behaviour))
    {
        taxer->distFactor = -1.0f;
    }
    // The same object as the inherited behaviour under its own type, not a second one; nothing is
    // deleted through it.
    TaxerBehaviour* taxer;
};

TEST(TaxerBehaviourTest, AfterWaitingItCollectsThenSheltersBeforePayingElseItPaysFirst)
{
    struct Case {
        bool afterWaiting;
        // The ids of the tasks that are to find something. A task that isn't listed gets no answer
        // and so can't be chosen.
        std::vector<const char*> found;
        const char* started;
    };
    // Read together, the rows give two orders. After waiting it is collect, shelter, pay;
    // otherwise it is pay, collect. In both the wait comes last. The row without waiting that
    // finds just the shelter ends in WaitingTask, so the shelter is not even considered there.
    const Case cases[] = {
        {true, {"PayDutyTask", "CollectDutyTask", "GoSafetyBuildingTask"}, "CollectDutyTask"},
        {true, {"PayDutyTask", "GoSafetyBuildingTask"}, "GoSafetyBuildingTask"},
        {true, {"PayDutyTask"}, "PayDutyTask"},
        {false, {"PayDutyTask", "CollectDutyTask", "GoSafetyBuildingTask"}, "PayDutyTask"},
        {false, {"CollectDutyTask", "GoSafetyBuildingTask"}, "CollectDutyTask"},
        {false, {"GoSafetyBuildingTask"}, "WaitingTask"},
        {true, {}, "WaitingTask"},
    };
    for (const Case& c : cases) {
        // A new world for each row, so no answer or running task from the row before can influence
        // the choice.
        TaxerWorld world;
        for (const char* id : c.found)
            world.Answer(id);
        // The argument is the id of the task that came before. Null covers every row in which that
        // was not the wait.
        world.taxer->OnWorkMotive(c.afterWaiting ? Game::AI::WaitingTask::kId : nullptr);
        const std::string label = std::string(c.afterWaiting ? "after waiting " : "") + c.started;
        EXPECT_EQ(world.Current(), c.started) << label;
        // A collector that still has its guild must not be removed by the decision.
        EXPECT_EQ(world.probe->removes, 0) << label;
        // The message after the check is built only when the check fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(world.reports.lines.empty()) << label << ": " << world.reports.lines.front();
        if (std::string(c.started) == "WaitingTask") {
            // The task is fetched by its id, which is what makes the static_cast to its class
            // valid.
            const auto* wait = static_cast<const Game::AI::WaitingTask*>(world.Task("WaitingTask"));
            EXPECT_EQ(wait->GetParams().standTime, 2.0f) << label;
        }
        if (std::string(c.started) == "GoSafetyBuildingTask") {
            const auto* go = static_cast<const Game::AI::GoSafetyBuildingTask*>(world.Task("GoSafetyBuildingTask"));
            EXPECT_FALSE(go->GetParams().first) << label;
            EXPECT_FALSE(go->GetParams().second) << label;
        }
    }
    // The duty goes to a castle or a guard tower.
    TaxerWorld world;
    world.Answer("PayDutyTask");
    world.taxer->OnWorkMotive(nullptr);
    const auto& pay = static_cast<const Game::AI::PayDutyTask*>(world.Task("PayDutyTask"))->GetParams();
    EXPECT_FALSE(pay.flag);
    EXPECT_EQ(pay.buildingClasses, (std::vector<eTag>{eTag("castle"), eTag("tower_guard")}));
}

TEST(TaxerBehaviourTest, ACollectorWhoseGuildIsGoneIsKilledAtItsNextDecision)
{
    for (const bool deleted : {false, true}) {
        TaxerWorld world;
        for (const char* id : {"PayDutyTask", "CollectDutyTask", "GoSafetyBuildingTask"})
            world.Answer(id);
        // Two ways to lose the guild: the unit has no owner any more, or the owner is still set
        // but has died. Both must lead to the same end.
        if (deleted)
            Game::Unit::SetOwnerBuilding(world.unit, nullptr);
        else
            Game::NC_Die().Send(world.guild);
        // All three tasks would find something, so the missing guild is the one reason why none is
        // started. The check comes before the choice, as the empty current task shows.
        world.taxer->OnWorkMotive(Game::AI::WaitingTask::kId);
        EXPECT_EQ(world.probe->removes, 1) << deleted;
        EXPECT_EQ(world.Current(), "") << deleted;
    }
}

TEST(TaxerBehaviourTest, ItComesOutOfShelterWhenThereIsDutyToCollect)
{
    TaxerWorld world;
    const auto* go = static_cast<const Game::AI::GoSafetyBuildingTask*>(world.Task("GoSafetyBuildingTask"));
    // The condition is there before any decision was made, so the behaviour lends it while it is
    // being set up.
    Game::AI::ExitCondition* exit = go->GetExitCondition();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(go->GetBreakCondition(), nullptr);
    // No answer has been given to the collecting task yet, so there is nothing to come out for.
    EXPECT_FALSE(exit->Check(world.unit));
    world.Answer("CollectDutyTask");
    EXPECT_TRUE(exit->Check(world.unit));
    // Asking chose nothing: the collecting task stays as it was.
    EXPECT_FALSE(world.Task("CollectDutyTask")->IsActive());
    // A unit without a behaviour has no duty to collect.
    EXPECT_FALSE(exit->Check(world.guild));
}

TEST(TaxerBehaviourTest, TheDefinitionsFactorsAreCopiedIntoEachCollector)
{
    TaxerBehaviour prototype;
    // Both factors differ from each other, so values read into the wrong field would be noticed.
    xTest::eTextReader definition("{taxertargetmanager {allurefactors {dist 3} {taxes 0.5}}}");
    // The cast picks the Load of the extender base, the one that reads a definition.
    static_cast<xEntity::eExtender&>(prototype).Load(definition.reader);
    TaxerBehaviour instance;
    // The instance has loaded nothing itself; whatever factors it shows below came from the
    // prototype.
    instance.MakeInstance(&prototype, 0);
    EXPECT_EQ(instance.distFactor, 3.0f);
    EXPECT_EQ(instance.taxesFactor, 0.5f);
    EXPECT_STREQ(instance.FullName(), "behaviour.taxerbehaviour");
    // The behaviour is its own target manager. The cast gives the address of that base part, which
    // is what GetTargetManager returns.
    EXPECT_EQ(instance.GetTargetManager(), static_cast<Game::AI::TargetManager*>(&instance));
}

}  // namespace
