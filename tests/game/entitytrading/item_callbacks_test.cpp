// The item purchases' deliveries: what reaches the hero's inventory, what
// goes, and what the hero is told; the failures that leave him as he was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../inventoryitems/item_fixtures.h"
#include "../support/log_capture.h"
#include "../support/priced_offer.h"
#include "game/ai/ai_enchant.h"
#include "game/entitytrading/entitytrading_armour_commodity.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_weapon_commodity.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/inventoryitems/inventoryitems_weapon_console.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "game/units/units_unit_decour.h"
#include "purchase_notices.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using namespace Game::Trading;
using Game::UnitDecour;
using Strings = strings;

// GoogleTest builds this anew for each test, so a test starts with a new hero and with one weapon,
// blades/longsword, and one armour, knight/mail, in UnitDecour's tables. A test puts items in
// place through Hold, runs a callback's Process, then compares Held for the inventory and Heard
// for the notices.
class ItemPurchaseTest : public testing::Test {
protected:
    ItemPurchaseTest()
    {
        auto entry = std::make_unique<UnitDecour::WeaponEntry>();
        entry->item = std::make_unique<Game::Weapon>();
        entry->name = eTag("longsword");
        // Weapons() keeps a bare pointer while the group owns the entry. This line has to come
        // before the move below, which leaves entry null; the object itself stays at the same
        // address, so the pointer remains good for as long as the group keeps the entry.
        UnitDecour::Weapons()[eTag("longsword")] = entry.get();
        UnitDecour::Groups()[eTag("blades")].push_back(std::move(entry));
        auto mail = std::make_unique<Game::Armour>();
        mail->SetEditorName(eTag("knight/mail"));
        UnitDecour::Units()[eTag("knight")].armour[1] = {Game::Cost(30, 0), std::move(mail)};
    }
    // The tables are reached through static calls and not through the fixture, so without this the
    // entries would still be there for the next test.
    ~ItemPurchaseTest() override { UnitDecour::Clear(); }

    Game::VhInventory& Inventory() { return *world.Inventory(hero); }
    // The class names of the hero's items, both groups in order.
    Strings Held()
    {
        // An item reads as class, colon, name. A weapon built here has an empty name and so
        // appears as "Weapon:", while a potion appears as "HealthPotion:HealthPotion".
        Strings names;
        for (int group = 0; group < Game::VhInventory::kGroups; ++group)
            for (const auto& item : Inventory().Items(group))
                names.push_back(string(item->GetClassName()) + ":" + item->GetName());
        return names;
    }
    // Returned by reference so that a test can also clear the list between purchases. Notices
    // stand in the order they came, which lets a test check sequence as well as content.
    Strings& Heard() { return PurchaseNotices::Of(hero)->heard; }
    // The inventory takes the item over. ASSERT_NE returns only from this helper, so a refused
    // item marks the test as failed but does not stop it.
    void Hold(std::unique_ptr<Game::InventoryItem> item) { ASSERT_NE(Inventory().AddItem(std::move(item), false), nullptr); }
    static std::unique_ptr<Game::Enchant> MakeEnchant(const char* name, Game::AI::PurchaseType type)
    {
        auto enchant = std::make_unique<Game::Enchant>();
        enchant->name = eTag(name);
        enchant->type = type;
        return enchant;
    }

    // Must stay declared above hero: members are initialised in order of declaration, and hero is
    // made by calling world.
    ItemScene world;
    xEntity::eEntity* hero = world.Unit({"test_purchase_notices"});
};

// Four items go in and two are expected after the purchase: the static enchant and a single
// weapon. The attack and buff enchants leave together with the old weapon.
TEST_F(ItemPurchaseTest, AWeaponReplacesTheOldOneAndEveryEnchantButTheStatic)
{
    Hold(std::make_unique<Game::Weapon>());
    Hold(MakeEnchant("enchant_static", Game::AI::kPurchaseEnchantStatic));
    Hold(MakeEnchant("enchant_attack", Game::AI::kPurchaseEnchantAttack));
    Hold(MakeEnchant("enchant_buff", Game::AI::kPurchaseEnchantBuff));
    CommodityWeapon sword;
    // The capitals differ from the tag "longsword" registered by the fixture, yet the purchase is
    // expected to find that entry.
    sword.weaponName.value = eTag("blades/LongSword");

    BuyWeaponOrderCallback(hero).Process(&sword);

    EXPECT_EQ(Held(), (Strings{"Enchant:enchant_static", "Weapon:"}));
    ASSERT_NE(Inventory().GetWeapon(), nullptr);
    EXPECT_TRUE(Inventory().GetWeapon()->IsActive());
    EXPECT_EQ(Heard(), Strings{"delivered"});
}

