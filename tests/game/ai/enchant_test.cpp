// The enchant: its perk onto the weapon or into the RPG module by type,
// the weapon's five perk places, the stored form and the shop entry.
#include <gtest/gtest.h>

#include <memory>

#include "../support/perk_table.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_enchant.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/magic/magic_rpg_module.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Enchant;

// Goes through the item factory and Load(), as a stored item would. The cast relies on the factory
// giving an Enchant for this name.
std::unique_ptr<Enchant> MakeEnchant(const char* type, const char* perk)
{
    std::unique_ptr<Game::InventoryItem> item(Game::ItemFactory::instance->Create("Enchant"));
    std::unique_ptr<Enchant> enchant(static_cast<Enchant*>(item.release()));
    xTest::eTextReader in(std::string("{type \"") + type + "\"} {perk \"" + perk + "\"} {name \"Fire_Blade\"}");
    enchant->Load(in.reader);
    return enchant;
}

class EnchantTest : public testing::Test {
protected:
    EnchantTest()
    {
        hero = scene.Entity({"test_inventory", "test_rpg"});
        auto weapon = std::make_unique<Game::Weapon>();
        // The inventory takes the weapon over in the next line, so this plain pointer is valid as
        // long as the hero keeps the sword.
        sword = weapon.get();
        Game::Extender<Game::VhInventory>(hero)->AddItem(std::move(weapon), true);
    }

    ExtenderScene scene;
    xEntity::eEntity* hero = nullptr;
    Game::Weapon* sword = nullptr;
};

TEST_F(EnchantTest, EachTypePutsItsPerkWhereItBelongs)
{
    auto attack = MakeEnchant("Enchant_Attack", "burn");
    // The owner comes first: the enchant reaches the weapon or the RPG module through it.
    attack->SetOwner(hero);
    attack->Activate();
    // A second activation must not add the perk twice. The enchant does not count as active even
    // now, so its IsActive() cannot tell whether the weapon has the perk.
    attack->Activate();
    ASSERT_EQ(int(sword->Enchants().size()), 1);
    EXPECT_EQ(sword->Enchants()[0], eTag("burn"));
    EXPECT_FALSE(attack->IsActive());
    attack->Deactivate();
    attack->Deactivate();
    EXPECT_EQ(int(sword->Enchants().size()), 0);

    // The static type puts a real perk into the RPG module, so its description must be in the
    // table first; on the weapon the bare tag was enough.
    const PerkTable table(Perk("tough", "", {Effect("kicked")}) + Perk("calm", "", {Effect("kicked")}));
    auto fixed = MakeEnchant("enchant_static", "tough");
    fixed->SetOwner(hero);
    fixed->Activate();
    // A reference to the live list, so the checks after Deactivate() and in the loop below see
    // each change.
    const Game::PerkList& perks = Game::RPGModule::Get(hero)->perks;
    ASSERT_EQ(perks.size(), 1u);
    EXPECT_EQ(perks[0]->Description().name, eTag("tough"));
    fixed->Deactivate();
    EXPECT_TRUE(perks.empty());

    // These two types have no place for their perk. The perk used is a known one from the table,
    // so the empty results come from the type and not from a missing description.
    for (const char* type : {"enchant_help", "enchant_buff"}) {
        auto plain = MakeEnchant(type, "calm");
        plain->SetOwner(hero);
        plain->Activate();
        EXPECT_EQ(int(sword->Enchants().size()), 0) << type;
        EXPECT_TRUE(perks.empty()) << type;
    }

    ReportRecorder reports;
    auto odd = MakeEnchant("weapon", "calm");
    EXPECT_EQ(odd->type, Game::AI::kPurchaseNone);
    odd->SetOwner(hero);
    odd->Activate();
    odd->Deactivate();
    // An unknown type is not refused at loading; it is reported on use, once by Activate() and
    // once by Deactivate(), which makes two equal lines.
    EXPECT_EQ(reports.lines, (std::vector<std::string>(2, "AI/Purchaser/Purchases/Enchant/Enchant(1) : Udefined type <EnchantType>.")));
}

TEST_F(EnchantTest, AWeaponHoldsFiveDifferentPerksAndASwapRemove)
{
    // The second a is refused as a repeat, so d and e take the fourth and fifth places and f finds
    // none left: a, b, c, d, e.
    for (const char* perk : {"a", "b", "c", "a", "d", "e", "f"})
        sword->AddEnchant(eTag(perk));
    ASSERT_EQ(int(sword->Enchants().size()), 5);
    EXPECT_EQ(sword->Enchants()[4], eTag("e"));
    // The last perk moves into the gap, which gives e, b, c, d. Positions are therefore not stable
    // across a removal.
    EXPECT_TRUE(sword->RemoveEnchant(eTag("a")));
    EXPECT_FALSE(sword->RemoveEnchant(eTag("a")));
    ASSERT_EQ(int(sword->Enchants().size()), 4);
    EXPECT_EQ(sword->Enchants()[0], eTag("e"));
    EXPECT_EQ(sword->Enchants()[3], eTag("d"));
}

TEST_F(EnchantTest, TheStoredFormLoadsBackAndTheCloneIsEqual)
{
    auto enchant = MakeEnchant("enchant_buff", "");
    enchant->cost.SetUsed(0, true);
    enchant->cost.Set(0, 40.0f);
    const std::string text = xTest::Written([&](auto& w) { enchant->Store(w); });
    Enchant loaded;
    loaded.cost.SetUsed(0, true);  // loading reads amounts, not the flags
    xTest::eTextReader in(text);
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.name, eTag("fire_blade"));
    EXPECT_TRUE(loaded.perk.empty());
    EXPECT_EQ(loaded.type, Game::AI::kPurchaseEnchantBuff);
    EXPECT_EQ(loaded.cost.Get(0), 40.0f);
    // The clone is written instead of the loaded enchant, so one comparison covers both the
    // loading and the copying.
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Clone()->Store(w); }), text);

    Game::InventoryItemInfo shown;
    loaded.SetOwner(hero);
    EXPECT_TRUE(loaded.FillInfo(shown));
    EXPECT_EQ(shown.id, "sell_fire_blade");
    EXPECT_EQ(shown.icon, "IMG_sell_fire_blade");
    // The hint carries the owner's entity id, so SetOwner() has to come before FillInfo().
    EXPECT_EQ(shown.hint, "name{#sell_fire_blade_name}about{#sell_fire_blade_desc}invent{fire_blade}entity{" +
                              std::to_string(hero->Id().Get()) + "}");
    EXPECT_EQ(shown.kind, 13);
    EXPECT_EQ(loaded.GetCategory(), 4u);
    EXPECT_EQ(loaded.GetName(), "fire_blade");
    // This test does not register the command itself; it has to be in the static console base
    // already.
    EXPECT_NE(xConsole::StaticBase().AtomFind("vhEnumEnchants"), nullptr);
}

}  // namespace
