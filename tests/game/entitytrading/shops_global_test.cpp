// The scene's catalogue of shops: the global trading file read at the
// scene's start and written from editor mode, the shops made for selling
// types and removed for the others, what the file keeps of the offers,
// and the validation check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/global_module.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_price_list.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_global.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/entitytrading/entitytrading_temporary_action_commodity.h"
#include "game/extenders/extenders_extender.h"
#include "io/repository.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace Game::Trading;
using Strings = std::vector<std::string>;

// Reached through the mount of "d" at "/", so it is the same file that the tests write as
// "d/set/trading/shops.set".
constexpr const char* kPath = "/set/trading/shops.set";

// Building descriptions under "d" mounted at "/": a market and a tavern
// that sell, a farm that does not; the scene starts once the test has
// written what it needs.
class ShopsGlobalTest : public RepositoryTest {
protected:
    ShopsGlobalTest()
    {
        GlobalDestroy("mod");
        // A type counts as selling when its description has the entity_seller extender. The farm's
        // description lacks it, so the farm stands for a type that exists but sells nothing.
        Write("d/entity/buildings/market/market.def", "{entity {constrain zero}} {entity_seller}");
        Write("d/entity/buildings/tavern/tavern.def", "{entity {constrain zero}} {entity_seller}");
        Write("d/entity/buildings/farm/farm.def", "{entity {constrain zero}}");
    }
    ~ShopsGlobalTest() override
    {
        scene.reset();
        // The switch is global. It is put back here and not in the test that turns it off, so that
        // it is also restored when that test stops at a failed check.
        Game::vhHeavyOpAllowed = true;
    }

    // Mounts the folder before it makes the scene, because the scene reads the trading file as it
    // starts. A file meant for that first read has to be written before this call.
    void Start()
    {
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
        shops = Shops::Get();
    }
    // The shops' names in their order.
    Strings Names() const
    {
        Strings names;
        for (int i = 0; i < shops->Size(); ++i)
            names.push_back(shops->ShopAt(i).Tag().str());
        return names;
    }
    // Reads the stored text itself and not the shops, so a test can compare the file letter by
    // letter.
    std::string File() const { return Read(xIo::eResourceName(kPath)); }
    // A market built from its description and spawned: its seller.
    EntitySeller* SpawnMarket()
    {
        auto* building = new xEntity::eEntity;
        // Builds the market from the description written by the constructor, which is where its
        // seller comes from. The entity is registered with the scene before it is spawned.
        building->MakeInstance(xEntity::xRaw::eId("market").Entity(), 0);
        scene->scene.RegisterEntity(building, true);
        building->Spawn();
        return Game::Extender<EntitySeller>(building);
    }

    std::unique_ptr<ExtenderScene> scene;
    // Null until Start() has made the scene.
    Shops* shops = nullptr;
};

TEST_F(ShopsGlobalTest, TheSceneStartReadsTheGlobalFile)
{
    Write("d/set/trading/shops.set",
          "{\"market\" {entity_id market} {rest {\"inn\" {\"Healing time\" 12}} {\"camp\"}}}\n"
          "{\"guild\" {entity_id guild}}\n");
    // Opened before Start(), because the lines about the loading are written while the scene is
    // being made.
    xTest::eConsoleCapture console;
    Start();
    ASSERT_TRUE(shops);
    // The shops keep the order of the file. The guild gets its shop although no building
    // description exists for it, since reading does not check the types.
    EXPECT_EQ(Names(), (Strings{"market", "guild"}));
    // The name is asked for with a capital letter, while the file has "market": the search ignores
    // case.
    const PriceListBase& rests = shops->FindShop("Market")->GetPriceList(kRest);
    ASSERT_EQ(rests.Size(), 2u);
    EXPECT_EQ(static_cast<const CommodityRest&>(rests[0]).healingTime.value, 12.0f);
    // An offer written with no settings at all is still read.
    EXPECT_EQ(PriceListBase::Item_GetName(rests[1]), "camp");
    // The other extenders of the scene write what they miss after these.
    const strings lines = console.Lines();
    ASSERT_GE(lines.size(), 2u);
    // The first two lines are compared and the rest left open.
    EXPECT_EQ(strings(lines.begin(), lines.begin() + 2), (strings{"lOADING GLOBAL TRADING SETTINGS! \n", "end\n"}));
}

TEST_F(ShopsGlobalTest, StoreLoadStoreGivesTheSameFile)
{
    Write("d/set/trading/shops.set", "");
    Start();
    ASSERT_TRUE(shops->AddShop("market"));
    static_cast<CommodityRest*>(shops->FindShop("market")->GetPriceList(kRest).Item_New("inn"))->healingTime.value =
        7.0f;
    // An offer in a second list, so that more than one kind passes through the file.
    shops->FindShop("market")->GetPriceList(kUnits).Item_New("hero_ranger");
    ASSERT_TRUE(shops->AddShop("tavern"));
    SaveGlobalTradingSettings(*shops, kPath);
    const std::string stored = File();
    EXPECT_NE(stored.find("inn"), std::string::npos) << stored;

    // The number changes with each load, which lets the holder of offer pointers notice that they
    // are out of date. The test asks that it differs, not that it grows by one.
    const uint32_t generation = CatalogueGeneration();
    LoadGlobalTradingSettings(*shops, kPath);
    EXPECT_NE(CatalogueGeneration(), generation);
    EXPECT_EQ(Names(), (Strings{"market", "tavern"}));
    EXPECT_EQ(static_cast<const CommodityRest&>(shops->FindShop("market")->GetPriceList(kRest)[0]).healingTime.value,
              7.0f);
    // The second save must match the first letter by letter, so nothing is lost, added or put in
    // another order by the load between them.
    SaveGlobalTradingSettings(*shops, kPath);
    EXPECT_EQ(File(), stored);
}

