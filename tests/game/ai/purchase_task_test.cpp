// The hero's shopping: which building of its kingdom best meets what its
// purchaser needs, and the door the trip needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building_use_world.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_purchaser.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "recording_mover.h"
#include "tests/support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "../support/priced_offer.h"

namespace {

using Game::Trading::CommodityKind;

// A knight of Norland with 50 gold on its personal card, whose purchaser
// wants an enchantment most and armour much.
class PurchaseTaskTest : public BuildingUseWorld {
protected:
    PurchaseTaskTest()
    {
        hero = Payer("hero", 50.0f, 0.0f, Game::Utils::CashCard::kPersonal);
        // The raw id is what the part of an armour's name before the slash has to match, as in
        // "knight/mail".
        hero->RawId(xEntity::xRaw::eId("knight"));
        Wants("enchant_help max armour high");
    }
    void Wants(const std::string& entries)
    {
        xTest::eTextReader in("{typenecessity " + entries + "}");
        // Starts from a new purchaser, so no necessity or limit of an earlier list lives on beside
        // the new entries.
        purchaser = Game::AI::Purchaser();
        purchaser.Load(in.reader);
    }
    // A listed building of Norland at the distance from the hero, selling
    // what is named at 10 gold each: 'e' an enchantment, 'a' armour for the
    // knight.
    xEntity::eEntity* Shop(float distance, const std::string& sells)
    {
        xEntity::eEntity* building = Castle("Norland", "market");
        const Vec3 at(distance, 0, 0);
        building->SetPlacement(&at, nullptr);
        // The seller is kept in shops, while listed holds the building until Forget gives it away.
        shops.push_back(std::make_unique<Game::Trading::Shop>(building));
        for (char kind : sells) {
            const CommodityKind type = kind == 'e' ? Game::Trading::kEnchant : Game::Trading::kArmour;
            const char* name = kind == 'e' ? "ward" : "knight/mail";
            shops.back()->Add(
                PricedOffer::Make(type, name, Game::Cost(10.0f, 0)));
        }
        listed.push_back(building);
        return building;
    }
    // The buildings made so far go to Sudmark, out of the hero's way.
    void Forget()
    {
        for (xEntity::eEntity* building : listed)
            Of(building, "Sudmark");
        // The buildings stay in the scene under their new kingdom; emptying the list keeps the
        // next Forget to those made after this one.
        listed.clear();
    }
    Game::AI::CandidateList Found()
    {
        // Each scan gets a new task over the same hero and purchaser, so a change between two
        // scans has to show through these or through the buildings.
        Game::AI::PurchaseTask task;
        task.Init(hero, &purchaser, nullptr);
        Game::AI::CandidateList candidates;
        task.CollectCandidates(candidates, nullptr);
        return candidates;
    }

