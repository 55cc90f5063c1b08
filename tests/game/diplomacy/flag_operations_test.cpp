// Flags on entities and at points: which flag an entity carries, where a
// kingdom may set one, the order flag's orders, the flag views and the
// ground flags spawned from their descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_flag_user_actions.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw.h"
#include "support/sdl_text.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/next_quant.h"

namespace {

using Game::KingdomDescriptor;
using namespace Game::Flags;

// North (100 gold) at war with south, at peace with west.
class FlagOperationsTest : public ::testing::Test {
protected:
    // The kingdoms are registered by name, and the tests fetch south and west again by tag or with
    // FindByName. North's pointer alone is kept, because the orders, rewards and gold in these
    // tests are mostly its own.
    FlagOperationsTest()
    {
        north = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("north")));
        Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("south")));
        Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("west")));
        // North and south are the one pair given a relation here. West stays at what a pair has
        // when nothing was set, and the tests count on that being no enmity: north may protect
        // west's entity but not attack it.
        Game::Diplomacy::Get()->SetRelation(north->Descriptor(), KingdomDescriptor(eTag("south")),
                                            Game::Diplomacy::enemy);
        // The sums in the tests start from this 100. A reward of 30 leaves 70, and one raised to
        // 80 leaves 20.
        north->SetGold(100.0f);
    }
    // An entity of the kingdom with the extenders.
    xEntity::eEntity* Of(const char* kingdom, std::initializer_list<const char*> extenders = {})
    {
        // A new entity comes from every call, so two calls with the same kingdom name give two
        // different entities. A test that needs the entity again has to keep the pointer.
        xEntity::eEntity* entity = scene.Entity({"test_nationality"});
        Homeland(entity, kingdom);
        // The extenders are created in the order listed, which lets a test show that a result does
        // not depend on that order.
        for (const char* name : extenders)
            entity->ExtenderCreate(name);
        return entity;
    }

    // Members are built before the constructor body runs, so the scene already exists when the
    // kingdoms are added.
    ExtenderScene scene;
    // Borrowed from the kingdom list; the fixture never deletes it.
    Game::Kingdom* north = nullptr;
};

// The extenders are listed in the reverse of the expected precedence. A lookup that took the first
// one created would return the explore flag for the first two entities and fail.
TEST_F(FlagOperationsTest, AnEntitysFlagIsItsFearFlagThenItsOrderFlagThenItsExploreFlag)
{
    xEntity::eEntity* all = Of("south", {"exploreflag", "orderflag", "fearflag"});
    xEntity::eEntity* two = Of("south", {"exploreflag", "orderflag"});
    xEntity::eEntity* one = Of("south", {"exploreflag"});
    // The cast gives both sides the type Flag*, and it adjusts the address should Flag not be the
    // holder's first base. Comparing untyped addresses could fail for the same object.
    EXPECT_EQ(GetFlag(all), static_cast<Flag*>(Game::Extender<FearFlagHolder>(all)));
    EXPECT_EQ(GetFlag(two), static_cast<Flag*>(Game::Extender<OrderFlagHolder>(two)));
    EXPECT_EQ(GetFlag(one), static_cast<Flag*>(Game::Extender<ExploreFlagHolder>(one)));
    EXPECT_EQ(GetFlag(Of("south")), nullptr);
    EXPECT_EQ(GetFlag(nullptr), nullptr);
}

