// Views on bones: views read from bone blocks, instanced and destroyed with
// their bone, the tree's box, invalidation reaching the skeleton, the
// skeleton's walks over its views and the volumes and deaths they give, and
// the view pyramid's searches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "scene/view/view_bone_bounds.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_sprite.h"
#include "support/throwing_handler.h"
#include "tests/scene/entity/entity_support.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using xGeometry::eBox3;

Matrix34 Translation(float x, float y, float z)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(x, y, z);
    return m;
}

// A view whose box is given: in the bone's space or in world space.
class eBoxed : public eView {
public:
    eBoxed(const eBox3& box, int kind) : box_(box), kind_(kind) {}
    // The matrix is ignored: the box goes out as given, and the returned kind tells the caller
    // whether it still has to be moved by the bone.
    int GetBoundingBox(eBox3& box, const Matrix34&) const override
    {
        box = box_;
        return kind_;
    }

private:
    eBox3 box_;
    int kind_;
};

// Compares with a small tolerance, since boxes may have gone through a matrix, and prints both
// corners on failure.
void ExpectBox(const eBox3& box, const Vec3& min, const Vec3& max)
{
    EXPECT_TRUE(box.min.IsEqual(min, 1e-5f) && box.max.IsEqual(max, 1e-5f))
        << box.min.x << " " << box.min.y << " " << box.min.z << " / " << box.max.x << " " << box.max.y << " "
        << box.max.z;
}

// A root at x 10 with a local unit box, a child at y 5 (world 10, 5) with a
// world box, and views that do not count: one hidden, one inactive, one
// without a box.
class TreeBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.MatrixBase(Translation(10, 0, 0));
        child = new xBone::eBone;
        child->LinkTo(&root);
        child->MatrixBase(Translation(0, 5, 0));
        root.AddView(Active(new eBoxed({Vec3(-1, -1, -1), Vec3(1, 1, 1)}, eView::BT_LOCAL)));
        child->AddView(Active(new eBoxed({Vec3(0, 0, 0), Vec3(2, 2, 20)}, eView::BT_WORLD)));
        // The boxes of the views left out reach far away, to x -500 here and z 900 below, so
        // counting either by mistake would show at once in the result.
        eView* hidden = Active(new eBoxed({Vec3(-500, 0, 0), Vec3(0, 0, 0)}, eView::BT_WORLD));
        hidden->Flag(eView::F_VISIBLE, false);
        child->AddView(hidden);
        child->AddView(new eBoxed({Vec3(0, 0, 0), Vec3(0, 0, 900)}, eView::BT_WORLD));  // not active
        child->AddView(Active(new eView));
    }
    // Returns its argument, so a view can be made, switched on and added in one expression.
    static eView* Active(eView* view)
    {
        view->Flag(eView::F_ACTIVE, true);
        return view;
    }

    xBone::eBone root;
    xBone::eBone* child = nullptr;
};

TEST_F(TreeBox, ReplacesOrGrowsWithTheShownActiveViews)
{
    eBox3 box{Vec3(-100, -100, -100), Vec3(-90, -90, -90)};
    ASSERT_TRUE(xBone::GetBoundingBox(&root, box, false));
    // The local box moves with the root to x 9 to 11, y and z -1 to 1. Joined with the world box
    // from 0 to (2, 2, 20) this gives (0, -1, -1) to (11, 2, 20), with nothing left of the box
    // passed in.
    ExpectBox(box, Vec3(0, -1, -1), Vec3(11, 2, 20));

    box = {Vec3(-100, -100, -100), Vec3(-90, -90, -90)};
    ASSERT_TRUE(xBone::GetBoundingBox(&root, box, true));
    // With true the box passed in is kept and grown: its lower corner at -100 stays, and the upper
    // one comes from the views.
    ExpectBox(box, Vec3(-100, -100, -100), Vec3(11, 2, 20));

    // Only the child: its world box alone.
    ASSERT_TRUE(xBone::GetBoundingBox(child, box, false));
    // A world box is taken as it is, so the child's place at (10, 5) does not shift it.
    ExpectBox(box, Vec3(0, 0, 0), Vec3(2, 2, 20));
}

// A poly view whose box is given, in world space.
class eBoxedPoly : public ePolyView {
public:
    explicit eBoxedPoly(const eBox3& box) : box_(box) {}
    int GetBoundingBox(eBox3& box, const Matrix34&) const override
    {
        box = box_;
        return BT_WORLD;
    }

private:
    eBox3 box_;
};

