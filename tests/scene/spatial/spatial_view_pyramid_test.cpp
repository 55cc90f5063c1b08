// The view pyramid's tree: where items are filed, how moves and removals
// keep the counts and boxes, how occlusion answers prune a search, and that
// a search over the tree finds what testing every item finds.
#include "scene/spatial/spatial_view_pyramid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "render/effect/occlusion.h"
#include "render/light/internal/shadow_map.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_paint_select.h"
#include "scene/spatial/spatial_view_occlusion.h"
#include "tests/support/console_capture.h"
#include "tests/support/skeleton_volume.h"
#include "tests/support/setting_guard.h"

namespace {

using xGeometry::eBox3;
using xRender::xOcclusion::eDetector;
using xSpatial::xView::eItem;
using xSpatial::xView::eItems;
using xSpatial::xView::ePyramid;
using eIndex = ePyramid::eIndex;

const xSpatial::xView::eOcclusionClasses::eId2 alwaysSeen("test_always_seen");

eBox3 Around(float x, float y, float half)
{
    return {Vec3(x - half, y - half, 0), Vec3(x + half, y + half, 2 * half)};
}

// The skeleton's view volume becomes the box.
void Volume(eSkeleton& skeleton, const eBox3& box) { xTest::SkeletonVolume(skeleton, box); }

// Takes every box and every item whose view volume meets the rectangle.
class eArea : public xSpatial::xView::eBound {
public:
    eArea(float x0, float y0, float x1, float y1, bool occlusion) : x0_(x0), y0_(y0), x1_(x1), y1_(y1)
    {
        useOcclusion = occlusion;
    }
    bool NodeTest(const eBox3& b) const override
    {
        return b.min.x <= x1_ && b.max.x >= x0_ && b.min.y <= y1_ && b.max.y >= y0_;
    }
    bool ItemTest(const eItem& item) const override { return NodeTest(item.ViewVolume()); }

private:
    float x0_, y0_, x1_, y1_;
};

const eArea everywhere(-1e5f, -1e5f, 1e5f, 1e5f, true);

// A pyramid of 7 levels over (0, 0)-(640, 640), 10 x 10 leaves, with its
// detectors; skeletons that own entities, so that they carry the
// "occlusion" property. A device without a screen makes the queries; each
// frame's boxes and queries are let go at its end, so that a box queued
// tells that a detector was asked.
class ViewPyramid : public ::testing::Test {
protected:
    ViewPyramid()
    {
        xRender::xOcclusion::cullingAvailable = true;
        xRender::cameraPerspective->SetView(Vec3(320, -400, 600), Vec3(320, 320, 0), 0, false);
        pyramid.reset(xScene::eExtender::E_SafeCreateObject([] { return new ePyramid; }));
        pyramid->Create(7, Vec2(0, 0), Vec2(640, 640));
    }
    ~ViewPyramid() override
    {
        pyramid.reset();
        xRender::xOcclusion::ReleaseDeviceObjects();
        xRender::xOcclusion::cullingAvailable = culling;
        xRender::renderFrame = frame;
    }

    // A filed item over the box.
    eItem Add(const eBox3& box)
    {
        eItem item = Make(box);
        const Vec3 c = box.Center();
        pyramid->Insert(item, Vec2(c.x, c.y));
        return item;
    }
    eItem Make(const eBox3& box)
    {
        entities.emplace_back();
        skeletons.emplace_back();
        Volume(skeletons.back(), box);
        skeletons.back().Owner(&entities.back());
        return eItem(&skeletons.back());
    }
    eItems Find(const xSpatial::xView::eBound& bound = everywhere)
    {
        eItems found;
        pyramid->Find(found, bound);
        return found;
    }
    void EndFrame()
    {
        xRender::xOcclusion::ReleaseDeviceObjects();
        ++xRender::renderFrame;
    }
    // The item's detector answers hidden when asked in the next frame.
    static void HideNextFrame(const eItem& item)
    {
        eDetector* detector = xSpatial::xView::eOcclusion::Of(item.Entity())->View();
        detector->NeedUpdate();
        detector->SetVisible(false);
    }
    static bool Queried(const eDetector* detector) { return detector->References() > 1; }
    xSpatial::xView::eHalf& View(int x, int y, int level) { return pyramid->GetNode(eIndex{x, y, level}).view; }
    eItems Leaf(int x, int y) const { return pyramid->GetLeaf(eIndex{x, y, 6}).Items(); }