TEST_F(FlagOperationsTest, AKingdomSetsAttackFlagsOnEnemiesAndProtectFlagsOnOthersItCanPayOnceEach)
{
    // Prices are indexed by kind, attack first. The attack price equals north's 100 gold exactly,
    // so it is just affordable. Fear and explore cost nothing here, which means their refusal
    // below comes from the kind and not from the price.
    north->flagPrices = {100.0f, 40.0f, 0.0f, 0.0f};
    struct Case {
        const char* kingdom;
        int32_t kind;
        bool allowed;
    };
    // North's own entity may be protected as well as that of a kingdom it is at peace with. Attack
    // needs an enemy, and the two ground kinds are refused on an entity whatever the relation.
    for (const Case c : {Case{"south", kAttack, true}, Case{"south", kProtect, false},
                         Case{"west", kAttack, false}, Case{"west", kProtect, true},
                         Case{"north", kProtect, true}, Case{"south", kFear, false},
                         Case{"west", kExplore, false}})
        EXPECT_EQ(north->CanSetOrder(Of(c.kingdom), c.kind), c.allowed) << c.kingdom << " " << c.kind;
    // Half a gold below the attack price is enough for a refusal: 99.5 is not rounded up to 100.
    north->SetGold(99.5f);
    EXPECT_FALSE(north->CanSetOrder(Of("south"), kAttack));

    // Once the kingdom has an order on the entity's flag, no second flag.
    xEntity::eEntity* tower = Of("west");
    // CreateOrderFlag attaches the flag but places no order. The two steps are separate, and the
    // checks before and after PlaceReward tell them apart.
    Flag* flag = CreateOrderFlag(FlagOwner{north->Descriptor()}, tower, kProtect);
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(north->HasFlagOn(tower));  // a flag, but nothing of north's on it
    EXPECT_TRUE(north->CanSetOrder(tower, kProtect));
    // A reward of 0 still makes an order. What blocks a second flag is that north has an order
    // here, not the sum on it: the same CanSetOrder call was allowed just before.
    ASSERT_TRUE(PlaceReward(*north, *flag, 0.0f));
    EXPECT_TRUE(north->HasFlagOn(tower));
    EXPECT_FALSE(north->CanSetOrder(tower, kProtect));
}

TEST_F(FlagOperationsTest, AnOrderFlagTakesOneOrderOfEachKingdomAsItsRewardOfTheKingdomsKind)
{
    xEntity::eEntity* target = Of("south");
    Flag* flag = CreateOrderFlag(FlagOwner{north->Descriptor()}, target, kAttack);
    ASSERT_NE(flag, nullptr);
    auto* holder = Game::Extender<OrderFlagHolder>(target);
    EXPECT_EQ(flag->GetEntity(), target);
    EXPECT_EQ(flag->GetKind(*north), kAttack);
    // The kind depends on the kingdom that asks. The same flag on a southern entity is an attack
    // for north, which is at war with south, and a protection for west, which is not.
    EXPECT_EQ(flag->GetKind(*Game::Kingdoms::Get()->FindByName("west")), kProtect);
    // A reward below zero stands for "no order of this kingdom". Zero is a valid reward, so
    // callers have to test for negative values and not for zero.
    EXPECT_LT(flag->GetReward(*north), 0.0f);

    // The prize is cut to whole gold, 49.9 to 49, not rounded. That leaves north about half its
    // gold, so the second call is not refused for want of money.
    ASSERT_TRUE(PlaceReward(*north, *flag, 49.9f));
    EXPECT_FALSE(PlaceReward(*north, *flag, 10.0f));  // one order per kingdom, never lowered
    EXPECT_EQ(flag->GetReward(*north), 49.0f);
    EXPECT_EQ(holder->flag.AttackReward(north->Descriptor()).reward, 49.0f);
    ASSERT_EQ(holder->flag.orders.size(), 1u);
    // The pointer found is the order in the holder's own list, not a copy, so a change made
    // through it changes the flag's order.
    EXPECT_EQ(holder->FindOrder(north->Descriptor()), holder->flag.orders[0].get());

    // Attached once: the view lists north's attack flag.
    EXPECT_EQ(CreateOrderFlag(FlagOwner{north->Descriptor()}, target, kAttack), flag);
    const FlagView* view = FlagView::Find(target);
    ASSERT_NE(view, nullptr);
    // The repeated CreateOrderFlag returned the existing flag and must not have added a second
    // entry for north either.
    ASSERT_EQ(view->Entries().size(), 1u);
    EXPECT_EQ(view->Entries()[0].kind, kAttack);
    // Placing the order left it active, with its prize.
    EXPECT_TRUE(view->Entries()[0].active);
}

