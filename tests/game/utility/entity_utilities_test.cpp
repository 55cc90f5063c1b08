// The entity utilities: deletion at once outside the synced sequence,
// extender copies, raw-id matches and pointer removal.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "../support/notice_probe.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/utility/utility_entity.h"
#include "loombase/randomizer.h"

namespace {

TEST(EntityUtilitiesTest, DeleteEntityNowLeavesTheSyncedSequenceAndThePurgeAlone)
{
    ExtenderScene scene;
    xEntity::eEntity* doomed = scene.Entity({"notice_probe"});
    xEntity::eEntity* kept = scene.Entity({"notice_probe"});
    const xEntity::eEntityId id = doomed->Id();
    xRnd::eRandomizer* const previous = xRnd::randomizer;
    xRnd::randomizer = &xRnd::synced;
    const xRnd::eRandomizer synced = xRnd::synced;
    const uint32_t stdDraws = xRnd::std.count;

    Utility::DeleteEntityNow(doomed);
    EXPECT_EQ(xRnd::synced.count, synced.count);
    EXPECT_EQ(xRnd::synced.state, synced.state);
    EXPECT_EQ(xRnd::std.count, stdDraws + 2);  // the probe's draws on delete and destroy
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    xRnd::randomizer = previous;
    EXPECT_EQ(scene.scene.FindEntity(id), nullptr);
    EXPECT_EQ(scene.scene.Entities().size(), 1u);

    scene.Step(40);  // the purge finds nothing of it
    EXPECT_EQ(scene.scene.FindEntity(kept->Id()), kept);
    Utility::DeleteEntityNow(nullptr);
}

TEST(EntityUtilitiesTest, CopyExtenderReplacesTheTargetsOneWithAnInstance)
{
    ExtenderScene scene;
    xEntity::eEntity* source = scene.Entity({"level"});
    xEntity::eEntity* target = scene.Entity({"level"});
    Game::Level::FromEntity(source)->SetMaxLevel(7);
    Utility::CopyExtender(target, source, "level");
    Game::Level* copy = Game::Level::FromEntity(target);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, Game::Level::FromEntity(source));
    EXPECT_EQ(copy->MaxLevel(), 7);
    EXPECT_EQ(target->Extenders()->Attached().size(), 1u);
    Utility::CopyExtender(target, scene.Entity({}), "level");  // nothing to copy
    EXPECT_EQ(Game::Level::FromEntity(target), copy);
}

TEST(EntityUtilitiesTest, RawIdsAndPointersMatchAsTheirCallersRely)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    unit->RawId(xEntity::xRaw::eId("archer"));
    EXPECT_TRUE(Utility::MatchesRawId(xEntity::xRaw::eId(), unit));
    EXPECT_TRUE(Utility::MatchesRawId(xEntity::xRaw::eId("archer"), unit));
    EXPECT_FALSE(Utility::MatchesRawId(xEntity::xRaw::eId("Archer"), unit));

    int a = 0, b = 0;
    std::vector<int*> values{&a, &b, &a};
    EXPECT_TRUE(Utility::RemoveValue(values, &a));
    EXPECT_EQ(values, (std::vector<int*>{&b, &a}));
    EXPECT_FALSE(Utility::RemoveValue(values, static_cast<int*>(nullptr)));
}

}  // namespace
