// The skeleton: its start state, the flag hooks, what the pyramid hears,
// the "skeleton" block with its store, and the animation systems it holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "loombase/randomizer.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "support/console_capture.h"
#include "tests/scene/entity/entity_support.h"
#include "tests/scene/scene_fixture.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "tests/support/sdl_text.h"

namespace {

// Counts the hook calls per bit.
class eCountingSkeleton : public eSkeleton {
public:
    // The overrides replace the base hooks instead of calling them, so whatever eSkeleton does in
    // a hook does not happen for this type. A test that needs those effects has to use eSkeleton
    // itself.
    void OnViewVolumeChanged() override { ++changed; }
    void OnViewVolumeMarked() override { ++marked; }
    void OnViewVolumeInserted() override { ++inserted; }
    void OnUseInstancing() override { ++instancing; }

    int changed = 0;
    int marked = 0;
    int inserted = 0;
    int instancing = 0;
};

// A current scene with its view pyramid, whose two lists tell what the
// skeletons filed in it.
class ePyramidScene {
public:
    ePyramidScene() : pyramid_(xSpatial::xView::ePyramid::Find())
    {
        // A fatal assertion cannot be used in a constructor, so the test runs on after a failure
        // here and the accessors below have to cope with a null pyramid.
        EXPECT_NE(pyramid_, nullptr) << "a scene starts with its view pyramid";
    }

    using eFiled = std::vector<const eSkeleton*>;
    // Without a pyramid the list reads as empty, so a test that expects emptiness would still pass
    // its own checks; the expectation in the constructor is what fails it.
    eFiled Changed() const { return pyramid_ ? Skeletons(pyramid_->Changed()) : eFiled{}; }
    eFiled Items() const { return pyramid_ ? Skeletons(pyramid_->Items()) : eFiled{}; }

private:
    // Keeps the order and any duplicates of the pyramid's list, so comparing with an eFiled checks
    // identity, count and order at once.
    static eFiled Skeletons(const xSpatial::xView::eItems& items)
    {
        eFiled skeletons;
        for (const xSpatial::xView::eItem& item : items)
            skeletons.push_back(item.Skeleton());
        return skeletons;
    }

