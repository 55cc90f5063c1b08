// Bottles: a drink restores its share or gives its perk and is gone; the
// elixir types, needs and list entries; the stored forms and the
// catalogue's wraps.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/perk_table.h"
#include "base/room_pool.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_bottle_wrap.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

// Tests put one bottle into a unit's inventory with Holding(), drink it through First(), and read
// the outcome from the unit's extenders and from Held().
class BottleTest : public testing::Test {
protected:
    // A unit with an inventory and the extenders, holding the bottle.
    xEntity::eEntity* Holding(std::unique_ptr<Game::Bottle> bottle, std::initializer_list<const char*> extenders)
    {
        // The entity is made unspawned so that the inventory extender is there before Spawn(). The
        // bottle goes in only after that.
        xEntity::eEntity* unit = scene.Entity(extenders, false);
        unit->ExtenderCreate("test_inventory");
        unit->Spawn();
        // The inventory takes ownership here. From now on a test reaches the bottle through
        // First(), not through the pointer it passed in.
        Game::Extender<Game::VhInventory>(unit)->AddItem(std::move(bottle), true);
        return unit;
    }
    // The list must not be empty, since front() of an empty list is undefined. After a successful
    // drink ask Held() instead, and drop any reference taken from here, because the bottle is
    // gone.
    static Game::Bottle& First(const xEntity::eEntity* unit)
    {
        return static_cast<Game::Bottle&>(*Game::Extender<Game::VhInventory>(unit)->Items(0).front());
    }
    static size_t Held(const xEntity::eEntity* unit) { return Game::Extender<Game::VhInventory>(unit)->Items(0).size(); }
    template <class T>
    static std::unique_ptr<T> Potion(float effect)
    {
        auto potion = std::make_unique<T>();
        potion->effect = effect;
        return potion;
    }

    ExtenderScene scene;
};

TEST_F(BottleTest, AManaPotionRestoresItsShareWithinTheMaximumAndIsGone)
{
    struct Case {
        float current;
        float expected;
    };
    // The potion's effect is 30 and the maximum 100: 20 + 30 gives 50, while 90 + 30 would be 120
    // and stops at 100. With a maximum of 100, thirty percent and thirty points are the same
    // amount, so these cases fix the sum and the cap but not the unit.
    for (const Case& c : {Case{20, 50}, Case{90, 100}}) {
        xEntity::eEntity* unit = Holding(Potion<Game::ManaPotion>(30), {"mana"});
        Game::Mana* mana = Game::Extender<Game::Mana>(unit);
        mana->SetMaxMana(100);
        mana->SetMana(c.current);
        First(unit).Activate();
        EXPECT_EQ(mana->Current(), c.expected) << c.current;
        // The bottle is used up in the second case too, where only 10 of the 30 fitted.
        EXPECT_EQ(Held(unit), 0u);
    }
}

TEST_F(BottleTest, AHealthPotionOfALockedUnitIsDrunkWithoutHealing)
{
    xEntity::eEntity* unit = Holding(Potion<Game::HealthPotion>(50), {"health"});
    Game::Health* health = Game::Extender<Game::Health>(unit);
    health->SetMaxHealth(100);
    // Health is set before the lock, so the lock bears on the drink alone. Unlocked, 40 + 50 would
    // show as 90; here it stays 40 and the bottle is spent all the same.
    health->SetHealth(40, true);
    health->LocalLock(true);
    First(unit).Activate();
    EXPECT_EQ(health->Current(), 40.0f);
    EXPECT_EQ(Held(unit), 0u);
}

