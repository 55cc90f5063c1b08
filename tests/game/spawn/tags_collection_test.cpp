// The tags collection: borne and declared tags, once each, by their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/spawn/spawn_tags_collection.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/extender_scene.h"

namespace {

// Checks that tags borne by entities and tags declared through AddTag come out of the collection
// as one sorted list without repeats, and that declared tags end with their scene. Texts turns the
// tags into strings, so the lists are compared by content and order.
std::vector<std::string> Texts(const std::vector<eTag>& tags)
{
    std::vector<std::string> texts;
    for (const eTag& tag : tags)
        texts.push_back(tag.str());
    return texts;
}

TEST(TagsCollectionTest, BorneAndDeclaredTagsAreListedOnceInByteOrder)
{
    {
        // The inner block destroys this scene before the next one is made.
        ExtenderScene scene;
        xEntity::Tagged(scene.Entity({}), eTag("wave_2"), true);
        xEntity::Tagged(scene.Entity({}), eTag("guards"), true);
        Game::TagsCollection* tags = Game::TagsCollection::Get();
        tags->AddTag(eTag("raiders"));
        // This tag is also borne by an entity, and raiders is declared twice, so both sources of
        // repeats are covered.
        tags->AddTag(eTag("guards"));
        tags->AddTag(eTag("raiders"));
        EXPECT_EQ(Texts(tags->Collect()), (std::vector<std::string>{"guards", "raiders", "wave_2"}));
        xRix::eBrowseItems items;
        Game::BrowseTagsWithEmpty(items, nullptr, xRix::eGetItemsReason{});
        // The browse list has the same tags behind one empty entry.
        EXPECT_EQ(items.items, (strings{"", "guards", "raiders", "wave_2"}));
    }
    // A scene made anew knows nothing of the declared tag.
    ExtenderScene again;
    EXPECT_TRUE(Game::TagsCollection::Get()->Collect().empty());
}

}  // namespace
