// A small town's purchases from the purse to the goods: heroes buy at the
// smithy, the market, the guild and the castle, the kingdom buys buildings,
// a recruit and an upgrade at the guild; each order is completed by its
// callback, and the purses, the shops' tax accounts, the treasury and the
// heroes' inventories agree; a save with orders in production reads back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../inventoryitems/item_fixtures.h"
#include "../support/current_player.h"
#include "../support/event_recorder.h"
#include "../support/homeland.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_raw_id.h"
#include "support/sdl_text.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_armour_commodity.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_weapon_commodity.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/units_unit.h"
#include "game/units/units_unit_decour.h"
#include "game/units/units_visual_patches_manager.h"
#include "purchase_notices.h"

namespace {

using namespace Game::Trading;
using Game::UnitDecour;

// The constructor fills the shared item databases, stocks the smithy and the market, and gives the
// hero a purse of 200. Buy places an order that is paid at once from that purse; the goods arrive
// when the order's callback runs, either through Complete or in the seller's own quant. The
// destructor empties the databases it names before the members go.
class PurchaseSceneTest : public testing::Test {
protected:
    PurchaseSceneTest()
    {
        auto sword = std::make_unique<UnitDecour::WeaponEntry>();
        sword->item = std::make_unique<Game::Weapon>();
        sword->name = eTag("longsword");
        sword->price = Game::Cost(40, 0);
        // The index keeps a plain pointer while the group below takes ownership, so the pointer
        // has to be stored before the move leaves sword empty.
        UnitDecour::Weapons()[eTag("longsword")] = sword.get();
        UnitDecour::Groups()[eTag("blades")].push_back(std::move(sword));
        auto mail = std::make_unique<Game::Armour>();
        mail->SetEditorName(eTag("knight/mail"));
        // The price stands beside the armour. The commodity made from it below is given no cost of
        // its own.
        UnitDecour::Units()[eTag("knight")].armour[1] = {Game::Cost(30, 0), std::move(mail)};
        Game::BottlesCollection::Get()->Add(eTag("small_heal"), std::make_unique<Game::HealthPotion>());
        elixirs.Add({eTag("swift"), eTag("speed"), eTag("haste")});

        for (xEntity::eEntity* shop : {smithy, market}) {
            Homeland(shop, "north");
            // The shop's takings are booked in this machine, and Tax reads them from it, so a shop
            // needs one before its first sale.
            Game::Extender<Game::Building>(shop)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        }
        auto weapon = std::make_unique<CommodityWeapon>();
    weapon->id.value = eTag("blades/longsword");
        // The name is group and entry, "blades/longsword", matching the two tables filled above.
        // The price of 40 comes from that entry, as no cost is set here.
        weapon->weaponName.value = eTag("blades/longsword");
        // A weapon offer starts switched off.
        weapon->isEnabled.value = true;
        smithyShop.Add(std::move(weapon));
        auto armour = std::make_unique<CommodityArmour>();
    armour->id.value = eTag("knight/mail");
        // For armour the first part is the unit and the whole is the editor name given to the
        // mail, whose price is 30.
        armour->itemName.value = eTag("knight/mail");
        smithyShop.Add(std::move(armour));
        auto potion = std::make_unique<CommodityPotion>();
    potion->id.value = eTag("small_heal");
        potion->potionName.value = eTag("small_heal");
        // Potion, elixir and artefact carry their price on the commodity itself, unlike the weapon
        // and the armour.
        potion->cost.value = Game::Cost(5, 0);
        marketShop.Add(std::move(potion));
        auto elixir = std::make_unique<CommodityElixir>();
    elixir->id.value = eTag("swift");
        elixir->itemName.value = eTag("swift");
        elixir->cost.value = Game::Cost(12, 0);
        marketShop.Add(std::move(elixir));
        auto ring = std::make_unique<CommodityArtefact>();
    ring->id.value = eTag("ring");
        ring->itemName.value = eTag("ring");
        ring->cost.value = Game::Cost(20, 0);
        marketShop.Add(std::move(ring));

        Homeland(hero, "north");
        Game::Utils::CashCard purse(Game::Utils::CashCard::kPersonal, 0.0f);
        // The money is put on the card before the card is handed to the unit. Later reads go
        // through the unit's own personalCard, not this local.
        purse.keeper.Set(0, 200.0f);
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(purse);
    }
    ~PurchaseSceneTest() override
    {
        // These tables outlive the fixture, so entries left in them would be met by the next test.
        elixirs.Clear();
        UnitDecour::Clear();
    }

