// The hero's purchaser: the ranking from "typenecessity" and what the
// hero owns, the commodity picked at a shop, and the order placed.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_enchant.h"
#include "game/ai/ai_purchaser.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/units_unit.h"
#include "game/units/units_unit_decour.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/support/sdl_text.h"
#include "../support/priced_offer.h"

namespace {

using Game::AI::Purchaser;
using Game::Trading::Commodity;
using Game::Trading::CommodityKind;

// Checks how a purchaser turns a list of necessities and the hero's belongings into a ranking, and
// that ranking into a choice or an order at a shop. Loaded reads the entries through the text
// reader, as stored data would be read. The fixture supplies a knight with money and worn armour
// and a shop whose machine refuses the card until Accepting is called. Tests then stock the shop,
// change money or inventory, and ask again with the same purchaser. The reflection of the tables
// is checked at the end on a small server.
Purchaser Loaded(const std::string& entries)
{
    Purchaser purchaser;
    xTest::eTextReader in("{typenecessity " + entries + "}");
    purchaser.Load(in.reader);
    return purchaser;
}

// Keeps the type numbers in ranked order and drops the values, so a test can compare the order
// alone.
std::vector<int> Types(const Purchaser::RankedList& ranked)
{
    std::vector<int> types;
    for (const auto& entry : ranked)
        types.push_back(entry.second);
    return types;
}

// A knight with money on its personal card, wearing armour of grade 1
// (worth 20), and a shop whose cash machine accepts the card when asked.
class PurchaserTest : public testing::Test {
protected:
    PurchaserTest()
    {
        // The price of grade 1 is what the worn armour counts for, both in the shares of the
        // ranking and as the lower bound when new armour is chosen.
        Game::UnitDecour::Units()[eTag("knight")].armour[1].price.Set(0, 20.0f);
        hero = scene.Entity({"test_unit", "test_inventory", "actionmanager"});
        hero->RawId(xEntity::xRaw::eId("knight"));
        auto armour = std::make_unique<Game::Armour>();
        armour->grade = 1;
        Inventory()->AddItem(std::move(armour), true);
        Money(60.0f);
        building = scene.Entity({"test_building", "entity_seller"});
        // Accepts no card as yet; tests that need it call Accepting.
        Game::Extender<Game::Building>(building)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        shop = std::make_unique<Game::Trading::Shop>(building);
    }
    // The unit tables are shared by the whole program, so entries left here would reach the next
    // test.
    ~PurchaserTest() override { Game::UnitDecour::Clear(); }

    Game::VhInventory* Inventory() { return Game::Extender<Game::VhInventory>(hero); }
    void Money(float gold)
    {
        Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 0.0f);
        // The class has to match the tag given in Accepting, or the machine would go on refusing
        // the card.
        card.classes = {eTag("hero")};
        card.keeper.Set(0, gold);
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(card);
    }
    void Accepting() { Game::Extender<Game::Building>(building)->cashMachine->Accept(Game::Utils::CashCard::kPersonal, eTag("hero")); }
    void Sell(CommodityKind type, const char* name, float price)
    {
        shop->Add(PricedOffer::Make(type, name, Game::Cost(price, 0.0f)));
    }
    // What the purchaser picks, as "type name", or "" for nothing.
    std::string Choose(Purchaser& purchaser)
    {
        // Both are filled in by ChooseCommodity and read only if it returns true. The number
        // printed is the kind of commodity, which differs from the purchaser's own type numbers:
        // armour is 10 here but 1 in the tables, where 10 is the health potion.
        CommodityKind type = Game::Trading::kUnits;
        eTag name;
        return purchaser.ChooseCommodity(hero, building, type, name) ? std::to_string(type) + " " + name.str() : "";
    }

    ExtenderScene scene;
    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* building = nullptr;
    std::unique_ptr<Game::Trading::Shop> shop;
};

