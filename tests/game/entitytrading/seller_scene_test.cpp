// A market of the north in a headless scene: its shop read from the global
// trading file and changed by a mission block, a hero's rest orders paid
// from his purse, produced over quants one after the other, one cancelled
// and refunded, and the seller's save read back to the same text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "game/buildings/buildings_building.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_price_list.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/entitytrading/entitytrading_service_callbacks.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_global.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_unit.h"
#include "io/repository.h"
#include "support/sdl_text.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace Game::Trading;

// The test writes this file under "d" in its temporary folder and mounts "d" at "/", so
// "d/set/trading/shops.set" on disk and this path name the same file.
constexpr const char* kPath = "/set/trading/shops.set";

// The constructor makes no scene. The test does that itself once the trading file is written and
// mounted, because a starting scene reads that file.
class SellerSceneTest : public RepositoryTest {
protected:
    SellerSceneTest() { GlobalDestroy("mod"); }
    ~SellerSceneTest() override { scene.reset(); }

    // The mission block's items as the scene's shops read them.
    void LoadMission(const std::string& text)
    {
        // The text is parsed as a list of top-level items and handed to the shops one item at a
        // time, so a single string can carry the type and several shop blocks.
        xTest::eTextReader in(text);
        for (auto item = in.reader.begin(); item != in.reader.end(); ++item)
            shops->LoadIt(item);
    }
    // A market of the north, spawned once its type is set.
    xEntity::eEntity* Market()
    {
        // The false leaves the entity unspawned, so its type, its homeland and its cash machine
        // are all in place when Spawn runs and the seller looks for its shop.
        xEntity::eEntity* market = scene->Entity({"test_building", "entity_seller", "test_nationality"}, false);
        market->RawId(xEntity::xRaw::eId("market"));
        Homeland(market, "north");
        Game::Extender<Game::Building>(market)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        market->Spawn();
        return market;
    }
    // Gives a seller's save as plain text, so that two sellers can be compared by comparing
    // strings.
    static std::string Stored(const EntitySeller& seller)
    {
        return xTest::Written([&](auto& w) { seller.Store(w, nullptr); }, 4096);
    }

    std::unique_ptr<ExtenderScene> scene;
    // Borrowed from Shops::Get() and null until the test has made its scene.
    Shops* shops = nullptr;
};