    template <class Callback>
    void Buy(xEntity::eEntity* shop, CommodityKind kind, const char* name)
    {
        // A reference, so the order takes its price from the hero's real purse.
        Game::TreasureKeeper& purse = Game::Extender<Game::Unit>(hero)->personalCard.keeper;
        // An empty order id means that the purchase was refused. The assertion leaves only this
        // helper; the calling test goes on.
        ASSERT_FALSE(Game::Extender<EntitySeller>(shop)->MakeTradeOrder(eTag(name), kind, purse, Callback(hero), hero)
                         .empty())
            << name;
    }
    // Each order of the shop completes, in queue order, as its seller's
    // quant would complete it.
    static void Complete(xEntity::eEntity* shop, std::initializer_list<CommodityKind> kinds)
    {
        // The order of the kinds decides the order of delivery, and so the order of the items and
        // notices compared later. The orders are processed here but not taken off the seller's
        // lists.
        for (CommodityKind kind : kinds)
            for (const TradeOrder& order : Game::Extender<EntitySeller>(shop)->Orders(kind))
                order.callback->Process(order.commodity);
    }
    static float Tax(xEntity::eEntity* shop)
    {
        // Resource 0 of the tax account, the same resource that the purses are filled with.
        return Game::Extender<Game::Building>(shop)->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Get(0);
    }
    static Game::TreasureKeeper& Purse(xEntity::eEntity* unit)
    {
        // Returned by reference, so the same call serves for paying and for reading the balance.
        return Game::Extender<Game::Unit>(unit)->personalCard.keeper;
    }
    // A prototype of the raw with the extenders; the scene's end takes it.
    static void Prototype(const char* raw, std::initializer_list<const char*> extenders)
    {
        auto* prototype = new xEntity::eEntity;
        // The prototype and its map entry must carry the same raw id, as the commodities name what
        // they produce by that id.
        prototype->RawId(xEntity::xRaw::eId(raw));
        for (const char* name : extenders)
            prototype->ExtenderCreate(name);
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
    }
    // A seller of the north of the raw, with the machine, not yet spawned.
    xEntity::eEntity* Seller(const char* raw, std::unique_ptr<Game::Utils::CashMachine> machine)
    {
        // The last argument leaves the entity unspawned, so the caller can still add bones after
        // the raw id, homeland and machine are set here.
        xEntity::eEntity* seller = world.scene.Entity({"test_building", "entity_seller", "test_nationality"}, false);
        seller->RawId(xEntity::xRaw::eId(raw));
        Homeland(seller, "north");
        Game::Extender<Game::Building>(seller)->SetCashMachine(std::move(machine));
        return seller;
    }
    static std::string Stored(const xEntity::eEntity* seller)
    {
        return xTest::Written([&](auto& w) { Game::Extender<EntitySeller>(seller)->Store(w, nullptr); }, 8192);
    }
    // The seller's stored text read into a new seller of the same raw,
    // stored again; the copy goes before it produces anything.
    std::string StoredAgain(const xEntity::eEntity* seller, const std::string& text)
    {
        // The copy shares the raw id and the homeland of the original but gets a new machine and
        // no shop. It is spawned before the text is read into it.
        xEntity::eEntity* copy = Seller(seller->RawId().Text().c_str(),
                                        std::make_unique<Game::Utils::DefaultCashMachine>());
        copy->Spawn();
        xTest::eTextReader in(text);
        for (auto item = in.reader.begin(); item != in.reader.end(); ++item)
            Game::Extender<EntitySeller>(copy)->LoadIt(item);
        std::string again = Stored(copy);
        // Deleted without a step in between, so the orders it has read cannot deliver a second
        // farm or upgrade in the quants that follow.
        Utility::DeleteEntityNow(copy);
        return again;
    }