TEST_F(ShopsGlobalTest, PricesAndTheNamesOfferedComeBackWithTheFile)
{
    Write("d/set/trading/shops.set", "");
    Start();
    ASSERT_TRUE(shops->AddShop("market"));
    Shop& market = *shops->FindShop("market");
    // Money is marked as used and the second slot is left alone, which is not the same as a price
    // of 0 in that slot.
    Game::TreasureKeeper moneyOnly;
    moneyOnly.SetUsed(0, true);
    moneyOnly.Set(0, 12.0f);
    market.SetPrice(*market.GetPriceList(kRest).Item_New("inn"), Game::Cost(12.0f, 3.0f));
    market.SetPrice(*market.GetPriceList(kRest).Item_New("camp"), moneyOnly);
    // The offer is called "cure" and its potion "red", so reading the one in place of the other
    // would be noticed. The action below is made the same way.
    CommodityCast<CommodityPotion>(market.GetPriceList(kPotion).Item_New("cure"))->potionName.value = eTag("red");
    CommodityCast<CommodityTemporaryAction>(market.GetPriceList(kTemporaryAction).Item_New("rage"))->actionName.value =
        eTag("fury");
    CommodityCast<CommodityInvention>(market.GetPriceList(kInventions).Item_New("plough"))->inventionId.value =
        eTag("plough");
    SaveGlobalTradingSettings(*shops, kPath);
    LoadGlobalTradingSettings(*shops, kPath);

    // Found again after the load, as the earlier reference to the market belongs to the replaced
    // shops.
    const Shop& back = *shops->FindShop("market");
    // Gives both slots of a price, with -1 for a slot that is not used. A lost mark would show as
    // 0 or more instead of -1.
    const auto price = [&](const char* name) {
        const Game::TreasureKeeper& cost = back.FindCommodity(kRest, eTag(name))->cost.value;
        return std::vector<float>{cost.IsUsed(0) ? cost.Get(0) : -1.0f, cost.IsUsed(1) ? cost.Get(1) : -1.0f};
    };
    EXPECT_EQ(price("inn"), (std::vector<float>{12.0f, 3.0f}));
    EXPECT_EQ(price("camp"), (std::vector<float>{12.0f, -1.0f})) << "a kind not used stays unused";
    EXPECT_EQ(CommodityCast<CommodityPotion>(back.FindCommodity(kPotion, eTag("cure")))->potionName.value, eTag("red"));
    EXPECT_EQ(CommodityCast<CommodityTemporaryAction>(back.FindCommodity(kTemporaryAction, eTag("rage")))->actionName.value,
              eTag("fury"));
    EXPECT_EQ(CommodityCast<CommodityInvention>(back.FindCommodity(kInventions, eTag("plough")))->inventionId.value,
              eTag("plough"));
}

TEST_F(ShopsGlobalTest, AMissingFileLeavesTheShopsAsTheyWere)
{
    // No trading file was written, so the load at the start finds nothing, and so does the one
    // called below.
    Start();
    shops->AddShop("market");
    xTest::eConsoleCapture console;
    LoadGlobalTradingSettings(*shops, kPath);
    // The file is looked for before the shops are cleared, so a failed load does not cost the
    // market.
    EXPECT_EQ(Names(), (Strings{"market"}));
    EXPECT_EQ(console.Lines(),
              (strings{"Can't access file /set/trading/shops.set while loading trading manager!\n"}));
}

TEST_F(ShopsGlobalTest, GameModeRefusesToSave)
{
    Write("d/set/trading/shops.set", "{old {entity_id \"old\"}}");
    Start();
    shops->AddShop("market");
    // Switched on after the shop is added, so there is a change that a save would write.
    scene->scene.GameMode(true);
    ReportRecorder reports;
    SaveGlobalTradingSettings(*shops, kPath);
    EXPECT_EQ(reports.lines, (Strings{"EntityTrading/Shops(282) : Can't save trading editor in game mode. Please "
                                      "turn on editor mode and try again."}));
    // The old text is unchanged: the save is refused before the file is opened for writing.
    EXPECT_EQ(File(), "{old {entity_id \"old\"}}");
}

