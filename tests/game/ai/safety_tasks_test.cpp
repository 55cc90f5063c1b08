// The two retreats into a safe building: the buildings they choose, which
// enemies they pass by, and the order flag the ordinary retreat keeps,
// stores and forgets.
#include <gtest/gtest.h>

#include <string>

#include "building_use_world.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/ai_paths_finder.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_health.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "../support/priced_offer.h"

namespace {

class SafetyTasksTest : public BuildingUseWorld {
protected:
    static Game::AI::GoSafetyBuildingStaticParams Flags(bool isOrder)
    {
        Game::AI::GoSafetyBuildingStaticParams params;
        params.second = isOrder;
        return params;
    }
    static std::string Stored(const Game::AI::Task& task)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
    }
};

TEST_F(SafetyTasksTest, ARetreatTakesRestItCanPayForWhereItsCardOrItsLordLetsItIn)
{
    // 20 gold on the hero's card; rest at the price of the gold is paid for,
    // a coin more not.
    xEntity::eEntity* inn = Castle();
    SellsRest(inn, 20.0f);
    SellsRest(Castle(), 21.0f);
    // Rest of another kingdom, and a building that sells none.
    SellsRest(Castle("Sudmark"), 1.0f);
    Castle();
    // A tavern whose machine takes no card, and a hall of lords.
    xEntity::eEntity* tavern = Castle("Norland", "tavern");
    Game::Extender<Game::Building>(tavern)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    SellsRest(tavern, 5.0f);
    xEntity::eEntity* hall = Castle("Norland", "hall_lords");
    SellsRest(hall, 5.0f);

    xEntity::eEntity* hero = Payer("hero", 20.0f, 0.0f, Game::Utils::CashCard::kPersonal);
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(hero), (Game::AI::CandidateList{inn, hall}));
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingFearTask>(hero), (Game::AI::CandidateList{inn, hall}));
    // A unit that stands for a lord rests in the hall and the tavern alone,
    // unless it is afraid.
    Game::Extender<Game::Unit>(hero)->lordId = "lord";
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(hero), (Game::AI::CandidateList{tavern, hall}));
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingFearTask>(hero), (Game::AI::CandidateList{inn, hall}));
    // Without a personal card there is no rest to pay for, and nothing said.
    xEntity::eEntity* taxer = Payer("taxer", 20.0f);
    EXPECT_TRUE(Candidates<Game::AI::GoSafetyBuildingTask>(taxer).empty());
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();

    // A peasant never looks around: its farm, whatever it sells, or nothing.
    xEntity::eEntity* peasant = Payer("peasant", 20.0f, 0.0f, Game::Utils::CashCard::kPersonal);
    EXPECT_TRUE(Candidates<Game::AI::GoSafetyBuildingTask>(peasant).empty());
    xEntity::eEntity* farm = Castle("Norland", "peasant_house");
    Game::Unit::SetOwnerBuilding(peasant, farm);
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(peasant), Game::AI::CandidateList{farm});
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingFearTask>(peasant), Game::AI::CandidateList{farm});

    // Sent in to leave the game: the first castle of its own kingdom; never
    // out of fear.
    Game::AI::GoSafetyBuildingStaticParams leave;
    leave.first = true;
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(peasant, &leave), Game::AI::CandidateList{inn});
    EXPECT_TRUE(Candidates<Game::AI::GoSafetyBuildingFearTask>(peasant, &leave).empty());
}

