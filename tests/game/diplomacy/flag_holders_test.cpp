// The order flag's lists of orders by kind, paid in from the treasury and
// out to the heroes around, and the point flags' ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/event_recorder.h"
#include "../support/homeland.h"
#include "tests/game/ai/safety_test_scene.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/world/world_settings.h"
#include "loombase/quant.h"
#include "support/sdl_text.h"
#include "scene/entity/entity.h"

namespace {

using Game::KingdomDescriptor;
using namespace Game::Flags;

// Norland at war with Sudmark.
class FlagHoldersTest : public ::testing::Test {
protected:
    // Gives the tests here two kingdoms with 100 gold each and at war, so an order on a Norland
    // target is a protection if Norland places it and an attack if Sudmark does. PlaceReward moves
    // gold from a treasury into an order; new days and deaths pay it out to heroes, and
    // withdrawing removes it. The scene member is built before this body runs, so the kingdoms are
    // added to a standing scene. The expected sums start from these 100 gold unless a test sets
    // the treasury anew.
    FlagHoldersTest()
    {
        for (const char* name : {"Norland", "Sudmark"})
            Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag(name)))->SetGold(100.0f);
        Game::Diplomacy::Get()->SetRelation(KingdomDescriptor(eTag("Norland")), KingdomDescriptor(eTag("Sudmark")),
                                            Game::Diplomacy::enemy);
    }

    ExtenderScene scene;
};

TEST_F(FlagHoldersTest, AnOrderOfTheOwnKingdomIsAProtectionAnEnemysAnAttackUntilWithdrawn)
{
    xEntity::eEntity* hall = scene.Entity({"test_order_flag", "test_nationality"});
    // The list an order goes to depends on the target's kingdom, so the hall gets its own before
    // any order is set.
    Homeland(hall, "Norland");
    auto* holder = Game::Extender<OrderFlagHolder>(hall);
    for (const char* placer : {"Norland", "Sudmark"}) {
        Game::Kingdom* kingdom = Game::Kingdoms::Get()->FindKingdom(eTag(placer));
        bool first = false;
        ASSERT_TRUE(holder->SetOrder(*kingdom, OrderInfo(50.0f, hall->Id(), kingdom->Descriptor(), 2), first));
    }
    // The same call was made for both kingdoms; only their relation to Norland's hall sorts them
    // into different lists.
    ASSERT_EQ(holder->flag.protectOrders.size(), 1u);
    EXPECT_EQ(holder->flag.protectOrders.front()->info.descriptor, KingdomDescriptor(eTag("Norland")));
    ASSERT_EQ(holder->flag.attackOrders.size(), 1u);
    EXPECT_EQ(holder->flag.attackOrders.front()->info.descriptor, KingdomDescriptor(eTag("Sudmark")));

    // Orders are withdrawn by the kingdom that placed them, so Sudmark's attack stays.
    ASSERT_TRUE(holder->RemoveOrder(KingdomDescriptor(eTag("Norland"))));
    EXPECT_TRUE(holder->flag.protectOrders.empty());
    EXPECT_EQ(holder->flag.attackOrders.size(), 1u);
}

TEST_F(FlagHoldersTest, AnExploreFlagIsExploredOnce)
{
    xEntity::eEntity* flag = scene.Entity({"test_explore_flag"});
    auto* holder = Game::Extender<ExploreFlagHolder>(flag);
    // Kingdom and reward are written straight into the holder, so no treasury is involved and
    // exploring pays nothing.
    holder->kingdom = KingdomDescriptor(eTag("Norland"));
    holder->flag.reward = 0.0f;
    xEntity::eEntity* hero = scene.Entity({});
    // Moves the clock on, so that exploredAt is told apart from the time the flag was made.
    eQuantImpl::current += 10;
    EXPECT_TRUE(holder->Explore(hero));
    EXPECT_TRUE(holder->explored);
    EXPECT_EQ(holder->exploredAt, eQuantImpl::current);
    // The second call finds the flag explored and refuses, even for the same hero.
    EXPECT_FALSE(holder->Explore(hero));
    // The first quant after ends it, once.
    EventRecorder<OrderWithdrawn> withdrawn(EVENT_ORDER_WITHDRAWN);
    // Both recorders start after Explore, so they hold only what the quants send.
    EventRecorder<xEntity::eEntityEventData> ended(EVENT_EXPLORE_FLAG_ENDED);
    scene.Step(40);
    EXPECT_EQ(ended.records.size(), 1u);
    // A further quant must not end the flag again; the count stays at 1.
    scene.Step(40);
    EXPECT_EQ(ended.records.size(), 1u);
    ASSERT_EQ(withdrawn.records.size(), 1u);
    EXPECT_EQ(withdrawn.records[0].kingdom, KingdomDescriptor(eTag("Norland")));
}

