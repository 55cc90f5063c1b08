// The name extender: unique script names through the name manager, the
// display name drawn for heroes and tavern units, and the stored form.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "../support/test_localizer.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "tests/game/support/scene_names.h"
#include "game/extenders/extenders_name.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_hero_name_table.h"
#include "loombase/randomizer.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::NameExtender;

// The name manager and the texts are declared before the scene and so outlive it: extenders
// destroyed with the scene can still give their names back.
class NameTest : public testing::Test {
protected:
    // The entity is left unspawned at first because Spawn draws the display name, and the raw id
    // and the hero class have to be there by then.
    NameExtender* Named(const char* raw = "", bool hero = false, bool spawn = false)
    {
        xEntity::eEntity* entity = scene.Entity({"name", "test_entity_classes"}, false);
        entity->RawId(xEntity::xRaw::eId(raw));
        if (hero)
            Game::Extender<Game::EntityClasses>(entity)->Add(eTag("hero"));
        if (spawn)
            entity->Spawn();
        return Game::Extender<NameExtender>(entity);
    }

    SceneNames names;
    TestLocalizer texts{TestLocalizer::kCurrent};
    ExtenderScene scene;
};

TEST_F(NameTest, ClashingNamesAreNumberedOrRefusedAndFreedWithTheExtender)
{
    NameExtender* first = Named();
    NameExtender* second = Named();
    NameExtender* third = Named();
    // As three loaded entities that all carry the name.
    for (NameExtender* named : {first, second, third}) {
        xTest::eTextReader reader("{name \"guard\"}");
        // A clash during loading is solved by a number, starting at 2 for the second holder, so no
        // entity is left without a name.
        named->Load(reader.reader);
    }
    EXPECT_EQ(first->ScriptName(), "guard");
    EXPECT_EQ(second->ScriptName(), "guard_2");
    EXPECT_EQ(third->ScriptName(), "guard_3");
    // Its own name is no clash and gets no number.
    first->SetName("guard", false);
    EXPECT_EQ(first->ScriptName(), "guard");

    xTest::eConsoleCapture capture;
    // Outside loading a taken name is refused: the old name stays and the console gets a message.
    third->SetName("guard_2", false);
    EXPECT_EQ(third->ScriptName(), "guard_3");
    EXPECT_NE(capture.Text().find("Entity with name \"guard_2\" already exists!"), std::string::npos)
        << capture.Text();

    // The destroyed extender's name is free again.
    xEntity::eEntity* owner = first->Owner();
    // Taken out of the scene first and then destroyed, so the name is given up at once and not at
    // a later step.
    scene.scene.RemoveNow(owner);
    owner->Destroy();
    EXPECT_EQ(names->FindEntity("guard", false), nullptr);
    third->SetName("guard", false);
    EXPECT_EQ(third->ScriptName(), "guard");
}

