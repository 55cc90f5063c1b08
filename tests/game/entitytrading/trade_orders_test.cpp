// Trade orders with callbacks: who pays what, what the shop receives, what
// an order holds, and what makes no order; the callbacks' copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"
#include "support/sdl_text.h"
#include "../support/priced_offer.h"

namespace {

using namespace Game::Trading;

// Asks a buyer 40 and the shop's own kingdom 30.
class DearSword : public PricedOffer {
public:
    // The 30 given to the base is what Commodity::GetCost answers when no buyer is named.
    DearSword() : PricedOffer(kWeapon, "knight/sword", Game::Cost(30, 0)) {}
    Game::TreasureKeeper GetCost(const Game::KingdomDescriptor& kingdom, const xEntity::eEntity* buyer) const override
    {
        // A null buyer means the shop's own side is asking. With a buyer the kingdom plays no part
        // and the price is 40.
        return buyer ? Game::Cost(40, 0) : Commodity::GetCost(kingdom, buyer);
    }
    // Tells that one price does not hold for all who ask, in line with GetCost above, whose answer
    // changes with the buyer.
    bool PricedAlike() const override { return false; }
};

// Sets up a smithy of the kingdom "north" that sells one sword, and a purse of 100 to buy it with.
// The building starts without a cash machine, so a test in which the shop must receive money calls
// Machine() before it orders; the tests of missing pieces rely on its absence.
class TradeOrderTest : public testing::Test {
public:
    TradeOrderTest()
    {
        Game::Extender<Game::EntityNationality>(smithy)->SetKingdom(Game::KingdomDescriptor(eTag("north")));
        shop.Add(std::make_unique<DearSword>());
        purse.SetUsed(0, true);
        purse.Set(0, 100);
    }
    // Gives the building a new cash machine, which the building then owns. The reference holds as
    // long as the building keeps that machine, so call this once per test and keep the result.
    Game::Utils::CashMachine& Machine()
    {
        auto* building = Game::Extender<Game::Building>(smithy);
        building->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        return *building->cashMachine;
    }
    // The buyer goes in twice: the callback remembers it as owner, and the seller uses it to set
    // the price and decide whether the shop is paid. The result is the order's id, or an empty
    // string when no order was made.
    string Order(xEntity::eEntity* buyer)
    {
        return seller->MakeTradeOrder(eTag("knight/sword"), kWeapon, purse, BuyWeaponOrderCallback(buyer), buyer);
    }

    ExtenderScene scene;
    // The extenders looked up by Game::Extender in this fixture come from these names; dropping
    // one would leave the constructor, Machine() or seller without its extender.
    xEntity::eEntity* smithy = scene.Entity({"test_building", "entity_seller", "test_nationality"});
    xEntity::eEntity* hero = scene.Entity({});
    Shop shop{smithy};
    EntitySeller* seller = Game::Extender<EntitySeller>(smithy);
    Game::TreasureKeeper purse;
};

TEST_F(TradeOrderTest, TheBuyerPaysItsPriceTheShopTakesItsOwnAndTheFirstOrderStarts)
{
    Game::Utils::CashMachine& machine = Machine();
    // Has to exist before the first order, or that order's event would be missed.
    EventRecorder<TradeOrderMade> made(EntitySeller::kOrderMade);
    const string first = Order(hero);
    const string second = Order(hero);

    // Two orders at the buyer's price: 100 - 2 * 40 = 20.
    EXPECT_EQ(purse.Get(0), 20.0f);
    // The shop is credited with the price asked without a buyer, 2 * 30 = 60, and not with the 80
    // that left the purse.
    EXPECT_EQ(machine.GetAccount(Game::Utils::CashCard::kTax)->Get(0), 60.0f);
    const EntitySeller::Queue& orders = seller->Orders(kWeapon);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].id, first);
    EXPECT_NE(second, first);
    // The order holds the payer by registered id and not by pointer, while the buyer is held as a
    // link to the entity.
    EXPECT_EQ(orders[0].payer, purse.RegisteredId());
    EXPECT_EQ(orders[0].buyer.Get(), hero);
    ASSERT_NE(orders[0].callback, nullptr);
    EXPECT_STREQ(orders[0].callback->ClassName(), "BuyWeaponOrderCallback");
    EXPECT_EQ(static_cast<OwnedCallback&>(*orders[0].callback).Owner(), hero);
    // Both orders wait in the queue of their kind, but only the one at its head has begun.
    EXPECT_TRUE(orders[0].enqueued && orders[0].started);
    EXPECT_TRUE(orders[1].enqueued && !orders[1].started);
    // Orders are counted per commodity name, and each one made also sends its own event.
    EXPECT_EQ(seller->OrdersMade(eTag("knight/sword")), 2);
    ASSERT_EQ(made.records.size(), 2u);
    EXPECT_EQ(made.records[0].seller, smithy);
    EXPECT_EQ(made.records[0].name, "knight/sword");
    EXPECT_EQ(made.records[0].type, kWeapon);
}