TEST_F(PurchaserTest, TheBlockSetsNecessitiesLimitsAndNormalisedWeights)
{
    // Names and levels are read whatever their case, and a number after a level sets the limit.
    // Without one it stays at -1, "never" sets it to 0, and the unknown name is skipped together
    // with its level.
    Purchaser purchaser = Loaded("Weapon MAX armour high 2 potion_health medium 3 bogus max enchant_help never");
    EXPECT_EQ(purchaser.necessity[2], Game::AI::kNecessityMax);
    EXPECT_EQ(purchaser.limit[2], -1);
    EXPECT_EQ(purchaser.limit[1], 2);
    EXPECT_EQ(purchaser.limit[10], 3);
    EXPECT_EQ(purchaser.limit[5], 0);
    EXPECT_EQ(purchaser.necessity[5], Game::AI::kNecessityMin);
    // The weights are divided by their sum: 1 for max, 0.75 for high and 0.5 for medium make 2.25.
    EXPECT_FLOAT_EQ(purchaser.weight[2], 1.0f / 2.25f);
    EXPECT_FLOAT_EQ(purchaser.weight[10], 0.5f / 2.25f);

    // The only entry "weapon max" excludes every other type.
    const Purchaser::RankedList ranked = Loaded("weapon max").RankPurchaseTypes(hero);
    // The list keeps its full length of twenty. An excluded type leaves a place with value 0 and
    // type 20, one past the last real type.
    ASSERT_EQ(ranked.size(), 20u);
    EXPECT_EQ(ranked[0].second, 2);
    for (size_t i = 1; i < ranked.size(); ++i)
        EXPECT_EQ(ranked[i], Purchaser::Ranked(0.0f, 20)) << i;
}

TEST_F(PurchaserTest, RankingFollowsNecessityThenDeficitAndCountsOnlyBottles)
{
    // All "min": the weights stay 0 and the ranking follows minus the
    // shares: money (60 of 82) and armour (20 of 82) and action (2) last.
    std::string all;
    for (int type = 0; type < 20; ++type)
        all += std::string(Game::AI::PurchaseTypeName(type)) + " min ";
    // With weights of 0 a type ranks by minus its share: about -0.73 for money (60 of 82), -0.24
    // for armour (20 of 82) and -0.02 for action (2 of 82).
    Purchaser plain = Loaded(all);
    EXPECT_EQ(plain.weight[0], 0.0f);
    // Types of equal value stay in the order of their numbers, so 2 leads, 4 to 19 follow, and the
    // three with a share close the list.
    std::vector<int> expected{2};
    for (int type = 4; type < 20; ++type)
        expected.push_back(type);
    expected.insert(expected.end(), {3, 1, 0});
    EXPECT_EQ(Types(plain.RankPurchaseTypes(hero)), expected);

    // Three health potions reach the limit of three; two do not.
    Purchaser potions = Loaded("potion_health medium 3 weapon lower 1");
    for (int i = 0; i < 2; ++i)
        Inventory()->AddItem(std::make_unique<Game::HealthPotion>(), true);
    EXPECT_EQ(Types(potions.RankPurchaseTypes(hero)).front(), 10);
    // Filled by the ranking on the line above, so it has to be read after that.
    EXPECT_EQ(potions.owned[10], 2);
    // The third potion makes the count equal to the limit, which is enough to exclude the type.
    Inventory()->AddItem(std::make_unique<Game::HealthPotion>(), true);
    const std::vector<int> three = Types(potions.RankPurchaseTypes(hero));
    // The weapon's positive limit never excludes it: no weapon is a bottle.
    EXPECT_EQ(three[0], 2);
    // Potions are out and nothing else was listed, so the second place is already an excluded one.
    EXPECT_EQ(three[1], 20);
}

