// The tax collector's errand: the buildings worth a visit, one collector a
// building, no visit before the use starts; and a headless round in which
// a tax collector collects and pays in and a caravan delivers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "building_use_world.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/tasks/tasks_collect_duty_task.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_home.h"
#include "recording_mover.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::TaskStatus;

// Scans, single visits and whole errands of the collector run here on the units and buildings of
// BuildingUseWorld. Gold is put straight into a building's tax account, and a scan is judged by
// the exact list of candidates it returns. For the errands Run drives a task by hand through
// choice, start, updates and stop, and the tests then compare the account, the card and the home's
// visitors.
class CollectDutyTaskTest : public BuildingUseWorld {
protected:
    // A listed building of Norland of the class whose machine holds gold.
    xEntity::eEntity* House(float gold, const char* kind = "market")
    {
        xEntity::eEntity* house = Castle("Norland", kind);
        // Castle has already given the building its machine, so the account can be written at
        // once. It is the tax account, the one that the collector empties.
        Game::Extender<Game::Building>(house)->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, gold);
        return house;
    }
    static float Gold(xEntity::eEntity* building)
    {
        return Game::Extender<Game::Building>(building)->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Get(0);
    }
    static float Card(xEntity::eEntity* unit) { return Game::Extender<Game::Unit>(unit)->taxCard.keeper.Get(0); }
    // Runs the task from its choice to its end, the walks arriving at once.
    static TaskStatus Run(Game::AI::Task& task, Game::AI::StaticParams* params = nullptr)
    {
        // Idle stands for a task that found nothing to do. It was never started, so it is not
        // stopped either.
        if (!task.TryApply(params))
            return TaskStatus::Idle;
        task.Start();
        // The state is set by hand after Start, so the first Update already finds the walk
        // finished. The cast holds because Payer gives its units the recording mover.
        static_cast<RecordingMover*>(Game::AI::eIMover::Get(task.Owner()))->state = Game::AI::PathState_Done;
        TaskStatus status = TaskStatus::Working;
        // A task that never ends leaves the loop after ten updates and returns Working, so the
        // test fails and does not hang.
        for (int i = 0; i < 10 && status == TaskStatus::Working; ++i)
            status = task.Update();
        task.Stop();
        return status;
    }
};

TEST_F(CollectDutyTaskTest, ABuildingIsWorthAVisitFromAGoldCoinAndToOneCollectorAtATime)
{
    xTest::eSetting<float> fade("vhUnit_DisappearanceTimeInBuilding", 0.0f);
    xEntity::eEntity* taxer = Payer("taxer", 0.0f);
    xEntity::eEntity* full = House(1.0f);
    // One coin is enough and 0.99 is not. The castle and the guard tower hold 50 each, so their
    // class, not their gold, keeps them off the list.
    House(0.99f);
    House(50.0f, "castle");
    House(50.0f, "tower_guard");
    EXPECT_EQ(Candidates<Game::AI::CollectDutyTask>(taxer), Game::AI::CandidateList{full});

    // Choosing is not visiting: the building stays open to others.
    Game::AI::CollectDutyTask task;
    task.Init(taxer, nullptr, nullptr);
    // The caller owns the success that is found, hence the unique_ptr. Finding it leaves no trace
    // in the building.
    const std::unique_ptr<Game::AI::Success> found(task.FindSuccess(nullptr));
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(Game::Extender<Game::Home>(full)->IsVisitor(taxer));
    xEntity::eEntity* other = Payer("taxer", 0.0f);
    EXPECT_EQ(Candidates<Game::AI::CollectDutyTask>(other), Game::AI::CandidateList{full});

    // On its way the collector visits: another skips the building, the
    // collector itself still finds it.
    ASSERT_TRUE(task.TryApply(nullptr));
    task.Start();
    EXPECT_TRUE(Game::Extender<Game::Home>(full)->IsVisitor(taxer));
    EXPECT_TRUE(Candidates<Game::AI::CollectDutyTask>(other).empty());
    EXPECT_EQ(Candidates<Game::AI::CollectDutyTask>(taxer), Game::AI::CandidateList{full});
    // Stopped before any update, the task still gives up its visit; otherwise the building would
    // stay closed to other collectors.
    task.Stop();
    EXPECT_FALSE(Game::Extender<Game::Home>(full)->IsVisitor(taxer));
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

// What a scan reads of a building changes between two scans, each change
// through its own way: the next scan sees it, and sees it undone.
TEST_F(CollectDutyTaskTest, WhatABuildingHoldsChangedBetweenTwoScansIsSeenAtTheNext)
{
    using Change = std::function<void(xEntity::eEntity*)>;
    // The machine is looked up at each call because one case replaces it, and a pointer kept from
    // before would then be stale.
    const auto machine = [](xEntity::eEntity* house) { return Game::Extender<Game::Building>(house)->cashMachine.get(); };
    const struct {
        const char* what;
        Change change;
        Change undo;
    } cases[] = {
        {"money taken out and put back", [&](auto* house) { machine(house)->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 0.5f); },
         [&](auto* house) { machine(house)->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 50.0f); }},
        {"the kingdom written in place",
         [](auto* house) {
             // Only the kingdom changes, the fatherland stays Norland: the scan goes by the
             // kingdom.
             Game::Extender<Game::EntityNationality>(house)->SetKingdomInPlace(Game::KingdomDescriptor(eTag("Sudmark")));
         },
         [](auto* house) {
             Game::Extender<Game::EntityNationality>(house)->SetKingdomInPlace(Game::KingdomDescriptor(eTag("Norland")));
         }},
        {"a castle's class", [](auto* house) { Game::Extender<Game::EntityClasses>(house)->Add(eTag("castle")); },
         [](auto* house) { Game::Extender<Game::EntityClasses>(house)->Remove(eTag("castle")); }},
        {"a machine that takes no tax card, then takes it",
         [](auto* house) {
             // The new machine holds 50 gold but accepts no card, so the missing acceptance alone
             // takes the house off the list. The undo adds the acceptance and leaves the gold as
             // it is.
             auto other = std::make_unique<Game::Utils::DefaultCashMachine>();
             other->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 50.0f);
             Game::Extender<Game::Building>(house)->SetCashMachine(std::move(other));
         },
         [&](auto* house) { machine(house)->Accept(Game::Utils::CashCard::kTax, eTag("taxer")); }},
        {"under construction again", [](auto* house) { Game::Extender<Game::Building>(house)->in_build = true; },
         [](auto* house) { Game::Extender<Game::Building>(house)->in_build = false; }},
        {"visited by another collector",
         [&](auto* house) { Game::Extender<Game::Home>(house)->AddVisitor(Payer("taxer", 0.0f)); },
         [](auto* house) {
             // The front visitor is the collector added by the change. The scanning taxer never
             // starts a task here, so it is not among the visitors.
             Game::Home* home = Game::Extender<Game::Home>(house);
             home->RemoveVisitor(home->Visitors().front());
         }},
    };
    xEntity::eEntity* taxer = Payer("taxer", 0.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xEntity::eEntity* house = House(50.0f);
        Game::Extender<Game::Building>(house)->in_build = false;
        EXPECT_EQ(Candidates<Game::AI::CollectDutyTask>(taxer), Game::AI::CandidateList{house});
        c.change(house);
        EXPECT_TRUE(Candidates<Game::AI::CollectDutyTask>(taxer).empty());
        c.undo(house);
        EXPECT_EQ(Candidates<Game::AI::CollectDutyTask>(taxer), Game::AI::CandidateList{house});
        // The lists are compared whole, so the house of a finished case must leave Norland or it
        // would turn up in the next case's list.
        Of(house, "Sudmark");
    }
    // A building that dies is passed over.
    xEntity::eEntity* house = House(50.0f);
    EXPECT_EQ(Candidates<Game::AI::CollectDutyTask>(taxer), Game::AI::CandidateList{house});
    // Gold, class and kingdom stay as they were, so only the death can remove the house from the
    // list. It has no undo and therefore stands outside the table.
    Game::NC_HealthZero(nullptr, 0.0f).Send(house);
    EXPECT_TRUE(Candidates<Game::AI::CollectDutyTask>(taxer).empty());
}

