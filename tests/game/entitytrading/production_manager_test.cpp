// The production queues of two guilds of the north: requests paid when
// queued, at most four a queue, an invention once per payer, the fronts
// started and retired quant by quant, temporary actions that wait for the
// action they granted, removal, and the queues stored and loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_production_manager.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/inventions/console_lines.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/priced_offer.h"

namespace {

using Game::ProductionEventData;
using Game::ProductionManager;
using Game::ProductionOrderRequest;
using Game::ProductionQueuedData;
using namespace Game::Trading;

// Both sellers belong to the north, whose treasury starts with 100 and pays under the number kept
// in purse. Only guild gets a shop: a knight for 10, steel for 20 and a power for 5. Tests queue
// requests through the manager, move time with scene.Step, and compare the queue, the treasury and
// the three event recorders.
class ProductionManagerTest : public testing::Test {
protected:
    ProductionManagerTest()
    {
        north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        north->Set(0, 100.0f);
        // A request names its payer by this registered number and not by a pointer, which is why
        // the tests can also pass a number that belongs to nobody.
        purse = int32_t(north->RegisteredId());
        for (xEntity::eEntity* seller : {guild, other})
            Homeland(seller, "north");
        shop = std::make_unique<Shop>(guild);
        shop->Add(PricedOffer::Make(kUnits, "knight", Game::Cost(10.0f, 0.0f)));
        shop->Add(PricedOffer::Make(kInventions, "steel", Game::Cost(20.0f, 0.0f)));
        shop->Add(PricedOffer::Make(kTemporaryAction, "power", Game::Cost(5.0f, 0.0f)));
        // Drops whatever the setup printed, so that TakeLines gives a test its own messages alone.
        console.Clear();
    }

    static ProductionManager& Production() { return *ProductionManager::Get(); }
    // Requests and events carry the seller as a 16-bit id, so the entity's id is narrowed once
    // here.
    static uint16_t Id(const xEntity::eEntity* entity) { return uint16_t(entity->Id()); }
    // Lists the queue from front to back and adds "+" to a started request, so one comparison
    // checks both order and state. A seller without a queue gives an empty list.
    std::vector<std::string> Uids(const xEntity::eEntity* seller) const
    {
        std::vector<std::string> uids;
        if (const ProductionManager::Queue* queue = Production().GetQueue(seller))
            for (const auto& request : *queue)
                uids.push_back(request->Uid() + (request->IsStarted() ? "+" : ""));
        return uids;
    }
    // The same for recorded events, in the order they were sent and without the start mark.
    static std::vector<std::string> Uids(const std::vector<ProductionEventData>& records)
    {
        std::vector<std::string> uids;
        for (const ProductionEventData& record : records)
            uids.push_back(record.uid);
        return uids;
    }
    static std::string Stored()
    {
        return xTest::Written([](xIo::xSdl::eWriter& writer) { Production().Store(writer, nullptr); }, 4096);
    }
    // Passes each top-level item to the manager as a loader would. It clears nothing first, so a
    // test that wants a fresh state calls Destroy before it.
    static void Load(const std::string& text)
    {
        xTest::eTextReader in(text);
        for (auto item = in.reader.begin(); item != in.reader.end(); ++item)
            Production().LoadIt(item);
    }
    Game::TemporaryActionHolder* Holder()
    {
        // The cast relies on the extender name creating exactly this type. Each call asks for a
        // creation, so a test calls it once and keeps the pointer.
        return static_cast<Game::TemporaryActionHolder*>(guild->ExtenderCreate("temporary_action_holder"));
    }

    // Must stay the first member: the initialisers of guild and other use it, and as the first
    // built it is the last destroyed.
    ExtenderScene scene;
    xTest::eConsoleCapture console;
    xEntity::eEntity* guild = scene.Entity({"test_building", "entity_seller", "test_nationality"});
    xEntity::eEntity* other = scene.Entity({"test_building", "entity_seller", "test_nationality"});
    std::unique_ptr<Shop> shop;
    Game::Kingdom* north = nullptr;
    int32_t purse = 0;
    // The recorders listen from the construction of the fixture, so their counts cover everything
    // a test does.
    EventRecorder<ProductionQueuedData> queued{ProductionManager::kQueued};
    EventRecorder<ProductionEventData> retired{ProductionManager::kRetired};
    EventRecorder<ProductionEventData> removed{ProductionManager::kRemoved};
};

TEST_F(ProductionManagerTest, AFullQueueRefusesTheFifthRequestBeforeAnythingIsPaid)
{
    // Four knights at 10 each take the treasury from 100 to 60. Asking with CanAddRecruit takes
    // nothing.
    for (const char* uid : {"r1", "r2", "r3", "r4"}) {
        EXPECT_TRUE(Production().CanAddRecruit(Id(guild), eTag("knight"), purse)) << uid;
        EXPECT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, uid));
    }
    EXPECT_EQ(north->Get(0), 60.0f);
    ASSERT_EQ(queued.records.size(), 4u);
    EXPECT_EQ(queued.records.back().queue, Production().GetQueue(guild));
    EXPECT_EQ(queued.records.back().seller, Id(guild));

    // 60 is left and a knight costs 10, so it is the length of the queue that refuses the fifth
    // and not the purse.
    EXPECT_FALSE(Production().CanAddRecruit(Id(guild), eTag("knight"), purse));
    EXPECT_FALSE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r5"));
    EXPECT_EQ(north->Get(0), 60.0f);
    EXPECT_EQ(queued.records.size(), 4u);
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
    EXPECT_EQ(Production().FindRequest("r5"), nullptr);
    // An accepted and paid request keeps its price and the id of the seller's order.
    EXPECT_EQ(Production().FindRequest("r3")->Price(), 10.0f);
    EXPECT_FALSE(Production().FindRequest("r3")->TradeOrder().empty());
}

