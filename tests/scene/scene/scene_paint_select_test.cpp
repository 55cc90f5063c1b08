// The paint's selectors: which boxes and items the camera's view, the water
// reflection and the shadow map take.
#include "scene/scene/scene_paint_select.h"

#include <gtest/gtest.h>

#include "render/context/camera.h"
#include "render/effect/haze.h"
#include "render/light/shadow.h"
#include "scene/bone/bone_skeleton.h"
#include "tests/support/sdl_text.h"

namespace {

using xGeometry::eBox3;

eBox3 Around(const Vec3& centre, float half)
{
    return {Vec3(centre.x - half, centre.y - half, centre.z - half),
            Vec3(centre.x + half, centre.y + half, centre.z + half)};
}

// A camera of its own over the origin, 60 away, with a deep view.
class PaintSelect : public testing::Test {
protected:
    PaintSelect() : haze(xRender::haze)
    {
        camera.DisableUpdate(true);
        camera.FOV(1.134464f);
        camera.ViewPortSize(Vec2(800, 600));
        camera.Distance(60);
        camera.NearZOverride(1);
        camera.FarZOverride(2000);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        xRender::haze.Enable(false);
    }
    ~PaintSelect() override { xRender::haze = haze; }

    // A skeleton whose view and shadow volumes are the box.
    static void Volume(eSkeleton& skeleton, const eBox3& box)
    {
        const Vec3 c = box.Center();
        Vec3 e = box.max - box.min;
        e *= 0.5f;
        const auto text = [](const Vec3& v) {
            return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
        };
        xTest::eTextReader in("{viewvolume {center " + text(c) + "} {extent " + text(e) + "}}");
        skeleton.Load(in.reader);
        skeleton.ViewVolumeRebuild();
    }

    xRender::eCamera camera;
    xRender::eHaze haze;
};

TEST_F(PaintSelect, TheCamerasViewTakesWhatMeetsItsFrustum)
{
    const eViewVolumeSelector<xGeometry::eFrustum> inView(camera.Frustum(), true);
    EXPECT_TRUE(inView.useOcclusion);
    EXPECT_FALSE(eViewVolumeSelector<xGeometry::eFrustum>(camera.Frustum(), false).useOcclusion);
    const struct {
        Vec3 centre;
        bool taken;
    } cases[] = {{Vec3(0, 0, 0), true}, {Vec3(5, -5, 1), true}, {Vec3(5000, 0, 0), false}, {Vec3(0, 0, -5000), false}};
    for (const auto& c : cases) {
        eSkeleton skeleton;
        Volume(skeleton, Around(c.centre, 1));
        EXPECT_EQ(inView.NodeTest(Around(c.centre, 1)), c.taken) << c.centre.x << " " << c.centre.z;
        EXPECT_EQ(inView.ItemTest(xSpatial::xView::eItem(&skeleton)), c.taken) << c.centre.x << " " << c.centre.z;
    }
}

TEST_F(PaintSelect, TheReflectionTakesWhatItsFrustumMeetsInFrontOfBothPlanes)
{
    // The water at height 1.5; the camera's side of y = 2.
    const xScene::eReflectionBound bound(camera.Frustum(), {Vec3::K, -1.5f}, {Vec3(0, -1, 0), 2});
    const eViewVolumeSelector<xScene::eReflectionBound> reflected(bound, false);
    const struct {
        eBox3 box;
        bool taken;
    } cases[] = {
        {{Vec3(-1, -1, 0), Vec3(1, 1, 3)}, true},        // through the water
        {{Vec3(-1, -1, 2), Vec3(1, 1, 4)}, true},        // above it
        {{Vec3(-1, -1, -3), Vec3(1, 1, 1.4f)}, false},   // under it
        {{Vec3(-1, 1, 0), Vec3(1, 3, 3)}, true},         // reaching over y = 2
        {{Vec3(-1, 4, 0), Vec3(1, 6, 3)}, false},        // beyond it
        {{Vec3(4999, 0, 0), Vec3(5001, 1, 3)}, false},   // outside the frustum
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.box.max.x > 1000 || xGeometry::Intersecting(camera.Frustum(), c.box));
        eSkeleton skeleton;
        Volume(skeleton, c.box);
        EXPECT_EQ(reflected.NodeTest(c.box), c.taken) << c.box.min.y << " " << c.box.min.z;
        EXPECT_EQ(reflected.ItemTest(xSpatial::xView::eItem(&skeleton)), c.taken) << c.box.min.y << " " << c.box.min.z;
    }
}

TEST_F(PaintSelect, ShadowCastersNeedAnExtentAndWithHazeTheShadowMapsReach)
{
    const xScene::eShadowcasterSelector casters(camera.Frustum(), false);
    EXPECT_FALSE(casters.useOcclusion);
    // A box flat in every direction casts nothing; one extent is enough.
    EXPECT_FALSE(casters.NodeTest(Around(Vec3(0, 0, 0), 0)));
    EXPECT_FALSE(casters.NodeTest(Around(Vec3(0, 0, 0), 1e-5f)));
    EXPECT_TRUE(casters.NodeTest({Vec3(0, 0, 0), Vec3(0, 0, 3e-5f)}));
    EXPECT_FALSE(casters.NodeTest(Around(Vec3(5000, 0, 0), 1)));

    // The haze's end 100: the map reaches 0.75 x 100 from the eye, 60 away
    // from the look-at point.
    const eBox3 near = Around(Vec3(0, 0, 0), 1), far = Around(Vec3(0, -60, 0), 1);
    ASSERT_TRUE(xGeometry::Intersecting(camera.Frustum(), far));
    EXPECT_TRUE(casters.NodeTest(far));
    xRender::haze.MinStart(10);
    xRender::haze.MinEnd(100);
    xRender::haze.Enable(true);
    ASSERT_EQ(xRender::haze.End(), 100.0f);
    ASSERT_EQ(xRender::xShadow::ShadowDistance(), 0.75f);
    EXPECT_TRUE(casters.NodeTest(near));
    EXPECT_FALSE(casters.NodeTest(far));

    // Items by their shadow volume.
    eSkeleton inReach, beyond;
    Volume(inReach, near);
    Volume(beyond, far);
    EXPECT_TRUE(casters.ItemTest(xSpatial::xView::eItem(&inReach)));
    EXPECT_FALSE(casters.ItemTest(xSpatial::xView::eItem(&beyond)));
}

}  // namespace
