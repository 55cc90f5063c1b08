// Elixirs: which one a unit drinks, and the health-potion test.
#include <gtest/gtest.h>

#include <memory>

#include "../support/perk_table.h"
#include "../support/extender_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"

namespace {

class ElixirTest : public testing::Test {
protected:
    ElixirTest()
    {
        for (const char* name : {"swift", "strong", "tough"})
            table.Add({eTag(name), eTag("kind"), eTag((std::string(name) + "_perk").c_str())});
    }
    ~ElixirTest() override { table.Clear(); }

    // An elixir of the type and name giving the perk name_perk; none for
    // an elixir that gives no perk.
    static std::unique_ptr<Game::Elixir> Make(int type, const char* name, bool givesPerk = true)
    {
        auto elixir = std::make_unique<Game::Elixir>();
        elixir->type = type;
        elixir->name = eTag(name);
        if (givesPerk)
            elixir->perk = eTag((std::string(name) + "_perk").c_str());
        return elixir;
    }

    ExtenderScene scene;
    Game::ElixirsDB& table = *Game::Application::Instance().GetElixirsDB();
};

TEST_F(ElixirTest, TheFirstElixirOfAKindGivenWhosePerkIsNewIsUsed)
{
    xEntity::eEntity* unit = scene.Entity({"test_inventory", "test_rpg"});
    auto* inventory = Game::Extender<Game::VhInventory>(unit);
    Game::RPGModule* module = Game::RPGModule::Get(unit);
    const PerkTable perks(Perk("swift_perk", "", {Effect("speed", "<f_value>1.5</f_value>")}) +
                          Perk("tough_perk", "", {Effect("meleeresistance", "<f_value>3</f_value>")}));
    module->ApplyPerk(eTag("swift_perk"));
    // In order: an elixir whose perk the unit has, one of a type not asked,
    // one that gives no perk, a potion, and the one to use.
    inventory->AddItem(Make(3, "swift"), true);
    inventory->AddItem(Make(1, "strong"), true);
    inventory->AddItem(Make(4, "unknown", false), true);
    inventory->AddItem(std::make_unique<Game::HealthPotion>(), true);
    inventory->AddItem(Make(4, "tough"), true);
    // Drinking takes the elixir out: what is left tells what was drunk.
    const auto left = [&] {
        strings names;
        for (const auto& item : inventory->Items(0))
            names.push_back(static_cast<const Game::Bottle&>(*item).name.str());
        return names;
    };
    EXPECT_TRUE(Game::UseFirstElixir(unit, {3, 4, 5}));
    EXPECT_EQ(left(), (strings{"swift", "strong", "unknown", ""}));
    EXPECT_TRUE(module->HasPerk(eTag("tough_perk")));
    EXPECT_TRUE(Game::UseFirstElixir(unit, {0, 1, 2}));
    EXPECT_EQ(left(), (strings{"swift", "unknown", ""}));
    // Once its perk is active the elixir is left.
    module->ApplyPerk(eTag("tough_perk"));
    EXPECT_FALSE(Game::UseFirstElixir(unit, {3, 4, 5}));
    // Without an inventory, or without an RPG module to ask.
    EXPECT_FALSE(Game::UseFirstElixir(scene.Entity({}), {0}));
    xEntity::eEntity* plain = scene.Entity({"test_inventory"});
    Game::Extender<Game::VhInventory>(plain)->AddItem(Make(1, "strong"), true);
    EXPECT_FALSE(Game::UseFirstElixir(plain, {1}));
}

TEST_F(ElixirTest, AHealthPotionIsFoundInEitherGroup)
{
    xEntity::eEntity* unit = scene.Entity({"test_inventory"});
    auto* inventory = Game::Extender<Game::VhInventory>(unit);
    EXPECT_FALSE(Game::HasHealthPotion(unit));
    inventory->AddItem(std::make_unique<Game::ManaPotion>(), true);
    EXPECT_FALSE(Game::HasHealthPotion(unit));
    inventory->AddItem(std::make_unique<Game::HealthPotion>(), true);
    EXPECT_TRUE(Game::HasHealthPotion(unit));
    EXPECT_FALSE(Game::HasHealthPotion(scene.Entity({})));
    EXPECT_FALSE(Game::HasHealthPotion(nullptr));
}

}  // namespace