TEST_F(SellerSceneTest, AHeroBuysRestsThatAreProducedInTurnAndTheSaveReadsBack)
{
    RegisterCallbacks();
    // An empty file gives the starting scene something to open without bringing in shops, so the
    // market added below is the one shop there.
    Write("d/set/trading/shops.set", "");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    scene = std::make_unique<ExtenderScene>();
    shops = Shops::Get();
    ASSERT_TRUE(shops);

    // The global file: an inn of 10 s and a camp of 1 s, priced as the
    // catalogue's editor sets them.
    ASSERT_TRUE(shops->AddShop("market"));
    // This pointer and the two offers below hold until the global file is loaded again, since a
    // load replaces the shops and their offers.
    Shop* shop = shops->FindShop("market");
    auto* inn = CommodityCast<CommodityRest>(shop->GetPriceList(kRest).Item_New("inn"));
    auto* camp = CommodityCast<CommodityRest>(shop->GetPriceList(kRest).Item_New("camp"));
    ASSERT_TRUE(inn && camp);
    inn->restingTime.value = inn->healingTime.value = 10.0f;
    camp->restingTime.value = camp->healingTime.value = 1.0f;
    shop->SetPrice(*inn, Game::Cost(10, 0));
    shop->SetPrice(*camp, Game::Cost(4, 0));
    // Saving and loading at once makes the rest of the test run on what the file keeps, not on the
    // objects set up above. The inn and camp pointers must not be used from here on.
    SaveGlobalTradingSettings(*shops, kPath);
    LoadGlobalTradingSettings(*shops, kPath);
    // The mission makes the inn's rest 2 s.
    LoadMission("{type \"Mission\"}"
                "{shop \"nowhere\" {price_list \"rest\" {commodity \"inn\" {resting_time {value 7}}}}}"
                "{shop \"market\" {price_list \"rest\" {commodity \"inn\" {resting_time {value 2}} {healing_time {value 2}}}}}");
    // Looked up again because the load replaced the shop. The mission's block for "nowhere"
    // matches no shop, and its 7 s must not reach the market's inn, which the steps below expect
    // to take 2 s.
    shop = shops->FindShop("market");
    ASSERT_NE(shop, nullptr);
    // The prices came back with the file.
    for (const auto& [name, price] : {std::pair{"inn", 10.0f}, std::pair{"camp", 4.0f}}) {
        const Commodity* offer = shop->FindCommodity(kRest, eTag(name));
        ASSERT_NE(offer, nullptr) << name;
        EXPECT_EQ(offer->cost.value.Get(0), price) << name;
        EXPECT_TRUE(offer->cost.value.IsUsed(0)) << name;
    }

    // Set up before the market is made, because the report about the missing door point is written
    // while the seller spawns.
    ReportRecorder reports;
    xEntity::eEntity* market = Market();
    EntitySeller* seller = Game::Extender<EntitySeller>(market);
    ASSERT_NE(seller, nullptr);
    EXPECT_EQ(seller->GetShop(), shop);
    ASSERT_EQ(reports.lines.size(), 1u) << "no door point";
    EXPECT_NE(reports.lines[0].find("Entity seller"), std::string::npos) << reports.lines[0];

    xEntity::eEntity* hero = scene->Entity({"test_unit", "health", "test_nationality"});
    Homeland(hero, "north");
    Game::Extender<Game::Health>(hero)->SetValue(Utility::ValueBounds<float>(50, 0, 100), true);
    Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 0.0f);
    card.keeper.Set(0, 100.0f);
    Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(card);
    // A reference into the unit's own card, not a copy, so payments and refunds made through the
    // seller can be read here directly. It is taken after the card is set on the unit.
    Game::TreasureKeeper& purse = Game::Extender<Game::Unit>(hero)->personalCard.keeper;
    const auto buy = [&](const char* name) {
        return seller->MakeTradeOrder(eTag(name), kRest, purse, BuyRestOrderCallback(hero), hero);
    };
    EXPECT_TRUE(seller->CanBuy(eTag("inn"), kRest, purse, true));
    // The three calls run from left to right, which gives the orders the numbers 0, 1 and 2 and
    // the queue the order inn, camp, inn.
    const string first = buy("inn"), second = buy("camp"), third = buy("inn");
    EXPECT_EQ(first, "market_market_0");
    EXPECT_EQ(third, "market_market_2");
    // Orders are paid when they are placed, not when they are produced: 100 - 10 - 4 - 10 = 76.
    EXPECT_EQ(purse.Get(0), 76.0f);

    // Cancelling the last inn gives back its full price, 76 + 10 = 86, and leaves one inn and the
    // camp in the queue.
    seller->CancelOrder(third, kRest);
    EXPECT_EQ(purse.Get(0), 86.0f);
    EXPECT_EQ(seller->OrdersMade(eTag("inn")), 1);

    EventRecorder<TradeOrderProduced> produced(EntitySeller::kOrderProduced);
    // Three steps of 500 ms make 1.5 s. Had the inn kept the 10 s of the global file, the fourth
    // step would not finish it either.
    for (int quant = 0; quant < 3; ++quant)
        scene->Step(500);
    EXPECT_TRUE(produced.records.empty()) << "1.5 s of the inn's 2 s";
    // The fourth step reaches 2 s. The inn leaves the queue, and the camp, which has gained no
    // time while it waited behind, moves to the front.
    scene->Step(500);
    ASSERT_EQ(produced.records.size(), 1u);
    EXPECT_EQ(produced.records[0].name, "inn");
    EXPECT_EQ(produced.records[0].seller, market);
    ASSERT_EQ(seller->Orders(kRest).size(), 1u);
    EXPECT_EQ(seller->Orders(kRest).front().id, second);
    scene->Step(500);
    EXPECT_EQ(produced.records.size(), 1u) << "the camp waits half its second";

    // The save of the seller with the camp half made.
    const std::string text = Stored(*seller);
    // A second market of the same type finds the same shop, so the saved order can find its camp
    // offer there. The first market stays in the scene and goes on producing.
    xEntity::eEntity* again = Market();
    EntitySeller* back = Game::Extender<EntitySeller>(again);
    xTest::eTextReader in(text);
    for (auto item = in.reader.begin(); item != in.reader.end(); ++item)
        back->LoadIt(item);
    // Storing the loaded seller must give the same text, which covers the waiting order and the
    // half second already spent on it.
    EXPECT_EQ(Stored(*back), text);
    // The order counter is part of the save. Numbers 0 to 2 were given out, and the cancelled
    // number 2 is not used again, so the next one is 3.
    EXPECT_EQ(back->MakeOrderId(), "market_market_3");

    // Both sellers hold a camp with 0.5 s left and both belong to the scene, so this one step
    // finishes the two. With the inn that makes three records.
    scene->Step(500);
    ASSERT_EQ(produced.records.size(), 3u) << "both camps";
    EXPECT_EQ(produced.records[1].name, "camp");
    EXPECT_TRUE(seller->Orders(kRest).empty());
    EXPECT_TRUE(back->Orders(kRest).empty());
}

}  // namespace