TEST_F(SafetyTasksTest, EachScanAsksTheBuildingsAndTheRelationsAsTheyAreThen)
{
    // Sudmark stands to Norland as its own kingdom, Ostmark not; the
    // buildings of the two take turns in the list.
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("Ostmark")));
    const Game::KingdomDescriptor norland(eTag("Norland"));
    Game::Diplomacy::Get()->SetRelation(norland, Game::KingdomDescriptor(eTag("Sudmark")), Game::Diplomacy::same);
    xEntity::eEntity* inn = Castle();
    SellsRest(inn, 10.0f);
    xEntity::eEntity* south = Castle("Sudmark");
    SellsRest(south, 10.0f);
    xEntity::eEntity* east = Castle("Ostmark");
    SellsRest(east, 10.0f);
    xEntity::eEntity* building = Castle("Sudmark");
    SellsRest(building, 10.0f);
    xEntity::eEntity* damaged = Castle();
    SellsRest(damaged, 10.0f);
    damaged->ExtenderCreate("health");
    Game::Health* health = Game::Extender<Game::Health>(damaged);
    health->SetMaxHealth(1000.0f);
    health->SetHealth(1000.0f, true);
    // Armour only, so far.
    xEntity::eEntity* bare = Castle();
    shops.push_back(std::make_unique<Game::Trading::Shop>(bare));
    Game::Trading::Shop& wares = *shops.back();
    wares.Add(PricedOffer::Make(Game::Trading::kArmour, "knight/mail",
                                                                          Game::Cost(1.0f, 0)));

    xEntity::eEntity* hero = Payer("hero", 20.0f, 0.0f, Game::Utils::CashCard::kPersonal);
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(hero),
              (Game::AI::CandidateList{inn, south, building, damaged}));

    // Between two scans: the inn goes over to Ostmark, which now stands to
    // Norland as its own; the southern rest costs more than the gold; a
    // building starts again under construction, another is nearly
    // destroyed; the bare one sells rest now.
    Of(inn, "Ostmark");
    Game::Diplomacy::Get()->SetRelation(norland, Game::KingdomDescriptor(eTag("Ostmark")), Game::Diplomacy::same);
    Game::Trading::Shop* southern = Game::Extender<Game::Trading::EntitySeller>(south)->GetShop();
    southern->SetPrice(southern->GetPriceList(Game::Trading::kRest)[0], Game::Cost(21.0f, 0));
    Game::Extender<Game::Building>(building)->in_build = true;
    health->SetHealth(1.0f, true);
    wares.Add(
        PricedOffer::Make(Game::Trading::kRest, "rest", Game::Cost(20.0f, 0)));
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(hero), (Game::AI::CandidateList{inn, east, bare}));
}

TEST_F(SafetyTasksTest, APartTakenFromABuildingOrGivenToItBetweenTwoScansIsSeen)
{
    xEntity::eEntity* inn = Castle();
    SellsRest(inn, 10.0f);
    xEntity::eEntity* stateless = Castle();
    SellsRest(stateless, 10.0f);
    xEntity::eEntity* third = Castle();
    SellsRest(third, 10.0f);
    xEntity::eEntity* hero = Payer("hero", 20.0f, 0.0f, Game::Utils::CashCard::kPersonal);
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(hero), (Game::AI::CandidateList{inn, stateless, third}));

    // The inn loses its seller, the other its nationality: neither serves.
    inn->Extenders()->Remove(Game::Extender<Game::Trading::EntitySeller>(inn));
    stateless->Extenders()->Remove(Game::Extender<Game::EntityNationality>(stateless));
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(hero), Game::AI::CandidateList{third});
    // A new seller sells the inn's rest again.
    inn->ExtenderCreate("entity_seller");
    EXPECT_EQ(Candidates<Game::AI::GoSafetyBuildingTask>(hero), (Game::AI::CandidateList{inn, third}));
}

TEST_F(SafetyTasksTest, ABuildingWithoutADoorIsSaidAndRefused)
{
    xEntity::eEntity* shed = Castle("Norland", "castle", false);
    xEntity::eEntity* hero = Wounded(100.0f);
    Game::AI::PathsFinder finder(hero);
    struct Case {
        Game::AI::Task* task;
        const char* line;
    };
    Game::AI::GoSafetyBuildingTask task;
    Game::AI::GoSafetyBuildingFearTask fear;
    for (const Case& c : {Case{&task, "408"}, Case{&fear, "764"}}) {
        reports.lines.clear();
        c.task->Init(hero, nullptr, nullptr);
        EXPECT_EQ(c.task->MakeSuccess(finder, 1.0f, shed), nullptr);
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_EQ(reports.lines[0], std::string("AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask(") + c.line +
                                        ") : Door point \"door_p\" for building [Keep] not found!");
    }
    // With a door the record names the building and the rating.
    ExtenderScene::Bones(shed, {"door_p"});
    std::unique_ptr<Game::AI::Success> made(task.MakeSuccess(finder, -3.0f, shed));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<Game::AI::GoSafetyBuildingSuccess&>(*made).building.Get(), shed);
    EXPECT_EQ(made->score, -3.0f);
}

