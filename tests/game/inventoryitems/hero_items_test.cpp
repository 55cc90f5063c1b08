// A hero spawned from a stored inventory: a weapon with enchants, an armour
// and two artefacts come back from their definitions, hang on the hero,
// put their perks on and their values into the RPG module, and store again
// as they were read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/perk_table.h"
#include "game/extenders/extenders_codes.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_unit_decour.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "item_fixtures.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using xEntity::xRaw::eId;

// Writes entity files and item definitions, arms a first hero, stores its inventory as text and
// has two later heroes read such text. The constructor must fill the UnitDecour tables before a
// test makes a hero, because the loaded items take their values from there. Hero leaves each unit
// unspawned, so that a text can be read first; Spawn then turns what was read into held, attached
// and active items. The test follows those effects through the attachment, the sound property, the
// perks and the two cashes.
class HeroItemsTest : public RepositoryTest {
protected:
    HeroItemsTest()
    {
        // LoadIt makes items by their stored class name, so the classes have to be registered
        // before any text is read.
        Game::RegisterItems();
        GlobalDestroy("mod");
        for (const char* item : {"sword", "mail"})
            Write(std::string("d/Entity/Items/") + item + ".def", "{entity {constrain zero} {skeleton {bone \"grip\"}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // The UnitDecour tables are static and outlive a test, so they are emptied both before
        // filling and in the destructor.
        Game::UnitDecour::Clear();
        auto weapon = std::make_unique<Game::UnitDecour::WeaponEntry>();
        auto sword = std::make_unique<Game::Weapon>();
        sword->item = eId("items/sword");
        sword->soundType = eTag("blade");
        sword->effects.SetStrength(5.0f, nullptr, false);
        weapon->item = std::move(sword);
        // Weapons() takes a plain pointer and Groups() the owning one. The pointer must be taken
        // first, since the move in the next line leaves `weapon` null; the entry itself keeps its
        // address, so the table's pointer stays good.
        Game::UnitDecour::Weapons()[eTag("items/sword")] = weapon.get();
        Game::UnitDecour::Groups()[eTag("blades")].push_back(std::move(weapon));
        auto mail = std::make_unique<Game::Armour>();
        // Grade 1 goes with slot 1 of the armour table. The armour a hero gets in the test carries
        // nothing but this grade, so the item id and the 20 health seen later can come only from
        // this entry.
        mail->grade = 1;
        mail->item = eId("items/mail");
        mail->attachPoint = eTag("p_chest");
        mail->effects.SetMaxHealth(20.0f, nullptr, false);
        Game::UnitDecour::Units()[eTag("knight")].armour[1].item = std::move(mail);
        world = std::make_unique<ItemScene>();
    }
    ~HeroItemsTest() override
    {
        // The heroes go before the definitions that their items were filled from.
        world.reset();
        Game::UnitDecour::Clear();
    }

    // A knight with every extender the items reach, not yet spawned.
    xEntity::eEntity* Hero()
    {
        xEntity::eEntity* hero = world->Unit({"test_rpg"}, false);
        hero->RawId(eId("Knight"));
        // The bones are the attach points: p_chest is the one named by the armour's definition,
        // p_weapon the hand.
        ExtenderScene::Bones(hero, {"p_weapon", "p_chest"});
        hero->ExtenderCreate("test_items_attachment");
        hero->ExtenderCreate("test_sound_prop");
        return hero;
    }
    static std::string Stored(const Game::VhInventory& inventory)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { inventory.Store(w, nullptr); }, 4096);
    }

    // Declared before `world`, so the perks are there before the first hero and, members being
    // destroyed in reverse, outlast the last one.
    const PerkTable perks{Perk("haste", "", {Effect("speed", "<f_value>2</f_value>")}) +
                          Perk("guard", "", {Effect("meleeresistance", "<f_value>3</f_value>")})};
    std::unique_ptr<ItemScene> world;
};