// The notices are compared as a sequence, so "delivered" arriving before "look" would fail the
// test even if the right armour were in place.
TEST_F(ItemPurchaseTest, AnArmourPurchaseRebuildsTheLookBeforeItReportsDelivery)
{
    auto old = std::make_unique<Game::Armour>();
    old->SetEditorName(eTag("knight/rags"));
    Hold(std::move(old));
    CommodityArmour mail;
    mail.itemName.value = eTag("knight/mail");

    BuyArmourOrderCallback(hero).Process(&mail);

    // ASSERT and not EXPECT, because the lines below index element 0. A size of one also shows
    // that the old armour has left.
    ASSERT_EQ(Inventory().Items(1).size(), 1u);
    EXPECT_NE(Inventory().Items(1)[0]->GetEditorName(), eTag("knight/rags"));
    EXPECT_STREQ(Inventory().Items(1)[0]->GetClassName(), "Armour");
    EXPECT_TRUE(Inventory().Items(1)[0]->IsActive());
    EXPECT_EQ(Heard(), (Strings{"look", "delivered"}));
}

// Both groups of the inventory are filled first, so a callback that removed the old item before it
// knew it could make the new one would show up as a difference from the list taken beforehand.
TEST_F(ItemPurchaseTest, AWeaponOrArmourNobodyMakesTakesNothingTheHeroHolds)
{
    Hold(std::make_unique<Game::Weapon>());
    Hold(MakeEnchant("enchant_attack", Game::AI::kPurchaseEnchantAttack));
    Hold(std::make_unique<Game::Armour>());
    const Strings before = Held();
    CommodityWeapon axe;
    // The group blades exists but holds only longsword, and below, knight has only mail. Both
    // orders thus fail on the second part of the name, not on an unknown group or unit.
    axe.weaponName.value = eTag("blades/axe");
    CommodityArmour plate;
    plate.itemName.value = eTag("knight/plate");
    xTest::eConsoleCapture console;

    BuyWeaponOrderCallback(hero).Process(&axe);
    BuyArmourOrderCallback(hero).Process(&plate);

    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Heard(), (Strings{"failed", "failed"}));
    EXPECT_EQ(console.Lines().size(), 2u) << console.Text();
}

TEST_F(ItemPurchaseTest, EachItemPurchaseOfAnotherKindWritesItsLineAndFails)
{
    struct Case {
        std::unique_ptr<TradeOrderCallback> callback;
        const char* line;
    };
    // The elixir and bottle callbacks both speak of a "purchase bottle" order; only the kind they
    // say they expected tells their lines apart.
    Case cases[] = {
        {std::make_unique<BuyWeaponOrderCallback>(hero), "Can't process purchase weapon trade order. Commodity weapon expected but "},
        {std::make_unique<BuyEnchantOrderCallback>(hero), "Can't process purchase enchant trade order. Commodity enchant expected but "},
        {std::make_unique<BuyElixirOrderCallback>(hero), "Can't process purchase bottle trade order. Commodity elixir expected but "},
        {std::make_unique<BuyBottleOrderCallback>(hero), "Can't process purchase bottle trade order. Commodity bottle expected but "},
        {std::make_unique<BuyArtefactOrderCallback>(hero), "Can't process purchase artefact trade order. Commodity artefact expected but "},
        {std::make_unique<BuyArmourOrderCallback>(hero), "Can't process purchase armour trade order. Commodity armour expected but "},
        {std::make_unique<BuyActionOrderCallback>(hero), "Can't process purchase action trade order. Commodity action expected but "},
    };
    // No callback in the table accepts this kind. Its name ends the message: the weapon case gives
    // "Commodity weapon expected but rest found."
    PricedOffer rest(kRest, "rest", Game::Cost(5, 0));
    for (Case& c : cases) {
        SCOPED_TRACE(c.callback->ClassName());
        // Made inside the loop, so a capture sees the output of one callback only.
        xTest::eConsoleCapture console;
        // One hero serves all the cases. Without the clearing, the second pass would find two
        // "failed" notices where one is expected.
        Heard().clear();
        c.callback->Process(&rest);
        EXPECT_EQ(console.Lines(), Strings{string(c.line) + "rest found.\n"});
        EXPECT_EQ(Heard(), Strings{"failed"});
        EXPECT_TRUE(Held().empty());
    }
}