TEST_F(PurchaserTest, TheDearestArmourBetweenTheCurrentCostAndTheMoneyIsBought)
{
    Purchaser purchaser = Loaded("armour max");
    // The prices mark the bounds: 20 is what the worn armour is worth, 61 is one above the money,
    // and the two at 45 are a tie, which the later one wins. The rags at 50 would be dearer but
    // are named for another unit.
    Sell(Game::Trading::kArmour, "knight/mail", 20);
    Sell(Game::Trading::kArmour, "knight/plate", 45);
    Sell(Game::Trading::kArmour, "knight/scale", 45);
    Sell(Game::Trading::kArmour, "knight/royal", 61);
    Sell(Game::Trading::kArmour, "peasant/rags", 50);
    // The shop does not take the card: no armour.
    EXPECT_EQ(Choose(purchaser), "");
    Accepting();
    EXPECT_EQ(Choose(purchaser), "10 knight/scale");
    // A price equal to the money is still within reach.
    Sell(Game::Trading::kArmour, "knight/exact", 60);
    EXPECT_EQ(Choose(purchaser), "10 knight/exact");
    Money(0.0f);
    // With no money the free mail could be paid for, but at 0 it lies below the 20 of the armour
    // worn.
    Sell(Game::Trading::kArmour, "knight/free", 0);
    EXPECT_EQ(Choose(purchaser), "");
}

TEST_F(PurchaserTest, AWeaponIsBoughtOnlyWhenTheUnitTypeMayUseIt)
{
    auto entry = std::make_unique<Game::UnitDecour::WeaponEntry>();
    auto sword = std::make_unique<Game::Weapon>();
    // The part of a ware's name after the slash is matched with this id.
    sword->item = xEntity::xRaw::eId("sword");
    entry->item = std::move(sword);
    Game::UnitDecour::Groups()[eTag("blades")].push_back(std::move(entry));
    // The unit type names groups and not weapons, so the sword becomes usable through "blades".
    Game::UnitDecour::Units()[eTag("knight")].useableWeapons = {eTag("blades")};
    Purchaser purchaser = Loaded("weapon max");
    Accepting();
    // The dearest weapon on sale and well within 60, but in no group the knight may use.
    Sell(Game::Trading::kWeapon, "knight/axe", 40);
    Sell(Game::Trading::kWeapon, "knight/sword", 30);
    // Without "/" the whole name is the weapon's.
    Sell(Game::Trading::kWeapon, "sword", 35);
    EXPECT_EQ(Choose(purchaser), "7 sword");
    // The wares and the money are as before; without a usable group even the sword is refused.
    Game::UnitDecour::Units()[eTag("knight")].useableWeapons.clear();
    EXPECT_EQ(Choose(purchaser), "");
}

TEST_F(PurchaserTest, EnchantsNeedNoAcceptingMachineArtefactsDo)
{
    // Artefacts rank first, so an enchantment comes up when no artefact can be had.
    Purchaser purchaser = Loaded("artefact max enchant_attack high");
    Sell(Game::Trading::kArtefact, "ring", 10);
    Sell(Game::Trading::kEnchant, "burn", 10);
    Sell(Game::Trading::kEnchant, "frost", 10);
    auto held = std::make_unique<Game::Enchant>();
    held->name = eTag("burn");
    // Holding "burn" rules it out, which leaves "frost" at the same price.
    Inventory()->AddItem(std::move(held), true);
    EXPECT_EQ(Choose(purchaser), "14 frost");
    // Now the machine takes the card, and the higher ranked artefact wins.
    Accepting();
    EXPECT_EQ(Choose(purchaser), "13 ring");
    auto ring = std::make_unique<Game::Artefact>();
    ring->name = eTag("ring");
    Inventory()->AddItem(std::move(ring), true);
    // The ring is held by now, so the choice falls back to the next type in the ranking.
    EXPECT_EQ(Choose(purchaser), "14 frost");
}

TEST_F(PurchaserTest, EachRankingAsksAgainWhatTheHeroHolds)
{
    Purchaser purchaser = Loaded("enchant_attack high");
    Sell(Game::Trading::kEnchant, "burn", 10);
    const auto met = [&]() -> Game::AI::PurchaseType {
        // Ranked anew on each call, since the answers about what the hero holds belong to one
        // ranking.
        const Purchaser::RankedArray ranked = purchaser.RankNecessities(hero);
        return purchaser.LastMet(hero, building, ranked);
    };
    EXPECT_EQ(met(), Game::AI::kPurchaseEnchantAttack);
    auto held = std::make_unique<Game::Enchant>();
    held->name = eTag("burn");
    // Shop and purchaser stay the same, so this item alone changes the answer.
    Inventory()->AddItem(std::move(held), true);
    EXPECT_EQ(met(), Game::AI::kPurchaseNone);
}

