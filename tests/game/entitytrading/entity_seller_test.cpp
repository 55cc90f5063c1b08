// The seller's questions and queues: what may be bought with and without
// the current player's flag, order ids, production over quants, a wrecked
// building's pause, and cancelling an order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/priced_offer.h"
#include "base/room_pool.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "scene/entity/entity.h"
#include "rix/service.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "../support/log_capture.h"

namespace {

using namespace Game::Trading;

// Counts what its orders tell it; sold to others only (not available for
// the current player).
class CountedOffer : public PricedOffer {
public:
    CountedOffer(CommodityKind kind, const char* name, float seconds, bool forPlayer = true)
        : PricedOffer(kind, name, Game::Cost(10, 0)), forPlayer_(forPlayer)
    {
        productionTime.value = seconds;
    }
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override
    {
        return (!forCurrentPlayer || forPlayer_) && PricedOffer::IsAvailable(forCurrentPlayer, entity);
    }
    void OnOrderQueued(xEntity::eEntity*, xEntity::eEntity*) override { ++queued; }
    void OnOrderStarted(xEntity::eEntity*, xEntity::eEntity*) override { ++started; }
    void OnOrderCancelled() override { ++cancelled; }
    int queued = 0, started = 0, cancelled = 0;

private:
    bool forPlayer_;
};

// Counts its deliveries in a shared tally.
class TallyCallback : public CallbackClass<TallyCallback, TradeOrderCallback> {
public:
    static constexpr const char* kClassName = "TallyCallback";
    explicit TallyCallback(std::vector<std::string>* delivered) : delivered_(delivered) {}
    void Process(Commodity* commodity) override { delivered_->push_back(commodity ? commodity->id.value.str() : "-"); }

private:
    std::vector<std::string>* delivered_;
};

// Counts the copies alive and remembers where each was made.
class LiveCallback : public CallbackClass<LiveCallback, TradeOrderCallback> {
public:
    static constexpr const char* kClassName = "LiveCallback";
    LiveCallback(int* live, std::vector<const void*>* made) : live_(live), made_(made) { ++*live_; }
    LiveCallback(const LiveCallback& other) : CallbackClass(other), live_(other.live_), made_(other.made_)
    {
        ++*live_;
        made_->push_back(this);
    }
    ~LiveCallback() override { --*live_; }
    void Process(Commodity*) override {}

private:
    int* live_;
    std::vector<const void*>* made_;
};

// Runs its deed on delivery: it may change the seller's queues.
class DeedCallback : public CallbackClass<DeedCallback, TradeOrderCallback> {
public:
    static constexpr const char* kClassName = "DeedCallback";
    explicit DeedCallback(std::function<void()> deed) : deed_(std::move(deed)) {}
    void Process(Commodity*) override { deed_(); }

private:
    std::function<void()> deed_;
};

class EntitySellerTest : public testing::Test {
protected:
    EntitySellerTest()
    {
        market->RawId(xEntity::xRaw::eId("market"));
        shop.SetRawId("market");
        Game::Extender<Game::Health>(market)->SetValue(Utility::ValueBounds<float>(100, 0, 100), true);
        purse.SetUsed(0, true);
        purse.Set(0, 100);
    }
    CountedOffer& Offer(CommodityKind kind, const char* name, float seconds, bool forPlayer = true)
    {
        return static_cast<CountedOffer&>(shop.Add(std::make_unique<CountedOffer>(kind, name, seconds, forPlayer)));
    }
    string Order(const char* name, CommodityKind kind)
    {
        return seller->MakeTradeOrder(eTag(name), kind, purse, TallyCallback(&delivered), nullptr);
    }
    std::vector<std::string> Queued(CommodityKind kind) const
    {
        std::vector<std::string> ids;
        for (const TradeOrder& order : seller->Orders(kind))
            ids.push_back(order.id);
        return ids;
    }