TEST_F(FlagOperationsTest, AnEntryIsActiveWhileAWholePrizeGoesWithTheOrder)
{
    xEntity::eEntity* target = Of("south");
    const FlagOwner owner{north->Descriptor()};
    CreateOrderFlag(owner, target, kAttack);
    const FlagView* view = FlagView::Find(target);
    // This order is built by hand and never given to the flag. UpdateViewEntry judges by the prize
    // of the order it is passed, so the test can change that prize freely without paying anything.
    Order order(OrderInfo(0.9f, uint16_t(target->Id()), north->Descriptor(), 2));

    // Neither call may touch the entry: the first brings no order, the second no marker kind. Had
    // the second been applied, its prize of 0.9 would have made the entry inactive.
    UpdateViewEntry(owner, nullptr, kAttack, target);
    UpdateViewEntry(owner, &order, kNoMarkerKind, target);
    EXPECT_TRUE(view->Entries()[0].active);  // untouched: a new entry is active
    UpdateViewEntry(owner, &order, kAttack, target);
    EXPECT_FALSE(view->Entries()[0].active);  // 0.9 is no whole gold
    // One gold is the smallest prize that keeps an entry active, and the switch works in both
    // directions: the entry was inactive a moment ago.
    order.info.prize = 1.0f;
    UpdateViewEntry(owner, &order, kAttack, target);
    EXPECT_TRUE(view->Entries()[0].active);
    UpdateViewEntry(owner, &order, kAttack, Of("south"));  // no view: nothing made
    EXPECT_EQ(FlagView::Find(Of("south")), nullptr);
}

TEST_F(FlagOperationsTest, ARestoredViewHoldsTheListedKingdomsAtMostEight)
{
    xEntity::eEntity* entity = Of("south");
    // An empty list creates no view at all, so code that calls Find must expect null here and not
    // a view without entries.
    AddViewEntries({}, entity, kAttack);
    EXPECT_EQ(FlagView::Find(entity), nullptr);

    std::vector<KingdomDescriptor> listed;
    // Ten kingdoms meet a limit of eight, so k0 and k1 fall out. That leaves k9 at the front and
    // k2, which is listed[2], at the back. None of them is added to the kingdom list; the view
    // needs their descriptors alone.
    for (int k = 0; k < 10; ++k)
        listed.emplace_back(eTag("k" + std::to_string(k)));
    AddViewEntries(listed, entity, kProtect);
    const FlagView* view = FlagView::Find(entity);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Entries().size(), FlagView::kMaxEntries);
    // The newest first; the two oldest were dropped.
    EXPECT_EQ(view->Entries().front().kingdom, listed.back());
    EXPECT_EQ(view->Entries().back().kingdom, listed[2]);
    EXPECT_EQ(view->Entries().back().kind, kProtect);
}

// "flag_fear" and "flag_explore" described while it lives: flag entities
// with their holder and a flag view.
struct GroundFlagDescriptions {
    // Files one prototype for each ground kind under its raw id. The prototype gets the id, then
    // the holder that makes it a flag of its kind, then the view, and is last taken off the
    // observer's lists so that tests can count the spawned flags alone.
    GroundFlagDescriptions()
    {
        for (const auto& [raw, holder] : kinds) {
            // Outlives the spawned flags, as a loaded prototype does.
            auto* prototype = new xEntity::eEntity;
            // The destructor frees no entity, it just removes the descriptions, so the prototypes
            // are recorded here.
            Kept().push_back(prototype);
            prototype->RawId(xEntity::xRaw::eId(raw));
            prototype->ExtenderCreate(holder);
            prototype->ExtenderCreate("flagview");
            // The subscript makes the entry if the id has none yet. The destructor erases it by
            // the same id, so a later test starts with the kinds undescribed again.
            xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
            // Made in a running scene, the prototype announced itself as a
            // live flag; loaded descriptions come before any scene.
            for (Utility::EntitySmartVector* list :
                 {&FlagsObserver::Get()->fearFlags, &FlagsObserver::Get()->exploreFlags})
                std::erase(list->entities, prototype);
        }
    }
    // An object of this type is a local of the test body, so it goes before the fixture's scene
    // does. Flags already spawned therefore outlive their description, which is why the prototypes
    // must not be deleted here.
    ~GroundFlagDescriptions()
    {
        for (const auto& kind : kinds)
            xEntity::xRaw::eDescriptors::Get()->Map().erase(xEntity::xRaw::eId(kind.first));
    }
    // The prototypes made, held for good.
    static std::vector<const xEntity::eEntity*>& Kept()
    {
        // Allocated once and never deleted, so no destructor runs for the list at program exit and
        // it can be reached at any time.
        static auto* kept = new std::vector<const xEntity::eEntity*>;
        return *kept;
    }
    // The first name of a pair is the raw id under which the description is filed, the second the
    // extender that makes the entity a flag of that kind.
    static constexpr std::pair<const char*, const char*> kinds[2] = {{"flag_fear", "fearflag"},
                                                                      {"flag_explore", "exploreflag"}};
};

