// The entity classes: the set, its queries, its stored form, its
// reflection and the list of all classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "io/repository.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "rix/value_info.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::EntityClasses;

// Gives the extender itself, not a copy, so changes made through it stay on the entity. The
// callers use the result at once, so the entity must have been made with "entityclasses".
EntityClasses* Classes(xEntity::eEntity* entity) { return Game::Extender<EntityClasses>(entity); }

void Load(EntityClasses& classes, const char* text)
{
    xTest::eTextReader source(text);
    classes.Load(source.reader);
}

// Of the five names read, three classes remain: the first text gives hero and unit, the second
// adds only cleric, as its "hero" is held already.
TEST(EntityClassesTest, NamesDifferingInCaseGiveOneClassAndALoadAdds)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"entityclasses"});
    Load(*Classes(unit), "\"Hero\" \"HERO\" \"unit\"");
    Load(*Classes(unit), "\"Cleric\" \"hero\"");
    std::vector<std::string> held;
    for (const eTag& name : Classes(unit)->Classes())
        held.push_back(name.str());
    // The set hands out its names in text order, not in the order they were read.
    EXPECT_EQ(held, (std::vector<std::string>{"cleric", "hero", "unit"}));
    // Stored in text order, one class a line.
    EXPECT_EQ(xTest::Written([&](auto& w) { Classes(unit)->Store(w, nullptr); }), "\"cleric\"\r\n \"hero\"\r\n \"unit\"\r\n");
    // An instance takes the prototype's set.
    EntityClasses copy;
    // A class of its own before MakeInstance shows that the prototype's set replaces the old one:
    // were the two merged, beast would still be there.
    copy.Add(eTag("beast"));
    copy.MakeInstance(Classes(unit), 0);
    EXPECT_EQ(copy.Classes(), Classes(unit)->Classes());
}

// Each row of the table is asked of five subjects: an entity with the class, a building with the
// class, one without the extender, one with an empty set, and null.
TEST(EntityClassesTest, QueriesNeedTheExtenderAndBuildingQueriesTheBuilding)
{
    using Query = bool (*)(const xEntity::eEntity*);
    struct Case {
        const char* name;
        Query query;
        // True where the class name alone is not enough and the entity must be a building too.
        bool building;
    };
    const Case cases[] = {
        {"unit", &EntityClasses::IsUnit, false},           {"hero", &EntityClasses::IsHero, false},
        {"monster", &EntityClasses::IsMonster, false},     {"taxer", &EntityClasses::IsTaxer, false},
        {"peasant", &EntityClasses::IsPeasant, false},     {"caravan", &EntityClasses::IsCaravan, false},
        {"rogue", &EntityClasses::IsRogue, false},         {"dwarf", &EntityClasses::IsDwarf, false},
        {"cleric", &EntityClasses::IsCleric, false},       {"priest", &EntityClasses::IsPriest, false},
        {"loot", &EntityClasses::IsLoot, false},           {"loot_locked", &EntityClasses::IsLockedLoot, false},
        {"chest", &EntityClasses::IsChest, false},         {"building", &EntityClasses::IsBuilding, true},
        {"hall_lords", &EntityClasses::IsHallOfLords, true}, {"castle", &EntityClasses::IsCastle, true},
        {"statue", &EntityClasses::IsStatue, true},        {"temple", &EntityClasses::IsTemple, true},
        {"tower_guard", &EntityClasses::IsTowerGuard, true}, {"smithy", &EntityClasses::IsSmithy, true},
        {"market", &EntityClasses::IsMarket, true},        {"tavern", &EntityClasses::IsTavern, true},
        {"tradepost", &EntityClasses::IsTradepost, true},
    };
    ExtenderScene scene;
    // The two ways of having no class: no extender at all, and an extender holding nothing.
    xEntity::eEntity* bare = scene.Entity({});
    xEntity::eEntity* empty = scene.Entity({"entityclasses"});
    for (const Case& c : cases) {
        xEntity::eEntity* plain = scene.Entity({"entityclasses"});
        xEntity::eEntity* building = scene.Entity({"entityclasses", "test_building"});
        Classes(plain)->Add(eTag(c.name));
        Classes(building)->Add(eTag(c.name));
        // A castle class on something that is no building gives false, while a unit class on the
        // same kind of entity gives true.
        EXPECT_EQ(c.query(plain), !c.building) << c.name;
        // Being a building never spoils a query: "hero" on a building still answers true.
        EXPECT_TRUE(c.query(building)) << c.name;
        // Has looks at the class alone, so it says yes where the building query above said no.
        EXPECT_TRUE(EntityClasses::Has(plain, eTag(c.name)));
        EXPECT_FALSE(c.query(bare) || c.query(empty) || c.query(nullptr)) << c.name;
        EXPECT_FALSE(EntityClasses::Has(bare, eTag(c.name)) || EntityClasses::Has(nullptr, eTag(c.name)));
    }
    Classes(empty)->Add(eTag("guard"));
    // Removal ignores case as adding does: "GUARD" takes away "guard".
    Classes(empty)->Remove(eTag("GUARD"));
    EXPECT_FALSE(EntityClasses::Has(empty, EntityClasses::Tags().guard));
}

