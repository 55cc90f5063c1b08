// The entity list that forgets deleted entities: its hook, its copies, its
// null removal and the unique append.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "scene/entity/entity_api.h"

namespace {

using Entities = std::vector<xEntity::eEntity*>;

// Records the entities its hook is told of.
class HookedVector : public Utility::EntitySmartVector {
public:
    Entities removed;
    // What the list held when the hook ran.
    Entities seen;

protected:
    void OnEntityRemoved(xEntity::eEntity* entity) override
    {
        removed.push_back(entity);
        seen = entities;
    }
};

TEST(EntitySmartVectorTest, RemoveNullsKeepsTheOrderOfTheRest)
{
    ExtenderScene scene;
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    Utility::EntitySmartVector list;
    list.entities = {a, nullptr, b, nullptr};
    list.RemoveNulls();
    EXPECT_EQ(list.entities, (Entities{a, b}));
}

// RemoveNewNulls looks again after a deletion, a new array or size, an
// assignment and a marked change; with none of them it leaves the list.
TEST(EntitySmartVectorTest, RemoveNewNullsLooksAfterEachChangeThatMayBringNulls)
{
    ExtenderScene scene;
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    Utility::EntitySmartVector list;
    list.entities.reserve(4);
    list.entities = {a, nullptr, b};
    list.RemoveNewNulls();
    EXPECT_EQ(list.entities, (Entities{a, b}));
    list.entities.push_back(nullptr);
    list.RemoveNewNulls();
    EXPECT_EQ(list.entities, (Entities{a, b}));
    // Written over in place, unmarked: left until a change.
    list.entities[0] = nullptr;
    list.RemoveNewNulls();
    EXPECT_EQ(list.entities, (Entities{nullptr, b}));
    list.MarkChanged();
    list.RemoveNewNulls();
    EXPECT_EQ(list.entities, (Entities{b}));
    list.entities = {a, b};
    list.RemoveNewNulls();
    xEntity::Delete(a, xEntity::DM_PLAIN);
    list.RemoveNewNulls();
    EXPECT_EQ(list.entities, (Entities{b}));
    Utility::EntitySmartVector other;
    other.entities = {nullptr};
    list.RemoveNewNulls();
    list = other;
    list.RemoveNewNulls();
    EXPECT_TRUE(list.entities.empty());
}

TEST(EntitySmartVectorTest, TheHookSeesTheEntryBeforeItIsBlankedAndOnlyForListedEntities)
{
    ExtenderScene scene;
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    xEntity::eEntity* stranger = scene.Entity({});
    HookedVector list;
    list.entities = {a, b};
    xEntity::Delete(stranger, xEntity::DM_PLAIN);
    EXPECT_TRUE(list.removed.empty());
    EXPECT_EQ(list.entities, (Entities{a, b}));

    xEntity::Delete(a, xEntity::DM_PLAIN);
    EXPECT_EQ(list.removed, (Entities{a}));
    EXPECT_EQ(list.seen, (Entities{a, b}));
    EXPECT_EQ(list.entities, (Entities{nullptr, b}));
}

TEST(EntitySmartVectorTest, ACopyBlanksADeletedEntityOnItsOwn)
{
    ExtenderScene scene;
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    auto original = std::make_unique<Utility::EntitySmartVector>();
    original->entities = {a, b};
    Utility::EntitySmartVector copy(*original);
    Utility::EntitySmartVector assigned;
    assigned = *original;
    original.reset();  // the copies' subscriptions are their own
    xEntity::Delete(b, xEntity::DM_PLAIN);
    EXPECT_EQ(copy.entities, (Entities{a, nullptr}));
    EXPECT_EQ(assigned.entities, (Entities{a, nullptr}));
}

TEST(EntitySmartVectorTest, AddUniqueAppendsEachPointerOnce)
{
    int x = 0;
    int y = 0;
    std::vector<int*> array;
    EXPECT_TRUE(Utility::AddUnique(array, &x));
    EXPECT_TRUE(Utility::AddUnique(array, &y));
    EXPECT_FALSE(Utility::AddUnique(array, &x));
    EXPECT_EQ(array, (std::vector<int*>{&x, &y}));
}

}  // namespace