// The flag events of a run, by id, in the order sent.
class FlagEvents : public eEventable {
public:
    // Listens to these five ids only, so other events never appear in the compared lists. A
    // recorder made after an order is placed also misses that order's ORDER_FLAG_ACTIVE.
    FlagEvents()
    {
        for (uint32_t id : {EVENT_ORDER_FLAG_ACTIVE, EVENT_ORDER_FLAG_ENDED, EVENT_ORDER_WITHDRAWN,
                            EVENT_PROTECT_ORDER_RAN_OUT, EVENT_FEAR_FLAG_ENDED})
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override { ids.push_back(uint32_t(event)); }
    std::vector<uint32_t> ids;
};

// Norland's hall with its order flag; heroes of either kingdom about it.
class OrderFlagPayTest : public FlagHoldersTest {
protected:
    // The members are built before this body, so the hall and its holder exist when the hall gets
    // its kingdom.
    OrderFlagPayTest() { Homeland(hall, "Norland"); }

    static Game::Kingdom* Of(const char* name) { return Game::Kingdoms::Get()->FindKingdom(eTag(name)); }
    // Unlike a bare SetOrder, this goes the full way with payment and answers whether the order
    // was placed or raised.
    bool Place(const char* kingdom, float prize) { return PlaceReward(*Of(kingdom), *holder, prize); }
    // A live hero of the kingdom at (x, 0) with an empty purse.
    xEntity::eEntity* Hero(const char* kingdom, float x = 2.0f)
    {
        // Made without spawning, so place, class, purse and kingdom are all set before Spawn.
        xEntity::eEntity* hero =
            scene.Entity({"ideath.unitdeath", "test_unit", "test_nationality", "test_entity_classes"}, false);
        hero->InitPlacement(Vec3(x, 0, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
        // The purse starts at 0, so whatever Purse reads later was paid by a flag.
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard({Game::Utils::CashCard::kPersonal, 0.0f});
        Homeland(hero, kingdom);
        hero->Spawn();
        return hero;
    }
    static float Purse(const xEntity::eEntity* hero) { return Game::Unit::PersonalCardGold(hero); }
    // Sends the day's event itself, with no days counter running. The data lives on the stack,
    // which is enough because the handlers run within Send.
    static void NewDay(int32_t day)
    {
        const Game::DayEvent data(day);
        eEvent(Game::EVENT_NEW_DAY, &data).Send();
    }

    xEntity::eEntity* hall = scene.Entity({"test_order_flag", "test_nationality"});
    // Taken from hall, so it has to be declared after it.
    OrderFlagHolder* holder = Game::Extender<OrderFlagHolder>(hall);
};

TEST_F(OrderFlagPayTest, PlacingAndRaisingPayFromTheTreasuryLoweringAndBadPrizesAreRefused)
{
    struct Case {
        const char* what;
        float prize;
        bool placed;
        float left;   // Norland's treasury after
        float price;  // its order's price after
    };
    // One after another on Norland's protect order, from 100 gold.
    const Case cases[] = {
        {"one coin more than the treasury", 101.0f, false, 100.0f, -1.0f},
        {"below 0", -5.0f, false, 100.0f, -1.0f},
        {"not a number", std::nanf(""), false, 100.0f, -1.0f},
        {"endless", INFINITY, false, 100.0f, -1.0f},
        {"placed, the fraction dropped", 60.9f, true, 40.0f, 60.0f},
        {"raised by the difference", 100.0f, true, 0.0f, 100.0f},
        {"lowered", 50.0f, false, 0.0f, 100.0f},
        {"the difference beyond the treasury", 101.0f, false, 0.0f, 100.0f},
    };
    // Each case starts from what the last one left. 60.9 is placed as 60 and leaves 40; raising to
    // 100 takes only the missing 40 and leaves 0; 101 then needs 1 more coin and is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Place("Norland", c.prize), c.placed);
        EXPECT_EQ(Of("Norland")->Gold(), c.left);
        EXPECT_EQ(Of("Norland")->GetGold(0), c.left);
        // GetReward answers -1 while the kingdom has no order here; a refused change leaves the
        // old price standing.
        EXPECT_EQ(holder->GetReward(*Of("Norland")), c.price);
    }
    // Raising changed the order in place, so the list still holds one.
    ASSERT_EQ(holder->flag.protectOrders.size(), 1u);
    EXPECT_TRUE(holder->flag.attackOrders.empty());

    // The whole treasury on a new order.
    EXPECT_TRUE(Place("Sudmark", 100.0f));
    // A prize equal to the treasury is allowed; only one above it is refused.
    EXPECT_EQ(Of("Sudmark")->Gold(), 0.0f);
    EXPECT_EQ(holder->flag.attackOrders.size(), 1u);

    // A target of no kingdom: no order, nothing paid.
    xEntity::eEntity* stray = scene.Entity({"test_order_flag", "test_nationality"});
    // 30 gold would cover the prize of 20, so the refusal comes from the target's missing kingdom
    // alone.
    Of("Norland")->SetGold(30.0f);
    EXPECT_FALSE(PlaceReward(*Of("Norland"), *Game::Extender<OrderFlagHolder>(stray), 20.0f));
    EXPECT_EQ(Of("Norland")->Gold(), 30.0f);
}

TEST_F(OrderFlagPayTest, AProtectOrderPaysItsDailySharesWhileHeroesAreNearAndRunsOut)
{
    // Set before the order is placed, so that the order is given 4 days.
    Game::WorldSettings::protectFlagActivePeriod = 4;
    Of("Norland")->SetGold(1000.0f);
    ASSERT_TRUE(Place("Norland", 100.0f));
    xEntity::eEntity* guard = Hero("Norland");
    // Stands as near as the guard but belongs to the enemy, so it must get nothing from a protect
    // order.
    xEntity::eEntity* raider = Hero("Sudmark");
    xEntity::eEntity* far = Hero("Norland", 50.0f);
    // Made after placing, so the list begins with what the last day sends.
    FlagEvents events;
    struct Day {
        bool heroesNear;
        float paid;   // to the near hero that day
        float prize;  // left after
    };
    // 100 over 4 days; an empty day keeps the prize and counts down.
    const Day days[] = {{true, 25.0f, 75.0f}, {false, 0.0f, 75.0f}, {true, 37.0f, 38.0f}, {true, 38.0f, 0.0f}};
    float purse = 0.0f;
    int32_t number = 1;
    // A day's share is the prize left divided by the days left, without its fraction. Day 1 pays
    // 100 / 4 = 25; day 2 finds nobody and pays nothing; day 3 pays 75 / 2 = 37 and leaves 38; day
    // 4 is the last and pays all 38, so no coin is lost to rounding.
    for (const Day& day : days) {
        SCOPED_TRACE(number);
        // At 80 the guard is out of the flag's reach and no hero of Norland is left near it; the
        // one at 50 is too far as well.
        guard->InitPlacement(Vec3(day.heroesNear ? 2.0f : 80.0f, 0, 0), Vec3(1, 0, 0),
                             xEntity::eEntity::eIP_Position);
        NewDay(number++);
        purse += day.paid;
        EXPECT_EQ(Purse(guard), purse);
        // On the last day the order is gone and GetReward turns negative, which is checked after
        // the loop.
        if (day.prize > 0.0f) {
            EXPECT_EQ(holder->GetReward(*Of("Norland")), day.prize);
        }
    }
    EXPECT_EQ(Purse(raider), 0.0f);
    EXPECT_EQ(Purse(far), 0.0f);
    EXPECT_LT(holder->GetReward(*Of("Norland")), 0.0f);
    // The order goes first, then the flag that held no other, and the word that a protect order
    // ran out comes last.
    EXPECT_EQ(events.ids, (std::vector<uint32_t>{EVENT_ORDER_WITHDRAWN, EVENT_ORDER_FLAG_ENDED,
                                                 EVENT_PROTECT_ORDER_RAN_OUT}));
    // The flag has ended, but its holder stays on the hall for later orders.
    EXPECT_NE(Game::Extender<OrderFlagHolder>(hall), nullptr);
    EXPECT_EQ(Of("Norland")->Gold(), 900.0f);  // paid once, when placed
    // The setting is static and would otherwise stay at 4 for the tests that run after this one.
    Game::WorldSettings::protectFlagActivePeriod = 2;
}

TEST_F(OrderFlagPayTest, OrdersWithoutDaysOrOfARemovedKingdomRunOutUnpaid)
{
    ASSERT_TRUE(Place("Norland", 40.0f));
    holder->flag.protectOrders.front()->info.days = 0;  // as a save may hold it
    // An ally's order whose kingdom then leaves the game.
    Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("Westry")))->SetGold(100.0f);
    ASSERT_TRUE(Place("Westry", 30.0f));
    // With one day left, the coming day is this order's last.
    holder->flag.protectOrders.back()->info.days = 1;
    // The order stays on the flag but its kingdom can no longer be found, which the new day has to
    // cope with.
    Game::Kingdoms::Get()->RemoveKingdom(KingdomDescriptor(eTag("Westry")));
    // A hero of Norland stands near, so its order goes unpaid for want of days, not for want of a
    // hero.
    xEntity::eEntity* guard = Hero("Norland");
    NewDay(1);
    EXPECT_EQ(Purse(guard), 0.0f);
    EXPECT_TRUE(holder->flag.protectOrders.empty());
    // The orders are also held in a joint list, which must be emptied along with the protect list.
    EXPECT_TRUE(holder->flag.orders.empty());
}