TEST_F(BottleTest, APotionWithoutItsValueOrWithAZeroMaximumChangesNothing)
{
    xEntity::eEntity* dry = Holding(Potion<Game::ManaPotion>(30), {});
    // The capture starts after the unit is built, so the one line counted below comes from the
    // activation.
    xTest::eConsoleCapture console;
    First(dry).Activate();
    EXPECT_EQ(Held(dry), 1u) << "kept for a drinker that has mana";
    ASSERT_EQ(console.Lines().size(), 1u);
    // rfind with position 0 matches only at the start of the line, which leaves the unit's
    // description after "in" open.
    EXPECT_EQ(console.Lines()[0].rfind("Potion activate error: can not find mana in ", 0), 0u) << console.Text();

    xEntity::eEntity* empty = Holding(Potion<Game::HealthPotion>(30), {"health"});
    Game::Health* health = Game::Extender<Game::Health>(empty);
    // A maximum of zero is not the same as a missing value: the health extender exists, so the
    // potion counts as drunk and leaves the inventory, though nothing is restored.
    health->SetMaxHealth(0);
    First(empty).Activate();
    EXPECT_EQ(health->Current(), 0.0f);
    EXPECT_EQ(Held(empty), 0u);
}

TEST_F(BottleTest, AnElixirGivesItsPerkOnceAndWithoutRpgModuleIsKept)
{
    const PerkTable perks(Perk("haste", "", {Effect("speed", "<f_value>2</f_value>")}));
    auto elixir = std::make_unique<Game::Elixir>();
    elixir->perk = eTag("haste");
    elixir->type = 6;
    // The clone is only tested for null and dropped at once. The condition is evaluated before the
    // move, so it is the original elixir that enters the inventory.
    xEntity::eEntity* unit = Holding(elixir->Clone() ? std::unique_ptr<Game::Bottle>(std::move(elixir)) : nullptr,
                                     {"test_rpg"});
    // This refers to the bottle inside the inventory and is valid only until the Activate() below,
    // which removes it. That is why the second check uses a new elixir.
    const auto& held = static_cast<const Game::Elixir&>(First(unit));
    EXPECT_TRUE(Game::CheckEntityPerk(unit, held));
    First(unit).Activate();
    EXPECT_EQ(Held(unit), 0u);
    EXPECT_TRUE(Game::RPGModule::Get(unit)->HasPerk(eTag("haste")));
    auto again = std::make_unique<Game::Elixir>();
    again->perk = eTag("haste");
    // The new elixir has no type set, only the same perk, and is still refused.
    EXPECT_FALSE(Game::CheckEntityPerk(unit, *again)) << "the perk is still on";

    auto lost = std::make_unique<Game::Elixir>();
    lost->perk = eTag("haste");
    xEntity::eEntity* plain = Holding(std::move(lost), {});
    ReportRecorder reports;
    First(plain).Activate();
    // Unlike a drink that succeeds, a failed one leaves the bottle in the inventory, and it is
    // reported once.
    EXPECT_EQ(Held(plain), 1u);
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(BottleTest, AnElixirsTypeGivesItsNeedCategoryAndListEntry)
{
    Game::Elixir speed;
    // The name is matched without regard to case, and GetName() below gives it back in small
    // letters.
    speed.type = Game::ElixirTypeFromName("SPEED");
    EXPECT_EQ(speed.type, 6);
    EXPECT_EQ(speed.GetPurchaseNeed(), 17u);
    EXPECT_EQ(speed.GetCategory(), 3u);
    EXPECT_EQ(speed.GetName(), "speed");
    // The unit gets a new default elixir, not the one above, whose clone is only tested for null.
    // The type is therefore set in place on the next line.
    xEntity::eEntity* unit = Holding(speed.Clone() ? std::make_unique<Game::Elixir>() : nullptr, {});
    static_cast<Game::Elixir&>(First(unit)).type = 6;
    Game::InventoryItemInfo info;
    EXPECT_TRUE(First(unit).FillInfo(info));
    EXPECT_EQ(info.id, "sell_elixir_speed");
    EXPECT_EQ(info.kind, 10);
    EXPECT_EQ(info.icon, Game::MakeIconName("sell_elixir_speed"));
    // Without a type's name it is not listed.
    for (int32_t type : {Game::kNoElixirType, -1}) {
        // The same held elixir is given each nameless type in turn, -1 being what Load() leaves
        // for a name it does not know. The fresh info shows that a refused entry writes no id.
        static_cast<Game::Elixir&>(First(unit)).type = type;
        Game::InventoryItemInfo none;
        EXPECT_FALSE(First(unit).FillInfo(none)) << type;
        EXPECT_EQ(none.id, "") << type;
    }
    const Game::ManaPotion mana;
    const Game::HealthPotion heal;
    const Game::Bottle plain;
    // These needs come from the class alone, with no owner or type set, whereas an elixir's need
    // above follows its type.
    EXPECT_EQ(mana.GetPurchaseNeed(), 9u);
    EXPECT_EQ(heal.GetPurchaseNeed(), 10u);
    EXPECT_EQ(plain.GetPurchaseNeed(), 20u);
}

TEST_F(BottleTest, AnElixirComesBackFromItsStoredFormAndItsCopyKeepsPerkAndType)
{
    Game::Elixir elixir;
    elixir.perk = eTag("haste");
    elixir.type = 6;
    elixir.cost.SetUsed(0, true);
    elixir.cost.Set(0, 25);
    // The copy is taken while the price is still set, because the keeper is emptied before the
    // elixir is stored below.
    const std::unique_ptr<Game::InventoryItem> copy = elixir.Clone();
    const auto& cloned = static_cast<const Game::Elixir&>(*copy);
    EXPECT_EQ(cloned.perk, eTag("haste"));
    EXPECT_EQ(cloned.type, 6);
    EXPECT_EQ(cloned.cost.Get(0), 25.0f);

    // Stored without a price: a keeper read back marks no kind used, so
    // its amount would not be written again (the keeper's own rule).
    elixir.cost = Game::TreasureKeeper();
    // This text is both the source for the three cases, which swap only the type's name in it, and
    // the pattern for what must be written back.
    const std::string text = xTest::Written([&](auto& w) { elixir.Store(w); });
    struct Case {
        std::string from;
        std::string to;
        int32_t type;
    };
    // "speed" and "SPEED" both read as type 6 and are written as "speed". "fast" is no type: it
    // reads as -1 and is written as an empty name, while the perk beside it is still read.
    for (const Case& c : {Case{"\"speed\"", "\"speed\"", 6}, Case{"\"SPEED\"", "\"speed\"", 6}, Case{"\"fast\"", "\"\"", -1}}) {
        std::string read = text;
        // Seven is the length of "speed" with its two quotes. If the name were not in the text,
        // find() would give npos and replace() would throw.
        read.replace(read.find("\"speed\""), 7, c.from);
        Game::Elixir back;
        xTest::eTextReader in(read);
        back.Load(in.reader);
        EXPECT_EQ(back.type, c.type) << read;
        EXPECT_EQ(back.perk, eTag("haste"));
        std::string expected = text;
        expected.replace(expected.find("\"speed\""), 7, c.to);
        EXPECT_EQ(xTest::Written([&](auto& w) { back.Store(w); }), expected);
    }
}

TEST_F(BottleTest, AWrapOwnsItsOwnBottleAndReadsItsClassBeforeItsData)
{
    auto wrap = std::make_unique<Game::BottleWrap>("HealthPotion");
    ASSERT_NE(wrap->Concrete(), nullptr);
    static_cast<Game::HealthPotion&>(*wrap->Concrete()).effect = 40;
    wrap->SetEditorName(eTag("big_heal"));
    const std::unique_ptr<Game::InventoryItem> clone = wrap->Clone();
    const auto& copy = static_cast<const Game::BottleWrap&>(*clone);
    ASSERT_NE(copy.Concrete(), nullptr);
    // Different addresses show that the clone made a bottle of its own instead of sharing the
    // wrap's.
    EXPECT_NE(copy.Concrete(), wrap->Concrete());
    const std::string text = xTest::Written([&](auto& w) { wrap->Store(w); });
    // The original goes before the copy is read, so the name, the effect and the stored text
    // compared below must come from the copy alone. The editor name survives a wrap's clone,
    // whereas a bottle's own clone drops it.
    wrap.reset();
    EXPECT_EQ(copy.GetEditorName(), eTag("big_heal"));
    EXPECT_EQ(static_cast<const Game::HealthPotion&>(*copy.Concrete()).effect, 40.0f);
    EXPECT_EQ(xTest::Written([&](auto& w) { copy.Store(w); }), text);

    // This wrap starts without a class. Load() makes the bottle when it reads bottle_type, and the
    // data that follow fill it.
    Game::BottleWrap back;
    xTest::eTextReader in(text);
    back.Load(in.reader);
    EXPECT_EQ(back.BottleType(), "HealthPotion");
    ASSERT_NE(back.Concrete(), nullptr);
    EXPECT_EQ(static_cast<const Game::HealthPotion&>(*back.Concrete()).effect, 40.0f);

    // The data before the class are skipped; a class nobody makes leaves
    // the wrap empty, written back as nothing.
    Game::BottleWrap early;
    // When concrete_bottle is read there is no bottle to take the 40. The mana potion made
    // afterwards keeps its effect of 0.
    xTest::eTextReader late("{concrete_bottle {effect 40}} {bottle_type \"ManaPotion\"}");
    early.Load(late.reader);
    ASSERT_NE(early.Concrete(), nullptr);
    EXPECT_EQ(static_cast<const Game::ManaPotion&>(*early.Concrete()).effect, 0.0f);
    Game::BottleWrap unknown;
    xTest::eTextReader odd("{bottle_type \"Wine\"} {concrete_bottle {effect 40}}");
    unknown.Load(odd.reader);
    EXPECT_EQ(unknown.Concrete(), nullptr);
    EXPECT_EQ(xTest::Written([&](auto& w) { unknown.Store(w); }), "");
    EXPECT_FALSE(Game::BottleWrap("Wine").Concrete());
}

}  // namespace