TEST_F(TreeBox, TheShadowCastingBoxAddsThePolyViewsOnly)
{
    // The box is an input here too: there is no flag for replacing it, the result is always joined
    // to what it held.
    eBox3 box{Vec3(1, 2, 3), Vec3(4, 5, 6)};
    EXPECT_FALSE(xBone::GetShadowCastingBox(&root, box));  // no poly view
    ExpectBox(box, Vec3(1, 2, 3), Vec3(4, 5, 6));
    child->AddView(new eBoxedPoly({Vec3(0, 0, 0), Vec3(8, 1, 1)}));
    eView* hidden = new eBoxedPoly({Vec3(-50, 0, 0), Vec3(0, 0, 0)});
    hidden->Flag(eView::F_VISIBLE, false);
    child->AddView(hidden);
    EXPECT_TRUE(xBone::GetShadowCastingBox(&root, box));
    // Joining (1, 2, 3) to (4, 5, 6) with (0, 0, 0) to (8, 1, 1) gives this box. The hidden poly
    // view would have pulled x down to -50, and the fixture's other views z up to 20.
    ExpectBox(box, Vec3(0, 0, 0), Vec3(8, 5, 6));
}

TEST(ViewsOnBones, TheOwnerSaysWhetherItIsRawAndMayGroupItsMeshes)
{
    // Stands before the skeleton so that it outlives it; the skeleton only holds a pointer.
    xEntity::eEntity entity;
    eSkeleton root;
    auto* arm = new xBone::eBone;
    arm->LinkTo(&root);
    EXPECT_FALSE(xBone::OwnerIsRaw(arm));
    EXPECT_FALSE(xBone::GroupMeshAllowed(arm));  // no owner
    root.Owner(&entity);
    // The arm has no owner of its own; the answer is found through the skeleton at the top of its
    // tree.
    EXPECT_TRUE(xBone::GroupMeshAllowed(arm));
    EXPECT_EQ(xBone::OwnerIsRaw(arm), entity.Raw());
    entity.Flag(xEntity::xFlags::no_group_mesh, true);
    EXPECT_FALSE(xBone::GroupMeshAllowed(arm));
    // A bone under no skeleton has nobody to ask and gets the same answer as an ownerless tree.
    xBone::eBone plain;
    EXPECT_FALSE(xBone::GroupMeshAllowed(&plain));
}

TEST_F(TreeBox, NoViewWithABoxLeavesTheBoxAlone)
{
    xBone::eBone bare;
    bare.AddView(Active(new eView));
    eBox3 box{Vec3(1, 2, 3), Vec3(4, 5, 6)};
    EXPECT_FALSE(xBone::GetBoundingBox(&bare, box, false));
    ExpectBox(box, Vec3(1, 2, 3), Vec3(4, 5, 6));
    // A null bone counts as a tree without boxes.
    EXPECT_FALSE(xBone::GetBoundingBox(nullptr, box, false));
}

TEST(ViewsOnBones, BoneBlocksMakeViewsByKindAndInstanceThem)
{
    xTest::eTextReader r("{name \"Arm\"} {view poly {lod 2}} {view sprite \"glow\"}");
    xBone::eBone bone;
    bone.Load(r.reader);
    ASSERT_EQ(bone.Views().size(), 2u);
    const eView* poly = bone.Views()[0];
    EXPECT_EQ(poly->Type(), ePolyView::static_type);
    EXPECT_EQ(poly->Bone(), &bone);
    EXPECT_EQ(static_cast<const ePolyView*>(poly)->Lod(), 2);
    // The tags are equal although the block spells the name "Arm": case does not matter.
    EXPECT_EQ(poly->Name(), eTag("arm"));  // the bone's name, the view having none
    EXPECT_EQ(bone.Views()[1]->Name(), eTag("glow"));

    // The instance comes back as a base pointer and belongs to the caller. It must have views of
    // its own that point to the new bone; sharing them would leave two bones destroying the same
    // view.
    std::unique_ptr<xBone::eBone> copy(static_cast<xBone::eBone*>(bone.GetInstance(1)));
    ASSERT_EQ(copy->Views().size(), 2u);
    EXPECT_NE(copy->Views()[0], poly);
    EXPECT_EQ(copy->Views()[0]->Bone(), copy.get());
    EXPECT_EQ(static_cast<const ePolyView*>(copy->Views()[0])->Lod(), 2);
}