TEST_F(OrderFlagPayTest, AKillPaysTheAttackPrizesAndTheLootToTheHeroesAroundATowerGuardNoLoot)
{
    // A second attacker, so that two prizes from different kingdoms are shared out at one death.
    Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("Ostmark")))->SetGold(100.0f);
    Game::Diplomacy::Get()->SetRelation(KingdomDescriptor(eTag("Norland")), KingdomDescriptor(eTag("Ostmark")),
                                        Game::Diplomacy::enemy);
    struct Case {
        bool tower;
        float each;
    };
    // The prizes are pooled: 30 + 20 = 50 gives each of two heroes 25, whichever kingdom paid
    // more. The unit's purse of 40 adds 20 each, 45 in all; the tower's 40 adds nothing.
    for (const Case c : {Case{false, 25.0f + 20.0f}, Case{true, 25.0f}}) {
        SCOPED_TRACE(c.tower);
        xEntity::eEntity* target =
            c.tower ? scene.Entity({"test_order_flag", "test_nationality", "test_building", "test_entity_classes",
                                    "ideath.buildingdeath"})
                    : scene.Entity({"test_order_flag", "test_nationality", "test_unit", "ideath.unitdeath"});
        Homeland(target, "Norland");
        if (c.tower) {
            // The class tag is what keeps the loot back; the tower does hold 40 gold, filled in
            // below.
            Game::Extender<Game::EntityClasses>(target)->Add(eTag("tower_guard"));
            auto* building = Game::Extender<Game::Building>(target);
            // The building needs a cash machine before its tax account can be filled.
            building->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
            building->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 40.0f);
        } else {
            auto* unit = Game::Extender<Game::Unit>(target);
            unit->SetPersonalCashCard({Game::Utils::CashCard::kPersonal, 0.0f});
            // The loot of a unit is what its personal card holds when it dies.
            unit->personalCard.keeper.Set(0, 40.0f);
        }
        auto* flag = Game::Extender<OrderFlagHolder>(target);
        // The treasuries are filled again each round, as the prizes of the round before were paid
        // from them.
        Of("Sudmark")->SetGold(100.0f);
        Of("Ostmark")->SetGold(100.0f);
        ASSERT_TRUE(PlaceReward(*Of("Sudmark"), *flag, 30.0f));
        ASSERT_TRUE(PlaceReward(*Of("Ostmark"), *flag, 20.0f));
        // One hero of each kingdom that placed an order, on either side of the target and both
        // within reach.
        const std::vector<xEntity::eEntity*> heroes{Hero("Sudmark"), Hero("Ostmark", -2.0f)};
        // Stands in reach too, but on the target's own side, so the attack prizes pass it by.
        xEntity::eEntity* defender = Hero("Norland");
        FlagEvents events;
        Game::NC_Die().Send(target);
        Game::NC_Die().Send(target);  // a second death pays no more
        for (xEntity::eEntity* hero : heroes)
            EXPECT_EQ(Purse(hero), c.each);
        EXPECT_EQ(Purse(defender), 0.0f);
        EXPECT_TRUE(flag->flag.attackOrders.empty());
        // A kill fulfils the orders, so the flag ends without any order being told as withdrawn,
        // and ends once despite two deaths.
        EXPECT_EQ(events.ids, std::vector<uint32_t>{EVENT_ORDER_FLAG_ENDED});
        // Out of the next target's reach.
        for (xEntity::eEntity* hero : {heroes[0], heroes[1], defender})
            hero->InitPlacement(Vec3(500, 0, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
    }
}