namespace {

TEST(BottlesCollectionTest, TheCatalogueReadsItsWrapsInOrderAndNamesNewOnesByCount)
{
    ExtenderScene scene;
    Game::BottlesCollection& catalogue = *Game::BottlesCollection::Get();
    xTest::eTextReader in("{bottle_wrap {bottle_type \"HealthPotion\"}\n"
                          "\t{concrete_bottle {bottle_base {inventory_base {editorname \"big_heal\"}}} {effect 40}}}\n"
                          "{bottle_wrap {bottle_type \"Wine\"}}\n"
                          "{bottle_wrap {bottle_type \"Elixir\"} {concrete_bottle {perk \"haste\"} {type \"speed\"}}}\n"
                          "{bottle_wrap {bottle_type \"ManaPotion\"}}\n");
    catalogue.Read(in.reader);
    // The "Wine" wrap holds no bottle but keeps its place, so the count is four and the wraps
    // after it do not move up.
    ASSERT_EQ(catalogue.Items().size(), 4u);
    // Lookup ignores case: the stored name is "big_heal". It comes from the inventory_base block
    // nested inside the bottle's data, not from the wrap.
    const Game::Bottle* heal = catalogue.Find(eTag("Big_Heal"));
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(static_cast<const Game::HealthPotion&>(*heal).effect, 40.0f);
    EXPECT_EQ(catalogue.Items()[1]->Concrete(), nullptr);

    Game::BottleWrap* fresh = catalogue.NewItem("HealthPotion");
    ASSERT_NE(fresh, nullptr);
    // The name is the class in small letters and the number of wraps before the addition. The
    // empty "Wine" wrap counts too, which gives 4.
    EXPECT_EQ(fresh->GetEditorName(), eTag("healthpotion_4"));
    EXPECT_EQ(catalogue.NewItem("Wine"), nullptr);
    EXPECT_EQ(Game::BottlesCollection::NewItemClasses(), (strings{"Elixir", "ManaPotion", "HealthPotion"}));
    strings names;
    Game::BottlesCollection::CollectNames(names);
    // Each wrap gives one entry, with an empty string for those without a name, so positions match
    // the catalogue. Five entries also show that the refused "Wine" above added nothing.
    EXPECT_EQ(names, (strings{"big_heal", "", "", "", "healthpotion_4"}));
    // Written back, the empty wrap is an empty block and the rest read alike.
    const std::string text = xTest::Written([&](auto& w) { catalogue.Write(w); });
    // Reading into a separate list leaves the shared catalogue as it is, so the second text can be
    // compared with the first.
    Game::BottlesCollection::Wraps again;
    xTest::eTextReader back(text);
    Game::BottlesCollection::ReadWraps(back.reader, again);
    EXPECT_EQ(xTest::Written([&](auto& w) { Game::BottlesCollection::WriteWraps(w, again); }), text);
    EXPECT_NE(text.find("{bottle_wrap}"), std::string::npos) << text;
}

TEST_F(BottleTest, AClonedBottleIsOfItsClassWithItsFieldsInactiveAndWithoutEditorName)
{
    xEntity::eEntity* unit = scene.Entity({"health"});
    // The array holds bare pointers; each bottle gets its owner at the top of its turn in the
    // loop. Index 3 has to stay the elixir, because the casts below rely on it.
    Game::Bottle* sources[] = {new Game::Bottle, Potion<Game::ManaPotion>(30).release(),
                               Potion<Game::HealthPotion>(50).release(), new Game::Elixir};
    static_cast<Game::Elixir&>(*sources[3]).perk = eTag("haste");
    static_cast<Game::Elixir&>(*sources[3]).type = 6;
    for (Game::Bottle* source : sources) {
        SCOPED_TRACE(source->GetClassName());
        const std::unique_ptr<Game::Bottle> owned(source);
        source->name = eTag("small_heal");
        source->cost.SetUsed(0, true);
        source->cost.Set(0, 12);
        source->effects.SetStrength(4, nullptr, false);
        // The name is set only to show that the clone drops it. The item name, price, strength and
        // owner set around it are all expected to carry over.
        source->SetEditorName(eTag("bottle_1"));
        source->SetOwner(unit);
        // Only the plain bottle is activated without being drunk.
        if (typeid(*source) == typeid(Game::Bottle))
            source->Activate();
        // Only the plain bottle has been activated by now, so it is the case that gives weight to
        // the check that a copy starts inactive.
        const std::unique_ptr<Game::InventoryItem> clone = source->Clone();
        ASSERT_NE(clone, nullptr);
        const auto& copy = static_cast<const Game::Bottle&>(*clone);
        EXPECT_STREQ(copy.GetClassName(), source->GetClassName());
        EXPECT_EQ(copy.name, eTag("small_heal"));
        EXPECT_EQ(copy.cost.Get(0), 12.0f);
        EXPECT_TRUE(copy.cost.IsUsed(0));
        EXPECT_EQ(copy.GetStrength(), 4.0f);
        EXPECT_EQ(copy.Owner(), unit);
        EXPECT_FALSE(copy.IsActive()) << "a copy starts inactive";
        EXPECT_TRUE(copy.GetEditorName().empty()) << "the editor name is the original's alone";
        // The cast picks out both the mana and the health potion. For the plain bottle and the
        // elixir it gives null and the check is skipped.
        if (const auto* potion = dynamic_cast<const Game::Potion*>(source)) {
            EXPECT_EQ(static_cast<const Game::Potion&>(copy).effect, potion->effect);
        }
        if (dynamic_cast<const Game::Elixir*>(source)) {
            EXPECT_EQ(static_cast<const Game::Elixir&>(copy).perk, eTag("haste"));
            EXPECT_EQ(static_cast<const Game::Elixir&>(copy).type, 6);
        }
    }
}

TEST_F(BottleTest, ABottleGoneLeavesItsRoomToTheNextBottle)
{
    // The source lives through the whole test, so the only room given back in between is that of
    // the first clone.
    const std::unique_ptr<Game::HealthPotion> source = Potion<Game::HealthPotion>(30);
    const void* first = nullptr;
    {
        const std::unique_ptr<Game::InventoryItem> gone = source->Clone();
        // The address is kept only for comparison and is never followed, since the clone is
        // destroyed at the closing brace.
        first = gone.get();
    }
    const std::unique_ptr<Game::InventoryItem> second = source->Clone();
#if !defined(VARN_ROOMS_FROM_HEAP)
    EXPECT_EQ(static_cast<const void*>(second.get()), first);
#else
    (void)first;  // under the address sanitizer every room is the heap's
#endif
    // A reused room must hold the new clone's own data, whatever lay there before.
    EXPECT_EQ(static_cast<const Game::HealthPotion&>(*second).effect, 30.0f);
}

}  // namespace