    // Must stay declared before pyramid_: members are initialised in declaration order, and Find()
    // has to run when this scene already exists.
    xTest::eSceneFixture scene_;
    xSpatial::xView::ePyramid* pyramid_;
};

void LoadText(eSkeleton& skeleton, const char* text)
{
    xTest::eTextReader in(text);
    skeleton.Load(in.reader);
}

TEST(Skeleton, StartsAsAnUnattachedRootWithZeroBoxes)
{
    eSkeleton s;
    EXPECT_EQ(s.Name(), xBone::root);
    EXPECT_EQ(s.Name().str(), "root");
    EXPECT_TRUE(s.IsSkeleton());
    EXPECT_EQ(s.Flags(), 0u);
    EXPECT_EQ(s.Owner(), nullptr);
    EXPECT_EQ(s.Animations(), xBone::eAnimationSystem::Dummy());
    for (const xGeometry::eBox3* box : {&s.ViewVolume(), &s.ShadowCastingVolume(), &s.ShadowVolume()}) {
        EXPECT_TRUE(box->min == Vec3(0, 0, 0));
        EXPECT_TRUE(box->max == Vec3(0, 0, 0));
    }
}

TEST(Skeleton, HooksRunOnlyWhenTheirBitChanges)
{
    const struct {
        const char* name;
        // Setter and getter are overloads of one name, told apart by the bool parameter; the
        // lambdas pick the right one for each row.
        std::function<void(eSkeleton&, bool)> set;
        std::function<bool(const eSkeleton&)> get;
        int eCountingSkeleton::*count;
    } cases[] = {
        {"marked", [](eSkeleton& s, bool on) { s.ViewVolumeMarked(on); }, [](const eSkeleton& s) { return s.ViewVolumeMarked(); },
         &eCountingSkeleton::marked},
        {"inserted", [](eSkeleton& s, bool on) { s.ViewVolumeInserted(on); },
         [](const eSkeleton& s) { return s.ViewVolumeInserted(); }, &eCountingSkeleton::inserted},
        {"changed", [](eSkeleton& s, bool on) { s.ViewVolumeChanged(on); },
         [](const eSkeleton& s) { return s.ViewVolumeChanged(); }, &eCountingSkeleton::changed},
        {"instancing", [](eSkeleton& s, bool on) { s.UseInstancing(on); }, [](const eSkeleton& s) { return s.UseInstancing(); },
         &eCountingSkeleton::instancing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eCountingSkeleton s;
        // The bit starts off, so the first, third and fifth calls change it and the second and
        // fourth repeat its value: five calls, three hook runs.
        for (bool on : {true, true, false, false, true}) {
            c.set(s, on);
            EXPECT_EQ(c.get(s), on);
        }
        EXPECT_EQ(s.*c.count, 3);
        // The sequence ends with the bit on. The two bits that stand for the pyramid's lists are
        // lowered before s is destroyed, and only after the count was checked, since lowering runs
        // the hook once more.
        s.ViewVolumeMarked(false);
        s.ViewVolumeInserted(false);
    }
    // Unmarking and the plain bits call nothing.
    eCountingSkeleton s;
    s.ViewVolumeMarked(true);
    // Clears the same bit as ViewVolumeMarked(false) but bypasses the hook, which is why the count
    // below is 1 and not 2.
    s.ViewVolumeUnmark();
    EXPECT_FALSE(s.ViewVolumeMarked());
    s.ViewVolumeNoUpdate(true);
    s.ShadowCastingVolumeChanged(true);
    EXPECT_EQ(s.marked, 1);
    EXPECT_TRUE(s.ViewVolumeNoUpdate());
}

TEST(Skeleton, WithoutALiveOwnerNothingIsMarkedOrFiled)
{
    ePyramidScene scene;
    xEntity::eEntity prototype;  // a new entity is a raw prototype
    eSkeleton s;
    s.Owner(&prototype);
    EXPECT_FALSE(s.Live());
    s.ViewVolumeChanged(true);
    EXPECT_FALSE(s.ViewVolumeMarked());
    // The result is true although nothing gets inserted, so it must not be read as a sign that the
    // skeleton was filed.
    EXPECT_TRUE(s.ViewVolumeUpdate(true));
    EXPECT_FALSE(s.ViewVolumeInserted());
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_TRUE(scene.Items().empty());
}

TEST(Skeleton, RebuildPhasesDrawNothingFromTheGamesSequence)
{
    ePyramidScene scene;
    xTest::eOpenEntity owner;
    owner.Instance(0x10);
    // Inside a quant the generator in force is the synced one.
    xRnd::eRandomizer* const saved = xRnd::randomizer;
    // A copy by value, so that a draw from the synced generator during the test shows up as a
    // difference in state or count.
    const xRnd::eRandomizer before = xRnd::synced;
    const uint32_t drawn = xRnd::std.count;
    xRnd::randomizer = &xRnd::synced;
    {
        // The inner scope destroys the skeletons while the synced generator is still in force, so
        // a draw made by their destructors would be caught as well.
        std::vector<std::unique_ptr<eSkeleton>> skeletons;
        for (int i = 0; i < 100; ++i) {
            skeletons.push_back(std::make_unique<eSkeleton>());
            skeletons.back()->Owner(&owner);
            skeletons.back()->ViewVolumeChanged(true);
            EXPECT_TRUE(skeletons.back()->ViewVolumeUpdate(false));  // the first use is due
        }
    }
    // The generator pointer is global and has to be put back for later tests. The checks inside
    // the loop are non-fatal, so a failure there cannot skip this line.
    xRnd::randomizer = saved;
    EXPECT_EQ(xRnd::synced.state, before.state);
    EXPECT_EQ(xRnd::synced.count, before.count);
    // Each of the 100 skeletons draws exactly once, from the std generator, although the synced
    // one was in force.
    EXPECT_EQ(xRnd::std.count, drawn + 100);
}

TEST(Skeleton, DestructionLeavesThePyramidsLists)
{
    ePyramidScene scene;
    {
        eSkeleton s;
        // Set directly, the bit files the skeleton even though it has no owner; the need for a
        // live owner seen earlier applies to the path through ViewVolumeChanged.
        s.ViewVolumeMarked(true);
        EXPECT_EQ(scene.Changed(), ePyramidScene::eFiled{&s});
        EXPECT_TRUE(scene.Items().empty());
        // The two lists are independent: marking filed s in Changed() only, and inserting adds it
        // to Items(). Both bits are still set when s goes out of scope, so its destructor has two
        // entries to remove.
        s.ViewVolumeInserted(true);
        EXPECT_EQ(scene.Items(), ePyramidScene::eFiled{&s});
    }
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_TRUE(scene.Items().empty());
    // A copy is in neither list, so its end tells the pyramid nothing.
    eSkeleton original;
    original.ViewVolumeMarked(true);
    original.ViewVolumeInserted(true);
    {
        eSkeleton copy(original);
        EXPECT_FALSE(copy.ViewVolumeMarked());
        EXPECT_FALSE(copy.ViewVolumeInserted());
    }
    // Had the copy taken over the bits, its destructor could have disturbed the lists; the
    // original must still be filed in both, exactly once.
    EXPECT_EQ(scene.Changed(), ePyramidScene::eFiled{&original});
    EXPECT_EQ(scene.Items(), ePyramidScene::eFiled{&original});
    original.ViewVolumeMarked(false);
    original.ViewVolumeInserted(false);
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_TRUE(scene.Items().empty());
}

TEST(Skeleton, ColourReachesEveryBoneOnceTheOwnerIsNotWaitingToSpawn)
{
    eSkeleton s;
    LoadText(s, "{bone \"own\" {color 0xff00ff00}} {bone \"plain\"}");
    xBone::eBone* own = s.Find(eTag("own"));
    xBone::eBone* plain = s.Find(eTag("plain"));
    ASSERT_TRUE(own && plain);
    // The owner is not spawned yet: a bone with its own colour keeps it.
    xEntity::eEntity entity;
    s.Owner(&entity);
    s.Color(xColors::BLUE);
    // 0xff00ff00 has alpha in its top byte and green in the second lowest, which gives (0, 255, 0,
    // 255). The blue set on the skeleton passed this bone by.
    EXPECT_EQ(own->Color(), eRGBAColor(0, 255, 0, 255));
    EXPECT_EQ(plain->Color(), xColors::BLUE);
    // Without an owner every bone follows.
    s.Owner(nullptr);
    s.Color(xColors::RED);
    EXPECT_EQ(own->Color(), xColors::RED);
}

// The serial counts what can change the answer of a look-up by name, and
// nothing else; a link to the skeleton goes null with it.
TEST(Skeleton, TheTreeSerialMovesOnAtLinksUnlinksAndRenamesAndIsNoOtherTreesNumber)
{
    auto* skeleton = new eSkeleton;
    // The link does not own the skeleton, so the plain delete further down is still needed and is
    // what turns the link null.
    const eSoftLink<eSkeleton> link = skeleton;
    auto* arm = new xBone::eBone;
    uint64_t serial = skeleton->TreeSerial();
    arm->LinkTo(skeleton);
    EXPECT_NE(skeleton->TreeSerial(), serial);
    serial = skeleton->TreeSerial();
    arm->Name(eTag("arm"));
    EXPECT_NE(skeleton->TreeSerial(), serial);
    serial = skeleton->TreeSerial();
    // Giving a bone the name it already has, or moving it, leaves the result of a name look-up as
    // it was, so neither may move the serial.
    arm->Name(eTag("arm"));
    arm->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(1, 2, 3)));
    EXPECT_EQ(skeleton->TreeSerial(), serial);
    arm->Unlink();
    EXPECT_NE(skeleton->TreeSerial(), serial);
    serial = skeleton->TreeSerial();
    arm->Name(eTag("leg"));  // no longer in the tree
    EXPECT_EQ(skeleton->TreeSerial(), serial);
    // After Unlink() the bone belongs to no tree, so the test has to delete it itself.
    delete arm;
    EXPECT_EQ(link.Get(), skeleton);
    delete skeleton;
    EXPECT_EQ(link.Get(), nullptr);
    // A tree made later, even where this one was, after as many changes,
    // never has a number the old one had.
    auto* again = new eSkeleton;
    auto* leg = new xBone::eBone;
    leg->LinkTo(again);
    leg->Name(eTag("arm"));
    leg->Unlink();
    // Both trees go through one link, one rename and one unlink. A counter starting afresh in each
    // tree would end at the same number here, so strictly greater shows that numbers are not
    // reused across trees.
    EXPECT_GT(again->TreeSerial(), serial);
    delete leg;
    delete again;
}

