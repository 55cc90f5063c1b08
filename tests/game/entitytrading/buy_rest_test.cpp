// The rest purchase of a wounded unit: the health threshold, the purse
// against the offers in list order, and what makes no purchase.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/priced_offer.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_unit.h"
#include "support/console_capture.h"

namespace {

using namespace Game::Trading;

// Rest asked at one price of its own kingdom and another of the rest.
class KingdomRest : public PricedOffer {
public:
    // The base keeps the price for other kingdoms and home_ the one for "north", so that buyer and
    // seller can be told different prices for the same offer.
    KingdomRest(const char* name, float home, float abroad) : PricedOffer(kRest, name, Game::Cost(abroad, 0)), home_(home)
    {
    }
    Game::TreasureKeeper GetCost(const Game::KingdomDescriptor& kingdom, const xEntity::eEntity* buyer) const override
    {
        return kingdom.Name() == "north" ? Game::Cost(home_, 0) : Commodity::GetCost(kingdom, buyer);
    }
    // The price depends on the kingdom that asks, so one kingdom's answer must not be used for
    // another.
    bool PricedAlike() const override { return false; }

private:
    float home_;
};

class BuyRestTest : public testing::Test {
protected:
    // Temple and hero share a kingdom at first, the hero holds 10 of treasure 0, and at health 50
    // it is wounded enough to want rest. Tests then change only what they are about.
    BuyRestTest()
    {
        Homeland(temple, "north");
        Homeland(hero, "north");
        Game::Extender<Game::Building>(temple)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 0.0f);
        // Filled before the card is handed to the unit.
        card.keeper.Set(0, 10.0f);
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(card);
        Health(50.0f);
    }
    void Health(float current)
    {
        // The bounds run from 0 to 100, so the value reads directly as a percentage.
        Game::Extender<Game::Health>(hero)->SetValue(Utility::ValueBounds<float>(current, 0, 100), true);
    }
    float Purse() { return Game::Extender<Game::Unit>(hero)->personalCard.keeper.Get(0); }
    const EntitySeller::Queue& Orders() { return Game::Extender<EntitySeller>(temple)->Orders(kRest); }

    // The order matters: the scene makes the temple and the hero, and the shop is built on the
    // temple.
    ExtenderScene scene;
    xEntity::eEntity* temple = scene.Entity({"test_building", "entity_seller", "test_nationality"});
    xEntity::eEntity* hero = scene.Entity({"test_unit", "health", "test_nationality"});
    Shop shop{temple};
};

TEST_F(BuyRestTest, AUnitBuysBelowNinetyFivePercentWhatItsPurseHoldsExactly)
{
    shop.Add(PricedOffer::Make(kRest, "rest", Game::Cost(10, 0)));
    // The limit itself does not count as wounded: 95.0 buys nothing, 94.9 does.
    Health(95.0f);
    EXPECT_FALSE(BuyRest(hero, temple));
    Health(94.9f);
    EXPECT_TRUE(BuyRest(hero, temple));
    // A price of 10 against a purse of 10 is affordable and leaves 0.
    EXPECT_EQ(Purse(), 0.0f);
    ASSERT_EQ(Orders().size(), 1u);
    ASSERT_NE(Orders()[0].callback, nullptr);
    EXPECT_STREQ(Orders()[0].callback->ClassName(), "BuyRestOrderCallback");
    // The callback belongs to the buyer, not to the temple that sells.
    EXPECT_EQ(static_cast<const OwnedCallback&>(*Orders()[0].callback).Owner(), hero);
    // The health is still 94.9, so it is the purse that stops the second purchase.
    EXPECT_FALSE(BuyRest(hero, temple)) << "an empty purse";
}

TEST_F(BuyRestTest, TheFirstAffordableOfferIsTakenEvenWhenALaterOneIsCheaper)
{
    // With 10 in the purse the suite at 15 is passed over and the room at 8 is bought, leaving 2.
    // The straw at 1 comes too late in the list to matter.
    shop.Add(PricedOffer::Make(kRest, "suite", Game::Cost(15, 0)));
    shop.Add(PricedOffer::Make(kRest, "room", Game::Cost(8, 0)));
    shop.Add(PricedOffer::Make(kRest, "straw", Game::Cost(1, 0)));
    EXPECT_TRUE(BuyRest(hero, temple));
    ASSERT_EQ(Orders().size(), 1u);
    EXPECT_EQ(Orders()[0].commodity->id.value, eTag("room"));
    EXPECT_EQ(Purse(), 2.0f);
}

TEST_F(BuyRestTest, APriceTheSellerAsksAboveThePurseBuysNothing)
{
    // The hero of the south sees 5; the temple charges its own kingdom's 50.
    Homeland(hero, "south");
    Homeland(temple, "north");
    // The purchase has two hurdles. Asked for south the price is 5, which the purse of 10 covers,
    // but the temple asks for north and gets 50. The refusal must leave both the purse and the
    // order queue untouched.
    shop.Add(std::make_unique<KingdomRest>("rest", 50.0f, 5.0f));
    EXPECT_FALSE(BuyRest(hero, temple));
    EXPECT_EQ(Purse(), 10.0f);
    EXPECT_TRUE(Orders().empty());
}

TEST_F(BuyRestTest, ABuildingWithoutSellerWritesItsLine)
{
    hero->RawId(xEntity::xRaw::eId("hero_ranger"));
    // Made without the seller extender. The hero is wounded and has money, so nothing else stands
    // in the way.
    xEntity::eEntity* barn = scene.Entity({"test_building"});
    barn->RawId(xEntity::xRaw::eId("barn"));
    xTest::eConsoleCapture console;
    EXPECT_FALSE(BuyRest(hero, barn));
    // The line is compared whole, including the space after the hero's name and the double space
    // before "not".
    EXPECT_EQ(console.Lines(), (strings{"Buy rest \"hero_ranger \" in building \"barn\" failed. Extender "
                                        "\"EntitySeller\"  not found.\n"}));
}

}  // namespace