TEST_F(ShopsGlobalTest, ShopsFollowTheSellingTypes)
{
    Start();
    // The market and the tavern sell, the farm has a description without a seller, and "ghost" and
    // "guild" have no description. AddShop accepts them all without asking whether the type
    // exists.
    for (const char* name : {"market", "ghost", "farm", "guild", "tavern"})
        ASSERT_TRUE(shops->AddShop(name));
    // Switched off, the heavy operation removes nothing.
    Game::vhHeavyOpAllowed = false;
    shops->RemoveInvalidShops();
    EXPECT_EQ(Names(), (Strings{"market", "ghost", "farm", "guild", "tavern"}));

    Game::vhHeavyOpAllowed = true;
    shops->RemoveInvalidShops();
    // Those that remain keep their order.
    EXPECT_EQ(Names(), (Strings{"market", "tavern"}));

    shops->Clear();
    shops->AddShop("tavern");
    // The tavern has its shop already and gets no second one. The market is added behind it, and
    // the farm, which does not sell, is left out.
    shops->AddMissingShops();
    EXPECT_EQ(Names(), (Strings{"tavern", "market"}));
}

TEST_F(ShopsGlobalTest, TheCheckValidatesEveryShopInOrder)
{
    Start();
    shops->AddShop("market");
    shops->AddShop("tavern");
    // Potions that no bottle collection knows.
    const Commodity* bad = shops->FindShop("tavern")->GetPriceList(kPotion).Item_New("bad");
    // Made after the tavern's bad potion but expected first below, because the check goes by the
    // order of the shops and not by when the offers were made.
    const Commodity* worse = shops->FindShop("market")->GetPriceList(kPotion).Item_New("worse");
    // A valid offer in the same shop, which must not write a line.
    shops->FindShop("market")->GetPriceList(kRest).Item_New("inn");
    xTest::eConsoleCapture console;
    // The check is started by its event, to which the shops listen, and not by a direct call.
    eEvent(Shops::kValidate).Send();
    EXPECT_EQ(console.Lines(), (strings{worse->GetValidationMessage() + " in commodity worse. Shop : market\n",
                                        bad->GetValidationMessage() + " in commodity bad. Shop : tavern\n"}));
}

TEST_F(ShopsGlobalTest, ASellerFollowsAReloadOfTheCatalogue)
{
    Write("d/set/trading/shops.set", "");
    Start();
    shops->AddShop("market");
    shops->FindShop("market")->GetPriceList(kRest).Item_New("inn");
    SaveGlobalTradingSettings(*shops, kPath);

    EntitySeller* seller = SpawnMarket();
    ASSERT_TRUE(seller);
    // The seller now holds its list of offers from the first catalogue, which is what the reload
    // has to make it give up.
    ASSERT_EQ(seller->GetOrders(kRest, true).size(), 1u);

    shops->FindShop("market")->GetPriceList(kRest).Item_New("camp");
    SaveGlobalTradingSettings(*shops, kPath);
    // Replaces the shop and its offers while the seller is alive. The seller is neither spawned
    // again nor told of it by the test.
    LoadGlobalTradingSettings(*shops, kPath);
    const std::vector<Commodity*>& rests = seller->GetOrders(kRest, true);
    ASSERT_EQ(rests.size(), 2u);
    // Compared by address: the seller must give the offers of the new catalogue, as pointers to
    // the old ones would no longer be valid.
    EXPECT_EQ(rests[1], &shops->FindShop("market")->GetPriceList(kRest)[1]);
}

}  // namespace

TEST_F(ShopsGlobalTest, AQueuedOrderFindsItsOfferAgainAfterAReload)
{
    Write("d/set/trading/shops.set", "");
    Start();
    shops->AddShop("market");
    Commodity* inn = shops->FindShop("market")->GetPriceList(kRest).Item_New("inn");
    // Long enough that the tiny quant below cannot finish the order.
    CommodityCast<CommodityRest>(inn)->restingTime.value = 10.0f;
    SaveGlobalTradingSettings(*shops, kPath);

    EntitySeller* seller = SpawnMarket();
    ASSERT_TRUE(seller);
    // The seller hands out the shop's own offer and no copy, so its pointers depend on the life of
    // the catalogue.
    ASSERT_EQ(seller->GetOrder(eTag("inn"), kRest, false), inn);
    // Queued directly without a purse, so no payment takes place. The second order of the same
    // offer is there to be cancelled after the reload.
    seller->AddOrder(kRest, {inn, Game::TreasureKeeper::kUnregistered, seller->MakeOrderId()});
    seller->AddOrder(kRest, {inn, Game::TreasureKeeper::kUnregistered, seller->MakeOrderId()});

    // The reload destroys the old offers; the orders go by kind and id.
    LoadGlobalTradingSettings(*shops, kPath);
    Commodity* again = &shops->FindShop("market")->GetPriceList(kRest)[0];
    // Time passes for just 0.001 s of the 10 s, enough for the seller to look up its offers again
    // while the order stays in the queue.
    seller->Quant(0.001f);
    EXPECT_EQ(seller->Orders(kRest).front().commodity, again);
    // Cancelling goes through the order that waits at the back, so its offer has to be valid after
    // the reload as well as the one at the front.
    seller->CancelOrder(seller->Orders(kRest).back().id, kRest);
    EXPECT_EQ(seller->Orders(kRest).size(), 1u);
}
