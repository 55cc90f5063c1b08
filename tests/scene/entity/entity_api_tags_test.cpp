// Entity tags, the scene's list of tagged entities and the queries.
#include <gtest/gtest.h>

#include "entity_support.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene_fixture.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

using xTest::eOpenEntity;

const eTag guards("guards"), wave("wave_2"), bridge("bridge");

// An empty list of tags asks for no tag in particular, so the query gives every entity on the
// scene's list, in list order.
std::vector<eEntity*> All() { return GetEntitiesByTags({}); }

TEST(EntityTags, ATagIsHeldOnceAndTheLastOneTakesTheEntityOffTheList)
{
    // The entities outlive the scene, as the scene's own do until it goes.
    eOpenEntity entity;
    xTest::eSceneFixture scene;
    entity.Instance(1);
    xTest::eLog log;
    // The probe logs each announcement of a tag change as code 23, which lets the test count them.
    entity.Probe("p", {xTest::Plain<NC_UpdateModifiers>()}, &log);
    EXPECT_TRUE(Tags(&entity).empty());

    Tagged(&entity, guards, true);
    Tagged(&entity, guards, true);
    EXPECT_EQ(Tags(&entity), std::vector<eTag>{guards});
    EXPECT_TRUE(Tagged(&entity, eTag("Guards")));  // tags are lower-cased names
    EXPECT_FALSE(Tagged(&entity, wave));
    EXPECT_EQ(All(), std::vector<eEntity*>{&entity});
    // Every change is announced, also one that changed nothing.
    EXPECT_EQ(log, (xTest::eLog{"p:23", "p:23"}));

    Tagged(&entity, eTag(), true);  // the empty tag is no tag
    Tagged(&entity, wave, false);   // not held
    EXPECT_EQ(Tags(&entity), std::vector<eTag>{guards});
    Tagged(&entity, guards, false);
    // Taking the last tag away removes the whole tag block from the properties; it does not stay
    // behind empty.
    EXPECT_EQ(entity.Properties()->E_Get(eEntityTags::ir_info.id), nullptr);
    EXPECT_TRUE(All().empty());
    // Of the three calls since the log was last compared, two were announced, which makes four
    // with the earlier two.
    EXPECT_EQ(log.size(), 4u);

    Tags(&entity, {wave, guards});
    // Setting an empty list takes the entity off the scene's list just as removing its last tag
    // does.
    Tags(&entity, {});
    EXPECT_TRUE(All().empty());
    // Without an entity, reading gives an empty list and both ways of writing do nothing.
    EXPECT_TRUE(Tags(nullptr).empty());
    Tags(nullptr, {guards});
    Tagged(nullptr, guards, true);
}

TEST(EntityTags, QueriesKeepTheirOwnResultsWhenNested)
{
    eOpenEntity a, b, c;
    xTest::eSceneFixture scene;
    a.Instance(1), b.Instance(2), c.Instance(3);
    // The tagging order b, a, c differs from the order of the ids, so the results show which of
    // the two the list follows.
    Tags(&b, {guards, wave});
    Tags(&a, {guards});
    Tags(&c, {wave, bridge});
    Tagged(&b, bridge, true);  // b keeps its place: first tagged first

    std::vector<string> pairs;
    // The innermost query repeats the outer one while the outer result is still being walked, so a
    // result buffer shared between calls would spoil the loop. The outer query gives b and a, the
    // inner one b and c, and the innermost matches the outer entity once, hence 22, 23, 12, 13.
    for (eEntity* outer : GetEntitiesByTag(guards))
        for (eEntity* inner : GetEntitiesByTags({wave, bridge}))
            for (eEntity* innermost : GetEntitiesByTag(guards))
                if (innermost == outer)
                    pairs.push_back(std::to_string(outer->Id().Get()) + std::to_string(inner->Id().Get()));
    EXPECT_EQ(pairs, (std::vector<string>{"22", "23", "12", "13"}));
    EXPECT_EQ(All(), (std::vector<eEntity*>{&b, &a, &c}));
    EXPECT_TRUE(GetEntitiesByTag(eTag("nobody")).empty());

    // The vector starts with a tag that b and c also carry, and the result still holds it once.
    std::vector<eTag> all{bridge};
    GetAllTags(all);
    EXPECT_EQ(all, (std::vector<eTag>{bridge, guards, wave}));
}

TEST(EntityTags, ADestroyedEntityLeavesTheList)
{
    eOpenEntity kept;
    xTest::eSceneFixture scene;
    kept.Instance(1);
    auto* gone = new eOpenEntity;
    gone->Instance(2);
    Tagged(gone, guards, true);
    Tagged(&kept, guards, true);
    // The tag is not taken off first: destroying the entity alone has to clear its place on the
    // list, or the query would return a dangling pointer.
    gone->Destroy();
    EXPECT_EQ(GetEntitiesByTag(guards), std::vector<eEntity*>{&kept});
}

TEST(EntityTags, TheListGoesWithTheSceneAndTheTagsStay)
{
    eOpenEntity entity;
    entity.Instance(1);
    {
        xTest::eSceneFixture scene;
        Tagged(&entity, guards, true);
        // Tagging inside a scene leaves one receiver on the entity. The end of the scene has to
        // take it off, since the entity lives on.
        EXPECT_EQ(entity.Receivers().size(), 1u);
    }
    EXPECT_TRUE(entity.Receivers().empty());  // nobody left to call
    EXPECT_TRUE(Tagged(&entity, guards));
    // Outside a scene the tags change and nobody lists them.
    Tagged(&entity, wave, true);
    EXPECT_EQ(Tags(&entity), (std::vector<eTag>{guards, wave}));
    EXPECT_TRUE(All().empty());
    std::vector<eTag> none;
    // The entity still carries two tags here, but without a scene there is no list to collect them
    // from.
    GetAllTags(none);
    EXPECT_TRUE(none.empty());
}

TEST(EntityTags, TheTagListIsStoredAgainstThePrototypesAndLoadsBack)
{
    eEntity prototype, entity, loaded;
    Tags(&prototype, {guards, wave});
    entity.CreateProperties()->E_Copy(*prototype.Properties());
    Tags(&entity, {wave, bridge});
    const std::string text = xTest::Written(
        [&](xIo::xSdl::eWriter& w) { entity.Properties()->Store(w, prototype.Properties()); });
    // Loading starts from the prototype's guards and wave, so the stored text has to make guards
    // go away as well as bring bridge in.
    loaded.CreateProperties()->E_Copy(*prototype.Properties());
    xTest::eTextReader r(text);
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        ASSERT_TRUE(loaded.CreateProperties()->LoadBlock(it));
    EXPECT_EQ(Tags(&loaded), (std::vector<eTag>{wave, bridge}));
}

}  // namespace