TEST(ViewsOnBones, UnknownKindIsReported)
{
    // Turns a reported error into an exception, whose text ErrorTextOf can then return.
    xTest::eThrowingHandlerGuard guard;
    // Kinds are matched by case, unlike tags: "poly" is known and "Poly" is not.
    xTest::eTextReader r("{view Poly}");
    xBone::eBone bone;
    EXPECT_THAT(xTest::ErrorTextOf([&] { bone.Load(r.reader); }), testing::StartsWith("Poly: Unknown view class"));
    EXPECT_TRUE(bone.Views().empty());
}

TEST(ViewsOnBones, InvalidateMarksTheSkeletonsViewVolumeOnce)
{
    eSkeleton skeleton;
    auto* arm = new xBone::eBone;
    arm->LinkTo(&skeleton);
    auto* view = new eView;
    arm->AddView(view);
    // Made valid first, so the later check sees a real change from valid to invalid.
    view->Validate();
    view->Invalidate();
    EXPECT_FALSE(view->Valid());
    EXPECT_TRUE(skeleton.ViewVolumeChanged());
    eView loose;  // no bone: only the flag
    loose.Validate();
    loose.Invalidate();
    EXPECT_FALSE(loose.Valid());
}

// A view with a given box that notes, under its label, what its bone and
// skeleton ask of it.
class eNoting : public eBoxed {
public:
    // By default the view reports no box, so it can be added anywhere without touching the
    // volumes. The log is held by reference and must outlive the view.
    eNoting(strings& log, const char* label, const eBox3& box = {}, int kind = eView::BT_NONE)
        : eBoxed(box, kind), log_(log), label_(label)
    {
    }
    void OnInit(xBone::eBone* skeleton) override { Note("init " + skeleton->Name().str()); }
    void Preload() override { Note("preload"); }
    void OnColor() override { Note("color"); }
    void Paint(const Matrix34& world) override { Note("paint"); }
    // Hands on to the base after noting, so the view still gets its normal end.
    void OnDestroy() override
    {
        Note("destroy");
        eView::OnDestroy();
    }

private:
    void Note(const string& what) { log_.push_back(label_ + ":" + what); }

    strings& log_;
    string label_;
};

// A skeleton with a view of its own and an arm with a shown and a hidden
// view.
class SkeletonViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        arm = new xBone::eBone;
        arm->Name(eTag("arm"));
        arm->LinkTo(&skeleton);
        skeleton.AddView(new eNoting(log, "root"));
        arm->AddView(new eNoting(log, "arm"));
        eView* hidden = new eNoting(log, "hidden");
        hidden->Flag(eView::F_VISIBLE, false);
        arm->AddView(hidden);
    }

    // Comes before the skeleton on purpose: views destroyed along with the skeleton still write to
    // it.
    strings log;
    eSkeleton skeleton;
    xBone::eBone* arm = nullptr;
};

