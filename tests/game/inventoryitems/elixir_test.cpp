// Elixirs: which one a unit drinks, and the health-potion test.
#include <gtest/gtest.h>

#include <memory>

#include "../support/perk_table.h"
#include "../support/extender_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_elixir_table.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"

namespace {

class ElixirTest : public testing::Test {
protected:
    ElixirTest()
    {
        for (const char* name : {"swift", "strong", "tough"})
            table.Add({eTag(name), eTag("kind"), eTag(std::string(name) + "_perk")});
    }
    ~ElixirTest() override { table.Clear(); }

    static std::unique_ptr<Game::Elixir> Make(int kind, const char* name)
    {
        auto elixir = std::make_unique<Game::Elixir>();
        elixir->kind = kind;
        elixir->NameTag(eTag(name));
        return elixir;
    }

    ExtenderScene scene;
    Game::ElixirTable& table = Game::Application::Instance().Elixirs();
};

TEST_F(ElixirTest, TheFirstElixirOfAKindGivenWhosePerkIsNewIsUsed)
{
    xEntity::eEntity* unit = scene.Entity({"test_inventory", "test_rpg"});
    auto* inventory = Game::Extender<Game::VhInventory>(unit);
    Game::RPGModule* module = Game::RPGModule::Get(unit);
    const PerkTable perks(Perk("swift_perk", "", {Effect("speed", "<f_value>1.5</f_value>")}) +
                          Perk("tough_perk", "", {Effect("meleeresistance", "<f_value>3</f_value>")}));
    module->ApplyPerk(eTag("swift_perk"));
    // In order: an elixir whose perk the unit has, one of a kind not asked,
    // one the table does not know, a potion, and the one to use.
    inventory->Add(0, Make(3, "swift"));
    inventory->Add(0, Make(1, "strong"));
    inventory->Add(0, Make(4, "unknown"));
    inventory->Add(0, std::make_unique<Game::HealthPotion>());
    inventory->Add(0, Make(4, "tough"));
    const auto uses = [&] {
        std::vector<int> counts;
        for (const auto& item : inventory->Items(0))
            counts.push_back(item->uses);
        return counts;
    };
    EXPECT_TRUE(Game::UseFirstElixir(unit, {3, 4, 5}));
    EXPECT_EQ(uses(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_TRUE(Game::UseFirstElixir(unit, {0, 1, 2}));
    EXPECT_EQ(uses(), (std::vector<int>{0, 1, 0, 0, 1}));
    // Once its perk is active the elixir is left.
    module->ApplyPerk(eTag("tough_perk"));
    EXPECT_FALSE(Game::UseFirstElixir(unit, {3, 4, 5}));
    // Without an inventory, or without an RPG module to ask.
    EXPECT_FALSE(Game::UseFirstElixir(scene.Entity({}), {0}));
    xEntity::eEntity* plain = scene.Entity({"test_inventory"});
    Game::Extender<Game::VhInventory>(plain)->Add(0, Make(1, "strong"));
    EXPECT_FALSE(Game::UseFirstElixir(plain, {1}));
}

TEST_F(ElixirTest, AHealthPotionIsFoundInEitherGroup)
{
    xEntity::eEntity* unit = scene.Entity({"test_inventory"});
    auto* inventory = Game::Extender<Game::VhInventory>(unit);
    EXPECT_FALSE(Game::HasHealthPotion(unit));
    inventory->Add(0, std::make_unique<Game::ManaPotion>());
    EXPECT_FALSE(Game::HasHealthPotion(unit));
    inventory->Add(1, std::make_unique<Game::HealthPotion>());
    EXPECT_TRUE(Game::HasHealthPotion(unit));
    EXPECT_FALSE(Game::HasHealthPotion(scene.Entity({})));
    EXPECT_FALSE(Game::HasHealthPotion(nullptr));
}

}  // namespace