TEST(SkeletonBlock, OwnKeysThenBoneKeysAndTheRestIsSkipped)
{
    xTest::eConsoleCapture capture;
    eSkeleton s;
    LoadText(s,
             "{viewvolume {center 1 2 3} {extent 1 1 2}}"
             "{\"instancing\" 1}"
             "{\"shadow/caster\" 1}"
             "{animation {smooth 0.5}}"
             "{bone \"arm\"}"
             "{bonex \"arm\" {position 0 0 4}}"
             "{bonex \"tail\" {position 0 0 4}}"
             "{zclip {mode 2}}"
             "{name \"Body\"}");
    EXPECT_TRUE(s.Flags() & eSkeleton::eS_FixedVolume);
    // Centre minus and plus extent: (1, 2, 3) with (1, 1, 2) gives (0, 1, 1) to (2, 3, 5).
    EXPECT_TRUE(s.FixedViewVolume().min == Vec3(0, 1, 1));
    EXPECT_TRUE(s.FixedViewVolume().max == Vec3(2, 3, 5));
    EXPECT_TRUE(s.UseInstancing());
    EXPECT_NE(s.Animations(), xBone::eAnimationSystem::Dummy());
    ASSERT_NE(s.Find(eTag("arm")), nullptr);
    // "bonex" changes a bone that already exists, so it has to follow the "bone" block that
    // creates it.
    EXPECT_TRUE(s.Find(eTag("arm"))->MatrixBase().Position() == Vec3(0, 0, 4));
    // The name is the last key, so reading it shows that neither the missing bone nor the unknown
    // "zclip" block stopped the load.
    EXPECT_EQ(s.Name(), eTag("body"));
    EXPECT_NE(capture.Text().find("Bone tail not found in NULL!"), string::npos) << capture.Text();
}