TEST_F(SkeletonViews, WalksReachEveryViewOfTheTree)
{
    // All cases share one tree, so their order matters: destroying comes last because the arm is
    // gone afterwards. The skeleton's own view is missing there, since only the bones below it are
    // killed. Painting alone passes over the hidden view.
    const struct {
        const char* name;
        std::function<void(eSkeleton&)> walk;
        strings heard;
    } cases[] = {
        {"init", [](eSkeleton& s) { s.InitViews(); }, {"root:init root", "arm:init root", "hidden:init root"}},
        {"preload", [](eSkeleton& s) { s.Preload(); }, {"root:preload", "arm:preload", "hidden:preload"}},
        // Views hear of colours only while the scene is ready.
        {"colour while loading", [](eSkeleton& s) { s.Color(xColors::BLUE); }, {}},
        {"colour",
         [](eSkeleton& s) {
             // Lasts to the end of the lambda, so the colour is set while the scene counts as
             // ready and the next case starts without it.
             xTest::eStage ready(xScene::SS_READY);
             s.Color(xColors::RED);
         },
         {"root:color", "arm:color", "hidden:color"}},
        {"paint", [](eSkeleton& s) { s.Render(); }, {"root:paint", "arm:paint"}},
        {"destroy", [](eSkeleton& s) { s.KillChilds(); }, {"arm:destroy", "hidden:destroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.walk(skeleton);
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(SkeletonViews, TheVolumesComeFromTheViewBoxes)
{
    // Every view counts for the view volume; only shown and active poly
    // views grow the shadow-casting volume from the owner's place.
    auto* caster = new eBoxedPoly({Vec3(1, 1, 1), Vec3(2, 2, 2)});
    auto* idle = new eBoxedPoly({Vec3(-4, 0, 0), Vec3(0, 0, 0)});
    // A new poly view is already active, as the caster shows, so this one has to be switched off.
    idle->Flag(eView::F_ACTIVE, false);
    auto* other = new eNoting(log, "other", {Vec3(0, 0, 0), Vec3(3, 0, 0)}, eView::BT_WORLD);
    other->Flag(eView::F_ACTIVE, true);
    // Flagged as a caster but not a poly view, so it must stay out of the shadow-casting volume
    // all the same.
    other->Flag(eView::F_SHADOW_CASTER, true);
    arm->AddView(caster);
    arm->AddView(idle);
    arm->AddView(other);
    skeleton.ViewVolumeRebuild();
    // The idle view gives x -4, the other view x 3, and the caster y and z 2.
    ExpectBox(skeleton.ViewVolume(), Vec3(-4, 0, 0), Vec3(3, 2, 2));
    // Starts as a point at the origin, there being no owner, and grows by the caster alone. With
    // the idle view the lower x would be -4, with the other view the upper x would be 3.
    ExpectBox(skeleton.ShadowCastingVolume(), Vec3(0, 0, 0), Vec3(2, 2, 2));
    EXPECT_TRUE(skeleton.ShadowVolumeValid());
    // No land to cast onto: the shadow volume is the casters' own.
    ExpectBox(skeleton.ShadowVolume(), Vec3(0, 0, 0), Vec3(2, 2, 2));
}

TEST(SkeletonDeath, PolyViewsDieOnlyOnADecalTarget)
{
    // The target is a pointer to a flag so that null can stand for a tree without any.
    const struct {
        const char* name;
        const eView::eFlagId* target;
        bool polyDead;
    } cases[] = {
        {"no target", nullptr, false},
        {"decal target", &eView::F_DECAL_TARGET, true},
        {"dynamic decal target", &eView::F_DECAL_TARGET_DYNAMIC, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity prototype;  // a raw prototype: its load end looks for targets
        eSkeleton skeleton;
        skeleton.Owner(&prototype);
        auto* poly = new ePolyView;
        auto* sprite = new eSpriteView;
        skeleton.AddView(poly);
        skeleton.AddView(sprite);
        if (c.target)
            sprite->Flag(*c.target, true);
        // Looks through the views for a decal target and remembers the answer, so the flag must be
        // set before this call and MarkViewsDead come after it.
        skeleton.OnLoadEnd();
        EXPECT_EQ(skeleton.PolyExtractionTarget(), c.polyDead);
        // Set on both views to show that marking stops the animation even of a poly view that
        // stays alive.
        for (eView* view : skeleton.Views())
            view->Flag(eView::F_ANIMATING, true);
        skeleton.MarkViewsDead();
        EXPECT_EQ(poly->Flag(eView::F_DEAD), c.polyDead);
        EXPECT_TRUE(sprite->Flag(eView::F_DEAD));
        EXPECT_FALSE(poly->Flag(eView::F_ANIMATING));
        EXPECT_FALSE(sprite->Flag(eView::F_ANIMATING));
    }
    // While the scene unloads nothing is touched.
    eSkeleton skeleton;
    auto* sprite = new eSpriteView;
    skeleton.AddView(sprite);
    sprite->Flag(eView::F_ANIMATING, true);
    {
        // The braces end the stage before the checks. MarkViewsDead does nothing under it: neither
        // is the dead flag set nor the animation stopped.
        xTest::eStage unloading(xScene::SS_UNLOADING);
        skeleton.MarkViewsDead();
    }
    EXPECT_FALSE(sprite->Flag(eView::F_DEAD));
    EXPECT_TRUE(sprite->Flag(eView::F_ANIMATING));
}

TEST(SkeletonLoadEnd, TheLastViewShowingItsShadowSwitchSaysWhetherTheTreeCasts)
{
    xEntity::eEntity prototype;
    eSkeleton skeleton;
    skeleton.Owner(&prototype);
    auto* arm = new xBone::eBone;
    arm->LinkTo(&skeleton);
    auto* first = new ePolyView;  // shows "shadow/caster"
    auto* last = new ePolyView;
    auto* silent = new eSpriteView;
    skeleton.AddView(first);
    arm->AddView(last);
    arm->AddView(silent);
    // Set but never shown as a switch, so it must not count: the first case expects false although
    // this view comes last in the tree.
    silent->Flag(eView::F_SHADOW_CASTER, true);
    // The later view wins over the earlier one. With first true and last false the tree does not
    // cast; the other way round it does.
    const struct {
        bool first, last, caster;
    } cases[] = {{true, false, false}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) {
        first->Flag(eView::F_SHADOW_CASTER, c.first);
        last->Flag(eView::F_SHADOW_CASTER, c.last);
        skeleton.OnLoadEnd();
        EXPECT_EQ(skeleton.ShadowCaster(), c.caster) << c.first << c.last;
    }
    // Nobody answers: the bit stays.
    first->ExternalParam(eView::EP_SHADOW_CASTER, false);
    // Once neither poly view shows the switch, the flag cleared next is not seen, and the tree
    // keeps the true left by the last case.
    last->ExternalParam(eView::EP_SHADOW_CASTER, false);
    last->Flag(eView::F_SHADOW_CASTER, false);
    skeleton.OnLoadEnd();
    EXPECT_TRUE(skeleton.ShadowCaster());
}

// Accepts the boxes, and the items whose view volume, reach above a height,
// but not the item refused.
class eAbove : public xSpatial::xView::eBound {
public:
    explicit eAbove(float z) : z_(z) {}
    bool NodeTest(const eBox3& box) const override { return box.max.z > z_; }
    bool ItemTest(const xSpatial::xView::eItem& item) const override
    {
        // An item is judged by the same height test as the boxes, applied to its view volume. The
        // refused skeleton is known by its address, so a test can rule out one item that the boxes
        // let through.
        return item.Skeleton() != refused && NodeTest(item.ViewVolume());
    }
    const eSkeleton* refused = nullptr;

private:
    float z_;
};

class Pyramid : public ::testing::Test {
protected:
    void SetUp() override
    {
        pyramid.reset(xScene::eExtender::E_SafeCreateObject([] { return new xSpatial::xView::ePyramid; }));
        const char* volumes[] = {"{viewvolume {center 0 0 1} {extent 1 1 1}}",
                                 "{viewvolume {center 50 0 10} {extent 1 1 5}}",
                                 "{viewvolume {center 0 50 30} {extent 1 1 1}}"};
        for (int i = 0; i < 3; ++i) {
            xTest::eTextReader r(volumes[i]);
            skeletons[i].Load(r.reader);
            // The volume has to be ready before Insert, which files the item by it. With no views
            // on the skeleton it is the box from the text.
            skeletons[i].ViewVolumeRebuild();
            pyramid->Insert(xSpatial::xView::eItem(&skeletons[i]), Vec2(0, 0));
        }
    }

    eSkeleton skeletons[3];
    // Declared after the skeletons and so destroyed first, while the items in it still point to
    // living ones.
    std::unique_ptr<xSpatial::xView::ePyramid> pyramid;
};

TEST_F(Pyramid, FindTakesWhatBothTestsOfTheBoundAccept)
{
    EXPECT_STREQ(pyramid->E_Name(), "spatial.view_pyramid");
    xSpatial::xView::eItems found;
    eAbove above(5);
    pyramid->Find(found, above);
    // The volumes reach up to 1 + 1 = 2, 10 + 5 = 15 and 30 + 1 = 31, so the last two are above 5.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Skeleton(), &skeletons[1]);
    EXPECT_EQ(found[1].Skeleton(), &skeletons[2]);

    above.refused = &skeletons[1];
    found.clear();
    pyramid->Find(found, above);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Skeleton(), &skeletons[2]);

    pyramid->Delete(xSpatial::xView::eItem(&skeletons[2]), Vec2(0, 0));
    found.clear();
    pyramid->Find(found, above);
    // The second is refused, the third deleted, and the first ends at height 2.
    EXPECT_TRUE(found.empty());
}

TEST_F(Pyramid, ShadowSearchTakesOnlyCastersWithAValidVolume)
{
    // No skeleton casts: nothing, whatever the volumes.
    xSpatial::xView::eItems found;
    // A height of -100 lets every volume pass, so an empty result can only come from the casting
    // condition.
    pyramid->FindShadow(found, eAbove(-100));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(skeletons[0].ShadowCaster());
}

TEST_F(Pyramid, ItemsThatCannotUpdateStayQueued)
{
    // Without a live owner a skeleton answers that it is up to date.
    pyramid->InsertChanged(xSpatial::xView::eItem(&skeletons[0]));
    pyramid->InsertChanged(xSpatial::xView::eItem(&skeletons[1]));
    // A newly made item for the same skeleton is enough to find the queued one, as items are
    // matched by skeleton.
    pyramid->DeleteChanged(xSpatial::xView::eItem(&skeletons[1]));
    ASSERT_EQ(pyramid->Changed().size(), 1u);
    pyramid->ProcessChanged(false);
    // The entry still queued is dropped, because its skeleton reports itself up to date and there
    // is nothing to wait for.
    EXPECT_TRUE(pyramid->Changed().empty());
}

TEST_F(Pyramid, UnusableVolumesAreNotFiled)
{
    xTest::eTextReader r("{viewvolume {center 0 0 0} {extent 600000 1 1}}");
    eSkeleton huge;
    huge.Load(r.reader);
    huge.ViewVolumeRebuild();
    pyramid->Insert(xSpatial::xView::eItem(&huge), Vec2(0, 0));
    // Only the three from the fixture: an extent of 600000 is refused by Insert without an error.
    EXPECT_EQ(pyramid->Items().size(), 3u);
}

}  // namespace

namespace {

TEST_F(Pyramid, RefreshRebuildsTheDecalsOfTreesInTheArea)
{
    auto* decal = new eDecalView;
    auto* sprite = new eSpriteView;
    auto* arm = new xBone::eBone;
    arm->LinkTo(&skeletons[1]);  // the volume around (50, 0)
    arm->AddView(decal);
    arm->AddView(sprite);
    // Switched off first, so that finding the flag on afterwards is proof of the game mode
    // refresh.
    decal->UseDecal(false);
    decal->Validate();
    sprite->Validate();
    auto* far = new eDecalView;
    skeletons[2].AddView(far);  // around (0, 50)
    far->Validate();

    // The tree spans x 49 to 51 and y -1 to 1, inside the area, while its heights of 5 to 15 are
    // far below 500. The third tree lies around y 50 and is not reached.
    pyramid->RefreshArea({Vec3(45, -5, 500), Vec3(55, 5, 600)}, true);  // heights do not count
    EXPECT_FALSE(decal->Valid());
    EXPECT_TRUE(decal->Flag(eDecalView::F_USE_DECAL));  // switched on in game mode
    EXPECT_TRUE(sprite->Valid());
    EXPECT_TRUE(far->Valid());

    decal->UseDecal(false);
    decal->Validate();
    pyramid->RefreshArea({Vec3(45, -5, 0), Vec3(55, 5, 0)}, false);
    EXPECT_FALSE(decal->Valid());
    // Outside game mode the decal is rebuilt as well, but its switch is left as it was.
    EXPECT_FALSE(decal->Flag(eDecalView::F_USE_DECAL));
}

}  // namespace

namespace {

TEST(RefreshViewsInArea, TheScenesDecalsAreRebuiltOnlyWhileItIsReady)
{
    // Comes first so that the scene and its pyramid outlive the skeleton made below.
    xTest::eSceneFixture scene;
    xSpatial::xView::ePyramid* pyramid = xSpatial::xView::ePyramid::Find();
    ASSERT_NE(pyramid, nullptr);
    eSkeleton skeleton;
    xTest::eTextReader r("{viewvolume {center 0 0 0} {extent 1 1 1}}");
    skeleton.Load(r.reader);
    skeleton.ViewVolumeRebuild();
    pyramid->Insert(xSpatial::xView::eItem(&skeleton), Vec2(0, 0));
    auto* decal = new eDecalView;
    skeleton.AddView(decal);
    decal->UseDecal(false);
    decal->Validate();
    const eBox3 area{Vec3(-2, -2, 0), Vec3(2, 2, 0)};
    xSpatial::xView::RefreshViewsInArea(area);
    // The scene is not ready yet, so the first call leaves the decal valid.
    EXPECT_TRUE(decal->Valid());
    {
        xTest::eStage ready(xScene::SS_READY);
        xSpatial::xView::RefreshViewsInArea(area);
    }
    EXPECT_FALSE(decal->Valid());
    EXPECT_FALSE(decal->Flag(eDecalView::F_USE_DECAL));  // not in game mode
    // The skeleton goes before the scene does, so its item must be taken out here; otherwise the
    // pyramid would keep a pointer to a destroyed skeleton.
    pyramid->Delete(xSpatial::xView::eItem(&skeleton), Vec2(0, 0));
}

}  // namespace