TEST_F(ProductionManagerTest, AnInventionStandsOnceForAPayerWhileAHeroMayStandAgain)
{
    // A second payer with its own registered number, to show that the rule on inventions looks at
    // who pays.
    Game::TreasureKeeper treasurer;
    treasurer.SetUsed(0, true);
    treasurer.Set(0, 50.0f);
    const int32_t second = int32_t(treasurer.RegisteredId());

    // The capital letter is deliberate: the id matches the offer "steel" and the invention's name
    // is kept in lower case.
    ASSERT_TRUE(Production().AddInvention("Steel", Id(guild), purse, "i1"));
    EXPECT_EQ(Production().FindRequest("i1")->CommodityId(), eTag("steel"));
    EXPECT_EQ(Production().FindRequest("i1")->InventionName(), "steel");
    EXPECT_FALSE(Production().CanAddInvention("steel", Id(guild), purse));
    // The same invention in the same queue is open to another payer.
    EXPECT_TRUE(Production().CanAddInvention("steel", Id(guild), second));

    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r1"));
    EXPECT_TRUE(Production().CanAddRecruit(Id(guild), eTag("knight"), purse));
    // 100 less 20 for the steel and 10 for the knight. The checks in between cost nothing.
    EXPECT_EQ(north->Get(0), 70.0f);
}

TEST_F(ProductionManagerTest, ARequestWithoutOrderIsRetiredInTheQuantItStartsAndOnlyOneAQuant)
{
    north->Set(0, 5.0f);  // a knight costs 10
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "poor"));
    // No keeper is registered under 12345. The request is still queued, and only the poor payer's
    // one prints a line.
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), 12345, "nobody"));
    EXPECT_EQ(TakeLines(console), (strings{"Can't buy knight"}));
    EXPECT_EQ(north->Get(0), 5.0f);
    // An empty order id marks a request that was queued without being paid.
    EXPECT_TRUE(Production().FindRequest("poor")->TradeOrder().empty());
    EXPECT_EQ(queued.records.size(), 2u);

    // Having no order to wait for, "poor" starts and retires in this one quant. "nobody" then
    // moves up and is started, but although it is already at 100 it has to wait for the next
    // quant.
    scene.Step(100);
    EXPECT_EQ(Uids(retired.records), (std::vector<std::string>{"poor"}));
    EXPECT_EQ(retired.records[0].seller, Id(guild));
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"nobody+"}));
    EXPECT_EQ(Production().FindRequest("nobody")->Progress(), 100.0f);
    scene.Step(100);
    EXPECT_EQ(Uids(retired.records), (std::vector<std::string>{"poor", "nobody"}));
    EXPECT_TRUE(Uids(guild).empty());
}