    // Declared first because the entities below are made through it; the shops in turn need their
    // sellers.
    ItemScene world;
    xEntity::eEntity* smithy = world.scene.Entity({"test_building", "entity_seller", "test_nationality"});
    xEntity::eEntity* market = world.scene.Entity({"test_building", "entity_seller", "test_nationality"});
    Shop smithyShop{smithy};
    Shop marketShop{market};
    // The recorder of notices is among the hero's extenders, so the purchases can be followed from
    // his side.
    xEntity::eEntity* hero = world.Unit({"test_unit", "test_nationality", "test_purchase_notices"});
    Game::ElixirsDB& elixirs = *Game::Application::Instance().GetElixirsDB();
};

TEST_F(PurchaseSceneTest, AHeroBuysFromHisPurseAndEveryShopKeepsWhatItWasPaid)
{
    Buy<BuyWeaponOrderCallback>(smithy, kWeapon, "blades/longsword");
    Buy<BuyArmourOrderCallback>(smithy, kArmour, "knight/mail");
    Buy<BuyBottleOrderCallback>(market, kPotion, "small_heal");
    Buy<BuyElixirOrderCallback>(market, kElixir, "swift");
    Buy<BuyArtefactOrderCallback>(market, kArtefact, "ring");
    // The prices add up to 107, which leaves 93. The money goes when the order is made, not when
    // it is delivered.
    EXPECT_EQ(Game::Unit::PersonalCardGold(hero), 200.0f - 40 - 30 - 5 - 12 - 20);
    // 40 and 30 for the smithy; 5, 12 and 20 make the market's 37.
    EXPECT_EQ(Tax(smithy), 70.0f);
    EXPECT_EQ(Tax(market), 37.0f);
    EXPECT_TRUE(world.Inventory(hero)->Items(0).empty() && world.Inventory(hero)->Items(1).empty())
        << "nothing arrives before its order completes";

    // No time passes in this test, so the callbacks run here and not in a quant of the sellers.
    Complete(smithy, {kWeapon, kArmour});
    Complete(market, {kPotion, kElixir, kArtefact});

    strings bottles;
    for (const auto& item : world.Inventory(hero)->Items(0))
        bottles.push_back(item->GetClassName());
    strings equipment;
    // The "+" marks an active item: weapon, armour and artefact are expected to be in use as soon
    // as they arrive.
    for (const auto& item : world.Inventory(hero)->Items(1))
        equipment.push_back(string(item->GetClassName()) + (item->IsActive() ? "+" : ""));
    EXPECT_EQ(bottles, (strings{"HealthPotion", "Elixir"}));
    EXPECT_EQ(equipment, (strings{"Weapon+", "Armour+", "Artefact+"}));
    // Five purchases give five "delivered". The one "look" falls between the first and the second,
    // and the three market goods cause none.
    EXPECT_EQ(PurchaseNotices::Of(hero)->heard,
              (strings{"delivered", "look", "delivered", "delivered", "delivered", "delivered"}));
}

TEST_F(PurchaseSceneTest, ATownsOrdersAreDeliveredByItsSellersQuantsAndASaveInProductionReadsBack)
{
    world.scene.scene.GameMode(true);
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    ASSERT_NE(north, nullptr);
    north->SetUsed(0, true);
    // The treasury starts with 500, and each later balance in this test is counted from it.
    north->Set(0, 500.0f);
    MakeCurrentPlayer(north->Descriptor());
    // The farm, the recruit and the upgraded unit are made during the test from these prototypes,
    // so they must be registered before any order is delivered.
    Prototype("farm", {"test_building", "test_nationality"});
    Prototype("hero_ranger", {"test_unit", "test_nationality", "test_recording_mover"});
    Prototype("paladin", {"test_unit", "test_nationality", "test_recording_mover"});

    // The castle's machine is the north's treasury; the guild keeps its own.
    auto crown = std::make_unique<Game::Utils::CastleCashMachine>();
    // Bound to the north, the castle's machine pays what it takes into the treasury; the balance
    // of 520 below depends on it.
    crown->Bind(north->Descriptor());
    xEntity::eEntity* castle = Seller("castle", std::move(crown));
    ExtenderScene::Bones(castle, {"door_p"});
    castle->Spawn();
    xEntity::eEntity* guild = Seller("guild", std::make_unique<Game::Utils::DefaultCashMachine>());
    // An empty skeleton, so that the door added next can stand at a place of the test's choosing.
    ExtenderScene::Bones(guild, {});
    auto* door = new xBone::eBone;
    door->Name(eTag("door_p"));
    door->LinkTo(guild->Skeleton());
    // A copy of the identity matrix with only the position changed. The recruit is expected at
    // exactly this point, (6, -4, 0).
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(6, -4, 0);
    door->MatrixBase(at);
    // Spawned last, once the skeleton and the door are complete.
    guild->Spawn();
    Game::BuildingObserver::Get()->Add(guild);

    // Items come at the next quant; buildings, recruits and upgrades take
    // half a second.
    Shop castleShop(castle);
    Shop guildShop(guild);
    auto ring = std::make_unique<CommodityArtefact>();
    ring->id.value = ring->itemName.value = eTag("ring");
    ring->cost.value = Game::Cost(20, 0);
    castleShop.Add(std::move(ring));
    auto elixir = std::make_unique<CommodityElixir>();
    elixir->id.value = elixir->itemName.value = eTag("swift");
    elixir->cost.value = Game::Cost(12, 0);
    guildShop.Add(std::move(elixir));
    auto farm = std::make_unique<CommodityBuilding>(xEntity::xRaw::eId("farm"), 3);
    farm->id.value = eTag("farm");
    farm->cost.value = Game::Cost(50, 0);
    farm->productionTime.value = 0.5f;
    guildShop.Add(std::move(farm));
    auto ranger = std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0);
    ranger->id.value = eTag("hero_ranger");
    ranger->cost.value = Game::Cost(30, 0);
    // Two rangers are allowed and the test recruits one, so the limit does not refuse the order.
    ranger->guildLimit.raw = "hero_ranger";
    ranger->guildLimit.max_count = 2.0f;
    ranger->productionTime.value = 0.5f;
    guildShop.Add(std::move(ranger));
    // An upgrade costs what its target costs.
    auto knight = std::make_unique<CommodityUnit>(xEntity::xRaw::eId("paladin"), 0);
    // This offer and the upgrade below share the id "paladin". They differ in kind, and an order
    // names both kind and id.
    knight->id.value = eTag("paladin");
    knight->cost.value = Game::Cost(80, 0);
    guildShop.Add(std::move(knight));
    // From ranger to paladin. No cost is set, so the 80 of the paladin above is what the upgrade
    // will take.
    auto paladin = std::make_unique<CommodityUnitUpgrade>(xEntity::xRaw::eId("hero_ranger"),
                                                          xEntity::xRaw::eId("paladin"));
    paladin->id.value = eTag("paladin");
    paladin->productionTime.value = 0.5f;
    guildShop.Add(std::move(paladin));