    ExtenderScene scene;
    xEntity::eEntity* market = scene.Entity({"test_building", "entity_seller", "health"});
    // The catalogue's shop of the market type.
    Shop shop{nullptr};
    EntitySeller* seller = Game::Extender<EntitySeller>(market);
    Game::TreasureKeeper purse;
    std::vector<std::string> delivered;
};

TEST_F(EntitySellerTest, CanBuyAsksTheOfferOnlyWithTheFlag)
{
    Offer(kWeapon, "axe", 1.0f, false);
    Offer(kWeapon, "sword", 1.0f);
    Game::TreasureKeeper poor;
    poor.SetUsed(0, true);
    poor.Set(0, 5);
    EXPECT_TRUE(seller->CanBuy(eTag("axe"), kWeapon, purse, false)) << "not for the player, yet payable";
    EXPECT_FALSE(seller->CanBuy(eTag("axe"), kWeapon, purse, true));
    EXPECT_TRUE(seller->CanBuy(eTag("sword"), kWeapon, purse, true));
    EXPECT_FALSE(seller->CanBuy(eTag("sword"), kWeapon, poor, true));
    EXPECT_FALSE(seller->CanBuy(eTag("sword"), kWeapon, poor, false));
    EXPECT_FALSE(seller->CanBuy(eTag("mace"), kWeapon, purse, true)) << "the flag answers before the look-up";
    try {
        seller->CanBuy(eTag("mace"), kWeapon, purse, false);
        ADD_FAILURE() << "no error";
    } catch (const EntitySeller::ECommodityNotFound& error) {
        EXPECT_STREQ(error.what(), "Entity seller error. Can't find commodity mace");
        EXPECT_EQ(error.id, eTag("mace"));
    }
    EXPECT_THROW(seller->CanBuy(eTag("sword"), kRest, purse, false), EntitySeller::ECommodityNotFound)
        << "another kind's list";
}

TEST_F(EntitySellerTest, ListsFollowTheShopAndAMultiplayerGameAsksAnewWithoutTheFlag)
{
    CountedOffer& axe = Offer(kWeapon, "axe", 1.0f);
    const std::vector<Commodity*>& list = seller->GetOrders(kWeapon, true);
    ASSERT_EQ(list.size(), 1u);
    axe.isEnabled.value = false;
    EXPECT_EQ(seller->GetOrders(kWeapon, true).size(), 1u) << "clean: not asked again";
    EXPECT_EQ(seller->GetOrders(kWeapon, false).size(), 1u) << "single player: not asked again";
    Game::Multiplayer::SetInitialized(true);
    EXPECT_TRUE(seller->GetOrders(kWeapon, false).empty());
    Game::Multiplayer::SetInitialized(false);
    axe.isEnabled.value = true;
    seller->Quant(0.0f);
    EXPECT_EQ(&seller->GetOrders(kWeapon, true), &list) << "rebuilt in place";
    EXPECT_EQ(list.size(), 1u);
    shop.Clear();
    EXPECT_TRUE(seller->GetOrders(kWeapon, true).empty()) << "a change of the shop dirties the lists";
    EXPECT_TRUE(seller->GetOrders(CommodityKind(15), true).empty());
}

TEST_F(EntitySellerTest, OrderIdsNameTheBuildingTypeTwiceAndCount)
{
    Offer(kWeapon, "axe", 1.0f);
    EXPECT_EQ(Order("axe", kWeapon), "market_market_0");
    EXPECT_EQ(Order("axe", kWeapon), "market_market_1");
    EXPECT_EQ(seller->MakeOrderId(), "market_market_2");
    EXPECT_EQ(seller->OrderIndex(), 3);
    ASSERT_NE(seller->FindOrderById("market_market_1", kWeapon), nullptr);
    EXPECT_EQ(seller->FindOrderById("market_market_1", kWeapon)->id, "market_market_1");
    EXPECT_EQ(seller->FindOrderById("market_market_1", kRest), nullptr);
    EXPECT_EQ(seller->CountOrders(eTag("axe"), kWeapon), 2);
    EXPECT_EQ(seller->CountOrders(eTag("axe"), kRest), 0);
}

TEST_F(EntitySellerTest, ATenSecondOrderCompletesInTheTwentiethHalfSecondQuant)
{
    Offer(kWeapon, "axe", 10.0f);
    Offer(kRest, "bed", 0.0f);
    EventRecorder<TradeOrderProduced> produced(EntitySeller::kOrderProduced);
    Order("axe", kWeapon);
    seller->Quant(0.5f);
    ASSERT_EQ(seller->Orders(kWeapon).size(), 1u);
    EXPECT_FLOAT_EQ(seller->Orders(kWeapon).front().progress, 0.05f);
    for (int quant = 2; quant < 20; ++quant)
        seller->Quant(0.5f);
    EXPECT_EQ(seller->Orders(kWeapon).size(), 1u) << "19 quants";
    EXPECT_TRUE(delivered.empty());
    Order("bed", kRest);
    seller->Quant(0.5f);
    EXPECT_TRUE(seller->Orders(kWeapon).empty());
    EXPECT_TRUE(seller->Orders(kRest).empty()) << "no time: the first quant, beside the other kind";
    EXPECT_EQ(delivered, (std::vector<std::string>{"axe", "bed"}));
    ASSERT_EQ(produced.records.size(), 2u);
    EXPECT_EQ(produced.records[0].seller, market);
    EXPECT_EQ(produced.records[0].name, "axe");
    EXPECT_EQ(produced.records[0].type, kWeapon);
    EXPECT_EQ(produced.records[1].type, kRest);
}

TEST_F(EntitySellerTest, TheNextOrderOfAKindStartsWhenTheFrontCompletesAndAdvancesFromTheNextQuant)
{
    CountedOffer& axe = Offer(kWeapon, "axe", 1.0f);
    Order("axe", kWeapon);
    Order("axe", kWeapon);
    EXPECT_EQ(axe.queued, 2);
    EXPECT_EQ(axe.started, 1);
    seller->Quant(0.5f);
    EXPECT_FLOAT_EQ(seller->Orders(kWeapon)[1].progress, 0.0f) << "waits behind the front";
    seller->Quant(0.5f);
    ASSERT_EQ(seller->Orders(kWeapon).size(), 1u);
    EXPECT_EQ(axe.queued, 3);
    EXPECT_EQ(axe.started, 2);
    EXPECT_FLOAT_EQ(seller->Orders(kWeapon).front().progress, 0.0f);
    seller->Quant(0.5f);
    EXPECT_FLOAT_EQ(seller->Orders(kWeapon).front().progress, 0.5f);
}

TEST_F(EntitySellerTest, AWreckedBuildingPausesItsQueues)
{
    Offer(kWeapon, "axe", 1.0f);
    Order("axe", kWeapon);
    auto* health = Game::Extender<Game::Health>(market);
    health->SetValue(Utility::ValueBounds<float>(0, 0, 100), true);
    seller->Quant(0.5f);
    EXPECT_FLOAT_EQ(seller->Orders(kWeapon).front().progress, 0.0f);
    health->SetValue(Utility::ValueBounds<float>(1, 0, 100), true);
    seller->Quant(0.5f);
    EXPECT_FLOAT_EQ(seller->Orders(kWeapon).front().progress, 0.5f);
}

TEST_F(EntitySellerTest, CancellingTheMiddleOfThreeGivesBackWhatWasPaid)
{
    CountedOffer& axe = Offer(kWeapon, "axe", 1.0f);
    const string first = Order("axe", kWeapon), second = Order("axe", kWeapon), third = Order("axe", kWeapon);
    EXPECT_EQ(purse.Get(0), 70.0f);
    shop.SetPrice(axe, Game::Cost(25, 0));
    seller->CancelOrder(second, kWeapon);
    EXPECT_EQ(purse.Get(0), 80.0f) << "what was paid, not today's price";
    EXPECT_EQ(Queued(kWeapon), (std::vector<std::string>{first, third}));
    EXPECT_EQ(seller->OrdersMade(eTag("axe")), 2);
    EXPECT_EQ(axe.cancelled, 1);
    EXPECT_EQ(axe.started, 1) << "the queue's next is not started by a cancellation";
    seller->CancelOrder("market_market_9", kWeapon);
    seller->CancelOrder(first, kRest);
    EXPECT_EQ(Queued(kWeapon), (std::vector<std::string>{first, third}));
    EXPECT_EQ(purse.Get(0), 80.0f);
}

TEST_F(EntitySellerTest, OrdersOfNamesInTurnAreEachCountedForTheirOwnName)
{
    Offer(kWeapon, "axe", 1.0f);
    Offer(kWeapon, "sword", 1.0f);
    Offer(kRest, "bed", 1.0f);
    purse.Set(0, 1000);
    struct Step {
        const char* name;
        CommodityKind kind;
        int axes, swords, beds;
    } const steps[] = {
        {"axe", kWeapon, 1, 0, 0}, {"sword", kWeapon, 1, 1, 0}, {"sword", kWeapon, 1, 2, 0},
        {"axe", kWeapon, 2, 2, 0}, {"bed", kRest, 2, 2, 1},     {"axe", kWeapon, 3, 2, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_FALSE(Order(step.name, step.kind).empty());
        EXPECT_EQ(seller->OrdersMade(eTag("axe")), step.axes);
        EXPECT_EQ(seller->OrdersMade(eTag("sword")), step.swords);
        EXPECT_EQ(seller->OrdersMade(eTag("bed")), step.beds);
    }
    const string axe = Queued(kWeapon).front();
    seller->CancelOrder(axe, kWeapon);
    EXPECT_EQ(seller->OrdersMade(eTag("axe")), 2);
    Order("axe", kWeapon);
    EXPECT_EQ(seller->OrdersMade(eTag("axe")), 3) << "a cancellation and the next order meet in one count";
}

// The items of a stored seller's block read into another seller.
void LoadInto(EntitySeller& seller, const std::string& text)
{
    xTest::eTextReader in(text);
    for (auto item = in.reader.begin(); item != in.reader.end(); ++item)
        seller.LoadIt(item);
}

TEST_F(EntitySellerTest, AStoredSellerComesBackWithItsQueuesCountsAndNextId)
{
    RegisterCallbacks();
    Offer(kWeapon, "axe", 2.0f);
    Offer(kRest, "bed", 4.0f);
    xEntity::eEntity* hero = scene.Entity({});
    seller->MakeTradeOrder(eTag("axe"), kWeapon, purse, BuyWeaponOrderCallback(hero), nullptr);
    seller->MakeTradeOrder(eTag("bed"), kRest, purse, BuyRestOrderCallback(hero), nullptr);
    Order("axe", kWeapon);
    seller->Quant(0.5f);
    seller->CancelOrder("market_market_2", kWeapon);
    const std::string text = xTest::Written([&](auto& w) { seller->Store(w, nullptr); }, 4096);

    xEntity::eEntity* copy = scene.Entity({"test_building", "entity_seller"});
    copy->RawId(xEntity::xRaw::eId("market"));
    EntitySeller* back = Game::Extender<EntitySeller>(copy);
    LoadInto(*back, text);
    EXPECT_EQ(xTest::Written([&](auto& w) { back->Store(w, nullptr); }, 4096), text);
    EXPECT_EQ(back->MakeOrderId(), "market_market_3");
    ASSERT_EQ(back->Orders(kWeapon).size(), 1u);
    const TradeOrder& axe = back->Orders(kWeapon).front();
    EXPECT_EQ(axe.id, "market_market_0");
    EXPECT_FLOAT_EQ(axe.progress, 0.25f);
    EXPECT_EQ(axe.payer, purse.RegisteredId());
    EXPECT_EQ(axe.commodity, seller->GetOrder(eTag("axe"), kWeapon, false)) << "the shop of the type";
    ASSERT_NE(axe.callback, nullptr);
    EXPECT_EQ(static_cast<const OwnedCallback&>(*axe.callback).Owner(), hero);
    ASSERT_EQ(back->Orders(kRest).size(), 1u);
    EXPECT_EQ(back->OrdersMade(eTag("axe")), 1);
    EXPECT_EQ(back->OrdersMade(eTag("bed")), 1);
    // What was paid comes back with the order.
    shop.SetPrice(*seller->GetOrder(eTag("axe"), kWeapon, false), Game::Cost(40, 0));
    const float before = purse.Get(0);
    back->CancelOrder("market_market_0", kWeapon);
    EXPECT_EQ(purse.Get(0), before + 10.0f);
}

TEST_F(EntitySellerTest, AStoredOrderOfNoKindOrNoCallbackIsReadSafely)
{
    Offer(kWeapon, "axe", 1.0f);
    ReportRecorder reports;
    LoadInto(*seller, "{tradeorder \"axe\" \"swords\" 65535 {Progress 0.5}}\n"
                      "{tradeorder \"axe\" \"weapon\" 65535 {Progress 0.5} {\"callback rix serializing\" "
                      "{\"Callback name\" \"NULL\"}}}\n"
                      "{tradeorder \"bow\" \"weapon\" 4000 {\"Payer ID\" 7}}\n");
    EXPECT_EQ(reports.lines.size(), 1u);
    ASSERT_EQ(seller->Orders(kWeapon).size(), 2u);
    const TradeOrder& axe = seller->Orders(kWeapon)[0];
    EXPECT_EQ(axe.callback, nullptr);
    EXPECT_EQ(axe.buyer.Get(), nullptr);
    // Without a callback it completes all the same; the missing offer makes
    // no progress.
    seller->Quant(0.5f);
    ASSERT_EQ(seller->Orders(kWeapon).size(), 1u);
    EXPECT_EQ(seller->Orders(kWeapon)[0].commodity, nullptr);
    EXPECT_EQ(seller->Orders(kWeapon)[0].payer, 7u);
    seller->Quant(0.5f);
    EXPECT_FLOAT_EQ(seller->Orders(kWeapon)[0].progress, 0.0f);
}

}  // namespace

namespace {

bool CallEditor(EntitySeller* seller, const char* name)
{
    return xRix::xService::Call(seller, name, nullptr, static_cast<xRix::eArgs*>(nullptr), &typeid(void));
}

TEST_F(EntitySellerTest, TheEditorListsTheGoodsAndTheAllowedListsAndPlacesATestOrder)
{
    Offer(kWeapon, "axe", 1.0f);
    Offer(kWeapon, "club", 1.0f, false);
    seller->GetOrders(kWeapon, true);
    {
        xTest::eConsoleCapture console;
        ASSERT_TRUE(CallEditor(seller, "Enum all allowed commodities"));
        EXPECT_EQ(console.Lines(), (strings{"Commodity allowed : axe\n"}));
    }
    {
        xTest::eConsoleCapture console;
        ASSERT_TRUE(CallEditor(seller, "Enum commodities"));
        const strings lines = console.Lines();
        ASSERT_EQ(lines.size(), 1u + 15u + 2u);
        EXPECT_EQ(lines[0], "++++++++++++++++++++++++Goods for market ++++++++++++++++++++++++++++++\n");
        EXPECT_EQ(lines[1], "Commodity group units\n");
        EXPECT_EQ(lines[9], "Id: axe. Description: null commodity description\n");
        EXPECT_EQ(lines[10], "Id: club. Description: null commodity description\n");
    }
    ASSERT_TRUE(CallEditor(seller, "Test temporary actions"));
    EXPECT_TRUE(seller->Orders(kTemporaryAction).empty()) << "no action on offer";
    Offer(kTemporaryAction, "wolves", 0.0f);
    ASSERT_TRUE(CallEditor(seller, "Test temporary actions"));
    ASSERT_EQ(seller->Orders(kTemporaryAction).size(), 1u);
    EXPECT_STREQ(seller->Orders(kTemporaryAction).front().callback->ClassName(), "BuyTemporaryActionOrderCallback");
}

TEST_F(EntitySellerTest, AnOrdersCallbackCopyGoesWithTheOrderAndTheNextOrderTakesItsRoom)
{
    Offer(kWeapon, "axe", 1.0f);
    int live = 0;
    std::vector<const void*> made;
    const auto order = [&] { return seller->MakeTradeOrder(eTag("axe"), kWeapon, purse, LiveCallback(&live, &made), nullptr); };
    const string first = order();
    EXPECT_EQ(live, 1) << "the order's copy";
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(seller->Orders(kWeapon).front().callback.get(), made[0]);
    seller->Quant(1.0f);
    EXPECT_TRUE(seller->Orders(kWeapon).empty());
    EXPECT_EQ(live, 0) << "gone with the completed order";
    const string second = order();
    const string third = order();
    ASSERT_EQ(made.size(), 3u);
#if !defined(VARN_ROOMS_FROM_HEAP)
    EXPECT_EQ(made[1], made[0]) << "the room given back serves the next copy";
#endif
    EXPECT_NE(made[2], made[1]) << "a room holds one copy at a time";
    seller->CancelOrder(second, kWeapon);
    EXPECT_EQ(live, 1) << "gone with the cancelled order";
    seller->CancelOrder(third, kWeapon);
    EXPECT_EQ(live, 0);
    order();
    ASSERT_EQ(made.size(), 4u);
#if !defined(VARN_ROOMS_FROM_HEAP)
    EXPECT_EQ(made[3], made[2]) << "the last room given back";
#endif
    EXPECT_EQ(live, 1);
    seller->CancelOrder(seller->Orders(kWeapon).front().id, kWeapon);
    EXPECT_EQ(live, 0);
}

TEST_F(EntitySellerTest, AQuantWorksEveryKindWithOrdersAsItFindsThem)
{
    purse.Set(0, 1000);
    Offer(kWeapon, "axe", 1.0f);
    Offer(kRest, "bed", 2.0f);
    Offer(kEnchant, "glow", 2.0f);
    CountedOffer& peon = Offer(kUnits, "peon", 2.0f);
    // The axe's delivery places a bed: the same quant works the bed after it.
    seller->MakeTradeOrder(eTag("axe"), kWeapon, purse, DeedCallback([&] { Order("bed", kRest); }), nullptr);
    seller->Quant(1.0f);
    EXPECT_TRUE(seller->Orders(kWeapon).empty());
    ASSERT_EQ(seller->Orders(kRest).size(), 1u);
    EXPECT_FLOAT_EQ(seller->Orders(kRest).front().progress, 0.5f) << "placed by the delivery of a kind before it";
    // The first and the last kind, one of them queued as loaded, and a kind
    // emptied before.
    Order("glow", kEnchant);
    ASSERT_NE(seller->AddOrder(kUnits, {&peon, Game::TreasureKeeper::kUnregistered, "loaded"}), nullptr);
    Order("axe", kWeapon);
    seller->Quant(1.0f);
    EXPECT_EQ(delivered, (std::vector<std::string>{"axe", "bed"}));
    EXPECT_TRUE(seller->Orders(kRest).empty());
    EXPECT_FLOAT_EQ(seller->Orders(kUnits).front().progress, 0.5f);
    EXPECT_FLOAT_EQ(seller->Orders(kEnchant).front().progress, 0.5f);
    seller->CancelOrder("loaded", kUnits);
    seller->Quant(1.0f);
    EXPECT_TRUE(seller->Orders(kUnits).empty());
    EXPECT_TRUE(seller->Orders(kEnchant).empty());
    EXPECT_EQ(delivered, (std::vector<std::string>{"axe", "bed", "glow"}));
}

TEST_F(EntitySellerTest, ADeliveryThatChangesTheQueueLeavesTheOthersInIt)
{
    Offer(kWeapon, "axe", 1.0f);
    // The completed order cancels itself: the one behind it stays, not begun.
    const string first = seller->MakeTradeOrder(
        eTag("axe"), kWeapon, purse, DeedCallback([&] { seller->CancelOrder(seller->Orders(kWeapon).front().id, kWeapon); }),
        nullptr);
    const string second = Order("axe", kWeapon);
    seller->Quant(1.0f);
    EXPECT_EQ(Queued(kWeapon), (std::vector<std::string>{second}));
    EXPECT_FALSE(seller->Orders(kWeapon).front().started);
    EXPECT_EQ(purse.Get(0), 90.0f) << "the cancelled order was paid back";
    // The completed order places another: it leaves, the new one stays.
    seller->CancelOrder(second, kWeapon);
    const string third =
        seller->MakeTradeOrder(eTag("axe"), kWeapon, purse, DeedCallback([&] { Order("axe", kWeapon); }), nullptr);
    seller->Quant(1.0f);
    ASSERT_EQ(seller->Orders(kWeapon).size(), 1u);
    EXPECT_NE(seller->Orders(kWeapon).front().id, third);
    EXPECT_TRUE(seller->Orders(kWeapon).front().started);
}

}  // namespace