TEST_F(FlagOperationsTest, AGroundFlagIsSpawnedForItsKingdomWhichAloneMayOrderOnIt)
{
    FlagsObserver* observer = FlagsObserver::Get();
    const FlagOwner owner{north->Descriptor()};
    const Vec3 where(12.0f, -4.0f, 0.0f);
    EXPECT_EQ(CreateGroundFlag(owner, where, kFear), nullptr);  // not described
    // The same fear call that has just returned null succeeds from here on. The descriptions stay
    // until the end of the test body.
    const GroundFlagDescriptions described;
    // Attack is refused even with descriptions in place, because it goes on an entity and not on a
    // point.
    EXPECT_EQ(CreateGroundFlag(owner, where, kAttack), nullptr);

    Flag* fear = CreateGroundFlag(owner, where, kFear);
    ASSERT_NE(fear, nullptr);
    xEntity::eEntity* entity = fear->GetEntity();
    EXPECT_EQ(entity->Position().x, 12.0f);
    EXPECT_EQ(entity->Position().y, -4.0f);
    EXPECT_EQ(fear->GetKind(*north), kFear);
    // Spawning is enough to be listed: no order has been placed yet. The exact comparison also
    // proves that the prototype is not in the list.
    EXPECT_EQ(observer->fearFlags.entities, std::vector<xEntity::eEntity*>{entity});
    EXPECT_EQ(Game::Extender<FearFlagHolder>(entity)->kingdom, north->Descriptor());
    // The flag shows its kingdom's entry.
    ASSERT_NE(FlagView::Get(entity), nullptr);
    EXPECT_TRUE(FlagView::Get(entity)->Contains(north->Descriptor(), kFear));

    Game::Kingdom* west = Game::Kingdoms::Get()->FindByName("west");
    bool flagByte = false;
    // West is refused because the flag belongs to north. The byte is passed since SetOrder takes
    // it by reference; its value is of no interest here.
    EXPECT_FALSE(fear->SetOrder(*west, OrderInfo(), flagByte));
    EXPECT_TRUE(PlaceReward(*north, *fear, 30.0f));
    EXPECT_EQ(fear->GetReward(*north), 30.0f);
    EXPECT_LT(fear->GetReward(*west), 0.0f);
    EXPECT_FALSE(PlaceReward(*north, *fear, 20.0f));  // never lowered
    // 100 less the 30 placed. The refused 20 cost nothing.
    EXPECT_EQ(north->Gold(), 70.0f);

    Flag* explore = CreateGroundFlag(owner, where, kExplore);
    ASSERT_NE(explore, nullptr);
    ASSERT_TRUE(PlaceReward(*north, *explore, 25.5f));
    // The explore holder keeps its reward as one number in its flag, where the order flag keeps a
    // list of orders. 25.5 is again cut to whole gold.
    EXPECT_EQ(Game::Extender<ExploreFlagHolder>(explore->GetEntity())->flag.reward, 25.0f);
    EXPECT_EQ(observer->exploreFlags.entities.size(), 1u);
}