TEST_F(ItemPurchaseTest, BottlesAndElixirsArriveUndrunkAtTheirBasePrice)
{
    Game::BottlesCollection::Get()->Add(eTag("small_heal"), std::make_unique<Game::HealthPotion>());
    Game::ElixirsDB& elixirs = *Game::Application::Instance().GetElixirsDB();
    // The fields are name, type and perk in that order, as the checks on the delivered elixir
    // show; the type is given by name and compared below through ElixirTypeFromName.
    ASSERT_TRUE(elixirs.Add({eTag("swift"), eTag("speed"), eTag("haste")}));
    CommodityPotion heal;
    heal.potionName.value = eTag("small_heal");
    heal.cost.value = Game::Cost(7, 0);
    CommodityElixir swift;
    swift.itemName.value = eTag("swift");
    swift.cost.value = Game::Cost(12, 1);

    BuyBottleOrderCallback(hero).Process(&heal);
    BuyElixirOrderCallback(hero).Process(&swift);
    // Cleared before the ASSERT below, which could leave the test early and let the entry remain
    // in the application's database. The delivered elixir must therefore hold its own name, type
    // and perk.
    elixirs.Clear();

    ASSERT_EQ(Inventory().Items(0).size(), 2u);
    // static_cast checks nothing at run time. It relies on the items standing in order of
    // purchase: the potion at 0, the elixir at 1.
    const auto& potion = static_cast<const Game::Bottle&>(*Inventory().Items(0)[0]);
    const auto& elixir = static_cast<const Game::Elixir&>(*Inventory().Items(0)[1]);
    EXPECT_STREQ(potion.GetClassName(), "HealthPotion");
    EXPECT_EQ(potion.cost.Get(0), 7.0f);
    EXPECT_EQ(elixir.name, eTag("swift"));
    EXPECT_EQ(elixir.type, Game::ElixirTypeFromName("speed"));
    EXPECT_EQ(elixir.perk, eTag("haste"));
    EXPECT_EQ(elixir.cost.Get(0), 12.0f);
    EXPECT_EQ(elixir.cost.Get(1), 1.0f);
    EXPECT_EQ(Heard(), (Strings{"delivered", "delivered"}));
}

// A potion offer of a class of its own, which answers its validity itself.
class SelfCheckedPotion : public CommodityPotion {
public:
    // Replaces the base check altogether, so whatever CommodityPotion does in its own IsValid does
    // not happen for such an offer. The callback has to find the right bottle without relying on
    // it.
    bool IsValid() const override { return valid; }
    bool valid = true;
};

// Five offers pass through: heal, blue, missing, refused and heal again. The first two and the
// last are delivered, giving three bottles in that order and two failures in between.
TEST_F(ItemPurchaseTest, OneBottleCallbackDeliversEachOffersOwnBottle)
{
    Game::BottlesCollection::Get()->Add(eTag("small_heal"), std::make_unique<Game::HealthPotion>());
    Game::BottlesCollection::Get()->Add(eTag("blue"), std::make_unique<Game::ManaPotion>());
    CommodityPotion heal;
    heal.potionName.value = eTag("small_heal");
    SelfCheckedPotion blue;
    blue.potionName.value = eTag("blue");
    CommodityPotion missing;
    missing.potionName.value = eTag("nothing");
    // Names a bottle that does exist, so its failure can come only from the offer calling itself
    // invalid.
    SelfCheckedPotion refused;
    refused.potionName.value = eTag("small_heal");
    refused.valid = false;
    xTest::eConsoleCapture console;

    // A single callback is kept for the whole run on purpose: a bottle remembered from an earlier
    // offer would then turn up in a later delivery.
    BuyBottleOrderCallback callback(hero);
    // Each delivery brings the bottle of its own offer, whichever was
    // checked before it.
    for (CommodityPotion* offer : {static_cast<CommodityPotion*>(&heal), static_cast<CommodityPotion*>(&blue),
                                   &missing, static_cast<CommodityPotion*>(&refused), &heal})
        callback.Process(offer);

    EXPECT_EQ(Held(), (Strings{"HealthPotion:HealthPotion", "ManaPotion:ManaPotion", "HealthPotion:HealthPotion"}));
    EXPECT_EQ(Heard(), (Strings{"delivered", "delivered", "failed", "failed", "delivered"}));
}