TEST_F(TradeOrderTest, WithoutABuyerNothingReachesTheShopAndNoCashMachineIsNeeded)
{
    EXPECT_FALSE(Order(nullptr).empty());
    // Without a buyer the price is 30, so 100 - 30 = 70 is left. Machine() is not called here,
    // which shows that the order goes through with nowhere to put money.
    EXPECT_EQ(purse.Get(0), 70.0f);
    EXPECT_EQ(seller->Orders(kWeapon).size(), 1u);
}

TEST_F(TradeOrderTest, AMissingPieceMakesNoOrderAndTakesNoMoney)
{
    // The cases share one fixture and must run in this order. The first finds the sword but no
    // cash machine; the second then empties the shop, and with both pieces missing only the
    // commodity is reported.
    struct Case {
        const char* what;
        void (*prepare)(TradeOrderTest&);
        const char* text;
    } const cases[] = {
        {"no cash machine", [](TradeOrderTest&) {}, EntitySeller::kNoCashMachine},
        {"no commodity", [](TradeOrderTest& t) { t.shop.Clear(); }, EntitySeller::kNoCommodity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(*this);
        // Made anew on each turn, so that each case is held to exactly one line of its own.
        ReportRecorder reports;
        EXPECT_EQ(Order(hero), "");
        EXPECT_EQ(purse.Get(0), 100.0f);
        EXPECT_TRUE(seller->Orders(kWeapon).empty());
        EXPECT_EQ(reports.lines, (std::vector<std::string>{std::string("Game/EntityTrading/EntitySeller(1) : ") +
                                                           c.text}));
    }
    // This entity sells but is no building. Even an order without a buyer, which needs no cash
    // machine, is refused here, and the purse keeps its 100.
    xEntity::eEntity* stall = scene.Entity({"entity_seller"});
    Shop stallShop(stall);
    stallShop.Add(std::make_unique<DearSword>());
    ReportRecorder reports;
    EXPECT_EQ(Game::Extender<EntitySeller>(stall)->MakeTradeOrder(eTag("knight/sword"), kWeapon, purse,
                                                                  BuyWeaponOrderCallback(nullptr), nullptr),
              "");
    EXPECT_EQ(purse.Get(0), 100.0f);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{std::string("Game/EntityTrading/EntitySeller(1) : ") +
                                                       EntitySeller::kNoBuilding}));
}

// Asks the shop's kingdom by its name: north 30, south 50, any other 70.
class KingdomSword : public PricedOffer {
public:
    // The 70 passed to the base is the price for a kingdom that GetCost doesn't name.
    KingdomSword() : PricedOffer(kWeapon, "knight/sword", Game::Cost(70, 0)) {}
    Game::TreasureKeeper GetCost(const Game::KingdomDescriptor& kingdom, const xEntity::eEntity*) const override
    {
        if (kingdom.tag == eTag("north"))
            return Game::Cost(30, 0);
        // The buyer is ignored on purpose, so that in the test below a price can change only
        // through the kingdom.
        return kingdom.tag == eTag("south") ? Game::Cost(50, 0) : Commodity::GetCost(kingdom, nullptr);
    }
    bool PricedAlike() const override { return false; }
};

TEST_F(TradeOrderTest, ThePriceIsTheSellersKingdomsAsItIsAtEachOrder)
{
    // Both sword classes carry the name "knight/sword", so the first is removed before the other
    // is added.
    shop.Clear();
    shop.Add(std::make_unique<KingdomSword>());
    Game::Utils::CashMachine& machine = Machine();
    // Enough for all three orders: 30 + 50 + 70 = 150, which leaves 50, too little for a fourth at
    // 70.
    purse.Set(0, 200);
    // A reference to the account itself, so each later Get shows the current sum without asking
    // the machine again.
    const Game::TreasureKeeper& till = *machine.GetAccount(Game::Utils::CashCard::kTax);
    auto* nationality = Game::Extender<Game::EntityNationality>(smithy);
    EXPECT_TRUE(seller->CanBuy(eTag("knight/sword"), kWeapon, purse, false));
    Order(hero);
    EXPECT_EQ(purse.Get(0), 170.0f);
    EXPECT_EQ(till.Get(0), 30.0f);
    // The kingdom changes after a price of 30 has already been asked and paid. A price remembered
    // from then would leave 140 in the purse; asking again gives 170 - 50 = 120.
    nationality->SetKingdom(Game::KingdomDescriptor(eTag("south")));
    Order(hero);
    EXPECT_EQ(purse.Get(0), 120.0f);
    EXPECT_EQ(till.Get(0), 80.0f);
    nationality->SetKingdom(Game::KingdomDescriptor(eTag("west")));
    // "west" is not named by the sword, so the price is 70. The purse holds 120 and can pay once.
    EXPECT_TRUE(seller->CanBuy(eTag("knight/sword"), kWeapon, purse, false));
    Order(hero);
    EXPECT_EQ(purse.Get(0), 50.0f);
    EXPECT_EQ(till.Get(0), 150.0f);
    EXPECT_FALSE(seller->CanBuy(eTag("knight/sword"), kWeapon, purse, false)) << "70 asked, 50 left";
}