// The action of the name, made by the factory and given the stored form of
// the one filled in.
std::unique_ptr<Game::UserAction> Carried(const char* name, const FlagUserAction& filled)
{
    // The unique_ptr takes over the object the factory made. It starts empty and learns its values
    // from the text alone, so a field that Store leaves out or Load misreads is lost, just as it
    // would be for a receiver of the action.
    std::unique_ptr<Game::UserAction> made(Game::UserActionFactory::instance->Create(name));
    xTest::eTextReader r(xTest::Written([&](auto& w) { filled.Store(w); }));
    made->Load(r.reader);
    return made;
}

TEST_F(FlagOperationsTest, TheFlagCommandsSetChangeAndRemoveAnOrderAsStored)
{
    xEntity::eEntity* target = Of("south");
    SetOrderFlagAction set;
    set.kingdom = north->Descriptor();
    set.entity = uint16_t(target->Id());
    set.kind = kProtect;  // refused: south is north's enemy
    set.prize = 60.7f;
    // The action applied is a fresh one read from text, so the filled one stays as it is and can
    // be altered and used again for the next command.
    ApplyThroughQuant(*Carried("SetOrderFlagAction", set));
    // The refusal comes before anything is attached: the entity is left without a flag, not with
    // an empty one.
    EXPECT_EQ(GetFlag(target), nullptr);
    set.kind = kAttack;
    ApplyThroughQuant(*Carried("SetOrderFlagAction", set));
    // The holder was put on by the action itself, as the target was made without one.
    auto* holder = Game::Extender<OrderFlagHolder>(target);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetReward(*north), 60.0f);

    // The same filled action now feeds a command of another name. Raising the prize costs the
    // difference alone: 60 were paid, 80.5 is cut to 80, so 20 more are taken and 20 of the 100
    // remain.
    set.prize = 80.5f;
    ApplyThroughQuant(*Carried("ChangeOrderAction", set));
    EXPECT_EQ(holder->GetReward(*north), 80.0f);
    EXPECT_EQ(holder->flag.AttackReward(north->Descriptor()).reward, 80.0f);
    EXPECT_EQ(north->Gold(), 20.0f);
    ApplyThroughQuant(*Carried("RemoveOrderAction", set));
    EXPECT_LT(holder->GetReward(*north), 0.0f);
    // The two queries report a missing order differently: GetReward gives a negative value,
    // AttackReward a reward of 0.
    EXPECT_EQ(holder->flag.AttackReward(north->Descriptor()).reward, 0.0f);
    // Removing the order takes north's entry out but leaves the view on the entity, so Find still
    // returns one.
    EXPECT_FALSE(FlagView::Find(target)->HasFlag(north->Descriptor()));

    // A point flag only where the kingdom can pay for it.
    const GroundFlagDescriptions described;
    SetExploreFlagAction plant;
    plant.kingdom = north->Descriptor();
    plant.position = Vec3(3.0f, 4.0f, 0.0f);
    plant.prize = 5.0f;
    // A round 100 again, so that the prices 101 and 100 lie just above and exactly at what north
    // has.
    north->SetGold(100.0f);
    // The price in this table decides whether the flag may be planted, not the prize of 5 in the
    // action, which north could easily pay.
    north->flagPrices[kExplore] = 101.0f;
    ApplyThroughQuant(*Carried("SetExploreFlagAction", plant));
    EXPECT_TRUE(FlagsObserver::Get()->exploreFlags.entities.empty());
    north->flagPrices[kExplore] = 100.0f;
    ApplyThroughQuant(*Carried("SetExploreFlagAction", plant));
    ASSERT_EQ(FlagsObserver::Get()->exploreFlags.entities.size(), 1u);
    EXPECT_EQ(FlagsObserver::Get()->exploreFlags.entities[0]->Position().y, 4.0f);
    // The fear command is checked for being known to the factory and is not carried out here.
    EXPECT_NE(Game::UserActionFactory::instance->Find("SetFearFlagAction"), nullptr);
}