TEST(SkeletonBlock, StoreWritesWhatDiffersFromTheBaseAndReadsBack)
{
    eSkeleton base;
    eSkeleton same;
    EXPECT_EQ(xTest::Written([&](auto& w) { same.Store(w, &base); }), "");
    eSkeleton changed;
    changed.Color(eRGBAColor(0x10, 0x20, 0x30, 255));
    changed.UseInstancing(true);
    const std::string text = xTest::Written([&](auto& w) { changed.Store(w, &base); });
    EXPECT_NE(text, "");
    eSkeleton back;
    // The text holds only differences from a default skeleton, so it restores the full state only
    // when loaded into one that is still in that default state.
    LoadText(back, text.c_str());
    EXPECT_EQ(back.Color(), changed.Color());
    EXPECT_TRUE(back.UseInstancing());
    // An empty difference also covers the stored members that are not compared one by one above.
    EXPECT_EQ(xTest::Written([&](auto& w) { back.Store(w, &changed); }), "");
}

TEST(SkeletonInstances, AnInstanceTakesTheFlagsVolumeAndAnimations)
{
    // Declared first so that it outlives the skeletons and their animation systems.
    const xTest::eAnimationCacheScope cache;
    eSkeleton prototype;
    LoadText(prototype, "{viewvolume {extent 1 1 1}}");
    prototype.ViewVolumeNoUpdate(true);
    prototype.CreateAnimationSystem();
    xTest::AddStateAnimation(*prototype.Animations(), "walk");
    std::unique_ptr<eResource> made(prototype.GetInstance(0));
    auto* instance = dynamic_cast<eSkeleton*>(made.get());
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->ViewVolumeNoUpdate());
    EXPECT_TRUE(instance->FixedViewVolume().max == Vec3(1, 1, 1));
    // The instance gets a system of its own, bound to itself, while both systems point to one list
    // of animations; a change to that list is seen by both.
    ASSERT_NE(instance->Animations(), prototype.Animations());
    EXPECT_EQ(instance->Animations()->Skeleton(), instance);
    // The list is the prototype's own.
    EXPECT_EQ(instance->Animations()->Animations(), prototype.Animations()->Animations());
    EXPECT_NE(instance->Animations()->Animation(eTag("walk")), nullptr);
    // Flag 2 leaves the skeleton's own members out.
    std::unique_ptr<eResource> bare(prototype.GetInstance(xBone::eBone::eI_NoViews));
    auto* plain = dynamic_cast<eSkeleton*>(bare.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->ViewVolumeNoUpdate());
    EXPECT_EQ(plain->Animations(), xBone::eAnimationSystem::Dummy());
}