TEST_F(SafetyTasksTest, AMissingDoorIsSaidOnceForEachBuildingAndRefusedEveryTime)
{
    xEntity::eEntity* shed = Castle("Norland", "castle", false);
    xEntity::eEntity* barn = Castle("Norland", "castle", false);
    xEntity::eEntity* hero = Wounded(100.0f);
    Game::AI::PathsFinder finder(hero);
    Game::AI::GoSafetyBuildingTask task;
    task.Init(hero, nullptr, nullptr);
    for (int think = 0; think < 3; ++think) {
        EXPECT_EQ(task.MakeSuccess(finder, 1.0f, shed), nullptr);
        EXPECT_EQ(task.MakeSuccess(finder, 1.0f, barn), nullptr);
    }
    EXPECT_EQ(reports.lines.size(), 2u);
    // With a door it is taken.
    ExtenderScene::Bones(shed, {"door_p"});
    std::unique_ptr<Game::AI::Success> made(task.MakeSuccess(finder, 1.0f, shed));
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(reports.lines.size(), 2u);
}

TEST_F(SafetyTasksTest, AnOrderedOrAfraidRetreatPassesEveryEnemyAnotherOnlyBelowHalfItsHealth)
{
    xEntity::eEntity* enemy = Payer("hero", 0.0f);
    struct Case {
        float percent;
        bool ordered;
        bool passes;
    };
    for (const Case c : {Case{49.0f, false, true}, Case{50.0f, false, false}, Case{100.0f, false, false},
                         Case{50.0f, true, true}, Case{100.0f, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.percent << " ordered " << c.ordered);
        xEntity::eEntity* hero = Wounded(c.percent);
        Game::AI::GoSafetyBuildingTask task;
        task.Init(hero, nullptr, nullptr);
        Game::AI::GoSafetyBuildingStaticParams params = Flags(c.ordered);
        task.Setup(&params, nullptr);
        EXPECT_EQ(task.IsOrder(), c.ordered);
        EXPECT_EQ(task.HandlesAttacker(enemy), c.passes);
        // No enemy given: nothing to turn to.
        EXPECT_TRUE(task.HandlesAttacker(nullptr));
        Game::AI::GoSafetyBuildingFearTask fear;
        fear.Init(hero, nullptr, nullptr);
        fear.Setup(&params, nullptr);
        EXPECT_TRUE(fear.HandlesAttacker(enemy));
    }
    // The threshold is the console's.
    xTest::eSetting<float> threshold("vhGoSafetyBuilding_OnDamage_Health", 60.0f);
    Game::AI::GoSafetyBuildingTask task;
    task.Init(Wounded(55.0f), nullptr, nullptr);
    EXPECT_TRUE(task.HandlesAttacker(enemy));
}

TEST_F(SafetyTasksTest, TheOrderFlagIsStoredReadBackAndClearedWhenTheRetreatStops)
{
    xEntity::eEntity* hero = Wounded(100.0f);
    Game::AI::GoSafetyBuildingTask task;
    task.Init(hero, nullptr, nullptr);
    Game::AI::GoSafetyBuildingStaticParams params = Flags(true);
    task.Setup(&params, nullptr);
    const std::string text = Stored(task);
    EXPECT_NE(text.find("{is_order 1}"), std::string::npos) << text;
    Game::AI::GoSafetyBuildingTask again;
    again.Init(hero, nullptr, nullptr);
    xTest::eTextReader reader(text);
    again.Load(reader.reader);
    EXPECT_TRUE(again.IsOrder());
    EXPECT_EQ(Stored(again), text);
    // Stopped, the retreat is no longer an order.
    again.Start();
    again.Stop();
    EXPECT_FALSE(again.IsOrder());
    EXPECT_NE(Stored(again).find("{is_order 0}"), std::string::npos) << Stored(again);
}

}  // namespace