TEST_F(OrderFlagPayTest, TheLastOrderWithdrawnEndsTheFlagWhichStays)
{
    // Made before the first order, so the activation is recorded here.
    FlagEvents events;
    ASSERT_TRUE(Place("Norland", 10.0f));
    ASSERT_TRUE(Place("Sudmark", 10.0f));
    EXPECT_TRUE(holder->RemoveOrder(KingdomDescriptor(eTag("Sudmark"))));
    EXPECT_TRUE(holder->RemoveOrder(KingdomDescriptor(eTag("Norland"))));
    // Only the first order makes the flag active and only the withdrawal of the last ends it; the
    // second order and the first withdrawal change neither.
    EXPECT_EQ(events.ids, (std::vector<uint32_t>{EVENT_ORDER_FLAG_ACTIVE, EVENT_ORDER_WITHDRAWN,
                                                 EVENT_ORDER_WITHDRAWN, EVENT_ORDER_FLAG_ENDED}));
    EXPECT_EQ(Game::Extender<OrderFlagHolder>(hall), holder);
    // Withdrawing what is not placed takes no money back.
    EXPECT_FALSE(holder->RemoveOrder(KingdomDescriptor(eTag("Norland"))));
    // 10 of the 100 were paid when placing and the withdrawal of that order gave nothing back
    // either.
    EXPECT_EQ(Of("Norland")->Gold(), 90.0f);
}