TEST(SkeletonCounters, EveryRenderCounts)
{
    eSkeleton s;
    s.ShadowCastingVolumeChanged(true);
    // The counter is static and shared by all skeletons, so only the difference from this value
    // means anything.
    const uint32_t before = eSkeleton::rendered;
    s.Render();
    s.Render();
    EXPECT_EQ(eSkeleton::rendered, before + 2);
    EXPECT_FALSE(s.ShadowCastingVolumeChanged());
}

TEST(SkeletonCounters, AnInstancedSkeletonRendersItsRenderInstanceAtTheOwnersPlace)
{
    xTest::eOpenEntity entity;
    entity.Instance(3);
    entity.CreateSkeleton();
    eSkeleton* s = entity.Skeleton();
    s->CreateAnimationSystem();
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(4, 5, 6);
    entity.SetPlacementMatrix(at, nullptr);
    xBone::eBone instance;
    s->Animations()->Instance(&instance, 0);
    const uint32_t before = eSkeleton::rendered_by_instance;
    // Without instancing the skeleton renders itself.
    s->Render();
    // Handing the system an instance is not enough; the skeleton's instancing bit decides which
    // way Render() goes.
    EXPECT_EQ(eSkeleton::rendered_by_instance, before);
    s->UseInstancing(true);
    s->Render();
    EXPECT_EQ(eSkeleton::rendered_by_instance, before + 1);
    // The instance was never placed by the test: rendering wrote the owner's position into it.
    EXPECT_TRUE(instance.MatrixBase().Position() == Vec3(4, 5, 6));
    // Switched off, the system lets the instance go.
    s->UseInstancing(false);
    EXPECT_EQ(s->Animations()->Instance(), nullptr);
    s->Render();
    EXPECT_EQ(eSkeleton::rendered_by_instance, before + 1);
    entity.Skeleton(nullptr, xEntity::xRaw::eId());
}

TEST(SkeletonGroupMesh, TheLastModeIsKeptOnTheTreesSkeleton)
{
    eSkeleton s;
    auto* arm = new xBone::eBone;
    arm->LinkTo(&s);
    EXPECT_EQ(s.GroupMeshMode(), -1);
    xBone::UpdateGroupMesh(&s, 0);
    EXPECT_EQ(s.GroupMeshMode(), 0);
    // Called with a bone below the root, the update still records its mode on the skeleton at the
    // top of the tree.
    xBone::UpdateGroupMesh(arm, 2);
    EXPECT_EQ(s.GroupMeshMode(), 2);
    // A null bone is accepted and leaves the stored mode at 2.
    xBone::UpdateGroupMesh(nullptr, 1);
    EXPECT_EQ(s.GroupMeshMode(), 2);
}

}  // namespace