TEST_F(TradeOrderTest, ACopyLinksTheSameEntitiesOrNoneOnceTheyAreGone)
{
    xEntity::eEntity* unit = scene.Entity({});
    BuyUnitUpgradeOrderCallback upgrade(unit, smithy);
    // Clone hands over a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<TradeOrderCallback> copy(upgrade.Clone());
    EXPECT_EQ(static_cast<BuyUnitUpgradeOrderCallback&>(*copy).Unit(), unit);
    EXPECT_EQ(static_cast<BuyUnitUpgradeOrderCallback&>(*copy).Guild(), smithy);
    EXPECT_STREQ(copy->RIX_Name(), "Trade order callback");

    TradeOrder order;
    order.SetCallback(BuyArmourOrderCallback(hero));
    // The second call replaces the first callback. Both arguments are temporaries, so what the
    // order keeps has to be its own copy.
    order.SetCallback(BuyElixirOrderCallback(hero));
    EXPECT_STREQ(order.callback->ClassName(), "BuyElixirOrderCallback");

    BuyActionOrderCallback action(hero);
    xEntity::Delete(hero, xEntity::DM_PLAIN);
    // The links are looked at after one step of the scene following the deletion. The callback, a
    // clone made afterwards and the copy inside the order must then all answer null and not a
    // stale pointer.
    scene.Step(1);
    EXPECT_EQ(action.Owner(), nullptr);
    EXPECT_EQ(static_cast<OwnedCallback&>(*action.Clone()).Owner(), nullptr);
    EXPECT_EQ(static_cast<OwnedCallback&>(*order.callback).Owner(), nullptr);
}

TEST(TradeOrderCallbackTest, TheFactoryMakesEachByItsNameAndTheOwnerBlockHoldsTheBuyer)
{
    RegisterCallbacks();
    // Called twice on purpose: the exact list below would show any name entered a second time.
    RegisterCallbacks();
    const std::vector<string> names = CallbackFactory::instance->Names();
    // The order of the names is compared too, so adding or moving a registration means changing
    // this list.
    EXPECT_EQ(names, (std::vector<string>{"InventionOrderCallback", "BuyWeaponOrderCallback",
                                          "BuyUnitUpgradeOrderCallback", "BuyTemporaryActionOrderCallback",
                                          "BuyRestOrderCallback", "BuyEnchantOrderCallback", "BuyElixirOrderCallback",
                                          "BuyBottleOrderCallback", "BuyArtefactOrderCallback", "BuyArmourOrderCallback",
                                          "BuyActionOrderCallback", "RecruitHeroOrderCallback",
                                          "BuyBuildingOrderCallback"}));
    // Ties each factory key to the ClassName of what it creates; a callback registered under
    // another's name would fail here.
    for (const string& name : names)
        EXPECT_EQ(std::unique_ptr<TradeOrderCallback>(CallbackFactory::instance->Create(name))->ClassName(), name);

    ExtenderScene scene;
    xEntity::eEntity* hero = scene.Entity({});
    // The round trip needs the scene: what is stored stands for the buyer, and Load has to lead
    // back to the very same entity, not just an equal one.
    const std::string text = xTest::Written([&](auto& w) { BuyBottleOrderCallback(hero).Store(w); });
    BuyBottleOrderCallback back;
    xTest::eTextReader in(text);
    back.Load(in.reader);
    EXPECT_EQ(back.Owner(), hero) << text;
    // An order without an owner writes nothing at all, so a reader has to take a missing key as no
    // buyer.
    EXPECT_EQ(xTest::Written([&](auto& w) { BuyBottleOrderCallback().Store(w); }), "") << "no owner, no key";
}

}  // namespace
