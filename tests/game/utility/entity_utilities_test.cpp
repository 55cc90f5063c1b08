// The entity utilities: deletion at once outside the synced sequence,
// extender copies, raw-id matches and pointer removal.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "../support/notice_probe.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/utility/utility_entity.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"

namespace {

// With the synced generator in force, the deletion has to take its draws from `std` and then put
// the synced one back. Both the count and the state of the synced sequence are compared, so a draw
// that was made and merely uncounted would show too.
TEST(EntityUtilitiesTest, DeleteEntityNowLeavesTheSyncedSequenceAndThePurgeAlone)
{
    ExtenderScene scene;
    xEntity::eEntity* doomed = scene.Entity({"notice_probe"});
    xEntity::eEntity* kept = scene.Entity({"notice_probe"});
    // Copied before the deletion, because `doomed` must not be read once the entity is gone.
    const xEntity::eEntityId id = doomed->Id();
    // The generator in force is a global pointer, so the test restores it by hand. The checks
    // before the restore are EXPECTs, which do not return early, so a failure there cannot leave
    // the synced generator in force for later tests.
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
    // The entity is already out of the scene before any step has run.
    EXPECT_EQ(scene.scene.FindEntity(id), nullptr);
    EXPECT_EQ(scene.scene.Entities().size(), 1u);

    scene.Step(40);  // the purge finds nothing of it
    EXPECT_EQ(scene.scene.FindEntity(kept->Id()), kept);
    Utility::DeleteEntityNow(nullptr);
}

// An owner with a skeleton of one bone, "Hand", and children linked there.
struct LinkedFamily {
    explicit LinkedFamily(ExtenderScene& scene) : owner(scene.Entity({}))
    {
        // The skeleton has to exist before the bone can be linked to it.
        owner->CreateSkeleton();
        hand = new xBone::eBone;
        hand->Name(eTag("Hand"));
        hand->LinkTo(owner->Skeleton());
    }
    // Makes an entity with the given raw id and hangs it on the hand bone. The link is made by
    // constructing the local `eLinking` and outlasts that object: the tests still find the child's
    // uplink, which is the owner and not the bone.
    xEntity::eEntity* Child(ExtenderScene& scene, int type, const char* raw)
    {
        xEntity::eEntity* child = scene.Entity({});
        child->RawId(xEntity::xRaw::eId(raw));
        xEntity::eLinking link(static_cast<xEntity::eUplinkType>(type), child, hand);
        return child;
    }
    xEntity::eEntity* owner;
    xBone::eBone* hand;
};

TEST(EntityUtilitiesTest, LinkedChildrenAreFoundAndUnlinkedByTheirUplinkType)
{
    ExtenderScene scene;
    LinkedFamily family(scene);
    xEntity::eEntity* sword = family.Child(scene, 4, "sword");
    xEntity::eEntity* shield = family.Child(scene, 4, "shield");
    // Shares its raw id with the first child but not its uplink type, so it must stay out of the
    // type 4 links and keep its place when those are unlinked.
    xEntity::eEntity* held = family.Child(scene, xEntity::UT_HELD, "sword");
    EXPECT_TRUE(Utility::HasLinkedEntity(family.owner, 4, xEntity::xRaw::eId("shield")));
    EXPECT_FALSE(Utility::HasLinkedEntity(family.owner, xEntity::UT_HELD, xEntity::xRaw::eId("shield")));
    std::vector<xEntity::eLinker*> links;
    Utility::CollectLinks(family.owner, 4, links);
    // The links come in the order in which the children were linked.
    EXPECT_EQ(links, (std::vector<xEntity::eLinker*>{xEntity::Linker(sword), xEntity::Linker(shield)}));

    Utility::UnlinkChildren(family.owner, 4, false, false);
    EXPECT_EQ(xEntity::Uplink(sword), nullptr);
    EXPECT_EQ(xEntity::Uplink(shield), nullptr);
    EXPECT_EQ(xEntity::Uplink(held), family.owner);
    Utility::UnlinkEntity(held);
    EXPECT_EQ(xEntity::Uplink(held), nullptr);
    // A null owner is accepted and does nothing.
    Utility::UnlinkChildren(nullptr, 4, true, true);
}

TEST(EntityUtilitiesTest, ChildrenOfANameAreMovedAwayBeforeTheyAreDeleted)
{
    ExtenderScene scene;
    LinkedFamily family(scene);
    xEntity::eEntity* named = family.Child(scene, 4, "torch");
    xEntity::eEntity* other = family.Child(scene, 4, "lamp");
    const string name = xEntity::Name(named);
    // If both children had the same name, the test could not show that only the matching one goes,
    // so it stops here.
    ASSERT_NE(name, xEntity::Name(other));
    Utility::UnlinkChildrenByName(family.owner, 4, name.c_str(), true, false);
    // The deletion is only marked at this point, which is why the child's new position can still
    // be read on the next line.
    EXPECT_TRUE(named->Deleting());
    EXPECT_EQ(named->Position(), Vec3(0, 0, 500));
    EXPECT_FALSE(other->Deleting());
    EXPECT_EQ(xEntity::Uplink(other), family.owner);
}

// Each call lacks one thing, in the order of the test's name: a null owner, an entity without a
// skeleton, a bone the skeleton does not have, and last a raw id for which the test sets up no
// prototype.
TEST(EntityUtilitiesTest, NothingIsSpawnedWithoutOwnerSkeletonBoneOrPrototype)
{
    ExtenderScene scene;
    LinkedFamily family(scene);
    const xEntity::xRaw::eId effect("hero_levelup");
    EXPECT_EQ(Utility::SpawnAttachedEntity(nullptr, eTag("hand"), effect, true, false), nullptr);
    EXPECT_EQ(Utility::SpawnAttachedEntity(scene.Entity({}), eTag("hand"), effect, true, false), nullptr);
    EXPECT_EQ(Utility::SpawnAttachedEntity(family.owner, eTag("foot"), effect, true, false), nullptr);
    EXPECT_EQ(Utility::SpawnAttachedEntity(family.owner, eTag("HAND"), effect, true, true), nullptr);
    // A refused spawn must not leave a half-made child linked to the owner.
    EXPECT_TRUE(xEntity::Linker(family.owner)->Downlinks().empty());
}

TEST(EntityUtilitiesTest, CopyExtenderReplacesTheTargetsOneWithAnInstance)
{
    ExtenderScene scene;
    xEntity::eEntity* source = scene.Entity({"level"});
    xEntity::eEntity* target = scene.Entity({"level"});
    // The value 7 marks the source, so the copy can be told from the level extender the target
    // already had.
    Game::Level::FromEntity(source)->SetMaxLevel(7);
    Utility::CopyExtender(target, source, "level");
    Game::Level* copy = Game::Level::FromEntity(target);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, Game::Level::FromEntity(source));
    EXPECT_EQ(copy->MaxLevel(), 7);
    // Still one extender: the copy took the place of the old one and was not added beside it.
    EXPECT_EQ(target->Extenders()->Attached().size(), 1u);
    Utility::CopyExtender(target, scene.Entity({}), "level");  // nothing to copy
    EXPECT_EQ(Game::Level::FromEntity(target), copy);
}

TEST(EntityUtilitiesTest, RawIdsAndPointersMatchAsTheirCallersRely)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    unit->RawId(xEntity::xRaw::eId("archer"));
    // An empty raw id matches a unit that has one of its own; a filled one must be equal, capitals
    // included.
    EXPECT_TRUE(Utility::MatchesRawId(xEntity::xRaw::eId(), unit));
    EXPECT_TRUE(Utility::MatchesRawId(xEntity::xRaw::eId("archer"), unit));
    EXPECT_FALSE(Utility::MatchesRawId(xEntity::xRaw::eId("Archer"), unit));

    int a = 0, b = 0;
    std::vector<int*> values{&a, &b, &a};
    // Only the first match goes and the rest keep their order: a, b, a becomes b, a. The result
    // tells whether anything was removed.
    EXPECT_TRUE(Utility::RemoveValue(values, &a));
    EXPECT_EQ(values, (std::vector<int*>{&b, &a}));
    EXPECT_FALSE(Utility::RemoveValue(values, static_cast<int*>(nullptr)));
}

}  // namespace