    const bool culling = xRender::xOcclusion::cullingAvailable;
    const int32_t frame = xRender::renderFrame;
    xRender::eHeadlessDevice headless;
    std::deque<xEntity::eEntity> entities;
    std::deque<eSkeleton> skeletons;
    std::unique_ptr<ePyramid> pyramid;
};

TEST_F(ViewPyramid, AnEmptyPyramidFindsNothingAndAsksNoDetector)
{
    // Even nodes that no search left open are not queried without items.
    for (int level = 0; level < 7; ++level)
        for (int y = 0; y < (1 << level); ++y)
            for (int x = 0; x < (1 << level); ++x)
                View(x, y, level).open = 0;
    EXPECT_TRUE(Find().empty());
    for (int level = 0; level < 7; ++level)
        for (int y = 0; y < (1 << level); ++y)
            for (int x = 0; x < (1 << level); ++x) {
                const eDetector* detector = View(x, y, level).detector;
                ASSERT_NE(detector, nullptr);
                EXPECT_FALSE(Queried(detector)) << x << " " << y << " " << level;
                EXPECT_EQ(detector->Bits() & eDetector::B_ISSUED, 0u);
            }
}

TEST_F(ViewPyramid, AnItemLandsInTheLeafOfItsPositionAndCountsUpToTheRoot)
{
    const struct {
        float x, y;
        int leafX, leafY;
    } cases[] = {
        {0, 0, 0, 0},     {15, 3, 1, 0},     {639.9f, 320, 63, 32}, {9.99f, 10, 0, 1},
        {-50, 700, 0, 63}, {1000, -1, 63, 0}, {640, 640, 63, 63},
    };
    for (const auto& c : cases) {
        const eBox3 box = Around(c.x, c.y, 1);
        const eItem item = Make(box);
        pyramid->Insert(item, Vec2(c.x, c.y));
        EXPECT_EQ(Leaf(c.leafX, c.leafY), eItems{item}) << c.x << " " << c.y;
        // The leaf and each ancestor count the item and take its box.
        for (int level = 6, x = c.leafX, y = c.leafY; level >= 0; --level, x /= 2, y /= 2) {
            EXPECT_EQ(View(x, y, level).count, 1) << level;
            EXPECT_EQ(View(x, y, level).box.min, box.min) << level;
            EXPECT_EQ(View(x, y, level).box.max, box.max) << level;
        }
        pyramid->Delete(item, Vec2(c.x, c.y));
        EXPECT_TRUE(Leaf(c.leafX, c.leafY).empty());
        EXPECT_EQ(View(0, 0, 0).count, 0);
        // An emptied leaf is its cell's centre at height 0 again.
        const eBox3 centre{Vec3(c.leafX * 10 + 5.0f, c.leafY * 10 + 5.0f, 0),
                           Vec3(c.leafX * 10 + 5.0f, c.leafY * 10 + 5.0f, 0)};
        EXPECT_EQ(View(c.leafX, c.leafY, 6).box.min, centre.min);
        EXPECT_EQ(View(c.leafX, c.leafY, 6).box.max, centre.max);
    }
}

TEST_F(ViewPyramid, AMoveWithinALeafKeepsThePlaceAndAcrossLeavesChangesIt)
{
    const eItem a = Add(Around(5, 5, 1));
    const eItem b = Add(Around(6, 6, 1));
    // Within the leaf: the order stays, the bounds follow the new volume.
    Volume(*a.Skeleton(), Around(8, 8, 1));
    pyramid->Update(a, Vec2(5, 5), Vec2(8, 8));
    EXPECT_EQ(Leaf(0, 0), (eItems{a, b}));
    EXPECT_EQ(View(0, 0, 6).box.max.x, 9);
    EXPECT_EQ(View(0, 0, 0).box.max.x, 9);
    // Across leaves: the item goes to the end of the new leaf, and both
    // paths up to the root are summed again.
    const eItem c = Add(Around(635, 5, 1));
    Volume(*a.Skeleton(), Around(633, 6, 1));
    pyramid->Update(a, Vec2(8, 8), Vec2(633, 6));
    EXPECT_EQ(Leaf(0, 0), eItems{b});
    EXPECT_EQ(Leaf(63, 0), (eItems{c, a}));
    EXPECT_EQ(View(0, 0, 6).box.max.x, 7);
    EXPECT_EQ(View(0, 0, 1).count, 1);
    EXPECT_EQ(View(1, 0, 1).count, 2);
    EXPECT_EQ(View(0, 0, 0).count, 3);
    EXPECT_EQ(View(0, 0, 0).box.max.x, 636);
}

TEST_F(ViewPyramid, UpdateOfAnItemAbsentFromItsOldLeafChangesNothing)
{
    const eItem filed = Add(Around(5, 5, 1));
    const eItem stray = Make(Around(300, 300, 1));
    pyramid->Update(stray, Vec2(300, 300), Vec2(5, 5));
    pyramid->Update(filed, Vec2(300, 300), Vec2(600, 600));  // not where it was filed
    pyramid->Update(stray, Vec2(300, 300), Vec2(301, 301));  // within a leaf
    EXPECT_EQ(Leaf(0, 0), eItems{filed});
    EXPECT_TRUE(Leaf(60, 60).empty());
    EXPECT_TRUE(Leaf(30, 30).empty());
    EXPECT_EQ(View(0, 0, 0).count, 1);
}

TEST_F(ViewPyramid, ANodeWhoseItemsWereHiddenIsQueriedWholeAndWhenHiddenYieldsNothing)
{
    const eItem a = Add(Around(5, 5, 1));
    const eItem b = Add(Around(6, 6, 1));
    HideNextFrame(a);
    HideNextFrame(b);
    EndFrame();
    // Fresh nodes are open: only the items are asked, and both are hidden.
    EXPECT_TRUE(Find().empty());
    EXPECT_FALSE(Queried(View(0, 0, 0).detector));
    EXPECT_EQ(View(0, 0, 0).open, 0);
    EndFrame();
    // Nothing was seen there: the root's box is queried as a whole.
    EXPECT_TRUE(Find().empty());
    EXPECT_TRUE(Queried(View(0, 0, 0).detector));
    EndFrame();
    // The root answers hidden: its items are neither returned nor asked.
    View(0, 0, 0).detector->SetVisible(false);
    const eDetector* itemDetector = xSpatial::xView::eOcclusion::Of(a.Entity())->View();
    EXPECT_TRUE(Find().empty());
    EXPECT_FALSE(Queried(itemDetector));
    EndFrame();
    // Without culling nothing is hidden.
    {
        const xTest::eSetting<bool> off("r_cullingEnabled", false);
        EXPECT_EQ(Find().size(), 2u);
    }
    // A bound without occlusion takes them whatever the answers.
    View(0, 0, 0).open = 0;
    EXPECT_EQ(Find(eArea(0, 0, 640, 640, false)).size(), 2u);
}

TEST_F(ViewPyramid, AnItemOfAMaskedClassIsFoundUnderAHiddenAncestor)
{
    const eItem plain = Add(Around(5, 5, 1));
    const eItem marked = Add(Around(6, 6, 1));
    xSpatial::xView::eOcclusion::Of(marked.Entity())->classes.Flag(alwaysSeen, true);
    const xSpatial::xView::eOcclusion* occlusion = xSpatial::xView::eOcclusion::Of(plain.Entity());
    ASSERT_NE(occlusion, nullptr);  // given by Insert
    const struct {
        uint32_t mask;
        size_t found;
    } cases[] = {{0, 0}, {1u << alwaysSeen, 1}, {~(1u << alwaysSeen), 0}};
    for (const auto& c : cases) {
        pyramid->OcclusionMask(c.mask);
        View(0, 0, 0).open = 0;
        View(0, 0, 0).detector->SetVisible(false);
        const eItems found = Find();
        ASSERT_EQ(found.size(), c.found) << c.mask;
        if (c.found) {
            EXPECT_EQ(found[0], marked);
        }
        // What the mask lets through does not open the node.
        EXPECT_EQ(View(0, 0, 0).open, 0);
        EndFrame();
    }
}

TEST_F(ViewPyramid, AVisibleNodeThatLeavesTheBoundStaysOpen)
{
    const eItem near = Add(Around(5, 5, 1));
    Add(Around(635, 635, 1));
    EXPECT_EQ(Find().size(), 2u);
    EndFrame();
    // The far corner leaves the bound and the near item is hidden: the
    // far subtree still tells the root that it shows something.
    HideNextFrame(near);
    EndFrame();
    EXPECT_TRUE(Find(eArea(0, 0, 100, 100, true)).empty());
    EXPECT_EQ(View(63, 63, 6).open, 1);
    EXPECT_EQ(View(1, 1, 1).open, 1);
    EXPECT_EQ(View(0, 0, 1).open, 0);
    EXPECT_EQ(View(0, 0, 0).open, 1);
    EndFrame();
    // Back in the bound it is not queried as a whole.
    EXPECT_EQ(Find(eArea(500, 500, 640, 640, true)).size(), 1u);
    EXPECT_FALSE(Queried(View(0, 0, 0).detector));
    EXPECT_FALSE(Queried(View(1, 1, 1).detector));
    EXPECT_FALSE(Queried(View(63, 63, 6).detector));
}

TEST_F(ViewPyramid, AVolumeOfAMillionOrMoreIsReportedAndNotFiled)
{
    const struct {
        float extent;
        bool filed;
    } cases[] = {{999000, true}, {1e6f, false}, {4e6f, false}};
    for (const auto& c : cases) {
        xTest::eConsoleCapture console;
        const eItem item = Make(eBox3{Vec3(0, 0, 0), Vec3(1, 1, c.extent)});
        pyramid->Insert(item, Vec2(5, 5));
        EXPECT_EQ(Leaf(0, 0).size(), c.filed ? 1u : 0u) << c.extent;
        EXPECT_EQ(console.Text().find("ePyramid::Insert failed: invalid bounding box") != string::npos, !c.filed)
            << console.Text();
        pyramid->Delete(item, Vec2(5, 5));
    }
}

TEST_F(ViewPyramid, ANewTreeFilesTheItemsAgainWhereTheirVolumesStand)
{
    const eItem item = Add(Around(300, 300, 1));
    pyramid->Create(7, Vec2(0, 0), Vec2(1280, 1280));
    EXPECT_EQ(Leaf(15, 15), eItems{item});
    EXPECT_EQ(View(0, 0, 0).count, 1);
    EXPECT_EQ(pyramid->Items(), eItems{item});
}

TEST_F(ViewPyramid, TheScenesEventsDestroyAndMakeTheTree)
{
    Add(Around(5, 5, 1));
    eEvent destroyed(xScene::EVENT_DESTROYED);
    pyramid->HandleEvent(destroyed);
    EXPECT_FALSE(pyramid->Valid());
    EXPECT_TRUE(Find().empty());
    const eItem late = Make(Around(5, 5, 1));
    pyramid->Insert(late, Vec2(5, 5));  // no tree: nowhere to go
    pyramid->Update(late, Vec2(5, 5), Vec2(50, 50));
    pyramid->Delete(late, Vec2(5, 5));
    EXPECT_TRUE(pyramid->Items().empty());
    eEvent init(xScene::EVENT_INIT_BEGIN);
    pyramid->HandleEvent(init);
    EXPECT_TRUE(pyramid->Valid());
    EXPECT_EQ(pyramid->Depth(), 7);
}

TEST_F(ViewPyramid, TheShadowSearchTakesCastersWithAValidVolumeUnlessHidden)
{
    const eItem caster = Make(Around(5, 5, 1));
    caster.Skeleton()->ShadowCaster(true);
    const eItem other = Make(Around(6, 6, 1));
    ASSERT_TRUE(other.ShadowVolumeValid());  // a fixed volume casts a valid one
    for (const eItem& item : {caster, other})
        pyramid->Insert(item, Vec2(5, 5));
    const auto shadow = [&](int x, int y, int level) -> xSpatial::xView::eHalf& {
        return pyramid->GetNode(eIndex{x, y, level}).shadow;
    };
    EXPECT_EQ(shadow(0, 0, 6).count, 1);
    EXPECT_EQ(shadow(0, 0, 0).count, 1);
    EXPECT_EQ(View(0, 0, 0).count, 2);
    eItems found;
    pyramid->FindShadow(found, everywhere);
    EXPECT_EQ(found, eItems{caster});
    EndFrame();
    // A closed shadow half that answers hidden is not descended.
    shadow(0, 0, 0).open = 0;
    shadow(0, 0, 0).detector->SetVisible(false);
    found.clear();
    pyramid->FindShadow(found, everywhere);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(shadow(0, 0, 6).open, 1);  // left as it was
}

// When the scene is ready the shadows learn how high the casters reach:
// the top of the casters' volumes only, and 0 without a caster.
TEST_F(ViewPyramid, TheReadySceneGivesTheShadowsTheTopOfTheCasters)
{
    float& top = xRender::xInternal::ShadowMap().sceneTop;
    const float before = top;
    eEvent ready(xScene::EVENT_READY);
    top = 99;
    pyramid->HandleEvent(ready);
    EXPECT_EQ(top, 0.0f);  // empty
    Add(Around(600, 600, 10));  // reaches 20 but casts nothing
    top = 99;
    pyramid->HandleEvent(ready);
    EXPECT_EQ(top, 0.0f);
    for (const float half : {3.0f, 1.5f}) {
        const eItem caster = Make(Around(20 * half, 5, half));
        caster.Skeleton()->ShadowCaster(true);
        pyramid->Insert(caster, Vec2(20 * half, 5));
    }
    pyramid->HandleEvent(ready);
    EXPECT_EQ(top, 6.0f);
    top = before;
}

// The brute force the tree must agree with: every item whose own volume
// the bound takes.
template <class Bound>
eItems EveryItem(const std::vector<eItem>& items, const Bound& bound)
{
    eItems found;
    for (const eItem& item : items)
        if (bound.NodeTest(item.ViewVolume()) && bound.ItemTest(item))
            found.push_back(item);
    return found;
}

TEST(ViewPyramidSearch, FindsWhatTestingEveryItemFinds)
{
    const bool culling = xRender::xOcclusion::cullingAvailable;
    xRender::xOcclusion::cullingAvailable = false;
    ePyramid* pyramid = xScene::eExtender::E_SafeCreateObject([] { return new ePyramid; });
    pyramid->Create(7, Vec2(0, 0), Vec2(640, 640));
    std::mt19937 random(123);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    std::vector<eSkeleton> skeletons(1000);
    std::vector<eItem> items;
    for (eSkeleton& skeleton : skeletons) {
        // Some reach out of the world or over many leaves.
        const float x = uniform(-20, 660), y = uniform(-20, 660), half = uniform(0.1f, 1) * uniform(0.1f, 30);
        Volume(skeleton, eBox3{Vec3(x - half, y - half, uniform(-5, 5)), Vec3(x + half, y + half, uniform(5, 40))});
        items.emplace_back(&skeleton);
        pyramid->Insert(items.back(), Vec2(x, y));
    }
    const auto bySkeleton = [](const eItem& a, const eItem& b) {
        return std::less<const eSkeleton*>()(a.Skeleton(), b.Skeleton());
    };
    xRender::eCamera camera;
    size_t seen = 0;
    for (int shot = 0; shot < 40; ++shot) {
        camera.DisableUpdate(true);
        camera.FOV(uniform(0.5f, 1.3f));
        camera.ViewPortSize(Vec2(800, 600));
        camera.Position(Vec3(uniform(0, 640), uniform(0, 640), 0));
        camera.Distance(uniform(20, 400));
        camera.ViewAngle(uniform(0.3f, 1.4f));
        camera.YawAngle(uniform(-3.1f, 3.1f));
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        const eViewVolumeSelector<xGeometry::eFrustum> inView(camera.Frustum(), true);
        eItems tree;
        pyramid->Find(tree, inView);
        eItems brute = EveryItem(items, inView);
        std::sort(tree.begin(), tree.end(), bySkeleton);
        std::sort(brute.begin(), brute.end(), bySkeleton);
        EXPECT_EQ(tree, brute) << "shot " << shot;
        seen += brute.size();
    }
    // The cameras see some of the items, not all of them.
    EXPECT_GT(seen, 40u);
    EXPECT_LT(seen, 40u * 500);
    delete pyramid;
    xRender::xOcclusion::cullingAvailable = culling;
}

}  // namespace