TEST_F(FlagOperationsTest, AMachineWithoutAPlayerCarriesTheSameActionTextsOutAlike)
{
    // The same stored actions, once on a machine without a current player
    // and once on the player's own: the same gold paid, the same orders.
    struct Outcome {
        float gold = 0.0f;
        float reward = 0.0f;
        float attackReward = 0.0f;
        // The floats are compared exactly. That works because the prizes are cut to whole gold,
        // which a float holds without error at this size.
        bool operator==(const Outcome&) const = default;
    };
    std::vector<Outcome> outcomes;
    // The run without a player has to come first, since nothing in the loop takes the current
    // player away again.
    for (const bool player : {false, true}) {
        if (player)
            MakeCurrentPlayer(north->Descriptor());
        // The gold is reset and a new target made for each run, so the second does not start from
        // what the first has left.
        north->SetGold(100.0f);
        xEntity::eEntity* target = Of("south");
        SetOrderFlagAction set;
        set.kingdom = north->Descriptor();
        set.entity = uint16_t(target->Id());
        set.kind = kAttack;
        set.prize = 30.2f;
        ApplyThroughQuant(*Carried("SetOrderFlagAction", set));
        set.prize = 45.9f;
        ApplyThroughQuant(*Carried("ChangeOrderAction", set));
        auto* holder = Game::Extender<OrderFlagHolder>(target);
        ASSERT_NE(holder, nullptr) << player;
        outcomes.push_back(
            {north->Gold(), holder->GetReward(*north), holder->flag.AttackReward(north->Descriptor()).reward});
    }
    // Comparing the runs with each other finds a difference between the machines; the fixed values
    // below would also catch both being wrong in the same way.
    EXPECT_EQ(outcomes[0], outcomes[1]);
    // 30.2 is paid as 30, and the change to 45.9 makes it 45 for another 15. That leaves 100 - 45
    // = 55 gold.
    EXPECT_EQ(outcomes[0], (Outcome{55.0f, 45.0f, 45.0f}));
}

TEST_F(FlagOperationsTest, AChangeHoldsItsRaiseBackUntilCarriedOutWhereItIsPaidOnce)
{
    // A flag's Price() follows the current kingdom and is 0 without one, so the price checks below
    // need north as the player.
    MakeCurrentPlayer(north->Descriptor());
    xEntity::eEntity* target = Of("south");
    Flag* flag = CreateOrderFlag(FlagOwner{north->Descriptor()}, target, kAttack);
    ASSERT_TRUE(PlaceReward(*north, *flag, 60.0f));
    flag->UpdatePrice();

    // The constructor already acts: 80.5 is cut to 80, of which 60 are paid, so the missing 20 are
    // reserved and the flag shows the new price before the action is carried out.
    ChangeOrderAction change(80.5f, target, north->Descriptor());
    EXPECT_EQ(change.reservation.amount, 20.0f);
    EXPECT_EQ(flag->Price(), 80.0f);
    // GetGold takes the reservation off, 40 - 20 = 20, while Gold reports the treasury itself.
    // Code that asks what may still be spent has to use the former.
    EXPECT_EQ(north->GetGold(0), 20.0f);  // held back
    EXPECT_EQ(north->Gold(), 40.0f);      // the treasury untouched
    // Meanwhile a raise beyond what is left reserves nothing.
    const ChangeOrderAction beyond(200.0f, target, north->Descriptor());
    // Reaching 200 takes far more than the 20 still free. The raise is refused as a whole: nothing
    // is reserved in part, and the price of the first change stays.
    EXPECT_EQ(beyond.reservation.amount, 0.0f);
    EXPECT_EQ(flag->Price(), 80.0f);
    // Every ordered comparison with NaN is false, so a check for "more than is left" would let
    // this prize through on its own.
    const ChangeOrderAction broken(std::nanf(""), target, north->Descriptor());
    EXPECT_EQ(broken.reservation.amount, 0.0f);
    EXPECT_EQ(flag->Price(), 80.0f);

    // The stored form carries the reservation; the carried action gives it
    // back before paying, so the raise is paid once.
    const std::string text = xTest::Written([&](auto& w) { change.Store(w); });
    const std::unique_ptr<Game::UserAction> carried = Carried("ChangeOrderAction", change);
    // Equal texts after loading and storing again show that no part of the stored action, the
    // reservation included, is lost on the way.
    EXPECT_EQ(xTest::Written([&](auto& w) { carried->Store(w); }), text);
    ApplyThroughQuant(*carried);
    EXPECT_EQ(flag->GetReward(*north), 80.0f);
    // The 20 held back are released and then paid, so the treasury goes from 40 to 20. With
    // nothing reserved any more, GetGold agrees with it; a reservation left standing would show as
    // 0 there.
    EXPECT_EQ(north->Gold(), 20.0f);
    EXPECT_EQ(north->GetGold(0), 20.0f);
    // These two hold no reservation, so they have nothing to give back. Their prizes are judged
    // again when they are carried out, and again neither gold nor reward nor price moves.
    for (const ChangeOrderAction* refused : {&beyond, &broken})
        ApplyThroughQuant(*Carried("ChangeOrderAction", *refused));
    EXPECT_EQ(flag->GetReward(*north), 80.0f);
    EXPECT_EQ(flag->Price(), 80.0f);
    EXPECT_EQ(north->Gold(), 20.0f);
    EXPECT_EQ(north->GetGold(0), 20.0f);

    // The recorder must exist before the next action is built, because the report comes from the
    // constructor and not from carrying the action out.
    ReportRecorder reports;
    const ChangeOrderAction lost(10.0f, nullptr, north->Descriptor());
    // The line is compared character by character, so the wording in the code cannot be changed
    // without changing it here.
    EXPECT_EQ(reports.lines, std::vector<std::string>{".\\Flags\\Actions\\ChangeOrderAction(39) : ooooh crap!!!!"});
    EXPECT_EQ(north->GetGold(0), 20.0f);
}