TEST_F(PurchaserTest, EveryOfferOfAShopIsAskedOfItsRuleHoweverManyTheScanAsks)
{
    // Twenty enchantments, the hero holding the first ones: the answers for
    // the names a scan keeps run out before the last ones.
    Purchaser purchaser = Loaded("enchant_attack high");
    const auto spell = [](int i) { return eTag(("spell" + std::to_string(i)).c_str()); };
    for (int i = 0; i < 20; ++i)
        Sell(Game::Trading::kEnchant, spell(i).c_str(), 10);
    int held = 0;
    const auto metHolding = [&](int count) {
        // Adds just the enchantments still missing. The counter lives outside and nothing is taken
        // away again, so the counts asked for have to rise.
        for (; held < count; ++held) {
            auto enchant = std::make_unique<Game::Enchant>();
            enchant->name = spell(held);
            Inventory()->AddItem(std::move(enchant), true);
        }
        const Purchaser::RankedArray ranked = purchaser.RankNecessities(hero);
        return purchaser.LastMet(hero, building, ranked);
    };
    // At 19 the last offer is the one the hero lacks, and it must still be found; at 20 none is
    // left.
    for (int count : {0, 15, 16, 17, 19})
        EXPECT_EQ(metHolding(count), Game::AI::kPurchaseEnchantAttack) << count;
    EXPECT_EQ(metHolding(20), Game::AI::kPurchaseNone);
}

TEST_F(PurchaserTest, AnOrderOfATypeNoCallbackBuysIsReported)
{
    Sell(Game::Trading::kEnchant, "frost", 10);
    Accepting();
    EXPECT_TRUE(Purchaser::PlaceOrder(hero, building, Game::Trading::kEnchant, eTag("frost")));
    // The return value alone would not show that the order reached the seller.
    EXPECT_EQ(Game::Extender<Game::Trading::EntitySeller>(building)->Orders(Game::Trading::kEnchant).size(), 1u);
    // Made after the first order, so it records the reports of the second one alone.
    ReportRecorder reports;
    EXPECT_FALSE(Purchaser::PlaceOrder(hero, building, Game::Trading::kRest, eTag("bed")));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"AI/Purchaser/Purchaser(1) : Udefined type <CommodityType>."}));
}

// The hero behaviour's reflection shows the tables as its own.
class TablesServer : public xRix::eServer {
public:
    void RIX_Handle() override
    {
        // The tables are shown before the base handles the rest, which lets a path such as "limit
        // necessity/armour" reach the purchaser.
        purchaser.RIX_Tables();
        xRix::eServer::RIX_Handle();
    }
    Purchaser purchaser;
};

TEST(PurchaserTablesTest, TheTablesAreReflectedByTypeName)
{
    TablesServer server;
    server.purchaser = Loaded("weapon high 3");
    xRix::eValue value;
    xRix::Pack(int32_t(7), &value);
    // The last part of the path is the type's name, here for entry 1; the value is packed as the
    // same type that is passed along.
    ASSERT_TRUE(xRix::xService::Set(&server, "limit necessity/armour", value, &typeid(int32_t)));
    EXPECT_EQ(server.purchaser.limit[1], 7);
    xRix::eValue got;
    // A necessity travels as its word and not as its number, in reading and, further down, in
    // writing.
    ASSERT_TRUE(xRix::xService::Get(&server, "type necessity/weapon", &got, &typeid(string)));
    string text;
    xRix::Unpack(&text, got);
    EXPECT_EQ(text, "high");
    xRix::Pack(string("lower"), &value);
    ASSERT_TRUE(xRix::xService::Set(&server, "type necessity/money", value, &typeid(string)));
    EXPECT_EQ(server.purchaser.necessity[0], Game::AI::kNecessityLower);
}

}  // namespace
