// The way to pay in the collected duty: the gold that sends a unit, the
// buildings it may pay in, the record's value, the door it needs, the
// answers to the trade notifications, and a whole visit that empties the
// card into the building's machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "building_use_world.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "recording_mover.h"
#include "support/console_capture.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::TaskStatus;

class PayDutyTaskTest : public BuildingUseWorld {
protected:
    static Game::AI::CandidateList Candidates(xEntity::eEntity* unit, Game::AI::PayDutyStaticParams* params)
    {
        return BuildingUseWorld::Candidates<Game::AI::PayDutyTask>(unit, params);
    }
};

TEST_F(PayDutyTaskTest, AUnitGoesWithGoldAtItsThresholdToItsKingdomsBuildingsOfTheClasses)
{
    xEntity::eEntity* keep = Castle();
    Castle("Sudmark");
    Castle("Norland", "tavern");
    Game::AI::PayDutyStaticParams params;
    params.buildingClasses = {eTag("castle")};
    struct Case {
        const char* kind;
        float gold;
        bool goes;
    };
    // A tax collector's threshold is its kingdom's (100), any other unit's
    // its card's satiety barrier (50).
    for (const Case& c : {Case{"taxer", 100.0f, true}, Case{"taxer", 99.0f, false}, Case{"caravan", 50.0f, true},
                          Case{"caravan", 49.0f, false}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.gold));
        EXPECT_EQ(Candidates(Payer(c.kind, c.gold), &params), c.goes ? Game::AI::CandidateList{keep}
                                                                     : Game::AI::CandidateList{});
    }
    // No classes, no building.
    Game::AI::PayDutyStaticParams none;
    EXPECT_TRUE(Candidates(Payer("taxer", 100.0f), &none).empty());
    EXPECT_TRUE(Candidates(Payer("taxer", 100.0f), nullptr).empty());
    // A tax collector of a kingdom the scene does not hold never pays.
    xEntity::eEntity* stranger = Payer("taxer", 100.0f);
    Of(stranger, "Ostwald");
    EXPECT_TRUE(Candidates(stranger, &params).empty());
}

TEST_F(PayDutyTaskTest, TheRecordIsWorthAHundredAndNeedsADoor)
{
    xEntity::eEntity* taxer = Payer("taxer", 100.0f);
    xEntity::eEntity* keep = Castle();
    xEntity::eEntity* doorless = Castle("Norland", "castle", false);
    Game::AI::PayDutyTask task;
    task.Init(taxer, nullptr, nullptr);
    Game::AI::PathsFinder finder(taxer);
    std::unique_ptr<Game::AI::Success> record(task.MakeSuccess(finder, 3.0f, keep));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->score, 100.0f);
    EXPECT_EQ(static_cast<Game::AI::PayDutySuccess*>(record.get())->building.Get(), keep);
    EXPECT_EQ(task.MakeSuccess(finder, 3.0f, doorless), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "AI/Tasks/PayDutyTask/PayDutyTask(340) : Door point \"door_p\" for building [Keep] not found!");
}

TEST_F(PayDutyTaskTest, ATaxCollectorWalksInPaysItsCardIntoTheMachineAndComesOut)
{
    xTest::eSetting<float> fade("vhUnit_DisappearanceTimeInBuilding", 0.0f);
    xEntity::eEntity* taxer = Payer("taxer", 140.0f);
    xEntity::eEntity* keep = Castle();
    Game::AI::PayDutyStaticParams params;
    params.buildingClasses = {eTag("castle")};
    Game::AI::PayDutyTask task;
    task.Init(taxer, nullptr, nullptr);
    ASSERT_TRUE(task.TryApply(&params));
    EXPECT_EQ(task.Building(), keep);
    task.Start();
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_TRUE(Game::Extender<Game::Home>(keep)->IsVisitor(taxer));
    static_cast<RecordingMover*>(Game::AI::eIMover::Get(taxer))->state = Game::AI::PathState_Done;
    TaskStatus status = TaskStatus::Working;
    // The fades take no time: no quant needs to pass.
    for (int i = 0; i < 10 && status == TaskStatus::Working; ++i)
        status = task.Update();
    EXPECT_EQ(status, TaskStatus::Done);
    EXPECT_EQ(Game::Extender<Game::Unit>(taxer)->taxCard.keeper.Get(0), 0.0f);
    EXPECT_EQ(Game::Extender<Game::Building>(keep)->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Get(0), 140.0f);
    EXPECT_FALSE(Game::Extender<Game::Home>(keep)->IsVisitor(taxer));
    EXPECT_FALSE(Game::Extender<Game::Unit>(taxer)->inBuilding);
    task.Stop();

    // The trade notifications: 84 answered, a second 88 only written down.
    Game::NC_RestQuery query;
    query.Prepare();
    task.OnNotify(query);
    EXPECT_EQ(query.first, 1);
    EXPECT_EQ(query.second, 0);
    task.GetMovement().SetComplete(false);
    Game::NC_TradeOrderDone done;
    done.Prepare();
    task.OnNotify(done);
    EXPECT_TRUE(task.GetMovement().IsComplete());
    xTest::eConsoleCapture console;
    task.OnNotify(done);
    EXPECT_NE(console.Text().find("PayDutyTask: incorrect purchase \"rest\" <\""), std::string::npos)
        << console.Text();
}

}  // namespace
