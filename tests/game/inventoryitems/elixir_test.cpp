// Elixirs: which one a unit drinks, and the health-potion test.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/magic/magic_rpg_module.h"

namespace {

class ElixirTest : public testing::Test {
protected:
    ExtenderScene scene;
};

TEST_F(ElixirTest, TheFirstElixirOfAKindGivenWhosePerkIsNewIsDrunk)
{
    xEntity::eEntity* unit = scene.Entity({"test_inventory", "test_rpg"});
    auto* inventory = Game::Extender<Game::VhInventory>(unit);
    auto* module = Game::RPGModule::Get(unit);
    module->ApplyPerk(eTag("swift"));
    // In order: a speed elixir whose perk the unit has, one of a kind not
    // asked, a potion, the one to drink and a second of its perk.
    inventory->Add(0, std::make_unique<Game::Elixir>(3, eTag("swift")));
    inventory->Add(0, std::make_unique<Game::Elixir>(1, eTag("strong")));
    inventory->Add(0, std::make_unique<Game::HealthPotion>());
    inventory->Add(0, std::make_unique<Game::Elixir>(4, eTag("tough")));
    inventory->Add(0, std::make_unique<Game::Elixir>(5, eTag("tough")));
    const auto uses = [&] {
        std::vector<int> counts;
        for (const auto& item : inventory->Items(0))
            counts.push_back(item->uses);
        return counts;
    };

    EXPECT_TRUE(Game::UseFirstElixir(unit, {3, 4, 5}));
    EXPECT_EQ(uses(), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(module->appliedPerks.back(), eTag("tough"));
    // Its perk is active now: nothing is left to drink of these kinds.
    EXPECT_FALSE(Game::UseFirstElixir(unit, {3, 4, 5}));
    EXPECT_TRUE(Game::UseFirstElixir(unit, {0, 1, 2}));
    EXPECT_EQ(uses(), (std::vector<int>{0, 1, 0, 1, 0}));
    // Without an inventory, or without an RPG module to take the perk.
    EXPECT_FALSE(Game::UseFirstElixir(scene.Entity({}), {0}));
    xEntity::eEntity* plain = scene.Entity({"test_inventory"});
    Game::Extender<Game::VhInventory>(plain)->Add(0, std::make_unique<Game::Elixir>(0, eTag("wise")));
    EXPECT_FALSE(Game::UseFirstElixir(plain, {0}));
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