TEST_F(ItemPurchaseTest, AFullGroupRefusesTheBottleAndThePurchaseFails)
{
    Game::BottlesCollection::Get()->Add(eTag("small_heal"), std::make_unique<Game::HealthPotion>());
    // The filling is all mana potions and the purchase is a health potion, so the class of the
    // last item tells whether the new bottle got in.
    for (size_t i = 0; i < Game::VhInventory::kMaxItems; ++i)
        Hold(std::make_unique<Game::ManaPotion>());
    CommodityPotion heal;
    heal.potionName.value = eTag("small_heal");
    // Starts after the group is filled, so the one report counted below belongs to the refused
    // purchase.
    ReportRecorder reports;

    BuyBottleOrderCallback(hero).Process(&heal);

    EXPECT_EQ(Inventory().Items(0).size(), Game::VhInventory::kMaxItems);
    EXPECT_STREQ(Inventory().Items(0).back()->GetClassName(), "ManaPotion");
    EXPECT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(Heard(), Strings{"failed"});
}

// The action is bought twice with the same result, and the inventory stays empty: its delivery
// shows only in the notices.
TEST_F(ItemPurchaseTest, AnEnchantWithoutDefinitionFailsAndAnActionAlwaysSucceeds)
{
    CommodityEnchant frost;
    frost.itemName.value = eTag("no_such_enchant");
    CommodityAction fireball;
    fireball.itemName.value = eTag("fireball");

    BuyEnchantOrderCallback(hero).Process(&frost);
    BuyActionOrderCallback(hero).Process(&fireball);
    BuyActionOrderCallback(hero).Process(&fireball);

    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(Heard(), (Strings{"failed", "delivered", "delivered"}));
}

TEST_F(ItemPurchaseTest, ABuyerGoneBeforeTheOrderWasLoadedLeavesNothingToDeliver)
{
    xEntity::eEntity* gone = world.Unit({"test_purchase_notices"});
    // The order is written while its buyer still exists and read back after the deletion, so the
    // text refers to a unit that can no longer be found.
    const std::string text = xTest::Written([&](auto& w) { BuyWeaponOrderCallback(gone).Store(w); });
    xEntity::Delete(gone, xEntity::DM_PLAIN);
    world.scene.Step(1);
    BuyWeaponOrderCallback loaded;
    xTest::eTextReader in(text);
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.Owner(), nullptr) << text;

    CommodityWeapon sword;
    // This weapon is in the fixture's tables, so the missing owner is all that stands in the way.
    // Process must cope with a null owner and print nothing.
    sword.weaponName.value = eTag("blades/longsword");
    xTest::eConsoleCapture console;
    loaded.Process(&sword);
    EXPECT_TRUE(console.Lines().empty());
}

}  // namespace

namespace {

TEST_F(ItemPurchaseTest, TheWeaponPriceCommandNamesAWeaponItCannotPrice)
{
    // Set here because the fixture's entry is given no price; the 40 comes back as the printed
    // line "40".
    UnitDecour::Weapons()[eTag("longsword")]->price = Game::Cost(40, 0);
    const std::unique_ptr<xScript::eAtom> command(Game::MakeTestWeaponCostCommand());
    struct Case {
        const char* name;
        const char* line;
    };
    // The first name reaches the entry despite its capitals in both parts. The second is not
    // registered, and the message repeats it as it was typed.
    for (const Case& c : {Case{"Blades/LongSword", "40\n"}, Case{"axe", "Can't get cost to weapon axe\n"}}) {
        xRix::eValue argument;
        xRix::Pack(string(c.name), &argument);
        xTest::eConsoleCapture console;
        // The arguments are passed as a begin and end pointer, so &argument and &argument + 1 make
        // a list of exactly one value.
        command->Eval(nullptr, &argument, &argument + 1, nullptr, nullptr);
        EXPECT_EQ(console.Lines(), Strings{c.line}) << c.name;
    }
}

}  // namespace