// What a flag stores, read into a fresh one of its kind, stores the same.
template <class Holder>
std::string StoredTwice(ExtenderScene& scene, const Holder& holder, const char* name)
{
    const std::string text = xTest::Written([&](auto& w) { holder.Store(w, nullptr); }, 1024);
    // The fresh holder is made by name on an entity without extenders. The cast is unchecked, so
    // name has to be the one that creates a Holder.
    auto* back = static_cast<Holder*>(scene.Entity({})->ExtenderCreate(name));
    xTest::eTextReader in(text);
    back->Load(in.reader);
    // The texts are compared, not the fields, so a value that Store leaves out goes unnoticed;
    // callers therefore look for the parts they need in the returned text.
    EXPECT_EQ(xTest::Written([&](auto& w) { back->Store(w, nullptr); }, 1024), text);
    return text;
}

TEST_F(OrderFlagPayTest, FlagsStoredAndReadBackStoreTheSameText)
{
    Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("Ostmark")))->SetGold(100.0f);
    Game::Diplomacy::Get()->SetRelation(KingdomDescriptor(eTag("Norland")), KingdomDescriptor(eTag("Ostmark")),
                                        Game::Diplomacy::enemy);
    ASSERT_TRUE(Place("Sudmark", 30.0f));
    ASSERT_TRUE(Place("Ostmark", 20.0f));
    ASSERT_TRUE(Place("Norland", 40.0f));
    // One order in each list gets a performer, so that orders with and without performers go
    // through the save.
    holder->flag.attackOrders[0]->AddPerformer(Hero("Sudmark"));
    holder->flag.protectOrders[0]->AddPerformer(Hero("Norland"));
    const std::string order = StoredTwice(scene, *holder, "test_order_flag");
    EXPECT_NE(order.find("attackorders"), std::string::npos);
    EXPECT_NE(order.find("protectorder"), std::string::npos);

    // Read before its entity spawns, the flag shows its orders' kingdoms.
    xEntity::eEntity* loaded = scene.Entity({"test_order_flag"}, false);
    xTest::eTextReader text(order);
    Game::Extender<OrderFlagHolder>(loaded)->Load(text.reader);
    loaded->Spawn();
    const FlagView* view = FlagView::Find(loaded);
    ASSERT_NE(view, nullptr);
    // Two attacks and one protection make three entries, though the orders were read before the
    // entity spawned.
    ASSERT_EQ(view->Entries().size(), 3u);
    for (const FlagEntry& entry : view->Entries())
        EXPECT_EQ(entry.kind, entry.kingdom == KingdomDescriptor(eTag("Norland")) ? kProtect : kAttack);

    // A second order of one kingdom in a list is dropped.
    auto* doubled = static_cast<OrderFlagHolder*>(scene.Entity({})->ExtenderCreate("test_order_flag"));
    // Cuts the text just before the block of protect orders: the name is found first, then the
    // opening brace before it. This needs the attack orders to be stored ahead of them. The part
    // left is read twice over, so four orders of two kingdoms arrive and two are kept.
    const std::string attacks = order.substr(0, order.rfind('{', order.find("protectorders")));
    xTest::eTextReader in(attacks + attacks);
    doubled->Load(in.reader);
    EXPECT_EQ(doubled->flag.attackOrders.size(), 2u);

    xEntity::eEntity* point = scene.Entity({"test_explore_flag"});
    auto* explore = Game::Extender<ExploreFlagHolder>(point);
    ASSERT_TRUE(PlaceReward(*Of("Norland"), *explore, 15.0f));
    // Explored before storing, so the flag's explored state is part of what has to come back.
    explore->Explore(Hero("Norland"));
    const std::string explored = StoredTwice(scene, *explore, "test_explore_flag");
    EXPECT_NE(explored.find("isactivate"), std::string::npos);
}