TEST_F(CollectDutyTaskTest, ATaxCollectorCollectsAndPaysInAndACaravanDelivers)
{
    // The test never steps the clock, so the time for vanishing into a building is set to 0 and
    // the errands can end within Run's few updates.
    xTest::eSetting<float> fade("vhUnit_DisappearanceTimeInBuilding", 0.0f);
    xEntity::eEntity* market = House(140.0f);
    xEntity::eEntity* castle = House(0.0f, "castle");
    xEntity::eEntity* taxer = Payer("taxer", 0.0f);
    Game::AI::CollectDutyTask collect;
    collect.Init(taxer, nullptr, nullptr);
    EXPECT_EQ(Run(collect), TaskStatus::Done);
    EXPECT_EQ(Card(taxer), 140.0f);
    EXPECT_EQ(Gold(market), 0.0f);

    Game::AI::PayDutyStaticParams toCastle;
    toCastle.buildingClasses = {eTag("castle")};
    Game::AI::PayDutyTask pay;
    pay.Init(taxer, nullptr, nullptr);
    // The 140 coins go from the market to the card and from there to the castle. Run has stopped
    // both tasks, so the same objects can be applied again below, where the market and the card
    // are at 0 and both are refused.
    EXPECT_EQ(Run(pay, &toCastle), TaskStatus::Done);
    EXPECT_EQ(Card(taxer), 0.0f);
    EXPECT_EQ(Gold(castle), 140.0f);
    // Nothing left to collect or to pay.
    EXPECT_EQ(Run(collect), TaskStatus::Idle);
    EXPECT_EQ(Run(pay, &toCastle), TaskStatus::Idle);

    // A caravan at the end of its road delivers its load and is gone.
    xEntity::eEntity* caravan = Payer("caravan", 60.0f);
    Game::AI::PayDutyStaticParams toMarket;
    // With the flag set, the payer is removed once it has paid. The taxer above paid without
    // setting it and stayed.
    toMarket.flag = true;
    toMarket.buildingClasses = {eTag("market")};
    Game::AI::PayDutyTask deliver;
    deliver.Init(caravan, nullptr, nullptr);
    // Run does not fit here: it waits for a status other than Working, while this errand ends with
    // the unit's removal and the status still at Working.
    ASSERT_TRUE(deliver.TryApply(&toMarket));
    deliver.Start();
    static_cast<RecordingMover*>(Game::AI::eIMover::Get(caravan))->state = Game::AI::PathState_Done;
    // Deleting is checked before each update, so the task is not updated again once its unit is on
    // the way out.
    for (int i = 0; i < 5 && !caravan->Deleting(); ++i)
        EXPECT_EQ(deliver.Update(), TaskStatus::Working);
    EXPECT_TRUE(caravan->Deleting());
    // The collector had emptied this market, so the 60 are the caravan's load alone.
    EXPECT_EQ(Gold(market), 60.0f);
    // Checked before Stop: the visit has to end with the caravan's removal, without help from the
    // task's stop.
    EXPECT_FALSE(Game::Extender<Game::Home>(market)->IsVisitor(caravan));
    deliver.Stop();
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

}  // namespace