TEST_F(FlagOperationsTest, TheObserverListsTheFlagsFromTheirEvents)
{
    FlagsObserver* observer = FlagsObserver::Get();
    xEntity::eEntity* target = Of("south", {"orderflag"});
    const std::vector<xEntity::eEntity*> listed{target};
    // Creating the extender alone put the entity in the list: no order has been placed and the
    // test has sent no event yet.
    EXPECT_EQ(observer->orderFlags.entities, listed);
    // A start heard twice lists once; the end of one not listed, or of no
    // entity, changes nothing.
    const xEntity::eEntityEventData again(target);
    eEvent(EVENT_ORDER_FLAG_ACTIVE, &again).Send();
    const xEntity::eEntityEventData stranger(Of("south"));
    eEvent(EVENT_ORDER_FLAG_ENDED, &stranger).Send();
    eEvent(EVENT_ORDER_FLAG_ENDED).Send();
    EXPECT_EQ(observer->orderFlags.entities, listed);
    // The kinds have separate lists, and the order flag events must leave the others alone.
    EXPECT_TRUE(observer->fearFlags.entities.empty());

    // Its last order withdrawn, the flag leaves the list.
    ASSERT_TRUE(PlaceReward(*north, *GetFlag(target), 10.0f));
    // The flag was listed without any order before, so an empty order list does not by itself keep
    // it out. It is the withdrawal of the last order that ends it.
    ASSERT_TRUE(GetFlag(target)->RemoveOrder(north->Descriptor()));
    EXPECT_TRUE(observer->orderFlags.entities.empty());
}

// A plain test without a scene: making these extenders by name must not depend on one.
TEST(WorldCreatorsTest, EveryWorldExtenderNameMakesItsExtender)
{
    for (const char* name : {"motivationmodifier", "motivator", "ideath.unitdeath", "delayed_unit_upgrade",
                             "smart_spawn", "fearflag", "grave_extender", "rpgmodule", "orderflag",
                             "exploreflag", "flagview", "fogvisor"}) {
        // The extender made is never attached to an entity, so the unique_ptr deletes it. Null
        // would mean that no creator is registered under the name.
        std::unique_ptr<xEntity::eExtender> made(xEntity::eExtender::Create(name));
        EXPECT_NE(made, nullptr) << name;
    }
}

}  // namespace