TEST(FearFlagTest, AFearFlagSpreadsDangerOfItsPrizeForItsKingdomOnly)
{
    // Brings its own scene with the safety field, so this test does not use the fixtures above.
    SafetyScene scene;
    const KingdomDescriptor north = SafetyScene::Kingdom("north");
    const KingdomDescriptor south = SafetyScene::Kingdom("south");
    Game::Kingdoms::Get()->FindKingdom(north)->SetGold(100.0f);
    const Vec3 here(40.0f, 40.0f, 0.0f);
    xEntity::eEntity* entity = scene.Entity({"test_nationality", "fearflag"}, false);
    // Placed before Spawn, so the flag is at the measured point from its first quant.
    entity->InitPlacement(here, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
    entity->Spawn();
    auto* fear = Game::Extender<FearFlagHolder>(entity);
    ASSERT_TRUE(PlaceReward(*Game::Kingdoms::Get()->FindKingdom(north), *fear, 50.9f));
    // The power is negative because the flag lowers safety; the field is expected to show the same
    // -10 at the flag's own place.
    EXPECT_FLOAT_EQ(fear->GetEmissionPower(), -10.0f);
    scene.Step(40);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, here), 0.0f);  // no fatherland yet
    // Once the flag has a fatherland it spreads danger for that kingdom. The longer step gives the
    // field time to take it up.
    Homeland(entity, "north");
    scene.Step(2000);
    EXPECT_FLOAT_EQ(SafetyScene::Field().GetValue(north, here), -10.0f);
    // The same place stays at 0 for the other kingdom, since each has its own values in the field.
    EXPECT_EQ(SafetyScene::Field().GetValue(south, here), 0.0f);
}

}  // namespace
