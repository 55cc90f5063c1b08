// The weapon: its node of the decoration file, its enchant list, its models
// and attack sound when activated, and its stored form over the definition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_unit_decour.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "item_fixtures.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

// Checks a weapon from its definition node to its stored text, against a sword node that most of
// the tests share. LoadFromXml fills the weapon, FillInfo turns it into a list entry, and Activate
// passes model and sound to extenders of the owner. Store and Load rely on the global UnitDecour
// tables, since the stored text names a definition that must be registered there before loading.
// Enchants belong to the single weapon and travel with the text.
DXML::Node SwordNode(bool withTime = true)
{
    DXML::Node node("w");
    node.AddString("name", "Items\\Sword");
    node.AddString("soundtype", "Blade");
    if (withTime)
        node.AddFloat("timeDiff", 0.5f);
    node.AddString("fx1", "FX/Fire");
    node.AddString("gui_name", "Sword_Icon");
    node.AddString("gui_name_loc", "sword");
    node.AddNode("Params").AddFloat("strength", 3.0f);
    return node;
}

std::vector<eTag> Tags(std::initializer_list<const char*> names)
{
    std::vector<eTag> tags;
    for (const char* name : names)
        tags.emplace_back(name);
    return tags;
}

// Copies the list as it stands, so that comparisons with Tags check the order as well as the
// content.
std::vector<eTag> Held(const Game::Weapon& weapon)
{
    return std::vector<eTag>(weapon.Enchants().begin(), weapon.Enchants().end());
}

TEST(WeaponTest, TheNodeGivesTheModelSoundFactorsAndValues)
{
    Game::Weapon weapon;
    // Set beforehand, because the node has no fx2: an overwritten value could not otherwise be
    // told from one left alone.
    weapon.fx2 = eTag("kept");
    weapon.LoadFromXml(SwordNode());
    // The name is put into lower case with forward slashes: "Items\Sword" becomes "items/sword".
    // Lookups by name rely on this form.
    EXPECT_EQ(weapon.GetName(), "items/sword");
    EXPECT_EQ(weapon.soundType, eTag("blade"));
    EXPECT_EQ(weapon.timeDiff, 0.5f);
    EXPECT_EQ(weapon.gunsCount, 1) << "no gunsCount keeps one gun";
    EXPECT_EQ(weapon.fx1, eTag("fx/fire"));
    EXPECT_EQ(weapon.fx2, eTag("kept")) << "an absent fx2 leaves it";
    EXPECT_FALSE(weapon.GetAdditionalRawId().Valid());
    EXPECT_EQ(weapon.GetStrength(), 3.0f);

    Game::Weapon untimed;
    // timeDiff has no default, so a node without it throws. The id must not be set before that, or
    // a failed load would leave half a weapon.
    EXPECT_THROW(untimed.LoadFromXml(SwordNode(false)), DXML::DXMLException);
    EXPECT_FALSE(untimed.GetRawId().Valid()) << "a refused node leaves the weapon as it was";
}

TEST(WeaponTest, OnlyAWeaponWithAListNameIsListed)
{
    ItemScene world;
    xEntity::eEntity* unit = world.Unit();
    Game::Weapon weapon;
    weapon.SetOwner(unit);
    Game::InventoryItemInfo info;
    // Without a node there is no gui_name, and having an owner is not enough to be listed.
    EXPECT_FALSE(weapon.FillInfo(info));
    weapon.LoadFromXml(SwordNode());
    EXPECT_TRUE(weapon.FillInfo(info));
    EXPECT_EQ(info.id, "sword_icon");
    EXPECT_EQ(info.icon, "sword_icon");
    EXPECT_EQ(info.count, 0);
    // The text keys are built from gui_name_loc, "sword" giving "#sword_name" and "#sword_desc".
    // The entity is the owner's id, so the owner must be set before the hint is asked for.
    EXPECT_EQ(info.hint, "name{#sword_name}about{#sword_desc}invent{items/sword}entity{" +
                             std::to_string(unit->Id().Get()) + "}");
}

