// A lord taken from a live unit and given to another: name parts, level
// and experience, health and mana maxima, gold and actions, the RPG
// module's state and the inventory's items; a unit of another kind is left
// alone.
#include <gtest/gtest.h>

#include <memory>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/perk_table.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/extenders/extenders_name.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/user/user_campaign_statistics.h"
#include "scene/entity/entity_api.h"

namespace {

using Game::CampaignStatistics;

// Members are built in the order declared and destroyed in reverse, so the action table is there
// before the scene's units and outlives them, and the recorder starts once both are set up.
class LordRecordTest : public ::testing::Test {
protected:
    LordRecordTest() : actions({ActionTable::Melee("slash"), ActionTable::Aligned("heal", "help", "heal")}) {}

    // Each call builds a new entity from the same parts. RestoreUnit compares the recorded unit
    // type with the receiver's, so a record can pass from one hero to the next because both are of
    // one type.
    xEntity::eEntity* Hero()
    {
        return scene.Entity({"name", "level", "health", "mana", "test_unit", "actionmanager"});
    }

    ActionTable actions;
    ExtenderScene scene;
    ReportRecorder reports;
};

TEST_F(LordRecordTest, ARecordedLordGivesTheNextUnitItsNameLevelMaximaGoldAndActions)
{
    xEntity::eEntity* hero = Hero();
    Game::LocalizeUnitName& name = Game::Extender<Game::NameExtender>(hero)->LocalizedName();
    name.prefix = "Sir";
    name.name = "Aldric";
    name.surname = "of the Vale";
    Game::Level* level = Game::Extender<Game::Level>(hero);
    level->SetMaxLevel(10);
    level->SetLevel(4);
    level->AddExperience(30.0f);
    Game::Extender<Game::Health>(hero)->SetMaxHealth(250.0f);
    Game::Extender<Game::Mana>(hero)->SetMaxMana(40.0f);
    auto* actions = Game::UnitActions::ActionManager::Of(hero);
    ASSERT_TRUE(actions->AddAction(eTag("slash")));
    ASSERT_TRUE(actions->AddAction(eTag("heal")));

    CampaignStatistics::UnitRecord record;
    // A leftover value: StoreUnit has to overwrite it with what the unit's purse holds, which is
    // nothing on a new hero, so 9 becomes 0 below.
    record.gold = 9.0f;
    CampaignStatistics::StoreUnit(record, hero);
    EXPECT_EQ(record.version, 0);
    EXPECT_EQ(record.unitType, eTag(xEntity::Name(hero)));
    EXPECT_EQ(record.unitNameSurname, "of the Vale");
    // Level and experience are compared with what the unit itself reports, not with the 4 and 30
    // passed in, so the test does not depend on how the extender counts them.
    EXPECT_EQ(record.unitLevel, level->CurrentLevel());
    EXPECT_EQ(record.exp, level->Experience());
    EXPECT_EQ(record.maxHealth, 250.0f);
    EXPECT_EQ(record.maxMana, 40.0f);
    EXPECT_EQ(record.gold, 0.0f);
    ASSERT_EQ(record.actions.size(), 2u);
    EXPECT_EQ(record.actions[1], eTag("heal"));

    // The hero had no gold, so an amount is set by hand. 25 can be told from a new unit's 0 and
    // has to arrive in purse entry 0.
    record.gold = 25.0f;
    xEntity::eEntity* next = Hero();
    // The receiver is given the same level maximum before the restore, so that the recorded level
    // fits within it.
    Game::Extender<Game::Level>(next)->SetMaxLevel(10);
    CampaignStatistics::RestoreUnit(record, next);
    const Game::LocalizeUnitName& restored = Game::Extender<Game::NameExtender>(next)->LocalizedName();
    EXPECT_EQ(restored.prefix, "Sir");
    EXPECT_EQ(restored.name, "Aldric");
    EXPECT_EQ(restored.surname, "of the Vale");
    EXPECT_EQ(Game::Extender<Game::Level>(next)->CurrentLevel(), level->CurrentLevel());
    EXPECT_EQ(Game::Extender<Game::Level>(next)->Experience(), level->Experience());
    EXPECT_EQ(Game::Extender<Game::Health>(next)->Max(), 250.0f);
    EXPECT_EQ(Game::Extender<Game::Mana>(next)->Max(), 40.0f);
    EXPECT_EQ(Game::Extender<Game::Unit>(next)->purse.Get(0), 25.0f);
    EXPECT_EQ(Game::UnitActions::ActionManager::Of(next)->IndexOf(eTag("heal")), 1);
    // The streamed message is evaluated just when the check fails, so lines[0] is not read from an
    // empty vector.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];

    // A unit of another kind keeps what it has.
    record.unitType = eTag("dragon");
    xEntity::eEntity* other = Hero();
    CampaignStatistics::RestoreUnit(record, other);
    // A null unit has to be accepted too; the call simply returns.
    CampaignStatistics::RestoreUnit(record, nullptr);
    EXPECT_EQ(Game::Extender<Game::NameExtender>(other)->LocalizedName().name, "");
    EXPECT_TRUE(Game::UnitActions::ActionManager::Of(other)->Actions().empty());
}

TEST_F(LordRecordTest, TheRpgModulesStateAndTheItemsGoWithTheLord)
{
    // Items are recorded by class name and made again from the registry, so their classes must be
    // registered before the first restore. An unknown name yields no item, as the end of this test
    // shows.
    Game::RegisterItems();
    const PerkTable perks(Perk("swift_perk", "", {Effect("speed", "<f_value>1.5</f_value>")}));
    // This entity is built without the name, level, health and mana parts, so storing and
    // restoring also have to cope with a unit that lacks them.
    xEntity::eEntity* hero = scene.Entity({"test_rpg", "test_inventory"});
    Game::RPGModule::Get(hero)->ApplyPerk(eTag("swift_perk"));
    auto* inventory = Game::Extender<Game::VhInventory>(hero);
    // One artefact in use and one idle: the difference that the two record versions treat
    // differently below.
    inventory->AddItem(std::make_unique<Game::Artefact>(), true)->Activate();
    inventory->AddItem(std::make_unique<Game::Artefact>(), true);
    inventory->AddItem(std::make_unique<Game::HealthPotion>(), true);

    CampaignStatistics::UnitRecord record;
    CampaignStatistics::StoreUnit(record, hero);
    EXPECT_NE(record.rpgModule.find("swift_perk"), std::string::npos) << record.rpgModule;
    // Items are stored group by group, not in the order they were added: the potion came last but
    // is item 0, and the artefacts follow.
    ASSERT_EQ(record.items.size(), 3u);
    EXPECT_EQ(record.items[0].className, "HealthPotion") << "the bottles' group first";
    EXPECT_EQ(record.items[1].className, "Artefact");
    EXPECT_FALSE(record.items[1].state.empty());

    // The next unit's own items make way; a record made in play puts every
    // artefact to use, one read from a profile keeps what was stored.
    for (const int version : {0, 1}) {
        record.version = version;
        xEntity::eEntity* next = scene.Entity({"test_rpg", "test_inventory"});
        auto* held = Game::Extender<Game::VhInventory>(next);
        // This potion shares group 0 with the recorded one. A single HealthPotion there afterwards
        // proves that the restore empties the inventory before it fills it.
        held->AddItem(std::make_unique<Game::ManaPotion>(), true);
        CampaignStatistics::RestoreUnit(record, next);
        EXPECT_TRUE(Game::RPGModule::Get(next)->HasPerk(eTag("swift_perk"))) << version;
        ASSERT_EQ(held->Items(0).size(), 1u) << version;
        EXPECT_STREQ(held->Items(0)[0]->GetClassName(), "HealthPotion");
        ASSERT_EQ(held->Items(1).size(), 2u) << version;
        EXPECT_TRUE(held->Items(1)[0]->IsActive()) << version;
        // The second artefact was stored idle: version 0 activates it, version 1 leaves it idle.
        // The first was stored active and is active in both cases.
        EXPECT_EQ(held->Items(1)[1]->IsActive(), version == 0);
    }

    // An item of a class nobody registered is left out.
    record.items[0].className = "Sundial";
    xEntity::eEntity* last = scene.Entity({"test_rpg", "test_inventory"});
    CampaignStatistics::RestoreUnit(record, last);
    EXPECT_TRUE(Game::Extender<Game::VhInventory>(last)->Items(0).empty());
    EXPECT_EQ(Game::Extender<Game::VhInventory>(last)->Items(1).size(), 2u);
}

}  // namespace
