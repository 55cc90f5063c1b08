// The first slices of neighbouring subsystems, for what their callers
// rely on: bounded values, treasure amounts, entity vectors that forget
// deleted entities, and entity names held once.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity.h"

namespace {

using Bounds = Utility::ValueBounds<float>;

TEST(FirstSlicesTest, BoundedValuesClampWithTheLowerBoundWinning)
{
    struct Case {
        Bounds bounds;
        float x;
        float clamped;
    };
    // The lower bound is applied last: with bounds 5 and 2, the value 3 gives 5. The two flags
    // switch the lower and the upper bound on, so -1 and 99 pass unchanged where theirs is off.
    for (const Case& c : {Case{Bounds(0, 0, 10), 12, 10}, Case{Bounds(0, 0, 10), -1, 0}, Case{Bounds(0, 5, 2), 3, 5},
                          Case{Bounds(0, 0, 10, false, true), -1, -1}, Case{Bounds(0, 0, 10, true, false), 99, 99}})
        EXPECT_EQ(c.bounds.Clamp(c.x), c.clamped) << c.x;
    Bounds value(8, 0, 10);
    value += 5;
    EXPECT_EQ(value.current, 10);
    // Subtraction returns a new, clamped value, 10 - 15 held at 0, and leaves the original at 10.
    EXPECT_EQ((value - 15).current, 0);
    EXPECT_EQ(value.current, 10);
    // Lowering the maximum pulls the current value down with it, from 10 to 4.
    value.SetMax(4);
    EXPECT_EQ(value.current, 4);
}

TEST(FirstSlicesTest, TreasureKindsOutsideTheTableAreNone)
{
    Game::TreasureKeeper keeper;
    keeper.SetUsed(1, true);
    keeper.Set(1, 40);
    // The kinds are 0 and 1. Setting kind 2 is ignored without an error, and reading outside the
    // table gives 0.
    keeper.Set(2, 99);
    EXPECT_EQ(keeper.Get(1), 40);
    EXPECT_TRUE(keeper.IsUsed(1));
    EXPECT_FALSE(keeper.IsUsed(0));
    EXPECT_EQ(keeper.Get(2), 0);
    EXPECT_EQ(keeper.Get(-1), 0);
}

TEST(FirstSlicesTest, ADeletedEntityLeavesANullEntryUntilNullsAreRemoved)
{
    ExtenderScene scene;
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    Utility::EntitySmartVector list;
    // The same entity stands in two places, and both have to be cleared.
    list.entities = {a, b, a};
    // A copy has to follow deletions by itself, or it would keep pointers to a dead entity.
    Utility::EntitySmartVector copy(list);
    xEntity::Delete(a, xEntity::DM_PLAIN);
    // Entries are set to null in place, so positions hold until RemoveNulls closes the gaps.
    EXPECT_EQ(list.entities, (std::vector<xEntity::eEntity*>{nullptr, b, nullptr}));
    EXPECT_EQ(copy.entities, list.entities);
    list.RemoveNulls();
    EXPECT_EQ(list.entities, (std::vector<xEntity::eEntity*>{b}));
}

TEST(FirstSlicesTest, ANameIsHeldByOneOwner)
{
    ExtenderScene scene;
    Game::NameManager& names = *Game::NameManager::Get();
    xEntity::eEntity* one = scene.Entity({});
    xEntity::eEntity* two = scene.Entity({});
    // The arguments are the owner, its old name and the wanted one. An empty old name means it had
    // none; an empty new name, as in the last call, gives the name up.
    EXPECT_TRUE(names.Register(one, "", "Aldric"));
    EXPECT_FALSE(names.Register(two, "", "Aldric"));
    EXPECT_TRUE(names.Register(one, "Aldric", "Aldric"));
    // Renaming frees the old name, which is why the second entity can take Aldric further down
    // after being refused above.
    EXPECT_TRUE(names.Register(one, "Aldric", "Bran"));
    EXPECT_EQ(names.FindEntity("Aldric", false), nullptr);
    EXPECT_EQ(names.FindEntity("Bran", false), one);
    EXPECT_TRUE(names.Register(two, "", "Aldric"));
    EXPECT_TRUE(names.Register(one, "Bran", ""));
    EXPECT_EQ(names.FindEntity("Bran", false), nullptr);
}

}  // namespace

namespace {

TEST(FirstSlicesTest, ClassesAreTestedByTagWhateverTheirCase)
{
    ExtenderScene scene;
    xEntity::eEntity* hero = scene.Entity({"test_entity_classes"});
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("Hero"));
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("melee"));
    EXPECT_TRUE(Game::EntityClasses::IsHero(hero));
    EXPECT_TRUE(Game::EntityClasses::Has(hero, eTag("MELEE")));
    EXPECT_FALSE(Game::EntityClasses::Has(hero, eTag("ranged")));
    // An entity without the classes extender is simply no hero.
    EXPECT_FALSE(Game::EntityClasses::IsHero(scene.Entity({})));
}

}  // namespace