TEST_F(HeroItemsTest, AStoredInventoryComesBackOnTheHeroAndStoresTheSame)
{
    // The inventory a first hero carried, stored without its cash.
    xEntity::eEntity* first = Hero();
    first->Spawn();
    Game::VhInventory* carried = ItemScene::Inventory(first);
    auto sword = std::make_unique<Game::Weapon>();
    // The copy brings the item id, the sound type and the strength of 5; the enchants are added to
    // this hero's copy, not to the definition.
    sword->CopyFrom(*Game::UnitDecour::Find(eTag("items/sword"))->item);
    sword->AddEnchant(eTag("burn"));
    sword->AddEnchant(eTag("frost"));
    carried->AddItem(std::move(sword), true);
    auto mail = std::make_unique<Game::Armour>();
    mail->grade = 1;
    carried->AddItem(std::move(mail), true);
    for (const char* perk : {"haste", "guard"}) {
        auto artefact = std::make_unique<Game::Artefact>();
        artefact->name = eTag(perk);
        artefact->perk = eTag(perk);
        carried->AddItem(std::move(artefact), true);
    }
    std::string text = Stored(*carried);
    // Cuts everything before the item list, the cash with it. Without a stored cash the items tell
    // their values at spawn, which the check of the RPG module's strength below depends on.
    text.erase(0, text.find("{allitems"));

    xEntity::eEntity* hero = Hero();
    RecordingInventory* inventory = ItemScene::Inventory(hero);
    xTest::eTextReader reader(text);
    // LoadIt takes one block at a time, so the loop hands it each top-level block of the text.
    for (auto it = reader.reader.begin(); it != reader.reader.end(); ++it)
        inventory->LoadIt(it);
    hero->Spawn();

    const auto* items = Game::Extender<Game::ItemsAttachment>(hero);
    // Sword and mail hang on the hero; the artefacts add no entry. The assert guards the two
    // indexed reads that follow.
    ASSERT_EQ(items->Entries().size(), 2u);
    EXPECT_EQ(items->Entries()[0].raw.Text(), "items/sword");
    EXPECT_EQ(items->Entries()[1].raw.Text(), "items/mail");
    EXPECT_EQ(Game::Extender<Game::Sound::EntitySoundProp>(hero)->Get(eTag("attackprop")), eTag("blade"));
    EXPECT_EQ(HeldPerks(hero), (std::vector<eTag>{eTag("haste"), eTag("guard")}));
    const Game::Weapon* weapon = inventory->GetWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Enchants().size(), 2u);
    const Game::RPGModule* rpg = Game::RPGModule::Get(hero);
    EXPECT_EQ(inventory->Cash().GetStrength(), 5.0f);
    // The stored armour had only its grade, so 20 shows that the definition was looked up again.
    EXPECT_EQ(inventory->Cash().GetMaxHealth(), 20.0f);
    EXPECT_EQ(rpg->cash.GetStrength(), 5.0f) << "the item events reached the RPG module";

    // Zero health takes both artefacts' perks off but leaves the weapon active; coming alive puts
    // the two perks back.
    Game::NC_HealthZero(nullptr, 0.0f).Send(hero);
    EXPECT_TRUE(HeldPerks(hero).empty());
    EXPECT_TRUE(weapon->IsActive());
    Game::NC_AliveAgain().Send(hero);
    EXPECT_EQ(HeldPerks(hero).size(), 2u);

    // Store, load into a third hero, store: the same text but for the owner.
    const std::string again = Stored(*inventory);
    xEntity::eEntity* third = Hero();
    // This text still has its cash block, unlike the one the second hero read.
    xTest::eTextReader back(again);
    for (auto it = back.reader.begin(); it != back.reader.end(); ++it)
        ItemScene::Inventory(third)->LoadIt(it);
    third->Spawn();
    std::string thirdText = Stored(*ItemScene::Inventory(third));
    std::string expected = again;
    // Erases from "{owner " up to and including the next brace: for "{owner 3f}" that is 9 - 0 + 1
    // = 10 characters. The search goes on from the same position, because the rest of the text has
    // moved there.
    for (std::string* each : {&expected, &thirdText})
        for (size_t at = each->find("{owner "); at != std::string::npos; at = each->find("{owner ", at))
            each->erase(at, each->find('}', at) - at + 1);
    EXPECT_EQ(thirdText, expected);
}

}  // namespace