TEST(WeaponTest, FiveDifferentEnchantsAndTheLastTakesARemovedOnesPlace)
{
    Game::Weapon weapon;
    for (const char* name : {"a", "b", "c"})
        EXPECT_TRUE(weapon.AddEnchant(eTag(name)));
    EXPECT_FALSE(weapon.AddEnchant(eTag("a")));
    EXPECT_TRUE(weapon.RemoveEnchant(eTag("a")));
    EXPECT_FALSE(weapon.RemoveEnchant(eTag("a")));
    // Removing "a" from a, b, c moves the last entry into the free place and gives c, b. An index
    // into the list is therefore not stable across a removal.
    EXPECT_EQ(Held(weapon), Tags({"c", "b"}));
    for (const char* name : {"d", "e", "f"})
        EXPECT_TRUE(weapon.AddEnchant(eTag(name)));
    EXPECT_FALSE(weapon.CanAddEnchant(eTag("g")));
    EXPECT_FALSE(weapon.AddEnchant(eTag("g")));
    // Five is the limit, and the refused sixth leaves the list untouched.
    EXPECT_EQ(Held(weapon), Tags({"c", "b", "d", "e", "f"}));
}

TEST(WeaponTest, ActivationHangsTheModelOnceAndSetsTheAttackSound)
{
    ItemScene world;
    // Left unspawned until the bone and the extenders are in place.
    xEntity::eEntity* unit = world.Unit({}, false);
    ExtenderScene::Bones(unit, {"p_weapon"});
    unit->ExtenderCreate("test_items_attachment");
    unit->ExtenderCreate("test_sound_prop");
    unit->Spawn();
    Game::Weapon weapon;
    weapon.item = xEntity::xRaw::eId("sword");
    weapon.additional = xEntity::xRaw::eId("dagger");
    weapon.soundType = eTag("blade");
    weapon.SetOwner(unit);
    xTest::eConsoleCapture console;
    weapon.Activate();
    auto* items = Game::Extender<Game::ItemsAttachment>(unit);
    ASSERT_EQ(items->Entries().size(), 1u) << "no p_weapon_ext bone: no second model";
    // Puts an invalid id on the bone so that a second hanging of the model would be visible as a
    // valid one.
    items->Attach(xEntity::xRaw::eId(), eTag("p_weapon"), true);
    weapon.Activate();
    EXPECT_FALSE(items->Entries()[0].raw.Valid()) << "the second activation found the flag set";
    EXPECT_EQ(Game::Extender<Game::Sound::EntitySoundProp>(unit)->Get(eTag("attackprop")), eTag("blade"));
}

TEST(WeaponTest, AStoredActiveWeaponLoadsInactiveWithTheDefinitionAndItsEnchants)
{
    Game::UnitDecour::Clear();
    auto entry = std::make_unique<Game::UnitDecour::WeaponEntry>();
    auto definition = std::make_unique<Game::Weapon>();
    definition->LoadFromXml(SwordNode());
    entry->item = std::move(definition);
    // This table holds a plain pointer while the group owns the entry, so the pointer has to be
    // taken before the entry is moved away on the next line.
    Game::UnitDecour::Weapons()[eTag("items/sword")] = entry.get();
    Game::UnitDecour::Groups()[eTag("blades")].push_back(std::move(entry));

    Game::Weapon held;
    held.item = xEntity::xRaw::eId("items/sword");
    held.SetEditorName(eTag("mine"));
    held.AddEnchant(eTag("burn"));
    held.AddEnchant(eTag("frost"));
    held.Activate();
    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& w) { held.Store(w); });

    Game::Weapon loaded;
    xTest::eTextReader reader(text);
    loaded.Load(reader.reader);
    EXPECT_FALSE(loaded.IsActive());
    // The held weapon was never given a timeDiff or a strength, so 0.5 and 3 can only come from
    // the registered definition.
    EXPECT_EQ(loaded.timeDiff, 0.5f);
    EXPECT_EQ(loaded.GetStrength(), 3.0f);
    EXPECT_EQ(loaded.GetEditorName(), eTag("mine"));
    EXPECT_EQ(Held(loaded), Tags({"burn", "frost"}));
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { loaded.Store(w); }).find("active 0") != std::string::npos,
              true);

    xTest::eConsoleCapture console;
    Game::Weapon unknown;
    xTest::eTextReader stray("{weapon_name \"Items\\\\Nothing\"}");
    unknown.Load(stray.reader);
    // An unknown name is reported on the console in its normalized form, and Load returns without
    // throwing.
    EXPECT_NE(console.Text().find("Fighting/Weapon 150 Information on weapon \"items/nothing\" not found in file "
                                  "gameData/units/unit_decour.xml."),
              std::string::npos)
        << console.Text();
    // The tables are global, so the entry is removed again to keep it from later tests.
    Game::UnitDecour::Clear();
}

}  // namespace