    xEntity::eEntity* mage = world.Unit({"test_unit", "test_nationality", "test_purchase_notices"});
    Homeland(mage, "north");
    Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 0.0f);
    // 60 is enough for the mage's two purchases, 12 and 20, and leaves 28.
    card.keeper.Set(0, 60.0f);
    Game::Extender<Game::Unit>(mage)->SetPersonalCashCard(card);
    const auto sellerOf = [](xEntity::eEntity* shop) { return Game::Extender<EntitySeller>(shop); };
    const auto buy = [&](xEntity::eEntity* unit, xEntity::eEntity* shop, CommodityKind kind, const char* name,
                         const TradeOrderCallback& callback) {
        // Asked before the order is made, so a refusal shows whether the check or the order itself
        // is at fault.
        EXPECT_TRUE(sellerOf(shop)->CanBuy(eTag(name), kind, Purse(unit), false)) << name;
        EXPECT_FALSE(sellerOf(shop)->MakeTradeOrder(eTag(name), kind, Purse(unit), callback, unit).empty()) << name;
    };
    buy(hero, smithy, kWeapon, "blades/longsword", BuyWeaponOrderCallback(hero));
    buy(hero, smithy, kArmour, "knight/mail", BuyArmourOrderCallback(hero));
    buy(hero, market, kPotion, "small_heal", BuyBottleOrderCallback(hero));
    buy(mage, guild, kElixir, "swift", BuyElixirOrderCallback(mage));
    buy(mage, castle, kArtefact, "ring", BuyArtefactOrderCallback(mage));
    // 75 spent leaves 125. The gold is gone before any item has arrived.
    EXPECT_EQ(Purse(hero).Get(0), 200.0f - 40 - 30 - 5);
    EXPECT_EQ(Purse(mage).Get(0), 60.0f - 12 - 20);
    EXPECT_EQ(Tax(smithy), 70.0f);
    EXPECT_EQ(Tax(guild), 12.0f);
    // The ring's 20 paid at the castle lands on the 500 of the treasury, while the guild's 12
    // stays in its own till.
    EXPECT_EQ(north->Get(0), 520.0f) << "the castle's takings are the treasury's";

    // The kingdom's own orders: no buyer, paid from the treasury.
    const auto order = [&](CommodityKind kind, const char* name, const TradeOrderCallback& callback) {
        // The kingdom's keeper pays and the buyer is null, which is what keeps these sales out of
        // the guild's tax account.
        EXPECT_FALSE(sellerOf(guild)->MakeTradeOrder(eTag(name), kind, *north, callback, nullptr).empty()) << name;
    };
    order(kBuildings, "farm", BuyBuildingOrderCallback(guild, Vec3(30, 0, 0)));
    order(kUnits, "hero_ranger", RecruitHeroOrderCallback(guild));
    // 520 less 50 for the farm and 30 for the ranger leaves 440.
    EXPECT_EQ(north->Get(0), 520.0f - 50 - 30);
    EXPECT_EQ(Tax(guild), 12.0f) << "an order without buyer pays no tax";

    // Made before the step, as the event for the finished farm is sent during it.
    EventRecorder<xEntity::eEntityEventData> placed(Game::VisualPatchesManager::kBuildingPlaced);
    // One step of half a second covers the longest production time, so items, farm and ranger are
    // all delivered by its end.
    world.scene.Step(500);
    for (xEntity::eEntity* shop : {smithy, market, guild, castle})
        for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind)
            EXPECT_TRUE(sellerOf(shop)->Orders(CommodityKind(kind)).empty()) << shop->RawId().Text() << " " << kind;
    const auto classes = [&](xEntity::eEntity* unit, unsigned group) {
        strings names;
        for (const auto& item : world.Inventory(unit)->Items(group))
            names.push_back(item->GetClassName());
        return names;
    };
    EXPECT_EQ(classes(hero, 0), strings{"HealthPotion"});
    EXPECT_EQ(classes(hero, 1), (strings{"Weapon", "Armour"}));
    EXPECT_EQ(classes(mage, 0), strings{"Elixir"});
    EXPECT_EQ(classes(mage, 1), strings{"Artefact"});
    ASSERT_EQ(placed.records.size(), 1u);
    // The farm stands where the callback was told to build it, not at the guild.
    EXPECT_EQ(placed.records[0].entity->Position(), Vec3(30, 0, 0));
    xEntity::eEntity* recruit = nullptr;
    // The recruit is looked up by raw id among the guild's members, since the order returns no
    // entity.
    for (xEntity::eEntity* member : Game::Extender<Game::Building>(guild)->Members())
        if (member->RawId().Text() == "hero_ranger")
            recruit = member;
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->Position(), Vec3(6, -4, 0)) << "at the guild's door";
    // The farm remembers the guild that sold it as its owner.
    EXPECT_EQ(Game::Building::GetOwnerGuild(placed.records[0].entity), guild);

    // The second farm costs twice the first, the north having one.
    order(kBuildings, "farm", BuyBuildingOrderCallback(guild, Vec3(40, 0, 0)));
    // 50 doubled is 100, which leaves 340.
    EXPECT_EQ(north->Get(0), 440.0f - 100);
    // The kingdom pays the recruit's upgrade, which the guild's till hears
    // as a sale to the recruit.
    EXPECT_FALSE(sellerOf(guild)
                     ->MakeTradeOrder(eTag("paladin"), kUnitUpgrade, *north, BuyUnitUpgradeOrderCallback(recruit, guild),
                                      recruit)
                     .empty());
    EXPECT_EQ(north->Get(0), 340.0f - 80);
    // With a buyer named the sale is taxed, so the till goes from 12 to 92, unlike the farm and
    // the recruit above.
    EXPECT_EQ(Tax(guild), 12.0f + 80);

    // A save with the farm and the upgrade half made.
    world.scene.Step(250);
    const std::string text = Stored(guild);
    // The save must hold the callbacks by name, with the building place, as they carry what is to
    // happen on delivery.
    for (const char* part : {"BuyBuildingOrderCallback", "{pos 40 0 0}", "BuyUnitUpgradeOrderCallback", "{Progress 0.5}"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    // Equal text after reading and storing again shows that nothing in the save was lost or
    // changed.
    EXPECT_EQ(StoredAgain(guild, text), text);

    EventRecorder<Game::eUnitUpgraded> upgraded(Game::EVENT_UNIT_UPGRADED);
    // The second half: both orders complete, and the second farm is placed.
    world.scene.Step(250);
    EXPECT_EQ(placed.records.size(), 2u);
    EXPECT_TRUE(sellerOf(guild)->Orders(kBuildings).empty() && sellerOf(guild)->Orders(kUnitUpgrade).empty());
    // A finished upgrade order does not change the unit at once; a delay of its own begins. After
    // 500 ms nothing has been reported, and the further 600 ms take it past the end.
    world.scene.Step(500);
    EXPECT_TRUE(upgraded.records.empty()) << "half the upgrade's delay";
    world.scene.Step(600);
    ASSERT_EQ(upgraded.records.size(), 1u);
    // The old unit is compared by address only, as it has been replaced by a new entity.
    EXPECT_EQ(upgraded.records[0].old, recruit);
    EXPECT_EQ(upgraded.records[0].upgraded->RawId().Text(), "paladin");
    // The new unit keeps the guild as its owner, so the upgrade does not cost the guild a member.
    EXPECT_EQ(Game::Unit::GetOwnerBuilding(upgraded.records[0].upgraded), guild);
    // The 80 was paid when the order was made; delivery and the delayed change take nothing more.
    EXPECT_EQ(north->Get(0), 260.0f);
}

}  // namespace