TEST_F(ProductionManagerTest, ATemporaryActionWaitsForTheActionItGrantedToRunOut)
{
    // No keeper under the purse: no order, so only the action is waited for.
    ASSERT_TRUE(Production().AddTemporaryAction("Power", Id(guild), 12345, "t1"));
    // The treasury holds 100 and a power costs 5, so the refusal has nothing to do with money.
    EXPECT_FALSE(Production().AddTemporaryAction("power", Id(guild), purse, "t2"))
        << "its order would be delivered to a busy holder";
    Game::TemporaryActionHolder* holder = Holder();
    // t1 has no order that could grant the action, so the test grants it by hand, for two seconds.
    ASSERT_TRUE(holder->AddTemporaryAction(eTag("power"), 2.0f, 1));

    // Ten quants of 100 ms are one second of the two, hence a progress of about 50. The tolerance
    // takes up the rounding of the summed steps.
    for (int i = 0; i < 10; ++i)
        scene.Step(100);
    const ProductionOrderRequest* request = Production().FindRequest("t1");
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->IsStarted());
    EXPECT_NEAR(request->Progress(), 50.0f, 0.01f);
    // 2.2 seconds in all, which leaves time for the action to run out and for the queue to notice
    // it.
    for (int i = 0; i < 12; ++i)
        scene.Step(100);
    EXPECT_EQ(Uids(retired.records), (std::vector<std::string>{"t1"}));

    // A duration of zero is the edge case for progress, which is a share of the duration: the
    // request must report 0 and stay unfinished.
    ASSERT_TRUE(holder->AddTemporaryAction(eTag("power"), 0.0f, 1));
    // Built directly and not queued, so its answers come from the seller's holder alone.
    ProductionOrderRequest waiting(ProductionOrderRequest::kTemporaryAction, kTemporaryAction, eTag("power"),
                                   Id(guild), 12345, "t4");
    EXPECT_EQ(waiting.Progress(), 0.0f);
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_FALSE(Production().AddTemporaryAction("power", Id(guild), purse, "t5")) << "the holder is busy";
    // Neither the refused requests nor the one without a keeper touched the treasury.
    EXPECT_EQ(north->Get(0), 100.0f);
}

TEST_F(ProductionManagerTest, RemovingARequestNamesItsUidAndAnUnknownUidChangesNothing)
{
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r1"));
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r2"));
    // Starts r1. A request with an order is still in the queue after this quant, unlike one
    // without an order, so it can be removed below.
    scene.Step(100);
    // An unknown uid returns false and sends no event.
    EXPECT_FALSE(Production().RemoveRequest("r9"));
    EXPECT_TRUE(removed.records.empty());

    EXPECT_TRUE(Production().RemoveRequest("r1"));
    ASSERT_EQ(Uids(removed.records), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(removed.records[0].seller, Id(guild));
    // The event carries the seller and its queue, so a listener need not search for them.
    EXPECT_EQ(removed.records[0].queue, Production().GetQueue(guild));
    // Removing the front does not start the next request by itself; that happens in the following
    // quant.
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"r2"}));
    scene.Step(100);
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"r2+"}));
}

TEST_F(ProductionManagerTest, ARequestRetiresInTheQuantAfterTheSellerDeliveredAndARemovedOneIsRefunded)
{
    // Set before the requests are made. Half a second is four quants of 125 ms, so each quant adds
    // 25 to the progress.
    shop->GetPriceList(kUnits)[0].productionTime.value = 0.5f;
    EntitySeller* seller = Game::Extender<EntitySeller>(guild);
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r1"));
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r2"));
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r3"));
    EXPECT_EQ(north->Get(0), 70.0f);
    EventRecorder<TradeOrderProduced> produced(EntitySeller::kOrderProduced);

    // The queues go before the entities: the quant in which the seller
    // delivers still sees the order, the next one retires it.
    int quants = 0;
    // The limit of 20 makes a seller that never delivers fail the test instead of hanging it.
    while (produced.records.empty() && quants < 20) {
        scene.Step(125);
        ++quants;
        if (produced.records.empty()) {
            EXPECT_EQ(Production().FindRequest("r1")->Progress(), 25.0f * float(quants)) << quants;
        }
    }
    EXPECT_EQ(quants, 4);
    // The seller has delivered, but the queue ran earlier in this quant: the request is done and
    // still stands in front.
    EXPECT_TRUE(retired.records.empty());
    EXPECT_TRUE(Production().FindRequest("r1")->IsDone());
    EXPECT_EQ(Production().FindRequest("r1")->Progress(), 100.0f);
    // The delivered order has left the seller, while those of r2 and r3 remain.
    EXPECT_EQ(seller->Orders(kUnits).size(), 2u);
    // This quant both retires r1 and starts r2, so the removals below meet one started and one
    // waiting request.
    scene.Step(125);
    EXPECT_EQ(Uids(retired.records), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"r2+", "r3"}));
    EXPECT_EQ(produced.records.size(), 1u);

    // The one in work and the one waiting both give back what was paid.
    EXPECT_TRUE(Production().RemoveRequest("r2"));
    // 70 and the 10 of r2 make 80, and r3 brings it to 90. The 10 spent on the delivered r1 stays
    // spent.
    EXPECT_EQ(north->Get(0), 80.0f);
    EXPECT_TRUE(Production().RemoveRequest("r3"));
    EXPECT_EQ(north->Get(0), 90.0f);
    EXPECT_TRUE(seller->Orders(kUnits).empty());
    EXPECT_EQ(Uids(removed.records), (std::vector<std::string>{"r2", "r3"}));
    // A retired request is gone: nothing is given back twice.
    EXPECT_FALSE(Production().RemoveRequest("r1"));
    EXPECT_EQ(north->Get(0), 90.0f);
    // 1.25 seconds would be enough for both removed knights at half a second each, so an unchanged
    // count proves that their orders are gone.
    for (int i = 0; i < 10; ++i)
        scene.Step(125);
    EXPECT_EQ(produced.records.size(), 1u);
}