// Members are counted by the prototype id they carry, not by their classes; the entities here have
// none.
TEST(EntityClassesTest, ABuildingCountsItsMembersOfAPrototype)
{
    ExtenderScene scene;
    xEntity::eEntity* castle = scene.Entity({"test_building"});
    // A building without members, null and an entity that is no building all count 0.
    EXPECT_EQ(Game::CountBuildingMembersOfKind(castle, xEntity::xRaw::eId("peasant")), 0);
    EXPECT_EQ(Game::CountBuildingMembersOfKind(nullptr, xEntity::xRaw::eId("peasant")), 0);
    EXPECT_EQ(Game::CountBuildingMembersOfKind(scene.Entity({}), xEntity::xRaw::eId("peasant")), 0);
    auto* building = Game::Extender<Game::Building>(castle);
    xEntity::eEntity* peasants[] = {scene.Entity({}), scene.Entity({})};
    xEntity::eEntity* guard = scene.Entity({});
    for (xEntity::eEntity* peasant : peasants)
        peasant->RawId(xEntity::xRaw::eId("peasant"));
    // A member of another prototype, so that the count of 2 below shows that the guard is left
    // out.
    guard->RawId(xEntity::xRaw::eId("guard"));
    building->AddGuildEntity(peasants[0]);
    building->AddGuildEntity(peasants[0]);  // once
    building->AddGuildEntity(peasants[1]);
    building->AddGuildEntity(guard);
    EXPECT_EQ(Game::CountBuildingMembersOfKind(castle, xEntity::xRaw::eId("peasant")), 2);
    // The first removal finds the peasant and the second does not, so the result tells whether a
    // member was really taken out.
    EXPECT_TRUE(building->RemoveGuildEntity(peasants[1]));
    EXPECT_FALSE(building->RemoveGuildEntity(peasants[1]));
    EXPECT_EQ(Game::CountBuildingMembersOfKind(castle, xEntity::xRaw::eId("peasant")), 1);
    EXPECT_EQ(Game::CountBuildingMembersOfKind(castle, xEntity::xRaw::eId("guard")), 1);
}

TEST(EntityClassesTest, ScriptsAddRemoveAndAskForClasses)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"entityclasses"});
    EntityClasses* classes = Classes(unit);
    // Calls a reflected function by name, as a script would, with one string argument. The type is
    // the return type the caller expects: void goes with a null result, bool with a value to
    // unpack.
    const auto call = [&](const char* function, const char* name, const std::type_info& type, xRix::eValue* result) {
        xRix::eArgs arguments(1);
        xRix::Pack(string(name), &arguments[0].value);
        return xRix::xService::Call(classes, function, result, &arguments, &type);
    };
    ASSERT_TRUE(call("AddClass", "Mage", typeid(void), nullptr));
    // Asked by the ready-made tag, which shows that "Mage" from a script became the same class as
    // the lower-case name.
    EXPECT_TRUE(classes->Has(EntityClasses::Tags().mage));
    xRix::eValue result;
    ASSERT_TRUE(call("HasClass", "MAGE", typeid(bool), &result));
    // Starts as false, so that an unpacking which writes nothing fails the test.
    bool has = false;
    xRix::Unpack(&has, result);
    EXPECT_TRUE(has);
    ASSERT_TRUE(call("RemoveClass", "mage", typeid(void), nullptr));
    EXPECT_FALSE(classes->Has(EntityClasses::Tags().mage));
}

// The list of all classes is static and outlives a test, so it is forgotten both before and after:
// neither the tests here nor later ones see a list read by another.
class AllClassesTest : public RepositoryTest {
protected:
    AllClassesTest() { EntityClasses::ForgetAllClasses(); }
    ~AllClassesTest() override { EntityClasses::ForgetAllClasses(); }
    // Writes the set file and mounts its folder. A second call overwrites the same file, which the
    // first test uses to tell a kept list from one read again.
    void Mount(const std::string& text)
    {
        Write("res/Set/Entity_Classes.set", text);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
};

// The names keep the file's order, unsorted, and the empty name counts as an entry.
TEST_F(AllClassesTest, TheFileIsReadOnceLowered)
{
    Mount("{\"Unit\" \"\" \"Hero\"}");
    std::vector<std::string> names;
    for (const eTag& name : EntityClasses::GetAllClasses())
        names.push_back(name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"unit", "", "hero"}));
    // The file now holds one class, yet the size stays 3: the list read first is used until
    // ForgetAllClasses.
    Mount("{\"beast\"}");
    EXPECT_EQ(EntityClasses::GetAllClasses().size(), 3u);
    xRix::eBrowseItems items;
    // An entry put in beforehand shows that BrowseClasses appends and does not clear the list it
    // is given.
    items.items.push_back("first");
    EntityClasses::BrowseClasses(items);
    EXPECT_EQ(items.items, (strings{"first", "unit", "", "hero"}));
}

TEST_F(AllClassesTest, AMissingOrShapelessFileGivesNoClasses)
{
    // Nothing is mounted yet, so the file does not exist.
    EXPECT_TRUE(EntityClasses::GetAllClasses().empty());
    // Makes the next query look for the file afresh, so that it meets the one mounted below.
    EntityClasses::ForgetAllClasses();
    // A name without the braces around the list is not taken as a list of one.
    Mount("\"unit\"");
    EXPECT_TRUE(EntityClasses::GetAllClasses().empty());
}

}  // namespace