    xEntity::eEntity* hero = nullptr;
    Game::AI::Purchaser purchaser;
    std::vector<xEntity::eEntity*> listed;
};

TEST_F(PurchaseTaskTest, TheBuildingThatBestMeetsTheLastNeedItMeetsIsTheOneCandidate)
{
    struct Case {
        const char* what;
        const char* wants;
        // Distance and wares of each building, in the observer's order.
        std::vector<std::pair<float, std::string>> shops;
        // Index into shops, or -1 where no building may be found.
        int chosen;
    };
    // In the case of the last need met, the first building sells both wares. Its last need met is
    // armour, so it counts with the weight of "high" and loses to the building at 30, which meets
    // "max", although it is nearer and sells an enchantment too.
    const Case cases[] = {
        {"the same need: the nearer", "enchant_help max armour high", {{20, "e"}, {10, "e"}, {30, "e"}}, 1},
        {"the same need at one distance: the later", "enchant_help max armour high", {{10, "e"}, {10, "e"}}, 1},
        {"the need weighed more, wherever it stands",
         "enchant_help max armour high",
         {{10, "a"}, {30, "e"}, {5, "a"}},
         1},
        {"needs weighed alike: the later", "enchant_help high armour high", {{10, "e"}, {30, "a"}}, 1},
        {"the last need met counts for a building", "enchant_help max armour high", {{10, "ea"}, {30, "e"}}, 1},
        {"nothing wanted is sold", "armour high", {{10, "e"}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shops of the case before would otherwise stay in the running, and a nearer one could
        // win.
        Forget();
        Wants(c.wants);
        std::vector<xEntity::eEntity*> made;
        // Built in the order of the table, which is what makes the index of the chosen one valid.
        for (const auto& [distance, sells] : c.shops)
            made.push_back(Shop(distance, sells));
        const Game::AI::CandidateList expected =
            c.chosen < 0 ? Game::AI::CandidateList{} : Game::AI::CandidateList{made[size_t(c.chosen)]};
        EXPECT_EQ(Found(), expected);
    }
}

TEST_F(PurchaseTaskTest, AnEnchantmentIsFoundWhereTheMachineRefusesTheCardArmourNot)
{
    xEntity::eEntity* armoury = Shop(10, "a");
    // A new machine has been told to accept no card, and armour is not looked for where the hero's
    // card is refused.
    Game::Extender<Game::Building>(armoury)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    EXPECT_TRUE(Found().empty());
    xEntity::eEntity* enchanter = Shop(20, "e");
    Game::Extender<Game::Building>(enchanter)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    // The enchanter's machine refuses the card as well, yet the building is found, even though it
    // stands farther away than the armoury.
    EXPECT_EQ(Found(), Game::AI::CandidateList{enchanter});
    // Another kingdom's, or one without a cash machine, is no candidate.
    Forget();
    Of(Shop(10, "e"), "Sudmark");
    // Kingdom and wares are right here; the missing machine alone rules the building out.
    Game::Extender<Game::Building>(Shop(10, "e"))->SetCashMachine(nullptr);
    EXPECT_TRUE(Found().empty());
}

// Mail that costs a buyer more than the shop lists it for.
class DearMail : public PricedOffer {
public:
    DearMail() : PricedOffer(Game::Trading::kArmour, "knight/mail", Game::Cost(10.0f, 0)) {}
    Game::TreasureKeeper GetCost(const Game::KingdomDescriptor& kingdom, const xEntity::eEntity* buyer) const override
    {
        // With a buyer the mail costs 60; without one the listed cost of 10 holds.
        return buyer ? Game::Cost(60.0f, 0) : Commodity::GetCost(kingdom, buyer);
    }
    // Tells the shop that the price depends on who asks, so the listed 10 cannot stand for what
    // the hero would pay.
    bool PricedAlike() const override { return false; }
};

TEST_F(PurchaseTaskTest, OffersCostWhatTheyAskOfTheHeroAtTheScan)
{
    Wants("armour high");
    // Listed for 10, the mail asks 60 of the hero, who has 50.
    xEntity::eEntity* armoury = Shop(10, "");
    // Shop has just added the armoury's seller, so it is the last one.
    Game::Trading::Shop& sells = *shops.back();
    sells.Add(std::make_unique<DearMail>());
    EXPECT_TRUE(Found().empty());
    // Between scans: more mail, too dear as well, then cheaper.
    Game::Trading::Commodity& mail = sells.Add(
        PricedOffer::Make(Game::Trading::kArmour, "knight/mail", Game::Cost(70.0f, 0)));
    EXPECT_TRUE(Found().empty());
    // At 40 the second mail fits the hero's 50 while the first still asks 60, so one affordable
    // offer is enough.
    sells.SetPrice(mail, Game::Cost(40.0f, 0));
    EXPECT_EQ(Found(), Game::AI::CandidateList{armoury});
    // With the offers gone, the building found a moment ago has to drop out again.
    sells.Clear();
    EXPECT_TRUE(Found().empty());
}

TEST_F(PurchaseTaskTest, AShopMovedBetweenScansIsComparedWhereItStandsNow)
{
    using xEntity::eEntity;
    struct Move {
        const char* what;
        // A plain function pointer will do, as the lambdas in the table capture nothing.
        void (*to)(eEntity&, const Vec3&);
    };
    // The three ways differ in how the move becomes known. The last one sends no notice, so a
    // distance kept from an earlier scan must not be relied on merely because no notice came.
    const Move moves[] = {
        {"placed", [](eEntity& e, const Vec3& at) { e.SetPlacement(&at, nullptr); }},
        {"given a matrix",
         [](eEntity& e, const Vec3& at) { e.SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr); }},
        {"put without a notice",
         [](eEntity& e, const Vec3& at) { e.InitPlacement(at, Vec3(1, 0, 0), eEntity::eIP_Position); }},
    };
    // A shop's skeleton tells of its moves; without one, the entity does.
    for (const bool skeleton : {true, false}) {
        for (const Move& move : moves) {
            SCOPED_TRACE(std::string(move.what) + (skeleton ? ", with a skeleton" : ", without one"));
            Forget();
            eEntity* near = Shop(10, "e");
            eEntity* far = Shop(20, "e");
            if (!skeleton)
                for (eEntity* shop : {near, far})
                    shop->Skeleton(nullptr, xEntity::xRaw::eId());
            // Makes sure the skeleton is really gone in the second round, or both rounds would
            // check the same way of telling moves.
            ASSERT_EQ(near->RootBone() != nullptr, skeleton);
            EXPECT_EQ(Found(), Game::AI::CandidateList{near});
            // From 10 the near shop goes to 30, behind the one at 20.
            move.to(*near, Vec3(30, 0, 0));
            EXPECT_EQ(Found(), Game::AI::CandidateList{far});
            // Now at 15, and along y, so a distance measured on x alone would give a wrong answer.
            move.to(*near, Vec3(0, 15, 0));
            EXPECT_EQ(Found(), Game::AI::CandidateList{near});
        }
    }
}

TEST_F(PurchaseTaskTest, AnEmptyPurseFindsNothingAndADoorlessShopIsSaid)
{
    xEntity::eEntity* shop = Shop(10, "e");
    // The shop, its ware and its door are in order; the empty card is the whole reason for finding
    // nothing.
    Game::Extender<Game::Unit>(hero)->personalCard.keeper.Set(0, 0.0f);
    EXPECT_TRUE(Found().empty());
    // Without a door no trip: the record is refused and the place said.
    xEntity::eEntity* doorless = Castle("Norland", "market", false);
    Game::AI::PurchaseTask task;
    task.Init(hero, &purchaser, nullptr);
    Game::AI::PathsFinder finder(hero);
    EXPECT_EQ(task.MakeSuccess(finder, 1.0f, doorless), nullptr);
    // Counted before the good shop is tried, so the line belongs to the doorless building.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "AI/Tasks/PurchaseTask/PurchaseTask(673) : Door point \"door_p\" for building [Keep] not found!");
    // The caller owns the record, here and wherever MakeSuccess is called.
    std::unique_ptr<Game::AI::Success> made(task.MakeSuccess(finder, 2.0f, shop));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<Game::AI::PurchaseSuccess&>(*made).building.Get(), shop);
}

TEST_F(PurchaseTaskTest, WithTheExactPathCheckEveryBuildingUseNeedsAnExactWayToTheDoor)
{
    xEntity::eEntity* shop = Shop(10, "e");
    // Reaches the double behind the hero's mover, whose exists flag answers whether there is an
    // exact way.
    auto* mover = static_cast<RecordingMover*>(Game::AI::eIMover::Get(hero));
    ASSERT_NE(mover, nullptr);
    mover->exists = false;
    for (const char* id :
         {"PurchaseTask", "GoSafetyBuildingTask", "GoSafetyBuildingFearTask", "PayDutyTask", "UndergoTreatmentTask",
          "CollectDutyTask"}) {
        SCOPED_TRACE(id);
        // The tasks are made by their ids and share one check, so a single loop can put the same
        // questions to them.
        std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(id));
        task->Init(hero, &purchaser, nullptr);
        Game::AI::PathsFinder finder(hero);
        // Off, no way is asked for.
        std::unique_ptr<Game::AI::Success> made(task->MakeSuccess(finder, 1.0f, shop));
        EXPECT_NE(made, nullptr);
        // Holds until the end of this round, so the next id begins with the check off again.
        xTest::eSetting<bool> exact("vhCheckExactPath", true);
        made.reset(task->MakeSuccess(finder, 1.0f, shop));
        EXPECT_EQ(made, nullptr);
        // With the setting still on, a way that exists lets the record be made, so the refusal
        // above came from the missing way.
        mover->exists = true;
        made.reset(task->MakeSuccess(finder, 1.0f, shop));
        EXPECT_NE(made, nullptr);
        // Back to no way, as the next id first has to show that none is asked for while the
        // setting is off.
        mover->exists = false;
    }
    // Refusing for want of a way is silent, unlike a missing door. The streamed front() is
    // evaluated only if the expectation fails, that is when there is a line to show.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

}  // namespace