TEST_F(ProductionManagerTest, TwoQueuesComeBackInTheirOrderWithTheirFrontsStarted)
{
    ASSERT_TRUE(Production().AddRecruit(Id(guild), eTag("knight"), purse, "r1"));
    ASSERT_TRUE(Production().AddInvention("steel", Id(guild), purse, "i1"));
    ASSERT_TRUE(Production().AddRecruit(Id(other), eTag("knight"), 12345, "o1"));
    ASSERT_TRUE(Production().AddRecruit(Id(other), eTag("knight"), 12345, "o2"));
    // Started by hand: a quant would also retire o1, which has no order, and would start r1 as
    // well.
    Production().FindRequest("o1")->Start();
    const std::string text = Stored();
    // Taken before Destroy, so the comparison below shows that neither dropping the requests nor
    // loading them moves money.
    const float money = north->Get(0);

    Production().Destroy();
    EXPECT_EQ(Production().FindRequest("r1"), nullptr);
    Load(text);
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"r1", "i1"}));
    EXPECT_EQ(Uids(other), (std::vector<std::string>{"o1+", "o2"}));
    EXPECT_EQ(north->Get(0), money) << "loading pays nothing";
    // Storing the loaded queues gives the same text, which also covers fields that the uids do not
    // show.
    EXPECT_EQ(Stored(), text);
    // The four events are those of the four requests added above.
    EXPECT_EQ(queued.records.size(), 4u) << "a load announces nothing";
}

TEST_F(ProductionManagerTest, ARequestStoresItsKeysInOrderAndReadsThemInAny)
{
    ProductionOrderRequest request;
    // The keys stand out of order, "color" is not a key of a request and has to be passed over,
    // and the seller is written in hexadecimal.
    xTest::eTextReader in("{uid \"u7\"} {purse -3} {started 1} {commodity_id \"Steel\"} {color 5} {seller 0x1a}"
                          " {type \"invent\"} {commodity_type \"inventions\"} {trade_order \"o_1\"}");
    request.Load(in.reader);
    EXPECT_EQ(request.Type(), ProductionOrderRequest::kInvent);
    EXPECT_EQ(request.Kind(), kInventions);
    EXPECT_EQ(request.SellerId(), 0x1a);
    // A negative purse number survives reading.
    EXPECT_EQ(request.Purse(), -3);
    EXPECT_EQ(request.CommodityId(), eTag("steel"));
    EXPECT_TRUE(request.IsStarted());
    const std::string text =
        xTest::Written([&](xIo::xSdl::eWriter& writer) { request.Store(writer); });
    const std::vector<const char*> keys = {"type", "started", "seller", "commodity_type", "commodity_id",
                                           "purse", "trade_order", "uid"};
    size_t at = 0;
    for (const char* key : keys) {
        // Each search begins at the previous hit, so a key written too early is not found. The
        // brace and the space keep "type" from matching inside "commodity_type".
        const size_t found = text.find(std::string("{") + key + " ", at);
        ASSERT_NE(found, std::string::npos) << key << " in " << text;
        at = found;
    }
    // The seller is written back in the hexadecimal form it was read in.
    EXPECT_NE(text.find("0x1a"), std::string::npos) << text;
}

TEST_F(ProductionManagerTest, AStoredOrderOfAnUnknownKindOrPastAFullQueueIsReportedAndDropped)
{
    // Builds one stored order under the seller's number. Purse and trade order are left out, so
    // these requests are read without them.
    const auto order = [](const xEntity::eEntity* seller, const char* uid, const char* kind) {
        return "{order " + std::to_string(int(seller->Id())) + " {type \"recruit\"} {commodity_type \"" + kind +
               "\"} {commodity_id \"knight\"} {uid \"" + uid + "\"}}";
    };
    // "b" has an unknown kind and takes no place, so a, c, d and e fill the four places. "f" would
    // be the fifth, and "g" names a seller that does not exist.
    Load(order(guild, "a", "units") + order(guild, "b", "swords") + order(guild, "c", "units") +
         order(guild, "d", "units") + order(guild, "e", "units") + order(guild, "f", "units") +
         "{order 65535 {uid \"g\"}}");
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_EQ(TakeLines(console),
              (strings{"Production order b names an unknown type or commodity type. Order ignored",
                       "Production order f has no building or a full queue. Order ignored",
                       "Production order g has no building or a full queue. Order ignored"}));
    // Loaded requests are not announced, whether kept or dropped.
    EXPECT_TRUE(queued.records.empty());
}

}  // namespace