TEST_F(NameTest, AHeroDrawsItsPartsOnSpawnAndComposesThemWithoutAStraySpace)
{
    // Five names and three prefixes but no surnames, so the two draws have different ranges and
    // the third part stays empty.
    for (int i = 1; i <= 5; ++i)
        texts.Set("#rangerN" + std::to_string(i), "Name" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        texts.Set("#rangerP" + std::to_string(i), "Pre" + std::to_string(i));
    // The counts bound the draws, so they are taken before the hero spawns.
    Game::HeroNameTable::Instance().CountNames(*texts, "ranger");
    xRnd::eSeeded seeded(12345);
    NameExtender* hero = Named("hero_ranger", true, true);
    const Game::LocalizeUnitName& name = hero->LocalizedName();
    // Each draw takes the upper bits of the state modulo the count.
    xRnd::eRandomizer expected{12345, 0};
    EXPECT_EQ(name.prefixId, int(expected.Next() % 3) + 1);
    EXPECT_EQ(name.nameId, int(expected.Next() % 5) + 1);
    EXPECT_EQ(name.surnameId, 0);
    EXPECT_EQ(name.surname, "");
    // The space after the name stays although no surname follows; just leading spaces are dropped.
    EXPECT_EQ(name.composed, "Pre" + std::to_string(name.prefixId) + " Name" + std::to_string(name.nameId) + " ");

    // A unit neither hero nor from the tavern keeps an empty display name.
    EXPECT_EQ(Named("peasant", false, true)->LocalizedName().composed, "");
}

TEST_F(NameTest, ComposeDropsLeadingSpacesAndTheSpaceBeforeAComma)
{
    // A record without parts composes to an empty text, not to the spaces that would join them.
    Game::LocalizeUnitName name;
    name.Compose();
    EXPECT_EQ(name.composed, "");
    name.name = "#aldric";
    // Joined plainly this would read "Aldric , the Bold"; the space before the comma has to go.
    // The name is a key looked up in the texts, while the surname is used as it stands.
    name.surname = ", the Bold";
    texts.Set("#aldric", "Aldric");
    name.Compose();
    EXPECT_EQ(name.composed, "Aldric, the Bold");
}

TEST_F(NameTest, TheNameAndTheRecordAreStoredAndLoadedBack)
{
    NameExtender* named = Named();
    named->SetName("gate keeper", false);
    // A reference to the extender's own record, so the changes below are what Store writes.
    Game::LocalizeUnitName& record = named->LocalizedName();
    record.prefixId = 2;
    record.nameId = 3;
    record.surnameId = 1;
    record.name = "#tavernN3";
    const std::string text = xTest::Written([&](auto& w) { named->Store(w, nullptr); });
    EXPECT_NE(text.find("{name \"gate keeper\"}"), std::string::npos) << text;

    // The first extender still holds the name, so the loaded one comes back numbered. The record
    // has no such rule and returns unchanged.
    NameExtender* loaded = Named();
    xTest::eTextReader reader(text.c_str());
    loaded->Load(reader.reader);
    EXPECT_EQ(loaded->ScriptName(), "gate keeper_2");
    EXPECT_EQ(loaded->LocalizedName().prefixId, 2);
    EXPECT_EQ(loaded->LocalizedName().surnameId, 1);
    EXPECT_EQ(loaded->LocalizedName().name, "#tavernN3");
    EXPECT_TRUE(loaded->LocalizedName().HasIds());
}

}  // namespace

#include <memory>

#include "game/entitytrading/entitytrading_shops.h"
#include "game/utility/utility_hero_base_map.h"

namespace {

// The chain runs from a shop that sells an upgrade, through the map built from it, to the surname
// drawn at spawn.
TEST_F(NameTest, AnUpgradedHeroWithoutSurnamesTakesOneOfItsBaseType)
{
    {
        // The shop lives just for this block. The map is built while it exists and keeps its
        // entries after the shop is gone, until Build runs again.
        Game::Trading::Shop shop(nullptr);
        shop.Add(std::make_unique<Game::Trading::CommodityUnitUpgrade>(
            xEntity::xRaw::eId("hero_knight"), xEntity::xRaw::eId("hero_paladin")));
        Game::HeroBaseMap::Instance().Build();
    }
    EXPECT_EQ(Game::HeroBaseMap::Instance().BaseOf("hero_paladin"), "hero_knight");
    // The type at the start of the upgrade has no base and gives an empty text.
    EXPECT_EQ(Game::HeroBaseMap::Instance().BaseOf("hero_knight"), "");
    // The paladin has a name but no surname, so the knight's is used. With one text of each kind
    // the draws can have only one result.
    texts.Set("#paladinN1", "Bors");
    texts.Set("#knightS1", "of the Lake");
    Game::HeroNameTable::Instance().CountNames(*texts, "paladin");
    Game::HeroNameTable::Instance().CountNames(*texts, "knight");
    NameExtender* hero = Named("hero_paladin", true, true);
    // The record keeps the key of the text; the composed name holds the text itself.
    EXPECT_EQ(hero->LocalizedName().surname, "#knightS1");
    EXPECT_EQ(hero->LocalizedName().composed, "Bors of the Lake");
    // Made again without the shop: empty.
    Game::HeroBaseMap::Instance().Build();
    EXPECT_EQ(Game::HeroBaseMap::Instance().BaseOf("hero_paladin"), "");
}

}  // namespace
